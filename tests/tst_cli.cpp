#include "clirun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

// Runs the real quillomat-cli as CI systems and editors do, and reads its output and status.
class CliTest : public QObject {
    Q_OBJECT

private slots:
    void reportsAndExits_data();
    void reportsAndExits();
    void checksForScripts();
    void checksByKeyForScripts();
    void windowProgramAnswersHelpAndVersion_data();
    void windowProgramAnswersHelpAndVersion();
};

namespace {

void WriteFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    QFile file(dir.filePath(QLatin1String(name)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void WriteFiles(const QTemporaryDir& dir)
{
    WriteFile(dir, "Language.ini",
        "[Main]\r\nOpen=\xD6"
        "ffnen\r\nTitle=Copy %s\r\nQuit=Quit\r\n");
    WriteFile(dir, "Language.ini.New",
        "[Main]\r\nOpen=\xD6"
        "ffnen\r\nTitle=Kopieren\r\nEnde=Beenden\r\n");
    WriteFile(dir, "clean.ini", "[A]\nOpen=Open\nSave=Save\n");
    WriteFile(dir, "clean.ini.New", "[A]\nOpen=Offnen\nSave=Sichern\n");
    WriteFile(dir, "settings.isl", "[LangOptions]\nLanguageName=English\n;DialogFontSize=8\n");
    WriteFile(dir, "settings.isl.New", "[LangOptions]\nLanguageName=Deutsch\n;DialogFontSize=8\n");
    WriteFile(dir, "moved.ini", "[A]\nSave=Sichern\nOpen=Offnen\n");
    WriteFile(dir, "previous.ini", "[A]\nOpen=Open\nSave=Store\n");
    WriteFile(dir, "de.ini", "[A]\nOpen=&Open the file\nError=Error %s\nQuit=Quit\nHelp=Help\n");
    WriteFile(dir, "de.ini.New",
        "[A]\nOpen=Datei &\xC3\xB6\x66\x66nen\nError=Fehlr %s\nQuit=Quit\nHelp=Hilfe\n");
    WriteFile(dir, "words.txt", "Fehlr\n");
    if (QTest::currentDataTag() == QLatin1String("spelling with the personal word list")) {
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("data/quillomat/words"))));
        WriteFile(dir, "data/quillomat/words/de_DE.txt", "Fehlr\n");
    }
    // A language folder: the original, three translations and a file of another kind.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("lang")));
    WriteFile(dir, "lang/Default.isl", "[A]\nOpen=Open\nSave=Save %s\nQuit=Quit\n");
    WriteFile(dir, "lang/German.isl", "[A]\nOpen=Offnen\nSave=Sichern %s\nQuit=Ende\n");
    WriteFile(dir, "lang/French.isl", "[A]\nOpen=Open\nSave=Save %s\nQuit=Quitter\n");
    WriteFile(dir, "lang/Spanish.isl", "[A]\nOpen=Abrir\nSave=Guardar\nQuit=Salir\n");
    WriteFile(dir, "lang/readme.txt", "Not a translation\n");
}

} // namespace

void CliTest::reportsAndExits_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // Standard output whole, line by line; standard error from its start.
    QTest::addColumn<QStringList>("output");
    QTest::addColumn<QStringList>("errors");

    const QStringList nothing { QString() };
    QTest::newRow("clean translation")
        << QStringList { "check", "clean.ini" } << 0 << nothing
        << QStringList { "2 of 2 values translated, 0 keys differ, 0 problems" };
    QTest::newRow("commented-out setting is no value")
        << QStringList { "check", "settings.isl" } << 0 << nothing
        << QStringList { "1 of 1 values translated, 0 keys differ, 0 problems" };
    QTest::newRow("problems with their lines")
        << QStringList { "check", "Language.ini" } << 1 << nothing
        << QStringList { u"Language.ini.New:3: warning: Placeholder “%s” is missing."_qs,
               u"Language.ini:4: note: The translation has no line for the key “Quit”."_qs,
               u"Language.ini.New:4: note: The original has no key “Ende”: readers of the translation ignore it."_qs,
               "1 of 3 values translated, paired by key, 1 key missing, 1 obsolete key, 1 "
               "problem" };
    QTest::newRow("translation named, of other sections: keys missing and obsolete")
        << QStringList { "check", "clean.ini", "Language.ini.New" } << 0 << nothing
        << QStringList { u"clean.ini:2: note: The translation has no line for the key “Open”."_qs,
               u"clean.ini:3: note: The translation has no line for the key “Save”."_qs,
               u"Language.ini.New:2: note: The original has no key “Open”: readers of the translation ignore it."_qs,
               u"Language.ini.New:3: note: The original has no key “Title”: readers of the translation ignore it."_qs,
               u"Language.ini.New:4: note: The original has no key “Ende”: readers of the translation ignore it."_qs,
               "0 of 2 values translated, paired by key, 2 keys missing, 3 obsolete keys, 0 "
               "problems" };
    QTest::newRow("unreadable file") << QStringList { "check", "missing.ini" } << 2 << nothing
                                     << QStringList { "missing.ini: error: No such language file.",
                                            "missing.ini.New: error: No such language file." };
    QTest::newRow("folder, file by file and the total")
        << QStringList { "check", "--folder", "lang", "--original", "Default.isl" } << 1 << nothing
        << QStringList { "lang/French.isl: 1 of 3 values translated, 0 keys differ, 0 "
                         "problems",
               "lang/German.isl: 3 of 3 values translated, 0 keys differ, 0 "
               "problems",
               u"lang/Spanish.isl:3: warning: Placeholder “%s” is missing."_qs,
               "lang/Spanish.isl: 3 of 3 values translated, 0 keys differ, 1 "
               "problem",
               "total: 7 of 9 values translated, 0 keys differ, 1 problem", "" };
    QTest::newRow("several translations named, all above the share asked for")
        << QStringList { "check", "lang/Default.isl", "lang/German.isl", "lang/French.isl",
               "--min-translated", "30" }
        << 0 << nothing
        << QStringList { "lang/German.isl: 3 of 3 values translated, 0 keys differ, 0 "
                         "problems",
               "lang/French.isl: 1 of 3 values translated, 0 keys differ, 0 "
               "problems",
               "total: 4 of 6 values translated, 0 keys differ, 0 problems" };
    QTest::newRow("a file below the share asked for")
        << QStringList { "check", "lang/Default.isl", "lang/French.isl", "--min-translated=50" }
        << 1 << nothing
        << QStringList {
               "lang/French.isl: error: 33.3% of the values translated, fewer than the 50.0% "
               "asked for",
               "1 of 3 values translated, 0 keys differ, 0 problems"
           };
    QTest::newRow("nothing translated is no problem by itself")
        << QStringList { "check", "clean.ini", "clean.ini" } << 0 << nothing
        << QStringList { "0 of 2 values translated, 0 keys differ, 0 problems" };
    QTest::newRow("nothing translated fails any share asked for")
        << QStringList { "check", "clean.ini", "clean.ini", "--min-translated", "1" } << 1
        << nothing
        << QStringList { "clean.ini: error: 0.0% of the values translated, fewer than the 1.0% "
                         "asked for" };
    QTest::newRow("folder and a missing translation named")
        << QStringList { "check", "lang/Default.isl", "lang/German.isl", "lang/Italian.isl" } << 2
        << nothing << QStringList { "lang/Italian.isl: error: No such language file." };
    QTest::newRow("folder without the original's name")
        << QStringList { "check", "--folder", "lang" } << 2 << nothing
        << QStringList { "quillomat-cli: error: check takes ORIGINAL [TRANS...] or --folder and "
                         "--original" };
    QTest::newRow("unknown format")
        << QStringList { "check", "clean.ini", "--format=xml" } << 2 << nothing
        << QStringList { "quillomat-cli: error: --format takes text or json, --min-translated a "
                         "percentage" };
    QTest::newRow("info") << QStringList { "info", "Language.ini" } << 0
                          << QStringList { "encoding: windows-1252", "byte order mark: no",
                                 "line ends: CR LF", "lines: 4", "" }
                          << QStringList();
    QTest::newRow("sync to standard output")
        << QStringList { "sync", "Language.ini", "clean.ini.New" } << 0
        << QStringList { "[Main]\r", u"Open=Öffnen\r"_qs, "Title=Copy %s\r", "Quit=Quit\r", "" }
        << QStringList();
    QTest::newRow("sync of an unreadable file writes no result")
        << QStringList { "sync", "Language.ini", "missing.ini" } << 2 << nothing
        << QStringList { "missing.ini: error: No such language file." };
    QTest::newRow("sync refuses two outputs")
        << QStringList { "sync", "clean.ini", "clean.ini.New", "-o", "x.ini", "--in-place" } << 2
        << nothing << QStringList { "quillomat-cli: error: -o and --in-place exclude each other" };
    QTest::newRow("keys in another order pair by key, no finding")
        << QStringList { "check", "clean.ini", "moved.ini" } << 0 << nothing
        << QStringList {
               "2 of 2 values translated, paired by key, 0 keys missing, 0 obsolete keys, 0 "
               "problems",
               ""
           };
    QTest::newRow("check with a previous original")
        << QStringList { "check", "clean.ini", "clean.ini.New", "--previous", "previous.ini" } << 1
        << nothing
        << QStringList {
               u"clean.ini.New:3: warning: The original changed since this was translated: “Store” → “Save”."_qs,
               "2 of 2 values translated, 0 keys differ, 0 problems, 1 originals changed"
           };
    QTest::newRow("sync with a previous original")
        << QStringList { "sync", "clean.ini", "moved.ini", "--previous", "previous.ini" } << 0
        << QStringList { "[A]", "Open=Offnen", "Save=Sichern", "" }
        << QStringList { "2 values kept.",
               "1 kept values translate an original that has changed since:",
               u"  [A] Save: Store → Save"_qs };
    QTest::newRow("sync with an unreadable previous original")
        << QStringList { "sync", "clean.ini", "moved.ini", "--previous", "missing.ini" } << 2
        << nothing << QStringList { "missing.ini: error: No such language file." };
    QTest::newRow("spelling in the translation's language")
        << QStringList { "check", "de.ini", "--spelling" } << 1 << nothing
        << QStringList { u"de.ini.New:3: warning: unknown word “Fehlr” (Fehl, Fehler…"_qs,
               "3 of 4 values translated, 0 keys differ, 1 problem" };
    QTest::newRow("spelling without it asked for")
        << QStringList { "check", "de.ini" } << 0 << nothing
        << QStringList { "3 of 4 values translated, 0 keys differ, 0 problems" };
    QTest::newRow("spelling with a word list for CI")
        << QStringList { "check", "de.ini", "--spelling", "--words", "words.txt" } << 0 << nothing
        << QStringList { "3 of 4 values translated, 0 keys differ, 0 problems" };
    QTest::newRow("spelling with the personal word list")
        << QStringList { "check", "de.ini", "--spelling" } << 0 << nothing
        << QStringList { "3 of 4 values translated, 0 keys differ, 0 problems" };
    QTest::newRow("spelling language named")
        << QStringList { "check", "clean.ini", "--spelling=de_DE" } << 1 << nothing
        << QStringList { u"clean.ini.New:2: warning: unknown word “Offnen” (Öffnen…"_qs };
    QTest::newRow("spelling of an unknown language")
        << QStringList { "check", "clean.ini", "--spelling" } << 0 << nothing
        << QStringList { "quillomat-cli: warning: the language of clean.ini.New is unknown; name "
                         "it with --spelling=LANG" };
    QTest::newRow("spelling language without a dictionary")
        << QStringList { "check", "clean.ini", "--spelling=tlh" } << 0 << nothing
        << QStringList { "quillomat-cli: warning: no spelling dictionary for tlh is installed; "
                         "spelling not checked" };
    QTest::newRow("unknown command")
        << QStringList { "frobnicate" } << 2 << nothing
        << QStringList { "quillomat-cli: error: unknown command or wrong number of files: "
                         "frobnicate" };
    QTest::newRow("unknown option")
        << QStringList { "check", "clean.ini", "--frobnicate" } << 2 << nothing
        << QStringList { "quillomat-cli: error: Unknown option 'frobnicate'." };
}

void CliTest::reportsAndExits()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, output);
    QFETCH(QStringList, errors);

    QTemporaryDir dir;
    WriteFiles(dir);
    const CliRun run = RunCli(dir.path(), arguments);
    QCOMPARE(run.Status, status);
    QCOMPARE(run.Output.split(u'\n'), output);
    // A line ending in "…" stands for its start: the order of Hunspell's later suggestions may
    // change with the dictionary's version.
    const QStringList errorLines = run.Errors.split(u'\n');
    QVERIFY(errorLines.size() >= errors.size());
    for (qsizetype i = 0; i < errors.size(); ++i) {
        if (errors.at(i).endsWith(u'…'))
            QVERIFY2(
                errorLines.at(i).startsWith(errors.at(i).chopped(1)), qPrintable(errorLines.at(i)));
        else
            QCOMPARE(errorLines.at(i), errors.at(i));
    }
}

// The same results as one JSON document on standard output, the problems with their lines.
void CliTest::checksForScripts()
{
    QTemporaryDir dir;
    WriteFiles(dir);
    const CliRun run = RunCli(dir.path(),
        { "check", "--folder", "lang", "--original", "Default.isl", "--min-translated", "50",
            "--format=json" });
    QCOMPARE(run.Status, 1);
    QCOMPARE(run.Errors, QString());
    const QJsonObject document = QJsonDocument::fromJson(run.Output.toUtf8()).object();
    QCOMPARE(document.value("original").toString(), QStringLiteral("lang/Default.isl"));
    QCOMPARE(document.value("minTranslated").toDouble(), 50.0);
    const QJsonArray files = document.value("files").toArray();
    QCOMPARE(files.size(), 3);
    const QJsonObject french = files.at(0).toObject();
    QCOMPARE(french.value("file").toString(), QStringLiteral("lang/French.isl"));
    QCOMPARE(french.value("translated").toInt(), 1);
    QCOMPARE(french.value("notTranslated").toInt(), 2);
    QVERIFY(french.value("belowMinimum").toBool());
    const QJsonObject spanish = files.at(2).toObject();
    QVERIFY(!spanish.value("belowMinimum").toBool());
    QCOMPARE(spanish.value("problems").toInt(), 1);
    const QJsonObject finding = spanish.value("findings").toArray().at(0).toObject();
    QCOMPARE(finding.value("line").toInt(), 3);
    QCOMPARE(finding.value("message").toString(), u"Placeholder “%s” is missing."_qs);
    const QJsonObject total = document.value("total").toObject();
    QCOMPARE(total.value("translated").toInt(), 7);
    QCOMPARE(total.value("values").toInt(), 9);
}

// A translation that lags behind: its missing keys count as not translated, at the original's
// line; a key twice is a problem.
void CliTest::checksByKeyForScripts()
{
    QTemporaryDir dir;
    WriteFiles(dir);
    WriteFile(dir, "lagging.ini", "; Deutsch\n[A]\nSave=Sichern %s\nOld=Alt\nsave=Retten %s\n");
    const CliRun run = RunCli(dir.path(),
        { "check", "lang/Default.isl", "lagging.ini", "--min-translated", "50", "--format=json" });
    QCOMPARE(run.Status, 1);
    const QJsonObject file = QJsonDocument::fromJson(run.Output.toUtf8())
                                 .object()
                                 .value("files")
                                 .toArray()
                                 .at(0)
                                 .toObject();
    QCOMPARE(file.value("values").toInt(), 3);
    QCOMPARE(file.value("translated").toInt(), 1);
    QCOMPARE(file.value("notTranslated").toInt(), 2);
    QCOMPARE(file.value("missingKeys").toInt(), 2);
    QCOMPARE(file.value("obsoleteKeys").toInt(), 1);
    QCOMPARE(file.value("duplicateKeys").toInt(), 1);
    QCOMPARE(file.value("problems").toInt(), 0);
    QCOMPARE(file.value("originalChanged").toInt(), 0);
    QCOMPARE(file.value("percentTranslated").toDouble(), 100.0 / 3);
    QVERIFY(file.value("belowMinimum").toBool());
    const QJsonObject missing = file.value("findings").toArray().at(0).toObject();
    QCOMPARE(missing.value("line").toInt(), 2);
    QVERIFY(missing.value("inOriginal").toBool());
    const QJsonObject twice = file.value("findings").toArray().last().toObject();
    QCOMPARE(twice.value("line").toInt(), 5);
    QVERIFY(!twice.value("inOriginal").toBool());
}

// The window program answers --help and --version, each the whole command line, without a
// window; any other command line is a path, so these are the only words it takes for itself.
void CliTest::windowProgramAnswersHelpAndVersion_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("help") << "--help"
                          << "Usage: " QUILLOMAT " [options] ORIGINAL";
    QTest::newRow("version") << "--version"
                             << "quillomat " QUILLOMAT_VERSION;
}

void CliTest::windowProgramAnswersHelpAndVersion()
{
    QFETCH(QString, argument);
    QFETCH(QString, firstLine);

    QProcess program;
    // No display: the answer must come before any window would need one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("none"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUILLOMAT), { argument });
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(program.readAllStandardOutput()).split(u'\n');
    QCOMPARE(lines.first(), firstLine);
    if (argument == QLatin1String("--help"))
        QVERIFY(lines.contains(QStringLiteral(
            "  -t, --translation <TRANSLATION>  The translation of ORIGINAL, under any name.")));
}

QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
