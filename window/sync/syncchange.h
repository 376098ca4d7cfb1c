#pragma once

#include "textformat.h"

#include <QStringList>
#include <QUndoCommand>

class TranslationTable;

// The new lines replaced by a sync, all at once, with the format they are saved in: one step to
// undo and redo.
class SyncChange : public QUndoCommand {
public:
    SyncChange(TranslationTable& table, const QStringList& lines, const FileFormat& format);

    void undo() override;
    void redo() override;

private:
    void Put(const QStringList& lines, const FileFormat& format);

    TranslationTable& m_table;
    QStringList m_before;
    FileFormat m_formatBefore;
    QStringList m_after;
    FileFormat m_formatAfter;
};
