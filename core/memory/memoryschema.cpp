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

// Version 1 made a vocabulary of the index that the trigram counts replaced.
const QStringList FileDropVocabulary {
    QStringLiteral("DROP TABLE IF EXISTS units_vocab"),
};

const QStringList ServerIndex {
    QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_trgm"),
    QStringLiteral("CREATE INDEX units_trigrams ON units USING gin (original gin_trgm_ops)"),
    QStringLiteral("CREATE TABLE memory_schema (version INTEGER NOT NULL)"),
};

std::optional<int> SchemaVersion(QSqlDatabase& database, bool server)
{
    QSqlQuery query(database);
    if (server) {
        if (!database.tables().contains(QStringLiteral("memory_schema")))
            return 0;
        if (!query.exec(QStringLiteral("SELECT max(version) FROM memory_schema")))
            return std::nullopt;
    } else if (!query.exec(QStringLiteral("PRAGMA user_version"))) {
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

QString VersionStatement(bool server)
{
    return server ? QStringLiteral("INSERT INTO memory_schema VALUES (%1)").arg(MemorySchemaVersion)
                  : QStringLiteral("PRAGMA user_version = %1").arg(MemorySchemaVersion);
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
    if (!failed && version < 3 && !server)
        failed = Run(database, FileDropVocabulary, server);
    if (!failed)
        failed = Run(database, { VersionStatement(server) }, server);
    return failed;
}

// Two connections may open a new memory at once (the window's and its lookups'): the one that
// takes the write lock first makes the tables, the other then finds them.
bool LockSchema(QSqlDatabase& database, bool server)
{
    QSqlQuery query(database);
    if (!server)
        return query.exec(QStringLiteral("BEGIN IMMEDIATE"));
    return database.transaction()
        && query.exec(QStringLiteral("SELECT pg_advisory_xact_lock(72530126)"));
}

} // namespace

std::optional<QString> PrepareSchema(QSqlDatabase& database, bool server)
{
    std::optional<int> version = SchemaVersion(database, server);
    if (version == MemorySchemaVersion)
        return std::nullopt;
    if (!LockSchema(database, server))
        return Tr("The memory cannot be read: %1").arg(database.lastError().text());
    version = SchemaVersion(database, server);
    if (!version || *version > MemorySchemaVersion) {
        database.rollback();
        return version ? Tr("The memory was made by a newer version of the program.")
                       : Tr("The memory cannot be read: %1").arg(database.lastError().text());
    }
    if (*version == MemorySchemaVersion) {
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
