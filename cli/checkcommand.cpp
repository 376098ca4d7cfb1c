/*
 * Defines the check command. It declares its options, checks the option mix and the positional
 * files, and gives CheckProject an original with its translations, either listed on the command
 * line or found in a folder. Option values are turned into ProjectCheckOptions first, and any bad
 * value is reported as a usage error before files are read.
 */
#include "checkcommand.h"

#include "exitstatus.h"
#include "glossaryaccess.h"
#include "languagefile.h"
#include "projectcheck.h"
#include "readinputs.h"
#include "spellingwarnings.h"

#include <QCommandLineParser>
#include <limits>

namespace {

const QCommandLineOption FolderOption(QStringLiteral("folder"),
    QStringLiteral("check, export, import, update: every translation in <dir> (the files of the "
                   "original's kind)."),
    QStringLiteral("dir"));
const QCommandLineOption OriginalOption(QStringLiteral("original"),
    QStringLiteral("check, export, import, update --folder: the original's file name in the "
                   "folder."),
    QStringLiteral("name"));
const QCommandLineOption MinTranslatedOption(QStringLiteral("min-translated"),
    QStringLiteral("check: status 1 when a file has fewer than <percent> of its values "
                   "translated."),
    QStringLiteral("percent"));
const QCommandLineOption FormatOption(QStringLiteral("format"),
    QStringLiteral("check: text (default), or json on standard output; export, import: xliff "
                   "or po (else the file's suffix tells)."),
    QStringLiteral("format"), QStringLiteral("text"));

// Returns nothing in three cases: a format other than text or json, a --min-translated value that
// is not a number between 0 and 100, or a --previous file that ReadOrSay cannot read.
std::optional<ProjectCheckOptions> Options(const QCommandLineParser& parser)
{
    ProjectCheckOptions options;
    options.Parser = &parser;
    const QString format = parser.value(FormatOption);
    if (format != QLatin1String("text") && format != QLatin1String("json"))
        return std::nullopt;
    options.Json = format == QLatin1String("json");
    if (parser.isSet(MinTranslatedOption)) {
        bool number = false;
        options.MinTranslated = parser.value(MinTranslatedOption).toDouble(&number);
        if (!number || *options.MinTranslated < 0 || *options.MinTranslated > 100)
            return std::nullopt;
    }
    const QString previous = parser.value(QStringLiteral("previous"));
    if (!previous.isEmpty()) {
        const std::optional<ReadResult> read = ReadOrSay(previous);
        if (!read)
            return std::nullopt;
        options.PreviousOriginal = read->Lines;
    }
    return options;
}

int CheckFiles(const QCommandLineParser& parser, const QStringList& files)
{
    const std::optional<ProjectCheckOptions> options = Options(parser);
    if (!options) {
        return UsageError(
            parser, QStringLiteral("--format takes text or json, --min-translated a percentage"));
    }
    // --folder and --original go together, and --folder is set exactly when no files are given.
    // For example, "check a.ini" passes, and "check --folder d --original x a.ini" fails.
    if (parser.isSet(FolderOption) != parser.isSet(OriginalOption)
        || parser.isSet(FolderOption) == !files.isEmpty()) {
        return UsageError(
            parser, QStringLiteral("check takes ORIGINAL [TRANS...] or --folder and --original"));
    }
    if (parser.isSet(FolderOption)) {
        const std::optional<LanguageFolder> folder
            = ListFolderOrSay(parser.value(FolderOption), parser.value(OriginalOption));
        if (!folder)
            return Failed;
        return CheckProject(folder->OriginalPath, folder->Translations, *options);
    }
    const QStringList translations
        = files.size() > 1 ? files.mid(1) : QStringList { NewFilePath(files.at(0)) };
    return CheckProject(files.at(0), translations, *options);
}
} // namespace

CliCommand CheckCommand()
{
    // Zero positional files are allowed here because --folder takes none; CheckFiles rejects a
    // wrong mix of files and options.
    return { QStringLiteral("check"), QStringLiteral("check ORIGINAL [TRANS...]"),
        { QStringLiteral("Report problems of each translation TRANS"),
            QStringLiteral("(default: ORIGINAL.New) and how far it is"),
            QStringLiteral("translated; status 1 when any problem."),
            QStringLiteral("With --folder DIR --original NAME: every"),
            QStringLiteral("translation in DIR, and their total."),
            QStringLiteral("With --glossary: terms not translated as the"),
            QStringLiteral("glossary says.") },
        0, std::numeric_limits<int>::max(),
        QList<QCommandLineOption> {
            FolderOption, OriginalOption, MinTranslatedOption, FormatOption, GlossaryCheckOption() }
            + SpellingOptions(),
        &CheckFiles };
}
