#pragma once

#include "control.h"

class Form;
class QLineEdit;

// A one-line text box without a length limit. Locked, it shows its text and takes the focus, but
// only code changes the text. Line breaks never get into it: a value holding one would split a
// line of the language file. A text longer than any real value is shown cut short and cannot be
// edited, so the box stays responsive; Text() still gives it whole.
class TextBox : public Control {
    Q_OBJECT
public:
    static constexpr int MaxEditableLength = 64 * 1024;

    TextBox(Form& form, const QString& name);

    QLineEdit* Widget() const;

    QString Text() const;
    void SetText(const QString& text);
    bool Locked() const { return m_locked; }
    void SetLocked(bool locked);
    void SetToolTip(const QString& tip);
    // The tooltip shows the whole text, wrapped, above the tip set: a long value shows only in
    // part in one line.
    void SetToolTipShowsText(bool shows);
    // Puts the caret at `start` with nothing selected.
    void SetSelStart(int start);
    // Selects `length` characters from the caret.
    void SetSelLength(int length);
    void SetFocus();
    bool HasFocus() const;
    // Replaces the whole text as one step the box's own undo takes back.
    void ReplaceText(const QString& text);
    bool CanUndo() const;
    void Undo();
    bool CanRedo() const;
    void Redo();

signals:
    void GotFocus();
    void LostFocus();
    // Key codes as the handlers know them (KeyCodes).
    void KeyDown(int& keyCode);
    // The character typed (Enter is 13); a handler that sets it to 0 drops the character.
    void KeyPress(int& charCode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FilterMouse(QEvent* event);
    void ShowToolTip();
    bool ShowWholeText(QEvent* event);

    Form& m_form;
    bool m_locked = false;
    // The whole text while the box shows it cut short; null otherwise.
    QString m_longText;
    QString m_toolTip;
    bool m_toolTipShowsText = false;
    // A click gave the focus and GotFocus selected the text: the click must not undo that.
    bool m_keepSelection = false;
    bool m_focusByClick = false;
};
