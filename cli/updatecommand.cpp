#include "updatecommand.h"

#include "exitstatus.h"
#include "keyupdate.h"
#include "memoryaccess.h"
#include "output.h"
#include "readinputs.h"
#include "safeoutput.h"
#include "translationmemory.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <limits>

namespace {

const QCommandLineOption KeepObsoleteOption(QStringLiteral("keep-obsolete"),
    QStringLiteral("update: keep the keys the original no longer has."));

struct UpdateRun {
    const QCommandLineParser& Parser;
    QString OriginalPath;
    ReadResult Original;
    // Opened at the first value removed.
    std::unique_ptr<TranslationMemory> Memory;
};

QString Named(const KeyedLine& key)
{
    return key.Section.isEmpty() ? key.Key : u'[' + key.Section + QStringLiteral("] ") + key.Key;
}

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
        Err() << "  + " << Named(key) << '\n';
    for (const KeyedLine& key : update.Removed)
        Err() << "  - " << Named(key) << '\n';
    Err().flush();
}

bool StorableOrSay(const QString& path, const KeyUpdate& update, const FileFormat& format)
{
    const std::optional<UnstorableCharacter> unstorable
        = FirstUnstorable(update.Result, EditedFormat(update.Result, format));
    if (!unstorable)
        return true;
    Err() << path << ':' << unstorable->Line + 1 << ": error: "
          << QStringLiteral("The character %1 cannot be stored in %2: nothing was written.")
                 .arg(u'\u201C' + unstorable->Character + u'\u201D',
                     QString::fromLatin1(format.Encoding))
          << Qt::endl;
    return false;
}

// The values of removed keys go into the memory before the file changes, so that a translation
// the original lost for a while is there to take again.
bool RememberOrSay(UpdateRun& run, const QString& path, const ReadResult& translation,
    const QList<KeyedLine>& removed)
{
    if (removed.isEmpty())
        return true;
    if (!run.Memory)
        run.Memory = OpenMemoryOrSay(run.Parser);
    if (!run.Memory)
        return false;
    const LanguagePair languages
        = PairLanguages(run.Parser, run.OriginalPath, run.Original.Lines, path, translation.Lines);
    QList<MemoryUnit> units;
    for (const KeyedLine& key : removed) {
        units.append(MemoryUnit { {}, key.Value, languages.Source, languages.Target, Named(key),
            path, QDateTime::currentDateTimeUtc(), {} });
    }
    if (const std::optional<QString> failed = run.Memory->Add(units)) {
        Err() << path << ": error: " << *failed << ": nothing was written." << Qt::endl;
        return false;
    }
    return true;
}

int UpdateFile(UpdateRun& run, const QString& path, const QString& outputPath)
{
    const bool inPlace = outputPath.isEmpty();
    const QStringList reads = QStringList { run.OriginalPath } + MemoryFilesOf(run.Parser);
    CommandOutput output = inPlace ? CommandOutput(path, reads, true)
                                   : CommandOutput(outputPath, reads + QStringList { path });
    if (!ClaimOrSay(output))
        return Failed;
    const std::optional<ReadResult> translation = ReadOrSay(path);
    if (!translation)
        return Failed;
    const KeyUpdate update = UpdateByKey(run.Original.Lines, translation->Lines,
        run.Parser.isSet(KeepObsoleteOption) ? ObsoleteKeys::Kept : ObsoleteKeys::Removed);
    if (!update.Changed() && inPlace) {
        Report(path, update);
        return Clean;
    }
    if (!StorableOrSay(path, update, translation->Format)
        || !RememberOrSay(run, path, *translation, update.Removed))
        return Failed;
    if (WriteEditedOrSay(output, update.Result, translation->Format) != Clean)
        return Failed;
    Report(path, update);
    return Clean;
}

int Update(const QCommandLineParser& parser, const QStringList& files)
{
    const bool inPlace = parser.isSet(QStringLiteral("in-place"));
    const QString output = parser.value(QStringLiteral("output"));
    const bool inFolder = parser.isSet(QStringLiteral("folder"));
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
    UpdateRun run { parser, originalPath, *original, nullptr };
    int status = Clean;
    for (const QString& path : translations) {
        if (UpdateFile(run, path, inPlace ? QString() : output) != Clean)
            status = Failed;
    }
    return status;
}

} // namespace

CliCommand UpdateCommand()
{
    return { QStringLiteral("update"), QStringLiteral("update ORIGINAL TRANS..."),
        { QStringLiteral("Add to each translation the keys it lacks and"),
            QStringLiteral("remove those the original no longer has, in its"),
            QStringLiteral("own layout and encoding; --in-place or -o OUT;"),
            QStringLiteral("--folder DIR --original NAME --in-place for all.") },
        0, std::numeric_limits<int>::max(), { KeepObsoleteOption }, &Update };
}
