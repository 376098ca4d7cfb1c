/*
 * Undo command for deleted memory units: undo adds them back and redo deletes them again, each
 * through the memory the window opens, and does nothing when that memory fails to open.
 */
#include "suggestiondeletion.h"

#include "windowmemory.h"

#include <utility>

SuggestionDeletion::SuggestionDeletion(WindowMemory& memory, const QList<MemoryUnit>& deleted)
    : QUndoCommand(QObject::tr("Delete this suggestion"))
    , m_memory(memory)
    , m_deleted(deleted)
{
}

void SuggestionDeletion::undo()
{
    QString failure;
    if (TranslationMemory* memory = m_memory.Open(failure))
        memory->Add(m_deleted);
}

void SuggestionDeletion::redo()
{
    // QUndoStack::push runs redo at once, after the handler has already deleted the units; the
    // flag skips only that first run.
    if (std::exchange(m_deletedByHandler, false))
        return;
    QString failure;
    TranslationMemory* memory = m_memory.Open(failure);
    if (!memory)
        return;
    for (const MemoryUnit& unit : std::as_const(m_deleted))
        memory->Delete(
            unit.Original, { unit.SourceLanguage, unit.TargetLanguage }, unit.Translation);
}
