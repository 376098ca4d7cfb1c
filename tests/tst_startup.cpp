#include "formfixture.h"
#include "twips.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void controlsStartAsDesigned_data();
    void controlsStartAsDesigned();
    void everyControlHasAccessibleName();
    void startsCollapsedWithPlaceholders();
    void takesPathFromCommandLine_data();
    void takesPathFromCommandLine();
    void opensDroppedOrPickedFile_data();
    void opensDroppedOrPickedFile();
    void joinsArgumentsIntoOnePath_data();
    void joinsArgumentsIntoOnePath();
    void tabVisitsOnlyWhatCanTakeFocus();
    void newPathFollowsWhenLeavingPath_data();
    void newPathFollowsWhenLeavingPath();
    void neitherEscapeNorEnterPressesAButton();
};

void StartupTest::controlsStartAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("grey");

    QTest::newRow("Label2") << "Label2" << true << true << false << false;
    QTest::newRow("Text1") << "Text1" << true << true << false << false;
    QTest::newRow("Command4") << "Command4" << true << true << false << false;
    QTest::newRow("Label1") << "Label1" << true << false << false << false;
    QTest::newRow("LAnguageText") << "LAnguageText" << true << false << false << false;
    QTest::newRow("Text3") << "Text3" << false << true << true << true;
    QTest::newRow("Command2") << "Command2" << false << true << false << false;
    QTest::newRow("Command1") << "Command1" << false << true << false << false;
    QTest::newRow("Text4") << "Text4" << false << true << false << false;
    QTest::newRow("List2") << "List2" << false << true << false << false;
    QTest::newRow("List1") << "List1" << false << true << false << true;
    QTest::newRow("SaveBtn") << "SaveBtn" << false << true << false << false;
    QTest::newRow("Text2") << "Text2" << true << true << true << true;
    QTest::newRow("Command6") << "Command6" << true << true << false << false;
}

// What the user can reach before the first Load.
void StartupTest::controlsStartAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(bool, locked);
    QFETCH(bool, grey);

    FormFixture fixture;
    Form1& form = fixture.Start();
    auto* control = form.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->isEnabled(), enabled);
    QCOMPARE(control->isVisibleTo(&form), visible);
    if (auto* box = qobject_cast<QLineEdit*>(control))
        QCOMPARE(box->isReadOnly(), locked);
    if (auto* button = qobject_cast<QPushButton*>(control))
        QVERIFY(!button->isDefault() && !button->autoDefault());
    const QColor base = control->palette().color(QPalette::Base);
    QCOMPARE(base == QColor(0xE0, 0xE0, 0xE0), grey);
}

void StartupTest::everyControlHasAccessibleName()
{
    FormFixture fixture;
    Form1& form = fixture.Start();
    for (const char* name : { "Label2", "Text1", "Command4", "Text3", "Command2", "Command1",
             "Text4", "List2", "List1", "SaveBtn", "Text2", "Command6" }) {
        auto* control = form.findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(!control->accessibleName().isEmpty(), name);
        QVERIFY2(!control->accessibleDescription().isEmpty(), name);
    }
}

void StartupTest::startsCollapsedWithPlaceholders()
{
    FormFixture fixture;
    Form1& form = fixture.Start();
    QCOMPARE(form.windowTitle(), QStringLiteral("Quillomat  0.1 by Brannock"));
    QVERIFY(!form.windowIcon().pixmap(32).isNull());
    QCOMPARE(form.HeightTwips(), 1110);
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(form.width(), Twips::ToPixelsX(form, 8985));
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(form.frameGeometry().height(), Twips::ToPixelsY(form, 1110));
    QVERIFY(form.height() > form.Text1.Widget()->geometry().bottom());

    QCOMPARE(form.Text3.Text(), QStringLiteral("Original text here.."));
    QCOMPARE(form.Text4.Text(), QStringLiteral("Your new language text here.."));
    QCOMPARE(Lines(form.List1), QStringList { QStringLiteral("Original File: Empty") });
    QCOMPARE(Lines(form.List2), QStringList { QStringLiteral("New File: Empty") });
    QCOMPARE(form.List1.Selected(), qint16(-1));
    QCOMPARE(form.List2.Selected(), qint16(-1));
    QCOMPARE(QApplication::focusWidget(), form.Text1.Widget());
}

void StartupTest::takesPathFromCommandLine_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("path");

    // "$TEMP" stands for a folder of the test's own, which the program may write to.
    QTest::newRow("no argument") << "$TEMP"
                                 << ""
                                 << "$TEMP/Language.ini";
    QTest::newRow("folder ends in separator") << "$TEMP/"
                                              << ""
                                              << "$TEMP//Language.ini";
    QTest::newRow("installed: a folder without Language.ini that cannot be written")
        << "/nonexistent/bin"
        << ""
        << "/home/translator/Language.ini";
    QTest::newRow("quotes kept") << "/opt/q"
                                 << "\"/tmp/a b.ini\""
                                 << "\"/tmp/a b.ini\"";
    QTest::newRow("blanks kept") << "/opt/q"
                                 << " x "
                                 << " x ";
}

void StartupTest::takesPathFromCommandLine()
{
    QFETCH(QString, folder);
    QFETCH(QString, commandLine);
    QFETCH(QString, path);

    FormFixture fixture;
    const QString temp = QFileInfo(fixture.Path(QStringLiteral("x"))).path();
    folder.replace(QStringLiteral("$TEMP"), temp);
    path.replace(QStringLiteral("$TEMP"), temp);
    fixture.Program.Folder = folder;
    fixture.Program.Line = commandLine;
    Form1& form = fixture.Start();
    QCOMPARE(form.Text1.Text(), path);
}

void StartupTest::opensDroppedOrPickedFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("loadedFirst");
    QTest::addColumn<bool>("taken");

    QTest::newRow("dropped") << "drop" << false << true;
    QTest::newRow("picked with Ctrl+O") << "open" << false << true;
    QTest::newRow("open dialog cancelled") << "cancel" << false << false;
    QTest::newRow("dropped while the path is locked by Load") << "drop" << true << false;
    QTest::newRow("Ctrl+O after Load") << "open" << true << true;
}

// A file from a file manager or the open dialog becomes the original path, and the new file's
// path follows it, while the path may be edited.
void StartupTest::opensDroppedOrPickedFile()
{
    QFETCH(QString, how);
    QFETCH(bool, loadedFirst);
    QFETCH(bool, taken);

    FormFixture fixture;
    Form1& form = loadedFirst ? fixture.StartLoaded("k=v\n") : fixture.Start();
    const QString before = form.Text1.Text();
    const QString picked = fixture.Path(QStringLiteral("Other language.ini"));
    if (how == QLatin1String("drop")) {
        QMimeData data;
        data.setUrls({ QUrl::fromLocalFile(picked) });
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&form, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&form, &drop);
    } else if (how == QLatin1String("open") || how == QLatin1String("cancel")) {
        if (how == QLatin1String("open"))
            fixture.Messages.OpenFileAnswer = picked;
        fixture.Key(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown way ") + how));
    }
    QCOMPARE(form.Text1.Text(), taken ? picked : before);
    QCOMPARE(form.Text2.Text(), NewFilePath(form.Text1.Text()));
}

// The platform hands the arguments over one by one; the program joins them with single blanks.
void StartupTest::joinsArgumentsIntoOnePath_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("commandLine");

    QTest::newRow("none") << QStringList { "quillomat" } << "";
    QTest::newRow("several words are one path")
        << QStringList { "quillomat", "/tmp/my", "lang.ini" } << "/tmp/my lang.ini";
    QTest::newRow("an argument with a blank")
        << QStringList { "quillomat", "/tmp/my lang.ini" } << "/tmp/my lang.ini";
    QTest::newRow("empty arguments kept") << QStringList { "quillomat", "", "x" } << " x";
}

void StartupTest::joinsArgumentsIntoOnePath()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, commandLine);
    QCOMPARE(QtProgram(arguments).CommandLine(), commandLine);
}

void StartupTest::tabVisitsOnlyWhatCanTakeFocus()
{
    FormFixture fixture;
    Form1& form = fixture.Start();
    const QList<QWidget*> expected { form.Text2.Widget(), form.Command4.Widget(),
        form.Command6.Widget(), form.Text1.Widget() };
    for (QWidget* next : expected) {
        fixture.Key(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void StartupTest::newPathFollowsWhenLeavingPath_data()
{
    QTest::addColumn<bool>("byClick");
    QTest::addColumn<QString>("typed");

    QTest::newRow("Tab") << false << "/tmp/other.ini";
    QTest::newRow("click on Load") << true << "/tmp/other.ini";
    QTest::newRow("path emptied") << false << "";
}

void StartupTest::newPathFollowsWhenLeavingPath()
{
    QFETCH(bool, byClick);
    QFETCH(QString, typed);

    FormFixture fixture;
    Form1& form = fixture.Start();
    form.Text1.Widget()->clear();
    fixture.Type(form.Text1.Widget(), typed);
    QCOMPARE(form.Text2.Text(), fixture.Path(QStringLiteral("Language.ini.New")));
    if (byClick)
        fixture.Click(form.Command4.Widget());
    else
        fixture.Key(form.Text1.Widget(), Qt::Key_Tab);
    QCOMPARE(form.Text2.Text(), typed + QStringLiteral(".New"));
    if (byClick) {
        QCOMPARE(fixture.Messages.Shown.size(), 1);
        QCOMPARE(fixture.Messages.Shown[0].Prompt, QStringLiteral("File not found:\r") + typed);
    }
}

void StartupTest::neitherEscapeNorEnterPressesAButton()
{
    FormFixture fixture;
    Form1& form = fixture.Start();
    fixture.Key(form.Text1.Widget(), Qt::Key_Escape);
    fixture.Key(form.Text1.Widget(), Qt::Key_Return);
    QVERIFY(form.isVisible());
    QVERIFY(fixture.Messages.Shown.isEmpty());
    QVERIFY(!fixture.Program.Ended);
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
