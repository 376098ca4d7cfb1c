/*
 * Converts twips to pixels through the widget's logical resolution, rounding to the nearest pixel:
 * 100 twips at 96 dpi is 6.67, so 7.
 */
#include "twips.h"

#include <QWidget>
#include <cmath>

namespace {
constexpr double TwipsPerInch = 1440.0;
}

int Twips::ToPixelsX(const QWidget& widget, int twips)
{
    return int(std::lround(twips * widget.logicalDpiX() / TwipsPerInch));
}

int Twips::ToPixelsY(const QWidget& widget, int twips)
{
    return int(std::lround(twips * widget.logicalDpiY() / TwipsPerInch));
}

QRect Twips::ToPixels(const QWidget& widget, const QRect& twips)
{
    return { ToPixelsX(widget, twips.x()), ToPixelsY(widget, twips.y()),
        ToPixelsX(widget, twips.width()), ToPixelsY(widget, twips.height()) };
}
