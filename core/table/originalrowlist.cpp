#include "originalrowlist.h"

#include "translationtable.h"

OriginalRowList::OriginalRowList(const TranslationTable& table)
    : m_table(table)
{
    const LineList& original = table.OriginalLines();
    connect(&original, &QAbstractItemModel::modelReset, this, &OriginalRowList::Reset);
    connect(&original, &QAbstractItemModel::rowsInserted, this, &OriginalRowList::Reset);
    connect(&original, &QAbstractItemModel::dataChanged, this, &OriginalRowList::dataChanged);
    const LineList& translation = table.NewLines();
    connect(&translation, &QAbstractItemModel::modelReset, this, &OriginalRowList::FollowNewLines);
    connect(
        &translation, &QAbstractItemModel::rowsInserted, this, &OriginalRowList::FollowNewLines);
}

int OriginalRowList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant OriginalRowList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows)
        return {};
    return m_table.OriginalLines().data(m_table.OriginalLines().index(index.row()), role);
}

void OriginalRowList::Reset()
{
    beginResetModel();
    m_rows = m_table.EntryCount();
    endResetModel();
}

// New lines laid out anew change the rows only when there are more or fewer of them: the view
// keeps its selection through a sync that keeps the count.
void OriginalRowList::FollowNewLines()
{
    if (m_table.EntryCount() != m_rows)
        Reset();
}
