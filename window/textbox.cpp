/*
 * Wraps a QLineEdit as a form's one-line text box: a validator strips line breaks from every
 * change, the form's focus tracker turns focus moves into GotFocus and LostFocus, and an event
 * filter turns key presses into KeyDown and KeyPress, whose handlers can swallow arrows or
 * characters.
 */
#include "textbox.h"

#include "backcolor.h"
#include "form.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>
#include <limits>

namespace {

constexpr int KeyCodeUp = 38;
constexpr int KeyCodeDown = 40;

// QLineEdit keeps the line breaks of pasted or set text; every change passes through here.
class SingleLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override
    {
        // Walks backwards so a removal never shifts characters still to be checked; the caret
        // moves left once per break before it, so "a\nb" with the caret at 3 becomes "ab" with the
        // caret at 2.
        for (qsizetype i = input.size() - 1; i >= 0; --i) {
            if (input.at(i) == u'\r' || input.at(i) == u'\n') {
                input.remove(i, 1);
                if (i < position)
                    --position;
            }
        }
        return Acceptable;
    }
};

// Keys other than Up, Down, Return and Enter map to 0, which raises no KeyDown.
int KeyCode(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Up:
        return KeyCodeUp;
    case Qt::Key_Down:
        return KeyCodeDown;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    default:
        return 0;
    }
}

} // namespace

TextBox::TextBox(Form& form, const QString& name)
    : QObject(&form)
    , m_form(form)
    , m_edit(new QLineEdit(&form))
{
    setObjectName(name);
    m_edit->setObjectName(name);
    // QLineEdit's default maximum length of 32767 would cut long values.
    m_edit->setMaxLength(std::numeric_limits<int>::max());
    m_edit->setValidator(new SingleLineValidator(m_edit));
    m_edit->installEventFilter(this);
    form.Focus().Track(m_edit);
    connect(&form.Focus(), &FocusTracker::GotFocus, this, [this](QWidget* control) {
        if (control == m_edit)
            emit GotFocus();
    });
    connect(&form.Focus(), &FocusTracker::LostFocus, this, [this](QWidget* control) {
        if (control == m_edit)
            emit LostFocus();
    });
}

QString TextBox::Text() const
{
    return m_edit->text();
}

void TextBox::SetText(const QString& text)
{
    m_edit->setText(text);
}

bool TextBox::Enabled() const
{
    return m_edit->isEnabled();
}

void TextBox::SetEnabled(bool enabled)
{
    m_edit->setEnabled(enabled);
}

bool TextBox::Locked() const
{
    return m_edit->isReadOnly();
}

void TextBox::SetLocked(bool locked)
{
    m_edit->setReadOnly(locked);
}

void TextBox::SetToolTip(const QString& tip)
{
    m_edit->setToolTip(tip);
}

void TextBox::SetVisible(bool visible)
{
    m_edit->setVisible(visible);
}

QColor TextBox::BackColor() const
{
    return ::BackColor(*m_edit);
}

void TextBox::SetBackColor(const QColor& color)
{
    ::SetBackColor(*m_edit, color);
}

void TextBox::SetSelStart(int start)
{
    m_edit->setCursorPosition(start);
}

void TextBox::SetSelLength(int length)
{
    // The selection runs from the caret, so SetSelStart comes first; a negative length selects
    // leftwards.
    m_edit->setSelection(m_edit->cursorPosition(), length);
}

void TextBox::SetFocus()
{
    m_form.Focus().Focus(m_edit);
}

bool TextBox::eventFilter(QObject* watched, QEvent* event)
{
    // A line edit claims keys such as Ctrl+E for itself; the window's commands come first.
    if (watched == m_edit && event->type() == QEvent::ShortcutOverride
        && m_form.IsCommandKey(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    if (watched != m_edit || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // KeyDown takes the code by reference, so the check below sees whatever the handler left in
    // it.
    int keyCode = KeyCode(*key);
    if (keyCode != 0)
        emit KeyDown(keyCode);
    // The caret stays where the KeyDown handler put it.
    if (keyCode == KeyCodeUp || keyCode == KeyCodeDown)
        return true;
    const QString text = key->text();
    // Keys with no text or with more than one character reach the edit untouched.
    if (text.size() != 1)
        return false;
    int charCode = text.at(0).unicode();
    emit KeyPress(charCode);
    // Only a handler setting the code to 0 swallows the key; any other value, even a changed one,
    // lets the edit insert the key's own text.
    return charCode == 0;
}
