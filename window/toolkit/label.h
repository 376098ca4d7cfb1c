#pragma once

#include "control.h"

class Form;
class QLabel;

// A caption that takes no focus and no input.
class Label : public Control {
    Q_OBJECT
public:
    Label(Form& form, const QString& name, const QString& caption);

    QLabel* Widget() const;
    void SetText(const QString& text);
};
