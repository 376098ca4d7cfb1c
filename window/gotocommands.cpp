/*
 * Moves both lists to one entry: the next or previous line still to do, or a line number or key
 * the user types. Each move commits the pending edit before List1 is selected and List2 follows
 * it.
 */
#include "entrysearch.h"
#include "form1.h"
#include "prompt.h"

// Selects an entry as ">" does, and puts the caret after the text when Text4 has the focus.
void Form1::GoToEntry(int index)
{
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
    GoToEntry(FindToDo(m_table, List1.Selected(), true));
}

void Form1::PreviousToDo()
{
    CommitEdit();
    GoToEntry(FindToDo(m_table, List1.Selected(), false));
}

void Form1::GoToLineOrKey()
{
    const std::optional<QString> wanted
        = m_messages.AskText(this, tr("Go to"), tr("Line number or key:"));
    if (!wanted)
        return;
    // A negative index means no line or key matched.
    const int index = FindLineOrKey(m_table, *wanted);
    if (index < 0) {
        Message(Prompt({ tr("No line or key %1.").arg(*wanted) }), MessageBox::Exclamation,
            tr("Go to"));
        return;
    }
    GoToEntry(index);
}
