#pragma once

#include <QObject>

class Form;
class QPushButton;

// A push button that is never the window's default or cancel button: Enter and Escape press
// nothing but the button that has the focus.
class Button : public QObject {
    Q_OBJECT
public:
    Button(Form& form, const QString& name, const QString& caption);

    QPushButton* Widget() const { return m_button; }

    bool Enabled() const;
    void SetEnabled(bool enabled);

signals:
    void Click();

private:
    QPushButton* m_button;
};
