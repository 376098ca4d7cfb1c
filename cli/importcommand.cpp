/*
 * Writes translated units from an XLIFF or PO file into a translation, either for one named pair
 * or for several files into a language folder's translations. Import checks the option
 * combination, then either calls ImportFolder, which matches each file to a translation by name,
 * or goes straight to ImportPair. ImportPair reads the tool file and claims the output. It then
 * reads the original and the translation, applies the units by key through KeyEdits, and writes
 * the result in the translation's stored format.
 */
#include "importcommand.h"

#include "editedlines.h"
#include "exitstatus.h"
#include "interchangeoptions.h"
#include "keyedits.h"
#include "languagefile.h"
#include "languagefolder.h"
#include "output.h"
#include "pairimport.h"
#include "projectcheck.h"
#include "readinputs.h"
#include "safeoutput.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <limits>

namespace {

std::optional<TranslationDocument> ReadDocumentOrSay(const QString& path, InterchangeFormat format)
{
    // Read failures and parse failures give different messages; a parse error names the line of
    // the tool file where it stopped.
    const std::optional<QByteArray> bytes = ReadBytes(path);
    if (!bytes) {
        Err() << path << ": error: the file cannot be read." << Qt::endl;
        return std::nullopt;
    }
    const DocumentRead read = ReadDocument(*bytes, format);
    if (!read.Ok()) {
        Err() << path << ':' << read.ErrorLine << ": error: " << read.Error << Qt::endl;
        return std::nullopt;
    }
    return read.Document;
}

void SayReport(const ImportReport& report, const QString& filePath, const QString& translationPath)
{
    // Warnings point at the unit's line in the tool file, while the closing summary names the
    // translation the units went into.
    for (const RefusedUnit& refused : report.Refused) {
        Err() << filePath << ':' << refused.FileLine << ": warning: " << refused.Id << ": "
              << refused.Reason << " Not written." << '\n';
    }
    Err() << translationPath << ": " << report.Changed << " values changed, "
          << report.Refused.size() << " units not written." << Qt::endl;
}

// Imports one file into one translation; an empty output replaces the translation itself.
int ImportPair(const QCommandLineParser& parser, const QString& filePath,
    const QString& originalPath, const QString& translationPath, const QString& output)
{
    const std::optional<InterchangeFormat> format = FormatOrSay(parser, filePath);
    const std::optional<TranslationDocument> document
        = format ? ReadDocumentOrSay(filePath, *format) : std::nullopt;
    if (!document)
        return Failed;
    const QStringList reads { filePath, originalPath };
    // In place, the translation is the output, listed with the tool file and the original. With
    // -o, the translation joins the listed inputs instead.
    CommandOutput written = output.isEmpty()
        ? CommandOutput(translationPath, reads, true)
        : CommandOutput(output, reads + QStringList { translationPath });
    // The output is claimed before the original and translation are read, so a refused output
    // stops the pair early.
    if (!ClaimOrSay(written))
        return Failed;
    const std::optional<ReadResult> original = ReadOrSay(originalPath);
    const std::optional<ReadResult> translation = ReadOrSay(translationPath);
    if (!original || !translation)
        return Failed;

    KeyEdits edits(original->Lines, translation->Lines);
    const ImportReport report = ImportUnits(*document, edits, translation->Format.Encoding);
    SayReport(report, filePath, translationPath);
    // An in-place import that changed nothing leaves the file as it is. With -o, the file is
    // written even when nothing changed.
    const bool unchangedInPlace = output.isEmpty() && !edits.Changed();
    const int status
        = unchangedInPlace ? Clean : WriteEditedOrSay(written, edits.Result(), translation->Format);
    // A write failure stays Failed. Otherwise any refused unit turns Clean into FoundProblems; for
    // example, 3 values changed and 1 refused gives 1.
    return status == Clean && !report.Refused.isEmpty() ? FoundProblems : status;
}

// Each file goes into the translation of the same name in the folder: "de.po" into "de.ini".
int ImportFolder(const QCommandLineParser& parser, const QStringList& files)
{
    const QString folder = parser.value(QStringLiteral("folder"));
    const QString originalName = parser.value(QStringLiteral("original"));
    const LanguageFolder listed = ListLanguageFolder(folder, originalName);
    if (!listed.Ok()) {
        Err() << folder << ": error: " << listed.Error << Qt::endl;
        return Failed;
    }
    const QStringList& translations = listed.Translations;
    int status = Clean;
    for (const QString& file : files) {
        const QString name = QFileInfo(file).completeBaseName();
        // The first translation whose name without its last suffix equals the file's is used. A
        // file with no match sets Failed, but the other files still run.
        const auto translation = std::find_if(translations.cbegin(), translations.cend(),
            [&name](const QString& path) { return QFileInfo(path).completeBaseName() == name; });
        if (translation == translations.cend()) {
            Err() << file << ": error: the folder has no translation named " << name << '.'
                  << Qt::endl;
            status = Failed;
            continue;
        }
        status = qMax(status,
            ImportPair(parser, file, QDir(folder).filePath(originalName), *translation, {}));
    }
    return status;
}

int Import(const QCommandLineParser& parser, const QStringList& files)
{
    const bool folder = parser.isSet(QStringLiteral("folder"));
    const bool inPlace = parser.isSet(QStringLiteral("in-place"));
    const bool output = parser.isSet(QStringLiteral("output"));
    // Folder mode needs --original and --in-place; pair mode needs exactly three files. Both modes
    // need exactly one of --in-place and -o.
    if (folder != parser.isSet(QStringLiteral("original")) || (!folder && files.size() != 3)
        || (folder && !inPlace) || inPlace == output)
        return UsageError(parser,
            QStringLiteral("import takes FILE ORIGINAL TRANSLATION with --in-place or -o OUT, "
                           "or --folder DIR --original NAME --in-place FILE..."));
    if (folder)
        return ImportFolder(parser, files);
    return ImportPair(parser, files.at(0), files.at(1), files.at(2),
        inPlace ? QString() : parser.value(QStringLiteral("output")));
}

} // namespace

CliCommand ImportCommand()
{
    // The file count may be one or any higher number; Import narrows it to exactly three for a
    // pair.
    return { QStringLiteral("import"), QStringLiteral("import FILE ORIGINAL TRANS"),
        { QStringLiteral("Write the translated units of FILE (.xlf, .po)"),
            QStringLiteral("into TRANS by key (--in-place or -o OUT);"),
            QStringLiteral("only those values change. With --folder DIR"),
            QStringLiteral("--original NAME --in-place FILE..., each file"),
            QStringLiteral("goes into the translation of its name.") },
        1, std::numeric_limits<int>::max(), {}, &Import };
}
