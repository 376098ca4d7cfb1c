/*
 * Holds standard output in a static byte buffer: Out writes text into it, and OutBytes appends raw
 * bytes after flushing Out, so text and bytes keep their order. FinishOutput copies the buffer to
 * stdout only when the status is not Failed, and a short write turns it into Failed. Err writes
 * straight to stderr.
 */
#include "output.h"

#include "exitstatus.h"

#include <QFile>

namespace {

QByteArray& Buffer()
{
    static QByteArray buffer;
    return buffer;
}

} // namespace

QTextStream& Out()
{
    static QTextStream out(&Buffer(), QIODevice::WriteOnly);
    return out;
}

void OutBytes(const QByteArray& bytes)
{
    Out().flush();
    Buffer().append(bytes);
}

QTextStream& Err()
{
    static QTextStream err(stderr);
    return err;
}

int FinishOutput(int status)
{
    Out().flush();
    Err().flush();
    if (status == Failed)
        return status;
    QFile standardOutput;
    if (!standardOutput.open(stdout, QIODevice::WriteOnly)
        || standardOutput.write(Buffer()) != Buffer().size() || !standardOutput.flush())
        return Failed;
    return status;
}
