/*
 * Keeps an original file's lines and its translation's lines side by side, paired by index or,
 * through PairRows, by key, and keeps each entry's problems and its share of the progress up to
 * date. PairAt is the core: every view, marker, commit and check starts from the LinePair it
 * builds, which says where each value starts and whether the keys pair up. Changes reach the
 * checks through the two LineLists' signals, wired in the constructor: a reset checks every line,
 * and a text change checks only the changed rows. Per-line problems live in m_problems and
 * per-line counts in m_lineProgress, whose sum is m_progress. A CheckBatch holds back full checks
 * while both lists are replaced, so a load checks once.
 */
#include "translationtable.h"

#include "encodability.h"
#include "iniline.h"

#include <algorithm>

TranslationTable::TranslationTable(QObject* parent)
    : QObject(parent)
{
    // A change of only how a line looks (its marker) leaves its text and its problems as they are.
    connect(&m_newLines, &LineList::dataChanged, this,
        [this](const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) {
            // RepaintMarkers emits dataChanged with only MarkerRole, which fails this test, so
            // repainting markers never starts a recheck. An empty role list means any data may
            // have changed.
            if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                CheckLines(first.row(), last.row());
        });
    connect(&m_newLines, &LineList::modelReset, this, [this] {
        // RestoreRows sets m_layingOutRows around its Assign. Any other reset keeps only the rows'
        // ReadLines and drops the rest of the layout, so each new line becomes the translation's
        // own at its index. Notes belong to rows, so they go too.
        if (!m_layingOutRows)
            m_rows = { m_rows.ReadLines, {}, {}, {} };
        m_notes.clear();
        CheckAllLines();
    });
    connect(&m_originalLines, &LineList::modelReset, this, [this] {
        // Which lines are same on purpose depends on the original's keys and values, so it is
        // found again before the check counts them.
        FindSameOnPurposeLines();
        CheckAllLines();
    });
}

void TranslationTable::PairLines(
    const QStringList& originalLines, const QStringList& translationLines)
{
    // Each Assign below resets a list, and each reset asks for a full check. The batch holds them
    // back, so the lines are checked once, when it goes out of scope, after both lists hold the
    // new files.
    const CheckBatch oneCheck(*this);
    m_originalLines.Assign(originalLines);
    QStringList rowTexts;
    RestoreRows(LayOutRows(originalLines, translationLines, rowTexts), rowTexts);
}

void TranslationTable::RestoreRows(const PairRows& rows, const QStringList& rowTexts)
{
    // m_rows is set before Assign, and the flag is held across it, so the new lines' reset handler
    // keeps these rows instead of replacing them. The check that the reset starts then reads the
    // new layout.
    m_rows = rows;
    m_layingOutRows = true;
    m_newLines.Assign(rowTexts);
    m_layingOutRows = false;
}

EditedLines TranslationTable::EditedTranslation() const
{
    return ::EditedTranslation(m_rows, m_originalLines.Lines(), m_newLines.Lines());
}

void TranslationTable::TakeSaved(const QStringList& savedLines)
{
    QStringList rowTexts;
    PairRows rows = LayOutRows(m_originalLines.Lines(), savedLines, rowTexts);
    // With the same texts, only the layout behind them changed, so the lines keep their problems
    // and are only recounted, with no reset of the view. Different texts go through a full reset
    // and check.
    if (rowTexts == m_newLines.Lines()) {
        m_rows = std::move(rows);
        RecountLines();
    } else {
        RestoreRows(rows, rowTexts);
    }
}

int TranslationTable::SplitPosition(int index) const
{
    return int(KeyPartLength(m_originalLines.LineRef(index)));
}

QString TranslationTable::KeyPart(int index) const
{
    return m_originalLines.Line(index).left(SplitPosition(index));
}

EntryView TranslationTable::ViewEntry(int index) const
{
    const LinePair pair = PairAt(index);
    // A translator's own line has no original beside it: only its value is shown, and it may be
    // edited.
    if (m_rows.OwnLine(index))
        return { QString(), pair.NewValue().toString(), true };
    // An original line without "=" has no value to edit, and an original-only row has no
    // translation line to write to. Both show nothing and are not editable.
    if (pair.Split == 0 || pair.Row == RowKind::OriginalOnly)
        return {};
    return { pair.OriginalValue().toString(), pair.NewValue().toString(), true };
}

std::optional<QString> TranslationTable::CommittedLine(int index, const QString& value) const
{
    const LinePair pair = PairAt(index);
    const bool ownLine = m_rows.OwnLine(index);
    // Nothing is made for a line with no value, for a row the translation does not have, or for a
    // line whose key differs and whose value was left as it was. A changed value of such a line is
    // still written, with its own key part.
    if ((pair.Split == 0 && !ownLine) || pair.Row == RowKind::OriginalOnly
        || (!pair.SameKey && pair.NewValue() == value))
        return std::nullopt;
    // An own line, or the same key written with other blanks (HasValues without KeyMatches), keeps
    // the new line's key part. So "Open = Auf" beside "Open=Open" commits as "Open =" followed by
    // the value. Otherwise the original's key part goes first, so the key never changes.
    const bool ownKeyPart = ownLine || (pair.HasValues && !pair.KeyMatches);
    const QString candidate
        = (ownKeyPart ? pair.New.first(pair.NewSplit) : pair.Original.first(pair.Split)).toString()
        + value;
    // Committing the text already there gives nothing.
    if (candidate == pair.New)
        return std::nullopt;
    return candidate;
}

bool TranslationTable::CommitLine(int index, const QString& line)
{
    if (!m_newLines.SetLine(index, line))
        return false;
    // The value has now been looked at, so the line loses its OriginalChanged marker.
    m_previousOriginals.remove(index);
    return true;
}

namespace {

// The blanks after a key's "=" in "Key = Value" are the line's layout, which readers skip: an
// edit of the value keeps them.
int PastLayoutBlanks(QStringView line, int split)
{
    // In "Key =  Val", with split just past "=", both blanks are skipped and the value starts at
    // "V". A split already at the end stays there.
    while (split < line.size() && (line.at(split) == u' ' || line.at(split) == u'\t'))
        ++split;
    return split;
}

// A row shown by key holds the translation's own line for the original line's key, spacing and
// case as the translator wrote them; a line of its own below keeps its key, or is a value whole.
LinePair PairedByKey(LinePair pair, qsizetype ownKeyPart)
{
    // Rows laid out by key pair the same key, so SameKey holds even where the key parts differ in
    // blanks.
    pair.SameKey = true;
    if (pair.Row == RowKind::Paired) {
        // A paired row has values only when both lines have "=". NewSplit then skips the blanks
        // after the new line's "=", so an edit keeps them.
        pair.HasValues = pair.Split > 0 && ownKeyPart > 0;
        if (pair.HasValues)
            pair.NewSplit = PastLayoutBlanks(pair.New, pair.NewSplit);
    } else if (pair.Row != RowKind::MissingKey && pair.Row != RowKind::OriginalOnly) {
        // For rows that are neither paired, missing nor original-only, a key line's value starts
        // past its blanks, and any other line is edited whole, from 0. Missing-key and
        // original-only rows keep NewSplit as PairAt set it.
        pair.NewSplit = ParseIniLine(pair.New).Kind == IniLineKind::Key
            ? PastLayoutBlanks(pair.New, pair.NewSplit)
            : 0;
    }
    return pair;
}

} // namespace

namespace {

QStringView LeftTrimmed(QStringView text)
{
    qsizetype start = 0;
    // isSpace skips every kind of whitespace, not only the spaces and tabs that PastLayoutBlanks
    // skips.
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    return text.sliced(start);
}

} // namespace

QStringView LinePair::ComparedOriginalValue() const
{
    // Where the key parts match exactly, the values compare as they stand. Otherwise the new value
    // may begin with layout blanks, so both sides are left-trimmed alike, and "=Open" against "=
    // Open" compares equal.
    return KeyMatches ? OriginalValue() : LeftTrimmed(OriginalValue());
}

QStringView LinePair::ComparedNewValue() const
{
    return KeyMatches ? NewValue() : LeftTrimmed(NewValue());
}

bool LinePair::NotTranslated() const
{
    // A key the translation lacks counts as a value left empty: one whose original is empty
    // needs nothing, as once its line is inserted.
    if (StillMissing())
        return ValueNeedsTranslation(ComparedOriginalValue(), {});
    // Comments and keyless lines never count as untranslated.
    if (!CountsAsValue())
        return false;
    // A same-on-purpose mark counts an unchanged value as translated.
    return !SameOnPurpose && ValueNeedsTranslation(ComparedOriginalValue(), ComparedNewValue());
}

// Runs for every line a view paints and every line a load checks: it looks at each line once
// and copies nothing.
LinePair TranslationTable::PairAt(int index) const
{
    LinePair pair;
    // bothExist, below, tells a missing line from an empty one.
    pair.Original = m_originalLines.LineRef(index);
    pair.New = m_newLines.LineRef(index);
    pair.Split = SplitPosition(index);
    pair.Commented = pair.Split > 0 && IsCommentLine(pair.Original);
    const bool bothExist
        = index >= 0 && index < m_originalLines.Count() && index < m_newLines.Count();
    // With Split 0 (no "="), both lefts are empty, so any two existing lines match and HasValues
    // stays false. Keyless lines line up by index alone.
    pair.KeyMatches = bothExist && pair.New.left(pair.Split) == pair.Original.left(pair.Split);
    // m_sameOnPurposeLines is empty when no marks are set, and the bounds check reads that as
    // false.
    pair.SameOnPurpose
        = index >= 0 && index < m_sameOnPurposeLines.size() && m_sameOnPurposeLines.at(index);
    pair.Row = m_rows.KindOf(index);
    // For lines that line up, the new value starts where the original's does.
    if (pair.KeyMatches) {
        pair.NewSplit = pair.Split;
        pair.SameKey = true;
        pair.HasValues = pair.Split > 0;
        return pair;
    }
    const qsizetype ownKeyPart = KeyPartLength(pair.New);
    // With no "=" in the new line, NewSplit sits at its end, so its value reads as empty and a
    // commit never cuts it at the original's position.
    pair.NewSplit = int(ownKeyPart == 0 ? pair.New.size() : ownKeyPart);
    // By key, the row kind decides, instead of a comparison of parsed keys.
    if (m_rows.ByKey())
        return PairedByKey(pair, ownKeyPart);
    // An entry with only one line keeps SameKey and HasValues false, so nothing here holds values.
    if (!bothExist)
        return pair;
    const IniLine original = ParseIniLine(pair.Original);
    const IniLine translated = ParseIniLine(pair.New);
    // Keys compare by their parsed names rather than by the raw key parts. A comment original
    // pairs with any non-key line, as a translated comment.
    pair.SameKey = (original.Kind == IniLineKind::Key && translated.Kind == IniLineKind::Key
                       && original.Name == translated.Name)
        || (original.Kind == IniLineKind::Comment && translated.Kind != IniLineKind::Key);
    pair.HasValues = pair.SameKey && pair.Split > 0 && ownKeyPart > 0;
    return pair;
}

QString TranslationTable::KeyName(int index) const
{
    const int split = SplitPosition(index);
    // split - 1 drops the "=" itself. A line without "=" has no key name.
    return split == 0 ? QString() : m_originalLines.Line(index).left(split - 1).trimmed();
}

void TranslationTable::SetSameOnPurpose(const SameOnPurposeMarks& marks)
{
    // Unchanged marks skip a recount that would change nothing.
    if (marks == m_sameOnPurpose)
        return;
    m_sameOnPurpose = marks;
    FindSameOnPurposeLines();
    // Marks change only counts and markers, not problems, so a recount is enough.
    RecountLines();
}

// The marks name keys and original texts, which change only with the original lines: each line
// learns its mark once, not every time a view paints it.
void TranslationTable::FindSameOnPurposeLines()
{
    // With no marks, the vector is emptied, so the loop does nothing. Marks match on the exact key
    // name and the exact original text after "=".
    m_sameOnPurposeLines.fill(false, m_sameOnPurpose.isEmpty() ? 0 : m_originalLines.Count());
    for (int index = 0; index < m_sameOnPurposeLines.size(); ++index) {
        const int split = SplitPosition(index);
        m_sameOnPurposeLines[index] = split > 0
            && m_sameOnPurpose.contains(
                { KeyName(index), m_originalLines.LineRef(index).mid(split) });
    }
}

// A change of what the lines count as leaves their problems as they are: the lines are counted
// again, not checked again.
void TranslationTable::RecountLines()
{
    // Inside a batch, or when the stored per-line counts no longer cover every entry, a full check
    // runs instead; inside a batch it is deferred.
    if (m_batches > 0 || m_lineProgress.size() != EntryCount()) {
        CheckAllLines();
    } else {
        // Each line's stored problems feed its new counts.
        for (int index = 0; index < m_lineProgress.size(); ++index)
            CountLine(index, PairAt(index));
        emit ProgressChanged();
    }
    // Markers depend on what was just recounted, so all of them repaint.
    RepaintMarkers();
}

void TranslationTable::RepaintMarkers()
{
    // An empty list has no valid index to report, so no signal goes out.
    if (m_newLines.Count() > 0) {
        emit m_newLines.dataChanged(m_newLines.index(0), m_newLines.index(m_newLines.Count() - 1),
            { LineList::MarkerRole });
    }
}

bool TranslationTable::KeyPartMatches(int index) const
{
    return PairAt(index).KeyMatches;
}

bool TranslationTable::KeyDiffers(int index) const
{
    return !PairAt(index).SameKey;
}

LineMarker TranslationTable::MarkerOf(int index) const
{
    const RowKind kind = m_rows.KindOf(index);
    // The translator's own header and comments need nothing.
    if (kind == RowKind::OwnLine)
        return ProblemsOf(index).isEmpty() ? LineMarker::None : LineMarker::HasProblems;
    // The first case that holds wins: these rows have no original line to compare with.
    if (index >= m_originalLines.Count() || kind == RowKind::ObsoleteKey
        || kind == RowKind::DuplicateKey)
        return LineMarker::NoOriginalLine;
    const LinePair pair = PairAt(index);
    // The order sets precedence: a missing key, then a differing key, then problems, then
    // untranslated, then a changed original. A line with problems that is also untranslated shows
    // HasProblems.
    if (pair.StillMissing())
        return LineMarker::MissingKey;
    if (!pair.SameKey)
        return LineMarker::KeyDiffers;
    if (!ProblemsOf(index).isEmpty())
        return LineMarker::HasProblems;
    if (pair.NotTranslated())
        return LineMarker::NotTranslated;
    return OriginalChanged(index) ? LineMarker::OriginalChanged : LineMarker::None;
}

void TranslationTable::SetChangedOriginals(const QHash<int, QString>& previousTexts)
{
    m_previousOriginals = previousTexts;
    RepaintMarkers();
}

bool TranslationTable::OriginalChanged(int index) const
{
    // Comments and keyless lines never show a changed original, even when marked.
    return m_previousOriginals.contains(index) && PairAt(index).CountsAsValue();
}

QString TranslationTable::PreviousOriginalValue(int index) const
{
    return m_previousOriginals.value(index);
}

bool TranslationTable::NotTranslated(int index) const
{
    return PairAt(index).NotTranslated();
}

QList<int> TranslationTable::LinesWithProblemAbout(ProblemKind kind, const QString& word) const
{
    return LinesWithProblem(
        [&](const Problem& problem) { return problem.Kind == kind && problem.Word == word; });
}

QList<int> TranslationTable::LinesWithProblem(
    const std::function<bool(const Problem&)>& matches) const
{
    QList<int> lines;
    for (auto problems = m_problems.begin(); problems != m_problems.end(); ++problems) {
        if (std::any_of(problems->begin(), problems->end(), matches))
            lines.append(problems.key());
    }
    // QHash order is arbitrary; the sort gives ascending line numbers.
    std::sort(lines.begin(), lines.end());
    return lines;
}

void TranslationTable::SetNotes(const QHash<int, Problems>& notes)
{
    // When both are empty nothing changes, so there is no repaint. Notes never enter the counts,
    // so only the markers repaint.
    if (notes.isEmpty() && m_notes.isEmpty())
        return;
    m_notes = notes;
    RepaintMarkers();
}

const Problems& TranslationTable::NotesOf(int index) const
{
    // A static empty list lets a line without notes return a reference that outlives the call.
    static const Problems none;
    const auto notes = m_notes.constFind(index);
    return notes == m_notes.constEnd() ? none : *notes;
}

const Problems& TranslationTable::ProblemsOf(int index) const
{
    static const Problems none;
    const auto problems = m_problems.constFind(index);
    return problems == m_problems.constEnd() ? none : *problems;
}

void TranslationTable::SetNewFormat(const FileFormat& format)
{
    // Among the format's fields, only the encoding feeds the checks, through the Unencodable
    // problem, so other changes skip the full check. The format is stored first, so that check
    // uses it.
    const bool otherEncoding = format.Encoding != m_newFormat.Encoding;
    m_newFormat = format;
    if (otherEncoding)
        CheckAllLines();
}

void TranslationTable::SetDialect(MarkupDialect dialect)
{
    if (dialect == m_dialect)
        return;
    m_dialect = dialect;
    CheckAllLines();
}

// A value is checked against its original only where the keys pair up; the whole new line must
// fit the encoding it is saved in.
void TranslationTable::CheckLines(int first, int last)
{
    // Growing m_lineProgress gives new entries zero counts, so CountLine subtracts nothing for
    // them.
    m_lineProgress.resize(EntryCount());
    // ByKey is not a per-line count, so it is set here rather than summed.
    m_progress.ByKey = m_rows.ByKey();
    Encodability encodability(m_newFormat.Encoding);
    // The range is clamped to existing entries: a change of rows 3 to 9 with 6 entries checks rows
    // 3 to 5.
    for (int index = qMax(first, 0); index <= last && index < m_lineProgress.size(); ++index) {
        const LinePair pair = PairAt(index);
        // Entries past the new lines' end have no new line to hold problems, so they are only
        // counted.
        if (index < m_newLines.Count())
            SetProblems(index, FindProblems(pair, encodability));
        // Counted after SetProblems, because the count includes the number of problems.
        CountLine(index, pair);
    }
    emit ProgressChanged();
}

void TranslationTable::CountLine(int index, const LinePair& pair)
{
    // Both counts pass through EntryProgress, so what is subtracted later is exactly what is added
    // now, and m_progress stays the sum of the stored entries.
    const EntryProgress counted(ProgressOf(pair, int(ProblemsOf(index).size())));
    m_progress = m_progress - m_lineProgress.at(index).Counts() + counted.Counts();
    m_lineProgress[index] = counted;
}

void TranslationTable::SetProblemsOfKind(
    int index, QStringView line, ProblemKind kind, const Problems& problems)
{
    // Results for a line that has since changed or gone are dropped, so a slow background check
    // cannot overwrite newer problems.
    if (index < 0 || index >= m_newLines.Count() || m_newLines.LineRef(index) != line)
        return;
    Problems kept = ProblemsOf(index);
    const bool removed
        = kept.removeIf([kind](const Problem& problem) { return problem.Kind == kind; }) > 0;
    // With nothing removed and nothing to add, no signals go out.
    if (!removed && problems.isEmpty())
        return;
    SetProblems(index, kept + problems);
    CountLine(index, PairAt(index));
    m_newLines.RefreshLine(index);
    emit ProgressChanged();
}

void TranslationTable::SetProblems(int index, const Problems& problems)
{
    // Only lines with problems are kept; an empty list removes the line's entry.
    if (problems.isEmpty())
        m_problems.remove(index);
    else
        m_problems.insert(index, problems);
}

void TranslationTable::RemoveProblemsOfKind(ProblemKind kind)
{
    // The lines are collected first, so m_problems is not changed while it is walked. Each line
    // gets its own current text, so the staleness check passes.
    for (const int index :
        LinesWithProblem([kind](const Problem& problem) { return problem.Kind == kind; }))
        SetProblemsOfKind(index, m_newLines.LineRef(index), kind, {});
}

Problems TranslationTable::FindProblems(const LinePair& pair, Encodability& encodability) const
{
    Problems problems;
    // A row that shows the original's text in place of a translation line has nothing of the
    // translator's to check.
    if (!pair.OwnText())
        return problems;
    // The whole line must be storable, key part included.
    if (const std::optional<QString> character = encodability.FirstUnstorable(pair.New)) {
        problems.append({ ProblemKind::Unencodable,
            tr("The character %1 cannot be stored in %2.")
                .arg(Quoted(*character), QString::fromLatin1(m_newFormat.Encoding)) });
    }
    // Values equal to the original, or still untranslated, are not checked against it. Both sides
    // are compared without layout blanks.
    if (pair.HasOwnValue() && !pair.NotTranslated())
        problems += CheckEntry(pair.ComparedOriginalValue(), pair.ComparedNewValue(), m_dialect);
    return problems;
}

TranslationTable::CheckBatch::CheckBatch(TranslationTable& table)
    : m_table(table)
{
    // A counter rather than a flag, so batches nest and only the outermost end runs the check.
    ++m_table.m_batches;
}

TranslationTable::CheckBatch::~CheckBatch()
{
    // The check runs only if one was asked for during the batch.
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
    // Everything is cleared so that CheckLines's incremental subtraction starts from zero for
    // every entry.
    m_problems.clear();
    m_lineProgress.clear();
    m_progress = {};
    CheckLines(0, EntryCount() - 1);
}
