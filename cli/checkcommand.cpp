#include "checkcommand.h"

#include "dictionary.h"
#include "exitstatus.h"
#include "languagefile.h"
#include "loadpair.h"
#include "output.h"
#include "progress.h"
#include "readinputs.h"
#include "spellingwarnings.h"
#include "syncbykey.h"
#include "translationtable.h"

#include <QCommandLineParser>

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

// Whether laying the translation out by key would leave no key that differs.
bool SyncLinesUp(const TranslationTable& table)
{
    TranslationTable synced;
    synced.OriginalLines().Assign(table.OriginalLines().Lines());
    synced.NewLines().Assign(
        SyncByKey(table.OriginalLines().Lines(), table.NewLines().Lines()).Lines);
    return CountProgress(synced).KeysDiffer == 0;
}

int RunCheck(
    const QCommandLineParser& parser, const QString& originalPath, const QString& translationPath)
{
    TranslationTable table;
    if (!SayFailures(Load(table, originalPath, translationPath, MissingTranslation::Fails)))
        return Failed;
    const QString previousPath = parser.value(QStringLiteral("previous"));
    const std::optional<ReadResult> previous
        = previousPath.isEmpty() ? std::optional<ReadResult>() : ReadOrSay(previousPath);
    if (!previousPath.isEmpty() && !previous)
        return Failed;
    if (previous) {
        table.SetChangedOriginals(
            FindChangedOriginals(previous->Lines, table.OriginalLines().Lines()));
    }
    const std::unique_ptr<Dictionary> dictionary
        = SpellingDictionary(parser, translationPath, table.NewLines().Lines());

    int unknownWords = 0;
    int changed = 0;
    for (int index = 0; index < table.EntryCount(); ++index) {
        const QString where = translationPath + u':' + QString::number(index + 1) + u':';
        if (table.KeyDiffers(index))
            Err() << where << " warning: " << KeyDiffersMessage(table, index) << '\n';
        for (const Problem& problem : table.ProblemsOf(index))
            Err() << where << " warning: " << problem.Message << '\n';
        const LinePair pair = table.PairAt(index);
        if (dictionary && pair.HasOwnValue())
            unknownWords += ReportUnknownWords(*dictionary, where, pair.NewValue());
        if (table.OriginalChanged(index)) {
            ++changed;
            Err() << where << " warning: "
                  << QStringLiteral("The original changed since this was translated: %1 \u2192 %2.")
                         .arg(Quoted(table.PreviousOriginalValue(index).trimmed()),
                             Quoted(pair.OriginalValue().trimmed()))
                  << '\n';
        }
    }
    Progress progress = CountProgress(table);
    progress.Problems += unknownWords;
    QStringList summary = DescribeProgress(progress);
    if (previous)
        summary.append(QStringLiteral("%1 originals changed").arg(changed));
    Err() << summary.join(QStringLiteral(", ")) << Qt::endl;
    if (progress.KeysDiffer > 0 && SyncLinesUp(table))
        Err() << QStringLiteral("quillomat-cli sync %1 %2 would line the files up by key.")
                     .arg(originalPath, translationPath)
              << Qt::endl;
    return progress.KeysDiffer + progress.Problems + changed > 0 ? FoundProblems : Clean;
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
        1, 2, SpellingOptions(), &CheckFiles };
}
