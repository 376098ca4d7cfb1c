#pragma once

#include <QSqlDatabase>
#include <optional>

// The tables of a memory, the same on both kinds of database: units, and the values marked
// as the same as their original on purpose. The SQLite file finds candidates through an FTS5
// trigram index and a count of units by trigram, the server through pg_trgm.
inline constexpr int MemorySchemaVersion = 3;

// Creates the tables on first use or brings older ones up to date, or tells why the database cannot
// hold a memory.
std::optional<QString> PrepareSchema(QSqlDatabase& database, bool server);
