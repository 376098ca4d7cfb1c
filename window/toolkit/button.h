#pragma once

#include "control.h"

class Form;
class QPushButton;

// A push button that is never the window's default or cancel button: Enter and Escape press
// nothing but the button that has the focus.
class Button : public Control {
    Q_OBJECT
public:
    Button(Form& form, const QString& name, const QString& caption);

    QPushButton* Widget() const;

signals:
    void Click();
};
