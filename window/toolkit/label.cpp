/*
 * Wraps a QLabel as a caption control; Widget casts back to the QLabel the constructor made.
 */
#include "label.h"

#include "form.h"

#include <QLabel>

Label::Label(Form& form, const QString& name, const QString& caption)
    : Control(&form, new QLabel(caption, &form), name)
{
}

void Label::SetText(const QString& text)
{
    Widget()->setText(text);
}

QLabel* Label::Widget() const
{
    return static_cast<QLabel*>(Control::Widget());
}
