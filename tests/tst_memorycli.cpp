#include "clirun.h"
#include "memoryschema.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Commands = QList<QStringList>;

// What stands at the path given as --memory.
enum class MemoryFile {
    OtherProgramsDatabase,
    OtherProgramsMarkedDatabaseInWalMode,
    NewerVersionsMemory,
    NoDatabase,
    EmptyFile,
};

// Makes a SQLite file as another program, or a later version of this one, would.
void MakeDatabase(const QString& path, const QStringList& statements)
{
    {
        QSqlDatabase database
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        database.setDatabaseName(path);
        if (!database.open())
            qFatal("no database");
        for (const QString& statement : statements) {
            if (!QSqlQuery(database).exec(statement))
                qFatal("%s", qPrintable(statement));
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(MemoryFile)

// quillomat-cli memory, run as scripts run it: each row runs some commands first, then the one
// whose output it checks.
class MemoryCliTest : public QObject {
    Q_OBJECT

private slots:
    void runs_data();
    void runs();
    void fillKeepsTheBlanksOfEachLine();
    void opensOnlyItsOwnFiles_data();
    void opensOnlyItsOwnFiles();
};

void MemoryCliTest::runs_data()
{
    QTest::addColumn<Commands>("before");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("output");
    // Standard error from its start.
    QTest::addColumn<QStringList>("errors");

    const QStringList importGerman { "memory", "import", "en.ini", "de.ini" };
    const QStringList nothing { QString() };
    QTest::newRow("import pairs by key, lookup gives the best first")
        << Commands { importGerman } << QStringList { "memory", "lookup", "Open the files" } << 0
        << QStringList { u"92\tDatei öffnen\tOpen the file"_qs, "" } << QStringList {};
    QTest::newRow("import says what it added")
        << Commands {} << QStringList { "memory", "import", "en.ini", "de.ini", "fr.ini" } << 0
        << nothing << QStringList { "de.ini: 2 units", "fr.ini: 1 units" };
    QTest::newRow("lookup in one target language")
        << Commands { { "memory", "import", "en.ini", "de.ini", "fr.ini" } }
        << QStringList { "memory", "lookup", "--to", "French", "Cancel" } << 0
        << QStringList { "100\tAnnuler\tCancel", "" } << QStringList {};
    QTest::newRow("stats per language pair")
        << Commands { { "memory", "import", "en.ini", "de.ini", "fr.ini" } }
        << QStringList { "memory", "stats" } << 0 << QStringList { "en\tde\t2", "en\tfr\t1", "" }
        << QStringList {};
    QTest::newRow("fill keeps translated values")
        << Commands { importGerman }
        << QStringList { "memory", "fill", "--from", "en", "new.ini", "new.de.ini" } << 0
        << QStringList { "[Main]", u"Open=Datei öffnen"_qs, "Cancel=Anullieren", "Help=Hilfe",
               "Quit=Abbruch", "" }
        << QStringList { "Filled 1 of 1 values not translated." };
    QTest::newRow("fill names the language no one tells and fills nothing")
        << Commands { importGerman }
        << QStringList { "memory", "fill", "new.ini", "new.de.ini", "-o", "out.ini" } << 2
        << nothing
        << QStringList {
               "new.ini: error: the language of this file is unknown: give it with --from LANG"
           };
    QTest::newRow("import names the language no one tells and adds nothing")
        << Commands {} << QStringList { "memory", "import", "en.ini", "strings.ini" } << 2
        << nothing
        << QStringList {
               "strings.ini: error: the language of this file is unknown: give it with --to LANG"
           };
    QTest::newRow("delete says how many units went")
        << Commands { importGerman }
        << QStringList { "memory", "delete", "--from", "en", "--to", "German", "Cancel" } << 0
        << nothing << QStringList { "Deleted 1 units." };
    QTest::newRow("a deleted unit is no suggestion any more")
        << Commands { importGerman,
               { "memory", "delete", "--from", "en", "--to", "de", "Cancel", "Abbrechen" } }
        << QStringList { "memory", "lookup", "Cancel" } << 0 << nothing << QStringList {};
    QTest::newRow("delete needs both languages")
        << Commands { importGerman } << QStringList { "memory", "delete", "--to", "de", "Cancel" }
        << 2 << nothing
        << QStringList { "quillomat-cli: error: memory delete needs --from LANG and --to LANG" };
    QTest::newRow("exported TMX imported into another memory")
        << Commands { importGerman, { "memory", "export-tmx", "out.tmx" } }
        << QStringList { "memory", "--memory", "other.sqlite", "import-tmx", "out.tmx" } << 0
        << nothing << QStringList { "out.tmx: 2 units" };
    QTest::newRow("one key in two sections stays two units through TMX")
        << Commands { { "memory", "import", "sections_en.ini", "sections_de.ini" },
               { "memory", "export-tmx", "out.tmx" },
               { "memory", "--memory", "other.sqlite", "import-tmx", "out.tmx" } }
        << QStringList { "memory", "--memory", "other.sqlite", "stats" } << 0
        << QStringList { "en\tde\t2", "" } << QStringList {};
    QTest::newRow("check names the other translation")
        << Commands { importGerman } << QStringList { "check", "new.ini", "new.de.ini" } << 0
        << nothing
        << QStringList {
               u"new.de.ini:3: note: Line 5 translates the same original as “Abbruch”."_qs,
               u"new.de.ini:3: note: The memory translates the same original as “Abbrechen”."_qs,
               u"new.de.ini:5: note: Line 3 translates the same original as “Anullieren”."_qs,
               u"new.de.ini:5: note: The memory translates the same original as “Abbrechen”."_qs,
               "3 of 4 values translated, 0 keys differ, 0 problems",
           };
    QTest::newRow("a password in the address is never used nor shown")
        << Commands {}
        << QStringList { "memory", "--memory",
               "postgresql://anna:secret@127.0.0.1:9/team?connect_timeout=2", "stats" }
        << 2 << nothing
        << QStringList { "quillomat-cli: warning: the password in the address is ignored; give it "
                         "in ~/.pgpass or PGPASSWORD" };
    QTest::newRow("unknown memory command")
        << Commands {} << QStringList { "memory", "forget" } << 2 << nothing
        << QStringList {
               "quillomat-cli: error: unknown memory command or wrong number of arguments: forget"
           };
}

void MemoryCliTest::runs()
{
    QFETCH(Commands, before);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, output);
    QFETCH(QStringList, errors);

    QTemporaryDir folder;
    WriteTestFile(folder.path(), QStringLiteral("en.ini"),
        "[Main]\nOpen=Open the file\nCancel=Cancel\nHelp=Help\n");
    WriteTestFile(folder.path(), QStringLiteral("de.ini"),
        "[Main]\nCancel=Abbrechen\nOpen=Datei \xc3\xb6"
        "ffnen\nHelp=Help\n");
    WriteTestFile(folder.path(), QStringLiteral("fr.ini"), "[Main]\nCancel=Annuler\n");
    WriteTestFile(folder.path(), QStringLiteral("strings.ini"), "[Main]\nCancel=Abbrechen\n");
    WriteTestFile(folder.path(), QStringLiteral("sections_en.ini"),
        "[Open]\nTitle=Open a file\n[Save]\nTitle=Save the file\n");
    WriteTestFile(folder.path(), QStringLiteral("sections_de.ini"),
        "[Open]\nTitle=Eine Datei \xc3\xb6"
        "ffnen\n[Save]\nTitle=Die Datei speichern\n");
    WriteTestFile(folder.path(), QStringLiteral("new.ini"),
        "[Main]\nOpen=Open the file\nCancel=Cancel\nHelp=Help\nQuit=Cancel\n");
    WriteTestFile(folder.path(), QStringLiteral("new.de.ini"),
        "[Main]\nOpen=Open the file\nCancel=Anullieren\nHelp=Hilfe\nQuit=Abbruch\n");
    for (const QStringList& command : before)
        QCOMPARE(RunCli(folder.path(), command).Status, 0);
    const CliRun run = RunCli(folder.path(), arguments);
    QVERIFY2(!run.Errors.contains(QLatin1String("secret")), qPrintable(run.Errors));
    QCOMPARE(run.Status, status);
    QCOMPARE(run.Output.split(u'\n'), output);
    QCOMPARE(run.Errors.split(u'\n').mid(0, errors.size()), errors);
}

// Values learnt from `Key=Value` lines fill `Key = Value` lines, each keeping its own blanks
// and line ends.
void MemoryCliTest::fillKeepsTheBlanksOfEachLine()
{
    QTemporaryDir folder;
    const QString data = QFINDTESTDATA("data/memoryfill");
    for (const QString& name : QDir(data).entryList(QDir::Files))
        QVERIFY(QFile::copy(data + u'/' + name, folder.filePath(name)));
    QCOMPARE(
        RunCli(folder.path(), { "memory", "import", "learnt.en.ini", "learnt.de.ini" }).Status, 0);
    QCOMPARE(RunCli(folder.path(),
                 { "memory", "fill", "spaced.en.ini", "spaced.de.ini", "-o", "filled.ini" })
                 .Status,
        0);
    QFile filled(folder.filePath(QStringLiteral("filled.ini")));
    QFile expected(folder.filePath(QStringLiteral("spaced.de.expected.ini")));
    QVERIFY(filled.open(QIODevice::ReadOnly) && expected.open(QIODevice::ReadOnly));
    QCOMPARE(filled.readAll(), expected.readAll());
}

void MemoryCliTest::opensOnlyItsOwnFiles_data()
{
    QTest::addColumn<MemoryFile>("file");
    QTest::addColumn<QStringList>("arguments");
    // Empty when the file may become a memory; otherwise a part of why it is refused.
    QTest::addColumn<QString>("refusal");
    // The status when the memory is refused: check goes on without it.
    QTest::addColumn<int>("status");

    const QList<std::tuple<const char*, QStringList, int>> commands {
        { "import", { "memory", "import", "en.ini", "de.ini" }, 2 },
        { "import-tmx", { "memory", "import-tmx", "units.tmx" }, 2 },
        { "export-tmx", { "memory", "export-tmx", "out.tmx" }, 2 },
        { "fill", { "memory", "fill", "--from", "en", "new.ini", "new.de.ini", "-o", "out.ini" },
            2 },
        { "lookup", { "memory", "lookup", "Cancel" }, 2 },
        { "stats", { "memory", "stats" }, 2 },
        { "check", { "check", "new.ini", "new.de.ini" }, 0 },
    };
    const QList<std::tuple<const char*, MemoryFile, QString>> files {
        { "another program's database", MemoryFile::OtherProgramsDatabase,
            QStringLiteral("is another program's database") },
        { "another program's marked database in WAL mode",
            MemoryFile::OtherProgramsMarkedDatabaseInWalMode,
            QStringLiteral("is another program's database") },
        { "a newer version's memory", MemoryFile::NewerVersionsMemory,
            QStringLiteral("made by a newer version") },
        { "no database at all", MemoryFile::NoDatabase,
            QStringLiteral("cannot be read: file is not a database") },
        { "an empty file", MemoryFile::EmptyFile, QString() },
    };
    for (const auto& [fileName, file, refusal] : files) {
        for (const auto& [commandName, arguments, status] : commands) {
            QTest::addRow("%s, %s", fileName, commandName)
                << file << QStringList { "--memory", "m.sqlite" } + arguments << refusal << status;
        }
    }
}

void MemoryCliTest::opensOnlyItsOwnFiles()
{
    QFETCH(MemoryFile, file);
    QFETCH(QStringList, arguments);
    QFETCH(QString, refusal);
    QFETCH(int, status);

    QTemporaryDir folder;
    WriteTestFile(folder.path(), QStringLiteral("en.ini"), "[Main]\nCancel=Cancel\n");
    WriteTestFile(folder.path(), QStringLiteral("de.ini"), "[Main]\nCancel=Abbrechen\n");
    WriteTestFile(folder.path(), QStringLiteral("new.ini"), "[Main]\nCancel=Cancel\n");
    WriteTestFile(folder.path(), QStringLiteral("new.de.ini"), "[Main]\nCancel=Cancel\n");
    WriteTestFile(folder.path(), QStringLiteral("units.tmx"),
        "<tmx version=\"1.4\"><header srclang=\"en\"/><body><tu><tuv xml:lang=\"en\"><seg>Cancel"
        "</seg></tuv><tuv xml:lang=\"de\"><seg>Abbrechen</seg></tuv></tu></body></tmx>");
    const QString path = folder.filePath(QStringLiteral("m.sqlite"));
    switch (file) {
    case MemoryFile::OtherProgramsDatabase:
        MakeDatabase(path,
            { QStringLiteral("CREATE TABLE contacts (name TEXT)"),
                QStringLiteral("INSERT INTO contacts VALUES ('Anna')") });
        break;
    case MemoryFile::OtherProgramsMarkedDatabaseInWalMode:
        MakeDatabase(path,
            { QStringLiteral("PRAGMA application_id = 1234"),
                QStringLiteral("PRAGMA journal_mode = WAL"),
                QStringLiteral("CREATE TABLE units (original TEXT)") });
        break;
    case MemoryFile::NewerVersionsMemory:
        MakeDatabase(path,
            { QStringLiteral("PRAGMA application_id = %1").arg(MemoryApplicationId),
                QStringLiteral("PRAGMA user_version = %1").arg(MemorySchemaVersion + 1),
                QStringLiteral("CREATE TABLE units (original TEXT)") });
        break;
    case MemoryFile::NoDatabase:
        WriteTestFile(folder.path(), QStringLiteral("m.sqlite"), "[Main]\nCancel=Cancel\n");
        break;
    case MemoryFile::EmptyFile:
        WriteTestFile(folder.path(), QStringLiteral("m.sqlite"), {});
        break;
    }
    const QByteArray before = Contents(path);

    const CliRun run = RunCli(folder.path(), arguments);

    if (refusal.isEmpty()) {
        QVERIFY2(run.Status == 0 || run.Status == 1, qPrintable(run.Errors));
        QVERIFY(Contents(path).startsWith("SQLite format 3"));
        return;
    }
    QVERIFY2(run.Errors.contains(refusal), qPrintable(run.Errors));
    QCOMPARE(run.Status, status);
    QCOMPARE(Contents(path), before);
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("out.tmx"))));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("out.ini"))));
}

QTEST_GUILESS_MAIN(MemoryCliTest)
#include "tst_memorycli.moc"
