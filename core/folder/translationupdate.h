#pragma once

#include "commandoutput.h"
#include "keyupdate.h"
#include "languagefile.h"
#include "memoryunit.h"

#include <functional>
#include <optional>

// Why a translation was left as it was.
struct UpdateFailure {
    // The file named: the translation, or the output the update was to be written to.
    QString Path;
    // 0-based line of a character the file's encoding cannot store; -1 for the file as a whole.
    int Line = -1;
    QString Reason;
};

// One translation brought up to date with its original by key, as it is or would be written.
struct TranslationUpdate {
    QString Path;
    ReadResult Translation;
    KeyUpdate Update;
    // The file's bytes after the update: only the added and removed lines differ.
    QByteArray Bytes;
    std::optional<UpdateFailure> Failure;

    bool Ok() const { return !Failure; }
};

// Reads the translation and makes its update, writing nothing: the preview of an update, and
// its first step. A file that cannot be read, or whose encoding cannot store an added value,
// fails.
TranslationUpdate PrepareUpdate(
    const QStringList& originalLines, const QString& path, ObsoleteKeys obsolete);

// Keeps the values of removed keys before the file loses them; gives why it could not.
using KeepRemovedValues = std::function<std::optional<QString>(
    const ReadResult& translation, const QList<KeyedLine>& removed)>;

// The update of one translation, written to `output`: claimed first (a translation written in
// place is locked, so a window editing it refuses), then prepared, the removed values kept, and
// written. A translation in place that is up to date is not written; nor is standard output,
// whose bytes the caller writes.
TranslationUpdate UpdateTranslation(CommandOutput& output, const QStringList& originalLines,
    const QString& path, ObsoleteKeys obsolete, const KeepRemovedValues& keep);

// "[Section] Key", or the key alone outside any section: how reports and the memory name a key.
QString NamedKey(const KeyedLine& key);

// The removed values as the memory keeps them: under their key, from the file they left.
QList<MemoryUnit> RemovedValueUnits(
    const QList<KeyedLine>& removed, const LanguagePair& languages, const QString& path);
