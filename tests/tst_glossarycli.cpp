/*
 * Runs the command-line tool's glossary commands and check --glossary in a fresh temporary folder
 * for each data row, then compares the exit status, all of standard output and the first lines of
 * standard error. runs_data gives each row its setup commands, the arguments under test and the
 * expected status and lines. runs writes the same input files for every row, requires each setup
 * command to exit with 0, and only then runs the checked command. initTestCase sets DICPATH once,
 * before any row runs.
 */
#include "clirun.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Commands = QList<QStringList>;

// Imports the copied terms.tsv as English to German terms. Rows use it both as a setup command and
// as the command under test, and the tool reports 4 terms from it.
const QStringList ImportTerms { "glossary", "import", "--from", "en", "--to", "de", "terms.tsv" };

} // namespace

// quillomat-cli glossary and check --glossary, run as scripts run them: each row runs some
// commands first, then the one whose output it checks.
class GlossaryCliTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void runs_data();
    void runs();
};

void GlossaryCliTest::initTestCase()
{
    // The test's own small dictionaries, so that inflected forms do not depend on the system's.
    qputenv("DICPATH", QFile::encodeName(QFINDTESTDATA("data/glossary")));
}

void GlossaryCliTest::runs_data()
{
    // Commands run in order before the checked one. Any status other than 0 ends the row there.
    QTest::addColumn<Commands>("before");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // Compared whole after a split on '\n', so output that ends in a newline gives an empty last
    // element.
    QTest::addColumn<QStringList>("output");
    // Standard error from its start.
    QTest::addColumn<QStringList>("errors");

    // Splitting an empty output on '\n' gives one empty string, not an empty list, so rows whose
    // command prints nothing to standard output expect this.
    const QStringList nothing { QString() };
    QTest::newRow("import says what it added")
        << Commands {} << ImportTerms << 0 << nothing << QStringList { "terms.tsv: 4 terms" };
    // The addition made with --from English --to German is listed under en and de like the others.
    // The expected list runs alphabetically without regard to case, and the preferred "folder"
    // comes before the forbidden one. Each line ends in a newline, hence the final "".
    QTest::newRow("list after an import and additions")
        << Commands { ImportTerms,
               { "glossary", "add", "--from", "English", "--to", "German", "--forbidden", "save",
                   "sichern" },
               { "glossary", "add", "--from", "en", "--to", "de", "--keep", "--note", "the product",
                   "Quillomat" } }
        << QStringList { "glossary", "list" } << 0
        << QStringList { "en\tde\tfile\tDatei\tpreferred\tNever “Akte”.",
               "en\tde\tFirefox\tFirefox\tkeep\t", "en\tde\tfolder\tVerzeichnis\tpreferred\t",
               "en\tde\tfolder\tOrdner\tforbidden\t",
               "en\tde\tQuillomat\tQuillomat\tkeep\tthe product",
               "en\tde\tsave\tsichern\tforbidden\t", "" }
        << QStringList {};
    // Exports the imported terms to CSV, then imports that file into a separate memory named with
    // --memory. The same count of 4 shows that the round trip loses no term.
    QTest::newRow("exported CSV imported into another memory")
        << Commands { ImportTerms, { "glossary", "export", "out.csv" } }
        << QStringList { "glossary", "--memory", "other.sqlite", "import", "--from", "en", "--to",
               "de", "out.csv" }
        << 0 << nothing << QStringList { "out.csv: 4 terms" };
    // two.tbx, written in runs, has one entry with an en and an fr langSet. Only --to is given.
    QTest::newRow("TBX import keeps one target language")
        << Commands {} << QStringList { "glossary", "import", "--to", "fr", "two.tbx" } << 0
        << nothing << QStringList { "two.tbx: 1 terms" };
    QTest::newRow("check holds translations to the glossary")
        << Commands { ImportTerms }
        << QStringList { "check", "--glossary", "--from", "en", "--to", "de", "en.ini", "de.ini" }
        << 1 << nothing
        << QStringList {
               u"de.ini:2: warning: The glossary translates “file” as “Datei”."_qs,
               u"de.ini:3: warning: The glossary translates “folder” as “Verzeichnis”."_qs,
               u"de.ini:3: warning: The glossary forbids “Ordner” for “folder”: use “Verzeichnis”."_qs,
               u"de.ini:5: warning: The glossary keeps “Firefox” as it is."_qs,
               "4 of 5 values translated, 0 keys differ, 4 problems",
           };
    // The same files checked without --glossary give 0 problems and status 0, so the glossary
    // warnings above come only from the flag.
    QTest::newRow("check without --glossary leaves the terms alone")
        << Commands { ImportTerms }
        << QStringList { "check", "--from", "en", "--to", "de", "en.ini", "de.ini" } << 0 << nothing
        << QStringList { "4 of 5 values translated, 0 keys differ, 0 problems" };
    // The file name tells no language and --to is missing, so the glossary step is skipped with a
    // warning. The status stays 0.
    QTest::newRow("check of a translation in a language unknown")
        << Commands { ImportTerms }
        << QStringList { "check", "--glossary", "en.ini", "Strings.ini.New" } << 0 << nothing
        << QStringList { "quillomat-cli: warning: the translation's language is unknown; name it "
                         "with --to; glossary not checked" };
    // After two.tbx adds an en to fr pair beside en to de, a CSV export that names no pair is
    // refused with status 2.
    QTest::newRow("CSV of two pairs refused")
        << Commands { ImportTerms, { "glossary", "import", "two.tbx" } }
        << QStringList { "glossary", "export", "out.csv" } << 2 << nothing
        << QStringList { "quillomat-cli: error: the glossary holds several language pairs: name "
                         "one with --from and --to, or export TBX" };
    // The output path equals the --memory path, so the export is refused with status 2.
    QTest::newRow("export over the memory itself refused")
        << Commands {} << QStringList { "glossary", "export", "--memory", "g.sqlite", "g.sqlite" }
        << 2 << nothing
        << QStringList { "g.sqlite: error: The output is the same file as g.sqlite: nothing was "
                         "written." };
    // Both flags on one add are refused before anything is stored.
    QTest::newRow("forbidden and kept at once")
        << Commands {} << QStringList { "glossary", "add", "--forbidden", "--keep", "a", "b" } << 2
        << nothing
        << QStringList { "quillomat-cli: error: --forbidden and --keep exclude each other" };
    // A missing input file gives status 2 and the system's message after the file name.
    QTest::newRow("unreadable glossary")
        << Commands {} << QStringList { "glossary", "import", "missing.tbx" } << 2 << nothing
        << QStringList { "missing.tbx: No such file or directory" };
}

void GlossaryCliTest::runs()
{
    QFETCH(Commands, before);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, output);
    QFETCH(QStringList, errors);

    // Each row gets its own folder, and every RunCli call is given it, so the relative paths named
    // in a row refer to the files written here.
    QTemporaryDir folder;
    QFile::copy(
        QFINDTESTDATA("data/glossary/terms.tsv"), folder.filePath(QStringLiteral("terms.tsv")));
    WriteTestFile(folder.path(), QStringLiteral("two.tbx"),
        "<martif xml:lang=\"en\"><text><body><termEntry><langSet xml:lang=\"en\"><tig><term>file"
        "</term></tig></langSet><langSet xml:lang=\"fr\"><tig><term>fichier</term></tig>"
        "</langSet></termEntry></body></text></martif>");
    WriteTestFile(folder.path(), QStringLiteral("en.ini"),
        "[Main]\nOpen=Open the files\nChoose=Choose a folder\nSave=&Save the file\n"
        "About=About Firefox\nQuit=Quit\n");
    // The same translation under a name that tells no language.
    for (const char* name : { "de.ini", "Strings.ini.New" }) {
        WriteTestFile(folder.path(), QString::fromLatin1(name),
            "[Main]\nOpen=Die Akten \xc3\xb6"
            "ffnen\nChoose=Einen Ordner w\xc3\xa4hlen\n"
            "Save=Die Dateien &speichern\nAbout=\xc3\x9c"
            "ber Feuerfuchs\nQuit=Quit\n");
    }
    // Any setup command that exits with a nonzero status fails the row before the checked command
    // runs.
    for (const QStringList& command : before)
        QCOMPARE(RunCli(folder.path(), command).Status, 0);
    const CliRun run = RunCli(folder.path(), arguments);
    QCOMPARE(run.Status, status);
    QCOMPARE(run.Output.split(u'\n'), output);
    // Only as many leading lines as the row lists are compared, so later lines are ignored. An
    // empty list checks nothing.
    QCOMPARE(run.Errors.split(u'\n').mid(0, errors.size()), errors);
}

// The runner needs no GUI, since every check goes through RunCli.
QTEST_GUILESS_MAIN(GlossaryCliTest)
#include "tst_glossarycli.moc"
