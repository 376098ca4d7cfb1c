#pragma once

#include <QStringList>
#include <optional>

// Where a memory lives: a SQLite file on this machine, or a PostgreSQL server named by a
// "postgresql://" address whose options are libpq's own. A password never belongs to it: the
// server's clients take it from ~/.pgpass or PGPASSWORD.
struct MemoryLocation {
    enum class Kind {
        File,
        Server,
    };
    Kind Type = Kind::File;
    // The file's path, or the server's address without a password.
    QString Address;
    // True when the address as given held a password, which was dropped.
    bool DroppedPassword = false;

    bool IsServer() const { return Type == Kind::Server; }
};

// The file in the user's data folder that the memory lives in unless the user names another.
QString DefaultMemoryPath();

// A path or an address as the user gives it; empty means the default file.
MemoryLocation ParseMemoryLocation(const QString& pathOrAddress);

// The files of a memory on this machine: its own, and SQLite's log and shared memory beside it
// under the name given and under the real name a link leads to. None for a server.
QStringList MemoryFiles(const MemoryLocation& location);
