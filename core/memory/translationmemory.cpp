/*
 * Connects one TranslationMemory to a SQLite file or a PostgreSQL server through a Qt SQL
 * connection with a name of its own, and reads and writes units and same-on-purpose marks through
 * it. Open chooses the driver from the location, makes a file owner-only before SQLite touches it,
 * sets up the connection, checks a file and tunes it, then prepares the schema. Every other method
 * fetches the connection by name without opening it, so they rely on Open having succeeded. Add
 * keeps a file's trigram counts in step with its units inside the same transaction. The reading
 * methods return what they found, or nothing when a query fails.
 */
#include "translationmemory.h"

#include "memoryschema.h"
#include "memorysql.h"
#include "trigramcounts.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("TranslationMemory", text);
}

// The counter is shared by the whole process and raised atomically, so objects made on several
// threads still get distinct names, and no two objects share one Qt connection.
QString NewConnectionName()
{
    static QAtomicInt next;
    return QStringLiteral("quillomat-memory-%1").arg(next.fetchAndAddRelaxed(1));
}

// Translations may be confidential before release: the file is its owner's alone, in a
// folder of the owner's alone when the memory makes that folder.
std::optional<QString> CreatePrivateFile(const QString& path)
{
    // A file that already exists is left as it is, permissions included.
    const QFileInfo file(path);
    if (file.exists())
        return std::nullopt;
    // Only a folder made here is set to owner-only; a folder that already existed keeps its
    // permissions.
    if (!file.dir().exists()) {
        if (!QDir().mkpath(file.absolutePath()))
            return Tr("The folder %1 cannot be made.").arg(file.absolutePath());
        QFile::setPermissions(file.absolutePath(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QFile created(path);
    // NewOnly fails rather than truncates when the file has appeared since the check above.
    if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        // Another connection may have made it a moment ago.
        if (QFileInfo::exists(path))
            return std::nullopt;
        return Tr("The memory %1 cannot be made: %2").arg(path, created.errorString());
    }
    // The file stays empty; SQLite fills it when the connection opens it.
    created.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return std::nullopt;
}

void SetUpFile(QSqlDatabase& database, const QString& path)
{
    database.setDatabaseName(path);
    // A connection waits up to 5000 ms for a lock that another connection to the same file holds,
    // rather than failing at once.
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
}

// Everything but the password, which libpq takes from ~/.pgpass or PGPASSWORD.
void SetUpServer(QSqlDatabase& database, const QString& address)
{
    const QUrl url(address);
    database.setHostName(url.host());
    database.setPort(url.port(-1));
    database.setUserName(url.userName());
    // The path starts with a slash, which is not part of the database name.
    database.setDatabaseName(url.path().mid(1));
    QStringList options;
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        options.append(name + u'=' + value);
    database.setConnectOptions(options.join(u';'));
}

} // namespace

TranslationMemory::TranslationMemory()
    : m_connection(NewConnectionName())
{
}

// The handle taken here is a temporary that is gone before removeDatabase, so no handle is still
// held when the connection is removed.
TranslationMemory::~TranslationMemory()
{
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

std::optional<QString> TranslationMemory::Open(const MemoryLocation& location)
{
    // Stored before any check, so Address() names the memory even when opening fails.
    m_location = location;
    const QString driver
        = location.IsServer() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
    if (!QSqlDatabase::isDriverAvailable(driver))
        return Tr("Qt's %1 database driver is not installed.").arg(driver);
    // The file is made before the driver opens it, so SQLite opens the owner-only file rather than
    // making one with default permissions.
    if (!location.IsServer()) {
        if (std::optional<QString> failed = CreatePrivateFile(location.Address))
            return failed;
    }
    QSqlDatabase database = QSqlDatabase::addDatabase(driver, m_connection);
    if (location.IsServer())
        SetUpServer(database, location.Address);
    else
        SetUpFile(database, location.Address);
    if (!database.open())
        return Tr("The memory %1 cannot be opened: %2")
            .arg(location.Address, database.lastError().text());
    if (!location.IsServer()) {
        // A file that RecogniseFile refuses, or that MarkEmptyFile cannot mark, is closed and its
        // reason returned.
        std::optional<QString> refused = RecogniseFile(database);
        if (!refused)
            refused = MarkEmptyFile(database);
        if (refused) {
            database.close();
            return refused;
        }
        // Lookups in the background read while a save writes.
        QSqlQuery(QStringLiteral("PRAGMA journal_mode=WAL"), database);
        // With WAL, NORMAL syncs at checkpoints rather than at every commit; commits stay atomic.
        QSqlQuery(QStringLiteral("PRAGMA synchronous=NORMAL"), database);
        // A lookup reads pages all over a large memory: mapped, they are not copied for each.
        QSqlQuery(QStringLiteral("PRAGMA mmap_size=1073741824"), database);
    }
    // Runs for both kinds of memory; on failure the connection is closed but stays registered
    // until the destructor.
    std::optional<QString> failed = PrepareSchema(database, location.IsServer());
    if (failed)
        database.close();
    return failed;
}

bool TranslationMemory::IsOpen() const
{
    return QSqlDatabase::database(m_connection, false).isOpen();
}

std::optional<QString> TranslationMemory::Add(const QList<MemoryUnit>& units)
{
    QSqlDatabase database = QSqlDatabase::database(m_connection, false);
    // All units of the call are committed together or not at all.
    database.transaction();
    QSqlQuery insert(database);
    // A unit whose languages and unit hash the memory already holds affects no row, which sends it
    // to the renewal below.
    insert.prepare(QStringLiteral(
        "INSERT INTO units (original, translation, source_language, target_language, unit_key,"
        " file, changed, length, original_hash, unit_hash) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
        " ON CONFLICT (source_language, target_language, unit_hash) DO NOTHING"));
    QSqlQuery renew(database);
    renew.prepare(QStringLiteral("UPDATE units SET unit_key = ?, file = ?, changed = ?"
                                 " WHERE source_language = ? AND target_language = ?"
                                 " AND unit_hash = ?"));
    TrigramCounts counts;
    std::optional<QString> failed;
    for (const MemoryUnit& unit : units) {
        BindUnit(insert, unit);
        if (!insert.exec()) {
            failed = insert.lastError().text();
            break;
        }
        // One row affected means the unit is new; only new rows are counted, so each stored
        // original adds its trigrams once.
        if (insert.numRowsAffected() == 1) {
            if (!m_location.IsServer())
                CountTrigrams(counts, unit.Original);
            continue;
        }
        // The held unit takes this unit's key, file and change time.
        BindRenewal(renew, unit);
        if (!renew.exec()) {
            failed = renew.lastError().text();
            break;
        }
    }
    // The counts are written inside the same transaction, so a failure loses them together with
    // the units.
    if (!failed && !m_location.IsServer())
        failed = AddTrigramCounts(database, counts);
    if (!failed && !database.commit())
        failed = database.lastError().text();
    if (!failed)
        return std::nullopt;
    // For example, a failure at the third of ten units leaves none of the ten stored.
    database.rollback();
    return Tr("The memory cannot store the units: %1").arg(*failed);
}

QHash<QString, QString> TranslationMemory::ExactTranslations(
    const QStringList& originals, const LanguagePair& languages, const QString& exceptFile) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // The hash narrows the search and the text comparison rules out two originals with one hash.
    // An empty exceptFile turns the file condition off. The newest change wins, and of two with
    // the same time the one added last.
    query.prepare(QStringLiteral("SELECT translation FROM units WHERE original_hash = ?"
                                 " AND original = ? AND (? = '' OR file <> ?) AND %1"
                                 " ORDER BY changed DESC, id DESC LIMIT 1")
                      .arg(LanguageFilter()));
    QHash<QString, QString> found;
    for (const QString& original : originals) {
        // An original given twice is looked up once.
        if (found.contains(original))
            continue;
        BindTexts(query, { TextHash(original), original, exceptFile, exceptFile });
        BindLanguages(query, languages);
        // An original with no match, or whose query fails, is left out of the result.
        if (query.exec() && query.next())
            found.insert(original, query.value(0).toString());
    }
    return found;
}

QList<MemoryUnit> TranslationMemory::Units(const LanguagePair& languages) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // Rows are read once in order, so the query need not keep those already read.
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM units WHERE %2 ORDER BY id")
                      .arg(UnitColumns(), LanguageFilter()));
    BindLanguages(query, languages);
    QList<MemoryUnit> units;
    if (query.exec()) {
        while (query.next())
            units.append(UnitFrom(query));
    }
    return units;
}

// Pairs come sorted by source language, then target language.
QList<PairCount> TranslationMemory::Stats() const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    QList<PairCount> counts;
    if (query.exec(QStringLiteral("SELECT source_language, target_language, count(*) FROM units"
                                  " GROUP BY source_language, target_language ORDER BY 1, 2"))) {
        while (query.next()) {
            counts.append({ { query.value(0).toString(), query.value(1).toString() },
                query.value(2).toLongLong() });
        }
    }
    return counts;
}

std::optional<QString> TranslationMemory::MarkSameOnPurpose(
    const QString& pair, const QString& key, const QString& original, bool marked)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(marked
            ? QStringLiteral("INSERT INTO same_on_purpose (pair, unit_key, original_hash, original)"
                             " VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING")
            : QStringLiteral("DELETE FROM same_on_purpose WHERE pair = ? AND unit_key = ?"
                             " AND original_hash = ?"));
    // The first three values serve both statements; only the insert takes the original as a
    // fourth. Unmarking matches by the original's hash alone.
    BindTexts(query, { pair, key, TextHash(original) });
    if (marked)
        BindTexts(query, { original });
    // Marking a unit already marked conflicts and leaves the existing row as it is.
    if (!query.exec())
        return Tr("The memory cannot keep the mark: %1").arg(query.lastError().text());
    return std::nullopt;
}

QSet<QPair<QString, QString>> TranslationMemory::SameOnPurpose(const QString& pair) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // Each mark comes back as its key and original.
    query.prepare(QStringLiteral("SELECT unit_key, original FROM same_on_purpose WHERE pair = ?"));
    BindTexts(query, { pair });
    QSet<QPair<QString, QString>> marks;
    if (query.exec()) {
        while (query.next())
            marks.insert({ query.value(0).toString(), query.value(1).toString() });
    }
    return marks;
}
