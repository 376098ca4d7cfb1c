#pragma once

#include <QStyledItemDelegate>

// Draws a share given in percent (the sort role of the index) as a bar with its text, so that
// the languages that lag behind stand out down a column.
class PercentBarDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
};
