/*
 * Tests the command-line export and import of a translation pair through XLIFF and PO files. A
 * round trip copies a fixture's files into a temporary folder and exports original.ini and
 * translation.ini. It then rewrites the exported file with Translated, may pass it through an
 * external tool found when the build was configured, imports it in place and compares
 * translation.ini with the fixture's expected bytes. Refused pulls the unit ids out of the
 * import's warnings, so a row can name exactly which units were not written. Other slots check
 * that external tools read every export, that a folder of translations round-trips by name, and
 * that refused commands end with status 2 and leave de.ini as it was.
 */
#include "clirun.h"
#include "interchangeformat.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file that cannot be opened stops the whole test program through qFatal rather than failing one
// row.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure as well as a failed open, so no test goes on with a partly
    // written file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// What a translator's tool does to the file: each unit translated (its target, or its source
// when it has none, followed by the mark), the units in the reverse order, the first one gone.
TranslationDocument Translated(TranslationDocument document, const QString& mark)
{
    for (TranslationUnit& unit : document.Units) {
        // For example, source "Open" with no target and mark " (de)" gives "Open (de)"; a unit
        // already translated keeps its target and gets the mark added.
        unit.Target = (unit.Target.isEmpty() ? unit.Source : unit.Target) + mark;
        unit.State = UnitState::Translated;
    }
    // Reversing makes the import match units by id rather than by their place in the file.
    std::reverse(document.Units.begin(), document.Units.end());
    // After the reversal the last unit is the one that came first, so the import meets a key for
    // which the file brings no value.
    document.Units.removeLast();
    return document;
}

// The ids of the units the import reported and did not write.
QStringList Refused(const QString& errors)
{
    // Each line shaped like "translation.xlf:12: warning: [Main]Save: …" gives "[Main]Save".
    // MultilineOption lets ^ match at every line start. The ids come back in the order of the
    // warnings, and the callers compare that order too.
    static const QRegularExpression refusal(
        QStringLiteral("^[^:]+:\\d+: warning: ([^:]+):"), QRegularExpression::MultilineOption);
    QStringList ids;
    for (auto match = refusal.globalMatch(errors); match.hasNext();)
        ids.append(match.next().captured(1));
    return ids;
}

// Status keeps -1 when the tool did not start, timed out or crashed, so a check for 0 fails with
// whatever Output holds.
struct ToolRun {
    int Status = -1;
    QString Output;
};

// A translation tool of the system, run in `folder`.
ToolRun RunTool(const QString& folder, const char* program, const QStringList& arguments)
{
    QProcess tool;
    tool.setWorkingDirectory(folder);
    // Merging stderr into Output lets the patterns of toolsReadExports see the tool's complaints
    // as well as its report.
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(QString::fromLocal8Bit(program), arguments);
    // Sixty seconds at most; a tool that does not finish normally gives the default ToolRun.
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit)
        return {};
    return { tool.exitCode(), QString::fromUtf8(tool.readAll()) };
}

// The path of a tool found when the build was configured, or empty.
QString ToolPath(const char* found)
{
    return QString::fromLocal8Bit(found);
}

// The fixture's files in the folder, and the pair exported from them to `exported`.
void Export(const QString& fixture, const QTemporaryDir& folder, const QString& exported)
{
    // Every file of the fixture's folder is copied, so the files each row names by hand, such as
    // now.ini, must sit there. QVERIFY fails here but returns only from Export, which is why the
    // callers check currentTestFailed afterwards.
    const QDir data(QFINDTESTDATA("data/interchange/") + fixture);
    for (const QString& name : data.entryList(QDir::Files))
        QVERIFY(QFile::copy(data.filePath(name), folder.filePath(name)));
    const CliRun exporting
        = RunCli(folder.path(), { "export", "original.ini", "translation.ini", "-o", exported });
    QVERIFY2(exporting.Status == 0, qPrintable(exporting.Errors));
}

} // namespace

// A pair out to a translation tool and back: exported, translated, reordered and cut as a tool
// would, imported, and compared byte for byte with the file expected.
class InterchangeCliTest : public QObject {
    Q_OBJECT

private slots:
    // Each _data slot supplies the rows of the slot with the same name without the suffix.
    void roundTrips_data();
    void roundTrips();
    void toolsReadExports_data();
    void toolsReadExports();
    void roundTripsFolder();
    void refusesCommands_data();
    void refusesCommands();
};

void InterchangeCliTest::roundTrips_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("suffix");
    // The original at the time of the import, when it has changed since the export.
    QTest::addColumn<QString>("originalNow");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QStringList>("refused");
    // The translation's bytes after the import: the file name in the fixture.
    QTest::addColumn<QString>("expected");
    // A tool the file passes through after the translation, and its arguments: IN and OUT.
    QTest::addColumn<QString>("relay");
    QTest::addColumn<QStringList>("relayArguments");

    // When expected names translation.ini, the file after the import must equal the fixture's own
    // translation before the export.
    struct Row {
        const char* name;
        const char* fixture;
        const char* originalNow;
        QString mark;
        QStringList refused;
        const char* expected = "expected.ini";
    };
    // Every row is crossed with every relay below: 7 rows times 4 relays give 28 runs.
    const Row rows[] = {
        { "comments, sections, a repeated key, Key = Value", "layout", "", " (de)", {} },
        { "windows-1251 with CR LF", "windows-1251", "", u" (рус)"_qs, {} },
        { "UTF-16 with byte order mark", "utf-16", "", u" (日本)"_qs, {} },
        { "escapes and placeholders carried as text", "escapes", "", " (de)", {} },
        { "missing key and section inserted", "missing", "", " (de)", {} },
        { "original changed since the export", "changed-original", "now.ini", " (de)",
            { "[Main]Print", "[Main]Save" } },
        { "text the encoding cannot store", "windows-1251", "", u" ✓"_qs,
            { "[Main]Quit", "[Main]Save" }, "translation.ini" },
    };
    struct Relay {
        const char* suffix;
        const char* name;
        QString program;
        QStringList arguments;
    };
    // A relay whose tool was not found has an empty program but keeps its arguments; roundTrips
    // tells that apart from a relay with no tool at all.
    const Relay relays[] = {
        { "xlf", "XLIFF", {}, {} },
        { "xlf", "XLIFF through lconvert", ToolPath(LCONVERT), { "-i", "IN", "-o", "OUT" } },
        { "po", "PO", {}, {} },
        { "po", "PO sorted by msgcat", ToolPath(MSGCAT), { "--sort-output", "IN", "-o", "OUT" } },
    };
    for (const Row& row : rows) {
        for (const Relay& relay : relays) {
            QTest::addRow("%s (%s)", row.name, relay.name)
                << QString::fromLatin1(row.fixture) << QString::fromLatin1(relay.suffix)
                << QString::fromLatin1(row.originalNow) << row.mark << row.refused
                << QString::fromLatin1(row.expected) << relay.program << relay.arguments;
        }
    }
}

void InterchangeCliTest::roundTrips()
{
    QFETCH(QString, fixture);
    QFETCH(QString, suffix);
    QFETCH(QString, originalNow);
    QFETCH(QString, mark);
    QFETCH(QStringList, refused);
    QFETCH(QString, expected);
    QFETCH(QString, relay);
    QFETCH(QStringList, relayArguments);
    // Empty program with arguments means the tool was looked for and not found; empty program with
    // no arguments means no relay.
    if (relay.isEmpty() && !relayArguments.isEmpty())
        QSKIP("The tool was not found when the build was configured.");
    QTemporaryDir folder;
    const QString exported = QStringLiteral("translation.") + suffix;
    // The format is chosen by the suffix; the test stops if "xlf" or "po" names none.
    const std::optional<InterchangeFormat> format = FormatOfPath(exported);
    QVERIFY(format);
    Export(fixture, folder, exported);
    if (QTest::currentTestFailed())
        return;

    const DocumentRead read = ReadDocument(ReadAll(folder.filePath(exported)), *format);
    QVERIFY2(read.Ok(), qPrintable(read.Error));
    // The translated document is written over the export under the same name, as a translator's
    // tool would save it.
    WriteAll(folder.filePath(exported),
        WriteDocument(Translated(read.Document, mark), *format, QDateTime::currentDateTimeUtc()));
    if (!relay.isEmpty()) {
        const QString relayed = QStringLiteral("relayed.") + suffix;
        // Only whole arguments equal to IN or OUT are replaced, so {"-i","IN","-o","OUT"} becomes
        // {"-i","translation.xlf","-o","relayed.xlf"} and "-i" stays as it is.
        relayArguments.replaceInStrings(QRegularExpression(QStringLiteral("^IN$")), exported);
        relayArguments.replaceInStrings(QRegularExpression(QStringLiteral("^OUT$")), relayed);
        const ToolRun relaying = RunTool(folder.path(), qPrintable(relay), relayArguments);
        QVERIFY2(relaying.Status == 0, qPrintable(relaying.Output));
        // The tool's output takes the exported file's name, so the import reads what the tool
        // wrote.
        QVERIFY(QFile::remove(folder.filePath(exported)));
        QVERIFY(QFile::rename(folder.filePath(relayed), folder.filePath(exported)));
    }

    // originalNow, such as now.ini, stands in place of original.ini when the original changed
    // after the export.
    const CliRun importing = RunCli(folder.path(),
        { "import", exported, originalNow.isEmpty() ? "original.ini" : originalNow,
            "translation.ini", "--in-place" });
    // Status 1 means the import wrote what it could and refused some units; refusesCommands
    // expects 2 for a command refused as a whole.
    QCOMPARE(importing.Status, refused.isEmpty() ? 0 : 1);
    QCOMPARE(Refused(importing.Errors), refused);
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("translation.ini"))),
        ReadAll(QFINDTESTDATA("data/interchange/") + fixture + u'/' + expected));
}

void InterchangeCliTest::toolsReadExports_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments");
    // What the tool's output must hold: "%1" stands for the number of units exported, "^$" for
    // no complaint at all.
    QTest::addColumn<QString>("output");

    struct Tool {
        const char* name;
        const char* suffix;
        QString program;
        QStringList arguments;
        QString output;
    };
    // FILE stands for the exported file. msgfmt must print nothing but its statistics line,
    // pocount must report as many units as were exported, and pofilter must print nothing.
    const Tool tools[] = {
        { "msgfmt --check", "po", ToolPath(MSGFMT),
            { "--check", "--check-header", "--statistics", "-o", "/dev/null", "FILE" },
            "^\\d+ translated messages?(, \\d+ untranslated messages?)?\\.\\n$" },
        { "pocount of PO", "po", ToolPath(POCOUNT), { "FILE" }, "Total:\\s+%1\\b" },
        { "pocount of XLIFF", "xlf", ToolPath(POCOUNT), { "FILE" }, "Total:\\s+%1\\b" },
        { "pofilter of PO", "po", ToolPath(POFILTER), { "--progress=none", "FILE", "/dev/null" },
            "^$" },
        { "pofilter of XLIFF", "xlf", ToolPath(POFILTER),
            { "--progress=none", "FILE", "/dev/null" }, "^$" },
    };
    // Five fixtures times five tools give 25 rows; changed-original is left out because its
    // original changes only at the import.
    for (const char* fixture : { "layout", "windows-1251", "utf-16", "escapes", "missing" }) {
        for (const Tool& tool : tools) {
            QTest::addRow("%s, %s", tool.name, fixture)
                << QString::fromLatin1(fixture) << QString::fromLatin1(tool.suffix) << tool.program
                << tool.arguments << tool.output;
        }
    }
}

// The tools translators use read every file exported without a complaint.
void InterchangeCliTest::toolsReadExports()
{
    QFETCH(QString, fixture);
    QFETCH(QString, suffix);
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    if (tool.isEmpty())
        QSKIP("The tool was not found when the build was configured.");
    QTemporaryDir folder;
    const QString exported = QStringLiteral("translation.") + suffix;
    Export(fixture, folder, exported);
    if (QTest::currentTestFailed())
        return;
    // The export is read back only to count its units for %1. The suffix is always xlf or po here,
    // so the format is taken without a check.
    const DocumentRead read
        = ReadDocument(ReadAll(folder.filePath(exported)), *FormatOfPath(exported));
    QVERIFY(read.Ok());

    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^FILE$")), exported);
    const ToolRun run = RunTool(folder.path(), qPrintable(tool), arguments);
    QVERIFY2(run.Status == 0, qPrintable(run.Output));
    const QRegularExpression expected(
        output.replace(QStringLiteral("%1"), QString::number(read.Document.Units.size())));
    QVERIFY2(expected.match(run.Output).hasMatch(), qPrintable(run.Output));
}

// Every translation of a folder out, one file each, and back in by its name.
void InterchangeCliTest::roundTripsFolder()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("lang")));
    // en.ini is the original; de.ini lacks Quit and ends its lines with CR LF, and fr.ini lacks
    // Open.
    WriteAll(folder.filePath(QStringLiteral("lang/en.ini")), "[Main]\nOpen=Open\nQuit=Quit\n");
    WriteAll(folder.filePath(QStringLiteral("lang/de.ini")), "[Main]\r\nOpen=Offnen\r\n");
    WriteAll(folder.filePath(QStringLiteral("lang/fr.ini")), "[Main]\nQuit=Quitter\n");

    const CliRun exporting = RunCli(folder.path(),
        { "export", "--folder", "lang", "--original", "en.ini", "-o", "out", "--format", "po" });
    QVERIFY2(exporting.Status == 0, qPrintable(exporting.Errors));
    // Only the translations are exported, one PO each, named after their file; the original gets
    // none.
    QCOMPARE(QDir(folder.filePath(QStringLiteral("out"))).entryList(QDir::Files),
        QStringList({ "de.po", "fr.po" }));
    // Translated drops each file's first unit. In de.po, Open is gone, and Quit, with no target,
    // comes back as "Quit (+)". In fr.po, Open is gone and Quit becomes "Quitter (+)".
    for (const char* name : { "out/de.po", "out/fr.po" }) {
        const QString path = folder.filePath(QLatin1String(name));
        const DocumentRead read = ReadDocument(ReadAll(path), InterchangeFormat::Po);
        QVERIFY(read.Ok());
        WriteAll(path,
            WriteDocument(Translated(read.Document, QStringLiteral(" (+)")), InterchangeFormat::Po,
                QDateTime::currentDateTimeUtc()));
    }

    // Each PO is written back into the translation of the same base name in the folder.
    const CliRun importing = RunCli(folder.path(),
        { "import", "--folder", "lang", "--original", "en.ini", "--in-place", "out/de.po",
            "out/fr.po" });
    QVERIFY2(importing.Status == 0, qPrintable(importing.Errors));
    // de.ini gains the missing Quit at its place after Open, with the file's CR LF kept.
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("lang/de.ini"))),
        QByteArray("[Main]\r\nOpen=Offnen\r\nQuit=Quit (+)\r\n"));
    // fr.ini gets no Open line, because the unit that would have brought it was dropped.
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("lang/fr.ini"))),
        QByteArray("[Main]\nQuit=Quitter (+)\n"));
}

void InterchangeCliTest::refusesCommands_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    // Each error is matched as a part of the command's errors, not as the whole text.
    QTest::newRow("export without -o") << QStringList { "export", "en.ini", "de.ini" }
                                       << "export takes ORIGINAL TRANSLATION -o FILE";
    QTest::newRow("export to a suffix that names no format") << QStringList { "export", "en.ini",
        "de.ini", "-o", "de.txt" } << "the suffix tells no format";
    QTest::newRow("export in an unknown format") << QStringList { "export", "en.ini", "de.ini",
        "-o", "de.xlf", "--format", "tmx" } << "--format takes xliff or po, not tmx.";
    QTest::newRow("export over its own translation") << QStringList { "export", "en.ini", "de.ini",
        "-o", "de.ini", "--format", "po" } << "The output is the same file as de.ini";
    QTest::newRow("import without --in-place or -o")
        << QStringList { "import", "de.po", "en.ini", "de.ini" } << "import takes FILE";
    // The colon after msgid on the second line of bad.po is what the error points at.
    QTest::newRow("import of a file that is no PO") << QStringList { "import", "bad.po", "en.ini",
        "de.ini", "--in-place" } << "bad.po:2: error: This line is no part of a PO entry.";
    // it.po exists but is empty; the folder has no it.ini for it to go into.
    QTest::newRow("import into a folder's translation that is not there")
        << QStringList { "import", "--folder", ".", "--original", "en.ini", "--in-place", "it.po" }
        << "it.po: error: the folder has no translation named it.";
}

// Nothing is written, and the status says the command failed.
void InterchangeCliTest::refusesCommands()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QTemporaryDir folder;
    // Every row runs against the same files, so each command finds what it names, and only its
    // arguments make it fail.
    const QByteArray translation = "[Main]\nOpen=Offnen\n";
    WriteAll(folder.filePath(QStringLiteral("en.ini")), "[Main]\nOpen=Open\n");
    WriteAll(folder.filePath(QStringLiteral("de.ini")), translation);
    WriteAll(folder.filePath(QStringLiteral("de.po")),
        "msgctxt \"[Main]Open\"\nmsgid \"Open\"\nmsgstr \"Auf\"\n");
    WriteAll(
        folder.filePath(QStringLiteral("bad.po")), "msgctxt \"[Main]Open\"\nmsgid: \"Open\"\n");
    WriteAll(folder.filePath(QStringLiteral("it.po")), {});

    const CliRun run = RunCli(folder.path(), arguments);
    // Status 2 means the command was refused as a whole, unlike the 1 of an import that refused
    // some units.
    QCOMPARE(run.Status, 2);
    QVERIFY2(run.Errors.contains(error), qPrintable(run.Errors));
    // de.ini keeps its bytes even in the rows that ask for an import in place.
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("de.ini"))), translation);
}

QTEST_GUILESS_MAIN(InterchangeCliTest)
#include "tst_interchangecli.moc"
