/*
 * Checks each translation against one original and reports the result as text on standard error or
 * as JSON on standard output. CheckProject runs CheckFile for each translation, collects the load
 * failures, says each failing path once, prints, and returns the worst status. When a parser is
 * given, CheckFile adds CommandLineChecks: consistency against the memory, glossary terms and
 * spelling for each row with its own value. Status gives Failed as soon as any file failed to load
 * and FoundProblems when any counted problem or a share below the minimum is found.
 */
#include "projectcheck.h"

#include "consistency.h"
#include "dictionary.h"
#include "exitstatus.h"
#include "glossaryaccess.h"
#include "memoryaccess.h"
#include "output.h"
#include "pairglossary.h"
#include "pairsettings.h"
#include "readinputs.h"
#include "spellingwarnings.h"
#include "tableunits.h"
#include "translationcheck.h"
#include "translationmemory.h"
#include "translationtable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <numeric>

namespace {

// Values marked the same on purpose in the memory count as translated; a value translated two
// ways in the file, or otherwise than the memory translates it, is reported.
QHash<int, Problems> CheckWithMemory(const QCommandLineParser& parser, TranslationTable& table,
    const LanguagePair& languages, const QString& translationPath)
{
    // Without a memory, only consistency within the file itself is checked.
    const std::unique_ptr<TranslationMemory> memory = ExistingMemory(parser);
    if (!memory)
        return ConsistencyProblems(table);
    const QString pair = PairName(translationPath);
    // The pair's name selects which same-on-purpose marks apply. They are set on the table before
    // ConsistencyProblems runs, so that those values count as translated.
    table.SetSameOnPurpose(memory->SameOnPurpose(pair));
    return ConsistencyProblems(
        table, memory->ExactTranslations(TranslatedValues(table), languages, pair));
}

// What the command line asks for beyond the pair's own findings: the memory's consistency, the
// glossary's terms and the spelling of each value.
FurtherChecks CommandLineChecks(const QCommandLineParser& parser, TranslationTable& table,
    const QString& originalPath, const QString& translationPath)
{
    // --from and --to win over what the files' names and lines say.
    const LanguagePair languages = PairLanguages(parser, originalPath,
        table.OriginalLines().Lines(), translationPath, table.Rows().ReadLines);
    const std::shared_ptr<PairGlossary> glossary = GlossaryOfPair(parser, languages);
    const std::shared_ptr<Dictionary> dictionary
        = SpellingDictionary(parser, originalPath, translationPath, table.Rows().ReadLines);
    const QStringList ignoredWords = PairSettings(originalPath, translationPath).IgnoredWords();
    // A set, so that each word can be looked up quickly when spelling is checked.
    const QSet<QString> ignored(ignoredWords.begin(), ignoredWords.end());
    // The row check captures the table by reference, so the table must outlive the returned
    // checks. The glossary and dictionary are shared pointers held in the lambda, so they live as
    // long as it does.
    return { CheckWithMemory(parser, table, languages, translationPath),
        [&table, glossary, dictionary, ignored, translationPath](
            int row, QList<Finding>& findings) {
            const LinePair pair = table.PairAt(row);
            // A row with no value of its own has nothing to check and adds no problems.
            if (!pair.HasOwnValue())
                return 0;
            int problems = 0;
            const int line = table.Rows().FileLineOf(row);
            if (glossary) {
                for (const Problem& problem :
                    glossary->Matcher().Check(pair.OriginalValue(), pair.NewValue())) {
                    findings.append({ line, false, problem.Message });
                    ++problems;
                }
            }
            if (dictionary) {
                // The prefix takes a form such as "de.ini:12:", so the reports of unknown words
                // read like compiler messages. The count they give is added to the row's problems.
                const QString where = translationPath + u':' + QString::number(line) + u':';
                problems += ReportUnknownWords(
                    *dictionary, where, pair.NewValue(), pair.OriginalValue(), ignored);
            }
            return problems;
        } };
}

TranslationCheck CheckFile(
    const QString& originalPath, const QString& translationPath, const ProjectCheckOptions& options)
{
    // Further stays empty without a parser, so a check with no command line runs only the pair's
    // own findings.
    TranslationCheckOptions checkOptions { options.PreviousOriginal, {} };
    if (options.Parser) {
        // Captures originalPath, translationPath and options by reference, so the lambda is valid
        // only while this call lasts.
        checkOptions.Further = [&](TranslationTable& table) {
            return CommandLineChecks(*options.Parser, table, originalPath, translationPath);
        };
    }
    return CheckTranslation(originalPath, translationPath, checkOptions);
}

bool BelowMinimum(const TranslationCheck& check, const ProjectCheckOptions& options)
{
    // Only a file that loaded can fall below, and only when a minimum was given. For example,
    // 72.5% translated against a minimum of 80 is below it.
    return check.Failures.isEmpty() && options.MinTranslated
        && check.Counts.PercentTranslated() < *options.MinTranslated;
}

int Status(const QList<TranslationCheck>& checks, const ProjectCheckOptions& options)
{
    int status = Clean;
    for (const TranslationCheck& check : checks) {
        // A file that failed to load makes the whole run Failed at once, whatever the other files
        // found.
        if (!check.Failures.isEmpty())
            return Failed;
        // The sum covers differing keys, duplicate keys, problems and changed originals only.
        // Missing or obsolete keys on their own leave the status Clean.
        if (check.Counts.KeysDiffer + check.Counts.DuplicateKeys + check.Counts.Problems
                    + check.OriginalsChanged
                > 0
            || BelowMinimum(check, options))
            status = FoundProblems;
    }
    return status;
}

Progress Total(const QList<TranslationCheck>& checks)
{
    // Relies on Progress's operator+ to sum each count.
    Progress total;
    for (const TranslationCheck& check : checks)
        total = total + check.Counts;
    return total;
}

QString Summary(const Progress& progress)
{
    return DescribeProgress(progress).join(QStringLiteral(", "));
}

QString Percent(double percent)
{
    // Shows one decimal place, so 66.666 is shown as "66.7%".
    return QString::number(percent, 'f', 1) + u'%';
}

void PrintText(const QList<TranslationCheck>& checks, const ProjectCheckOptions& options)
{
    const bool several = checks.size() > 1;
    for (const TranslationCheck& check : checks) {
        // Files that failed to load were already said once by CheckProject, so they get no
        // findings or summary here.
        if (!check.Failures.isEmpty())
            continue;
        for (const Finding& finding : check.Findings) {
            // A key missing from several translations is one line of the original each time:
            // the message names the translation.
            const QString whose
                = finding.InOriginal && several ? check.Path + QStringLiteral(": ") : QString();
            // A finding in the original is placed at the original's path and line, and it is shown
            // as a note or a warning by its Note flag.
            Err() << (finding.InOriginal ? options.OriginalPath : check.Path) << ':' << finding.Line
                  << (finding.Note ? ": note: " : ": warning: ") << whose << finding.Message
                  << '\n';
        }
        if (BelowMinimum(check, options)) {
            Err() << check.Path << ": error: " << Percent(check.Counts.PercentTranslated())
                  << " of the values translated, fewer than the " << Percent(*options.MinTranslated)
                  << " asked for\n";
        }
        QString summary = Summary(check.Counts);
        // The count of changed originals is added only when a previous original was given, since
        // only then can it be anything but zero.
        if (options.PreviousOriginal)
            summary += QStringLiteral(", %1 originals changed").arg(check.OriginalsChanged);
        Err() << (several ? check.Path + QStringLiteral(": ") : QString()) << summary << '\n';
        if (check.SyncWouldLineUp) {
            Err() << QStringLiteral("quillomat-cli sync %1 %2 would line the files up by key.")
                         .arg(options.OriginalPath, check.Path)
                  << '\n';
        }
    }
    // The total line appears only when more than one file was checked.
    if (several)
        Err() << "total: " << Summary(Total(checks)) << '\n';
    Err().flush();
}

QJsonObject CountsObject(const Progress& progress)
{
    // notTranslated and percentTranslated are derived from the counts rather than stored, so they
    // always agree with the counts.
    return { { QStringLiteral("values"), progress.Values },
        { QStringLiteral("translated"), progress.Translated },
        { QStringLiteral("notTranslated"), progress.NotTranslated() },
        { QStringLiteral("keysDiffer"), progress.KeysDiffer },
        { QStringLiteral("missingKeys"), progress.MissingKeys },
        { QStringLiteral("obsoleteKeys"), progress.ObsoleteKeys },
        { QStringLiteral("duplicateKeys"), progress.DuplicateKeys },
        { QStringLiteral("problems"), progress.Problems },
        { QStringLiteral("percentTranslated"), progress.PercentTranslated() } };
}

QJsonObject FileObject(const TranslationCheck& check, const ProjectCheckOptions& options)
{
    // A file that failed to load gets only its name and its first failure, written as path and
    // reason.
    if (!check.Failures.isEmpty()) {
        return { { QStringLiteral("file"), check.Path },
            { QStringLiteral("error"),
                check.Failures.first().Path + QStringLiteral(": ")
                    + check.Failures.first().Reason } };
    }
    QJsonObject file = CountsObject(check.Counts);
    file.insert(QStringLiteral("file"), check.Path);
    file.insert(QStringLiteral("belowMinimum"), BelowMinimum(check, options));
    file.insert(QStringLiteral("originalChanged"), check.OriginalsChanged);
    QJsonArray findings;
    for (const Finding& finding : check.Findings) {
        QJsonObject found { { QStringLiteral("line"), finding.Line },
            { QStringLiteral("message"), finding.Message } };
        // inOriginal is written only when it is true, so a reader should treat a missing key as
        // false.
        if (finding.InOriginal)
            found.insert(QStringLiteral("inOriginal"), true);
        findings.append(found);
    }
    file.insert(QStringLiteral("findings"), findings);
    return file;
}

void PrintJson(const QString& originalPath, const QList<TranslationCheck>& checks,
    const ProjectCheckOptions& options)
{
    QJsonArray files;
    for (const TranslationCheck& check : checks)
        files.append(FileObject(check, options));
    QJsonObject total = CountsObject(Total(checks));
    // Progress does not sum the changed originals, so the total adds them from every file here.
    total.insert(QStringLiteral("originalChanged"),
        std::accumulate(checks.cbegin(), checks.cend(), 0,
            [](int sum, const TranslationCheck& check) { return sum + check.OriginalsChanged; }));
    QJsonObject document { { QStringLiteral("original"), originalPath },
        { QStringLiteral("files"), files }, { QStringLiteral("total"), total } };
    // minTranslated is written only when a minimum was asked for.
    if (options.MinTranslated)
        document.insert(QStringLiteral("minTranslated"), *options.MinTranslated);
    // Goes to the held standard output, so a run that fails leaves no JSON document.
    OutBytes(QJsonDocument(document).toJson());
}

} // namespace

int CheckProject(const QString& originalPath, const QStringList& translationPaths,
    const ProjectCheckOptions& options)
{
    // The copy carries the original's path into CheckFile and PrintText. PrintJson and Status get
    // the path separately or do not need it.
    ProjectCheckOptions withOriginal = options;
    withOriginal.OriginalPath = originalPath;
    QList<TranslationCheck> checks;
    QList<LoadFailure> failures;
    for (const QString& path : translationPaths) {
        checks.append(CheckFile(originalPath, path, withOriginal));
        // An original that cannot be read fails every pair; it is said once.
        for (const LoadFailure& failure : checks.last().Failures) {
            // An original that cannot be read fails every pair with the same path, so failures are
            // kept once per path.
            if (std::none_of(failures.begin(), failures.end(),
                    [&](const LoadFailure& said) { return said.Path == failure.Path; }))
                failures.append(failure);
        }
    }
    // Wrapped in a LoadResult so the same reporting used for single loads can say them.
    LoadResult unread;
    unread.Failures = failures;
    SayFailures(unread);
    if (options.Json)
        PrintJson(originalPath, checks, options);
    else
        PrintText(checks, withOriginal);
    return Status(checks, options);
}
