#include "projectcheck.h"

#include "consistency.h"
#include "dictionary.h"
#include "encodingmismatch.h"
#include "exitstatus.h"
#include "glossaryaccess.h"
#include "loadpair.h"
#include "memoryaccess.h"
#include "output.h"
#include "pairfindings.h"
#include "pairglossary.h"
#include "pairsettings.h"
#include "progress.h"
#include "readinputs.h"
#include "spellingwarnings.h"
#include "syncbykey.h"
#include "tableunits.h"
#include "translationmemory.h"
#include "translationtable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <numeric>

namespace {

struct FileCheck {
    QString Path;
    // Why the pair could not be loaded: the original, the translation or both; empty when it was.
    QList<LoadFailure> Failures;
    Progress Counts;
    QList<Finding> Findings;
    // Values whose original changed since the previous original named.
    int OriginalsChanged = 0;
    bool SyncWouldLineUp = false;
    int EncodingMismatches = 0;
};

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

// Whether laying the translation out by key would leave no key that differs.
bool SyncLinesUp(const TranslationTable& table)
{
    TranslationTable synced;
    synced.OriginalLines().Assign(table.OriginalLines().Lines());
    synced.NewLines().Assign(
        SyncByKey(table.OriginalLines().Lines(), table.NewLines().Lines()).Lines);
    return CountProgress(synced).KeysDiffer == 0;
}

std::optional<EncodingMismatch> DeclaredEncodingMismatch(const TranslationTable& table)
{
    const FileFormat& format = table.NewFormat();
    return format.Source ? FindEncodingMismatch(format.Source->Bytes, format) : std::nullopt;
}

FileCheck CheckFile(
    const QString& originalPath, const QString& translationPath, const ProjectCheckOptions& options)
{
    FileCheck check { translationPath, {}, {}, {} };
    TranslationTable table;
    check.Failures = Load(
        table, originalPath, translationPath, MissingTranslation::Fails, {}, PairLayout::ByKey)
                         .Failures;
    if (!check.Failures.isEmpty())
        return check;
    if (options.PreviousOriginal) {
        table.SetChangedOriginals(
            FindChangedOriginals(*options.PreviousOriginal, table.OriginalLines().Lines()));
    }
    const LanguagePair languages = options.Parser
        ? PairLanguages(*options.Parser, originalPath, table.OriginalLines().Lines(),
            translationPath, table.Rows().ReadLines)
        : LanguagePair {};
    // One text translated two ways, in the file or against the memory, may be meant: a note for
    // the maintainer, no failure.
    table.SetNotes(options.Parser
            ? CheckWithMemory(*options.Parser, table, languages, translationPath)
            : ConsistencyProblems(table));
    const std::unique_ptr<PairGlossary> glossary
        = options.Parser ? GlossaryOfPair(*options.Parser, languages) : nullptr;
    int glossaryProblems = 0;
    const std::unique_ptr<Dictionary> dictionary = options.Parser
        ? SpellingDictionary(*options.Parser, originalPath, translationPath, table.Rows().ReadLines)
        : nullptr;
    const QStringList ignoredWords = PairSettings(originalPath, translationPath).IgnoredWords();
    const QSet<QString> ignored(ignoredWords.begin(), ignoredWords.end());
    int unknownWords = 0;
    for (int index = 0; index < table.EntryCount(); ++index) {
        const int line = table.Rows().FileLineOf(index);
        check.Findings += RowFindings(table, index);
        const LinePair pair = table.PairAt(index);
        if (glossary && pair.HasOwnValue()) {
            for (const Problem& problem :
                glossary->Matcher().Check(pair.OriginalValue(), pair.NewValue())) {
                check.Findings.append({ line, false, problem.Message });
                ++glossaryProblems;
            }
        }
        if (dictionary && pair.HasOwnValue()) {
            const QString where = translationPath + u':' + QString::number(line) + u':';
            unknownWords += ReportUnknownWords(
                *dictionary, where, pair.NewValue(), pair.OriginalValue(), ignored);
        }
        check.OriginalsChanged += table.OriginalChanged(index) ? 1 : 0;
    }
    if (const std::optional<EncodingMismatch> mismatch = DeclaredEncodingMismatch(table)) {
        check.Findings.append(
            { mismatch->Line + 1, false, DescribeEncodingMismatch(*mismatch), false });
        ++check.EncodingMismatches;
    }
    check.SyncWouldLineUp = table.CurrentProgress().KeysDiffer > 0 && SyncLinesUp(table);
    check.Counts = table.CurrentProgress();
    check.Counts.Problems += unknownWords + check.EncodingMismatches + glossaryProblems;
    return check;
}

double PercentTranslated(const Progress& progress)
{
    return progress.Values == 0 ? 100.0 : 100.0 * progress.Translated / progress.Values;
}

bool BelowMinimum(const FileCheck& check, const ProjectCheckOptions& options)
{
    return check.Failures.isEmpty() && options.MinTranslated
        && PercentTranslated(check.Counts) < *options.MinTranslated;
}

int Status(const QList<FileCheck>& checks, const ProjectCheckOptions& options)
{
    int status = Clean;
    for (const FileCheck& check : checks) {
        if (!check.Failures.isEmpty())
            return Failed;
        if (check.Counts.KeysDiffer + check.Counts.DuplicateKeys + check.Counts.Problems
                    + check.OriginalsChanged
                > 0
            || BelowMinimum(check, options))
            status = FoundProblems;
    }
    return status;
}

Progress Total(const QList<FileCheck>& checks)
{
    Progress total;
    for (const FileCheck& check : checks)
        total = total + check.Counts;
    return total;
}

QString Summary(const Progress& progress)
{
    return DescribeProgress(progress).join(QStringLiteral(", "));
}

QString Percent(double percent)
{
    return QString::number(percent, 'f', 1) + u'%';
}

void PrintText(const QList<FileCheck>& checks, const ProjectCheckOptions& options)
{
    const bool several = checks.size() > 1;
    for (const FileCheck& check : checks) {
        if (!check.Failures.isEmpty())
            continue;
        for (const Finding& finding : check.Findings) {
            // A key missing from several translations is one line of the original each time:
            // the message names the translation.
            const QString whose
                = finding.InOriginal && several ? check.Path + QStringLiteral(": ") : QString();
            Err() << (finding.InOriginal ? options.OriginalPath : check.Path) << ':' << finding.Line
                  << (finding.Note ? ": note: " : ": warning: ") << whose << finding.Message
                  << '\n';
        }
        if (BelowMinimum(check, options)) {
            Err() << check.Path << ": error: " << Percent(PercentTranslated(check.Counts))
                  << " of the values translated, fewer than the " << Percent(*options.MinTranslated)
                  << " asked for\n";
        }
        QString summary = Summary(check.Counts);
        if (options.PreviousOriginal)
            summary += QStringLiteral(", %1 originals changed").arg(check.OriginalsChanged);
        Err() << (several ? check.Path + QStringLiteral(": ") : QString()) << summary << '\n';
        if (check.SyncWouldLineUp) {
            Err() << QStringLiteral("quillomat-cli sync %1 %2 would line the files up by key.")
                         .arg(options.OriginalPath, check.Path)
                  << '\n';
        }
    }
    if (several)
        Err() << "total: " << Summary(Total(checks)) << '\n';
    Err().flush();
}

QJsonObject CountsObject(const Progress& progress)
{
    return { { QStringLiteral("values"), progress.Values },
        { QStringLiteral("translated"), progress.Translated },
        { QStringLiteral("notTranslated"), progress.NotTranslated() },
        { QStringLiteral("keysDiffer"), progress.KeysDiffer },
        { QStringLiteral("missingKeys"), progress.MissingKeys },
        { QStringLiteral("obsoleteKeys"), progress.ObsoleteKeys },
        { QStringLiteral("duplicateKeys"), progress.DuplicateKeys },
        { QStringLiteral("problems"), progress.Problems },
        { QStringLiteral("percentTranslated"), PercentTranslated(progress) } };
}

QJsonObject FileObject(const FileCheck& check, const ProjectCheckOptions& options)
{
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
        if (finding.InOriginal)
            found.insert(QStringLiteral("inOriginal"), true);
        findings.append(found);
    }
    file.insert(QStringLiteral("findings"), findings);
    return file;
}

void PrintJson(
    const QString& originalPath, const QList<FileCheck>& checks, const ProjectCheckOptions& options)
{
    QJsonArray files;
    for (const FileCheck& check : checks)
        files.append(FileObject(check, options));
    QJsonObject total = CountsObject(Total(checks));
    total.insert(QStringLiteral("originalChanged"),
        std::accumulate(checks.cbegin(), checks.cend(), 0,
            [](int sum, const FileCheck& check) { return sum + check.OriginalsChanged; }));
    QJsonObject document { { QStringLiteral("original"), originalPath },
        { QStringLiteral("files"), files }, { QStringLiteral("total"), total } };
    if (options.MinTranslated)
        document.insert(QStringLiteral("minTranslated"), *options.MinTranslated);
    OutBytes(QJsonDocument(document).toJson());
}

} // namespace

int CheckProject(const QString& originalPath, const QStringList& translationPaths,
    const ProjectCheckOptions& options)
{
    ProjectCheckOptions withOriginal = options;
    withOriginal.OriginalPath = originalPath;
    QList<FileCheck> checks;
    QList<LoadFailure> failures;
    for (const QString& path : translationPaths) {
        checks.append(CheckFile(originalPath, path, withOriginal));
        // An original that cannot be read fails every pair; it is said once.
        for (const LoadFailure& failure : checks.last().Failures) {
            if (std::none_of(failures.begin(), failures.end(),
                    [&](const LoadFailure& said) { return said.Path == failure.Path; }))
                failures.append(failure);
        }
    }
    LoadResult unread;
    unread.Failures = failures;
    SayFailures(unread);
    if (options.Json)
        PrintJson(originalPath, checks, options);
    else
        PrintText(checks, withOriginal);
    return Status(checks, options);
}
