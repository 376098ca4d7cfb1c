#pragma once

#include "entrychecks.h"
#include "linelist.h"
#include "progress.h"
#include "textformat.h"

#include <QObject>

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
    // The new file has a line the original file has not.
    NoOriginalLine,
    // The new line holds a problem the checks found: a broken placeholder, a character its
    // encoding cannot store...
    HasProblems,
    // The entry's new value is still the original value.
    NotTranslated,
};

// The original and the new line at one index, with what every look at them asks first: where
// the value starts and whether the keys pair up. A missing line reads as empty.
struct LinePair {
    QStringView Original;
    QStringView New;
    // 1-based position of the first "=" in the original line; 0 when there is none.
    int Split = 0;
    // Both lines exist and the new one starts with the original's key part.
    bool KeyMatches = false;

    QStringView OriginalValue() const { return Original.mid(Split); }
    QStringView NewValue() const { return New.mid(Split); }
    // An entry whose value is still the original one; an empty original value needs nothing.
    bool NotTranslated() const;
};

// The lines of the original file and of its translation, paired by index. The key part of an
// entry always comes from the original line, so an edit can change values only, never keys.
class TranslationTable : public QObject {
    Q_OBJECT
public:
    explicit TranslationTable(QObject* parent = nullptr);

    LineList& OriginalLines() { return m_originalLines; }
    LineList& NewLines() { return m_newLines; }
    const LineList& OriginalLines() const { return m_originalLines; }
    const LineList& NewLines() const { return m_newLines; }

    // Entries are pairs of lines at one index: as many as the longer list has lines.
    int EntryCount() const { return qMax(m_originalLines.Count(), m_newLines.Count()); }
    // 1-based position of the first "=" in original line `index`; 0 when there is none.
    int SplitPosition(int index) const;
    QString KeyPart(int index) const;
    EntryView ViewEntry(int index) const;
    // Writes the key part of original line `index` followed by `value` into new line `index`;
    // true when that changed the line.
    bool CommitValue(int index, const QString& value);
    LinePair PairAt(int index) const;
    LineMarker MarkerOf(int index) const;
    bool KeyMatches(int index) const;
    // An entry whose value is still the original one; an empty original value needs nothing.
    bool NotTranslated(int index) const;
    // Kept per line, found again only for the lines that change.
    const Problems& ProblemsOf(int index) const;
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

    bool Modified() const { return m_modified; }
    void SetModified(bool modified);

signals:
    void ModifiedChanged(bool modified);
    void ProgressChanged();

private:
    void CheckLines(int first, int last);
    Problems FindProblems(const LinePair& pair, class Encodability& encodability) const;
    void CheckAllLines();

    LineList m_originalLines;
    LineList m_newLines;
    bool m_modified = false;
    FileFormat m_newFormat;
    QVector<Problems> m_problems;
    QVector<Progress> m_lineProgress;
    Progress m_progress;
    int m_batches = 0;
    bool m_checkWhenBatchEnds = false;
};
