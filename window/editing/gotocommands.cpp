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

// The edit is stored first: what still needs work may change with it.
void Form1::GoToFound(int (*find)(const TranslationTable&, int, bool), bool forward)
{
    CommitEdit();
    GoToEntry(find(m_table, List1.Selected(), forward));
}

void Form1::NextToDo()
{
    GoToFound(&FindToDo, true);
}

void Form1::PreviousToDo()
{
    GoToFound(&FindToDo, false);
}

void Form1::NextProblem()
{
    GoToFound(&FindProblem, true);
}

void Form1::PreviousProblem()
{
    GoToFound(&FindProblem, false);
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
