#pragma once

#include <QList>
#include <QMetaType>
#include <QStringList>

class TranslationMemory;

// A translation file saved beside the original "en.ini", both given by their lines.
struct SavedFile {
    QString Name;
    QStringList Original;
    QStringList Translation;
};

// What a translator did before a lookup: files saved in order, then originals deleted.
struct MemoryHistory {
    QList<SavedFile> Saves;
    QStringList Deleted;
};

Q_DECLARE_METATYPE(MemoryHistory)

// The table of lookups after a history, the same for every kind of memory: columns `history`,
// `text`, `expected` ("PERCENT TRANSLATION", best first) and `units` (how many the memory holds).
void AddLookupAfterHistoryRows();
// Plays the current row's history into an empty memory and checks its lookup.
void CheckLookupAfterHistory(TranslationMemory& memory);

// The tables of units and marks as the version before kept them, the id of the type given.
QStringList OlderMemoryTables(const QString& idType);
