#pragma once

#include <QUndoCommand>

class TranslationTable;

// One new line changed by a commit, a revert, "Use the original value" or a fill from memory:
// redone and undone by putting one text or the other into the line. A commit is the user's own
// value, so it also drops the line's mark of an original changed since.
class LineChange : public QUndoCommand {
public:
    enum Kind {
        Commit,
        Replace
    };

    LineChange(
        TranslationTable& table, int index, const QString& before, const QString& after, Kind kind);

    void undo() override;
    void redo() override;

private:
    TranslationTable& m_table;
    int m_index;
    QString m_before;
    QString m_after;
    Kind m_kind;
};
