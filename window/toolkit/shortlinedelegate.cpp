#include "shortlinedelegate.h"

#include "wholetexttip.h"

#include <QAbstractItemView>
#include <QHelpEvent>

void ShortLineDelegate::initStyleOption(
    QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->text.size() > MaxShownLength)
        option->text = option->text.left(MaxShownLength - 1) + QChar(0x2026);
}

bool ShortLineDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
    const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    ShowWholeTextTip(event->globalPos(), index.data().toString(), NoteOf(index), view);
    return true;
}

QString ShortLineDelegate::NoteOf(const QModelIndex&) const
{
    return {};
}
