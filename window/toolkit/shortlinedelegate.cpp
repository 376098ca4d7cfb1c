#include "shortlinedelegate.h"

#include "wholetexttip.h"

#include <QAbstractItemView>
#include <QHelpEvent>

// Cut before the base class looks through the text for line breaks: on a line of megabytes that
// look costs as much as a copy, at every repaint and every size asked for.
QString ShortLineDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    const QString text = value.toString();
    if (text.size() <= MaxShownLength)
        return QStyledItemDelegate::displayText(value, locale);
    return QStyledItemDelegate::displayText(text.left(MaxShownLength - 1), locale) + QChar(0x2026);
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
