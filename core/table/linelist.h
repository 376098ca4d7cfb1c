#pragma once

#include "languagefile.h"

#include <QAbstractListModel>
#include <QStringList>

// One ordered list of lines of a language file. Indices and counts are 16-bit: a list holds at
// most MaxLines lines. The list is also the item model that a list view shows, so the lines exist
// once however many views there are; which line is selected is the view's business.
class LineList : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int MaxLines = MaxFileLines;

    using QAbstractListModel::QAbstractListModel;

    qint16 Count() const { return static_cast<qint16>(m_lines.size()); }
    // The empty text for any index that is not in the list.
    QString Line(int index) const;
    // The same without a copy, for code that reads every line.
    const QString& LineRef(int index) const;
    const QStringList& Lines() const { return m_lines; }

    bool SetLine(int index, const QString& text);
    // The role a change of a line's marker is told in: the views paint each marker their own way.
    static constexpr int MarkerRole = Qt::UserRole;
    // Tells the views that line `index` has another marker although its text is the same.
    void RefreshLine(int index);
    bool Append(const QString& text);
    // Replaces every line at once; refused when there are more than MaxLines.
    bool Assign(const QStringList& lines);
    void Clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    bool Contains(int index) const { return index >= 0 && index < m_lines.size(); }

    QStringList m_lines;
};
