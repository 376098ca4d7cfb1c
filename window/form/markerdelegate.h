#pragma once

#include "shortlinedelegate.h"

class TranslationTable;

// Draws each new line in the colour of what it still needs (a key that differs from the
// original's, a problem the checks found, a value not yet translated) and tells why in its tooltip,
// beneath the whole line.
// It asks the table while painting, so an edit costs no more than repainting its own line.
class MarkerDelegate : public ShortLineDelegate {
    Q_OBJECT
public:
    MarkerDelegate(const TranslationTable& table, QObject* parent);

    static const QColor KeyDiffersColor;
    static const QColor OriginalChangedColor;
    static const QColor NotTranslatedColor;
    // A problem the checks found: dark red on a pale red band.
    static const QColor ProblemColor;
    static const QColor ProblemBackColor;

    // The tooltip of new line `index`, empty when there is nothing to say.
    QString ToolTipOf(int index) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    QString NoteOf(const QModelIndex& index) const override;

private:
    const TranslationTable& m_table;
};
