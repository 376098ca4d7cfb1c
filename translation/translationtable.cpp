/*
 * Pairs an original and a new line list by row and keeps each row's problems and Progress, plus
 * their running total. A change to new lines rechecks only the changed rows. A reset of either
 * list, or a change of the new file's encoding, rechecks every row. While a CheckBatch is alive
 * those full rechecks are deferred, and one runs when the last batch ends.
 */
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

// indexOf gives -1 when there is no '=', so this is 0 for no key and otherwise the length up to
// and including the first '='; "ab=c" gives 3.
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

bool TranslationTable::CommitValue(const QString& value)
{
    const int index = NewSelection();
    if (SplitPosition(index) == 0)
        return false;
    // The key always comes from the original line, so a commit also restores a key the new line
    // had changed.
    const QString candidate = KeyPart(index) + value;
    if (candidate == m_newLines.Line(index))
        return false;
    if (!m_newLines.SetLine(index, candidate))
        return false;
    SetModified(true);
    return true;
}

bool TranslationTable::KeyMatches(int index) const
{
    if (index < 0 || index >= m_originalLines.Count() || index >= m_newLines.Count())
        return false;
    const int split = SplitPosition(index);
    // Only the first split characters are compared; with no '=' split is 0, so any two existing
    // lines match.
    return QStringView(m_newLines.LineRef(index)).left(split)
        == QStringView(m_originalLines.LineRef(index)).left(split);
}

// Runs for every line a view paints: it compares views of the lines and copies nothing.
LineMarker TranslationTable::MarkerOf(int index) const
{
    if (index >= m_originalLines.Count())
        return LineMarker::NoOriginalLine;
    if (!KeyMatches(index))
        return LineMarker::KeyDiffers;
    if (!ProblemsOf(index).isEmpty())
        return LineMarker::HasProblems;
    return NotTranslated(index) ? LineMarker::NotTranslated : LineMarker::None;
}

bool TranslationTable::NotTranslated(int index) const
{
    const int split = SplitPosition(index);
    if (split == 0 || !KeyMatches(index))
        return false;
    const QString& originalLine = m_originalLines.LineRef(index);
    const QString& newLine = m_newLines.LineRef(index);
    const QStringView originalValue = QStringView(originalLine).mid(split);
    // A value blank in the original never counts as untranslated; any other value does while the
    // new one equals it.
    return !originalValue.trimmed().isEmpty() && QStringView(newLine).mid(split) == originalValue;
}

const Problems& TranslationTable::ProblemsOf(int index) const
{
    // Rows past the end of m_problems, such as rows only the original has, get this shared empty
    // list.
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
    // m_problems follows the new lines only, while m_lineProgress covers the longer list, so
    // original-only rows still get a score.
    m_problems.resize(m_newLines.Count());
    m_lineProgress.resize(qMax(m_newLines.Count(), m_originalLines.Count()));
    Encodability encodability(m_newFormat.Encoding);
    for (int index = qMax(first, 0); index <= last && index < m_lineProgress.size(); ++index) {
        if (index < m_problems.size())
            m_problems[index] = FindProblems(index, encodability);
        // Removing the row's old score before adding its new one keeps m_progress equal to the sum
        // of m_lineProgress without a recount.
        m_progress = m_progress - m_lineProgress.at(index);
        m_lineProgress[index] = ProgressOf(*this, index);
        m_progress = m_progress + m_lineProgress.at(index);
    }
    emit ProgressChanged();
}

Problems TranslationTable::FindProblems(int index, Encodability& encodability) const
{
    Problems problems;
    const QString& newLine = m_newLines.Lines().at(index);
    // The whole new line, key included, is checked against the encoding; the value is compared
    // with its original only when they differ.
    if (const std::optional<QString> character = encodability.FirstUnstorable(newLine)) {
        problems.append({ ProblemKind::Unencodable,
            tr("The character %1 cannot be stored in %2.")
                .arg(Quoted(*character), QString::fromLatin1(m_newFormat.Encoding)) });
    }
    const int split = SplitPosition(index);
    if (split > 0 && KeyMatches(index)) {
        const QString& originalLine = m_originalLines.Lines().at(index);
        const QStringView originalValue = QStringView(originalLine).sliced(split);
        const QStringView newValue = QStringView(newLine).sliced(split);
        if (newValue != originalValue)
            problems += CheckEntry(originalValue, newValue);
    }
    return problems;
}

TranslationTable::CheckBatch::CheckBatch(TranslationTable& table)
    : m_table(table)
{
    ++m_table.m_batches;
}

TranslationTable::CheckBatch::~CheckBatch()
{
    // Only the outermost batch's end runs the deferred check, and only once, however many were
    // asked for.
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
    // CheckLines subtracts each row's old score, so the scores and total must be zeroed together
    // for a fresh count.
    m_problems.clear();
    m_lineProgress.clear();
    m_progress = {};
    CheckLines(0, qMax(m_newLines.Count(), m_originalLines.Count()) - 1);
}

void TranslationTable::SetModified(bool modified)
{
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit ModifiedChanged(modified);
}
