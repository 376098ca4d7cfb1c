#include "safeoutput.h"

#include "filestamp.h"
#include "output.h"
#include "pairlock.h"

bool MayWriteOver(const QString& output, const QStringList& inputs)
{
    for (const QString& input : inputs) {
        if (SameFile(output, input)) {
            Err() << output << ": error: "
                  << QStringLiteral("The output is the same file as %1: nothing was written.")
                         .arg(input)
                  << Qt::endl;
            return false;
        }
    }
    return true;
}

bool LockOrSay(PairLock& lock, const QString& path)
{
    if (lock.Take(path) != PairLock::HeldElsewhere)
        return true;
    Err() << path << ": error: "
          << QStringLiteral("The file is open in %1: nothing was written.").arg(lock.Holder())
          << Qt::endl;
    return false;
}
