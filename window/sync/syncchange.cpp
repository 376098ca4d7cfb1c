/*
 * Undo and redo put back whole line lists and their format in the table, each marking it modified.
 */
#include "syncchange.h"

#include "translationtable.h"

// The lines before are read when the command is built, so it must be built before the table's
// lines change.
SyncChange::SyncChange(TranslationTable& table, const QStringList& lines, const FileFormat& format)
    : m_table(table)
    , m_before(table.NewLines().Lines())
    , m_formatBefore(table.NewFormat())
    , m_after(lines)
    , m_formatAfter(format)
{
    setText(QObject::tr("Line up by key"));
}

void SyncChange::undo()
{
    Put(m_before, m_formatBefore);
}

void SyncChange::redo()
{
    Put(m_after, m_formatAfter);
}

void SyncChange::Put(const QStringList& lines, const FileFormat& format)
{
    // The batch lives until Put returns, spanning both the format change and the line assignment.
    const TranslationTable::CheckBatch oneCheck(m_table);
    m_table.SetNewFormat(format);
    m_table.NewLines().Assign(lines);
    m_table.SetModified(true);
}
