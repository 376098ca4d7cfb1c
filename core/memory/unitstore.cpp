/*
 * Stores units, recording for each place (a file and a key) the unit saved there last and the time
 * it was saved. Statements are prepared once in the constructor and reused for every unit. Store
 * is called for each unit, then Finish, which removes replaced units that no place holds any more
 * and, for a file, indexes the new units in FTS5 and writes the trigram counts gathered by Store
 * and Remove. For a file, the constructor also turns mapping off until the destructor and notes
 * the highest id already indexed.
 */
#include "unitstore.h"

#include "memorysql.h"

#include <QSqlQuery>
#include <QVariant>

UnitStore::UnitStore(const QSqlDatabase& database, bool server, Saving saving)
    : m_database(database)
    , m_server(server)
    , m_saving(saving)
    , m_insert(database,
          QStringLiteral("INSERT INTO units (original, translation, source_language,"
                         " target_language, changed, length, original_hash, unit_hash)"
                         " VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT"
                         " (source_language, target_language, unit_hash) DO NOTHING")
              + (server ? QStringLiteral(" RETURNING id") : QString()))
    , m_find(database,
          QStringLiteral("SELECT id FROM units WHERE source_language = ? AND target_language = ?"
                         " AND unit_hash = ?"))
    , m_renew(database, QStringLiteral("UPDATE units SET changed = ? WHERE id = ? AND changed < ?"))
    , m_previous(database, QStringLiteral("SELECT unit_id, saved FROM occurrences WHERE place = ?"))
    , m_occurrence(database,
          QStringLiteral("INSERT INTO occurrences (place, unit_id, file, unit_key, saved, section)"
                         " VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (place) DO UPDATE SET"
                         " unit_id = excluded.unit_id, file = excluded.file,"
                         " unit_key = excluded.unit_key, saved = excluded.saved,"
                         " section = excluded.section"))
    , m_unoccupied(database, QStringLiteral("SELECT count(*) FROM occurrences WHERE unit_id = ?"))
    , m_removeOccurrences(database, QStringLiteral("DELETE FROM occurrences WHERE unit_id = ?"))
    , m_remove(database, QStringLiteral("DELETE FROM units WHERE id = ? RETURNING original"))
{
    if (server)
        return;
    // FTS5's delete command takes the rowid and the original text as they were indexed.
    m_unindex.emplace(database,
        QStringLiteral(
            "INSERT INTO units_fts (units_fts, rowid, original) VALUES ('delete', ?, ?)"));
    // Units land all over the indexes of their hashes: with SQLite's default cache of 2 MB, a
    // large import writes and reads the same pages again and again.
    QSqlQuery(QStringLiteral("PRAGMA cache_size = -65536"), m_database);
    // Pages read through the file's mapping stay in the process's memory: an import touches
    // every page of its indexes, which would take as much memory as the file is large.
    QSqlQuery mapped(QStringLiteral("PRAGMA mmap_size"), m_database);
    // The mapping size is remembered so the destructor can restore it.
    if (mapped.next())
        m_mappedSize = mapped.value(0).toLongLong();
    QSqlQuery(QStringLiteral("PRAGMA mmap_size = 0"), m_database);
    // Units with a higher id are not in units_fts yet; an empty table gives 0.
    QSqlQuery last(QStringLiteral("SELECT coalesce(max(id), 0) FROM units"), m_database);
    if (last.next())
        m_lastIndexed = last.value(0).toLongLong();
}

UnitStore::~UnitStore()
{
    // A mapping size of 0 before the store is left at 0.
    if (m_mappedSize > 0)
        QSqlQuery(QStringLiteral("PRAGMA mmap_size = %1").arg(m_mappedSize), m_database);
}

bool UnitStore::Run(StoreStatement& statement)
{
    if (statement.Exec())
        return true;
    // Kept so that callers can return the failure after Run has reported it.
    m_failure = statement.Failure();
    return false;
}

// The unit's id, adding it when the memory does not hold it yet; a unit added again only gets
// newer.
std::optional<qint64> UnitStore::UnitId(const MemoryUnit& unit, qint64 changed)
{
    const qint64 unitHash = UnitHash(unit);
    m_insert.Bind(unit.Original)
        .Bind(unit.Translation)
        .Bind(unit.SourceLanguage)
        .Bind(unit.TargetLanguage)
        .Bind(changed)
        .Bind(qint64(unit.Original.size()))
        .Bind(NumberHash(unit.Original))
        .Bind(unitHash);
    if (!Run(m_insert))
        return std::nullopt;
    // A row came back only when the unit was new; only then are its trigrams counted.
    if (const std::optional<qint64> added = m_insert.AddedRow()) {
        if (!m_server)
            CountTrigrams(m_counts, unit.Original);
        return added;
    }
    m_find.Bind(unit.SourceLanguage).Bind(unit.TargetLanguage).Bind(unitHash);
    if (!Run(m_find))
        return std::nullopt;
    // The insert conflicted, so the row should exist; if it cannot be read, the statement's
    // failure is returned.
    if (!m_find.Next()) {
        m_failure = m_find.Failure();
        return std::nullopt;
    }
    const qint64 id = m_find.Number(0);
    m_find.Finish();
    // The time is bound twice so that it only moves forward: a held time of 100 with 90 stays 100,
    // and with 120 becomes 120.
    m_renew.Bind(changed).Bind(id).Bind(changed);
    if (!Run(m_renew))
        return std::nullopt;
    return id;
}

std::optional<QString> UnitStore::Store(const MemoryUnit& unit)
{
    // Only a unit with both a file and a key has a place; others are stored with no occurrence.
    const bool saved = !unit.File.isEmpty() && !unit.Key.isEmpty();
    const qint64 place = saved ? PlaceHash(unit) : 0;
    const qint64 changed = ChangedTime(unit);
    std::optional<qint64> previous;
    if (saved) {
        m_previous.Bind(place);
        if (!Run(m_previous))
            return m_failure;
        if (m_previous.Next()) {
            // What was saved there later is the translator's last word; this one is history.
            if (m_previous.Number(1) > changed)
                return std::nullopt;
            // The unit that this place held before.
            previous = m_previous.Number(0);
        }
        m_previous.Finish();
    }
    const std::optional<qint64> id = UnitId(unit, changed);
    if (!id)
        return m_failure;
    if (!saved)
        return std::nullopt;
    // When the place moves to another unit and saving replaces, the old unit is queued for Finish;
    // it stays if another place still holds it.
    if (previous && *previous != *id && m_saving == Saving::Replaces)
        m_replaced.insert(*previous);
    // The upsert makes this unit the one saved at this place.
    m_occurrence.Bind(place).Bind(*id).Bind(unit.File).Bind(unit.Key).Bind(changed).Bind(
        unit.Section);
    if (!Run(m_occurrence))
        return m_failure;
    m_occurrence.Finish();
    return std::nullopt;
}

std::optional<QString> UnitStore::Remove(qint64 id)
{
    // Occurrences go first, so none is left pointing at the removed unit.
    m_removeOccurrences.Bind(id);
    m_remove.Bind(id);
    if (!Run(m_removeOccurrences) || !Run(m_remove))
        return m_failure;
    m_removeOccurrences.Finish();
    // On a server, or when no row was deleted, there are no counts or index entries to undo.
    if (m_server || !m_remove.Next())
        return std::nullopt;
    const QString original = m_remove.Text(0);
    m_remove.Finish();
    // The decrements become negative changes that Finish writes.
    for (Trigram trigram : DistinctTrigrams(original))
        --m_counts[trigram];
    // A unit above m_lastIndexed is not in units_fts yet, and IndexNewUnits copies only rows that
    // still exist.
    if (id > m_lastIndexed)
        return std::nullopt;
    m_unindex->Bind(id).Bind(original);
    if (!Run(*m_unindex))
        return m_failure;
    m_unindex->Finish();
    return std::nullopt;
}

std::optional<QString> UnitStore::Finish()
{
    // A replaced unit that some place still holds is kept.
    for (const qint64 id : std::as_const(m_replaced)) {
        m_unoccupied.Bind(id);
        if (!Run(m_unoccupied) || !m_unoccupied.Next())
            return m_failure;
        const bool held = m_unoccupied.Number(0) > 0;
        m_unoccupied.Finish();
        if (held)
            continue;
        if (std::optional<QString> failed = Remove(id))
            return failed;
    }
    // Cleared, so a later Finish does not look at these units again.
    m_replaced.clear();
    if (m_server)
        return std::nullopt;
    // Indexing comes after the removals, so a new unit removed in the same batch is never indexed.
    if (std::optional<QString> failed = IndexNewUnits())
        return failed;
    std::optional<QString> failed = AddTrigramCounts(m_database, m_counts);
    // Cleared, so the next Finish does not add the same counts twice.
    m_counts.clear();
    return failed;
}

std::optional<QString> UnitStore::IndexNewUnits()
{
    // Copies into FTS5 every unit added since the last indexing.
    StoreStatement index(m_database,
        QStringLiteral(
            "INSERT INTO units_fts (rowid, original) SELECT id, original FROM units WHERE id > ?"));
    index.Bind(m_lastIndexed);
    if (!Run(index))
        return m_failure;
    // Moved up to the highest id now stored, so the next Finish indexes only units added after
    // this one.
    QSqlQuery last(QStringLiteral("SELECT coalesce(max(id), 0) FROM units"), m_database);
    if (last.next())
        m_lastIndexed = last.value(0).toLongLong();
    return std::nullopt;
}
