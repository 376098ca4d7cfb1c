#include "form1.h"

// Text4's own typing is undone first; then the stored changes, one line at a time.
void Form1::Undo()
{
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
