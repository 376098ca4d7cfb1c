#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the real quillomat-cli as CI systems and editors do, and reads its output and status.
class CliTest : public QObject {
    Q_OBJECT

private slots:
    void reportsAndExits_data();
    void reportsAndExits();
    void windowProgramAnswersHelpAndVersion_data();
    void windowProgramAnswersHelpAndVersion();
};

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
    QTest::newRow("problems with their lines")
        << QStringList { "check", "Language.ini" } << 1 << nothing
        << QStringList { u"Language.ini.New:3: warning: Placeholder “%s” is missing."_qs,
               u"Language.ini.New:4: warning: The key differs from the original line's key “Quit=”."_qs,
               "1 of 2 values translated, 1 keys differ, 1 problems" };
    QTest::newRow("translation named")
        << QStringList { "check", "clean.ini", "Language.ini.New" } << 1 << nothing
        << QStringList {
               u"Language.ini.New:3: warning: The key differs from the original line's key “Save=”."_qs,
               "Language.ini.New:4: warning: The original file has no line here.",
               "1 of 1 values translated, 2 keys differ, 0 problems"
           };
    QTest::newRow("unreadable file") << QStringList { "check", "missing.ini" } << 2 << nothing
                                     << QStringList { "missing.ini: error: No such language file.",
                                            "missing.ini.New: error: No such language file." };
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
    QTest::newRow("check says when a sync would line the files up")
        << QStringList { "check", "clean.ini", "moved.ini" } << 1 << nothing
        << QStringList {
               u"moved.ini:2: warning: The key differs from the original line's key “Open=”."_qs,
               u"moved.ini:3: warning: The key differs from the original line's key “Save=”."_qs,
               "0 of 0 values translated, 2 keys differ, 0 problems",
               "quillomat-cli sync clean.ini moved.ini would line the files up by key."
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
    // With Debian's German dictionary (hunspell-de-de); the language from the file's name.
    QTest::newRow("spelling in the translation's language")
        << QStringList { "check", "de.ini", "--spelling" } << 1 << nothing
        << QStringList { u"de.ini.New:3: warning: unknown word “Fehlr” (Fehl, Fehler…"_qs,
               "3 of 4 values translated, 0 keys differ, 1 problems" };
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
    const auto write = [&dir](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("Language.ini",
        "[Main]\r\nOpen=\xD6"
        "ffnen\r\nTitle=Copy %s\r\nQuit=Quit\r\n");
    write("Language.ini.New",
        "[Main]\r\nOpen=\xD6"
        "ffnen\r\nTitle=Kopieren\r\nEnde=Beenden\r\n");
    write("clean.ini", "[A]\nOpen=Open\nSave=Save\n");
    write("clean.ini.New", "[A]\nOpen=Offnen\nSave=Sichern\n");
    write("moved.ini", "[A]\nSave=Sichern\nOpen=Offnen\n");
    write("previous.ini", "[A]\nOpen=Open\nSave=Store\n");
    write("de.ini", "[A]\nOpen=&Open the file\nError=Error %s\nQuit=Quit\nHelp=Help\n");
    write("de.ini.New",
        "[A]\nOpen=Datei &\xC3\xB6\x66\x66nen\nError=Fehlr %s\nQuit=Quit\nHelp=Hilfe\n");
    write("words.txt", "Fehlr\n");
    if (QTest::currentDataTag() == QLatin1String("spelling with the personal word list")) {
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("data/quillomat/words"))));
        write("data/quillomat/words/de_DE.txt", "Fehlr\n");
    }

    QProcess cli;
    cli.setWorkingDirectory(dir.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(QUILLOMAT_CLI), arguments);
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    const QStringList errorLines = QString::fromUtf8(cli.readAllStandardError()).split(u'\n');
    QCOMPARE(cli.exitCode(), status);
    QCOMPARE(QString::fromUtf8(cli.readAllStandardOutput()).split(u'\n'), output);
    // A line ending in "…" stands for its start: the order of Hunspell's later suggestions may
    // change with the dictionary's version.
    QVERIFY(errorLines.size() >= errors.size());
    for (qsizetype i = 0; i < errors.size(); ++i) {
        if (errors.at(i).endsWith(u'…'))
            QVERIFY2(
                errorLines.at(i).startsWith(errors.at(i).chopped(1)), qPrintable(errorLines.at(i)));
        else
            QCOMPARE(errorLines.at(i), errors.at(i));
    }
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
