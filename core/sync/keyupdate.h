#pragma once

#include "keyedits.h"
#include "syncbykey.h"

// A translation brought up to date with its original by key, in its own layout: each key it
// lacks is inserted with the original's value where an edit inserts it, each key the original no
// longer has is removed; no other line changes.
struct KeyUpdate {
    EditedLines Result;
    // In the original's order, with the original's value.
    QList<KeyedLine> Added;
    // In the translation's order, with the translation's value: what is lost unless kept.
    QList<KeyedLine> Removed;

    bool Changed() const { return !Added.isEmpty() || !Removed.isEmpty(); }
};

enum class ObsoleteKeys {
    Removed,
    Kept,
};

KeyUpdate UpdateByKey(
    const QStringList& originalLines, const QStringList& translationLines, ObsoleteKeys obsolete);
