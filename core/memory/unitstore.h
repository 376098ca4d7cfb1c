#pragma once

#include "memoryunit.h"
#include "storestatement.h"
#include "trigramcounts.h"

#include <QSet>
#include <optional>

// Writes units into a memory's tables, inside a transaction its caller holds. A unit is its two
// texts, stored once per language pair; each file and key it was saved under is an occurrence of
// it. A unit saved under a file and key replaces the one saved there before, which goes when no
// other file or key holds it any more: the memory offers what translators last wrote.
class UnitStore {
public:
    // A store that only adds keeps each unit it is given, even one that lost its place.
    enum class Saving {
        Replaces,
        OnlyAdds,
    };
    UnitStore(const QSqlDatabase& database, bool server, Saving saving = Saving::Replaces);
    ~UnitStore();
    UnitStore(const UnitStore&) = delete;
    UnitStore& operator=(const UnitStore&) = delete;

    // Stores a unit as RememberedUnit gives it; the reason when the database refuses.
    std::optional<QString> Store(const MemoryUnit& unit);
    // Removes a unit and its occurrences, by its id.
    std::optional<QString> Remove(qint64 id);
    // Removes the units that lost their last occurrence, puts the new ones into the trigram
    // index, and keeps the trigram counts up to date.
    std::optional<QString> Finish();

private:
    std::optional<QString> IndexNewUnits();
    std::optional<qint64> UnitId(const MemoryUnit& unit, qint64 changed);
    // Runs a statement, keeping the database's reason when it fails.
    bool Run(StoreStatement& statement);

    QSqlDatabase m_database;
    bool m_server;
    Saving m_saving;
    QString m_failure;
    StoreStatement m_insert;
    StoreStatement m_find;
    StoreStatement m_renew;
    StoreStatement m_previous;
    StoreStatement m_occurrence;
    StoreStatement m_unoccupied;
    StoreStatement m_removeOccurrences;
    StoreStatement m_remove;
    // Only a memory file has a trigram index to take units out of.
    std::optional<StoreStatement> m_unindex;
    // The SQLite file's trigram index holds the units up to this id; those after it go in at
    // the end.
    qint64 m_lastIndexed = 0;
    // The file's mapping as the connection had it, given back when the store is done.
    qint64 m_mappedSize = 0;
    QSet<qint64> m_replaced;
    TrigramCounts m_counts;
};
