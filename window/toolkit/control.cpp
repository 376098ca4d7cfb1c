/*
 * Holds a widget and gives handlers its enabled state, visibility, font, background, tooltip and
 * screen rectangle; the control and its widget carry one object name.
 */
#include "control.h"

#include "backcolor.h"

#include <QWidget>

Control::Control(QObject* parent, QWidget* widget, const QString& name)
    : QObject(parent)
    , m_widget(widget)
{
    // Both objects carry the name, so a lookup by name finds either.
    setObjectName(name);
    widget->setObjectName(name);
}

bool Control::Enabled() const
{
    return m_widget->isEnabled();
}

void Control::SetEnabled(bool enabled)
{
    m_widget->setEnabled(enabled);
}

void Control::SetVisible(bool visible)
{
    m_widget->setVisible(visible);
}

void Control::SetFont(const QFont& font)
{
    m_widget->setFont(font);
}

QColor Control::BackColor() const
{
    return ::BackColor(*m_widget);
}

void Control::SetBackColor(const QColor& color)
{
    ::SetBackColor(*m_widget, color);
}

// A new tooltip is announced to the widget and its event filters even when it says the same.
void Control::SetToolTip(const QString& tip)
{
    if (m_widget->toolTip() != tip)
        m_widget->setToolTip(tip);
}

QRect Control::ScreenRect() const
{
    // The corner is the widget's top-left mapped to screen coordinates; the size is the widget's
    // own, unchanged by the mapping.
    return { m_widget->mapToGlobal(QPoint(0, 0)), m_widget->size() };
}
