#pragma once

#include <QStringList>

class TranslationTable;
struct LinePair;

// How far a translation has come: what the window's status line and the command line's summary
// say.
struct Progress {
    // Entries that take a value and whose keys pair up, translated or not.
    int Values = 0;
    int Translated = 0;
    int KeysDiffer = 0;
    int Problems = 0;
    // The pair is shown by key: the original's keys the translation lacks, the translation's keys
    // the original lacks, and keys an earlier line of their section holds.
    bool ByKey = false;
    int MissingKeys = 0;
    int ObsoleteKeys = 0;
    int DuplicateKeys = 0;

    int NotTranslated() const { return Values - Translated; }
    // A file with no value to translate is all done.
    double PercentTranslated() const { return Values == 0 ? 100.0 : 100.0 * Translated / Values; }
    bool operator==(const Progress& other) const;
};

// The counts in words, for the window's status line and the command line's summary alike.
QStringList DescribeProgress(const Progress& progress);

// One entry's share of the counts as the table keeps it for every entry: each count of one entry
// is 0 or 1 but its problems, so four bytes hold what a Progress holds in 32.
class EntryProgress {
public:
    EntryProgress() = default;
    explicit EntryProgress(const Progress& progress);
    Progress Counts() const;

private:
    quint32 m_bits = 0;
};

Progress CountProgress(const TranslationTable& table);
// What one entry adds to the counts, so that a change of one line updates them without a
// recount.
Progress ProgressOf(const LinePair& pair, int problems);
Progress operator+(Progress a, const Progress& b);
Progress operator-(Progress a, const Progress& b);
