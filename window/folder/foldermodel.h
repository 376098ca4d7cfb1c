#pragma once

#include "translationcheck.h"

#include <QAbstractTableModel>

// The translations of a folder, a row each, as their checks found them; the rows come in as the
// checks end, in any order, and a check of a file already listed replaces its row.
class FolderModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        LanguageColumn,
        FileColumn,
        EncodingColumn,
        TranslatedColumn,
        MissingColumn,
        ObsoleteColumn,
        DuplicateColumn,
        ProblemsColumn,
        OriginalChangedColumn,
        ColumnCount
    };
    // What a column sorts by: numbers as numbers, the translated share as a percentage.
    static constexpr int SortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void Clear();
    void Show(const TranslationCheck& check);
    void Remove(const QString& path);
    // The translation's path of a row; empty for none.
    QString PathAt(int row) const;
    int RowOf(const QString& path) const;

private:
    QVariant Display(const TranslationCheck& check, int column) const;
    QVariant SortValue(const TranslationCheck& check, int column) const;

    QList<TranslationCheck> m_checks;
};
