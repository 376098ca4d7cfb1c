/*
 * Wraps a push button owned by the form, keeps it from ever being a default button, passes it to
 * form.Focus().Track, and re-emits its clicks as Click.
 */
#include "button.h"

#include "form.h"

#include <QPushButton>

Button::Button(Form& form, const QString& name, const QString& caption)
    : QObject(&form)
    , m_button(new QPushButton(caption, &form))
{
    setObjectName(name);
    m_button->setObjectName(name);
    m_button->setAutoDefault(false);
    m_button->setDefault(false);
    m_button->setFocusPolicy(Qt::StrongFocus);
    form.Focus().Track(m_button);
    connect(m_button, &QPushButton::clicked, this, &Button::Click);
}

bool Button::Enabled() const
{
    return m_button->isEnabled();
}

void Button::SetEnabled(bool enabled)
{
    m_button->setEnabled(enabled);
}
