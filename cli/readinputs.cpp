#include "readinputs.h"

#include "exitstatus.h"
#include "output.h"

namespace {

bool SayFailures(const QList<LoadFailure>& failures)
{
    for (const LoadFailure& failure : failures)
        Err() << failure.Path << ": error: " << failure.Reason << '\n';
    Err().flush();
    return failures.isEmpty();
}

} // namespace

std::optional<ReadResult> ReadOrSay(const QString& path)
{
    QList<LoadFailure> failures;
    std::optional<ReadResult> read = ReadPairFile(path, {}, failures);
    SayFailures(failures);
    return read;
}

bool SayFailures(const LoadResult& loaded)
{
    return SayFailures(loaded.Failures);
}
