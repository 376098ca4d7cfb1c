#pragma once

#include "editedlines.h"
#include "keypairing.h"

// What a row of the table shows of a translation that does not line up with its original.
enum class RowKind : quint8 {
    // The translation's own line for the original line's key, or its header of that section.
    Paired,
    // The original's key line, which the translation lacks: the value is not translated yet.
    MissingKey,
    // A line of the original that holds no key (a comment, a blank line, a section the
    // translation lacks): shown as it is and not editable.
    OriginalOnly,
    // A line of the translation that pairs with nothing, below the original's lines: its own
    // header and comments.
    OwnLine,
    // A key line of the translation whose key the original lacks, below the original's lines.
    ObsoleteKey,
    // A key line of the translation whose key an earlier line of its section holds.
    DuplicateKey,
};

// How the rows of the table stand for a translation's lines. A translation that lines up with its
// original has a row for each of its lines, at its own index; one that does not is shown by key:
// a row for each line of the original, then a row for each translation line that pairs with
// nothing.
struct PairRows {
    // The translation as read, which the rows' edits apply to.
    QStringList ReadLines;
    KeyPairing Pairing;
    // Empty when the rows are the translation's lines; otherwise a row's kind.
    QVector<RowKind> Kinds;
    // For each row, the translation line it shows, or -1.
    QVector<int> TranslationLine;

    bool ByKey() const { return !Kinds.isEmpty(); }
    RowKind KindOf(int row) const;
    // A row below the original's lines: a translation line that pairs with nothing.
    bool OwnLine(int row) const;
    // The 1-based line of the translation a row shows; 0 for none.
    int FileLineOf(int row) const;
};

// The rows for a pair, and the text each row of the new lines shows.
PairRows LayOutRows(
    const QStringList& originalLines, const QStringList& translationLines, QStringList& rowTexts);

// The translation's lines after the edits the rows hold: a changed row changes its own line, a
// missing key given a value other than the original's is inserted, and every other line stays as
// read.
EditedLines EditedTranslation(
    const PairRows& rows, const QStringList& originalLines, const QStringList& rowTexts);
