/*
 * Reads language files and folders for the commands and says on standard error each reason a read
 * fails. Each function reports its own failures and then flushes standard error, so the reports
 * appear before the command goes on.
 */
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
    // Every failure is said before the result is returned, whether or not a result came back.
    std::optional<ReadResult> read = ReadPairFile(path, {}, failures);
    SayFailures(failures);
    return read;
}

std::optional<LanguageFolder> ListFolderOrSay(const QString& folder, const QString& originalName)
{
    LanguageFolder listed = ListLanguageFolder(folder, originalName);
    // A folder without translations is most likely the wrong one: checking nothing is no pass.
    if (listed.Ok() && listed.Translations.isEmpty())
        listed.Error = QStringLiteral("No file of the kind of %1 beside it.").arg(originalName);
    if (!listed.Ok()) {
        Err() << folder << ": error: " << listed.Error << Qt::endl;
        return std::nullopt;
    }
    // Skipped files are warnings only: the listing is still given back.
    for (const SkippedFile& skipped : listed.Skipped)
        Err() << skipped.Path << ": warning: skipped, " << skipped.Reason << '\n';
    Err().flush();
    return listed;
}

bool SayFailures(const LoadResult& loaded)
{
    return SayFailures(loaded.Failures);
}
