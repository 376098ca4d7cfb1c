#include "translationtable.h"

#include "encodability.h"

TranslationTable::TranslationTable(QObject* parent)
    : QObject(parent)
{
    connect(&m_newLines, &LineList::dataChanged, this,
        [this](const QModelIndex& first, const QModelIndex& last) {
            CheckLines(first.row(), last.row());
        });
    connect(&m_newLines, &LineList::modelReset, this, &TranslationTable::CheckAllLines);
    connect(&m_originalLines, &LineList::modelReset, this, &TranslationTable::CheckAllLines);
}

int TranslationTable::SplitPosition(int index) const
{
    return int(m_originalLines.LineRef(index).indexOf(QLatin1Char('='))) + 1;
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

bool TranslationTable::CommitValue(int index, const QString& value)
{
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

bool LinePair::NotTranslated() const
{
    if (Split == 0 || !KeyMatches)
        return false;
    const QStringView originalValue = OriginalValue();
    return !originalValue.trimmed().isEmpty() && NewValue() == originalValue;
}

// Runs for every line a view paints and every line a load checks: it looks at each line once
// and copies nothing.
LinePair TranslationTable::PairAt(int index) const
{
    LinePair pair;
    pair.Original = m_originalLines.LineRef(index);
    pair.New = m_newLines.LineRef(index);
    pair.Split = SplitPosition(index);
    pair.KeyMatches = index >= 0 && index < m_originalLines.Count() && index < m_newLines.Count()
        && pair.New.left(pair.Split) == pair.Original.left(pair.Split);
    return pair;
}

bool TranslationTable::KeyMatches(int index) const
{
    return PairAt(index).KeyMatches;
}

LineMarker TranslationTable::MarkerOf(int index) const
{
    if (index >= m_originalLines.Count())
        return LineMarker::NoOriginalLine;
    const LinePair pair = PairAt(index);
    if (!pair.KeyMatches)
        return LineMarker::KeyDiffers;
    if (!ProblemsOf(index).isEmpty())
        return LineMarker::HasProblems;
    return pair.NotTranslated() ? LineMarker::NotTranslated : LineMarker::None;
}

bool TranslationTable::NotTranslated(int index) const
{
    return PairAt(index).NotTranslated();
}

const Problems& TranslationTable::ProblemsOf(int index) const
{
    static const Problems none;
    return index >= 0 && index < m_problems.size() ? m_problems.at(index) : none;
}

void TranslationTable::SetNewFormat(const FileFormat& format)
{
    const bool otherEncoding = format.Encoding != m_newFormat.Encoding;
    m_newFormat = format;
    if (otherEncoding)
        CheckAllLines();
}

// A value is checked against its original only where the keys pair up; the whole new line must
// fit the encoding it is saved in.
void TranslationTable::CheckLines(int first, int last)
{
    m_problems.resize(m_newLines.Count());
    m_lineProgress.resize(EntryCount());
    Encodability encodability(m_newFormat.Encoding);
    for (int index = qMax(first, 0); index <= last && index < m_lineProgress.size(); ++index) {
        const LinePair pair = PairAt(index);
        if (index < m_problems.size())
            m_problems[index] = FindProblems(pair, encodability);
        m_progress = m_progress - m_lineProgress.at(index);
        m_lineProgress[index] = ProgressOf(pair, int(ProblemsOf(index).size()));
        m_progress = m_progress + m_lineProgress.at(index);
    }
    emit ProgressChanged();
}

Problems TranslationTable::FindProblems(const LinePair& pair, Encodability& encodability) const
{
    Problems problems;
    if (const std::optional<QString> character = encodability.FirstUnstorable(pair.New)) {
        problems.append({ ProblemKind::Unencodable,
            tr("The character %1 cannot be stored in %2.")
                .arg(Quoted(*character), QString::fromLatin1(m_newFormat.Encoding)) });
    }
    if (pair.Split > 0 && pair.KeyMatches && pair.NewValue() != pair.OriginalValue())
        problems += CheckEntry(pair.OriginalValue(), pair.NewValue());
    return problems;
}

TranslationTable::CheckBatch::CheckBatch(TranslationTable& table)
    : m_table(table)
{
    ++m_table.m_batches;
}

TranslationTable::CheckBatch::~CheckBatch()
{
    if (--m_table.m_batches == 0 && m_table.m_checkWhenBatchEnds) {
        m_table.m_checkWhenBatchEnds = false;
        m_table.CheckAllLines();
    }
}

void TranslationTable::CheckAllLines()
{
    if (m_batches > 0) {
        m_checkWhenBatchEnds = true;
        return;
    }
    m_problems.clear();
    m_lineProgress.clear();
    m_progress = {};
    CheckLines(0, EntryCount() - 1);
}

void TranslationTable::SetModified(bool modified)
{
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit ModifiedChanged(modified);
}
