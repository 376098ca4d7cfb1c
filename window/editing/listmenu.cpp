#include "form1.h"

// A right-click acts on the line under the mouse. The focus moves to the list as a click moves it,
// so Text4's LostFocus stores a pending edit in its own line first (and enables List2); the line
// is selected as a click selects it; then the menu opens.
void Form1::ShowListMenu(ListBox& list, int index, const QPoint& at)
{
    // Before Load the lists take no input.
    if (!List1.Enabled())
        return;
    list.TakeFocus();
    if (index >= 0)
        list.ClickLine(index);
    list.ShowMenu(at);
}
