#include "form1.h"
#include "linechange.h"

void Form1::RevertToSavedValue()
{
    const int index = List2.Selected();
    SetLineUndoably(index, m_savedLines.value(index, List2.Line(index)));
}

void Form1::UseOriginalValue()
{
    const int index = List2.Selected();
    if (m_table.SplitPosition(index) > 0)
        SetLineUndoably(index, m_table.KeyPart(index) + m_table.ViewEntry(index).OriginalValue);
}

void Form1::SetLineUndoably(int index, const QString& text)
{
    const QString before = List2.Line(index);
    if (index < 0 || index >= List2.Count() || before == text)
        return;
    m_undo.push(new LineChange(m_table, index, before, text, LineChange::Replace));
    ShownLineChanged(index);
}

// A line changed under the entry Text3 and Text4 show: they show it anew.
void Form1::ShownLineChanged(int index)
{
    if (index == m_shownEntry)
        ShowEntry(index);
}
