#pragma once

#include "memoryunit.h"

#include <QUndoCommand>

class WindowMemory;

// A suggestion deleted from the memory for good, every unit of its original and translation in
// the pair's languages. The handler deletes them first, so that a failure is said before anything
// is stacked; undo puts them back with where each was saved, redo deletes them again.
class SuggestionDeletion : public QUndoCommand {
public:
    SuggestionDeletion(WindowMemory& memory, const QList<MemoryUnit>& deleted);

    void undo() override;
    void redo() override;

private:
    WindowMemory& m_memory;
    QList<MemoryUnit> m_deleted;
    bool m_deletedByHandler = true;
};
