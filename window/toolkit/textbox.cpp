#include "textbox.h"

#include "form.h"
#include "keycodes.h"
#include "wholetexttip.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTextCharFormat>
#include <QValidator>
#include <limits>

namespace {

// QLineEdit keeps the line breaks of pasted or set text; every change passes through here.
class SingleLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override
    {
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

int KeyCode(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Up:
        return KeyCodes::Up;
    case Qt::Key_Down:
        return KeyCodes::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyCodes::Enter;
    default:
        return 0;
    }
}

} // namespace

TextBox::TextBox(Form& form, const QString& name)
    : Control(&form, new QLineEdit(&form), name)
    , m_form(form)
{
    Widget()->setMaxLength(std::numeric_limits<int>::max());
    Widget()->setValidator(new SingleLineValidator(Widget()));
    Widget()->installEventFilter(this);
    form.Focus().Track(Widget());
    connect(Widget(), &QLineEdit::textChanged, this, [this]() {
        const bool wasUnderlined = !m_underlined.isEmpty();
        m_underlined.clear();
        emit TextChanged();
        if (wasUnderlined && m_underlined.isEmpty())
            ApplyUnderlines();
    });
    connect(Widget(), &QLineEdit::selectionChanged, this, [this]() {
        if (Widget()->hasFocus())
            m_lastSelected = Widget()->selectedText();
    });
    connect(&form.Focus(), &FocusTracker::GotFocus, this, [this](QWidget* control) {
        if (control == Widget())
            emit GotFocus();
    });
    connect(&form.Focus(), &FocusTracker::LostFocus, this, [this](QWidget* control) {
        if (control == Widget())
            emit LostFocus();
    });
}

QLineEdit* TextBox::Widget() const
{
    return static_cast<QLineEdit*>(Control::Widget());
}

QString TextBox::Text() const
{
    return m_longText.isNull() ? Widget()->text() : m_longText;
}

// A line edit lays out its whole text on every change: a value of megabytes would freeze the
// window for seconds. Such a text is shown cut short, read-only, and kept whole here.
void TextBox::SetText(const QString& text)
{
    m_lastSelected.clear();
    if (KeepText(text))
        return;
    if (text.size() > MaxEditableLength) {
        m_longText = text;
        Widget()->setText(text.left(MaxEditableLength - 1) + QChar(0x2026));
    } else {
        m_longText = QString();
        Widget()->setText(text);
    }
    Widget()->setReadOnly(m_locked || !m_longText.isNull());
    ShowToolTip();
}

// The window shows an entry again after each move; a line edit handed the text it holds would
// still query its input method, the screen reader and every listener of its caret. What a new
// text does beyond that, the caret at the end and no selection or undo step left, is done here.
bool TextBox::KeepText(const QString& text)
{
    QLineEdit* edit = Widget();
    if (!m_longText.isNull() || m_composing || edit->isUndoAvailable() || edit->isRedoAvailable()
        || edit->text() != text)
        return false;
    edit->setCursorPosition(int(text.size()));
    edit->setModified(false);
    return true;
}

void TextBox::SetLocked(bool locked)
{
    m_locked = locked;
    Widget()->setReadOnly(m_locked || !m_longText.isNull());
}

void TextBox::SetToolTip(const QString& tip)
{
    m_toolTip = tip;
    ShowToolTip();
}

void TextBox::ShowToolTip()
{
    if (m_longText.isNull()) {
        Control::SetToolTip(m_toolTip);
        return;
    }
    const QString note = tr("This value has %1 characters, too many to edit here; it is kept "
                            "as it is.")
                             .arg(m_longText.size());
    Control::SetToolTip(m_toolTip.isEmpty() ? note : m_toolTip + u'\n' + note);
}

void TextBox::SetToolTipShowsText(bool shows)
{
    m_toolTipShowsText = shows;
}

bool TextBox::ShowWholeText(QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !m_toolTipShowsText)
        return false;
    ShowWholeTextTip(
        static_cast<QHelpEvent*>(event)->globalPos(), Text(), Widget()->toolTip(), Widget());
    return true;
}

void TextBox::SetSelStart(int start)
{
    Widget()->setCursorPosition(start);
}

void TextBox::SetSelLength(int length)
{
    Widget()->setSelection(Widget()->cursorPosition(), length);
}

TextRange TextBox::Selection() const
{
    if (!Widget()->hasSelectedText())
        return { Widget()->cursorPosition(), 0 };
    return { Widget()->selectionStart(), Widget()->selectionLength() };
}

void TextBox::SetFocus()
{
    m_form.Focus().Focus(Widget());
}

bool TextBox::HasFocus() const
{
    return Widget()->hasFocus();
}

void TextBox::ReplaceText(const QString& text)
{
    Widget()->selectAll();
    Widget()->insert(text);
}

void TextBox::ReplaceRange(const TextRange& range, const QString& text)
{
    Widget()->setSelection(range.Start, range.Length);
    Widget()->insert(text);
}

void TextBox::SetUnderlined(const QList<TextRange>& ranges)
{
    if (ranges == m_underlined)
        return;
    m_underlined = ranges;
    ApplyUnderlines();
}

// A line edit draws no formats of its own but those an input method gives the text it composes;
// an input method event that commits nothing sets them without touching the text, the caret,
// the selection or the undo steps. Positions in such an event count from the caret.
void TextBox::ApplyUnderlines()
{
    if (m_composing || Widget()->isReadOnly())
        return;
    QTextCharFormat wavy;
    wavy.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    wavy.setUnderlineColor(Qt::red);
    QList<QInputMethodEvent::Attribute> attributes;
    const int caret = Widget()->cursorPosition();
    for (const TextRange& range : m_underlined) {
        attributes.append(
            { QInputMethodEvent::TextFormat, range.Start - caret, range.Length, QVariant(wavy) });
    }
    QInputMethodEvent event(QString(), attributes);
    QCoreApplication::sendEvent(Widget(), &event);
}

std::unique_ptr<QMenu> TextBox::ContextMenuAt(int position)
{
    std::unique_ptr<QMenu> menu(Widget()->createStandardContextMenu());
    auto* added = new QMenu(menu.get());
    emit ContextMenu(position, *added);
    if (!added->isEmpty()) {
        QAction* first = menu->actions().value(0);
        menu->insertActions(first, added->actions());
        menu->insertSeparator(first);
    }
    return menu;
}

bool TextBox::FilterContextMenu(QEvent* event)
{
    if (event->type() != QEvent::ContextMenu)
        return false;
    const auto* request = static_cast<QContextMenuEvent*>(event);
    const int position = request->reason() == QContextMenuEvent::Mouse
        ? Widget()->cursorPositionAt(request->pos())
        : Widget()->cursorPosition();
    ContextMenuAt(position)->exec(request->globalPos());
    return true;
}

bool TextBox::CanUndo() const
{
    return Widget()->isUndoAvailable();
}

void TextBox::Undo()
{
    Widget()->undo();
}

bool TextBox::CanRedo() const
{
    return Widget()->isRedoAvailable();
}

void TextBox::Redo()
{
    Widget()->redo();
}

// The mouse press that gives the box the focus runs GotFocus first (Qt moves the focus before it
// hands the press on); when that selects the text, the press and the drag and release that
// follow it do not move the caret.
bool TextBox::FilterMouse(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        m_focusByClick = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!Widget()->hasFocus()) {
            m_form.Focus().Focus(Widget());
            m_focusByClick = true;
        }
        m_keepSelection = m_focusByClick && Widget()->hasSelectedText();
        m_focusByClick = false;
        return m_keepSelection;
    case QEvent::MouseMove:
        return m_keepSelection;
    case QEvent::MouseButtonRelease: {
        const bool keep = m_keepSelection;
        m_keepSelection = false;
        return keep;
    }
    default:
        return false;
    }
}

bool TextBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Widget())
        return false;
    // A line edit claims keys such as Ctrl+E for itself; the window's commands come first.
    if (event->type() == QEvent::ShortcutOverride
        && m_form.IsCommandKey(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    if (FilterMouse(event) || FilterContextMenu(event) || ShowWholeText(event))
        return true;
    if (event->type() == QEvent::InputMethod && event->spontaneous())
        m_composing = !static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty();
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    int keyCode = KeyCode(*key);
    if (keyCode != 0)
        emit KeyDown(keyCode);
    // The caret stays where the KeyDown handler put it.
    if (keyCode == KeyCodes::Up || keyCode == KeyCodes::Down)
        return true;
    const QString text = key->text();
    if (text.size() != 1)
        return false;
    int charCode = text.at(0).unicode();
    emit KeyPress(charCode);
    return charCode == 0;
}
