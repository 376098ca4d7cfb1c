/*
 * Sets a widget's Base palette role, the background of text and list controls, in all three colour
 * groups so it holds while disabled or inactive; an invalid colour takes the application palette's
 * Base for that widget.
 */
#include "backcolor.h"

#include <QApplication>
#include <QWidget>

void SetBackColor(QWidget& control, const QColor& color)
{
    const QColor base
        = color.isValid() ? color : QApplication::palette(&control).color(QPalette::Base);
    QPalette palette = control.palette();
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        palette.setColor(group, QPalette::Base, base);
    control.setPalette(palette);
}

QColor BackColor(const QWidget& control)
{
    return control.palette().color(QPalette::Base);
}
