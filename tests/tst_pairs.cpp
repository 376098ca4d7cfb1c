#include "formfixture.h"
#include "markerdelegate.h"
#include "startpaths.h"

#include <QAction>
#include <QTest>

// Pairs that do not line up line by line, as real translations are: the offer to line them up on
// Load, the question before a key is replaced, values whose original changed, and a translation
// opened under any name.
class PairsTest : public QObject {
    Q_OBJECT

private slots:
    void offersLineUpOnLoad_data();
    void offersLineUpOnLoad();
    void asksBeforeReplacingKey_data();
    void asksBeforeReplacingKey();
    void marksValuesWhoseOriginalChanged();
    void opensTranslationUnderAnyName();
    void asksBeforeOpeningOverEdits_data();
    void asksBeforeOpeningOverEdits();
    void takesTranslationFromCommandLine_data();
    void takesTranslationFromCommandLine();
};

namespace {

const QString LineUp = QStringLiteral("Line up by key?");

// The translator's header is a line longer than the original's, and a key was added since.
const QByteArray Original = "; English\n[A]\nOpen=Open\nNew=New\nQuit=Quit\n";
const QByteArray Translation = "; Deutsch\n; von Anna\n[A]\nOpen=Offnen\nQuit=Ende\n";
const QStringList Synced { "; Deutsch ; von Anna", "[A]", "Open=Offnen", "New=New", "Quit=Ende" };
} // namespace

void PairsTest::offersLineUpOnLoad_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("OK lines the files up") << int(MessageBox::Ok);
    QTest::newRow("Cancel keeps the pairing by line") << int(MessageBox::Cancel);
}

void PairsTest::offersLineUpOnLoad()
{
    QFETCH(int, answer);

    FormFixture fixture;
    fixture.Messages.AnswerFor.insert(LineUp, answer);
    Form1& form = fixture.StartLoaded(Original, Translation);
    const QStringList loaded = ParseLanguageFile(Translation).Lines;

    QCOMPARE(fixture.Messages.Shown.value(0).Title, LineUp);
    QCOMPARE(fixture.Messages.Shown.value(0).Code, MessageBox::OkCancel | MessageBox::Information);
    QVERIFY(fixture.Messages.Shown.value(0).Prompt.startsWith(
        QStringLiteral("Lines of the translation with another key than the original's line beside "
                       "them: 2.\r")));
    QVERIFY(fixture.Messages.Shown.value(0).Prompt.contains(
        QStringLiteral("Nothing is written until you save.")));
    QCOMPARE(fixture.FileBytes(QStringLiteral("Language.ini.New")), Translation);
    if (answer == MessageBox::Cancel) {
        QCOMPARE(fixture.Messages.Shown.size(), 1);
        QCOMPARE(Lines(form.List2), loaded);
        QVERIFY(!form.SaveBtn.Enabled());
        return;
    }
    // The report follows; the lines changed in one step that Ctrl+Z takes back.
    QCOMPARE(fixture.Messages.Shown.size(), 2);
    QVERIFY(fixture.Messages.Shown[1].Prompt.contains(QStringLiteral("\r  [A] New")));
    QCOMPARE(Lines(form.List2), Synced);
    QVERIFY(form.SaveBtn.Enabled());
    QCOMPARE(form.Table().CurrentProgress().KeysDiffer, 0);
    fixture.Key(form.Text4.Widget(), Qt::Key_Z, Qt::ControlModifier);
    fixture.Key(form.Text4.Widget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Lines(form.List2), loaded);
}

void PairsTest::asksBeforeReplacingKey_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("storedLine");
    QTest::newRow("Yes stores under the original's key") << int(MessageBox::Yes) << "New=Weg";
    QTest::newRow("No drops the edit") << int(MessageBox::No) << "Quit=Ende";
}

// Line 3 holds Quit where the original has New: its own value shows, and an edit would replace
// its key.
void PairsTest::asksBeforeReplacingKey()
{
    QFETCH(int, answer);
    QFETCH(QString, storedLine);

    FormFixture drifted;
    Form1& window = drifted.StartLoaded(
        "[A]\nOpen=Open\nNew=New\nQuit=Quit\n", "[A]\nOpen=Offnen\nQuit=Ende\nx=y\n");
    window.List1.SetSelected(2);
    window.Text4.SetFocus();
    QCOMPARE(window.Text3.Text(), QStringLiteral("New"));
    QCOMPARE(window.Text4.Text(), QStringLiteral("Ende"));

    // Moving on without an edit asks nothing.
    drifted.Messages.Shown.clear();
    drifted.Key(window.Text4.Widget(), Qt::Key_Down);
    drifted.Key(window.Text4.Widget(), Qt::Key_Up);
    QVERIFY(drifted.Messages.Shown.isEmpty());

    drifted.Messages.AnswerFor.insert(QStringLiteral("Replace the key?"), answer);
    window.Text4.Widget()->selectAll();
    drifted.TypeAndEnter(QStringLiteral("Weg"));
    QCOMPARE(drifted.Messages.Shown.size(), 1);
    QCOMPARE(drifted.Messages.Shown[0].Prompt,
        u"This line holds the key “Quit”; the original's line beside it holds “New”.\r"
        u"Store the value under “New”, replacing “Quit”?\rNo drops the edit."_qs);
    QCOMPARE(window.List2.Line(2), storedLine);
    QCOMPARE(window.SaveBtn.Enabled(), answer == MessageBox::Yes);
    QCOMPARE(window.List1.Selected(), qint16(3));
}

// A previous original, named for the sync, marks the kept values whose original text changed,
// and stays known when the pair is loaded again.
void PairsTest::marksValuesWhoseOriginalChanged()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded(
        "[A]\nOpen=Open file\nSave=Save\n", "[A]\nSave=Sichern\nOpen=Offnen\n");
    fixture.Messages.OpenFileAnswer
        = fixture.WriteFile(QStringLiteral("previous.ini"), "[A]\nOpen=Open\nSave=Save\n");
    fixture.Messages.Shown.clear();
    QAction* sync = MenuCommand(form.List1, u"Sync with a previous original…"_qs);
    QVERIFY(sync);
    sync->trigger();

    QCOMPARE(fixture.Messages.Shown.size(), 1);
    QVERIFY(fixture.Messages.Shown[0].Prompt.contains(u"\r  [A] Open: Open → Open file\r"_qs));
    QCOMPARE(Lines(form.List2), QStringList({ "[A]", "Open=Offnen", "Save=Sichern" }));
    const auto* delegate = qobject_cast<MarkerDelegate*>(form.List2.Widget()->itemDelegate());
    QVERIFY(delegate);
    QCOMPARE(form.Table().MarkerOf(1), LineMarker::OriginalChanged);
    QCOMPARE(delegate->ToolTipOf(1),
        QStringLiteral("The original changed since this was translated.\nBefore: Open\nNow: "
                       "Open file"));
    QCOMPARE(form.Table().MarkerOf(2), LineMarker::None);

    fixture.Click(form.SaveBtn.Widget());
    fixture.Click(form.Command4.Widget());
    QCOMPARE(form.Table().MarkerOf(1), LineMarker::OriginalChanged);
    // Editing the value is the look it needed.
    form.List1.SetSelected(1);
    form.Text4.SetFocus();
    form.Text4.Widget()->selectAll();
    fixture.TypeAndEnter(QStringLiteral("Datei offnen"));
    QCOMPARE(form.Table().MarkerOf(1), LineMarker::None);
}

// Ctrl+Shift+O names the translation: Text2 shows it, Load reads it, and Save writes there; it
// follows its original while Text1 names that.
void PairsTest::opensTranslationUnderAnyName()
{
    FormFixture fixture;
    fixture.WriteFile(QStringLiteral("English.lng"), "[A]\nOpen=Open\n");
    const QString japanese
        = fixture.WriteFile(QStringLiteral("Japanese.lng"), "[A]\nOpen=Hiraku\n");
    fixture.Program.Line = fixture.Path(QStringLiteral("English.lng"));
    Form1& form = fixture.Start();
    fixture.Messages.OpenFileAnswer = japanese;
    fixture.Key(form.Text1.Widget(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(form.Text2.Text(), japanese);
    fixture.Click(form.Command4.Widget());
    QCOMPARE(form.Text2.Text(), japanese);
    QCOMPARE(Lines(form.List2), QStringList({ "[A]", "Open=Hiraku" }));

    form.List1.SetSelected(1);
    form.Text4.SetFocus();
    form.Text4.Widget()->selectAll();
    fixture.TypeAndEnter(QStringLiteral("Hiraku!"));
    fixture.Click(form.SaveBtn.Widget());
    QCOMPARE(fixture.FileBytes(QStringLiteral("Japanese.lng")), QByteArray("[A]\nOpen=Hiraku!\n"));
    QVERIFY(!QFile::exists(fixture.Path(QStringLiteral("English.lng.New"))));
}

void PairsTest::asksBeforeOpeningOverEdits_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("Cancel keeps the edits") << int(MessageBox::Cancel) << false << QByteArray();
    QTest::newRow("Discard opens the other pair")
        << int(MessageBox::Discard) << true << QByteArray();
    QTest::newRow("Save writes, then opens")
        << int(MessageBox::Save) << true << QByteArray("a=1\nb=2\nk=w\n");
}

// Ctrl+O works while a pair is loaded; edits not saved are never dropped unasked.
void PairsTest::asksBeforeOpeningOverEdits()
{
    QFETCH(int, answer);
    QFETCH(bool, opened);
    QFETCH(QByteArray, saved);

    FormFixture fixture;
    Form1& form = fixture.StartLoaded("a=1\nb=2\nk=v\n");
    form.Text4.Widget()->selectAll();
    fixture.Type(form.Text4.Widget(), QStringLiteral("w"));
    fixture.Messages.OpenFileAnswer = fixture.WriteFile(QStringLiteral("Other.ini"), "x=y\n");
    fixture.Messages.Shown.clear();
    fixture.Messages.Answers = { answer };
    fixture.Key(form.Text4.Widget(), Qt::Key_O, Qt::ControlModifier);

    QCOMPARE(fixture.Messages.Shown.value(0).Title, QStringLiteral("Open"));
    QCOMPARE(fixture.Messages.Shown.value(0).Code,
        MessageBox::SaveDiscardCancel | MessageBox::Exclamation);
    const QStringList kept { "a=1", "b=2", "k=v" };
    QCOMPARE(Lines(form.List1), opened ? QStringList { "x=y" } : kept);
    QCOMPARE(form.SaveBtn.Enabled(), !opened);
    QCOMPARE(fixture.FileBytes(QStringLiteral("Language.ini.New")), saved);
}

void PairsTest::takesTranslationFromCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("translation");

    QTest::newRow("option last") << QStringList { "English.lng", "--translation", "Japanese.lng" }
                                 << "English.lng"
                                 << "Japanese.lng";
    QTest::newRow("short option first")
        << QStringList { "-t", "Japanese.lng", "English.lng" } << "English.lng"
        << "Japanese.lng";
    QTest::newRow("value joined to the option")
        << QStringList { "My", "English.lng", "--translation=My Japanese.lng" } << "My English.lng"
        << "My Japanese.lng";
    QTest::newRow("no value: the whole line is the original")
        << QStringList { "English.lng", "-t" } << "English.lng -t"
        << "English.lng -t.New";
    QTest::newRow("no original: the whole line is the original")
        << QStringList { "-t", "Japanese.lng" } << "-t Japanese.lng"
        << "-t Japanese.lng.New";
    QTest::newRow("words of one path")
        << QStringList { "English", "file.lng" } << "English file.lng"
        << "English file.lng.New";
}

void PairsTest::takesTranslationFromCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, original);
    QFETCH(QString, translation);

    FormFixture fixture;
    fixture.Program.Line = arguments.join(u' ');
    fixture.Program.Args = arguments;
    Form1& form = fixture.Start();
    QCOMPARE(form.Text1.Text(), original);
    QCOMPARE(form.Text2.Text(), translation);
    // Leaving the path box keeps the pair; another original has its own ".New" file.
    form.Text1.SetFocus();
    fixture.Key(form.Text1.Widget(), Qt::Key_Tab);
    QCOMPARE(form.Text2.Text(), translation);
    form.Text1.SetText(QStringLiteral("Other.lng"));
    form.Text1.SetFocus();
    fixture.Key(form.Text1.Widget(), Qt::Key_Tab);
    QCOMPARE(form.Text2.Text(), QStringLiteral("Other.lng.New"));
}

QTEST_MAIN(PairsTest)
#include "tst_pairs.moc"
