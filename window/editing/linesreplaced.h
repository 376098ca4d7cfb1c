#pragma once

#include "textformat.h"

#include <QStringList>
#include <QUndoCommand>

class TranslationTable;

// The new lines replaced all at once, with the format they are saved in, by a sync or by
// unsaved changes brought back: one step to undo and redo.
class LinesReplaced : public QUndoCommand {
public:
    LinesReplaced(TranslationTable& table, const QStringList& lines, const FileFormat& format,
        const QString& text);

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
