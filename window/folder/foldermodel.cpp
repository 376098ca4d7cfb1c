/*
 * Holds one TranslationCheck per row, in the order the checks arrived, and serves them to views as
 * a flat table of nine columns. Show and Remove find a row by the translation's path through
 * RowOf, so rows that come in only through Show never repeat a path. Display gives a cell's text
 * and SortValue the SortRole value that a proxy sorts by; a check that is not Ok() leaves its
 * numeric cells empty and sorts them as -1.
 */
#include "foldermodel.h"

#include <QFileInfo>

namespace {

// Maps the four key-count columns to their Progress fields; any other column yields 0.
int Count(const Progress& counts, int column)
{
    switch (column) {
    case FolderModel::MissingColumn:
        return counts.MissingKeys;
    case FolderModel::ObsoleteColumn:
        return counts.ObsoleteKeys;
    case FolderModel::DuplicateColumn:
        return counts.DuplicateKeys;
    case FolderModel::ProblemsColumn:
        return counts.Problems;
    default:
        return 0;
    }
}

} // namespace

int FolderModel::rowCount(const QModelIndex& parent) const
{
    // Only the invisible root has rows, so a view never shows a check as a branch of a tree.
    return parent.isValid() ? 0 : int(m_checks.size());
}

int FolderModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FolderModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_checks.size())
        return {};
    const TranslationCheck& check = m_checks.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return Display(check, index.column());
    case SortRole:
        return SortValue(check, index.column());
    case Qt::ToolTipRole:
        // In every column, an unreadable file's tip is its first failure as "path: reason". A
        // readable file's tip is the full format under Encoding and the full path elsewhere, since
        // the File cell shows only the name.
        if (!check.Ok())
            return check.Failures.first().Path + QStringLiteral(": ")
                + check.Failures.first().Reason;
        return index.column() == EncodingColumn ? DescribeFormat(check.Format) : check.Path;
    case Qt::TextAlignmentRole:
        // The columns after Encoding hold numbers and are right-aligned; the first three keep the
        // view's default alignment.
        return index.column() > EncodingColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                               : QVariant();
    default:
        return {};
    }
}

QVariant FolderModel::Display(const TranslationCheck& check, int column) const
{
    switch (column) {
    case LanguageColumn:
        return check.FileLanguage.isKnown() ? check.FileLanguage.Name : tr("unknown");
    case FileColumn:
        return QFileInfo(check.Path).fileName();
    case EncodingColumn:
        return check.Ok() ? DescribeEncoding(check.Format) : tr("cannot be read");
    case TranslatedColumn:
        // One decimal: a PercentTranslated of 87.46 shows as "87.5%".
        return check.Ok() ? QStringLiteral("%1%").arg(check.Counts.PercentTranslated(), 0, 'f', 1)
                          : QString();
    case OriginalChangedColumn:
        return check.Ok() ? QVariant(check.OriginalsChanged) : QVariant();
    default:
        return check.Ok() ? QVariant(Count(check.Counts, column)) : QVariant();
    }
}

// A file that cannot be read sorts before every file that can, as the least done.
QVariant FolderModel::SortValue(const TranslationCheck& check, int column) const
{
    // Numbers, not the shown strings, keep the order numeric; compared as text, "9.0%" would sort
    // after "10.0%".
    switch (column) {
    case LanguageColumn:
    case FileColumn:
    case EncodingColumn:
        return Display(check, column);
    case TranslatedColumn:
        return check.Ok() ? check.Counts.PercentTranslated() : -1.0;
    case OriginalChangedColumn:
        return check.Ok() ? check.OriginalsChanged : -1;
    default:
        return check.Ok() ? Count(check.Counts, column) : -1;
    }
}

QVariant FolderModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // The titles follow the order of the Column enum. QT_TR_NOOP only marks them, and tr
    // translates on each call.
    static const char* const titles[ColumnCount] = { QT_TR_NOOP("Language"), QT_TR_NOOP("File"),
        QT_TR_NOOP("Encoding"), QT_TR_NOOP("Translated"), QT_TR_NOOP("Missing keys"),
        QT_TR_NOOP("Obsolete keys"), QT_TR_NOOP("Duplicate keys"), QT_TR_NOOP("Problems"),
        QT_TR_NOOP("Original changed") };
    return section >= 0 && section < ColumnCount ? tr(titles[section]) : QVariant();
}

void FolderModel::Clear()
{
    // An empty model sends its views no reset.
    if (m_checks.isEmpty())
        return;
    beginResetModel();
    m_checks.clear();
    endResetModel();
}

void FolderModel::Show(const TranslationCheck& check)
{
    // A known path keeps its row and reports every cell of it changed, so the views and the
    // sorting proxy see the new values. A new path is appended at the end.
    const int row = RowOf(check.Path);
    if (row >= 0) {
        m_checks[row] = check;
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
        return;
    }
    const int end = int(m_checks.size());
    beginInsertRows({}, end, end);
    m_checks.append(check);
    endInsertRows();
}

void FolderModel::Remove(const QString& path)
{
    const int row = RowOf(path);
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_checks.removeAt(row);
    endRemoveRows();
}

QString FolderModel::PathAt(int row) const
{
    return row >= 0 && row < m_checks.size() ? m_checks.at(row).Path : QString();
}

int FolderModel::RowOf(const QString& path) const
{
    // A linear search by path, run once for every Show and Remove.
    for (int row = 0; row < m_checks.size(); ++row) {
        if (m_checks.at(row).Path == path)
            return row;
    }
    return -1;
}
