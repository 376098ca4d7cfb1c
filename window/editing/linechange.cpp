/*
 * Undo always writes the before text straight into the line; redo commits the after text through
 * the table for a Commit and writes it straight in for a Replace.
 */
#include "linechange.h"

#include "translationtable.h"

LineChange::LineChange(
    TranslationTable& table, int index, const QString& before, const QString& after, Kind kind)
    : m_table(table)
    , m_index(index)
    , m_before(before)
    , m_after(after)
    , m_kind(kind)
{
    setText(QObject::tr("Change line %1").arg(index + 1));
}

void LineChange::undo()
{
    m_table.NewLines().SetLine(m_index, m_before);
}

void LineChange::redo()
{
    if (m_kind == Commit)
        m_table.CommitLine(m_index, m_after);
    else
        m_table.NewLines().SetLine(m_index, m_after);
}
