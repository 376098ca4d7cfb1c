/*
 * Adds the window's keyboard commands and carries them out: moving to lines to do, finding, going
 * to a line or key, saving, undo and redo, reverting or replacing a line, and listing the
 * shortcuts. Moves go through GoToEntry, which commits the pending edit before List1 is selected
 * and List2 follows it. Line changes are pushed on m_undo and set the table's modified flag.
 * ShowEntry refreshes Text3 and Text4 whenever the shown entry may have changed.
 */
#include "entrysearch.h"
#include "finddialog.h"
#include "form1.h"
#include "keycodes.h"
#include "linechange.h"
#include "prompt.h"

#include <QAction>
#include <QLineEdit>

// Commands beyond the design: each has a shortcut and, where it works on a line, a place in the
// lists' context menus. Each moves through the same cascade as ">" and "<": commit, then select.
void Form1::AddCommands()
{
    // Registers one action with its shortcut, connects it to the given member function and returns
    // it for the lists below.
    const auto command = [this](const QString& text, const QKeySequence& key, auto handler) {
        QAction* action = AddCommand(text, key);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    m_reopenCommand = command(
        tr("Reopen with encoding\u2026"), QKeySequence(tr("Ctrl+E")), &Form1::ReopenWithEncoding);
    m_syncCommand = command(
        tr("Sync with the original by key\u2026"), QKeySequence(), &Form1::SyncWithOriginal);
    m_revertCommand
        = command(tr("Revert to the saved value"), QKeySequence(), &Form1::RevertToSavedValue);
    m_useOriginalCommand
        = command(tr("Use the original value"), QKeySequence(), &Form1::UseOriginalValue);
    m_pairCommands = { m_reopenCommand, m_syncCommand, m_revertCommand, m_useOriginalCommand };
    // Return and keypad Enter are separate keys, so each move to a line to do gets one action for
    // each.
    m_pairCommands += {
        command(tr("Next line to do"), QKeySequence(Qt::CTRL | Qt::Key_Return), &Form1::NextToDo),
        command(tr("Next line to do"), QKeySequence(Qt::CTRL | Qt::Key_Enter), &Form1::NextToDo),
        command(tr("Previous line to do"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return),
            &Form1::PreviousToDo),
        command(tr("Previous line to do"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Enter),
            &Form1::PreviousToDo),
        command(tr("Find\u2026"), QKeySequence(Qt::CTRL | Qt::Key_F), &Form1::ShowFind),
        command(tr("Find next"), QKeySequence(Qt::Key_F3), &Form1::FindNext),
        command(tr("Find previous"), QKeySequence(Qt::SHIFT | Qt::Key_F3), &Form1::FindPrevious),
        command(tr("Go to\u2026"), QKeySequence(Qt::CTRL | Qt::Key_G), &Form1::GoToLineOrKey),
        command(tr("Save"), QKeySequence(Qt::CTRL | Qt::Key_S), &Form1::SaveShortcut),
        command(tr("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), &Form1::Undo),
        command(tr("Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &Form1::Redo),
    };
    QAction* copyOriginal = AddCommand(
        tr("Copy the original value"), QKeySequence(Qt::CTRL | Qt::Key_B), Text4.Widget());
    connect(copyOriginal, &QAction::triggered, this, &Form1::CopyOriginalValue);
    QAction* dropEdit
        = AddCommand(tr("Drop the edit"), QKeySequence(Qt::Key_Escape), Text4.Widget());
    connect(dropEdit, &QAction::triggered, this, &Form1::DropEdit);
    m_pairCommands += { copyOriginal, dropEdit };
    // These two are not in m_pairCommands, so the shortcut list and Open stay enabled before a
    // pair is loaded.
    command(tr("Shortcuts"), QKeySequence(Qt::Key_F1), &Form1::ShowShortcuts);
    command(tr("Open\u2026"), QKeySequence(Qt::CTRL | Qt::Key_O), &Form1::ShowOpenDialog);

    // They work on a loaded pair only.
    for (QAction* action : m_pairCommands)
        action->setEnabled(false);
    // Only the four commands that act on the selected line or the pair go into the context menus;
    // the moves, find, undo and the rest do not.
    for (QAction* action :
        { m_reopenCommand, m_syncCommand, m_revertCommand, m_useOriginalCommand }) {
        for (ListBox* list : { &List2, &List1 })
            list->AddMenuCommand(action);
    }
}

// Selects an entry as ">" does, and puts the caret after the text when Text4 has the focus.
void Form1::GoToEntry(int index)
{
    // A failed search returns a negative index: nothing is committed and the selection stays.
    if (index < 0)
        return;
    CommitEdit();
    List1.SetSelected(index);
    List2.SetSelected(List1.Selected());
    CaretToEnd(Text4);
}

void Form1::NextToDo()
{
    CommitEdit();
    // Committing before the search lets it see the value just typed, which may settle whether this
    // line is still to do.
    GoToEntry(FindToDo(m_table, List1.Selected(), true));
}

void Form1::PreviousToDo()
{
    CommitEdit();
    GoToEntry(FindToDo(m_table, List1.Selected(), false));
}

FindDialog* Form1::Finder() const
{
    return m_findDialog;
}

void Form1::ShowFind()
{
    if (!m_findDialog) {
        m_findDialog = new FindDialog(this);
        connect(m_findDialog, &FindDialog::FindRequested, this, &Form1::FindFromDialog);
    }
    m_findDialog->show();
    m_findDialog->raise();
    m_findDialog->activateWindow();
    m_findDialog->TextBox()->selectAll();
    m_findDialog->TextBox()->setFocus();
}

void Form1::FindNext()
{
    FindFromDialog(true);
}

void Form1::FindPrevious()
{
    FindFromDialog(false);
}

void Form1::FindFromDialog(bool forward)
{
    if (!m_findDialog)
        return ShowFind();
    const int found = FindEntry(m_table, m_findDialog->Query(), List1.Selected(), forward);
    // The dialog reports that nothing was found, while GoToEntry ignores the negative index and
    // leaves the selection where it was.
    m_findDialog->SayNotFound(found < 0);
    GoToEntry(found);
}

void Form1::GoToLineOrKey()
{
    const std::optional<QString> wanted
        = m_messages.AskText(this, tr("Go to"), tr("Line number or key:"));
    if (!wanted)
        return;
    const int index = FindLineOrKey(m_table, *wanted);
    if (index < 0) {
        Message(Prompt({ tr("No line or key %1.").arg(*wanted) }), MessageBox::Exclamation,
            tr("Go to"));
        return;
    }
    GoToEntry(index);
}

// What a click on SaveBtn does while it is enabled, the pending edit committed first as the
// focus leaving Text4 would.
void Form1::SaveShortcut()
{
    // SaveBtn is enabled only while the table is modified, so Ctrl+S with nothing to save does
    // nothing.
    if (!SaveBtn.Enabled())
        return;
    CommitEdit();
    SaveBtn_Click();
}

void Form1::CopyOriginalValue()
{
    if (!Text4.Locked())
        Text4.ReplaceText(Text3.Text());
}

void Form1::DropEdit()
{
    // Reloads the shown entry from the table, throwing away what was typed in Text4.
    ShowEntry(m_shownEntry);
    CaretToEnd(Text4);
}

// Text4's own typing is undone first; then the stored changes, one line at a time.
void Form1::Undo()
{
    // Text4's own undo goes first while it has the focus and something to undo; only after that is
    // a stored line change undone.
    if (Text4.HasFocus() && Text4.CanUndo())
        return Text4.Undo();
    m_undo.undo();
    ShowEntry(m_shownEntry);
}

void Form1::Redo()
{
    if (Text4.HasFocus() && Text4.CanRedo())
        return Text4.Redo();
    m_undo.redo();
    ShowEntry(m_shownEntry);
}

void Form1::RevertToSavedValue()
{
    const int index = List2.Selected();
    // When no saved line is recorded for the index, the current line is the default, so
    // SetLineUndoably finds no change and does nothing.
    SetLineUndoably(index, m_savedLines.value(index, List2.Line(index)));
}

void Form1::UseOriginalValue()
{
    const int index = List2.Selected();
    // Only a line with a key part, split past position 0, is changed: its key part is kept and the
    // original's value is put after it.
    if (m_table.SplitPosition(index) > 0)
        SetLineUndoably(index, m_table.KeyPart(index) + m_table.ViewEntry(index).OriginalValue);
}

void Form1::SetLineUndoably(int index, const QString& text)
{
    const QString before = List2.Line(index);
    // No selection, an unchanged text or a line the list refuses leaves the modified flag and the
    // undo stack untouched.
    if (index < 0 || before == text || !m_table.NewLines().SetLine(index, text))
        return;
    // Setting the modified flag also enables SaveBtn, through the connection made in
    // ConnectEvents.
    m_table.SetModified(true);
    m_undo.push(new LineChange(m_table, index, before, text));
    ShownLineChanged(index);
}

// A line changed under the entry Text3 and Text4 show: they show it anew.
void Form1::ShownLineChanged(int index)
{
    if (index == m_shownEntry)
        ShowEntry(index);
}

void Form1::ShowShortcuts()
{
    // These texts are fixed: a shortcut rebound in AddCommands must be changed here as well.
    Message(Prompt({ tr("Enter, Down: store and go to the next line"),
                tr("Up: store and go to the previous line"),
                tr("Ctrl+Enter, Ctrl+Shift+Enter: the next or previous line still to do"),
                tr("Esc: drop the edit of the line"), tr("Ctrl+B: copy the original value"),
                tr("Ctrl+Z, Ctrl+Shift+Z: undo, redo"), tr("Ctrl+F, F3, Shift+F3: find"),
                tr("Ctrl+G: go to a line number or key"), tr("Ctrl+S: save"),
                tr("Ctrl+E: reopen with another encoding"),
                tr("Ctrl+O: open another original file"), tr("F1: these shortcuts") }),
        MessageBox::Information, tr("Shortcuts"));
}

void Form1::ShowProgress()
{
    const Progress& progress = m_table.CurrentProgress();
    // The placeholders fill in order: translated values, all values, differing keys, problems,
    // then the new file's format.
    StatusLine.SetText(tr("%1 of %2 values translated \u00B7 %3 keys differ \u00B7 %4 problems "
                          "\u00B7 %5")
                           .arg(progress.Translated)
                           .arg(progress.Values)
                           .arg(progress.KeysDiffer)
                           .arg(progress.Problems)
                           .arg(DescribeFormat(m_table.NewFormat())));
}
