#pragma once

#include "filewatch.h"
#include "pairlock.h"

#include <QTimer>

// What keeps the window's work safe from other programs, other windows and crashes: both files
// as they were last read or written, the watch on them, the lock on the translation, and the
// timer that keeps unsaved edits in the recovery file.
struct PairGuard {
    QString OriginalPath;
    QString TranslationPath;
    FileStamp Original;
    FileStamp Translation;
    FileWatch Watch;
    PairLock Lock;
    // Another window holds the lock: Save only writes elsewhere.
    bool ReadOnly = false;
    QString RecoveryFile;
    // Edits are kept only once the user has answered for those a crash left.
    bool KeepingEdits = false;
    QTimer RecoveryDelay;
};
