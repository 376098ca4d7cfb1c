#pragma once

#include "pairrows.h"
#include "textformat.h"

#include <QStringList>
#include <QUndoCommand>
#include <optional>

class TranslationTable;

// The new lines replaced all at once, with the format they are saved in, by a sync or by
// unsaved changes brought back: one step to undo and redo. Undo puts the rows back as they stood,
// a pair shown by key included.
class LinesReplaced : public QUndoCommand {
public:
    // Without `rows`, the lines become the translation's own lines, each at its own index (a
    // sync); with them, they are the texts of those rows (values put back into a pair by key).
    LinesReplaced(TranslationTable& table, const QStringList& lines, const FileFormat& format,
        const QString& text, std::optional<PairRows> rows = std::nullopt);

    void undo() override;
    void redo() override;

private:
    void Put(
        const QStringList& lines, const std::optional<PairRows>& rows, const FileFormat& format);

    TranslationTable& m_table;
    QStringList m_before;
    PairRows m_rowsBefore;
    FileFormat m_formatBefore;
    QStringList m_after;
    std::optional<PairRows> m_rowsAfter;
    FileFormat m_formatAfter;
};
