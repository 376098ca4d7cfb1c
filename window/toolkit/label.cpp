#include "label.h"

#include "form.h"

#include <QLabel>

Label::Label(Form& form, const QString& name, const QString& caption)
    : Control(&form, new QLabel(caption, &form), name)
{
}

QLabel* Label::Widget() const
{
    return static_cast<QLabel*>(Control::Widget());
}
