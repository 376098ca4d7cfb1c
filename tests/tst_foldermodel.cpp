/*
 * Checks FolderModel against FolderScan's results for a small language folder. Each model test
 * runs a real scan, feeds every Checked result to FolderModel::Show and waits for Finished. It
 * then reads the model's displayed cells, its SortRole values through a sorting proxy, or its
 * change signals. Tests that alter files first copy the folder into a temporary directory, so the
 * shared test data stays as it is. The last test drives FolderScan alone to pin down what Stop
 * discards and how the next Check restarts its progress count.
 */
#include "foldermodel.h"
#include "folderscan.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTest>

// The folder window's model, fed by the core's scan of a small language folder (tests/data/folder:
// en.ini and three translations that lag behind each in its own way).
class FolderModelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void showsEachTranslation_data();
    void showsEachTranslation();
    void sortsNumbersAsNumbers_data();
    void sortsNumbersAsNumbers();
    void replacesTheRowOfAFileCheckedAgain();
    void namesAFileThatCannotBeRead();
    void dropsWhatArrivesAfterStop();

private:
    // Absolute path of tests/data/folder, set once in initTestCase and read by every test.
    QString m_folder;
};

namespace {

QString Original(const QString& folder)
{
    // Every scan here compares translations against en.ini in the same folder.
    return QDir(folder).filePath(QStringLiteral("en.ini"));
}

// Scans the translations into a model and waits for every check.
void ScanInto(FolderModel& model, const QString& folder, const QStringList& names)
{
    // The scan lives only for this call; the wait below keeps it alive until its results have
    // reached the model.
    FolderScan scan;
    // Each Checked result reaches the model through Show, which adds a row or replaces the row of
    // the same file.
    QObject::connect(&scan, &FolderScan::Checked, &model, &FolderModel::Show);
    // The spy has to exist before Check starts, so that the Finished signal is recorded.
    QSignalSpy finished(&scan, &FolderScan::Finished);
    QStringList paths;
    for (const QString& name : names)
        paths.append(QDir(folder).filePath(name));
    scan.Check(Original(folder), paths);
    // A timeout fails the calling test, but QVERIFY inside a helper only returns from the helper,
    // so the caller's own checks still run afterwards.
    QVERIFY(finished.wait(10000));
}

QStringList Row(const FolderModel& model, int row)
{
    // Reads every column with the display role, giving the row as the user sees it, e.g. the share
    // as text such as "75.0%".
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells.append(model.index(row, column).data().toString());
    return cells;
}

} // namespace

void FolderModelTest::initTestCase()
{
    // QFINDTESTDATA yields an empty string when the folder is not found; failing in initTestCase
    // stops the whole test case.
    m_folder = QFINDTESTDATA("data/folder");
    QVERIFY(!m_folder.isEmpty());
}

void FolderModelTest::showsEachTranslation_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("row");

    // Columns run language, file, encoding, translated share, then five counts; a fully translated
    // file has every count at zero.
    QTest::newRow("all translated")
        << "de.ini"
        << QStringList { "German", "de.ini", "UTF-8", "100.0%", "0", "0", "0", "0", "0" };
    // The share drops to 75.0% and the first two counts become 1; a header of the file's own
    // changes no count.
    QTest::newRow("a key missing, an obsolete one, its own header")
        << "fr.ini"
        << QStringList { "French", "fr.ini", "UTF-8", "75.0%", "1", "1", "0", "0", "0" };
    // The encoding column names the encoding detected in the file rather than assuming UTF-8.
    QTest::newRow("windows-1251, a key twice, values left as the original's, a placeholder lost")
        << "ru.ini"
        << QStringList { "Russian", "ru.ini", "windows-1251", "50.0%", "0", "0", "1", "1", "0" };
}

void FolderModelTest::showsEachTranslation()
{
    QFETCH(QString, file);
    QFETCH(QStringList, row);

    // A fresh model for each data row, so rows from an earlier row of data never remain.
    FolderModel model;
    ScanInto(model, m_folder, { file });

    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(Row(model, 0), row);
    // PathAt returns the full path, while the file column shows only the name.
    QCOMPARE(model.PathAt(0), QDir(m_folder).filePath(file));
}

void FolderModelTest::sortsNumbersAsNumbers_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    // The first rows in order; rows that tie come in the order their checks ended.
    QTest::addColumn<QStringList>("files");

    // Sorting on SortRole puts ru (50.0%) before fr (75.0%) before de (100.0%); compared as text,
    // "100.0%" would come before "50.0%".
    QTest::newRow("least translated first")
        << int(FolderModel::TranslatedColumn) << Qt::AscendingOrder
        << QStringList { "ru.ini", "fr.ini", "de.ini" };
    // Only fr.ini has a missing key, so only the first row is fixed; the other two tie at 0.
    QTest::newRow("most missing keys first")
        << int(FolderModel::MissingColumn) << Qt::DescendingOrder << QStringList { "fr.ini" };
    // The language names German, French and Russian sort as French, German, Russian.
    QTest::newRow("by language name") << int(FolderModel::LanguageColumn) << Qt::AscendingOrder
                                      << QStringList { "fr.ini", "de.ini", "ru.ini" };
}

void FolderModelTest::sortsNumbersAsNumbers()
{
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QStringList, files);

    FolderModel model;
    ScanInto(model, m_folder, { "de.ini", "fr.ini", "ru.ini" });
    QSortFilterProxyModel sorted;
    sorted.setSourceModel(&model);
    // The proxy compares SortRole values instead of the displayed text, which is what lets numeric
    // columns order as numbers.
    sorted.setSortRole(FolderModel::SortRole);
    sorted.sort(column, order);

    QStringList shown;
    for (int row = 0; row < sorted.rowCount(); ++row)
        shown.append(sorted.index(row, FolderModel::FileColumn).data().toString());
    // Compares only as many leading rows as the data row lists, so rows that tie after them cannot
    // fail the test.
    QCOMPARE(shown.first(files.size()), files);
}

// A file changed on disk is checked again: its row changes in place, no row is added.
void FolderModelTest::replacesTheRowOfAFileCheckedAgain()
{
    // Both the original and fr.ini are copied, so appending below leaves the shared test data
    // untouched.
    QTemporaryDir dir;
    for (const char* name : { "en.ini", "fr.ini" })
        QVERIFY(QFile::copy(
            QDir(m_folder).filePath(QLatin1String(name)), dir.filePath(QLatin1String(name))));
    FolderModel model;
    ScanInto(model, dir.path(), { "fr.ini" });
    // The spies start after the first scan, so they count only what the second scan does.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    QFile file(dir.filePath(QStringLiteral("fr.ini")));
    QVERIFY(file.open(QIODevice::Append));
    // Appends the key fr.ini lacked; the second check should then find it fully translated with
    // nothing missing.
    file.write("[Main]\nQuit=Quitter\n");
    file.close();
    ScanInto(model, dir.path(), { "fr.ini" });

    QCOMPARE(inserted.size(), 0);
    // Exactly one dataChanged for the rescanned row and no inserted rows means the row was
    // replaced in place.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(model.index(0, FolderModel::TranslatedColumn).data().toString(), "100.0%");
    QCOMPARE(model.index(0, FolderModel::MissingColumn).data().toString(), "0");
    // Remove takes the full path, the same form PathAt returns.
    model.Remove(dir.filePath(QStringLiteral("fr.ini")));
    QCOMPARE(model.rowCount(), 0);
}

// A file of the original's kind that is no language file keeps its row, saying so, and sorts
// as the least done.
void FolderModelTest::namesAFileThatCannotBeRead()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QDir(m_folder).filePath("en.ini"), dir.filePath("en.ini")));
    QVERIFY(QFile::copy(QDir(m_folder).filePath("de.ini"), dir.filePath("de.ini")));
    QFile binary(dir.filePath(QStringLiteral("xx.ini")));
    QVERIFY(binary.open(QIODevice::WriteOnly));
    // The string literal is split so that the hex escape cannot take in the letters after it, and
    // the explicit length of 9 keeps the bytes after the embedded zeros.
    binary.write(QByteArray("\x7f"
                            "ELF\0\0\0\x01\x02",
        9));
    binary.close();

    FolderModel model;
    ScanInto(model, dir.path(), { "de.ini", "xx.ini" });
    // The row is looked up by path, since the two checks may end in either order.
    const int row = model.RowOf(binary.fileName());

    QCOMPARE(model.index(row, FolderModel::EncodingColumn).data().toString(), "cannot be read");
    // The tooltip begins with the file's path and ": ", followed by the reason it could not be
    // read.
    QVERIFY(model.index(row, FolderModel::EncodingColumn)
                .data(Qt::ToolTipRole)
                .toString()
                .startsWith(binary.fileName() + QStringLiteral(": ")));
    QCOMPARE(model.index(row, FolderModel::TranslatedColumn).data().toString(), QString());
    // A negative sort value places the unreadable file below any real share, even 0.0%.
    QVERIFY(
        model.index(row, FolderModel::TranslatedColumn).data(FolderModel::SortRole).toDouble() < 0);
}

// A scan stopped for another folder reports nothing more; the next one counts from zero.
void FolderModelTest::dropsWhatArrivesAfterStop()
{
    // Works on FolderScan alone, with no model attached, so the spies see every signal the scan
    // emits.
    FolderScan scan;
    QSignalSpy checked(&scan, &FolderScan::Checked);
    QSignalSpy progressed(&scan, &FolderScan::Progressed);
    QSignalSpy finished(&scan, &FolderScan::Finished);
    scan.Check(Original(m_folder), { QDir(m_folder).filePath("de.ini") });
    // Stop right after Check must leave the scan not running at once, before any result of de.ini
    // arrives.
    scan.Stop();
    QVERIFY(!scan.Running());
    scan.Check(Original(m_folder), { QDir(m_folder).filePath("fr.ini") });
    QVERIFY(finished.wait(10000));
    // A short extra wait after Finished lets any late result of the stopped scan arrive, so the
    // counts below would include it.
    QTest::qWait(50);

    QCOMPARE(checked.size(), 1);
    QCOMPARE(
        checked.first().first().value<TranslationCheck>().Path, QDir(m_folder).filePath("fr.ini"));
    // The second scan reports progress as 1 of 1, so the stopped file is not carried into its
    // count.
    QCOMPARE(progressed.first(), (QVariantList { 1, 1 }));
    QCOMPARE(finished.size(), 1);
}

QTEST_MAIN(FolderModelTest)
#include "tst_foldermodel.moc"
