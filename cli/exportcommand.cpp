/*
 * Turns an original and its translation into one file for translation tools, either for a single
 * pair or for every translation a language folder lists. Export checks the option combination,
 * reads the optional --previous file once, then either calls ExportFolder or goes straight to
 * ExportPairTo. ExportFolder calls ExportPairTo once per translation, with the same previous lines
 * each time. Statuses combine by taking the largest, so Failed outranks FoundProblems, which
 * outranks Clean.
 */
#include "exportcommand.h"

#include "exitstatus.h"
#include "interchangeoptions.h"
#include "languagefolder.h"
#include "output.h"
#include "pairexport.h"
#include "projectcheck.h"
#include "readinputs.h"
#include "safeoutput.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace {

// Leaves out the units the format cannot carry, naming them; gives how many.
qsizetype SayLeftOut(
    TranslationDocument& document, InterchangeFormat format, const QString& translationPath)
{
    // LeaveOutUncarried changes the document itself, so this must run before WriteDocument. Each
    // id it returns gets one warning line in compiler style.
    const QStringList left = LeaveOutUncarried(document, format);
    for (const QString& id : left) {
        Err() << translationPath << ": warning: " << id
              << ": holds a control character the format cannot carry; left out." << '\n';
    }
    return left.size();
}

int ExportPairTo(const QString& originalPath, const QString& translationPath, const QString& output,
    InterchangeFormat format, const QStringList& previous)
{
    const std::optional<ReadResult> original = ReadOrSay(originalPath);
    const std::optional<ReadResult> translation = ReadOrSay(translationPath);
    // Both reads run before the check, so every unreadable file is reported. ClaimOrSay runs only
    // once both files were read.
    CommandOutput written(output, { originalPath, translationPath });
    if (!original || !translation || !ClaimOrSay(written))
        return Failed;
    TranslationDocument document = ExportPairFiles(
        originalPath, original->Lines, translationPath, translation->Lines, previous);
    // Left-out units do not stop the write: the file is still written, but the status becomes
    // FoundProblems. For example, two left-out ids give 1, unless the write itself fails, which
    // gives Failed.
    const int status = SayLeftOut(document, format, translationPath) > 0 ? FoundProblems : Clean;
    const QByteArray bytes = WriteDocument(document, format, QDateTime::currentDateTimeUtc());
    return WriteOrSay(written, bytes) == Clean ? status : Failed;
}

int ExportFolder(const QCommandLineParser& parser, const QStringList& previous)
{
    const QString folder = parser.value(QStringLiteral("folder"));
    const QString originalPath = QDir(folder).filePath(parser.value(QStringLiteral("original")));
    const QDir outputFolder(parser.value(QStringLiteral("output")));
    // Without --format, a folder export is XLIFF. With --format, FormatOrSay goes by the option
    // alone, so the empty path is never looked at.
    const std::optional<InterchangeFormat> format = parser.isSet(QStringLiteral("format"))
        ? FormatOrSay(parser, {})
        : InterchangeFormat::Xliff;
    if (!format)
        return Failed;
    // mkpath with "." creates the output folder and any missing parents, and it also succeeds when
    // the folder already exists.
    if (!outputFolder.mkpath(QStringLiteral("."))) {
        Err() << outputFolder.path() << ": error: the folder cannot be made." << Qt::endl;
        return Failed;
    }
    const LanguageFolder listed
        = ListLanguageFolder(folder, parser.value(QStringLiteral("original")));
    if (!listed.Ok()) {
        Err() << folder << ": error: " << listed.Error << Qt::endl;
        return Failed;
    }
    int status = Clean;
    for (const QString& translation : listed.Translations) {
        // Each output is named after its translation without the last suffix; for example, de.ini
        // gives de followed by the format's suffix.
        const QString output = outputFolder.filePath(
            QFileInfo(translation).completeBaseName() + FormatSuffix(*format));
        // One failing pair does not stop the rest. qMax keeps the worst status, so pairs giving 0,
        // 1 and 2 end as 2.
        status = qMax(status, ExportPairTo(originalPath, translation, output, *format, previous));
    }
    return status;
}

int Export(const QCommandLineParser& parser, const QStringList& files)
{
    const bool folder = parser.isSet(QStringLiteral("folder"));
    // Folder mode needs --original and no files. Pair mode needs files and no --original. Both
    // modes need -o.
    if (folder != parser.isSet(QStringLiteral("original")) || folder != files.isEmpty()
        || !parser.isSet(QStringLiteral("output")))
        return UsageError(parser,
            QStringLiteral("export takes ORIGINAL TRANSLATION -o FILE, or --folder DIR "
                           "--original NAME -o OUTDIR"));
    QStringList previous;
    // The previous file is read once, before either mode, and a failed read ends the command with
    // Failed.
    if (parser.isSet(QStringLiteral("previous"))) {
        const std::optional<ReadResult> read = ReadOrSay(parser.value(QStringLiteral("previous")));
        if (!read)
            return Failed;
        previous = read->Lines;
    }
    if (folder)
        return ExportFolder(parser, previous);
    const QString output = parser.value(QStringLiteral("output"));
    const std::optional<InterchangeFormat> format = FormatOrSay(parser, output);
    if (!format)
        return Failed;
    return ExportPairTo(files.at(0), files.at(1), output, *format, previous);
}

} // namespace

CliCommand ExportCommand()
{
    return { QStringLiteral("export"), QStringLiteral("export ORIGINAL TRANSLATION"),
        { QStringLiteral("Write the pair for translation tools: -o FILE.xlf"),
            QStringLiteral("(XLIFF 1.2) or FILE.po, one unit per key; with"),
            QStringLiteral("--folder DIR --original NAME -o OUTDIR, a file"),
            QStringLiteral("per translation.") },
        0, 2, {}, &Export };
}
