/*
 * Form1's commands that copy the original value into Text4 or drop Text4's edit.
 */
#include "form1.h"

void Form1::CopyOriginalValue()
{
    if (!Text4.Locked())
        Text4.ReplaceText(Text3.Text());
}

void Form1::DropEdit()
{
    ShowEntry(m_shownEntry);
    CaretToEnd(Text4);
}
