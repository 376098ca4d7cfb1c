/*
 * Runs the sync command. Sync claims the output first, then WriteSynced reads the original, the
 * translation and an optional previous original, pairs their lines by key, prints the report to
 * standard error and writes the result. Because the output is claimed before any reading, an
 * output that cannot be written fails before any work is done.
 */
#include "synccommand.h"

#include "exitstatus.h"
#include "output.h"
#include "readinputs.h"
#include "safeoutput.h"
#include "syncbykey.h"

#include <QCommandLineParser>

namespace {

int WriteSynced(const QString& originalPath, const QString& translationPath, CommandOutput& output,
    const QString& previousPath)
{
    // All inputs are read before any is checked, so each unreadable file gets its own message.
    const std::optional<ReadResult> original = ReadOrSay(originalPath);
    const std::optional<ReadResult> translation = ReadOrSay(translationPath);
    const std::optional<ReadResult> previous
        = previousPath.isEmpty() ? std::optional<ReadResult>() : ReadOrSay(previousPath);
    // An empty previous path means --previous was not given. A previous file that was named but
    // cannot be read fails the command.
    if (!original || !translation || (!previousPath.isEmpty() && !previous))
        return Failed;
    const SyncResult synced = SyncByKey(
        original->Lines, translation->Lines, previous ? previous->Lines : QStringList());
    const FileFormat format = SyncedFormat(synced, original->Format, translation->Format);

    for (const QString& line : DescribeSync(synced.Report))
        Err() << line << '\n';
    // Flushed so the whole report is out before the result is written.
    Err().flush();

    return WriteLinesOrSay(output, synced.Lines, format, translationPath);
}

int Sync(const QCommandLineParser& parser, const QStringList& files)
{
    // This conflict is checked before claiming, so no file is claimed for a request that cannot
    // run.
    if (parser.isSet(QStringLiteral("output")) && parser.isSet(QStringLiteral("in-place")))
        return UsageError(parser, QStringLiteral("-o and --in-place exclude each other"));
    const QString previous = parser.value(QStringLiteral("previous"));
    // The original and the previous original are the files read besides the translation; previous
    // is empty when --previous is not given.
    CommandOutput output = TranslationOutput(parser, files.at(1), { files.at(0), previous });
    if (!ClaimOrSay(output))
        return Failed;
    return WriteSynced(files.at(0), files.at(1), output, previous);
}

} // namespace

CliCommand SyncCommand()
{
    // Takes exactly two arguments (2, 2), because Sync reads files.at(0) as the original and
    // files.at(1) as the translation.
    return { QStringLiteral("sync"), QStringLiteral("sync ORIGINAL TRANSLATION"),
        { QStringLiteral("Lay the translation out like a changed original,"),
            QStringLiteral("pairing lines by key; the result goes to standard"),
            QStringLiteral("output or -o OUT, the report to standard error.") },
        2, 2,
        { QCommandLineOption({ QStringLiteral("o"), QStringLiteral("output") },
              QStringLiteral(
                  "sync, import, memory fill, pseudo, update: write the result to <file> "
                  "(- for standard output); export: the file, or the folder with "
                  "--folder."),
              QStringLiteral("file")),
            QCommandLineOption(QStringLiteral("in-place"),
                QStringLiteral("sync, import, memory fill, update: replace TRANSLATION itself, "
                               "atomically.")),
            QCommandLineOption(QStringLiteral("previous"),
                QStringLiteral("sync, check, export: the original the translation was made from; "
                               "kept values whose original changed since are reported."),
                QStringLiteral("file")) },
        &Sync };
}
