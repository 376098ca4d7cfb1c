#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// Keeps which control of a window holds the focus, as the window's handlers see it. Only moves
// between the window's own controls count: a message box, another application or a popup menu
// taking the focus for a while is no move, and code that gives a control the focus runs the
// same LostFocus and GotFocus as a click, even while the window is not active yet.
class FocusTracker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void Track(QWidget* control);
    void Focus(QWidget* control);
    // The control that has the focus loses it as if another took it: its LostFocus runs now, and
    // may enable a control that its focus kept disabled.
    void LetGo();

signals:
    void LostFocus(QWidget* control);
    void GotFocus(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MoveTo(QWidget* control);

    QPointer<QWidget> m_current;
};
