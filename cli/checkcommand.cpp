#include "checkcommand.h"

#include "consistency.h"
#include "exitstatus.h"
#include "languagefile.h"
#include "loadpair.h"
#include "memoryaccess.h"
#include "output.h"
#include "progress.h"
#include "readinputs.h"
#include "tableunits.h"
#include "translationmemory.h"
#include "translationtable.h"

namespace {

QString KeyDiffersMessage(const TranslationTable& table, int index)
{
    if (index >= table.OriginalLines().Count())
        return QStringLiteral("The original file has no line here.");
    if (index >= table.NewLines().Count())
        return QStringLiteral("The translation has no line for the original line's key %1")
            .arg(Quoted(table.KeyPart(index)));
    return QStringLiteral("The key differs from the original line's key %1.")
        .arg(Quoted(table.KeyPart(index)));
}

// Values marked the same on purpose in the memory count as translated; a value translated two
// ways in the file, or otherwise than the memory translates it, is reported.
QHash<int, Problems> CheckWithMemory(const QCommandLineParser& parser, TranslationTable& table,
    const LanguagePair& languages, const QString& translationPath)
{
    const std::unique_ptr<TranslationMemory> memory = ExistingMemory(parser);
    if (!memory)
        return ConsistencyProblems(table);
    const QString pair = PairName(translationPath);
    table.SetSameOnPurpose(memory->SameOnPurpose(pair));
    return ConsistencyProblems(
        table, memory->ExactTranslations(TranslatedValues(table), languages, pair));
}

int RunCheck(
    const QCommandLineParser& parser, const QString& originalPath, const QString& translationPath)
{
    TranslationTable table;
    if (!SayFailures(Load(table, originalPath, translationPath, MissingTranslation::Fails)))
        return Failed;
    const QHash<int, Problems> consistency = CheckWithMemory(parser, table,
        PairLanguages(parser, originalPath, table.OriginalLines().Lines(), translationPath,
            table.NewLines().Lines()),
        translationPath);
    int inconsistent = 0;

    for (int index = 0; index < table.EntryCount(); ++index) {
        const QString where = translationPath + u':' + QString::number(index + 1) + u':';
        if (!table.KeyMatches(index))
            Err() << where << " warning: " << KeyDiffersMessage(table, index) << '\n';
        for (const Problem& problem : table.ProblemsOf(index))
            Err() << where << " warning: " << problem.Message << '\n';
        for (const Problem& problem : consistency.value(index)) {
            const bool note = problem.Kind == ProblemKind::DiffersFromMemory;
            Err() << where << (note ? " note: " : " warning: ") << problem.Message << '\n';
            inconsistent += note ? 0 : 1;
        }
    }
    Progress progress = CountProgress(table);
    progress.Problems += inconsistent;
    Err() << DescribeProgress(progress).join(QStringLiteral(", ")) << Qt::endl;
    return progress.KeysDiffer + progress.Problems > 0 ? FoundProblems : Clean;
}

int CheckFiles(const QCommandLineParser& parser, const QStringList& files)
{
    return RunCheck(parser, files.at(0), files.value(1, NewFilePath(files.at(0))));
}

} // namespace

CliCommand CheckCommand()
{
    return { QStringLiteral("check"), QStringLiteral("check ORIGINAL [TRANSLATION]"),
        { QStringLiteral("Report problems of the translation"),
            QStringLiteral("(default: ORIGINAL.New); status 1 when any.") },
        1, 2, {}, &CheckFiles };
}
