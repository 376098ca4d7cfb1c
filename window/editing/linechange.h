#pragma once

#include <QUndoCommand>

class TranslationTable;

// One new line changed by a commit, a revert or "Use the original value", undone and redone by
// putting back one text or the other. Both ways set the modified flag: the lines differ from
// what was saved, or may.
class LineChange : public QUndoCommand {
public:
    LineChange(TranslationTable& table, int index, const QString& before, const QString& after);

    int Index() const { return m_index; }
    void undo() override;
    void redo() override;

private:
    TranslationTable& m_table;
    int m_index;
    QString m_before;
    QString m_after;
    // The change is made before it is pushed; the push's own redo has nothing to do.
    bool m_done = true;
};
