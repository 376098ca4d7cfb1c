#include "focustracker.h"

#include <QEvent>

void FocusTracker::Track(QWidget* control)
{
    control->installEventFilter(this);
}

void FocusTracker::Focus(QWidget* control)
{
    if (!control->isEnabled() || !control->isVisibleTo(control->window()))
        return;
    // In an active window the FocusIn below makes the move; in an inactive one it comes only
    // when the window is activated, so the move is made here.
    control->setFocus(Qt::OtherFocusReason);
    if (control != m_current)
        MoveTo(control);
}

void FocusTracker::LetGo()
{
    QWidget* previous = m_current;
    m_current = nullptr;
    if (previous)
        emit LostFocus(previous);
}

bool FocusTracker::eventFilter(QObject* watched, QEvent* event)
{
    // Focus coming back to the control that had it (the window activated again, a popup closed)
    // is no move; the focus leaving a control counts only once another control has it.
    if (event->type() == QEvent::FocusIn && watched != m_current)
        MoveTo(static_cast<QWidget*>(watched));
    return false;
}

void FocusTracker::MoveTo(QWidget* control)
{
    QWidget* previous = m_current;
    m_current = control;
    if (previous)
        emit LostFocus(previous);
    emit GotFocus(control);
}
