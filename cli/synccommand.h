#pragma once

#include <QString>

// Writes the translation laid out like the original, paired by key, to `output` (standard output
// when empty); the report goes to standard error. The translation itself is replaced only when
// `output` names it, and then atomically.
int SyncCommand(const QString& originalPath, const QString& translationPath, const QString& output);
