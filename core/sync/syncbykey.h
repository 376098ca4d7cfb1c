#pragma once

#include "textformat.h"

#include <QHash>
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
    // Pairs of a dropped and an added key that look like one key renamed.
    QList<QPair<KeyedLine, KeyedLine>> Renamed;
    // Kept values whose original text differs in the previous original: the key as the original
    // has it now, with the previous original's text.
    QList<QPair<KeyedLine, QString>> OriginalChanged;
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

// The text of a previous original for each key line of the original whose text differs from
// it, by the line's index in the original.
using ChangedOriginals = QHash<int, QString>;

// Brings a translation up to date with a changed original, pairing lines by section and key:
// exactly first, then without regard to case, as INI readers on Windows treat keys. Duplicate
// keys pair in their order. The result has the original's line count and every key line at the
// index of the original's line with that key; the translator's header takes the place of the
// original's. A previous original, when given, tells which kept values translate a text that has
// changed since, and is the evidence for keys that look renamed.
SyncResult SyncByKey(const QStringList& originalLines, const QStringList& translationLines,
    const QStringList& previousOriginalLines = {});

// The key lines of the original whose text differs in the previous original.
ChangedOriginals FindChangedOriginals(
    const QStringList& previousOriginalLines, const QStringList& originalLines);

// The report as lines a person reads, at most `most` lines of each kind.
QStringList DescribeSync(const SyncReport& report, int most = 1000);

// The format to save synced lines in: the translation's encoding and byte order mark, with the
// line ends of the original lines they stand for.
FileFormat SyncedFormat(
    const SyncResult& synced, const FileFormat& original, const FileFormat& translation);
