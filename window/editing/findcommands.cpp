/*
 * Runs the find and go-to commands for Form1: each search helper returns an entry index, negative
 * when nothing is found, and GoToEntry commits the pending edit, selects that index in List1 and
 * mirrors the selection in List2. The find dialog is created lazily and held through a QPointer,
 * so a destroyed dialog reads as null and is built again on the next ShowFind.
 */
#include "findcommands.h"

#include "entrysearch.h"
#include "finddialog.h"
#include "form1.h"
#include "navigation.h"
#include "prompt.h"

#include <QLineEdit>

FindCommands::FindCommands(Form1& form)
    : m_form(form)
{
}

FindDialog* FindCommands::Finder() const
{
    return m_findDialog;
}

void FindCommands::ShowFind()
{
    if (!m_findDialog) {
        m_findDialog = new FindDialog(&m_form);
        QObject::connect(m_findDialog, &FindDialog::FindRequested, &m_form,
            [this](bool forward) { FindFromDialog(forward); });
        // Placed only when created, so a dialog the user has moved stays where it is on later
        // opens; the area kept clear is both lists together.
        m_findDialog->PlaceBeside(
            &m_form, m_form.List2.ScreenRect().united(m_form.List1.ScreenRect()));
    }
    m_findDialog->show();
    m_findDialog->raise();
    m_findDialog->activateWindow();
    m_findDialog->TextBox()->selectAll();
    m_findDialog->TextBox()->setFocus();
}

void FindCommands::FindNext()
{
    FindFromDialog(true);
}

void FindCommands::FindPrevious()
{
    FindFromDialog(false);
}

void FindCommands::FindFromDialog(bool forward)
{
    // A next or previous before any dialog exists opens the dialog instead of searching.
    if (!m_findDialog)
        return ShowFind();
    const int found
        = FindEntry(m_form.m_table, m_findDialog->Query(), m_form.List1.Selected(), forward);
    // The dialog reports a miss, and GoToEntry ignores the negative index, so the selection stays
    // where it was.
    m_findDialog->SayNotFound(found < 0);
    GoToEntry(found);
}

// Selects an entry as ">" does, and puts the caret after the text when Text4 has the focus.
void FindCommands::GoToEntry(int index)
{
    if (index < 0)
        return;
    m_form.m_navigation->CommitEdit();
    m_form.List1.SetSelected(index);
    m_form.List2.SetSelected(m_form.List1.Selected());
    Navigation::CaretToEnd(m_form.Text4);
}

// The edit is stored first: what still needs work may change with it.
void FindCommands::GoToFound(int (*find)(const TranslationTable&, int, bool), bool forward)
{
    m_form.m_navigation->CommitEdit();
    // The search starts from the current selection; the commit inside GoToEntry then finds nothing
    // pending.
    GoToEntry(find(m_form.m_table, m_form.List1.Selected(), forward));
}

void FindCommands::NextToDo()
{
    GoToFound(&FindToDo, true);
}

void FindCommands::PreviousToDo()
{
    GoToFound(&FindToDo, false);
}

void FindCommands::NextProblem()
{
    GoToFound(&FindProblem, true);
}

void FindCommands::PreviousProblem()
{
    GoToFound(&FindProblem, false);
}

void FindCommands::GoToLineOrKey()
{
    const std::optional<QString> wanted
        = m_form.m_messages.AskText(&m_form, tr("Go to"), tr("Line number or key:"));
    if (!wanted)
        return;
    const int index = FindLineOrKey(m_form.m_table, *wanted);
    if (index < 0) {
        m_form.Message(Prompt({ tr("No line or key %1.").arg(*wanted) }), MessageBox::Exclamation,
            tr("Go to"));
        return;
    }
    GoToEntry(index);
}
