#include "synccommand.h"

#include "exitstatus.h"
#include "output.h"
#include "pairlock.h"
#include "readinputs.h"
#include "safeoutput.h"
#include "syncbykey.h"

#include <QCommandLineParser>

namespace {

int WriteSynced(const QString& originalPath, const QString& translationPath, const QString& output,
    const QString& previousPath)
{
    const std::optional<ReadResult> original = ReadOrSay(originalPath);
    const std::optional<ReadResult> translation = ReadOrSay(translationPath);
    const std::optional<ReadResult> previous
        = previousPath.isEmpty() ? std::optional<ReadResult>() : ReadOrSay(previousPath);
    if (!original || !translation || (!previousPath.isEmpty() && !previous))
        return Failed;
    const SyncResult synced = SyncByKey(
        original->Lines, translation->Lines, previous ? previous->Lines : QStringList());
    const FileFormat format = SyncedFormat(synced, original->Format, translation->Format);

    for (const QString& line : DescribeSync(synced.Report))
        Err() << line << '\n';
    Err().flush();

    return WriteOrSay(synced.Lines, format, output, translationPath);
}

int Sync(const QCommandLineParser& parser, const QStringList& files)
{
    const QString output = QStringLiteral("output");
    const QString inPlace = QStringLiteral("in-place");
    if (parser.isSet(output) && parser.isSet(inPlace))
        return UsageError(parser, QStringLiteral("-o and --in-place exclude each other"));
    PairLock lock;
    if (parser.isSet(inPlace) && !LockOrSay(lock, files.at(1)))
        return Failed;
    const QString target = parser.isSet(inPlace) ? files.at(1) : parser.value(output);
    const QStringList inputs = parser.isSet(inPlace) ? files.mid(0, 1) : files;
    // "-" is standard output, as in most tools.
    if (target == QLatin1String("-"))
        return WriteSynced(files.at(0), files.at(1), {}, parser.value(QStringLiteral("previous")));
    if (!target.isEmpty() && !MayWriteOver(target, inputs))
        return Failed;
    return WriteSynced(files.at(0), files.at(1), target, parser.value(QStringLiteral("previous")));
}

} // namespace

CliCommand SyncCommand()
{
    return { QStringLiteral("sync"), QStringLiteral("sync ORIGINAL TRANSLATION"),
        { QStringLiteral("Lay the translation out like a changed original,"),
            QStringLiteral("pairing lines by key; the result goes to standard"),
            QStringLiteral("output or -o OUT, the report to standard error.") },
        2, 2,
        { QCommandLineOption({ QStringLiteral("o"), QStringLiteral("output") },
              QStringLiteral("sync, pseudo, update: write the result to <file> (- for standard "
                             "output, sync and pseudo)."),
              QStringLiteral("file")),
            QCommandLineOption(QStringLiteral("in-place"),
                QStringLiteral("sync, update: replace TRANSLATION itself, atomically.")),
            QCommandLineOption(QStringLiteral("previous"),
                QStringLiteral("sync, check: the original the translation was made from; kept "
                               "values whose original changed since are reported."),
                QStringLiteral("file")) },
        &Sync };
}
