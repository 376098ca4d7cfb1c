#include "linechange.h"

#include "translationtable.h"

LineChange::LineChange(
    TranslationTable& table, int index, const QString& before, const QString& after)
    : m_table(table)
    , m_index(index)
    , m_before(before)
    , m_after(after)
{
    setText(QObject::tr("Change line %1").arg(index + 1));
}

void LineChange::undo()
{
    m_table.NewLines().SetLine(m_index, m_before);
    m_table.SetModified(true);
}

void LineChange::redo()
{
    if (m_done) {
        m_done = false;
        return;
    }
    m_table.NewLines().SetLine(m_index, m_after);
    m_table.SetModified(true);
}
