/*
 * Tests TMX reading and writing: a round trip through a memory buffer, and the errors given for
 * input that is not TMX or not well-formed. Units that use an entity whose text the file lacks are
 * left out with a warning. Exchange with translate-toolkit's po2tmx and its Python TMX reader is
 * checked too, and skipped when those programs are missing. Lines flattens each unit into one
 * '|'-joined string so that whole lists compare at once.
 */
#include "tmx.h"

#include <QBuffer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Section is not part of the joined string and is checked on its own. A null Changed gives an
// empty field.
QStringList Lines(const QList<MemoryUnit>& units)
{
    QStringList lines;
    for (const MemoryUnit& unit : units) {
        lines.append(QStringList { unit.SourceLanguage, unit.Original, unit.TargetLanguage,
            unit.Translation, unit.Key, unit.File, unit.Changed.toString(Qt::ISODate) }
                         .join(u'|'));
    }
    return lines;
}

// The first unit fills every field. The second holds only texts and languages, with '<', '&' and a
// placeholder that must come back as written.
const QList<MemoryUnit> Units {
    { QStringLiteral("Open &File"), QStringLiteral("&Datei öffnen"), QStringLiteral("en"),
        QStringLiteral("de"), QStringLiteral("FileOpen"), QStringLiteral("lang/de.ini"),
        QDateTime(QDate(2026, 12, 13), QTime(18, 30), Qt::UTC), QStringLiteral("Menu") },
    { QStringLiteral("<b>%1</b> & more"), QStringLiteral("<b>%1</b> e mais"), QStringLiteral("en"),
        QStringLiteral("pt_BR"), {}, {}, {}, {} },
};

struct ToolRun {
    int ExitCode = -1;
    QString Output;
};

// Runs a program of translate-toolkit; nothing when it is not installed.
std::optional<ToolRun> RunTool(const QString& program, const QStringList& arguments)
{
    // findExecutable searches PATH for a bare name and checks an absolute path as given.
    if (QStandardPaths::findExecutable(program).isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    // waitForFinished waits up to its default of 30 seconds.
    process.waitForFinished();
    return ToolRun { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()) };
}

} // namespace

class TmxTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrips();
    void refuses_data();
    void refuses();
    void leavesOutUnitsItCannotReadWhole();
    void readsWhatPo2tmxWrites();
    void writesWhatTranslateToolkitReads();
};

void TmxTest::roundTrips()
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    WriteTmx(buffer, Units);
    // The buffer is rewound so reading starts at what was written.
    buffer.seek(0);
    const TmxResult read = ReadTmx(buffer);
    // An empty Error means the file was read.
    QCOMPARE(read.Error, QString());
    QCOMPARE(Lines(read.Units), Lines(Units));
    QCOMPARE(read.Units.first().Section, QStringLiteral("Menu"));
}

void TmxTest::refuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::newRow("another XML file")
        << QByteArray("<html><body/></html>") << "This is no TMX file.";
    // Errors carry the line and column where reading stopped.
    QTest::newRow("cut short") << QByteArray("<tmx version=\"1.4\"><body><tu>")
                               << "Line 1, column 29: Premature end of document.";
    QTest::newRow("invalid UTF-8 before the first element")
        << QByteArray("<?xml version=\"1.0\"?>\n<t\xC3mx/>")
        << "Line 2, column 3: Encountered incorrectly encoded content.";
    QTest::newRow("invalid UTF-8 in a unit") << QByteArray(
        "<tmx version=\"1.4\"><body>\n<tu><tuv><seg>Gr\xFC\xDF</seg></tuv></tu>"
        "</body></tmx>") << "Line 2, column 17: Encountered incorrectly encoded content.";
}

void TmxTest::refuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QCOMPARE(ReadTmx(buffer).Error, error);
}

void TmxTest::leavesOutUnitsItCannotReadWhole()
{
    // The DOCTYPE declares one entity with its text in the file and one external SYSTEM entity.
    // The first expands in the About unit, while the Host unit using the second is left out with a
    // warning naming its line.
    QByteArray bytes(
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE tmx [<!ENTITY secret SYSTEM \"file:///etc/hostname\">\n"
        "<!ENTITY product \"Quillomat\">]>\n"
        "<tmx version=\"1.4\"><header srclang=\"en\"/><body>\n"
        "<tu><prop type=\"x-key\">About</prop><tuv xml:lang=\"en\"><seg>About "
        "&product;</seg></tuv><tuv xml:lang=\"de\"><seg>Über &product;</seg></tuv></tu>\n"
        "<tu><prop type=\"x-key\">Host</prop><tuv xml:lang=\"en\"><seg>Host</seg>"
        "</tuv><tuv xml:lang=\"de\"><seg>&secret;</seg></tuv></tu>\n"
        "</body></tmx>\n");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const TmxResult read = ReadTmx(buffer);
    QCOMPARE(read.Error, QString());
    QCOMPARE(read.Warnings,
        QStringList { u"Line 6: the unit “Host” was left out: the entity &secret; is not in the "
                      u"file, so its text would be incomplete."_qs });
    // The key comes from the x-key prop; file and date are empty.
    QCOMPARE(Lines(read.Units), QStringList { "en|About Quillomat|de|Über Quillomat|About||" });
}

void TmxTest::readsWhatPo2tmxWrites()
{
    QTemporaryDir folder;
    QFile po(folder.filePath(QStringLiteral("de.po")));
    QVERIFY(po.open(QIODevice::WriteOnly));
    // A PO file with a UTF-8 header entry and two messages to convert.
    po.write("msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
             "msgid \"Open &File\"\nmsgstr \"&Datei \xc3\xb6"
             "ffnen\"\n\n"
             "msgid \"Cancel\"\nmsgstr \"Abbrechen\"\n");
    po.close();
    const QString tmxPath = folder.filePath(QStringLiteral("de.tmx"));
    // "-l de-DE" sets the target language; it is read back as "de_DE", with "en" as the source
    // language.
    const std::optional<ToolRun> run = RunTool(QStringLiteral("po2tmx"),
        { QStringLiteral("-l"), QStringLiteral("de-DE"), po.fileName(), tmxPath });
    if (!run)
        QSKIP("po2tmx of translate-toolkit is not installed");
    QCOMPARE(run->ExitCode, 0);
    QFile tmx(tmxPath);
    QVERIFY(tmx.open(QIODevice::ReadOnly));
    const TmxResult read = ReadTmx(tmx);
    QCOMPARE(read.Error, QString());
    QCOMPARE(Lines(read.Units),
        (QStringList {
            u"en|Open &File|de_DE|&Datei öffnen|||"_qs, "en|Cancel|de_DE|Abbrechen|||" }));
}

void TmxTest::writesWhatTranslateToolkitReads()
{
    QTemporaryDir folder;
    QFile tmx(folder.filePath(QStringLiteral("export.tmx")));
    QVERIFY(tmx.open(QIODevice::WriteOnly));
    WriteTmx(tmx, Units);
    tmx.close();
    // The script prints source and target of each unit, writing UTF-8 bytes so the output does not
    // depend on the console encoding.
    const QString script = QStringLiteral(
        "import sys\nfrom translate.storage import tmx\n"
        "for unit in tmx.tmxfile.parsefile(sys.argv[1]).units:\n"
        "    sys.stdout.buffer.write((unit.source + '|' + unit.target + '\\n').encode())\n");
    const std::optional<ToolRun> run = RunTool(
        QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), script, tmx.fileName() });
    if (!run)
        QSKIP("Python is not installed");
    QCOMPARE(run->ExitCode, 0);
    // One output line is expected per unit, in order, with the markup and '&' restored.
    QCOMPARE(run->Output, u"Open &File|&Datei öffnen\n<b>%1</b> & more|<b>%1</b> e mais\n"_qs);
}

QTEST_GUILESS_MAIN(TmxTest)
#include "tst_tmx.moc"
