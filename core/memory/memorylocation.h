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

// The memory the user chose in the window, as a path or an address; empty for the default file.
// The command line uses it too unless told another.
QString ChosenMemoryLocation();
// Remembers the user's choice, or says why not: a password is never stored in the settings.
std::optional<QString> ChooseMemoryLocation(const QString& location);

// A path or an address as the user gives it; empty means the default file.
MemoryLocation ParseMemoryLocation(const QString& pathOrAddress);

// The files of a memory on this machine: its own, and SQLite's log and shared memory beside it
// under the name given and under the real name a link leads to. None for a server.
QStringList MemoryFiles(const MemoryLocation& location);
