#include "shortlinedelegate.h"

void ShortLineDelegate::initStyleOption(
    QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->text.size() > MaxShownLength)
        option->text = option->text.left(MaxShownLength - 1) + QChar(0x2026);
}
