#pragma once

#include <QColor>

class QWidget;

// Sets the background of a text or list control in every state (an invalid colour: the system's
// window-background colour) and reads it back.
void SetBackColor(QWidget& control, const QColor& color);
QColor BackColor(const QWidget& control);
