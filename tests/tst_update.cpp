/*
 * Runs the command-line update through RunCli on files in a temporary folder and checks each run's
 * exit status, its report in Errors and the exact bytes left on disk. Fixture folders hold an
 * original, a translation and the expected result. Each fixture is run twice, since after an
 * update a second run must change nothing. Further tests check that a removed key's value reaches
 * the translation memory, and that updating a folder goes on past the files it cannot update.
 */
#include "clirun.h"
#include "memorylocation.h"
#include "pairlock.h"
#include "translationmemory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// quillomat-cli update, run on real files as a maintainer runs it after the original changed.
class UpdateTest : public QObject {
    Q_OBJECT

private slots:
    void updatesEachFileInItsOwnLayout_data();
    void updatesEachFileInItsOwnLayout();
    void keepsRemovedValuesInTheMemory();
    void updatesTheFilesOfAFolderItCan();
};

namespace {

// Returns an empty array when the file cannot be opened, so a missing file fails the byte
// comparison instead of stopping the test.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Each row is a folder of tests/data/update: original.ini, translation.ini as the translator left
// it, and expected.ini, the translation after the update.
void UpdateTest::updatesEachFileInItsOwnLayout_data()
{
    // status is the expected exit code: 0 on success and 2 when a file could not be updated. A
    // report names the file, counts added and removed keys, and lists each key with "+" or "-" and
    // its section. An error names the file and line, then "error:".
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("options");

    QTest::newRow("key added in the middle of a section")
        << "key-in-the-middle" << 0
        << "translation.ini: 1 key added, 0 keys removed\n  + [Messages] Save\n"
        << QStringList();
    QTest::newRow("key added at a section's end, before a blank line")
        << "key-at-the-end-of-a-section" << 0
        << "translation.ini: 1 key added, 0 keys removed\n  + [Errors] Denied\n"
        << QStringList();
    QTest::newRow("a section the translation lacks, with its header")
        << "new-section" << 0
        << "translation.ini: 2 keys added, 0 keys removed\n  + [Errors] Missing\n"
           "  + [Errors] Denied\n"
        << QStringList();
    QTest::newRow("a key the original no longer has")
        << "removed-key" << 0
        << "translation.ini: 0 keys added, 1 key removed\n  - [Messages] Print\n"
        << QStringList();
    QTest::newRow("blanks around the equals sign")
        << "blanks-around-the-equals-sign" << 0
        << "translation.ini: 1 key added, 1 key removed\n  + [Messages] Save\n  - [Messages] Old\n"
        << QStringList();
    QTest::newRow("windows-1251")
        << "windows-1251" << 0
        << "translation.ini: 1 key added, 0 keys removed\n  + [Messages] Save\n"
        << QStringList();
    QTest::newRow("UTF-16 with its byte order mark")
        << "utf-16" << 0 << "translation.ini: 1 key added, 0 keys removed\n  + [Errors] Missing\n"
        << QStringList();
    QTest::newRow("UTF-8 with a byte order mark")
        << "utf-8-with-byte-order-mark" << 0
        << "translation.ini: 1 key added, 0 keys removed\n  + [Messages] Close\n"
        << QStringList();
    // The check mark has no windows-1251 encoding, so the run ends with status 2.
    QTest::newRow("a value the file's encoding cannot store")
        << "encoding-cannot-store-the-value" << 2
        << u"translation.ini:4: error: The character “✓” cannot be stored in windows-1251: "
           "nothing was written.\n"_qs
        << QStringList();
    // --keep-obsolete is added after the fixed arguments, and the report then counts only the
    // added key.
    QTest::newRow("obsolete keys kept")
        << "kept-obsolete-key" << 0
        << "translation.ini: 1 key added, 0 keys removed\n  + [Messages] Save\n"
        << QStringList { "--keep-obsolete" };
    QTest::newRow("a translation up to date")
        << "up-to-date" << 0 << "translation.ini: up to date\n"
        << QStringList();
}

void UpdateTest::updatesEachFileInItsOwnLayout()
{
    QFETCH(QString, folder);
    QFETCH(int, status);
    QFETCH(QString, report);
    QFETCH(QStringList, options);

    const QString data = QFINDTESTDATA(QStringLiteral("data/update/") + folder);
    QVERIFY(!data.isEmpty());
    QTemporaryDir dir;
    // Only the two inputs are copied. expected.ini is read from the data folder, so no run can
    // change it.
    for (const char* name : { "original.ini", "translation.ini" })
        QVERIFY(QFile::copy(data + u'/' + QLatin1String(name), dir.filePath(QLatin1String(name))));
    const QStringList update = QStringList {
        "update", "original.ini", "translation.ini", "--in-place", "--memory", "memory.sqlite"
    } + options;
    const CliRun first = RunCli(dir.path(), update);
    QCOMPARE(first.Errors, report);
    QCOMPARE(first.Status, status);
    const QByteArray expected = Bytes(data + QStringLiteral("/expected.ini"));
    QCOMPARE(Bytes(dir.filePath(QStringLiteral("translation.ini"))), expected);

    // A second run finds nothing more to do.
    const CliRun second = RunCli(dir.path(), update);
    QCOMPARE(second.Status, status);
    // A failed run fails the same way again, so only a successful one must report up to date.
    // Either way the bytes must still match expected.ini.
    if (status == 0)
        QCOMPARE(second.Errors, QStringLiteral("translation.ini: up to date\n"));
    QCOMPARE(Bytes(dir.filePath(QStringLiteral("translation.ini"))), expected);
}

// No translation is lost: a removed value can be found in the memory by its key.
void UpdateTest::keepsRemovedValuesInTheMemory()
{
    QTemporaryDir dir;
    // en.ini no longer has Print, which it.ini still translates. The update drops that line from
    // it.ini and puts its value into the memory under "[Messages] Print".
    Write(dir.filePath(QStringLiteral("en.ini")), "[Messages]\nOpen=Open\n");
    Write(dir.filePath(QStringLiteral("it.ini")), "[Messages]\nOpen=Apri\nPrint=Stampa\n");
    const CliRun run = RunCli(
        dir.path(), { "update", "en.ini", "it.ini", "--in-place", "--memory", "memory.sqlite" });
    QCOMPARE(run.Status, 0);
    QCOMPARE(Bytes(dir.filePath(QStringLiteral("it.ini"))), QByteArray("[Messages]\nOpen=Apri\n"));

    TranslationMemory memory;
    // Open returns std::nullopt when it succeeds.
    QCOMPARE(memory.Open(ParseMemoryLocation(dir.filePath(QStringLiteral("memory.sqlite")))),
        std::nullopt);
    // Exactly one unit is expected, so Open, which both files keep, adds nothing to the memory.
    const QList<MemoryUnit> units = memory.Units();
    QCOMPARE(units.size(), 1);
    QCOMPARE(units.first().Translation, QStringLiteral("Stampa"));
    QCOMPARE(units.first().Key, QStringLiteral("[Messages] Print"));
}

// A file that is open in the window, or no language file, is named and left as it was; the
// others are brought up to date all the same.
void UpdateTest::updatesTheFilesOfAFolderItCan()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("lang")));
    const auto path = [&dir](const char* name) {
        return dir.filePath(QStringLiteral("lang/") + QLatin1String(name));
    };
    // Default.isl and German.isl end their lines with CRLF and French.isl with LF. The added Save
    // line must follow each file's own line ends, and Zipped.isl holds the notText bytes, which
    // the update rejects.
    Write(path("Default.isl"), "[Messages]\r\nOpen=Open\r\nSave=Save\r\n");
    Write(path("German.isl"), "[Messages]\r\nOpen=\xD6\x66\x66nen\r\n");
    Write(path("French.isl"), "[Messages]\nOpen=Ouvrir\n");
    const QByteArray notText("PK\x03\x04\x00\x00\x08\x00", 8);
    Write(path("Zipped.isl"), notText);
    PairLock lock;
    // While lock holds French.isl, the update reports that file as open and leaves it alone.
    QCOMPARE(lock.Take(path("French.isl")), PairLock::Taken);

    const QStringList update { "update", "--folder", "lang", "--original", "Default.isl",
        "--in-place", "--memory", "memory.sqlite" };
    const CliRun run = RunCli(dir.path(), update);
    QCOMPARE(run.Status, 2);
    // The checks expect the reports in the order French, German, Zipped. value(3) gives an empty
    // string when fewer lines came back, so the check fails instead of reading out of range.
    const QStringList reports = run.Errors.split(u'\n');
    QVERIFY2(
        reports.first().startsWith(QStringLiteral("lang/French.isl: error: The file is open in ")),
        qPrintable(run.Errors));
    QCOMPARE(reports.mid(1, 2),
        QStringList({ "lang/German.isl: 1 key added, 0 keys removed", "  + [Messages] Save" }));
    QVERIFY2(reports.value(3).startsWith(QStringLiteral("lang/Zipped.isl: error: ")),
        qPrintable(run.Errors));
    // German.isl is updated although the two other files fail, and the locked and rejected files
    // keep their bytes.
    QCOMPARE(Bytes(path("German.isl")),
        QByteArray("[Messages]\r\nOpen=\xD6\x66\x66nen\r\nSave=Save\r\n"));
    QCOMPARE(Bytes(path("French.isl")), QByteArray("[Messages]\nOpen=Ouvrir\n"));
    QCOMPARE(Bytes(path("Zipped.isl")), notText);

    // After Release the run still ends with status 2 because Zipped.isl is rejected again.
    // French.isl now gets its Save line with LF ends, and German.isl, already up to date, keeps
    // its bytes.
    lock.Release();
    QCOMPARE(RunCli(dir.path(), update).Status, 2);
    QCOMPARE(Bytes(path("French.isl")), QByteArray("[Messages]\nOpen=Ouvrir\nSave=Save\n"));
    QCOMPARE(Bytes(path("German.isl")),
        QByteArray("[Messages]\r\nOpen=\xD6\x66\x66nen\r\nSave=Save\r\n"));
}

QTEST_GUILESS_MAIN(UpdateTest)
#include "tst_update.moc"
