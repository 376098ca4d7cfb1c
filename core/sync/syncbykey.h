#pragma once

#include "textformat.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// A key line of a language file as sync sees it: the section it stands in and its key, without
// the blanks around them.
struct KeyedLine {
    QString Section;
    QString Key;
    // The text after the line's first "=".
    QString Value;
    // 0-based index of the line in its file.
    int Line = 0;
};

struct SyncReport {
    // Keys of the original the translation lacks; they keep the original's value.
    QList<KeyedLine> Added;
    // Keys of the translation the original lacks; they are dropped.
    QList<KeyedLine> Dropped;
    // Pairs of a dropped and an added key at the same place: probably renamed.
    QList<QPair<KeyedLine, KeyedLine>> Renamed;
    // Comment lines only the translation has, outside a header it keeps: dropped.
    QStringList TranslatorComments;
    // Values taken from the translation.
    int Kept = 0;

    bool ChangesNothing() const;
};

struct SyncResult {
    // Laid out line for line like the original, with the translation's values.
    QStringList Lines;
    // For each line, the original line it stands for, or -1 for a line of the translation's
    // header; line ends follow the original's lines.
    QVector<int> OriginalLine;
    SyncReport Report;
};

// Brings a translation up to date with a changed original, pairing lines by section and key:
// exactly first, then without regard to case, as INI readers on Windows treat keys. Duplicate
// keys pair in their order.
SyncResult SyncByKey(const QStringList& originalLines, const QStringList& translationLines);

// The report as lines a person reads, at most `most` lines of each kind.
QStringList DescribeSync(const SyncReport& report, int most = 1000);

// The format to save synced lines in: the translation's encoding and byte order mark, with the
// line ends of the original lines they stand for.
FileFormat SyncedFormat(
    const SyncResult& synced, const FileFormat& original, const FileFormat& translation);
