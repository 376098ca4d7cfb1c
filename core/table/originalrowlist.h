#pragma once

#include <QAbstractListModel>

class TranslationTable;

// The original's lines as the table's rows show them, for a view beside the new lines: one row
// for each row of the table, blank beside the translation's lines that pair with nothing, which
// follow the original's lines when a pair is shown by key.
class OriginalRowList : public QAbstractListModel {
    Q_OBJECT
public:
    explicit OriginalRowList(const TranslationTable& table);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void Reset();
    void FollowNewLines();

    const TranslationTable& m_table;
    int m_rows = 0;
};
