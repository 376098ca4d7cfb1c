#include "formfixture.h"
#include "markerdelegate.h"
#include "startpaths.h"

#include <QAction>
#include <QLabel>
#include <QTest>

// Pairs that do not line up line by line, as real translations are: shown by key, edited in the
// translation's own lines and saved with the smallest diff; values whose original changed, and a
// translation opened under any name.
class PairsTest : public QObject {
    Q_OBJECT

private slots:
    void showsPairByKey_data();
    void showsPairByKey();
    void editsTranslationsOwnLines_data();
    void editsTranslationsOwnLines();
    void movingPastMissingKeyInsertsNothing();
    void marksValuesWhoseOriginalChanged();
    void opensTranslationUnderAnyName();
    void asksBeforeOpeningOverEdits_data();
    void asksBeforeOpeningOverEdits();
    void takesTranslationFromCommandLine_data();
    void takesTranslationFromCommandLine();
};

namespace {

// The translator's header is a line longer than the original's, and a key was added since.
const QByteArray Original = "; English\n[A]\nOpen=Open\nNew=New\nQuit=Quit\n";
const QByteArray Translation = "; Deutsch\n; von Anna\n[A]\nOpen=Offnen\nQuit=Ende\n";

} // namespace

void PairsTest::showsPairByKey_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QByteArray>("translation");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QList<LineMarker>>("markers");
    QTest::addColumn<QString>("status");

    using M = LineMarker;
    QTest::newRow("longer header, a key missing")
        << Original << Translation
        << QStringList { "; English", "[A]", "Open=Offnen", "New=New", "Quit=Ende", "; Deutsch",
               "; von Anna" }
        << QList<M> { M::None, M::None, M::None, M::MissingKey, M::None, M::None, M::None }
        << "2 of 3 values translated \u00B7 paired by key \u00B7 1 key missing \u00B7 0 obsolete "
           "keys";
    QTest::newRow("shorter header, an obsolete and a repeated key")
        << QByteArray("; one\n; two\n[A]\nOpen=Open\n")
        << QByteArray("[A]\nOpen=Auf\nOld=Alt\nOpen=Offnen\n")
        << QStringList { "; one", "; two", "[A]", "Open=Auf", "Old=Alt", "Open=Offnen" }
        << QList<M> { M::None, M::None, M::None, M::None, M::NoOriginalLine, M::NoOriginalLine }
        << "1 of 1 values translated \u00B7 paired by key \u00B7 0 keys missing \u00B7 1 obsolete "
           "key "
           "\u00B7 1 key twice";
    QTest::newRow("a missing section")
        << QByteArray("[A]\nOpen=Open\n[B]\nQuit=Quit\n") << QByteArray("[A]\nOpen = Auf\n")
        << QStringList { "[A]", "Open = Auf", "[B]", "Quit=Quit" }
        << QList<M> { M::None, M::None, M::None, M::MissingKey }
        << "1 of 2 values translated \u00B7 paired by key \u00B7 1 key missing \u00B7 0 obsolete "
           "keys";
    QTest::newRow("lines up: line for line")
        << QByteArray("[A]\nOpen=Open\n") << QByteArray("[A]\nOpen=Auf\n")
        << QStringList { "[A]", "Open=Auf" } << QList<M> { M::None, M::None }
        << "1 of 1 values translated \u00B7 0 keys differ";
}

// No question and no error box: each original key line has the translation's own line beside it,
// or the original's marked missing; the translation's other lines follow below.
void PairsTest::showsPairByKey()
{
    QFETCH(QByteArray, original);
    QFETCH(QByteArray, translation);
    QFETCH(QStringList, rows);
    QFETCH(QList<LineMarker>, markers);
    QFETCH(QString, status);

    FormFixture fixture;
    Form1& form = fixture.StartLoaded(original, translation);

    QVERIFY(fixture.Messages.Shown.isEmpty());
    QCOMPARE(Lines(form.List2), rows);
    QCOMPARE(form.List1.Count(), rows.size());
    for (int row = 0; row < markers.size(); ++row)
        QCOMPARE(form.Table().MarkerOf(row), markers.at(row));
    QVERIFY2(form.StatusLine.Widget()->toolTip().startsWith(status),
        qPrintable(form.StatusLine.Widget()->toolTip()));
    // The band shows what it has room for; the tooltip holds the whole line.
    const QLabel* band = form.StatusLine.Widget();
    QVERIFY(band->fontMetrics().horizontalAdvance(band->text()) <= band->width());
    QVERIFY(!form.SaveBtn.Enabled());
}

void PairsTest::editsTranslationsOwnLines_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QByteArray>("translation");
    QTest::addColumn<QList<int>>("edited");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("an existing and a missing key")
        << Original << Translation << QList<int> { 2, 3 }
        << QByteArray("; Deutsch\n; von Anna\n[A]\nOpen=v2\nNew=v3\nQuit=Ende\n");
    QTest::newRow("a missing section, CR LF")
        << QByteArray("[A]\nOpen=Open\n[B]\nQuit=Quit\n") << QByteArray("[A]\r\nOpen = Auf\r\n")
        << QList<int> { 1, 3 } << QByteArray("[A]\r\nOpen = v1\r\n[B]\r\nQuit=v3\r\n");
    QTest::newRow("the translator's own comment")
        << Original << Translation << QList<int> { 5 }
        << QByteArray("v5\n; von Anna\n[A]\nOpen=Offnen\nQuit=Ende\n");
    QTest::newRow("a key missing at the start of its section")
        << QByteArray("[A]\nFirst=First\nOpen=Open\n") << QByteArray("[A]\nOpen=Auf\n")
        << QList<int> { 1 } << QByteArray("[A]\nFirst=v1\nOpen=Auf\n");
}

// A value goes into the translation's own line, or a new line for a key it lacks; Save changes
// only those lines, and each step can be undone.
void PairsTest::editsTranslationsOwnLines()
{
    QFETCH(QByteArray, original);
    QFETCH(QByteArray, translation);
    QFETCH(QList<int>, edited);
    QFETCH(QByteArray, saved);

    FormFixture fixture;
    Form1& form = fixture.StartLoaded(original, translation);
    const QStringList loaded = Lines(form.List2);
    for (const int row : edited) {
        form.List1.SetSelected(row);
        form.Text4.SetFocus();
        form.Text4.Widget()->selectAll();
        fixture.TypeAndEnter(QStringLiteral("v%1").arg(row));
    }
    // Undo takes each value back, a key inserted included; Redo gives them again.
    form.List1.SetSelected(0);
    for (int step = 0; step < edited.size(); ++step)
        fixture.Key(form.Text4.Widget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Lines(form.List2), loaded);
    QVERIFY(!form.SaveBtn.Enabled());
    for (int step = 0; step < edited.size(); ++step)
        fixture.Key(form.Text4.Widget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);

    const QStringList edits = Lines(form.List2);
    fixture.Click(form.SaveBtn.Widget());
    QCOMPARE(fixture.FileBytes(QStringLiteral("Language.ini.New")), saved);
    // The rows stay as they were, now the file's own lines.
    QCOMPARE(Lines(form.List2), edits);
    QVERIFY(!form.SaveBtn.Enabled());
}

// Enter past a key the translation lacks stores nothing: the file stays as it was.
void PairsTest::movingPastMissingKeyInsertsNothing()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Original, Translation);
    form.List1.SetSelected(3);
    form.Text4.SetFocus();
    QCOMPARE(form.Text4.Text(), QStringLiteral("New"));
    fixture.Key(form.Text4.Widget(), Qt::Key_Return);
    QCOMPARE(form.List2.Line(3), QStringLiteral("New=New"));
    QCOMPARE(form.Table().MarkerOf(3), LineMarker::MissingKey);
    QVERIFY(!form.SaveBtn.Enabled());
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
        u"The original changed since this was translated: “Open” → “Open file”."_qs);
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
