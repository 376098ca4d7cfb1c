#include "unitstore.h"

#include "memorysql.h"

#include <QSqlError>
#include <QVariant>

namespace {

QSqlQuery Prepare(const QSqlDatabase& database, const QString& statement)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    query.prepare(statement);
    return query;
}

} // namespace

UnitStore::UnitStore(const QSqlDatabase& database, bool server, Saving saving)
    : m_database(database)
    , m_server(server)
    , m_saving(saving)
    , m_insert(Prepare(database,
          QStringLiteral("INSERT INTO units (original, translation, source_language,"
                         " target_language, changed, length, original_hash, unit_hash)"
                         " VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT"
                         " (source_language, target_language, unit_hash) DO NOTHING RETURNING id")))
    , m_find(Prepare(database,
          QStringLiteral("SELECT id FROM units WHERE source_language = ? AND target_language = ?"
                         " AND unit_hash = ?")))
    , m_renew(Prepare(database,
          QStringLiteral("UPDATE units SET changed = ? WHERE id = ?"
                         " AND changed < ?")))
    , m_previous(Prepare(
          database, QStringLiteral("SELECT unit_id, saved FROM occurrences WHERE place = ?")))
    , m_occurrence(Prepare(database,
          QStringLiteral("INSERT INTO occurrences (place, unit_id, file, unit_key, saved, section)"
                         " VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (place) DO UPDATE SET"
                         " unit_id = excluded.unit_id, file = excluded.file,"
                         " unit_key = excluded.unit_key, saved = excluded.saved,"
                         " section = excluded.section")))
    , m_unoccupied(
          Prepare(database, QStringLiteral("SELECT count(*) FROM occurrences WHERE unit_id = ?")))
    , m_removeOccurrences(
          Prepare(database, QStringLiteral("DELETE FROM occurrences WHERE unit_id = ?")))
    , m_remove(
          Prepare(database, QStringLiteral("DELETE FROM units WHERE id = ? RETURNING original")))
    , m_unindex(server ? QSqlQuery(database)
                       : Prepare(database,
                           QStringLiteral("INSERT INTO units_fts (units_fts, rowid, original)"
                                          " VALUES ('delete', ?, ?)")))
{
    // Units land all over the indexes of their hashes: with SQLite's default cache of 2 MB, a
    // large import writes and reads the same pages again and again.
    if (server)
        return;
    QSqlQuery(QStringLiteral("PRAGMA cache_size = -65536"), m_database);
    // Pages read through the file's mapping stay in the process's memory: an import touches
    // every page of its indexes, which would take as much memory as the file is large.
    QSqlQuery mapped(QStringLiteral("PRAGMA mmap_size"), m_database);
    if (mapped.next())
        m_mappedSize = mapped.value(0).toLongLong();
    QSqlQuery(QStringLiteral("PRAGMA mmap_size = 0"), m_database);
    QSqlQuery last(QStringLiteral("SELECT coalesce(max(id), 0) FROM units"), m_database);
    if (last.next())
        m_lastIndexed = last.value(0).toLongLong();
}

UnitStore::~UnitStore()
{
    if (m_mappedSize > 0)
        QSqlQuery(QStringLiteral("PRAGMA mmap_size = %1").arg(m_mappedSize), m_database);
}

bool UnitStore::Run(QSqlQuery& query)
{
    if (query.exec())
        return true;
    m_failure = query.lastError().text();
    return false;
}

// The unit's id, adding it when the memory does not hold it yet; a unit added again only gets
// newer.
std::optional<qint64> UnitStore::UnitId(const MemoryUnit& unit, qint64 changed)
{
    const qint64 unitHash = UnitHash(unit);
    BindTexts(
        m_insert, { unit.Original, unit.Translation, unit.SourceLanguage, unit.TargetLanguage });
    m_insert.addBindValue(changed);
    m_insert.addBindValue(qint64(unit.Original.size()));
    m_insert.addBindValue(NumberHash(unit.Original));
    m_insert.addBindValue(unitHash);
    if (!Run(m_insert))
        return std::nullopt;
    if (m_insert.next()) {
        const qint64 id = m_insert.value(0).toLongLong();
        m_insert.finish();
        if (!m_server)
            CountTrigrams(m_counts, unit.Original);
        return id;
    }
    BindTexts(m_find, { unit.SourceLanguage, unit.TargetLanguage });
    m_find.addBindValue(unitHash);
    if (!Run(m_find))
        return std::nullopt;
    if (!m_find.next()) {
        m_failure = m_find.lastError().text();
        return std::nullopt;
    }
    const qint64 id = m_find.value(0).toLongLong();
    m_find.finish();
    m_renew.addBindValue(changed);
    m_renew.addBindValue(id);
    m_renew.addBindValue(changed);
    if (!Run(m_renew))
        return std::nullopt;
    return id;
}

std::optional<QString> UnitStore::Store(const MemoryUnit& unit)
{
    const bool saved = !unit.File.isEmpty() && !unit.Key.isEmpty();
    const qint64 place = saved ? PlaceHash(unit) : 0;
    const qint64 changed = ChangedTime(unit);
    std::optional<qint64> previous;
    if (saved) {
        m_previous.addBindValue(place);
        if (!Run(m_previous))
            return m_failure;
        if (m_previous.next()) {
            // What was saved there later is the translator's last word; this one is history.
            if (m_previous.value(1).toLongLong() > changed)
                return std::nullopt;
            previous = m_previous.value(0).toLongLong();
        }
        m_previous.finish();
    }
    const std::optional<qint64> id = UnitId(unit, changed);
    if (!id)
        return m_failure;
    if (!saved)
        return std::nullopt;
    if (previous && *previous != *id && m_saving == Saving::Replaces)
        m_replaced.insert(*previous);
    m_occurrence.addBindValue(place);
    m_occurrence.addBindValue(*id);
    BindTexts(m_occurrence, { unit.File, unit.Key });
    m_occurrence.addBindValue(changed);
    BindTexts(m_occurrence, { unit.Section });
    if (!Run(m_occurrence))
        return m_failure;
    return std::nullopt;
}

std::optional<QString> UnitStore::Remove(qint64 id)
{
    m_removeOccurrences.addBindValue(id);
    m_remove.addBindValue(id);
    if (!Run(m_removeOccurrences) || !Run(m_remove))
        return m_failure;
    if (m_server || !m_remove.next())
        return std::nullopt;
    const QString original = m_remove.value(0).toString();
    m_remove.finish();
    for (Trigram trigram : DistinctTrigrams(original))
        --m_counts[trigram];
    if (id > m_lastIndexed)
        return std::nullopt;
    m_unindex.addBindValue(id);
    BindTexts(m_unindex, { original });
    return Run(m_unindex) ? std::nullopt : std::optional<QString>(m_failure);
}

std::optional<QString> UnitStore::Finish()
{
    for (const qint64 id : std::as_const(m_replaced)) {
        m_unoccupied.addBindValue(id);
        if (!Run(m_unoccupied) || !m_unoccupied.next())
            return m_failure;
        const bool held = m_unoccupied.value(0).toLongLong() > 0;
        m_unoccupied.finish();
        if (held)
            continue;
        if (std::optional<QString> failed = Remove(id))
            return failed;
    }
    m_replaced.clear();
    if (m_server)
        return std::nullopt;
    if (std::optional<QString> failed = IndexNewUnits())
        return failed;
    std::optional<QString> failed = AddTrigramCounts(m_database, m_counts);
    m_counts.clear();
    return failed;
}

std::optional<QString> UnitStore::IndexNewUnits()
{
    QSqlQuery index(m_database);
    index.prepare(QStringLiteral("INSERT INTO units_fts (rowid, original)"
                                 " SELECT id, original FROM units WHERE id > ?"));
    index.addBindValue(m_lastIndexed);
    if (!Run(index))
        return m_failure;
    QSqlQuery last(QStringLiteral("SELECT coalesce(max(id), 0) FROM units"), m_database);
    if (last.next())
        m_lastIndexed = last.value(0).toLongLong();
    return std::nullopt;
}
