#pragma once

#include "control.h"

#include <QList>
#include <memory>

class Form;
class QLineEdit;
class QMenu;

// A stretch of a text box's text, in characters from 0.
struct TextRange {
    int Start = 0;
    int Length = 0;

    bool operator==(const TextRange& other) const
    {
        return Start == other.Start && Length == other.Length;
    }
};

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
    // The selected stretch, or the caret's place with nothing selected.
    TextRange Selection() const;
    // What was selected last while the box had the focus: a line edit drops its selection as the
    // focus leaves, but a command may take the selections of two boxes. A new text, or a click
    // that selects nothing, forgets it.
    const QString& LastSelectedText() const { return m_lastSelected; }
    void SetFocus();
    bool HasFocus() const;
    // Replaces the whole text as one step the box's own undo takes back.
    void ReplaceText(const QString& text);
    // Replaces a stretch of the text as one step the box's own undo takes back.
    void ReplaceRange(const TextRange& range, const QString& text);
    // Draws a wavy red line under each range until the text changes or other ranges are set.
    void SetUnderlined(const QList<TextRange>& ranges);
    const QList<TextRange>& Underlined() const { return m_underlined; }
    // The menu a right click at character `position` opens: the entries ContextMenu adds, then
    // the box's own.
    std::unique_ptr<QMenu> ContextMenuAt(int position);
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
    // The text changed, by the user or by code.
    void TextChanged();
    // The context menu is about to open for character `position`; entries added come first.
    void ContextMenu(int position, QMenu& menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeepText(const QString& text);
    bool FilterMouse(QEvent* event);
    bool FilterContextMenu(QEvent* event);
    void ApplyUnderlines();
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
    QList<TextRange> m_underlined;
    QString m_lastSelected;
    // An input method is composing text: its own formats must not be replaced.
    bool m_composing = false;
};
