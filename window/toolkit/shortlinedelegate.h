#pragma once

#include <QStyledItemDelegate>

// Draws a list's lines cut to a screen's width of characters. Laying out a line costs time in
// proportion to its length, and a line of megabytes would stall every repaint; the list's model
// keeps the whole line.
class ShortLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int MaxShownLength = 1000;

    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
