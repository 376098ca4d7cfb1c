#include "memorycommand.h"

#include "editedlines.h"
#include "exitstatus.h"
#include "memoryaccess.h"
#include "memoryfill.h"
#include "output.h"
#include "readinputs.h"
#include "tableunits.h"
#include "tmx.h"
#include "translationmemory.h"
#include "translationtable.h"

#include <QCommandLineParser>
#include <QFile>
#include <QSaveFile>

namespace {

using Arguments = QStringList;

int AddOrSay(TranslationMemory& memory, const QList<MemoryUnit>& units, const QString& from)
{
    if (const std::optional<QString> failed = memory.Add(units)) {
        Err() << from << ": error: " << *failed << Qt::endl;
        return Failed;
    }
    Err() << from << ": " << units.size() << " units" << Qt::endl;
    return Clean;
}

int Import(const QCommandLineParser& parser, TranslationMemory& memory, const Arguments& files)
{
    if (files.size() < 2)
        return UsageError(parser, QStringLiteral("memory import needs ORIGINAL TRANSLATION…"));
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
        const LanguagePair languages
            = PairLanguages(parser, files.at(0), original->Lines, path, translation->Lines);
        status = qMax(status,
            AddOrSay(memory,
                PairedUnits(original->Lines, translation->Lines, languages, PairName(path)), path));
    }
    return status;
}

int ImportTmx(const QCommandLineParser&, TranslationMemory& memory, const Arguments& files)
{
    QFile file(files.value(0));
    if (!file.open(QIODevice::ReadOnly)) {
        Err() << file.fileName() << ": error: " << file.errorString() << Qt::endl;
        return Failed;
    }
    const TmxResult read = ReadTmx(file);
    if (!read.Error.isEmpty()) {
        Err() << file.fileName() << ": error: " << read.Error << Qt::endl;
        return Failed;
    }
    return AddOrSay(memory, read.Units, file.fileName());
}

int ExportTmx(const QCommandLineParser& parser, TranslationMemory& memory, const Arguments& files)
{
    QSaveFile file(files.value(0));
    if (file.open(QIODevice::WriteOnly)) {
        WriteTmx(file, memory.Units(GivenLanguages(parser)));
        if (file.commit())
            return Clean;
    }
    Err() << file.fileName() << ": error: " << file.errorString() << Qt::endl;
    return Failed;
}

int Fill(const QCommandLineParser& parser, TranslationMemory& memory, const Arguments& files)
{
    if (files.size() != 2)
        return UsageError(parser, QStringLiteral("memory fill needs ORIGINAL TRANSLATION"));
    if (parser.isSet(QStringLiteral("output")) && parser.isSet(QStringLiteral("in-place")))
        return UsageError(parser, QStringLiteral("-o and --in-place exclude each other"));
    TranslationTable table;
    if (!SayFailures(Load(
            table, files.at(0), files.at(1), MissingTranslation::Fails, {}, PairLayout::ByKey)))
        return Failed;
    const QStringList waiting = UntranslatedValues(table);
    const QList<FilledLine> fills = ExactFills(table,
        memory.ExactTranslations(waiting,
            PairLanguages(parser, files.at(0), table.OriginalLines().Lines(), files.at(1),
                table.NewLines().Lines())));
    for (const FilledLine& fill : fills)
        table.NewLines().SetLine(fill.Index, fill.Line);
    // The translation keeps its own layout: only the lines filled, or inserted, differ.
    const EditedLines edited = table.EditedTranslation();
    Err() << "Filled " << fills.size() << " of " << waiting.size() << " values not translated."
          << Qt::endl;
    const QString output = parser.isSet(QStringLiteral("in-place"))
        ? files.at(1)
        : parser.value(QStringLiteral("output"));
    return WriteOrSay(edited.Lines, EditedFormat(edited, table.NewFormat()), output, files.at(1));
}

int Lookup(const QCommandLineParser& parser, TranslationMemory& memory, const Arguments& texts)
{
    if (texts.size() != 1)
        return UsageError(parser, QStringLiteral("memory lookup needs one TEXT"));
    for (const Suggestion& found : memory.Lookup(texts.at(0), GivenLanguages(parser), 10))
        Out() << found.Percent << '\t' << found.Unit.Translation << '\t' << found.Unit.Original
              << '\n';
    return Clean;
}

QString Shown(const QString& language)
{
    return language.isEmpty() ? QStringLiteral("-") : language;
}

int Stats(const QCommandLineParser&, TranslationMemory& memory, const Arguments&)
{
    for (const PairCount& count : memory.Stats()) {
        Out() << Shown(count.Languages.Source) << '\t' << Shown(count.Languages.Target) << '\t'
              << count.Units << '\n';
    }
    return Clean;
}

struct Subcommand {
    QString Name;
    int MinArguments;
    int MaxArguments;
    int (*Run)(const QCommandLineParser&, TranslationMemory&, const Arguments&);
};

const QList<Subcommand>& Subcommands()
{
    static const QList<Subcommand> subcommands {
        { QStringLiteral("import"), 2, INT_MAX, &Import },
        { QStringLiteral("import-tmx"), 1, 1, &ImportTmx },
        { QStringLiteral("export-tmx"), 1, 1, &ExportTmx },
        { QStringLiteral("fill"), 2, 2, &Fill },
        { QStringLiteral("lookup"), 1, 1, &Lookup },
        { QStringLiteral("stats"), 0, 0, &Stats },
    };
    return subcommands;
}

int RunMemory(const QCommandLineParser& parser, const QStringList& arguments)
{
    for (const Subcommand& subcommand : Subcommands()) {
        const qsizetype count = arguments.size() - 1;
        if (subcommand.Name != arguments.at(0))
            continue;
        if (count < subcommand.MinArguments || count > subcommand.MaxArguments)
            break;
        const std::unique_ptr<TranslationMemory> memory = OpenMemoryOrSay(parser);
        return memory ? subcommand.Run(parser, *memory, arguments.mid(1)) : Failed;
    }
    return UsageError(parser,
        QStringLiteral("unknown memory command or wrong number of arguments: %1")
            .arg(arguments.join(u' ')));
}

} // namespace

CliCommand MemoryCommand()
{
    return { QStringLiteral("memory"), QStringLiteral("memory COMMAND …"),
        { QStringLiteral("The translation memory (--memory PATH or"),
            QStringLiteral("postgresql://…; default: the user's own file):"),
            QStringLiteral("import ORIGINAL TRANSLATION…  values paired by key"),
            QStringLiteral("import-tmx FILE, export-tmx FILE  TMX 1.4b"),
            QStringLiteral("fill ORIGINAL TRANSLATION [-o OUT | --in-place]"),
            QStringLiteral("  fill values not translated from exact matches"),
            QStringLiteral("lookup [--from LANG] [--to LANG] TEXT"),
            QStringLiteral("  PERCENT<TAB>TRANSLATION<TAB>ORIGINAL, best first"),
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
