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

int WriteOrSay(
    const QStringList& lines, const FileFormat& format, const QString& output, const QString& name)
{
    if (!output.isEmpty()) {
        const WriteResult written = WriteLines(output, lines, format);
        if (!written.Ok()) {
            Err() << output << ": error: " << written.Error << Qt::endl;
            return Failed;
        }
        return Clean;
    }
    const std::optional<QByteArray> bytes = EncodeLanguageFile(lines, format);
    if (!bytes) {
        Err() << name << ": error: " << CannotStoreEveryCharacter(format.Encoding) << Qt::endl;
        return Failed;
    }
    OutBytes(*bytes);
    return Clean;
}
