#include "markerdelegate.h"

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

QString MarkerDelegate::ToolTipOf(int index) const
{
    switch (m_table.MarkerOf(index)) {
    case LineMarker::NoOriginalLine:
        return tr("The original file has no line here.");
    case LineMarker::KeyDiffers:
        return tr("The original line's key: %1").arg(m_table.KeyPart(index));
    case LineMarker::HasProblems: {
        QStringList problems;
        for (const Problem& problem : m_table.ProblemsOf(index))
            problems.append(problem.Message);
        return problems.join(u'\n');
    }
    case LineMarker::NotTranslated:
        return tr("Not translated yet.");
    case LineMarker::OriginalChanged:
        return tr("The original changed since this was translated.\nBefore: %1\nNow: %2")
            .arg(m_table.PreviousOriginalValue(index).trimmed(),
                m_table.PairAt(index).OriginalValue().trimmed().toString());
    case LineMarker::None:
        break;
    }
    return {};
}

QString MarkerDelegate::NoteOf(const QModelIndex& index) const
{
    return ToolTipOf(index.row());
}

void MarkerDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    ShortLineDelegate::initStyleOption(option, index);
    switch (m_table.MarkerOf(index.row())) {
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
    case LineMarker::OriginalChanged:
        option->palette.setColor(QPalette::Text, OriginalChangedColor);
        break;
    case LineMarker::None:
        break;
    }
}
