/*
 * Runs TranslationMemory and Glossary against a PostgreSQL server that initTestCase makes with
 * initdb and starts with pg_ctl in a temporary folder, reachable only over a Unix socket in that
 * folder. The whole test case is skipped when no server programs are found. Two TranslationMemory
 * objects opened on the same address stand for two people sharing one memory, so what one adds the
 * other must find. The first three tests share the "postgres" database, while each history row and
 * the older-memory test get a database of their own from MakeDatabase.
 */
#include "glossary.h"
#include "memoryhistory.h"
#include "translationmemory.h"

#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {

// The folder of PostgreSQL's server programs, empty when none is installed.
QString ServerPrograms()
{
    // Lists each version folder under /usr/lib/postgresql and takes the first, in listing order,
    // whose bin folder holds initdb.
    const QStringList versions
        = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& version : versions) {
        const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(version);
        if (QFile::exists(bin + QStringLiteral("/initdb")))
            return bin;
    }
    return {};
}

// initdb refuses to run as root: there the server runs as the postgres user.
bool Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // As root the program runs through runuser as the postgres user, which is why initTestCase
    // opens the temporary folder to other users.
    if (geteuid() == 0)
        process.start(QStringLiteral("runuser"),
            QStringList {
                QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), program }
                + arguments);
    else
        process.start(program, arguments);
    // Waits at most 120000 ms, two minutes, for the program to end.
    process.waitForFinished(120000);
    if (process.exitCode() != 0)
        qWarning("%s", process.readAllStandardError().constData());
    // Success needs both a normal exit and exit code 0; on a nonzero code the program's error
    // output is printed as a warning.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

// A team's memory on a throwaway server of its own, on a Unix socket in a temporary folder.
class PostgresMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sharesUnitsAndMarks();
    void findsCloseOnesThroughTrigrams();
    void sharesTheGlossary();
    void looksUpAfterHistory_data();
    void looksUpAfterHistory();
    void convertsAnOlderMemory();

private:
    // A new database on the server, made as the statements say.
    bool MakeDatabase(const QString& name, const QStringList& statements) const;
    QString Address(const QString& database = QStringLiteral("postgres")) const;

    QString m_bin;
    QTemporaryDir m_folder;
    bool m_started = false;
};

void PostgresMemoryTest::initTestCase()
{
    m_bin = ServerPrograms();
    if (m_bin.isEmpty())
        QSKIP("PostgreSQL's server programs are not installed (Debian package postgresql)");
    QVERIFY(m_folder.isValid());
    // The folder is readable, writable and searchable by others so that the postgres user, under
    // root, can put the data folder, the log and the socket in it.
    QFile::setPermissions(m_folder.path(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    const QString data = m_folder.filePath(QStringLiteral("data"));
    // "trust" lets any local connection in without a password, and the superuser is named memory,
    // as Address and MakeDatabase expect; --no-sync skips flushing the new data folder to disk.
    QVERIFY(Run(m_bin + QStringLiteral("/initdb"),
        { QStringLiteral("-D"), data, QStringLiteral("-A"), QStringLiteral("trust"),
            QStringLiteral("-U"), QStringLiteral("memory"), QStringLiteral("--no-sync") }));
    // -k puts the socket in the temporary folder, an empty listen_addresses opens no TCP port, and
    // -w makes pg_ctl return only once the server accepts connections.
    QVERIFY(Run(m_bin + QStringLiteral("/pg_ctl"),
        { QStringLiteral("-D"), data, QStringLiteral("-l"),
            m_folder.filePath(QStringLiteral("log")), QStringLiteral("-o"),
            QStringLiteral("-k %1 -c listen_addresses= -c fsync=off").arg(m_folder.path()),
            QStringLiteral("-w"), QStringLiteral("start") }));
    // Set only after a successful start, so cleanupTestCase stops only a server that runs.
    m_started = true;
}

void PostgresMemoryTest::cleanupTestCase()
{
    if (m_started) {
        // "immediate" stops the server at once without waiting for open connections; the data
        // folder goes when the QTemporaryDir is destroyed.
        Run(m_bin + QStringLiteral("/pg_ctl"),
            { QStringLiteral("-D"), m_folder.filePath(QStringLiteral("data")), QStringLiteral("-m"),
                QStringLiteral("immediate"), QStringLiteral("stop") });
    }
}

QString PostgresMemoryTest::Address(const QString& database) const
{
    return QStringLiteral("postgresql://memory@/%1?host=%2").arg(database, m_folder.path());
}

void PostgresMemoryTest::sharesUnitsAndMarks()
{
    TranslationMemory anna;
    // Each of these calls is expected to report no error, that is std::nullopt.
    QCOMPARE(anna.Open(ParseMemoryLocation(Address())), std::nullopt);
    QCOMPARE(
        anna.Add({ { QStringLiteral("Cancel"), QStringLiteral("Abbrechen"), QStringLiteral("en"),
            QStringLiteral("de"), QStringLiteral("Cancel"), QStringLiteral("de.ini"), {}, {} } }),
        std::nullopt);
    QCOMPARE(anna.MarkSameOnPurpose(
                 QStringLiteral("/p/de.ini"), QStringLiteral("Ok"), QStringLiteral("OK"), true),
        std::nullopt);

    TranslationMemory ben;
    QCOMPARE(ben.Open(ParseMemoryLocation(Address())), std::nullopt);
    // ben gives only the target language and still finds anna's unit as an exact match at 100
    // percent.
    const Suggestions found = ben.Lookup(QStringLiteral("Cancel"), { {}, QStringLiteral("de") });
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().Percent, 100);
    QCOMPARE(found.first().Unit.Translation, QStringLiteral("Abbrechen"));
    // The mark anna made is seen through ben's connection too.
    QCOMPARE(ben.SameOnPurpose(QStringLiteral("/p/de.ini")).size(), 1);
    QCOMPARE(ben.Stats().first().Units, 1);
}

void PostgresMemoryTest::findsCloseOnesThroughTrigrams()
{
    TranslationMemory memory;
    QCOMPARE(memory.Open(ParseMemoryLocation(Address())), std::nullopt);
    QCOMPARE(memory.Add({ { QStringLiteral("Open the file"), QStringLiteral("Datei öffnen"),
                              QStringLiteral("en"), QStringLiteral("de"), {}, {}, {}, {} },
                 { QStringLiteral("Close the window"), QStringLiteral("Fenster schließen"),
                     QStringLiteral("en"), QStringLiteral("de"), {}, {}, {}, {} } }),
        std::nullopt);
    // "Open the files" differs from the stored "Open the file" by one letter and comes back at 92
    // percent, while "Close the window" is not returned at all.
    const Suggestions found = memory.Lookup(QStringLiteral("Open the files"), {});
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().Percent, 92);
    QCOMPARE(found.first().Unit.Translation, QStringLiteral("Datei öffnen"));
}

void PostgresMemoryTest::sharesTheGlossary()
{
    TranslationMemory anna;
    QCOMPARE(anna.Open(ParseMemoryLocation(Address())), std::nullopt);
    Glossary annasGlossary(anna);
    QCOMPARE(annasGlossary.Open(), std::nullopt);
    GlossaryTerm file { QStringLiteral("file"), QStringLiteral("Datei"), {}, TermKind::Preferred,
        QStringLiteral("en"), QStringLiteral("de") };
    const GlossaryTerm folder { QStringLiteral("folder"), QStringLiteral("Ordner"), {},
        TermKind::Forbidden, QStringLiteral("en"), QStringLiteral("de") };
    QCOMPARE(annasGlossary.Add({ file, folder }), std::nullopt);
    // Adding the same term again with a note is expected to update it, not to add a second entry:
    // ben sees exactly two terms, file with its note.
    file.Note = QStringLiteral("never Akte");
    QCOMPARE(annasGlossary.Add({ file }), std::nullopt);

    TranslationMemory ben;
    QCOMPARE(ben.Open(ParseMemoryLocation(Address())), std::nullopt);
    Glossary bensGlossary(ben);
    QCOMPARE(bensGlossary.Open(), std::nullopt);
    // A target of de_AT still finds the terms stored for de.
    QCOMPARE(bensGlossary.Terms({ QStringLiteral("en"), QStringLiteral("de_AT") }),
        (GlossaryTerms { file, folder }));
}

void PostgresMemoryTest::looksUpAfterHistory_data()
{
    AddLookupAfterHistoryRows();
}

// Each row in a database of its own on the one server.
void PostgresMemoryTest::looksUpAfterHistory()
{
    // The counter gives each data row its own name, history1, history2 and so on, since CREATE
    // DATABASE fails on a name that already exists.
    static int rows = 0;
    const QString database = QStringLiteral("history%1").arg(++rows);
    // No statements: the database is bare, so Open must lay out the memory itself.
    QVERIFY(MakeDatabase(database, {}));
    TranslationMemory memory;
    QCOMPARE(memory.Open(ParseMemoryLocation(Address(database))), std::nullopt);
    CheckLookupAfterHistory(memory);
}

// A team's memory as the version before left it: units with the blanks of their lines, two
// values under one file and key, a version number.
void PostgresMemoryTest::convertsAnOlderMemory()
{
    // A template for one old-style row: %1 original, %2 translation, %3 key, %4 the changed value;
    // original_hash holds the original and unit_hash the original and translation joined.
    const QString unit = QStringLiteral(
        "INSERT INTO units (original, translation, source_language, target_language, unit_key,"
        " file, changed, length, original_hash, unit_hash) VALUES ('%1', '%2', 'en', 'de', '%3',"
        " '/p/de.ini', %4, 0, '%1', '%1%2')");
    // The older tables with BIGSERIAL, a trigram index, schema version 2 and four rows: one with a
    // leading blank in both texts, two Quit values under one file and key changed at 100 and 300,
    // and a VERSION row.
    QVERIFY(MakeDatabase(QStringLiteral("older"),
        OlderMemoryTables(QStringLiteral("BIGSERIAL"))
            + QStringList {
                QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_trgm"),
                QStringLiteral(
                    "CREATE INDEX units_trigrams ON units USING gin (original gin_trgm_ops)"),
                QStringLiteral("CREATE TABLE memory_schema (version INTEGER NOT NULL)"),
                QStringLiteral("INSERT INTO memory_schema VALUES (2)"),
                unit.arg(QStringLiteral(" Save state"), QStringLiteral(" Spielstand speichern"),
                    QStringLiteral("Save"), QStringLiteral("100")),
                unit.arg(QStringLiteral("Quit"), QStringLiteral("Abbruch"), QStringLiteral("Quit"),
                    QStringLiteral("100")),
                unit.arg(QStringLiteral("Quit"), QStringLiteral("Beenden"), QStringLiteral("Quit"),
                    QStringLiteral("300")),
                unit.arg(QStringLiteral("9.6.0"), QStringLiteral("6.2.0"),
                    QStringLiteral("VERSION"), QStringLiteral("100")),
            }));
    TranslationMemory memory;
    QCOMPARE(memory.Open(ParseMemoryLocation(Address(QStringLiteral("older")))), std::nullopt);
    const LanguagePair german { QStringLiteral("en"), QStringLiteral("de") };
    // After conversion "Save state" matches at 100 percent without the leading blank that the old
    // row had.
    QCOMPARE(memory.Lookup(QStringLiteral("Save state"), german).value(0).Percent, 100);
    // Of the two Quit values the one changed at 300 is the one found.
    QCOMPARE(memory.Lookup(QStringLiteral("Quit"), german).value(0).Unit.Translation,
        QStringLiteral("Beenden"));
    // The four old rows count as three units once converted.
    QCOMPARE(memory.Stats().value(0).Units, 3);
    QCOMPARE(memory.Add({ { QStringLiteral("Open the file"), QStringLiteral("Datei öffnen"),
                 QStringLiteral("en"), QStringLiteral("de"), {}, {}, {}, {} } }),
        std::nullopt);
    // Adding works on the converted tables and raises the count from three to four.
    QCOMPARE(memory.Stats().value(0).Units, 4);
}

bool PostgresMemoryTest::MakeDatabase(const QString& name, const QStringList& statements) const
{
    bool made = true;
    {
        // The connection is named after the database, so each call has its own; it lives in an
        // inner block because removeDatabase below needs every QSqlDatabase handle on it gone.
        QSqlDatabase server = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        server.setUserName(QStringLiteral("memory"));
        server.setHostName(m_folder.path());
        server.setDatabaseName(QStringLiteral("postgres"));
        // First connects to the "postgres" database to create the new one, then reconnects to the
        // new one; once made is false the && skips every later open and statement.
        made = server.open()
            && QSqlQuery(server).exec(QStringLiteral("CREATE DATABASE %1").arg(name));
        server.close();
        server.setDatabaseName(name);
        made = made && server.open();
        for (const QString& statement : statements)
            made = made && QSqlQuery(server).exec(statement);
        server.close();
    }
    QSqlDatabase::removeDatabase(name);
    return made;
}

QTEST_GUILESS_MAIN(PostgresMemoryTest)
#include "tst_postgresmemory.moc"
