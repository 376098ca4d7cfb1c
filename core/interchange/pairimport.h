#pragma once

#include "translationunit.h"

class KeyEdits;

// A unit an import did not write, and why.
struct RefusedUnit {
    QString Id;
    // 1-based line of the unit in the file it was read from.
    int FileLine = 0;
    QString Reason;
};

// A translated unit's target, to be written as the value of one key of the original.
struct ImportedValue {
    QString Id;
    // 1-based line of the unit in the file it was read from.
    int FileLine = 0;
    // 0-based line of the key in the original.
    int OriginalLine = -1;
    // The original's value, blanks and all: a key the translation lacks gets its layout.
    QString OriginalValue;
    // The unit's target, without the blanks around a value.
    QString Text;
};

// What a document's units give a pair: the values to write and the units refused.
struct ImportedUnits {
    QList<ImportedValue> Values;
    QList<RefusedUnit> Refused;
};

// The translated units' targets, matched with the original's keys by id. A unit that still needs
// translation gives no value. Refused and reported: a unit whose key the original no longer has,
// whose source is no longer the original's text, that the file has twice, or whose target
// `encoding` cannot store or that spans lines.
ImportedUnits MatchUnits(const TranslationDocument& document, const QStringList& originalLines,
    const QByteArray& encoding);

struct ImportReport {
    QList<RefusedUnit> Refused;
    // Values written, inserted keys among them.
    int Changed = 0;
};

// Writes the matched units' targets as the values of their keys: a value keeps the blanks around
// it, and a key the translation lacks is inserted.
ImportReport ImportUnits(
    const TranslationDocument& document, KeyEdits& edits, const QByteArray& encoding);
