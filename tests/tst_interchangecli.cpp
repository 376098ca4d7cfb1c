#include "clirun.h"
#include "interchangeformat.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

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
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// What a translator's tool does to the file: each unit translated (its target, or its source
// when it has none, followed by the mark), the units in the reverse order, the first one gone.
TranslationDocument Translated(TranslationDocument document, const QString& mark)
{
    for (TranslationUnit& unit : document.Units) {
        unit.Target = (unit.Target.isEmpty() ? unit.Source : unit.Target) + mark;
        unit.State = UnitState::Translated;
    }
    std::reverse(document.Units.begin(), document.Units.end());
    document.Units.removeLast();
    return document;
}

// The ids of the units the import reported and did not write.
QStringList Refused(const QString& errors)
{
    static const QRegularExpression refusal(
        QStringLiteral("^[^:]+:\\d+: warning: ([^:]+):"), QRegularExpression::MultilineOption);
    QStringList ids;
    for (auto match = refusal.globalMatch(errors); match.hasNext();)
        ids.append(match.next().captured(1));
    return ids;
}

} // namespace

// A pair out to a translation tool and back: exported, translated, reordered and cut as a tool
// would, imported, and compared byte for byte with the file expected.
class InterchangeCliTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrips_data();
    void roundTrips();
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

    struct Row {
        const char* name;
        const char* fixture;
        const char* originalNow;
        QString mark;
        QStringList refused;
        const char* expected = "expected.ini";
    };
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
    for (const Row& row : rows) {
        for (const char* suffix : { "xlf", "po" }) {
            QTest::addRow("%s (%s)", row.name, suffix)
                << QString::fromLatin1(row.fixture) << QString::fromLatin1(suffix)
                << QString::fromLatin1(row.originalNow) << row.mark << row.refused
                << QString::fromLatin1(row.expected);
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
    const QDir data(QFINDTESTDATA("data/interchange/") + fixture);
    QTemporaryDir folder;
    for (const QString& name : data.entryList(QDir::Files))
        QVERIFY(QFile::copy(data.filePath(name), folder.filePath(name)));
    const QString exported = QStringLiteral("translation.") + suffix;
    const std::optional<InterchangeFormat> format = FormatOfPath(exported);
    QVERIFY(format);

    const CliRun exporting
        = RunCli(folder.path(), { "export", "original.ini", "translation.ini", "-o", exported });
    QVERIFY2(exporting.Status == 0, qPrintable(exporting.Errors));
    const DocumentRead read = ReadDocument(ReadAll(folder.filePath(exported)), *format);
    QVERIFY2(read.Ok(), qPrintable(read.Error));
    WriteAll(folder.filePath(exported),
        WriteDocument(Translated(read.Document, mark), *format, QDateTime::currentDateTimeUtc()));

    const CliRun importing = RunCli(folder.path(),
        { "import", exported, originalNow.isEmpty() ? "original.ini" : originalNow,
            "translation.ini", "--in-place" });
    QCOMPARE(importing.Status, refused.isEmpty() ? 0 : 1);
    QCOMPARE(Refused(importing.Errors), refused);
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("translation.ini"))),
        ReadAll(data.filePath(expected)));
}

QTEST_GUILESS_MAIN(InterchangeCliTest)
#include "tst_interchangecli.moc"
