#pragma once

#include <QString>

class QPoint;
class QWidget;

// Shows a text whole in a tooltip, wrapped to the tooltip's width, with an optional note beneath
// it: a control too narrow for a long text shows the rest there. A text beyond a few screens is
// cut short; there it would only hide the window.
void ShowWholeTextTip(const QPoint& at, const QString& text, const QString& note, QWidget* owner);
