#include "linesreplaced.h"

#include "translationtable.h"

LinesReplaced::LinesReplaced(TranslationTable& table, const QStringList& lines,
    const FileFormat& format, const QString& text)
    : m_table(table)
    , m_before(table.NewLines().Lines())
    , m_formatBefore(table.NewFormat())
    , m_after(lines)
    , m_formatAfter(format)
{
    setText(text);
}

void LinesReplaced::undo()
{
    Put(m_before, m_formatBefore);
}

void LinesReplaced::redo()
{
    Put(m_after, m_formatAfter);
}

void LinesReplaced::Put(const QStringList& lines, const FileFormat& format)
{
    const TranslationTable::CheckBatch oneCheck(m_table);
    m_table.SetNewFormat(format);
    m_table.NewLines().Assign(lines);
}
