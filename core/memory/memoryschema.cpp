#include "memoryschema.h"

#include "rememberedunit.h"
#include "unitstore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("TranslationMemory", text);
}

// Hashes stand in for the texts in the unique keys: a server's index cannot hold long texts.
const QStringList UnitTables {
    QStringLiteral("CREATE TABLE units (id %1 PRIMARY KEY, original TEXT NOT NULL,"
                   " translation TEXT NOT NULL, source_language TEXT NOT NULL,"
                   " target_language TEXT NOT NULL, changed BIGINT NOT NULL,"
                   " length INTEGER NOT NULL, original_hash BIGINT NOT NULL,"
                   " unit_hash BIGINT NOT NULL)"),
    QStringLiteral("CREATE UNIQUE INDEX units_unique ON units"
                   " (source_language, target_language, unit_hash)"),
    QStringLiteral("CREATE INDEX units_original ON units (original_hash)"),
    QStringLiteral("CREATE TABLE occurrences (place %2 PRIMARY KEY,"
                   " unit_id BIGINT NOT NULL, file TEXT NOT NULL, unit_key TEXT NOT NULL,"
                   " saved BIGINT NOT NULL, section TEXT NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE INDEX occurrences_unit ON occurrences (unit_id)"),
};

// The version before each place kept its section: its units stand as they are, their sections
// unknown.
constexpr int SectionlessVersion = 4;
const QStringList AddedSections {
    QStringLiteral("ALTER TABLE occurrences ADD COLUMN section TEXT NOT NULL DEFAULT ''"),
};

const QStringList MarkTables {
    QStringLiteral("CREATE TABLE same_on_purpose (pair TEXT NOT NULL, unit_key TEXT NOT NULL,"
                   " original_hash TEXT NOT NULL, original TEXT NOT NULL,"
                   " PRIMARY KEY (pair, unit_key, original_hash))"),
};

// External content: the index holds the trigrams, the units table the text. The units a
// transaction adds go into the index together at its end (UnitStore): a trigger would make
// FTS5 write its pending trigrams out for every single unit.
const QStringList FileIndex {
    QStringLiteral("CREATE VIRTUAL TABLE units_fts USING fts5(original, content='units',"
                   " content_rowid='id', tokenize='trigram', detail='none')"),
    QStringLiteral("CREATE TABLE trigram_units (trigram INTEGER PRIMARY KEY,"
                   " units INTEGER NOT NULL)"),
};

const QStringList ServerIndex {
    QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_trgm"),
    QStringLiteral("CREATE INDEX units_trigrams ON units USING gin (original gin_trgm_ops)"),
};

const QStringList ServerVersionTable {
    QStringLiteral("CREATE TABLE memory_schema (version INTEGER NOT NULL)"),
};

// Units of versions 1 to 3 kept the blanks around their texts and one file and key each. The
// old table is set aside, its index, triggers and the vocabulary of version 1 dropped, and its
// units stored anew.
const QStringList FileSetAside {
    QStringLiteral("DROP TRIGGER IF EXISTS units_added"),
    QStringLiteral("DROP TRIGGER IF EXISTS units_removed"),
    QStringLiteral("DROP TABLE IF EXISTS units_vocab"),
    QStringLiteral("DROP TABLE IF EXISTS units_fts"),
    QStringLiteral("DROP TABLE IF EXISTS trigram_units"),
    QStringLiteral("DROP INDEX units_unique"),
    QStringLiteral("DROP INDEX units_original"),
    QStringLiteral("ALTER TABLE units RENAME TO old_units"),
};

const QStringList ServerSetAside {
    QStringLiteral("DROP INDEX units_unique"),
    QStringLiteral("DROP INDEX units_original"),
    QStringLiteral("DROP INDEX units_trigrams"),
    QStringLiteral("ALTER TABLE units RENAME TO old_units"),
};

std::optional<int> SchemaVersion(QSqlDatabase& database, bool server, QString& error)
{
    QSqlQuery query(database);
    if (server) {
        if (!database.tables().contains(QStringLiteral("memory_schema")))
            return 0;
        if (!query.exec(QStringLiteral("SELECT max(version) FROM memory_schema"))) {
            error = query.lastError().text();
            return std::nullopt;
        }
    } else if (!query.exec(QStringLiteral("PRAGMA user_version"))) {
        error = query.lastError().text();
        return std::nullopt;
    }
    return query.next() ? query.value(0).toInt() : 0;
}

// "%1" stands for a key the database counts up, "%2" for a 64-bit key of the table's own; in the
// SQLite file, both are the row's id.
std::optional<QString> Run(QSqlDatabase& database, const QStringList& statements, bool server)
{
    QSqlQuery query(database);
    for (const QString& statement : statements) {
        const QString text = QString(statement)
                                 .replace(QLatin1String("%1"),
                                     server ? QLatin1String("BIGSERIAL") : QLatin1String("INTEGER"))
                                 .replace(QLatin1String("%2"),
                                     server ? QLatin1String("BIGINT") : QLatin1String("INTEGER"));
        if (!query.exec(text))
            return query.lastError().text();
    }
    return std::nullopt;
}

QStringList VersionStatements(bool server)
{
    if (server)
        return { QStringLiteral("INSERT INTO memory_schema VALUES (%1)").arg(MemorySchemaVersion) };
    return { QStringLiteral("PRAGMA user_version = %1").arg(MemorySchemaVersion),
        QStringLiteral("PRAGMA application_id = %1").arg(MemoryApplicationId) };
}

std::optional<qint64> Number(QSqlDatabase& database, const QString& pragma, QString& error)
{
    QSqlQuery query(database);
    if (query.exec(QStringLiteral("PRAGMA ") + pragma) && query.next())
        return query.value(0).toLongLong();
    error = query.lastError().text();
    return std::nullopt;
}

// Whether the file carries this program's mark; a server's database is the memory's own.
bool Marked(QSqlDatabase& database, bool server)
{
    QString error;
    return server
        || Number(database, QStringLiteral("application_id"), error) == MemoryApplicationId;
}

QString Unreadable(const QSqlDatabase& database, const QString& reason)
{
    return Tr("The memory %1 cannot be read: %2").arg(database.databaseName(), reason);
}

QString Newer()
{
    return Tr("The memory was made by a newer version of the program.");
}

// Stores the set-aside units of an older version anew, a few thousand at a time. Those kept
// no section: two units of one file and key may be a value and its correction, or two sections'
// values, so none is given up.
std::optional<QString> ConvertUnits(QSqlDatabase& database, bool server)
{
    QSqlQuery old(database);
    old.setForwardOnly(true);
    old.prepare(QStringLiteral("SELECT id, original, translation, source_language, target_language,"
                               " unit_key, file, changed FROM old_units WHERE id > ?"
                               " ORDER BY id LIMIT 5000"));
    UnitStore store(database, server, UnitStore::Saving::OnlyAdds);
    for (qint64 last = -1;;) {
        old.addBindValue(last);
        if (!old.exec())
            return old.lastError().text();
        QList<MemoryUnit> units;
        while (old.next()) {
            last = old.value(0).toLongLong();
            units.append(
                { old.value(1).toString(), old.value(2).toString(), old.value(3).toString(),
                    old.value(4).toString(), old.value(5).toString(), old.value(6).toString(),
                    QDateTime::fromSecsSinceEpoch(old.value(7).toLongLong(), Qt::UTC), {} });
        }
        if (units.isEmpty())
            break;
        for (const MemoryUnit& unit : units) {
            if (const std::optional<MemoryUnit> kept = RememberedUnit(unit)) {
                if (std::optional<QString> failed = store.Store(*kept))
                    return failed;
            }
        }
    }
    if (std::optional<QString> failed = store.Finish())
        return failed;
    return Run(database, { QStringLiteral("DROP TABLE old_units") }, server);
}

// Brings a memory of an older version (0: none yet) to this one; one of this version that lacks
// the program's mark only gets it.
std::optional<QString> Upgrade(QSqlDatabase& database, bool server, int version)
{
    const QStringList& index = server ? ServerIndex : FileIndex;
    std::optional<QString> failed;
    if (version == 0) {
        failed = Run(database, UnitTables + MarkTables + index, server);
        if (!failed && server)
            failed = Run(database, ServerVersionTable, server);
    } else if (version == SectionlessVersion) {
        failed = Run(database, AddedSections, server);
    } else if (version < MemorySchemaVersion) {
        failed
            = Run(database, (server ? ServerSetAside : FileSetAside) + UnitTables + index, server);
        if (!failed)
            failed = ConvertUnits(database, server);
    }
    if (!failed)
        failed = Run(database, VersionStatements(server), server);
    return failed;
}

// Two connections may open a new memory at once (the window's and its lookups'): the one that
// takes the write lock first makes the tables, the other then finds them.
std::optional<QString> LockSchema(QSqlDatabase& database, bool server)
{
    QSqlQuery query(database);
    if (server && !database.transaction())
        return database.lastError().text();
    const bool locked = server
        ? query.exec(QStringLiteral("SELECT pg_advisory_xact_lock(72530126)"))
        : query.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (locked)
        return std::nullopt;
    return query.lastError().text();
}

} // namespace

std::optional<QString> RecogniseFile(QSqlDatabase& database)
{
    QString error;
    const std::optional<qint64> pages = Number(database, QStringLiteral("page_count"), error);
    const std::optional<qint64> mark = Number(database, QStringLiteral("application_id"), error);
    const std::optional<qint64> version = Number(database, QStringLiteral("user_version"), error);
    if (!pages || !mark || !version)
        return Unreadable(database, error);
    if (*pages == 0)
        return std::nullopt;
    if (*mark == MemoryApplicationId)
        return *version > MemorySchemaVersion ? std::optional<QString>(Newer()) : std::nullopt;
    const QStringList tables = database.tables();
    const bool unmarkedMemory = *mark == 0 && *version >= 1 && *version <= MemorySchemaVersion
        && tables.contains(QStringLiteral("units"))
        && tables.contains(QStringLiteral("same_on_purpose"));
    if (unmarkedMemory)
        return std::nullopt;
    return Tr("%1 is another program's database, not a translation memory: it was left as it is.")
        .arg(database.databaseName());
}

std::optional<QString> MarkEmptyFile(QSqlDatabase& database)
{
    QString error;
    if (Number(database, QStringLiteral("page_count"), error) != 0)
        return std::nullopt;
    QSqlQuery query(database);
    if (query.exec(QStringLiteral("PRAGMA application_id = %1").arg(MemoryApplicationId)))
        return std::nullopt;
    return Tr("The memory cannot be created: %1").arg(query.lastError().text());
}

std::optional<QString> PrepareSchema(QSqlDatabase& database, bool server)
{
    QString error;
    std::optional<int> version = SchemaVersion(database, server, error);
    if (version == MemorySchemaVersion && Marked(database, server))
        return std::nullopt;
    if (const std::optional<QString> busy = LockSchema(database, server))
        return Unreadable(database, *busy);
    version = SchemaVersion(database, server, error);
    if (!version || *version > MemorySchemaVersion) {
        database.rollback();
        return version ? Newer() : Unreadable(database, error);
    }
    if (*version == MemorySchemaVersion && Marked(database, server)) {
        database.commit();
        return std::nullopt;
    }
    if (const std::optional<QString> failed = Upgrade(database, server, *version)) {
        database.rollback();
        return Tr("The memory cannot be created: %1").arg(*failed);
    }
    database.commit();
    return std::nullopt;
}
