/*
 * Resolves where the translation memory lives and remembers the user's choice. ParseMemoryLocation
 * turns a path or a PostgreSQL address into a MemoryLocation and drops any password.
 * ChooseMemoryLocation uses it to refuse an address that held a password before writing the
 * trimmed text under "memory/location" in settings.ini. ChosenMemoryLocation reads that text back.
 * MemoryFiles lists the files of a memory on this machine.
 */
#include "memorylocation.h"

#include "pairsettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

QString DefaultMemoryPath()
{
    // The window and the command line share it, whatever each program is called.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/quillomat/memory/translation-memory.sqlite");
}

namespace {

const QString ChosenLocationKey = QStringLiteral("memory/location");

} // namespace

QString ChosenMemoryLocation()
{
    return SettingsFile(QStringLiteral("settings.ini")).value(ChosenLocationKey).toString();
}

std::optional<QString> ChooseMemoryLocation(const QString& location)
{
    // The check comes before writing: on refusal nothing is stored and only the message is
    // returned.
    if (ParseMemoryLocation(location).DroppedPassword)
        return QCoreApplication::translate("MemoryLocation",
            "A password is never stored in the settings. Leave it out of the address and give it "
            "in ~/.pgpass or PGPASSWORD.");
    SettingsFile(QStringLiteral("settings.ini")).setValue(ChosenLocationKey, location.trimmed());
    return std::nullopt;
}

MemoryLocation ParseMemoryLocation(const QString& pathOrAddress)
{
    const QString given = pathOrAddress.trimmed();
    // A blank or whitespace-only text means the default file.
    if (given.isEmpty())
        return { MemoryLocation::Kind::File, DefaultMemoryPath(), false };
    if (!given.startsWith(QLatin1String("postgresql://"))
        && !given.startsWith(QLatin1String("postgres://")))
        return { MemoryLocation::Kind::File, pathOrAddress, false };
    QUrl url(given);
    QUrlQuery options(url);
    // A password counts whether it sits in the address's user part or in a "password" option; both
    // are removed below.
    const bool hadPassword
        = !url.password().isEmpty() || options.hasQueryItem(QStringLiteral("password"));
    options.removeAllQueryItems(QStringLiteral("password"));
    url.setQuery(options);
    url.setPassword({});
    return { MemoryLocation::Kind::Server, url.toString(), hadPassword };
}

QStringList MemoryFiles(const MemoryLocation& location)
{
    if (location.IsServer())
        return {};
    QStringList names { location.Address };
    const QString real = QFileInfo(location.Address).canonicalFilePath();
    // canonicalFilePath is empty when the file does not exist, leaving only the given name. For
    // "mem.sqlite" that gives "mem.sqlite", "mem.sqlite-wal" and "mem.sqlite-shm", plus the same
    // three under the real path when a link leads elsewhere.
    if (!real.isEmpty() && real != location.Address)
        names.append(real);
    QStringList files;
    for (const QString& name : names)
        files << name << name + QStringLiteral("-wal") << name + QStringLiteral("-shm");
    return files;
}
