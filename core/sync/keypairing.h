#pragma once

#include <QStringList>
#include <QVector>

// A translation paired with its original by section and key, as the programs that read these
// files pair them: keys without the blanks around them, the exact name first, then without regard
// to case, repeated keys in their order. Section headers pair by name the same way.
struct KeyPairing {
    // For each original line, the translation line that holds its key (or, for a section header,
    // that section's header), or -1.
    QVector<int> TranslationLine;
    // For each translation line, the original line it pairs with, or -1: the translator's own
    // header and comments, obsolete and repeated keys.
    QVector<int> OriginalLine;
    // Both files have as many lines and every key stands at the same index in both: every line
    // pairs with the line at its own index.
    bool LinesUp = false;
    // Original key lines whose key the translation lacks, in order.
    QVector<int> MissingKeys;
    // Translation key lines whose key the original lacks, in order.
    QVector<int> ObsoleteKeys;
    // Translation key lines whose key an earlier line of the same section holds: readers take
    // only one of them.
    QVector<int> DuplicateKeys;
};

KeyPairing PairByKey(const QStringList& originalLines, const QStringList& translationLines);
