#pragma once

class ListBox;
class QPoint;

// A right-click on a line of a list: the line is clicked, then the list's menu opens.
void ShowListMenu(ListBox& list, int index, const QPoint& at);
