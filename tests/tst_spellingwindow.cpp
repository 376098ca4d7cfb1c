#include "formfixture.h"
#include "markerdelegate.h"
#include "pairsettings.h"
#include "personalwords.h"
#include "translationspelling.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

namespace {

const QByteArray Original = "[Options]\r\nLanguageName=English\r\nOpen=Open the file\r\n"
                            "Save=Save the file\r\nClose=Close\r\n";

QAction* ActionNamed(QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            return action;
        if (action->menu()) {
            if (QAction* inner = ActionNamed(*action->menu(), text))
                return inner;
        }
    }
    return nullptr;
}

QStringList ActionTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts.append(action->text());
    return texts;
}

bool HasSpellingProblem(const Form1& form, int index, const QString& word)
{
    const Problems& problems = form.Table().ProblemsOf(index);
    return std::any_of(problems.begin(), problems.end(), [&word](const Problem& problem) {
        return problem.Kind == ProblemKind::Spelling && problem.Message.contains(word);
    });
}

} // namespace

// The dictionary is the small German one of the test data, found as Hunspell's tools find
// dictionaries; the personal word list and the pair's choices go to the fixture's folder.
class TestSpellingWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void unknownWordsOfALoadedFileAreProblems();
    void underlinesUnknownWordsAsTheUserTypes();
    void committedLineIsCheckedAtOnce();
    void suggestionReplacesTheWordUndoably();
    void addToDictionaryKnowsTheWordFromThenOn();
    void ignoreInThisFileIsRememberedForThePair();
    void spellingLanguageIsRememberedForThePair();
    void spellingFollowsTheLanguagePickedForThePair();
    void languageWithoutDictionaryIsSaidInTheStatusLine();

private:
    Form1& StartGerman(FormFixture& fixture, const QByteArray& translation);
};

void TestSpellingWindow::init()
{
    qputenv("DICPATH", QFile::encodeName(QFINDTESTDATA("data/spelling")));
}

Form1& TestSpellingWindow::StartGerman(FormFixture& fixture, const QByteArray& translation)
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(fixture.Path(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(fixture.Path(QStringLiteral("config"))));
    Form1& form = fixture.StartLoaded(Original, translation);
    if (!QTest::qWaitFor([&form]() { return form.Spelling().Idle(); }))
        qFatal("the spelling of the file was not checked");
    return form;
}

void TestSpellingWindow::unknownWordsOfALoadedFileAreProblems()
{
    FormFixture fixture;
    Form1& form = StartGerman(fixture,
        "[Options]\r\nLanguageName=Deutsch\r\nOpen=Die Datei öffnen\r\n"
        "Save=Die Datei speichernn\r\nClose=Close\r\n");

    QCOMPARE(form.Spelling().Language(), QStringLiteral("de_DE"));
    QVERIFY(form.Table().ProblemsOf(2).isEmpty());
    QVERIFY(HasSpellingProblem(form, 3, QStringLiteral("“speichernn”")));
    QCOMPARE(form.Table().MarkerOf(3), LineMarker::HasProblems);
    auto* delegate = qobject_cast<MarkerDelegate*>(form.List2.Widget()->itemDelegate());
    QVERIFY(delegate->ToolTipOf(3).contains(QStringLiteral("Unknown word “speichernn”.")));
    QVERIFY(form.Table().ProblemsOf(4).isEmpty()); // not translated: the original's language
    QCOMPARE(form.Table().CurrentProgress().Problems, 1);
    QVERIFY(form.StatusLine.Widget()->toolTip().contains(QStringLiteral("1 problem")));
}

void TestSpellingWindow::underlinesUnknownWordsAsTheUserTypes()
{
    FormFixture fixture;
    Form1& form = StartGerman(fixture,
        "[Options]\r\nLanguageName=Deutsch\r\nOpen=Die Datei öffnen\r\nSave=x\r\nClose=Close\r\n");
    QCOMPARE(form.Text4.Text(), QStringLiteral("Die Datei öffnen"));
    QCOMPARE(form.Text4.Underlined(), QList<TextRange>());

    fixture.Type(form.Text4.Widget(), QStringLiteral("Die &Dattei"));
    QTRY_COMPARE(form.Text4.Underlined(), (QList<TextRange> { { 5, 6 } }));
    QCOMPARE(form.Text4.Text(), QStringLiteral("Die &Dattei"));
    QCOMPARE(form.List2.Line(2), QStringLiteral("Open=Die Datei öffnen")); // typing commits nothing

    fixture.Type(form.Text4.Widget(), QStringLiteral(" %s"));
    QTRY_COMPARE(form.Text4.Underlined(), (QList<TextRange> { { 5, 6 } }));
    fixture.Key(form.Text4.Widget(), Qt::Key_Home);
    fixture.Key(form.Text4.Widget(), Qt::Key_Delete);
    QTRY_COMPARE(form.Text4.Underlined(), (QList<TextRange> { { 0, 2 }, { 4, 6 } }));
    form.Text4.Undo();
    QCOMPARE(form.Text4.Text(), QStringLiteral("Die &Dattei %s"));

    // A word of the original value ("Open the file") is kept on purpose.
    fixture.Key(form.Text4.Widget(), Qt::Key_End);
    fixture.Type(form.Text4.Widget(), QStringLiteral(" file"));
    QTRY_COMPARE(form.Text4.Underlined(), (QList<TextRange> { { 5, 6 } }));
}

void TestSpellingWindow::committedLineIsCheckedAtOnce()
{
    FormFixture fixture;
    Form1& form = StartGerman(fixture,
        "[Options]\r\nLanguageName=Deutsch\r\nOpen=Die Datei öffnen\r\nSave=x\r\nClose=Close\r\n");

    fixture.TypeAndEnter(QStringLiteral("Die Datai öffnen"));
    QVERIFY(HasSpellingProblem(form, 2, QStringLiteral("“Datai”")));
    QCOMPARE(form.List1.Selected(), 3);

    form.List2.SetSelected(2);
    form.Text4.SetSelStart(0);
    form.Text4.SetSelLength(int(form.Text4.Text().size()));
    fixture.TypeAndEnter(QStringLiteral("Die Datei öffnen"));
    QVERIFY(form.Table().ProblemsOf(2).isEmpty());
}

void TestSpellingWindow::suggestionReplacesTheWordUndoably()
{
    FormFixture fixture;
    Form1& form = StartGerman(fixture,
        "[Options]\r\nLanguageName=Deutsch\r\nOpen=Die Dattei öffnen\r\nSave=x\r\nClose=Close\r\n");
    QCOMPARE(form.Text4.Underlined(), (QList<TextRange> { { 4, 6 } }));

    std::unique_ptr<QMenu> menu = form.Text4.ContextMenuAt(6);
    const QStringList texts = ActionTexts(*menu);
    QCOMPARE(texts.first(), QStringLiteral("Datei"));
    QVERIFY(texts.contains(QStringLiteral("Add to dictionary")));
    QVERIFY(texts.contains(QStringLiteral("Ignore in this file")));
    QVERIFY(texts.contains(QStringLiteral("Spelling language…")));
    QVERIFY(texts.contains(QStringLiteral("Select All")) || texts.size() > 6);
    ActionNamed(*menu, QStringLiteral("Datei"))->trigger();

    QCOMPARE(form.Text4.Text(), QStringLiteral("Die Datei öffnen"));
    QTRY_COMPARE(form.Text4.Underlined(), QList<TextRange>());
    form.Text4.Undo();
    QCOMPARE(form.Text4.Text(), QStringLiteral("Die Dattei öffnen"));

    const QStringList outside = ActionTexts(*form.Text4.ContextMenuAt(1));
    QVERIFY(!outside.contains(QStringLiteral("Add to dictionary")));
    QVERIFY(outside.contains(QStringLiteral("Spelling language…")));
}

void TestSpellingWindow::addToDictionaryKnowsTheWordFromThenOn()
{
    FormFixture fixture;
    Form1& form = StartGerman(fixture,
        "[Options]\r\nLanguageName=Deutsch\r\nOpen=Die Quillodatei\r\nSave=Quillodatei "
        "speichern\r\nClose=Close\r\n");
    QVERIFY(HasSpellingProblem(form, 3, QStringLiteral("“Quillodatei”")));

    ActionNamed(*form.Text4.ContextMenuAt(5), QStringLiteral("Add to dictionary"))->trigger();

    QCOMPARE(form.Text4.Underlined(), QList<TextRange>());
    QVERIFY(form.Table().ProblemsOf(3).isEmpty());
    QCOMPARE(ReadWordList(PersonalWordsPath(QStringLiteral("de_DE"))),
        QStringList { QStringLiteral("Quillodatei") });
}

void TestSpellingWindow::ignoreInThisFileIsRememberedForThePair()
{
    const QByteArray translation = "[Options]\r\nLanguageName=Deutsch\r\nOpen=Die Dattei\r\n"
                                   "Save=Dattei speichern\r\nClose=Close\r\n";
    FormFixture fixture;
    {
        Form1& form = StartGerman(fixture, translation);
        ActionNamed(*form.Text4.ContextMenuAt(5), QStringLiteral("Ignore in this file"))->trigger();
        QCOMPARE(form.Text4.Underlined(), QList<TextRange>());
        QVERIFY(form.Table().ProblemsOf(3).isEmpty());
    }
    Form1& again = StartGerman(fixture, translation);
    QVERIFY(again.Table().ProblemsOf(3).isEmpty());
    QCOMPARE(again.Text4.Underlined(), QList<TextRange>());
}

void TestSpellingWindow::spellingLanguageIsRememberedForThePair()
{
    const QByteArray translation = "[Options]\r\nLanguageName=Deutsch\r\nOpen=Die Dattei\r\n"
                                   "Save=x\r\nClose=Close\r\n";
    FormFixture fixture;
    {
        Form1& form = StartGerman(fixture, translation);
        std::unique_ptr<QMenu> menu = form.Text4.ContextMenuAt(0);
        QAction* german = ActionNamed(*menu, QStringLiteral("German (Germany) (de_DE)"));
        QVERIFY(german && german->isChecked());
        ActionNamed(*menu, QStringLiteral("None"))->trigger();
        QCOMPARE(form.Spelling().Language(), QString());
        QVERIFY(form.Table().ProblemsOf(2).isEmpty());
        QCOMPARE(form.Text4.Underlined(), QList<TextRange>());
    }
    Form1& again = StartGerman(fixture, translation);
    QCOMPARE(again.Spelling().Language(), QString());
    QVERIFY(again.Table().ProblemsOf(2).isEmpty());

    ActionNamed(*again.Text4.ContextMenuAt(0), QStringLiteral("German (Germany) (de_DE)"))
        ->trigger();
    QTRY_VERIFY(HasSpellingProblem(again, 2, QStringLiteral("“Dattei”")));
}

// A translation still declaring the original's language is spelt in the one picked for the pair,
// as the memory uses it: from the pick on, and at the next Load.
void TestSpellingWindow::spellingFollowsTheLanguagePickedForThePair()
{
    FormFixture fixture;
    Form1& form = StartGerman(fixture,
        "[Options]\r\nLanguageName=English\r\nOpen=Die Datei öffnen\r\nSave=Die Dattei\r\n"
        "Close=Close\r\n");
    QVERIFY(form.Spelling().Language() != QStringLiteral("de_DE"));

    fixture.Messages.LanguageAnswers = { { QString(), QStringLiteral("de") } };
    MenuCommand(form.List2, QStringLiteral("Languages of this pair\u2026"))->trigger();
    QTRY_COMPARE(form.Spelling().Language(), QStringLiteral("de_DE"));
    QTRY_VERIFY(HasSpellingProblem(form, 3, QStringLiteral("“Dattei”")));

    form.Command4.Widget()->click();
    QTRY_VERIFY(form.Spelling().Idle());
    QCOMPARE(form.Spelling().Language(), QStringLiteral("de_DE"));
}

void TestSpellingWindow::languageWithoutDictionaryIsSaidInTheStatusLine()
{
    FormFixture fixture;
    Form1& form = StartGerman(fixture,
        "[Options]\r\nLanguageName=Japanese\r\nOpen=ファイル\r\nSave=x\r\nClose=Close\r\n");

    QCOMPARE(form.Spelling().Language(), QString());
    QVERIFY(form.StatusLine.Widget()->toolTip().endsWith(
        QStringLiteral("No spelling dictionary for Japanese is installed.")));
    QVERIFY(fixture.Messages.Shown.isEmpty());
}

QTEST_MAIN(TestSpellingWindow)
#include "tst_spellingwindow.moc"
