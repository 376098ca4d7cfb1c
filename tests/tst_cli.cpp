/*
 * Tests the command-line program end to end. Each test writes fixture files into a fresh temporary
 * directory, runs the program through RunCli with that directory's path and arguments that name
 * files relative to it, and checks the exit status together with standard output and standard
 * error. reportsAndExits covers the text reports of check, info and sync row by row. The other
 * tests parse the JSON report, run pseudo-translations back through check, and start the window
 * program with --help and --version without a display.
 */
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
#include <sys/stat.h>

// Runs the real quillomat-cli as CI systems and editors do, and reads its output and status.
class CliTest : public QObject {
    Q_OBJECT

private slots:
    // Each _data slot fills the table its namesake reads with QFETCH, and QTest runs the namesake
    // once per row.
    void reportsAndExits_data();
    void reportsAndExits();
    void checksForScripts();
    void pseudoTranslationPassesTheCheck_data();
    void pseudoTranslationPassesTheCheck();
    void checksByKeyForScripts();
    void windowProgramAnswersHelpAndVersion_data();
    void windowProgramAnswersHelpAndVersion();
};

namespace {

// Writes the bytes exactly as given, so fixture encodings and line ends reach the program
// unchanged. A failed QVERIFY returns from this helper only: the failure is recorded and the
// caller goes on.
void WriteFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    QFile file(dir.filePath(QLatin1String(name)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Writes every fixture any reportsAndExits row may name, so rows differ only in their arguments. A
// file X and X.New form an original and its translation.
void WriteFiles(const QTemporaryDir& dir)
{
    // CR LF line ends and a byte outside ASCII; the info row reads its encoding and line ends from
    // this file. The translation drops Title's %s (the one problem), lacks Quit and adds Ende.
    WriteFile(dir, "Language.ini",
        "[Main]\r\nOpen=\xD6"
        "ffnen\r\nTitle=Copy %s\r\nQuit=Quit\r\n");
    WriteFile(dir, "Language.ini.New",
        "[Main]\r\nOpen=\xD6"
        "ffnen\r\nTitle=Kopieren\r\nEnde=Beenden\r\n");
    // Every value translated: the baseline for a check with no findings.
    WriteFile(dir, "clean.ini", "[A]\nOpen=Open\nSave=Save\n");
    WriteFile(dir, "clean.ini.New", "[A]\nOpen=Offnen\nSave=Sichern\n");
    // The commented-out line is not counted, so LanguageName is the only value: 1 of 1.
    WriteFile(dir, "settings.isl", "[LangOptions]\nLanguageName=English\n;DialogFontSize=8\n");
    WriteFile(dir, "settings.isl.New", "[LangOptions]\nLanguageName=Deutsch\n;DialogFontSize=8\n");
    // clean.ini.New's keys in reverse order, for pairing by key with no finding.
    WriteFile(dir, "moved.ini", "[A]\nSave=Sichern\nOpen=Offnen\n");
    // Differs from clean.ini only in Save's value, so --previous reports that one original as
    // changed.
    WriteFile(dir, "previous.ini", "[A]\nOpen=Open\nSave=Store\n");
    // Quit stays untranslated, so 3 of 4 values count as translated, and Error's value carries the
    // word that spelling rows expect to be unknown.
    WriteFile(dir, "de.ini", "[A]\nOpen=&Open the file\nError=Error %s\nQuit=Quit\nHelp=Help\n");
    WriteFile(dir, "de.ini.New",
        "[A]\nOpen=Datei &\xC3\xB6\x66\x66nen\nError=Fehlr %s\nQuit=Quit\nHelp=Hilfe\n");
    // A word list that accepts that word, for the --words row.
    WriteFile(dir, "words.txt", "Fehlr\n");
    // Only this tag gets the personal word list, so the other spelling rows still see the word as
    // unknown.
    if (QTest::currentDataTag() == QLatin1String("spelling with the personal word list")) {
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("data/quillomat/words"))));
        WriteFile(dir, "data/quillomat/words/de_DE.txt", "Fehlr\n");
    }
    // A language folder: the original, three translations and a file of another kind.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("lang")));
    // French leaves two values unchanged (1 of 3) and Spanish drops %1, the folder's one problem;
    // readme.txt is not of the original's kind and gets no report line.
    WriteFile(dir, "lang/Default.isl", "[A]\nOpen=Open\nSave=Save %1\nQuit=Quit\n");
    WriteFile(dir, "lang/German.isl", "[A]\nOpen=Offnen\nSave=Sichern %1\nQuit=Ende\n");
    WriteFile(dir, "lang/French.isl", "[A]\nOpen=Open\nSave=Save %1\nQuit=Quitter\n");
    WriteFile(dir, "lang/Spanish.isl", "[A]\nOpen=Abrir\nSave=Guardar\nQuit=Salir\n");
    WriteFile(dir, "lang/readme.txt", "Not a translation\n");
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("lag")));
    WriteFile(dir, "lag/Default.isl", "[A]\nOpen=Open\nQuit=Quit\n");
    WriteFile(dir, "lag/Dutch.isl", "[A]\nOpen=Openen\n");
    WriteFile(dir, "lag/German.isl", "[A]\nOpen=Offnen\n");
    // An installer's folder: line breaks before words, a file declaring a code page its bytes
    // are not in, and entries no one can read as a file.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("isl")));
    // The original declares code page 0; the German file's expected warning compares its declared
    // windows-1252 with its UTF-8 bytes.
    WriteFile(dir, "isl/Default.isl",
        "[LangOptions]\nLanguageCodePage=0\n[Messages]\n"
        "Ready=Click Next to continue,%nor Cancel to exit.\nDisk=Disk %1 of %2\n");
    WriteFile(dir, "isl/French.isl",
        "[LangOptions]\nLanguageCodePage=1252\n[Messages]\n"
        "Ready=Cliquez sur Suivant,%nou sur Annuler.\nDisk=Disque %1 sur %2 \xE0 lire\n");
    WriteFile(dir, "isl/German.isl",
        "[LangOptions]\nLanguageCodePage=1252\n[Messages]\n"
        "Ready=Klicken Sie auf Weiter,%noder auf Abbrechen.\nDisk=Datentr\xC3\xA4ger %1 von %2\n");
    // A link to itself and a named pipe, which the folder check must skip with a warning; opening
    // a pipe for reading would wait for a writer.
    QVERIFY(QFile::link(QStringLiteral("loop.isl"), dir.filePath(QStringLiteral("isl/loop.isl"))));
    QCOMPARE(
        mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("isl/pipe.isl"))).constData(), 0600),
        0);
    // A folder holding only the original, which the folder check rejects with status 2.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("alone")));
    WriteFile(dir, "alone/Default.isl", "[Messages]\nReady=Ready\n");
    WriteFile(dir, "dup.ini", "[A]\nOpen=Open\nSave=Save\n");
    WriteFile(dir, "dup.ini.New", "[A]\nOpen=Auf\nSave=Sichern\nopen=Offnen\n");
    // Two keys share one original but get different translations, so each translation line gets a
    // note pointing at the other.
    WriteFile(dir, "twoways.ini", "[A]\nOpen=Open\nOpenFile=Open\n");
    WriteFile(dir, "twoways.ini.New", "[A]\nOpen=\xC3\x96\x66\x66nen\nOpenFile=Aufmachen\n");
}

} // namespace

// The rows show status 0 for success, including notes, 1 when a warning or a missed share fails
// the check, and 2 for a usage or file error.
void CliTest::reportsAndExits_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // Standard output whole, line by line; standard error from its start.
    QTest::addColumn<QStringList>("output");
    QTest::addColumn<QStringList>("errors");

    // Splitting an empty output at '\n' gives one empty string, so this list means no standard
    // output at all.
    const QStringList nothing { QString() };
    QTest::newRow("clean translation")
        << QStringList { "check", "clean.ini" } << 0 << nothing
        << QStringList { "2 of 2 values translated, 0 keys differ, 0 problems" };
    QTest::newRow("commented-out setting is no value")
        << QStringList { "check", "settings.isl" } << 0 << nothing
        << QStringList { "1 of 1 values translated, 0 keys differ, 0 problems" };
    // Open is the same in both files, Title is translated and Quit is missing, hence 1 of 3.
    QTest::newRow("problems with their lines")
        << QStringList { "check", "Language.ini" } << 1 << nothing
        << QStringList { u"Language.ini.New:3: warning: Placeholder “%s” is missing."_qs,
               u"Language.ini:4: note: The translation has no line for the key “Quit”."_qs,
               u"Language.ini.New:4: note: The original has no key “Ende”: readers of the translation ignore it."_qs,
               "1 of 3 values translated, paired by key, 1 key missing, 1 obsolete key, 1 "
               "problem" };
    // The sections are named [A] and [Main], so keys pair by name: Open matches, Save is missing,
    // and Title and Ende are obsolete.
    QTest::newRow("translation named, one section each named otherwise: keys paired by name")
        << QStringList { "check", "clean.ini", "Language.ini.New" } << 0 << nothing
        << QStringList { u"clean.ini:3: note: The translation has no line for the key “Save”."_qs,
               u"Language.ini.New:3: note: The original has no key “Title”: readers of the translation ignore it."_qs,
               u"Language.ini.New:4: note: The original has no key “Ende”: readers of the translation ignore it."_qs,
               "1 of 2 values translated, paired by key, 1 key missing, 2 obsolete keys, 0 "
               "problems" };
    // The translation's name is derived as the original's name plus .New, so both files are
    // reported missing.
    QTest::newRow("unreadable file") << QStringList { "check", "missing.ini" } << 2 << nothing
                                     << QStringList { "missing.ini: error: No such language file.",
                                            "missing.ini.New: error: No such language file." };
    // The total adds the files' counts: 1+3+3 of 3+3+3 gives 7 of 9. Spanish's problem makes the
    // status 1, and the last empty string stands for the final newline.
    QTest::newRow("folder, file by file and the total")
        << QStringList { "check", "--folder", "lang", "--original", "Default.isl" } << 1 << nothing
        << QStringList { "lang/French.isl: 1 of 3 values translated, 0 keys differ, 0 "
                         "problems",
               "lang/German.isl: 3 of 3 values translated, 0 keys differ, 0 "
               "problems",
               u"lang/Spanish.isl:3: warning: Placeholder “%1” is missing."_qs,
               "lang/Spanish.isl: 3 of 3 values translated, 0 keys differ, 1 "
               "problem",
               "total: 7 of 9 values translated, 0 keys differ, 1 problem", "" };
    // A missing key is only a note, so status 0, with one note per translation at the original's
    // line.
    QTest::newRow("folder: a key missing in two translations, each named")
        << QStringList { "check", "--folder", "lag", "--original", "Default.isl" } << 0 << nothing
        << QStringList {
               u"lag/Default.isl:3: note: lag/Dutch.isl: The translation has no line for the key “Quit”."_qs,
               "lag/Dutch.isl: 1 of 2 values translated, paired by key, 1 key missing, 0 obsolete "
               "keys, 0 problems",
               u"lag/Default.isl:3: note: lag/German.isl: The translation has no line for the key “Quit”."_qs,
               "lag/German.isl: 1 of 2 values translated, paired by key, 1 key missing, 0 obsolete "
               "keys, 0 problems"
           };
    // Skipped entries come first as warnings, and the total counts only the two files read.
    // German's encoding warning is the status-1 problem.
    QTest::newRow("installer folder")
        << QStringList { "check", "--folder", "isl", "--original", "Default.isl" } << 1 << nothing
        << QStringList { "isl/loop.isl: warning: skipped, a link that leads nowhere or to itself",
               "isl/pipe.isl: warning: skipped, not a regular file (a pipe, a device or a socket)",
               "isl/French.isl: 3 of 3 values translated, 0 keys differ, 0 problems",
               "isl/German.isl:2: warning: The file declares windows-1252, but its bytes are in "
               "UTF-8.",
               "isl/German.isl: 3 of 3 values translated, 0 keys differ, 1 problem",
               "total: 6 of 6 values translated, 0 keys differ, 1 problem", "" };
    QTest::newRow("folder that does not exist")
        << QStringList { "check", "--folder", "nowhere", "--original", "Default.isl" } << 2
        << nothing << QStringList { "nowhere: error: No such folder.", "" };
    QTest::newRow("folder that is a file")
        << QStringList { "check", "--folder", "clean.ini", "--original", "Default.isl" } << 2
        << nothing << QStringList { "clean.ini: error: Not a folder.", "" };
    QTest::newRow("folder without translations")
        << QStringList { "check", "--folder", "alone", "--original", "Default.isl" } << 2 << nothing
        << QStringList { "alone: error: No file of the kind of Default.isl beside it.", "" };
    // The key-twice count gets its own field in the summary, and a warning alone makes the status
    // 1.
    QTest::newRow("a key twice in its section")
        << QStringList { "check", "dup.ini" } << 1 << nothing
        << QStringList {
               u"dup.ini.New:4: warning: The key “open” stands twice in its section: readers take only one of its lines."_qs,
               "2 of 2 values translated, paired by key, 0 keys missing, 0 obsolete keys, 1 key "
               "twice, 0 problems"
           };
    // Notes alone leave the status at 0; each line names the other line's value.
    QTest::newRow("one original translated two ways is a note")
        << QStringList { "check", "twoways.ini" } << 0 << nothing
        << QStringList {
               u"twoways.ini.New:2: note: Line 3 translates the same original as “Aufmachen”."_qs,
               u"twoways.ini.New:3: note: Line 2 translates the same original as “Öffnen”."_qs,
               "2 of 2 values translated, 0 keys differ, 0 problems", ""
           };
    // French is 1 of 3, or 33.3%, which is above 30, so the status is 0.
    QTest::newRow("several translations named, all above the share asked for")
        << QStringList { "check", "lang/Default.isl", "lang/German.isl", "lang/French.isl",
               "--min-translated", "30" }
        << 0 << nothing
        << QStringList { "lang/German.isl: 3 of 3 values translated, 0 keys differ, 0 "
                         "problems",
               "lang/French.isl: 1 of 3 values translated, 0 keys differ, 0 "
               "problems",
               "total: 4 of 6 values translated, 0 keys differ, 0 problems" };
    // "--min-translated=50" works like the two-word form; 33.3% is below 50, so the status is 1.
    QTest::newRow("a file below the share asked for")
        << QStringList { "check", "lang/Default.isl", "lang/French.isl", "--min-translated=50" }
        << 1 << nothing
        << QStringList {
               "lang/French.isl: error: 33.3% of the values translated, fewer than the 50.0% "
               "asked for",
               "1 of 3 values translated, 0 keys differ, 0 problems"
           };
    // The original named as its own translation gives 0 of 2, and still status 0 when no share is
    // asked for.
    QTest::newRow("nothing translated is no problem by itself")
        << QStringList { "check", "clean.ini", "clean.ini" } << 0 << nothing
        << QStringList { "0 of 2 values translated, 0 keys differ, 0 problems" };
    // 0.0% is below even 1, so the status is 1.
    QTest::newRow("nothing translated fails any share asked for")
        << QStringList { "check", "clean.ini", "clean.ini", "--min-translated", "1" } << 1
        << nothing
        << QStringList { "clean.ini: error: 0.0% of the values translated, fewer than the 1.0% "
                         "asked for" };
    // Three files are an original and two translations; one missing translation makes the status
    // 2.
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
    // The empty expected errors list makes the comparison loop run zero times, so standard error
    // is not checked here.
    QTest::newRow("info") << QStringList { "info", "Language.ini" } << 0
                          << QStringList { "encoding: windows-1252", "byte order mark: no",
                                 "line ends: CR LF", "lines: 4", "" }
                          << QStringList();
    // The original's section, lines and CR LF ends are kept, and only Open's value comes from the
    // translation. Split at '\n', each line keeps its '\r'.
    QTest::newRow("sync to standard output")
        << QStringList { "sync", "Language.ini", "clean.ini.New" } << 0
        << QStringList { "[Main]\r", "Open=Offnen\r", "Title=Copy %s\r", "Quit=Quit\r", "" }
        << QStringList();
    QTest::newRow("sync of an unreadable file writes no result")
        << QStringList { "sync", "Language.ini", "missing.ini" } << 2 << nothing
        << QStringList { "missing.ini: error: No such language file." };
    // -o and --in-place are rejected together as a usage error, status 2.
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
    // A changed original is a warning and makes the status 1, even with 0 problems counted.
    QTest::newRow("check with a previous original")
        << QStringList { "check", "clean.ini", "clean.ini.New", "--previous", "previous.ini" } << 1
        << nothing
        << QStringList {
               u"clean.ini.New:3: warning: The original changed since this was translated: “Store” → “Save”."_qs,
               "2 of 2 values translated, 0 keys differ, 0 problems, 1 originals changed"
           };
    // The merged file goes to standard output, and the report of kept values, with the changed
    // key, goes to standard error.
    QTest::newRow("sync with a previous original")
        << QStringList { "sync", "clean.ini", "moved.ini", "--previous", "previous.ini" } << 0
        << QStringList { "[A]", "Open=Offnen", "Save=Sichern", "" }
        << QStringList { "2 values kept.",
               "1 kept values translate an original that has changed since:",
               u"  [A] Save: Store → Save"_qs };
    QTest::newRow("sync with an unreadable previous original")
        << QStringList { "sync", "clean.ini", "moved.ini", "--previous", "missing.ini" } << 2
        << nothing << QStringList { "missing.ini: error: No such language file." };
    // The expected line ends in "…", so only its start is compared, before the later suggestions.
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
    // Same arguments as the first spelling row, but WriteFiles adds the personal word list for
    // this tag, which accepts the word.
    QTest::newRow("spelling with the personal word list")
        << QStringList { "check", "de.ini", "--spelling" } << 0 << nothing
        << QStringList { "3 of 4 values translated, 0 keys differ, 0 problems" };
    // A named language applies even to clean.ini.New, whose language the next row shows to be
    // undetectable.
    QTest::newRow("spelling language named")
        << QStringList { "check", "clean.ini", "--spelling=de_DE" } << 1 << nothing
        << QStringList { u"clean.ini.New:2: warning: unknown word “Offnen” (Öffnen…"_qs };
    QTest::newRow("spelling of an unknown language")
        << QStringList { "check", "clean.ini", "--spelling" } << 0 << nothing
        << QStringList { "quillomat-cli: warning: the language of clean.ini.New is unknown; name "
                         "it with --spelling=LANG" };
    // A missing dictionary is a warning and the status stays 0.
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

// Checks one row: the status exactly, standard output whole, and standard error only up to the
// lines the row lists.
void CliTest::reportsAndExits()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, output);
    QFETCH(QStringList, errors);

    // A fresh directory per row, so no row sees files written by another run.
    QTemporaryDir dir;
    WriteFiles(dir);
    const CliRun run = RunCli(dir.path(), arguments);
    QCOMPARE(run.Status, status);
    QCOMPARE(run.Output.split(u'\n'), output);
    // A line ending in "…" stands for its start: the order of Hunspell's later suggestions may
    // change with the dictionary's version.
    const QStringList errorLines = run.Errors.split(u'\n');
    // Standard error may hold more lines than listed, so each row gives a prefix of it.
    QVERIFY(errorLines.size() >= errors.size());
    for (qsizetype i = 0; i < errors.size(); ++i) {
        // chopped(1) drops the "…", and the actual line must start with the rest.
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
    // The same folder as the text row, with a 50% minimum that French misses.
    QTemporaryDir dir;
    WriteFiles(dir);
    const CliRun run = RunCli(dir.path(),
        { "check", "--folder", "lang", "--original", "Default.isl", "--min-translated", "50",
            "--format=json" });
    // Status 1 because French is below the minimum, on top of Spanish's problem.
    QCOMPARE(run.Status, 1);
    // In JSON mode standard error stays empty.
    QCOMPARE(run.Errors, QString());
    const QJsonObject document = QJsonDocument::fromJson(run.Output.toUtf8()).object();
    QCOMPARE(document.value("original").toString(), QStringLiteral("lang/Default.isl"));
    QCOMPARE(document.value("minTranslated").toDouble(), 50.0);
    const QJsonArray files = document.value("files").toArray();
    // Only the three translations are entries, in the same order as the text report.
    QCOMPARE(files.size(), 3);
    const QJsonObject french = files.at(0).toObject();
    QCOMPARE(french.value("file").toString(), QStringLiteral("lang/French.isl"));
    QCOMPARE(french.value("translated").toInt(), 1);
    QCOMPARE(french.value("notTranslated").toInt(), 2);
    QVERIFY(french.value("belowMinimum").toBool());
    // Spanish is fully translated, so it is above the minimum, yet it still counts its placeholder
    // problem.
    const QJsonObject spanish = files.at(2).toObject();
    QVERIFY(!spanish.value("belowMinimum").toBool());
    QCOMPARE(spanish.value("problems").toInt(), 1);
    const QJsonObject finding = spanish.value("findings").toArray().at(0).toObject();
    QCOMPARE(finding.value("line").toInt(), 3);
    QCOMPARE(finding.value("message").toString(), u"Placeholder “%1” is missing."_qs);
    const QJsonObject total = document.value("total").toObject();
    QCOMPARE(total.value("translated").toInt(), 7);
    QCOMPARE(total.value("values").toInt(), 9);
}

// A pseudo-translation changes every text a reader sees and nothing the program reads, so the
// check finds every value translated and no problem.
void CliTest::pseudoTranslationPassesTheCheck_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("pseudo");

    // Comments, the section line, a number-only value and an empty value stay as they are, while
    // visible text is altered.
    QTest::newRow("markup, blanks and closing marks kept")
        << "en.ini"
        << QByteArray("; Menu texts\r\n[Main]\r\nSave=&Save as...\r\nCount=%d of %s files\\n\r\n"
                      "Label= Name: \r\nWidth=120\r\nEmpty=\r\n")
        << QStringList()
        << QByteArray("; Menu texts\r\n[Main]\r\nSave=[&\xC5\x9C\xC3\xA0\xE1\xB9\xBD\xC3\xA9 "
                      "\xC3\xA0\xC5\x9B   ]...\r\nCount=[%d \xC3\xB6\xC6\x92 %s "
                      "\xC6\x92\xC3\xAE\xC4\xBC\xC3\xA9\xC5\x9B\\n     ]\r\n"
                      "Label= [\xC3\x91\xC3\xA0\xE1\xB9\x81\xC3\xA9  ]: \r\nWidth=120\r\n"
                      "Empty=\r\n");
    // --expand 100 lengthens each value's padding, and %n and %1 are kept.
    QTest::newRow("installer messages, lengthened twice over")
        << "Default.isl"
        << QByteArray("[LangOptions]\nLanguageName=English\n[Messages]\n"
                      "Ready=Next,%nor Cancel.\nDisk=Disk %1\n")
        << QStringList { "--expand", "100" }
        << QByteArray("[LangOptions]\nLanguageName=English\n[Messages]\n"
                      "Ready=[\xC3\x91\xC3\xA9\xE1\xBA\x8B\xC5\xA3,%n\xC3\xB6\xC5\x95 "
                      "\xC4\x88\xC3\xA0\xC3\xB1\xC4\x89\xC3\xA9\xC4\xBC"
                      "                ].\nDisk=[\xC4\x90\xC3\xAE\xC5\x9B\xC4\xB7 %1       ]\n");
    // Restricting the encoding limits the altered letters to ones it can store.
    QTest::newRow("only the accents the encoding stores")
        << "en.ini" << QByteArray("[Main]\nSave=Save\n")
        << QStringList { "--encoding", "windows-1252" }
        << QByteArray("[Main]\nSave=[\x8A\xE0v\xE9  ]\n");
}

// Writes a pseudo-translation, compares it byte for byte, and then checks it against the original
// it came from.
void CliTest::pseudoTranslationPassesTheCheck()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, original);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, pseudo);

    QTemporaryDir dir;
    // The temporary from qPrintable lives until the end of the full expression, which covers the
    // whole call.
    WriteFile(dir, qPrintable(name), original);
    // The output file is named pseudo, with no extension; the check below names it as the
    // translation.
    const CliRun written
        = RunCli(dir.path(), QStringList { "pseudo", name, "-o", "pseudo" } + options);
    QCOMPARE(written.Errors, QString());
    QCOMPARE(written.Status, 0);
    QFile file(dir.filePath(QStringLiteral("pseudo")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Byte-exact: encoding, line ends and padding must all match.
    QCOMPARE(file.readAll(), pseudo);
    const CliRun checked = RunCli(dir.path(), { "check", name, "pseudo" });
    QCOMPARE(checked.Status, 0);
    // The check must report every value translated with no problem and no warning.
    QVERIFY2(checked.Errors.contains(QStringLiteral(" 0 keys differ, 0 problems")),
        qPrintable(checked.Errors));
    QVERIFY2(!checked.Errors.contains(QStringLiteral("warning")), qPrintable(checked.Errors));
}

// A translation that lags behind: its missing keys count as not translated, at the original's
// line; a key twice is a problem.
void CliTest::checksByKeyForScripts()
{
    QTemporaryDir dir;
    WriteFiles(dir);
    // The original lang/Default.isl holds Open, Save and Quit: Save is translated, Open and Quit
    // are missing, Old is obsolete, and save repeats Save with another case.
    WriteFile(dir, "lagging.ini", "; Deutsch\n[A]\nSave=Sichern %1\nOld=Alt\nsave=Retten %1\n");
    const CliRun run = RunCli(dir.path(),
        { "check", "lang/Default.isl", "lagging.ini", "--min-translated", "50", "--format=json" });
    // Status 1 from 1 of 3 being below 50%, since problems is 0.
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
    // 1 of 3 as a percentage; QCOMPARE compares doubles fuzzily, so 100.0 / 3 matches.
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

    // QUILLOMAT and QUILLOMAT_VERSION are string-literal macros, joined to the literals around
    // them at compile time.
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
    // The program gets exactly one argument, since these words are answered only when they make up
    // the whole command line.
    program.start(QStringLiteral(QUILLOMAT), { argument });
    // Fails if the program does not end within 30 seconds, such as when it waits for a window.
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(program.readAllStandardOutput()).split(u'\n');
    // Only the first line is compared in full; the help row also checks one option line.
    QCOMPARE(lines.first(), firstLine);
    if (argument == QLatin1String("--help"))
        QVERIFY(lines.contains(QStringLiteral(
            "  -t, --translation <TRANSLATION>  The translation of ORIGINAL, under any name.")));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so this test needs no display.
QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
