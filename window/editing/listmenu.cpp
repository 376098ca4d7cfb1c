#include "listmenu.h"

#include "listbox.h"

// A right-click acts on the line under the mouse. The focus moves to the list as a click moves it,
// so Text4's LostFocus stores a pending edit in its own line first (and enables List2); the line
// is selected as a click selects it; then the menu opens.
void ShowListMenu(ListBox& list, int index, const QPoint& at)
{
    list.TakeFocus();
    if (index >= 0)
        list.ClickLine(index);
    list.ShowMenu(at);
}
