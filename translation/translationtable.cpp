#include "translationtable.h"

TranslationTable::TranslationTable(QObject* parent)
    : QObject(parent)
{
}

int TranslationTable::SplitPosition(int index) const
{
    return m_originalLines.Line(index).indexOf(QLatin1Char('=')) + 1;
}

QString TranslationTable::KeyPart(int index) const
{
    return m_originalLines.Line(index).left(SplitPosition(index));
}

EntryView TranslationTable::ViewEntry(int index) const
{
    const int split = SplitPosition(index);
    if (split == 0)
        return {};
    return { m_originalLines.Line(index).mid(split), m_newLines.Line(index).mid(split), true };
}

bool TranslationTable::CommitValue(const QString& value)
{
    const int index = NewSelection();
    if (SplitPosition(index) == 0)
        return false;
    const QString candidate = KeyPart(index) + value;
    if (candidate == m_newLines.Line(index))
        return false;
    if (!m_newLines.SetLine(index, candidate))
        return false;
    SetModified(true);
    return true;
}

// Runs for every line a view paints: it compares views of the lines and copies nothing.
LineMarker TranslationTable::MarkerOf(int index) const
{
    if (index >= m_originalLines.Count() || index >= m_newLines.Count())
        return LineMarker::KeyDiffers;
    const QString originalLine = m_originalLines.Line(index);
    const QString newLine = m_newLines.Line(index);
    const int split = SplitPosition(index);
    if (QStringView(newLine).left(split) != QStringView(originalLine).left(split))
        return LineMarker::KeyDiffers;
    const QStringView originalValue = QStringView(originalLine).mid(split);
    if (split > 0 && !originalValue.trimmed().isEmpty()
        && QStringView(newLine).mid(split) == originalValue)
        return LineMarker::NotTranslated;
    return LineMarker::None;
}

void TranslationTable::SetModified(bool modified)
{
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit ModifiedChanged(modified);
}
