/*
 * Runs the memory subcommands: import, import-tmx, export-tmx, fill, lookup, delete and stats.
 * RunMemory rejects -o given together with --in-place, then finds the subcommand by its first
 * argument. It builds and claims that subcommand's output before the memory is opened, so a
 * refused output stops the command before the memory is touched. It then runs the subcommand with
 * the memory, the remaining arguments and the output. Each subcommand reports on standard error
 * and returns an exit status; lookup and stats print their results on the held standard output.
 */
#include "memorycommand.h"

#include "editedlines.h"
#include "exitstatus.h"
#include "memoryaccess.h"
#include "memoryfill.h"
#include "output.h"
#include "readinputs.h"
#include "safeoutput.h"
#include "subcommands.h"
#include "tableunits.h"
#include "tmx.h"
#include "translationmemory.h"
#include "translationtable.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QFile>

namespace {

using Arguments = QStringList;

// Gives Clean when Add returns no message. When Add returns a message, that message is said under
// the name of the file the units came from, and the result is Failed.
int AddOrSay(TranslationMemory& memory, const QList<MemoryUnit>& units, const QString& from)
{
    if (const std::optional<QString> failed = memory.Add(units)) {
        Err() << from << ": error: " << *failed << Qt::endl;
        return Failed;
    }
    Err() << from << ": " << units.size() << " units" << Qt::endl;
    return Clean;
}

// The first file is the original, and each later file is one translation paired with it by key. A
// translation that cannot be read, or whose languages are not known, marks the import failed, but
// the other translations are still added.
int Import(const QCommandLineParser& parser, TranslationMemory& memory, const Arguments& files,
    CommandOutput&)
{
    if (files.size() < 2)
        return UsageError(parser, QStringLiteral("memory import needs ORIGINAL TRANSLATION…"));
    // Every pair needs the original, so an original that cannot be read ends the import before any
    // translation is read.
    const std::optional<ReadResult> original = ReadOrSay(files.at(0));
    if (!original)
        return Failed;
    int status = Clean;
    for (const QString& path : files.mid(1)) {
        const std::optional<ReadResult> translation = ReadOrSay(path);
        if (!translation) {
            status = Failed;
            continue;
        }
        const std::optional<LanguagePair> languages = KnownPairLanguagesOrSay(
            parser, files.at(0), original->Lines, path, translation->Lines);
        if (!languages) {
            status = Failed;
            continue;
        }
        // qMax keeps the larger status. Failed is numbered above Clean, so a translation that
        // failed earlier is not undone by a later one that was added cleanly.
        status = qMax(status,
            AddOrSay(memory,
                PairedUnits(original->Lines, translation->Lines, *languages, PairName(path)),
                path));
    }
    return status;
}

// files.value(0) gives an empty path rather than failing when no argument is given. The open then
// fails, and the reason is said under that empty name.
int ImportTmx(
    const QCommandLineParser&, TranslationMemory& memory, const Arguments& files, CommandOutput&)
{
    QFile file(files.value(0));
    if (!file.open(QIODevice::ReadOnly)) {
        Err() << file.fileName() << ": error: " << file.errorString() << Qt::endl;
        return Failed;
    }
    // StreamTmx hands each batch of units to the memory as it reads them. The callback returns
    // Add's message, if any, so StreamTmx can stop on a failed add.
    const TmxStream read
        = StreamTmx(file, [&](const QList<MemoryUnit>& units) { return memory.Add(units); });
    for (const QString& warning : read.Warnings)
        Err() << file.fileName() << ": warning: " << warning << Qt::endl;
    // The unit count is said even when the stream ends in an error, and only then is the error
    // said and Failed returned.
    Err() << file.fileName() << ": " << read.Units << " units" << Qt::endl;
    if (read.Error.isEmpty())
        return Clean;
    Err() << file.fileName() << ": error: " << read.Error << Qt::endl;
    return Failed;
}

int ExportTmx(const QCommandLineParser& parser, TranslationMemory& memory, const Arguments&,
    CommandOutput& output)
{
    // The whole TMX document is built in memory first. A failed build or filter therefore writes
    // nothing, and the target gets every byte or none.
    QBuffer tmx;
    tmx.open(QIODevice::WriteOnly);
    // GivenLanguages is empty where --from or --to is not given, and that is the filter Units
    // receives.
    WriteTmx(tmx, memory.Units(GivenLanguages(parser)));
    return WriteOrSay(output, tmx.data());
}

int Fill(const QCommandLineParser& parser, TranslationMemory& memory, const Arguments& files,
    CommandOutput& output)
{
    // Load gets MissingTranslation::Fails and PairLayout::ByKey, so a missing translation file
    // fails here, and lines are matched by key rather than by position.
    TranslationTable table;
    if (!SayFailures(Load(
            table, files.at(0), files.at(1), MissingTranslation::Fails, {}, PairLayout::ByKey)))
        return Failed;
    const std::optional<LanguagePair> languages = KnownPairLanguagesOrSay(
        parser, files.at(0), table.OriginalLines().Lines(), files.at(1), table.Rows().ReadLines);
    if (!languages)
        return Failed;
    // Only values not yet translated are looked up, and only exact matches fill them. For example,
    // with 5 such values and exact translations for 3 of them, three lines are set and the report
    // reads "Filled 3 of 5 values not translated."
    const QStringList waiting = UntranslatedValues(table);
    const QList<FilledLine> fills
        = ExactFills(table, memory.ExactTranslations(waiting, *languages));
    for (const FilledLine& fill : fills)
        table.NewLines().SetLine(fill.Index, fill.Line);
    // The translation keeps its own layout: only the lines filled, or inserted, differ.
    const EditedLines edited = table.EditedTranslation();
    Err() << "Filled " << fills.size() << " of " << waiting.size() << " values not translated."
          << Qt::endl;
    // The translation's path is the name used when the filled lines cannot be encoded in the
    // file's format.
    return WriteLinesOrSay(
        output, edited.Lines, EditedFormat(edited, table.NewFormat()), files.at(1));
}

int Lookup(const QCommandLineParser& parser, TranslationMemory& memory, const Arguments& texts,
    CommandOutput&)
{
    // Prints at most 10 suggestions, one line each, as percent, translation and original separated
    // by tabs.
    if (texts.size() != 1)
        return UsageError(parser, QStringLiteral("memory lookup needs one TEXT"));
    for (const Suggestion& found : memory.Lookup(texts.at(0), GivenLanguages(parser), 10))
        Out() << found.Percent << '\t' << found.Unit.Translation << '\t' << found.Unit.Original
              << '\n';
    return Clean;
}

int Delete(const QCommandLineParser& parser, TranslationMemory& memory, const Arguments& texts,
    CommandOutput&)
{
    // A delete must name both languages, so that it removes only the units of one language pair.
    const LanguagePair languages = GivenLanguages(parser);
    if (languages.Source.isEmpty() || languages.Target.isEmpty())
        return UsageError(parser, QStringLiteral("memory delete needs --from LANG and --to LANG"));
    // texts.value(1) gives an empty translation when only the original is given.
    const DeletedUnits deleted = memory.Delete(texts.at(0), languages, texts.value(1));
    if (deleted.Error) {
        Err() << "quillomat-cli: error: " << *deleted.Error << Qt::endl;
        return Failed;
    }
    Err() << "Deleted " << deleted.Units.size() << " units." << Qt::endl;
    return Clean;
}

// An empty language is shown as "-" so that every stats line keeps its three tab-separated fields.
QString Shown(const QString& language)
{
    return language.isEmpty() ? QStringLiteral("-") : language;
}

int Stats(const QCommandLineParser&, TranslationMemory& memory, const Arguments&, CommandOutput&)
{
    for (const PairCount& count : memory.Stats()) {
        Out() << Shown(count.Languages.Source) << '\t' << Shown(count.Languages.Target) << '\t'
              << count.Units << '\n';
    }
    return Clean;
}

// Where fill writes: the translation's output, which may be none of the files it reads.
CommandOutput FillOutput(const QCommandLineParser& parser, const Arguments& files)
{
    // The original and the memory's files are passed as files the output may not be.
    // TranslationOutput adds the translation itself unless --in-place is set.
    return TranslationOutput(
        parser, files.at(1), QStringList { files.at(0) } + MemoryFilesOf(parser));
}

// Where export-tmx writes: any file but the memory's own.
CommandOutput ExportOutput(const QCommandLineParser& parser, const Arguments& files)
{
    return CommandOutput(files.at(0), MemoryFilesOf(parser));
}

const QList<Subcommand<TranslationMemory>>& Subcommands()
{
    // Built once on the first call. Each entry has a name, two numbers, the function that runs it
    // and, for export-tmx and fill only, the function that chooses where it writes.
    static const QList<Subcommand<TranslationMemory>> subcommands {
        { QStringLiteral("import"), 2, INT_MAX, &Import },
        { QStringLiteral("import-tmx"), 1, 1, &ImportTmx },
        { QStringLiteral("export-tmx"), 1, 1, &ExportTmx, &ExportOutput },
        { QStringLiteral("fill"), 2, 2, &Fill, &FillOutput },
        { QStringLiteral("lookup"), 1, 1, &Lookup },
        { QStringLiteral("delete"), 1, 2, &Delete },
        { QStringLiteral("stats"), 0, 0, &Stats },
    };
    return subcommands;
}

int RunMemory(const QCommandLineParser& parser, const QStringList& arguments)
{
    if (parser.isSet(QStringLiteral("output")) && parser.isSet(QStringLiteral("in-place")))
        return UsageError(parser, QStringLiteral("-o and --in-place exclude each other"));
    const Subcommand<TranslationMemory>* subcommand = FindSubcommand(Subcommands(), arguments);
    if (!subcommand)
        return UnknownSubcommand(parser, QStringLiteral("memory"), arguments);
    // Drops the subcommand's name, so each subcommand sees only its own arguments.
    const Arguments given = arguments.mid(1);
    CommandOutput output = subcommand->Output ? subcommand->Output(parser, given) : CommandOutput();
    // The output is claimed before the memory is opened, so a refused output leaves the memory
    // untouched.
    if (!ClaimOrSay(output))
        return Failed;
    // OpenMemoryOrSay has already said why when it gives nothing, so only Failed is left to
    // return.
    const std::unique_ptr<TranslationMemory> memory = OpenMemoryOrSay(parser);
    return memory ? subcommand->Run(parser, *memory, given, output) : Failed;
}

} // namespace

CliCommand MemoryCommand()
{
    // The fields are the command's name, its usage line, the help lines, the two numbers 1 and
    // INT_MAX, the options it adds and the function that runs it. --memory, --from and --to are
    // read by the functions above through the parser.
    return { QStringLiteral("memory"), QStringLiteral("memory COMMAND …"),
        { QStringLiteral("The translation memory (--memory PATH or"),
            QStringLiteral("postgresql://…; default: the user's own file):"),
            QStringLiteral("import ORIGINAL TRANSLATION…  values paired by key"),
            QStringLiteral("import-tmx FILE, export-tmx FILE  TMX 1.4b"),
            QStringLiteral("fill ORIGINAL TRANSLATION [-o OUT | --in-place]"),
            QStringLiteral("  fill values not translated from exact matches"),
            QStringLiteral("lookup [--from LANG] [--to LANG] TEXT"),
            QStringLiteral("  PERCENT<TAB>TRANSLATION<TAB>ORIGINAL, best first"),
            QStringLiteral("delete --from LANG --to LANG TEXT [TRANSLATION]"),
            QStringLiteral("  remove the units of an original (with that translation)"),
            QStringLiteral("stats  units per language pair") },
        1, INT_MAX,
        { QCommandLineOption(QStringLiteral("memory"),
              QStringLiteral("memory: the memory's file or postgresql:// address."),
              QStringLiteral("path-or-url")),
            QCommandLineOption(QStringLiteral("from"),
                QStringLiteral("memory: the original's language."), QStringLiteral("language")),
            QCommandLineOption(QStringLiteral("to"),
                QStringLiteral("memory: the translation's language."),
                QStringLiteral("language")) },
        &RunMemory };
}
