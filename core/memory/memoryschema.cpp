#include "memoryschema.h"

#include "trigramcounts.h"

#include <QCoreApplication>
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
const QStringList CommonTables {
    QStringLiteral("CREATE TABLE units (id %1 PRIMARY KEY, original TEXT NOT NULL,"
                   " translation TEXT NOT NULL, source_language TEXT NOT NULL,"
                   " target_language TEXT NOT NULL, unit_key TEXT NOT NULL, file TEXT NOT NULL,"
                   " changed BIGINT NOT NULL, length INTEGER NOT NULL,"
                   " original_hash TEXT NOT NULL, unit_hash TEXT NOT NULL)"),
    QStringLiteral("CREATE UNIQUE INDEX units_unique ON units"
                   " (source_language, target_language, unit_hash)"),
    QStringLiteral("CREATE INDEX units_original ON units (original_hash)"),
    QStringLiteral("CREATE TABLE same_on_purpose (pair TEXT NOT NULL, unit_key TEXT NOT NULL,"
                   " original_hash TEXT NOT NULL, original TEXT NOT NULL,"
                   " PRIMARY KEY (pair, unit_key, original_hash))"),
};

// External content: the index holds the trigrams, the units table the text.
const QStringList FileIndex {
    QStringLiteral("CREATE VIRTUAL TABLE units_fts USING fts5(original, content='units',"
                   " content_rowid='id', tokenize='trigram', detail='none')"),
    QStringLiteral("CREATE VIRTUAL TABLE units_vocab USING fts5vocab(units_fts, 'row')"),
    QStringLiteral("CREATE TRIGGER units_added AFTER INSERT ON units BEGIN"
                   " INSERT INTO units_fts (rowid, original) VALUES (new.id, new.original); END"),
    QStringLiteral("CREATE TRIGGER units_removed AFTER DELETE ON units BEGIN"
                   " INSERT INTO units_fts (units_fts, rowid, original)"
                   " VALUES ('delete', old.id, old.original); END"),
};

const QStringList FileTrigramCounts {
    QStringLiteral("CREATE TABLE trigram_units (trigram INTEGER PRIMARY KEY,"
                   " units INTEGER NOT NULL)"),
};

const QStringList ServerIndex {
    QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_trgm"),
    QStringLiteral("CREATE INDEX units_trigrams ON units USING gin (original gin_trgm_ops)"),
    QStringLiteral("CREATE TABLE memory_schema (version INTEGER NOT NULL)"),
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

std::optional<QString> Run(QSqlDatabase& database, const QStringList& statements, bool server)
{
    QSqlQuery query(database);
    for (const QString& statement : statements) {
        const QString text = statement.contains(QLatin1String("%1"))
            ? statement.arg(server ? QStringLiteral("BIGSERIAL") : QStringLiteral("INTEGER"))
            : statement;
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

// Brings a memory of an older version (0: none yet) to this one, step by step.
std::optional<QString> Upgrade(QSqlDatabase& database, bool server, int version)
{
    std::optional<QString> failed;
    if (version < 1) {
        failed = Run(database, CommonTables, server);
        if (!failed)
            failed = Run(database, server ? ServerIndex : FileIndex, server);
    }
    if (!failed && version < 2 && !server) {
        failed = Run(database, FileTrigramCounts, server);
        if (!failed)
            failed = RecountTrigrams(database);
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
