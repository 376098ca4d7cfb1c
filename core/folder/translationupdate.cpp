/*
 * Brings one translation up to date with its original by key. PrepareUpdate reads the file,
 * computes the key update and encodes the result in the file's own format, failing before any
 * bytes exist when a character cannot be stored. UpdateTranslation adds three steps around it: it
 * claims the output first, keeps the removed values, then writes. NamedKey and RemovedValueUnits
 * turn removed keys into units for the memory.
 */
#include "translationupdate.h"

#include "editedlines.h"
#include "loadpair.h"

#include <QDateTime>

namespace {

std::optional<UpdateFailure> Unstorable(const TranslationUpdate& prepared)
{
    const FileFormat& read = prepared.Translation.Format;
    // The format of the edited lines is derived from the one read, so the check uses the same
    // encoding the file will be written in.
    const std::optional<UnstorableCharacter> unstorable
        = FirstUnstorable(prepared.Update.Result, EditedFormat(prepared.Update.Result, read));
    if (!unstorable)
        return std::nullopt;
    // The message puts the character in curly quotes and names the encoding the file was read in.
    return UpdateFailure { prepared.Path, unstorable->Line,
        QStringLiteral("The character %1 cannot be stored in %2: nothing was written.")
            .arg(u'\u201C' + unstorable->Character + u'\u201D',
                QString::fromLatin1(read.Encoding)) };
}

} // namespace

TranslationUpdate PrepareUpdate(
    const QStringList& originalLines, const QString& path, ObsoleteKeys obsolete)
{
    TranslationUpdate prepared;
    prepared.Path = path;
    QList<LoadFailure> failures;
    const std::optional<ReadResult> translation = ReadPairFile(path, {}, failures);
    if (!translation) {
        // ReadPairFile lists why it failed. value(0) gives a default failure, with an empty
        // reason, when nothing was listed.
        prepared.Failure = UpdateFailure { path, -1, failures.value(0).Reason };
        return prepared;
    }
    prepared.Translation = *translation;
    prepared.Update = UpdateByKey(originalLines, translation->Lines, obsolete);
    prepared.Failure = Unstorable(prepared);
    if (prepared.Failure)
        return prepared;
    const std::optional<QByteArray> bytes
        = EncodeEditedLines(prepared.Update.Result, translation->Format);
    // Reached when encoding fails after the character check passed. The reason then names only the
    // encoding.
    if (!bytes) {
        prepared.Failure
            = UpdateFailure { path, -1, CannotStoreEveryCharacter(translation->Format.Encoding) };
        return prepared;
    }
    prepared.Bytes = *bytes;
    return prepared;
}

TranslationUpdate UpdateTranslation(CommandOutput& output, const QStringList& originalLines,
    const QString& path, ObsoleteKeys obsolete, const KeepRemovedValues& keep)
{
    // The claim comes first, so nothing is read for an output that is refused. The failure is
    // reported against the output's path, not the translation's.
    if (const std::optional<QString> refused = output.Claim()) {
        TranslationUpdate refusedUpdate;
        refusedUpdate.Path = path;
        refusedUpdate.Failure = UpdateFailure { output.Path(), -1, *refused };
        return refusedUpdate;
    }
    TranslationUpdate update = PrepareUpdate(originalLines, path, obsolete);
    const bool inPlace = output.Path() == path;
    // A failed preparation, or an in-place file whose update changes nothing, returns without
    // keeping removed values or writing.
    if (!update.Ok() || (inPlace && !update.Update.Changed()))
        return update;
    // Removed values are kept before anything is written. If keeping them fails, the file is left
    // as it was.
    if (!update.Update.Removed.isEmpty() && keep) {
        if (const std::optional<QString> failed = keep(update.Translation, update.Update.Removed)) {
            update.Failure
                = UpdateFailure { path, -1, *failed + QStringLiteral(": nothing was written.") };
            return update;
        }
    }
    // For standard output, the prepared Bytes are the result, and the caller writes them.
    if (output.ToStandardOutput())
        return update;
    const WrittenFile written = output.Write(update.Bytes);
    // A failed write is reported against the output's path.
    if (!written.Ok())
        update.Failure = UpdateFailure { output.Path(), -1, written.Error };
    return update;
}

QString NamedKey(const KeyedLine& key)
{
    return key.Section.isEmpty() ? key.Key : u'[' + key.Section + QStringLiteral("] ") + key.Key;
}

QList<MemoryUnit> RemovedValueUnits(
    const QList<KeyedLine>& removed, const LanguagePair& languages, const QString& path)
{
    // Every unit gets the same timestamp, taken once in UTC.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<MemoryUnit> units;
    for (const KeyedLine& key : removed) {
        units.append(MemoryUnit {
            {}, key.Value, languages.Source, languages.Target, NamedKey(key), path, now, {} });
    }
    return units;
}
