/*
 * Wraps a QPushButton that is never a default button, takes the focus by Tab and click, is watched
 * by the form's focus tracker, and re-emits clicked as Click.
 */
#include "button.h"

#include "form.h"

#include <QPushButton>

Button::Button(Form& form, const QString& name, const QString& caption)
    : Control(&form, new QPushButton(caption, &form), name)
{
    Widget()->setAutoDefault(false);
    Widget()->setDefault(false);
    Widget()->setFocusPolicy(Qt::StrongFocus);
    form.Focus().Track(Widget());
    connect(Widget(), &QPushButton::clicked, this, &Button::Click);
}

QPushButton* Button::Widget() const
{
    return static_cast<QPushButton*>(Control::Widget());
}
