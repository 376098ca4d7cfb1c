#pragma once

#include <QStyledItemDelegate>

// Draws a list's lines cut to a screen's width of characters. Laying out a line costs time in
// proportion to its length, and a line of megabytes would stall every repaint; the list's model
// keeps the whole line, and a line's tooltip shows it whole.
class ShortLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int MaxShownLength = 1000;

    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

    QString displayText(const QVariant& value, const QLocale& locale) const override;

protected:
    // What the tooltip of a line says beneath the line; nothing by default.
    virtual QString NoteOf(const QModelIndex& index) const;
};
