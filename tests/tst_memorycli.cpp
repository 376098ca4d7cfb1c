#include "clirun.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Commands = QList<QStringList>;

} // namespace

// quillomat-cli memory, run as scripts run it: each row runs some commands first, then the one
// whose output it checks.
class MemoryCliTest : public QObject {
    Q_OBJECT

private slots:
    void runs_data();
    void runs();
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
        << Commands { importGerman } << QStringList { "memory", "fill", "new.ini", "new.de.ini" }
        << 0
        << QStringList { "[Main]", u"Open=Datei öffnen"_qs, "Cancel=Anullieren", "Help=Hilfe",
               "Quit=Abbruch", "" }
        << QStringList { "Filled 1 of 1 values not translated." };
    QTest::newRow("exported TMX imported into another memory")
        << Commands { importGerman, { "memory", "export-tmx", "out.tmx" } }
        << QStringList { "memory", "--memory", "other.sqlite", "import-tmx", "out.tmx" } << 0
        << nothing << QStringList { "out.tmx: 2 units" };
    QTest::newRow("check names the other translation")
        << Commands { importGerman } << QStringList { "check", "new.ini", "new.de.ini" } << 1
        << nothing
        << QStringList {
               u"new.de.ini:3: warning: Line 5 translates the same original as “Abbruch”."_qs,
               u"new.de.ini:3: note: The memory translates the same original as “Abbrechen”."_qs,
               u"new.de.ini:5: warning: Line 3 translates the same original as “Anullieren”."_qs,
               u"new.de.ini:5: note: The memory translates the same original as “Abbrechen”."_qs,
               "3 of 4 values translated, 0 keys differ, 2 problems",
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

QTEST_GUILESS_MAIN(MemoryCliTest)
#include "tst_memorycli.moc"
