#pragma once

#include <QStringList>

class PairLock;

// Says on standard error why `output` may not be written, and gives false: it is the same file
// as one of `inputs` (through links too), which the result would destroy.
bool MayWriteOver(const QString& output, const QStringList& inputs);
// Takes the lock that a window editing `path` holds too, or says who holds it and gives false.
bool LockOrSay(PairLock& lock, const QString& path);
