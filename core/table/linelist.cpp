/*
 * Holds one list's lines and tells the views of every change through the item model's signals: one
 * edited line as dataChanged, an appended line as an inserted row, and a replacement of every line
 * as a reset.
 */
#include "linelist.h"

QString LineList::Line(int index) const
{
    return Contains(index) ? m_lines.at(index) : QString();
}

const QString& LineList::LineRef(int index) const
{
    // The static empty string gives an index out of range a reference that outlives the call.
    static const QString empty;
    return Contains(index) ? m_lines.at(index) : empty;
}

bool LineList::SetLine(int index, const QString& text)
{
    if (!Contains(index))
        return false;
    // The same text counts as set but sends no dataChanged, so views do not repaint.
    if (m_lines.at(index) == text)
        return true;
    m_lines[index] = text;
    const QModelIndex changed = createIndex(index, 0);
    emit dataChanged(changed, changed, { Qt::DisplayRole });
    return true;
}

void LineList::RefreshLine(int index)
{
    if (!Contains(index))
        return;
    const QModelIndex changed = createIndex(index, 0);
    emit dataChanged(changed, changed, { MarkerRole });
}

bool LineList::Append(const QString& text)
{
    // Refusing at MaxLines keeps Count's 16-bit cast in range.
    if (m_lines.size() >= MaxLines)
        return false;
    beginInsertRows({}, m_lines.size(), m_lines.size());
    m_lines.append(text);
    endInsertRows();
    return true;
}

bool LineList::Assign(const QStringList& lines)
{
    if (lines.size() > MaxLines)
        return false;
    beginResetModel();
    m_lines = lines;
    endResetModel();
    return true;
}

void LineList::Clear()
{
    Assign({});
}

int LineList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_lines.size();
}

QVariant LineList::data(const QModelIndex& index, int role) const
{
    // Only DisplayRole carries data; MarkerRole only tells views to repaint a marker.
    if (role != Qt::DisplayRole || index.parent().isValid() || !Contains(index.row()))
        return {};
    return m_lines.at(index.row());
}
