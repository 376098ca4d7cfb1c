/*
 * Colours each new line by the marker the translation table gives it and explains the line's
 * findings in its tooltip. initStyleOption picks the colours at paint time from MarkerOf, so
 * nothing is cached between paints. ToolTipOf joins RowFindings' messages, and NoteOf hands that
 * text to the base delegate by row.
 */
#include "markerdelegate.h"

#include "pairfindings.h"
#include "translationtable.h"

const QColor MarkerDelegate::KeyDiffersColor(0xC0, 0x36, 0x00);
const QColor MarkerDelegate::NotTranslatedColor(0x80, 0x80, 0x80);
const QColor MarkerDelegate::ProblemColor(0xB0, 0x00, 0x20);
const QColor MarkerDelegate::ProblemBackColor(0xFF, 0xE4, 0xE4);
const QColor MarkerDelegate::OriginalChangedColor(0x1A, 0x5F, 0xB4);

MarkerDelegate::MarkerDelegate(const TranslationTable& table, QObject* parent)
    : ShortLineDelegate(parent)
    , m_table(table)
{
}

// Findings come first, one per line. "Not translated yet." is added only when there are no
// findings and the marker is NotTranslated, so an untranslated line with findings shows just the
// findings.
QString MarkerDelegate::ToolTipOf(int index) const
{
    QStringList said;
    for (const Finding& finding : RowFindings(m_table, index))
        said.append(finding.Message);
    if (said.isEmpty() && m_table.MarkerOf(index) == LineMarker::NotTranslated)
        said.append(tr("Not translated yet."));
    return said.join(u'\n');
}

QString MarkerDelegate::NoteOf(const QModelIndex& index) const
{
    return ToolTipOf(index.row());
}

void MarkerDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    ShortLineDelegate::initStyleOption(option, index);
    switch (m_table.MarkerOf(index.row())) {
    // A new line with no original counterpart is drawn the same way as one whose key differs.
    case LineMarker::NoOriginalLine:
    case LineMarker::KeyDiffers:
        option->palette.setColor(QPalette::Text, KeyDiffersColor);
        break;
    case LineMarker::HasProblems:
        option->palette.setColor(QPalette::Text, ProblemColor);
        option->backgroundBrush = ProblemBackColor;
        break;
    case LineMarker::NotTranslated:
        option->palette.setColor(QPalette::Text, NotTranslatedColor);
        break;
    // A missing key is grey and italic, and its text gets a prefix: a line shown as "Cancel"
    // becomes "missing · Cancel".
    case LineMarker::MissingKey:
        option->palette.setColor(QPalette::Text, NotTranslatedColor);
        option->font.setItalic(true);
        option->text = tr("missing") + QStringLiteral(" \u00B7 ") + option->text;
        break;
    case LineMarker::OriginalChanged:
        option->palette.setColor(QPalette::Text, OriginalChangedColor);
        break;
    case LineMarker::None:
        break;
    }
}
