#include "formfixture.h"
#include "twips.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

class LoadTest : public QObject {
    Q_OBJECT

private slots:
    void loadsFiles_data();
    void loadsFiles();
    void opensEditingControls();
    void refusesToLoad_data();
    void refusesToLoad();
    void secondLoadRereadsFilesAndKeepsModified();
};

namespace {

const QByteArray Original = "[Main]\r\n; comment\r\nTitle=Hello\r\nOpen=Open file\r\n";
const QStringList OriginalLines { "[Main]", "; comment", "Title=Hello", "Open=Open file" };
const QByteArray NoFile;

QByteArray TooManyLines()
{
    return QByteArray("k=v\n").repeated(32768);
}

} // namespace

void LoadTest::loadsFiles_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QByteArray>("translation");
    QTest::addColumn<QStringList>("newLines");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("text3");
    QTest::addColumn<QString>("text4");

    const QString placeholder3 = QStringLiteral("Original text here..");
    const QString placeholder4 = QStringLiteral("Your new language text here..");
    QTest::newRow("no new file") << Original << NoFile << OriginalLines << true << 2 << "Hello"
                                 << "Hello";
    QTest::newRow("new file that lines up")
        << Original << QByteArray("[Main]\n; Kommentar\nTitle=Hallo\nOpen=Datei öffnen\n")
        << QStringList { "[Main]", "; Kommentar", "Title=Hallo", u"Open=Datei öffnen"_qs } << true
        << 2 << "Hello"
        << "Hallo";
    // Paired by key, without a question or an error box.
    QTest::newRow("new file with more lines")
        << Original << QByteArray("; Deutsch\n[Main]\nTitle=Hallo\n; mine\nOld=Alt\n")
        << QStringList { "[Main]", "; comment", "Title=Hallo", "Open=Open file", "; Deutsch",
               "; mine", "Old=Alt" }
        << true << 2 << "Hello"
        << "Hallo";
    QTest::newRow("new file empty: every key missing")
        << Original << QByteArray("") << OriginalLines << true << 2 << "Hello"
        << "Hello";
    QTest::newRow("original empty, no new file")
        << QByteArray("") << NoFile << QStringList() << false << -1 << placeholder3 << placeholder4;
    QTest::newRow("two lines") << QByteArray("a=1\nb=2\n") << NoFile << QStringList { "a=1", "b=2" }
                               << true << -1 << placeholder3 << placeholder4;
}

void LoadTest::loadsFiles()
{
    QFETCH(QByteArray, original);
    QFETCH(QByteArray, translation);
    QFETCH(QStringList, newLines);
    QFETCH(bool, expanded);
    QFETCH(int, selected);
    QFETCH(QString, text3);
    QFETCH(QString, text4);

    FormFixture fixture;
    Form1& form = fixture.StartLoaded(original, translation);

    // List1 is blank beside the translation's lines that pair with nothing.
    QStringList originalRows = ParseLanguageFile(original).Lines;
    while (originalRows.size() < newLines.size())
        originalRows.append(QString());
    QCOMPARE(Lines(form.List1), originalRows);
    QCOMPARE(Lines(form.List2), newLines);
    // Beyond the design, which loads an empty original without a word, it is said.
    QCOMPARE(fixture.Messages.Shown.size(), original.isEmpty() ? 1 : 0);
    if (original.isEmpty())
        QCOMPARE(fixture.Messages.Shown[0].Title, QStringLiteral("Empty file"));
    QCOMPARE(form.HeightTwips(), expanded ? 5565 : 1110);
    QCOMPARE(form.Text4.Enabled(), expanded);
    QCOMPARE(form.Text1.Enabled(), !expanded);
    QCOMPARE(int(form.List1.Selected()), selected);
    QCOMPARE(int(form.List2.Selected()), selected);
    QCOMPARE(form.Text3.Text(), text3);
    QCOMPARE(form.Text4.Text(), text4);
    QCOMPARE(form.Text1.Widget()->cursorPosition(), form.Text1.Text().size());
    QCOMPARE(form.Text2.Widget()->cursorPosition(), form.Text2.Text().size());
    QVERIFY(!form.SaveBtn.Enabled());
}

void LoadTest::opensEditingControls()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Original);
    for (QWidget* control : { (QWidget*)form.List1.Widget(), (QWidget*)form.Text3.Widget(),
             (QWidget*)form.Text4.Widget(), (QWidget*)form.Command1.Widget(),
             (QWidget*)form.Command2.Widget(), (QWidget*)form.Text2.Widget() })
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    // Text4 holds the focus, its text selected, and List2 waits until it leaves.
    QCOMPARE(QApplication::focusWidget(), form.Text4.Widget());
    QCOMPARE(form.Text4.Widget()->selectedText(), QStringLiteral("Hello"));
    QVERIFY(!form.List2.Enabled());
    QVERIFY(!form.Text1.Enabled());
    QCOMPARE(form.Text1.BackColor(), QColor(0xE0, 0xE0, 0xE0));
    QCOMPARE(
        form.Text2.BackColor(), QApplication::palette(form.Text2.Widget()).color(QPalette::Base));
    QCOMPARE(form.frameGeometry().height(), Twips::ToPixelsY(form, 5565));
}

void LoadTest::refusesToLoad_data()
{
    QTest::addColumn<QString>("originalPath");
    QTest::addColumn<QByteArray>("translation");
    QTest::addColumn<QString>("prompt");

    QTest::newRow("missing original") << "missing.ini" << NoFile << "File not found:\r{path}";
    QTest::newRow("directory as original") << "folder" << NoFile << "File not found:\r{path}";
    QTest::newRow("empty path") << "" << NoFile << "File not found:\r";
    QTest::newRow("original with too many lines")
        << "long.ini" << NoFile << "File not loaded:\r{path}\rThe file has more than 32,767 lines.";
    QTest::newRow("new file with too many lines")
        << "Language.ini" << TooManyLines()
        << "File not loaded:\r{path}.New\rThe file has more than 32,767 lines.";
}

void LoadTest::refusesToLoad()
{
    QFETCH(QString, originalPath);
    QFETCH(QByteArray, translation);
    QFETCH(QString, prompt);

    FormFixture fixture;
    fixture.WriteFile(QStringLiteral("long.ini"), TooManyLines());
    QDir(fixture.Path({})).mkdir(QStringLiteral("folder"));
    Form1& form = fixture.StartLoaded(Original);
    if (!translation.isNull())
        fixture.WriteFile(originalPath + QStringLiteral(".New"), translation);
    const QStringList before = Lines(form.List1);
    const QString newBefore = form.List2.Line(2);

    const QString path = originalPath.isEmpty() ? QString() : fixture.Path(originalPath);
    form.Text1.SetText(path);
    form.Text2.SetText(NewFilePath(path));
    fixture.Click(form.Command4.Widget());

    QCOMPARE(fixture.Messages.Shown.size(), 1);
    QCOMPARE(
        fixture.Messages.Shown[0].Prompt, QString(prompt).replace(QStringLiteral("{path}"), path));
    QCOMPARE(fixture.Messages.Shown[0].Title, QStringLiteral("Error!"));
    QCOMPARE(fixture.Messages.Shown[0].Code, 16);
    QCOMPARE(Lines(form.List1), before);
    QCOMPARE(form.List2.Line(2), newBefore);
    QCOMPARE(form.List1.Selected(), qint16(2));
    QCOMPARE(form.Text3.Text(), QStringLiteral("Hello"));
}

void LoadTest::secondLoadRereadsFilesAndKeepsModified()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Original);
    fixture.TypeAndEnter(QStringLiteral("Hallo"));
    QCOMPARE(form.List2.Line(2), QStringLiteral("Title=Hallo"));
    QVERIFY(form.SaveBtn.Enabled());

    fixture.Click(form.Command4.Widget());
    QCOMPARE(Lines(form.List2), OriginalLines);
    QCOMPARE(form.List2.Selected(), qint16(2));
    QCOMPARE(form.Text4.Text(), QStringLiteral("Hello"));
    QVERIFY(form.SaveBtn.Enabled());
    QVERIFY(fixture.Messages.Shown.isEmpty());
}

QTEST_MAIN(LoadTest)
#include "tst_load.moc"
