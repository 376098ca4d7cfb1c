#pragma once

#include <QColor>
#include <QObject>

class Form;
class QLineEdit;

// A one-line text box without a length limit. Locked, it shows its text and takes the focus, but
// only code changes the text. Line breaks never get into it: a value holding one would split a
// line of the language file.
class TextBox : public QObject {
    Q_OBJECT
public:
    TextBox(Form& form, const QString& name);

    QLineEdit* Widget() const { return m_edit; }

    QString Text() const;
    void SetText(const QString& text);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Locked() const;
    void SetLocked(bool locked);
    void SetVisible(bool visible);
    void SetToolTip(const QString& tip);
    QColor BackColor() const;
    // An invalid colour stands for the system's window-background colour.
    void SetBackColor(const QColor& color);
    // Puts the caret at `start` with nothing selected.
    void SetSelStart(int start);
    // Selects `length` characters from the caret.
    void SetSelLength(int length);
    void SetFocus();

signals:
    void GotFocus();
    void LostFocus();
    // Key codes as the handlers know them: Up 38, Down 40.
    void KeyDown(int& keyCode);
    // The character typed (Enter is 13); a handler that sets it to 0 drops the character.
    void KeyPress(int& charCode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Form& m_form;
    QLineEdit* m_edit;
};
