#pragma once

#include "inifile.h"

// Dropped and added keys that look like one key renamed, guessed only on strong evidence: the
// same section, key names that differ in at most half their letters, and the same original text
// (the previous original's text of the dropped key when there is a previous original, else the
// dropped key's own untranslated value). A key that could pair with more than one is not guessed.
QList<QPair<KeyedLine, KeyedLine>> RenamedKeys(
    const QList<KeyedLine>& dropped, const QList<KeyedLine>& added, const IniFile& previous);
