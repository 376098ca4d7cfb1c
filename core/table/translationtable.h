#pragma once

#include "entrychecks.h"
#include "linelist.h"
#include "originalrowlist.h"
#include "pairrows.h"
#include "progress.h"
#include "textformat.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <functional>
#include <optional>

// What the window shows of one entry: the two value parts and whether the value may be edited.
struct EntryView {
    QString OriginalValue;
    QString NewValue;
    bool Editable = false;
};

// What a new line still needs, as the list of new lines shows it.
enum class LineMarker {
    None,
    // The line's key part differs from the original line's, or the original file has the line
    // and the new file has not: the files have drifted apart, or the key was changed by hand.
    KeyDiffers,
    // The new file has a line the original file has not; shown by key, a key the original lacks
    // or one an earlier line of its section holds.
    NoOriginalLine,
    // Shown by key: the original's line of a key the translation lacks, until it is translated.
    MissingKey,
    // The new line holds a problem the checks found: a broken placeholder, a character its
    // encoding cannot store...
    HasProblems,
    // The entry's new value is still the original value, or empty ("" too) where the
    // original's is not.
    NotTranslated,
    // The value was translated from an original text that has changed since.
    OriginalChanged,
};

// The original and the new line at one index, with what every look at them asks first: where
// the values start and whether the keys pair up. A missing line reads as empty.
struct LinePair {
    QStringView Original;
    QStringView New;
    // 1-based position of the first "=" in the original line; 0 when there is none.
    int Split = 0;
    // Where the new line's value starts: Split when the lines line up; otherwise just past the
    // new line's own first "=", or its end when it has none. A value is never cut at a position
    // taken from another key.
    int NewSplit = 0;
    // The lines line up: both exist and the new one starts with the original's key part.
    bool KeyMatches = false;
    // The value stays the same as the original's on purpose ("OK", a product name).
    bool SameOnPurpose = false;
    // A reader of the file sees the same key in both: the lines line up, or both are key lines
    // whose keys differ only in the blanks around them, or the original line is a comment and
    // the new one no key line. Comment lines never have a key that differs.
    bool SameKey = false;
    // Both lines hold a value of the same key.
    bool HasValues = false;
    // The original line is a comment ("; Key=Value" included): readers skip it, so its value,
    // editable as it is, is neither counted nor checked.
    bool Commented = false;
    // What the row stands for when the pair is shown by key.
    RowKind Row = RowKind::Paired;

    // The row shows the original's key line the translation still lacks.
    bool StillMissing() const { return Row == RowKind::MissingKey && New == Original; }
    // The new line is the translation's own text, not the original's shown in its place.
    bool OwnText() const { return Row != RowKind::OriginalOnly && !StillMissing(); }

    bool CountsAsValue() const { return HasValues && !Commented; }
    QStringView OriginalValue() const { return Original.mid(Split); }
    QStringView NewValue() const { return New.mid(NewSplit); }
    // The values as the checks compare them: where the new line has its own key part, the blanks
    // after its "=" are its layout (readers skip them), not part of the value.
    QStringView ComparedOriginalValue() const;
    QStringView ComparedNewValue() const;
    // An entry whose value is still the original one, or empty where the original's is not; an
    // empty original value needs nothing.
    bool NotTranslated() const;
    // Values of the same key that differ: the new value is the one the checks look at, in the
    // translation's language.
    bool HasOwnValue() const
    {
        return CountsAsValue() && ComparedNewValue() != ComparedOriginalValue();
    }
};

// The lines of the original file and of its translation, paired by index, or by key when they
// do not line up (see PairRows). The key part of an entry always comes from the original line, or
// from the translation's own line, so an edit can change values only, never keys.
class TranslationTable : public QObject {
    Q_OBJECT
public:
    explicit TranslationTable(QObject* parent = nullptr);

    LineList& OriginalLines() { return m_originalLines; }
    LineList& NewLines() { return m_newLines; }
    const LineList& OriginalLines() const { return m_originalLines; }
    const LineList& NewLines() const { return m_newLines; }
    // The original's lines beside every row, for a view beside the new lines.
    OriginalRowList& OriginalRows() { return m_originalRows; }

    // Fills both lists with a pair of files: line for line when they line up, by key otherwise.
    void PairLines(const QStringList& originalLines, const QStringList& translationLines);
    // How the rows stand for the translation's lines. Replacing the new lines by other means
    // makes them the translation's lines, each at its own index.
    const PairRows& Rows() const { return m_rows; }
    // Puts back rows and their texts as they were, as an undo does.
    void RestoreRows(const PairRows& rows, const QStringList& rowTexts);
    // The translation's lines with the edits made, for a save.
    EditedLines EditedTranslation() const;
    // The translation now holds `savedLines`: later edits apply to them.
    void TakeSaved(const QStringList& savedLines);

    // Entries are pairs of lines at one index: as many as the longer list has lines.
    int EntryCount() const { return qMax(m_originalLines.Count(), m_newLines.Count()); }
    // 1-based position of the first "=" in original line `index`; 0 when there is none.
    int SplitPosition(int index) const;
    QString KeyPart(int index) const;
    EntryView ViewEntry(int index) const;
    // The new line `index` that committing `value` makes: the key part of original line `index`
    // followed by `value`; nothing when that would not change the line. A line of the same key
    // that does not line up keeps its own key part, blanks and all; a line of another key is left
    // alone while its value is unchanged.
    std::optional<QString> CommittedLine(int index, const QString& value) const;
    // Writes a committed line into new line `index`: its value has been looked at, so the mark
    // of an original changed since goes.
    bool CommitLine(int index, const QString& line);
    LinePair PairAt(int index) const;
    LineMarker MarkerOf(int index) const;
    // The new line's key part is the original's, blanks and all: the lines line up exactly.
    bool KeyPartMatches(int index) const;
    // The lines hold different keys (their names, without the blanks around them); not the
    // negation of the above, which also tells the blanks apart.
    bool KeyDiffers(int index) const;
    // An entry whose value is still the original one; an empty original value needs nothing.
    bool NotTranslated(int index) const;
    // Kept per line, found again only for the lines that change.
    const Problems& ProblemsOf(int index) const;
    // The key of an entry without the blanks around it: "Open" for "Open = Open".
    QString KeyName(int index) const;
    // Values that equal their original on purpose, by key name and original value: they count
    // as translated.
    using SameOnPurposeMarks = QSet<QPair<QString, QString>>;
    void SetSameOnPurpose(const SameOnPurposeMarks& marks);
    // A check that runs apart from the table's own (the spelling, in the background) hands in its
    // results here: they replace the problems of `kind` of line `index`, unless that line is no
    // longer `line`.
    void SetProblemsOfKind(int index, QStringView line, ProblemKind kind, const Problems& problems);
    // Takes away every problem of `kind`, as when that check is turned off.
    void RemoveProblemsOfKind(ProblemKind kind);
    // The lines with a problem of `kind` about `word`, to check again once the word is known.
    QList<int> LinesWithProblemAbout(ProblemKind kind, const QString& word) const;
    // What is worth a look without being wrong (one original translated two ways), by row: said
    // with the findings, never counted as a problem. Rows laid out anew have none.
    void SetNotes(const QHash<int, Problems>& notes);
    const Problems& NotesOf(int index) const;

    // The texts a previous original had where the original's text has changed since, by original
    // line; a line of them whose value is kept needs a look until it is edited.
    void SetChangedOriginals(const QHash<int, QString>& previousTexts);
    bool OriginalChanged(int index) const;
    QString PreviousOriginalValue(int index) const;
    // Kept up to date line by line as lines change, without counting the file again.
    const Progress& CurrentProgress() const { return m_progress; }

    // While one lives, replacing whole lists checks nothing; the lines are checked once at its
    // end. Load replaces both lists in a row.
    class CheckBatch {
    public:
        explicit CheckBatch(TranslationTable& table);
        ~CheckBatch();
        CheckBatch(const CheckBatch&) = delete;
        CheckBatch& operator=(const CheckBatch&) = delete;

    private:
        TranslationTable& m_table;
    };

    // The format the new lines are saved in; its encoding decides which characters they hold.
    const FileFormat& NewFormat() const { return m_newFormat; }
    void SetNewFormat(const FileFormat& format);
    // How the values write their placeholders; the original's file decides.
    MarkupDialect Dialect() const { return m_dialect; }
    void SetDialect(MarkupDialect dialect);

signals:
    void ProgressChanged();

private:
    void CheckLines(int first, int last);
    void CountLine(int index, const LinePair& pair);
    void FindSameOnPurposeLines();
    void RecountLines();
    void RepaintMarkers();
    Problems FindProblems(const LinePair& pair, class Encodability& encodability) const;
    void SetProblems(int index, const Problems& problems);
    QList<int> LinesWithProblem(const std::function<bool(const Problem&)>& matches) const;
    void CheckAllLines();

    LineList m_originalLines;
    LineList m_newLines;
    OriginalRowList m_originalRows { *this };
    PairRows m_rows;
    bool m_layingOutRows = false;
    FileFormat m_newFormat;
    MarkupDialect m_dialect = MarkupDialect::General;
    SameOnPurposeMarks m_sameOnPurpose;
    QVector<bool> m_sameOnPurposeLines;
    // Most lines have none: only those that have are kept.
    QHash<int, Problems> m_problems;
    QHash<int, Problems> m_notes;
    QHash<int, QString> m_previousOriginals;
    QVector<EntryProgress> m_lineProgress;
    Progress m_progress;
    int m_batches = 0;
    bool m_checkWhenBatchEnds = false;
};
