#include "checkcommand.h"

#include "dictionary.h"
#include "exitstatus.h"
#include "languagefile.h"
#include "loadpair.h"
#include "output.h"
#include "progress.h"
#include "readinputs.h"
#include "spellingwarnings.h"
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

int RunCheck(
    const QCommandLineParser& parser, const QString& originalPath, const QString& translationPath)
{
    TranslationTable table;
    if (!SayFailures(Load(table, originalPath, translationPath, MissingTranslation::Fails)))
        return Failed;
    const std::unique_ptr<Dictionary> dictionary
        = SpellingDictionary(parser, translationPath, table.NewLines().Lines());

    int unknownWords = 0;
    for (int index = 0; index < table.EntryCount(); ++index) {
        const QString where = translationPath + u':' + QString::number(index + 1) + u':';
        if (!table.KeyMatches(index))
            Err() << where << " warning: " << KeyDiffersMessage(table, index) << '\n';
        for (const Problem& problem : table.ProblemsOf(index))
            Err() << where << " warning: " << problem.Message << '\n';
        const LinePair pair = table.PairAt(index);
        if (dictionary && pair.HasOwnValue())
            unknownWords += ReportUnknownWords(*dictionary, where, pair.NewValue());
    }
    Progress progress = CountProgress(table);
    progress.Problems += unknownWords;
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
        1, 2, SpellingOptions(), &CheckFiles };
}
