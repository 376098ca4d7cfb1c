/*
 * Runs the glossary subcommands import, export, add and list against the glossary stored with the
 * translation memory. RunGlossary picks a row of a static table by the first argument, claims the
 * export file when that row names one, and opens the memory and its glossary. It then hands the
 * remaining arguments to the row's handler. The three options live at namespace scope so that Add
 * can test them and GlossaryCommand can register them. Languages come from --from and --to through
 * GivenLanguages.
 */
#include "glossarycommand.h"

#include "exitstatus.h"
#include "glossary.h"
#include "glossaryfile.h"
#include "memoryaccess.h"
#include "output.h"
#include "safeoutput.h"
#include "subcommands.h"
#include "translationmemory.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QSet>

namespace {

const QCommandLineOption ForbiddenOption(QStringLiteral("forbidden"),
    QStringLiteral("glossary add: TRANSLATION is not to be used for TERM."));
const QCommandLineOption KeepOption(
    QStringLiteral("keep"), QStringLiteral("glossary add: TERM is a name that stays as it is."));
const QCommandLineOption NoteOption(QStringLiteral("note"),
    QStringLiteral("glossary add: a note on the term for the translator."), QStringLiteral("text"));

int AddOrSay(Glossary& glossary, const GlossaryTerms& terms, const QString& from)
{
    if (const std::optional<QString> failed = glossary.Add(terms)) {
        Err() << from << ": error: " << *failed << Qt::endl;
        return Failed;
    }
    // On success, the number of terms passed to Add goes to standard error after the source name,
    // e.g. "terms.tbx: 12 terms".
    Err() << from << ": " << terms.size() << " terms" << Qt::endl;
    return Clean;
}

int Import(
    const QCommandLineParser& parser, Glossary& glossary, const QStringList& files, CommandOutput&)
{
    const LanguagePair languages = GivenLanguages(parser);
    const GlossaryRead read = ReadGlossaryFile(files.at(0), languages);
    if (!read.Error.isEmpty()) {
        Err() << read.Error << Qt::endl;
        return Failed;
    }
    GlossaryTerms wanted;
    // Only terms whose own language pair HoldsFor the pair given with --from and --to are kept.
    // The rest of the file is read but not added.
    for (const GlossaryTerm& term : read.Terms) {
        if (HoldsFor({ term.SourceLanguage, term.TargetLanguage }, languages))
            wanted.append(term);
    }
    return AddOrSay(glossary, wanted, files.at(0));
}

// CSV and tab-separated files have no room for languages: each holds one pair.
bool OnePair(const GlossaryTerms& terms)
{
    // Counts distinct source and target pairs. No terms at all also counts as one pair, so an
    // empty selection still exports.
    QSet<std::pair<QString, QString>> pairs;
    for (const GlossaryTerm& term : terms)
        pairs.insert({ term.SourceLanguage, term.TargetLanguage });
    return pairs.size() <= 1;
}

int Export(const QCommandLineParser& parser, Glossary& glossary, const QStringList& files,
    CommandOutput& output)
{
    const GlossaryTerms terms = glossary.Terms(GivenLanguages(parser));
    // TBX carries each term's languages, so it may hold several pairs. The other formats are
    // refused with a usage error when the selected terms span more than one pair.
    if (GlossaryFormatOf(files.at(0)) != GlossaryFormat::Tbx && !OnePair(terms)) {
        return UsageError(parser,
            QStringLiteral("the glossary holds several language pairs: name one with --from and "
                           "--to, or export TBX"));
    }
    // The file is built in memory first, then handed whole to WriteOrSay with the claimed output.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    WriteGlossary(bytes, GlossaryFormatOf(files.at(0)), terms);
    return WriteOrSay(output, bytes.data());
}

// An export never writes over the memory the glossary lives in.
CommandOutput ExportOutput(const QCommandLineParser& parser, const QStringList& files)
{
    return CommandOutput(files.at(0), MemoryFilesOf(parser));
}

int Add(
    const QCommandLineParser& parser, Glossary& glossary, const QStringList& texts, CommandOutput&)
{
    const bool keep = parser.isSet(KeepOption);
    if (keep && parser.isSet(ForbiddenOption))
        return UsageError(parser, QStringLiteral("--forbidden and --keep exclude each other"));
    // The table row allows one or two texts. With --keep one is enough; without it, both TERM and
    // TRANSLATION are needed.
    if (texts.size() < (keep ? 1 : 2))
        return UsageError(
            parser, QStringLiteral("glossary add needs TERM TRANSLATION, or TERM with --keep"));
    // The conflict check above leaves at most one of --keep and --forbidden set; with neither, the
    // term is Preferred.
    const TermKind kind = keep          ? TermKind::Keep
        : parser.isSet(ForbiddenOption) ? TermKind::Forbidden
                                        : TermKind::Preferred;
    const LanguagePair languages = GivenLanguages(parser);
    // A kept term is its own translation, so with --keep any second text is ignored.
    const GlossaryTerm term { texts.at(0), keep ? texts.at(0) : texts.at(1),
        parser.value(NoteOption), kind, languages.Source, languages.Target };
    if (const std::optional<QString> failed = glossary.Add({ term })) {
        Err() << "quillomat-cli: error: " << *failed << Qt::endl;
        return Failed;
    }
    return Clean;
}

QString Shown(const QString& language)
{
    // An empty language shows as "-", so every listed row keeps six visible tab-separated fields.
    return language.isEmpty() ? QStringLiteral("-") : language;
}

int List(const QCommandLineParser& parser, Glossary& glossary, const QStringList&, CommandOutput&)
{
    for (const GlossaryTerm& term : glossary.Terms(GivenLanguages(parser))) {
        Out() << Shown(term.SourceLanguage) << '\t' << Shown(term.TargetLanguage) << '\t'
              << term.Term << '\t' << term.Translation << '\t' << KindName(term.Kind) << '\t'
              << term.Note << '\n';
    }
    return Clean;
}

const QList<Subcommand<Glossary>>& Subcommands()
{
    // Each row gives the name, the fewest and most arguments after the name, the handler, and, for
    // export only, the function that names its output file.
    static const QList<Subcommand<Glossary>> subcommands {
        { QStringLiteral("import"), 1, 1, &Import },
        { QStringLiteral("export"), 1, 1, &Export, &ExportOutput },
        { QStringLiteral("add"), 1, 2, &Add },
        { QStringLiteral("list"), 0, 0, &List },
    };
    return subcommands;
}

int RunGlossary(const QCommandLineParser& parser, const QStringList& arguments)
{
    const Subcommand<Glossary>* subcommand = FindSubcommand(Subcommands(), arguments);
    if (!subcommand)
        return UnknownSubcommand(parser, QStringLiteral("glossary"), arguments);
    const QStringList given = arguments.mid(1);
    // Rows without an output function get an empty CommandOutput. The output is claimed before the
    // memory is opened, so a bad export path fails before the memory is opened.
    CommandOutput output = subcommand->Output ? subcommand->Output(parser, given) : CommandOutput();
    if (!ClaimOrSay(output))
        return Failed;
    const std::unique_ptr<TranslationMemory> memory = OpenMemoryOrSay(parser);
    if (!memory)
        return Failed;
    Glossary glossary(*memory);
    if (const std::optional<QString> failed = glossary.Open()) {
        Err() << "quillomat-cli: error: " << *failed << Qt::endl;
        return Failed;
    }
    return subcommand->Run(parser, glossary, given, output);
}

} // namespace

CliCommand GlossaryCommand()
{
    return { QStringLiteral("glossary"), QStringLiteral("glossary COMMAND …"),
        { QStringLiteral("The glossary, kept with the memory (--memory):"),
            QStringLiteral("import FILE, export FILE  TBX, CSV or"),
            QStringLiteral("  tab-separated by the suffix"),
            QStringLiteral("add --from LANG --to LANG TERM TRANSLATION"),
            QStringLiteral("  [--forbidden | --keep] [--note TEXT]"),
            QStringLiteral("list  LANG<TAB>LANG<TAB>TERM<TAB>TRANSLATION<TAB>"),
            QStringLiteral("  KIND<TAB>NOTE") },
        1, INT_MAX, { ForbiddenOption, KeepOption, NoteOption }, &RunGlossary };
}
