#pragma once

#include <QSqlDatabase>
#include <optional>

// The tables of a memory, the same on both kinds of database: units, the files and keys they
// were saved under, and the values marked as the same as their original on purpose. The SQLite
// file finds candidates through an FTS5 trigram index and a count of units by trigram, the
// server through pg_trgm.
inline constexpr int MemorySchemaVersion = 5;

// What a SQLite file of this program's memory holds as its application_id ("QLMT"), set as
// the first byte of it is written: the program opens no other database for writing.
inline constexpr qint64 MemoryApplicationId = 0x514C4D54;

// Whether the SQLite file the connection opened is a memory of this program (one of an older
// version, made before the mark, too) or an empty file that may become one; otherwise why it
// is left as it is. Reads only: another program's database, or a memory of a newer version,
// keeps every byte.
std::optional<QString> RecogniseFile(QSqlDatabase& database);
// Marks an empty file as a memory of this program before anything else is written to it.
std::optional<QString> MarkEmptyFile(QSqlDatabase& database);

// Creates the tables on first use or brings older ones up to date, or tells why the database cannot
// hold a memory.
std::optional<QString> PrepareSchema(QSqlDatabase& database, bool server);
