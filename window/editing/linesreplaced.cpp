/*
 * Captures the table's new lines, rows and format when constructed, so undo restores exactly that
 * state and redo the one given. Put sets the format first, then either restores the rows with
 * their lines or assigns the lines, all within one CheckBatch scope.
 */
#include "linesreplaced.h"

#include "translationtable.h"

LinesReplaced::LinesReplaced(TranslationTable& table, const QStringList& lines,
    const FileFormat& format, const QString& text, std::optional<PairRows> rows)
    : m_table(table)
    , m_before(table.NewLines().Lines())
    , m_rowsBefore(table.Rows())
    , m_formatBefore(table.NewFormat())
    , m_after(lines)
    , m_rowsAfter(std::move(rows))
    , m_formatAfter(format)
{
    setText(text);
}

void LinesReplaced::undo()
{
    Put(m_before, m_rowsBefore, m_formatBefore);
}

void LinesReplaced::redo()
{
    Put(m_after, m_rowsAfter, m_formatAfter);
}

void LinesReplaced::Put(
    const QStringList& lines, const std::optional<PairRows>& rows, const FileFormat& format)
{
    const TranslationTable::CheckBatch oneCheck(m_table);
    m_table.SetNewFormat(format);
    if (rows)
        m_table.RestoreRows(*rows, lines);
    else
        m_table.NewLines().Assign(lines);
}
