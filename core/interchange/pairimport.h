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

struct ImportReport {
    QList<RefusedUnit> Refused;
    // Values written, inserted keys among them.
    int Changed = 0;
};

// Writes the translated units' targets as the values of their keys, matched by id: a value
// keeps the blanks around it, and a key the translation lacks is inserted. A unit that still
// needs translation leaves the value as it is. Refused and reported: a unit whose key the
// original no longer has, whose source is no longer the original's text, that the file has twice,
// or whose target `encoding` cannot store or that spans lines.
ImportReport ImportUnits(
    const TranslationDocument& document, KeyEdits& edits, const QByteArray& encoding);
