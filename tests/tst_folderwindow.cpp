/*
 * Drives the whole program through FormFixture and finds the FolderWindow that the main form opens
 * as its child. Each test copies tests/data/folder into the fixture's folder, starts the form and
 * waits until the window lists the three translations and has finished scanning. The tests then
 * sort by clicking a header, open pairs with Enter or a double click, or answer message boxes
 * through the fixture's queued answers. Others change files on disk and wait for the rows to
 * follow. Prompts and file bytes are compared exactly, so the expected texts here must match the
 * program's wording.
 */
#include "foldermodel.h"
#include "folderwindow.h"
#include "formfixture.h"
#include "memorylocation.h"
#include "translationmemory.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

// The folder window on real widgets: opened on a small language folder from the command line or
// with Ctrl+L, checked in the background, sorted, a pair opened from it, and every translation
// brought up to date.
class FolderWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnTheOriginalsFolder_data();
    void opensOnTheOriginalsFolder();
    void sortsAndOpensAPair();
    void asksBeforeOpeningOverEdits_data();
    void asksBeforeOpeningOverEdits();
    void updatesAllAfterAPreview_data();
    void updatesAllAfterAPreview();
    void followsAFileChangedOnDisk();
};

namespace {

// The original and the three translations; with en.ini as the original, the window lists three
// rows.
const QStringList FolderFiles { "en.ini", "de.ini", "fr.ini", "ru.ini" };

// The fixture's folder holds tests/data/folder.
void CopyFolder(const FormFixture& fixture)
{
    // QFINDTESTDATA locates the source folder in the test data, and WriteFile places each copy in
    // the fixture's own folder.
    const QDir data(QFINDTESTDATA("data/folder"));
    for (const QString& name : FolderFiles) {
        QFile file(data.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        fixture.WriteFile(name, file.readAll());
    }
}

QByteArray DataBytes(const QString& name)
{
    QFile file(QDir(QFINDTESTDATA("data/folder")).filePath(name));
    // Yields empty bytes when the data file cannot be opened, so a comparison against it fails
    // instead of passing by accident.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The window once every file of the folder is checked.
FolderWindow* ScannedFolderWindow(const Form1& form)
{
    // findChild searches all of the form's descendants and gives null when no folder window was
    // opened.
    FolderWindow* window = form.findChild<FolderWindow*>();
    if (!window)
        return nullptr;
    // Three rows alone are not enough, because checks may still be running; waiting for Scanning
    // to turn false as well keeps the counts final. On a timeout this returns null, which callers
    // check with QVERIFY.
    if (!QTest::qWaitFor(
            [window] { return window->View()->model()->rowCount() == 3 && !window->Scanning(); },
            10000))
        return nullptr;
    return window;
}

// Starts as `quillomat --folder DIR --original en.ini` does, DIR holding tests/data/folder, and
// waits for the folder window's checks.
FolderWindow* StartOnFolder(FormFixture& fixture)
{
    CopyFolder(fixture);
    // fixture.Path(".") names the fixture's folder itself, which holds the copied files.
    fixture.Program.Args = QStringList { "--folder", fixture.Path("."), "--original", "en.ini" };
    return ScannedFolderWindow(fixture.Start());
}

QString FileAt(const QTableView* view, int row)
{
    // Reads through the view's model, which may be a sorting proxy, so row numbers are as
    // displayed.
    return view->model()->index(row, FolderModel::FileColumn).data().toString();
}

int RowOfFile(const QTableView* view, const QString& name)
{
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        if (FileAt(view, row) == name)
            return row;
    }
    // Returns -1 when the name is absent; the index built from -1 is invalid, so no row is
    // selected.
    return -1;
}

void OpenRowWithEnter(const FormFixture& fixture, QTableView* view, const QString& name)
{
    // The view needs focus for the Return key to reach it.
    view->setFocus();
    view->setCurrentIndex(view->model()->index(RowOfFile(view, name), 0));
    fixture.Key(view, Qt::Key_Return);
}

} // namespace

void FolderWindowTest::opensOnTheOriginalsFolder_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("pressCtrlL");

    // %1 is replaced below with the folder of the copied en.ini.
    QTest::newRow("--folder and --original")
        << QStringList { "--folder", "%1", "--original", "en.ini" } << false;
    QTest::newRow("--folder= and --original=")
        << QStringList { "--folder=%1", "--original=en.ini" } << false;
    // Only the original's path is given; Ctrl+L in the main window opens the folder window on that
    // file's folder.
    QTest::newRow("Ctrl+L on the original named") << QStringList { "%1/en.ini" } << true;
}

void FolderWindowTest::opensOnTheOriginalsFolder()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, pressCtrlL);

    FormFixture fixture;
    CopyFolder(fixture);
    // QFileInfo::path gives the folder part of the fixture's en.ini path, in the same form the
    // window reports.
    arguments.replaceInStrings(QStringLiteral("%1"), QFileInfo(fixture.Path("en.ini")).path());
    fixture.Program.Args = arguments;
    // The fixture gets both the argument list and the joined command line.
    fixture.Program.Line = arguments.join(u' ');
    Form1& form = fixture.Start();
    if (pressCtrlL)
        fixture.Key(form.Text1.Widget(), Qt::Key_L, Qt::ControlModifier);

    FolderWindow* window = ScannedFolderWindow(form);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->OriginalPath(), fixture.Path("en.ini"));
    QCOMPARE(form.Text1.Text(), fixture.Path("en.ini"));
    QStringList files;
    // Checks may end in any order, so the names are sorted before they are compared.
    for (int row = 0; row < 3; ++row)
        files.append(FileAt(window->View(), row));
    files.sort();
    QCOMPARE(files, (QStringList { "de.ini", "fr.ini", "ru.ini" }));
}

// A click on a column's title sorts by it; Enter on a row loads that pair in the main window.
void FolderWindowTest::sortsAndOpensAPair()
{
    FormFixture fixture;
    FolderWindow* window = StartOnFolder(fixture);
    QVERIFY(window);
    Form1& form = *fixture.Form;
    QTableView* view = window->View();
    QHeaderView* header = view->horizontalHeader();

    // Clicks 4 pixels into the title of the translated-share column, halfway down the header.
    const int x = header->sectionViewportPosition(FolderModel::TranslatedColumn) + 4;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));

    QCOMPARE(header->sortIndicatorSection(), int(FolderModel::TranslatedColumn));
    QStringList byShare { "ru.ini", "fr.ini", "de.ini" };
    // The order a first click gives depends on the header, so either direction is accepted, as
    // long as the order is numeric.
    if (header->sortIndicatorOrder() == Qt::DescendingOrder)
        std::reverse(byShare.begin(), byShare.end());
    QCOMPARE((QStringList { FileAt(view, 0), FileAt(view, 1), FileAt(view, 2) }), byShare);

    OpenRowWithEnter(fixture, view, QStringLiteral("fr.ini"));

    // Text2 shows the translation's path; List2 holds the translation's lines and List1 the
    // original's.
    QCOMPARE(form.Text2.Text(), fixture.Path("fr.ini"));
    QVERIFY(form.List1.Enabled());
    QVERIFY(Lines(form.List2).contains(QStringLiteral("Open=Ouvrir")));
    QVERIFY(Lines(form.List1).contains(QStringLiteral("Open=Open")));
}

void FolderWindowTest::asksBeforeOpeningOverEdits_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("shownAfter");

    // Cancel keeps de.ini open with its unsaved edit; Discard drops the edit and opens fr.ini.
    QTest::newRow("Cancel keeps the pair and its edits") << int(MessageBox::Cancel) << "de.ini";
    QTest::newRow("Discard opens the other pair") << int(MessageBox::Discard) << "fr.ini";
}

void FolderWindowTest::asksBeforeOpeningOverEdits()
{
    QFETCH(int, answer);
    QFETCH(QString, shownAfter);

    FormFixture fixture;
    FolderWindow* window = StartOnFolder(fixture);
    QVERIFY(window);
    Form1& form = *fixture.Form;
    OpenRowWithEnter(fixture, window->View(), QStringLiteral("de.ini"));
    // The form has to be the active window so that TypeAndEnter's keys reach it rather than the
    // folder window.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    fixture.TypeAndEnter(QStringLiteral("Neu"));
    // The typed edit leaves the pair unsaved, which enables the Save button.
    QVERIFY(form.SaveBtn.Enabled());
    // Earlier prompts are cleared and a single answer is queued for the prompt this open raises.
    fixture.Messages.Shown.clear();
    fixture.Messages.Answers = { answer };

    const QTableView* view = window->View();
    const QRect row = view->visualRect(view->model()->index(RowOfFile(view, "fr.ini"), 0));
    // QTest's double click presses only once; a real one's first click makes the row the one
    // pressed.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, row.center());

    QCOMPARE(fixture.Messages.Shown.value(0).Prompt,
        QStringLiteral("Not saved! Save the changes before opening another file?"));
    QCOMPARE(form.Text2.Text(), fixture.Path(shownAfter));
    // The Save button stays enabled only when Cancel kept the edits.
    QCOMPARE(form.SaveBtn.Enabled(), answer == MessageBox::Cancel);
    // Neither answer writes de.ini, so its bytes still equal the test data.
    QCOMPARE(fixture.FileBytes("de.ini"), DataBytes("de.ini"));
}

void FolderWindowTest::updatesAllAfterAPreview_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("openFrench");
    QTest::addColumn<QByteArray>("french");
    QTest::addColumn<QString>("report");

    // fr.ini as the test data holds it.
    const QByteArray read = "; Fran\xC3\xA7"
                            "ais, par Anne\n[Main]\nOpen=Ouvrir\nSave=Enregistrer\n"
                            "Print=Imprimer\n[Help]\nAbout=\xC3\x80 propos de %1\n";
    // fr.ini after an update: the Print line is gone and Quit is added after Save with the
    // original's value, while every other byte is kept.
    const QByteArray updated = "; Fran\xC3\xA7"
                               "ais, par Anne\n[Main]\nOpen=Ouvrir\n"
                               "Save=Enregistrer\nQuit=Quit\n[Help]\nAbout=\xC3\x80 propos de %1\n";
    QTest::newRow("OK writes the keys added and removed, nothing else")
        << int(MessageBox::Ok) << false << updated << "Updated: fr.ini.";
    QTest::newRow("Cancel writes nothing") << int(MessageBox::Cancel) << false << read << QString();
    // With fr.ini open in the main window, the update leaves it alone and says so; the report's
    // lines are separated by \r.
    QTest::newRow("a file open in the window is named and left as it was")
        << int(MessageBox::Ok) << true << read
        << "Updated: none.\r\rNot updated:\rfr.ini: The file is open in";
}

void FolderWindowTest::updatesAllAfterAPreview()
{
    QFETCH(int, answer);
    QFETCH(bool, openFrench);
    QFETCH(QByteArray, french);
    QFETCH(QString, report);

    FormFixture fixture;
    FolderWindow* window = StartOnFolder(fixture);
    QVERIFY(window);
    if (openFrench)
        OpenRowWithEnter(fixture, window->View(), QStringLiteral("fr.ini"));
    fixture.Messages.Shown.clear();
    fixture.Messages.Answers = { answer };

    // One click raises the preview first; the queued answer decides whether anything is written.
    fixture.Click(window->UpdateButton());

    const ShownMessage preview = fixture.Messages.Shown.value(0);
    QCOMPARE(preview.Title, QStringLiteral("Update all"));
    QCOMPARE(
        preview.Code, MessageBox::OkCancel | MessageBox::Information | MessageBox::DefaultCancel);
    // The preview lists each file's added keys with + and removed keys with -, all before anything
    // is written.
    QCOMPARE(preview.Prompt,
        QStringLiteral("fr.ini: 1 added, 1 removed\r    + [Main] Quit\r    - [Main] Print\r\r"
                       "Removed values are kept in the translation memory. Write the changes?"));
    // Under every answer fr.ini must hold the bytes the data row expects; ru.ini lacks no key and
    // has none extra, so it is never rewritten.
    QCOMPARE(fixture.FileBytes("fr.ini"), french);
    QCOMPARE(fixture.FileBytes("ru.ini"), DataBytes("ru.ini"));
    if (report.isEmpty()) {
        // After Cancel, only the preview was shown.
        QCOMPARE(fixture.Messages.Shown.size(), 1);
        return;
    }
    // Only the start of the report is fixed; the full prompt is printed when it differs.
    QVERIFY2(fixture.Messages.Shown.value(1).Prompt.startsWith(report),
        qPrintable(fixture.Messages.Shown.value(1).Prompt));
    if (openFrench)
        return;
    // The value removed is in the memory, under its key, and the row is checked again.
    TranslationMemory memory;
    // Opens the memory at the location that an empty argument resolves to; nullopt means it opened
    // without an error.
    QCOMPARE(memory.Open(ParseMemoryLocation({})), std::nullopt);
    // The first unit holds the removed value under its key, in the "[Main] Print" form.
    QCOMPARE(memory.Units().value(0).Translation, QStringLiteral("Imprimer"));
    QCOMPARE(memory.Units().value(0).Key, QStringLiteral("[Main] Print"));
    const QTableView* view = window->View();
    // QTRY_COMPARE polls, since the file is checked again in the background after it is written.
    QTRY_COMPARE(view->model()
                     ->index(RowOfFile(view, "fr.ini"), FolderModel::MissingColumn)
                     .data()
                     .toString(),
        QStringLiteral("0"));
}

// Another program's change of a translation shows in its row.
void FolderWindowTest::followsAFileChangedOnDisk()
{
    FormFixture fixture;
    FolderWindow* window = StartOnFolder(fixture);
    QVERIFY(window);

    // de.ini now holds only Open, with \r\n line endings; the original has four keys, so the
    // window must show 3 missing.
    fixture.WriteFile("de.ini",
        "[Main]\r\nOpen=\xC3\x96"
        "ffnen\r\n");
    // A new translation appears in the folder, so the window must add a row for it as well.
    fixture.WriteFile("it.ini", "[Main]\r\nOpen=Apri\r\n");

    const QTableView* view = window->View();
    QTRY_COMPARE_WITH_TIMEOUT(view->model()
                                  ->index(RowOfFile(view, "de.ini"), FolderModel::MissingColumn)
                                  .data()
                                  .toString(),
        QStringLiteral("3"), 10000);
    // The new file may take a while to be noticed, so the row is polled for up to ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(RowOfFile(view, "it.ini") >= 0, true, 10000);
}

QTEST_MAIN(FolderWindowTest)
#include "tst_folderwindow.moc"
