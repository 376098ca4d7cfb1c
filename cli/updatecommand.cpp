/*
 * Runs the update command: each translation gains the original's missing keys and loses the keys
 * the original no longer has, in place or written to -o. Update checks the combination of options,
 * finds the original and the translations from the arguments or from a folder, and reads the
 * original once. It then runs UpdateFile on each translation, sharing one UpdateRun between them.
 * The values of removed keys are saved to the translation memory through the Remember callback,
 * and the memory is opened only when the first removal needs it.
 */
#include "updatecommand.h"

#include "exitstatus.h"
#include "keyupdate.h"
#include "memoryaccess.h"
#include "output.h"
#include "readinputs.h"
#include "translationmemory.h"
#include "translationupdate.h"

#include <QCommandLineParser>
#include <limits>

namespace {

const QCommandLineOption KeepObsoleteOption(QStringLiteral("keep-obsolete"),
    QStringLiteral("update: keep the keys the original no longer has."));

// State shared by every file of one run: the parsed options, the original read once, and the
// memory, which is kept once it has been opened.
struct UpdateRun {
    const QCommandLineParser& Parser;
    QString OriginalPath;
    ReadResult Original;
    // Opened at the first value removed.
    std::unique_ptr<TranslationMemory> Memory;
};

// Count(1, "key") gives "1 key" and Count(3, "key") gives "3 keys"; zero also takes the plural.
QString Count(qsizetype count, const char* what)
{
    return QStringLiteral("%1 %2%3")
        .arg(count)
        .arg(QLatin1String(what))
        .arg(count == 1 ? QString() : QStringLiteral("s"));
}

void Report(const QString& path, const KeyUpdate& update)
{
    if (!update.Changed()) {
        Err() << path << ": up to date" << Qt::endl;
        return;
    }
    Err() << path << ": " << Count(update.Added.size(), "key") << " added, "
          << Count(update.Removed.size(), "key") << " removed\n";
    for (const KeyedLine& key : update.Added)
        Err() << "  + " << NamedKey(key) << '\n';
    for (const KeyedLine& key : update.Removed)
        Err() << "  - " << NamedKey(key) << '\n';
    Err().flush();
}

void SayFailure(const UpdateFailure& failure)
{
    Err() << failure.Path;
    // Line is zero-based and printed one-based. A negative line prints only the path.
    if (failure.Line >= 0)
        Err() << ':' << failure.Line + 1;
    Err() << ": error: " << failure.Reason << Qt::endl;
}

// The values of removed keys go into the memory before the file changes, so that a translation
// the original lost for a while is there to take again.
std::optional<QString> Remember(UpdateRun& run, const QString& path, const ReadResult& translation,
    const QList<KeyedLine>& removed)
{
    // A failed open leaves Memory null, so the next file with removed keys tries to open it again.
    if (!run.Memory)
        run.Memory = OpenMemoryOrSay(run.Parser);
    if (!run.Memory)
        return QStringLiteral("The translation memory cannot be opened");
    const LanguagePair languages
        = PairLanguages(run.Parser, run.OriginalPath, run.Original.Lines, path, translation.Lines);
    return run.Memory->Add(RemovedValueUnits(removed, languages, path));
}

int UpdateFile(UpdateRun& run, const QString& path, const QString& outputPath)
{
    // An empty output path means in place. With -o, the translation joins the files read, since it
    // is no longer the output.
    const bool inPlace = outputPath.isEmpty();
    const QStringList reads = QStringList { run.OriginalPath } + MemoryFilesOf(run.Parser);
    CommandOutput output = inPlace ? CommandOutput(path, reads, true)
                                   : CommandOutput(outputPath, reads + QStringList { path });
    // The lambda captures run and path by reference, and both outlive this call.
    const TranslationUpdate update = UpdateTranslation(output, run.Original.Lines, path,
        run.Parser.isSet(KeepObsoleteOption) ? ObsoleteKeys::Kept : ObsoleteKeys::Removed,
        [&](const ReadResult& translation, const QList<KeyedLine>& removed) {
            return Remember(run, path, translation, removed);
        });
    if (!update.Ok()) {
        SayFailure(*update.Failure);
        return Failed;
    }
    // When the output is standard output, the updated bytes are printed here.
    if (output.ToStandardOutput())
        OutBytes(update.Bytes);
    // The report goes to standard error after the result is written.
    Report(path, update.Update);
    return Clean;
}

int Update(const QCommandLineParser& parser, const QStringList& files)
{
    const bool inPlace = parser.isSet(QStringLiteral("in-place"));
    const QString output = parser.value(QStringLiteral("output"));
    const bool inFolder = parser.isSet(QStringLiteral("folder"));
    // The rules are: exactly one of --in-place and -o; --folder replaces the positional files and
    // needs both --original and --in-place; without --folder, ORIGINAL and at least one TRANS are
    // needed; -o takes exactly one TRANS. For example, "update a b c -o out" has three files and
    // fails the last rule.
    if (inPlace == !output.isEmpty() || inFolder == !files.isEmpty()
        || inFolder != parser.isSet(QStringLiteral("original")) || (inFolder && !inPlace)
        || (!inFolder && files.size() < 2) || (!output.isEmpty() && files.size() != 2)) {
        return UsageError(parser,
            QStringLiteral("update takes ORIGINAL TRANS... with --in-place or ORIGINAL TRANS -o "
                           "OUT, or --folder DIR --original NAME --in-place"));
    }
    QString originalPath = files.value(0);
    QStringList translations = files.mid(1);
    if (inFolder) {
        const std::optional<LanguageFolder> folder = ListFolderOrSay(
            parser.value(QStringLiteral("folder")), parser.value(QStringLiteral("original")));
        if (!folder)
            return Failed;
        originalPath = folder->OriginalPath;
        translations = folder->Translations;
    }
    const std::optional<ReadResult> original = ReadOrSay(originalPath);
    if (!original)
        return Failed;
    // The original is copied into the run, and the memory starts unopened.
    UpdateRun run { parser, originalPath, *original, nullptr };
    int status = Clean;
    for (const QString& path : translations) {
        // Every file is tried even after one fails, and the status becomes Failed if any file
        // failed.
        if (UpdateFile(run, path, inPlace ? QString() : output) != Clean)
            status = Failed;
    }
    return status;
}

} // namespace

CliCommand UpdateCommand()
{
    // The argument count is left open (0 to max) because Update checks it itself; with --folder
    // there are no positional arguments.
    return { QStringLiteral("update"), QStringLiteral("update ORIGINAL TRANS..."),
        { QStringLiteral("Add to each translation the keys it lacks and"),
            QStringLiteral("remove those the original no longer has, in its"),
            QStringLiteral("own layout and encoding; --in-place or -o OUT;"),
            QStringLiteral("--folder DIR --original NAME --in-place for all.") },
        0, std::numeric_limits<int>::max(), { KeepObsoleteOption }, &Update };
}
