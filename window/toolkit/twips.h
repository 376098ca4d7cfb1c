#pragma once

#include <QRect>

class QWidget;

// Places and sizes of the window are given in twips: 1440 to the inch, so 15 to a pixel at 96
// pixels to the inch, scaled with the screen's logical resolution.
namespace Twips {
int ToPixelsX(const QWidget& widget, int twips);
int ToPixelsY(const QWidget& widget, int twips);
QRect ToPixels(const QWidget& widget, const QRect& twips);
} // namespace Twips
