/*
 * Drives Form1 windows through FormFixture against real files in the fixture's folder. A
 * FakeMessageBox records each message shown and answers questions from queued answers, and the
 * tests check what ends up on disk, in List2 and in the Save button's state. The helpers replace a
 * file as another program saves it, store two edits, and stand for a crash by destroying the
 * window and loading the same pair into a fresh one. The recovery file found by RecoveryPath
 * carries edits from the crashed window to the next, and the later tests rest on when it appears
 * and when it goes.
 */
#include "formfixture.h"
#include "recoveryfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

// The window never loses work to another program, a second window, a crash or a binary file:
// the watch on both files, the questions it asks and what they do by default.
class FileSafetyTest : public QObject {
    Q_OBJECT

private slots:
    void followsChangesOnDisk_data();
    void followsChangesOnDisk();
    void asksBeforeOverwritingAtSave_data();
    void asksBeforeOverwritingAtSave();
    void oneWindowPerPair_data();
    void oneWindowPerPair();
    void bringsBackEditsAfterCrash_data();
    void bringsBackEditsAfterCrash();
    void offersEditsOfReadOnlyWindow();
    void bringsBackEditsByKey_data();
    void bringsBackEditsByKey();
    void keepsEditPendingInEditBox();
    void offersSaveAsWhenSaveFails();
    void namesWhySaveCannotWrite_data();
    void namesWhySaveCannotWrite();
    void refusesFilesThatAreNoText_data();
    void refusesFilesThatAreNoText();
};

namespace {

// Translation differs from Original in both values; Theirs differs from Translation only at Title,
// so a reload shows Title=Servus.
const QByteArray Original = "[Main]\n; comment\nTitle=Hello\nOpen=Open\n";
const QByteArray Translation = "[Main]\n; comment\nTitle=Hallo\nOpen=Offen\n";
const QByteArray Theirs = "[Main]\n; comment\nTitle=Servus\nOpen=Offen\n";

// Another program's save: a new file renamed over the old one, as editors do.
void ReplaceFile(const FormFixture& fixture, const QString& name, const QByteArray& bytes)
{
    // Writing elsewhere and renaming puts a new file at the path instead of rewriting the old one
    // in place. The remove must come first, because QFile::rename does not replace an existing
    // target.
    fixture.WriteFile(QStringLiteral("their save"), bytes);
    QFile::remove(fixture.Path(name));
    QFile::rename(fixture.Path(QStringLiteral("their save")), fixture.Path(name));
}

// Two values stored, and not saved.
void EditTwoValues(FormFixture& fixture)
{
    // The crash tests expect Title=Gerettet and Open=OffenAuch afterwards: the first entry
    // replaces Title's value, and the second is added to Open's.
    fixture.StartLoaded(Original, Translation);
    fixture.TypeAndEnter(QStringLiteral("Gerettet"));
    fixture.TypeAndEnter(QStringLiteral("Auch"));
}

// The window ends without a word (a crash, kill -9); the next one loads the same pair.
Form1& LoadAfterCrash(FormFixture& fixture)
{
    // Resetting destroys the window without EXIT, which would delete the recovery file (see
    // keepsEditPendingInEditBox), so the file stays as a crash leaves it.
    fixture.Form.reset();
    Form1& form = fixture.Start();
    form.Text1.SetText(fixture.Path(QStringLiteral("Language.ini")));
    form.Text2.SetText(fixture.Path(QStringLiteral("Language.ini.New")));
    fixture.Click(form.Command4.Widget());
    return form;
}

// Only the titles, in the order they were shown, so that a test comparing the whole list fails on
// any extra or missing message.
QStringList Titles(const FakeMessageBox& messages)
{
    QStringList titles;
    for (const ShownMessage& shown : messages.Shown)
        titles.append(shown.Title);
    return titles;
}

} // namespace

void FileSafetyTest::followsChangesOnDisk_data()
{
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<bool>("deleted");
    // The answer to "Changed on disk"; none queued keeps the user's version.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("notice");

    QTest::newRow("nothing unsaved: read again") << false << false << QList<int>() << "Title=Servus"
                                                 << "it has been read again";
    QTest::newRow("unsaved edits kept by default") << true << false << QList<int>() << "Title=Mine"
                                                   << "your version is kept";
    QTest::newRow("unsaved edits dropped when asked")
        << true << false << QList<int> { 0 } << "Title=Servus"
        << "it has been read again";
    // A deleted translation keeps the loaded lines and enables Save, so that the file can be
    // written again.
    QTest::newRow("translation deleted") << false << true << QList<int>() << "Title=Hallo"
                                         << "Save writes it again";
}

void FileSafetyTest::followsChangesOnDisk()
{
    QFETCH(bool, unsaved);
    QFETCH(bool, deleted);
    QFETCH(QList<int>, answers);
    QFETCH(QString, line);
    QFETCH(QString, notice);

    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Original, Translation);
    if (unsaved)
        fixture.TypeAndEnter(QStringLiteral("Mine"));
    fixture.Messages.ChoiceAnswers = answers;
    if (deleted)
        QFile::remove(fixture.Path(QStringLiteral("Language.ini.New")));
    else
        ReplaceFile(fixture, QStringLiteral("Language.ini.New"), Theirs);

    // The file watch reports through the event loop, so QTRY_VERIFY2 keeps polling up to its
    // timeout, and the tooltip is printed if the check fails.
    QTRY_VERIFY2(form.StatusLine.Widget()->toolTip().contains(notice),
        qPrintable(form.StatusLine.Widget()->toolTip()));
    QCOMPARE(form.List2.Line(2), line);
    QCOMPARE(Titles(fixture.Messages),
        unsaved ? QStringList { QStringLiteral("Changed on disk") } : QStringList());
    // Answer 0 drops the user's edits. Save is then expected off, as it is when nothing was
    // unsaved, but on when edits are kept or the file is gone.
    const bool dropped = answers == QList<int> { 0 };
    QCOMPARE(form.SaveBtn.Enabled(), (unsaved && !dropped) || deleted);
    if (!deleted)
        return;
    fixture.Click(form.SaveBtn.Widget());
    // Saving after the deletion must write the loaded translation back byte for byte.
    QCOMPARE(Titles(fixture.Messages).value(0), QStringLiteral("Saved!"));
    QCOMPARE(fixture.FileBytes(QStringLiteral("Language.ini.New")), Translation);
}

void FileSafetyTest::asksBeforeOverwritingAtSave_data()
{
    // Answers index the offered choices Overwrite, Save as… and Cancel; with none queued, Save is
    // expected to cancel.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::addColumn<QByteArray>("savedAs");

    const QByteArray mine = "[Main]\n; comment\nTitle=Mine\nOpen=Offen\n";
    QTest::newRow("cancel by default") << QList<int>() << Theirs << QByteArray();
    QTest::newRow("overwrite") << QList<int> { 0 } << mine << QByteArray();
    QTest::newRow("save as") << QList<int> { 1 } << Theirs << mine;
}

// A change the watch has not seen yet is found when Save looks again before writing.
void FileSafetyTest::asksBeforeOverwritingAtSave()
{
    QFETCH(QList<int>, answers);
    QFETCH(QByteArray, onDisk);
    QFETCH(QByteArray, savedAs);

    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Original, Translation);
    fixture.TypeAndEnter(QStringLiteral("Mine"));
    ReplaceFile(fixture, QStringLiteral("Language.ini.New"), Theirs);
    fixture.Messages.ChoiceAnswers = answers;
    // SaveFileAnswer is the path the fake file dialog returns; only the "save as" row reaches it.
    fixture.Messages.SaveFileAnswer = fixture.Path(QStringLiteral("Mine.ini"));
    fixture.Click(form.SaveBtn.Widget());

    QCOMPARE(fixture.Messages.Shown.value(0).Title, QStringLiteral("Changed on disk"));
    QCOMPARE(fixture.Messages.OfferedChoices.value(0),
        (QStringList { QStringLiteral("Overwrite"), u"Save as…"_qs, QStringLiteral("Cancel") }));
    // A file never written reads as an empty array, which the rows use for "untouched" or "not
    // created".
    QCOMPARE(fixture.FileBytes(QStringLiteral("Language.ini.New")), onDisk);
    QCOMPARE(fixture.FileBytes(QStringLiteral("Mine.ini")), savedAs);
    // Only Cancel leaves the edits unsaved, so Save stays on.
    QCOMPARE(form.SaveBtn.Enabled(), answers.isEmpty());
    if (!savedAs.isEmpty())
        QCOMPARE(form.Text2.Text(), fixture.Path(QStringLiteral("Mine.ini")));
    if (answers.isEmpty())
        return;

    // Our own save is no change of another program: the next one asks nothing.
    fixture.Messages.Shown.clear();
    // The messages are cleared first, so the last title checked comes from this second save alone.
    fixture.TypeAndEnter(QStringLiteral("Again"));
    fixture.Click(form.SaveBtn.Widget());
    QCOMPARE(Titles(fixture.Messages).last(), QStringLiteral("Saved!"));
}

void FileSafetyTest::oneWindowPerPair_data()
{
    QTest::addColumn<int>("answer");

    // The answer goes to the "Already open" question that the second window asks.
    QTest::newRow("not opened by default") << int(MessageBox::Cancel);
    QTest::newRow("opened read-only") << int(MessageBox::Ok);
}

void FileSafetyTest::oneWindowPerPair()
{
    QFETCH(int, answer);

    FormFixture fixture;
    fixture.StartLoaded(Original, Translation);
    FakeMessageBox messages;
    messages.Answers = { answer };
    // The second window shares the fixture's Program but has its own FakeMessageBox, so its
    // questions are kept apart from the first window's.
    Form1 second(fixture.Program, messages);
    second.show();
    second.Text1.SetText(fixture.Path(QStringLiteral("Language.ini")));
    second.Text2.SetText(fixture.Path(QStringLiteral("Language.ini.New")));
    second.Command4.Widget()->click();

    const ShownMessage asked = messages.Shown.value(0);
    QCOMPARE(asked.Title, QStringLiteral("Already open"));
    // The prompt names the process holding the pair; here that is this test process.
    QVERIFY2(
        asked.Prompt.contains(QStringLiteral("process %1").arg(QCoreApplication::applicationPid())),
        qPrintable(asked.Prompt));
    // OK and Cancel buttons, a warning icon and Cancel as the default, so that pressing Enter does
    // not open a second copy.
    QCOMPARE(
        asked.Code, MessageBox::OkCancel | MessageBox::Exclamation | MessageBox::DefaultCancel);
    const bool opened = answer == MessageBox::Ok;
    // The original has four lines, so List1 holds them only if the pair was opened.
    QCOMPARE(second.List1.Count() == 4, opened);
    if (!opened)
        return;

    // Its edits go to another file only.
    QTest::keyClicks(second.Text4.Widget(), QStringLiteral("Zweites"));
    QTest::keyClick(second.Text4.Widget(), Qt::Key_Return);
    QVERIFY(second.SaveBtn.Enabled());
    second.SaveBtn.Widget()->click();
    QCOMPARE(messages.Shown.value(1).Title, QStringLiteral("Opened read-only"));
    QCOMPARE(fixture.FileBytes(QStringLiteral("Language.ini.New")), Translation);
}

void FileSafetyTest::bringsBackEditsAfterCrash_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("undone");
    QTest::addColumn<bool>("broughtBack");

    // Answer 1 discards the edits; with none queued, they are brought back.
    QTest::newRow("brought back by default") << QList<int>() << false << true;
    QTest::newRow("discarded") << QList<int> { 1 } << false << false;
    QTest::newRow("brought back, then undone in one step") << QList<int>() << true << false;
}

// A window that ends without a word (a crash, kill -9) leaves its edits in the recovery file.
void FileSafetyTest::bringsBackEditsAfterCrash()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, undone);
    QFETCH(bool, broughtBack);

    FormFixture fixture;
    EditTwoValues(fixture);
    // The recovery path is derived from both file paths and lies under the fixture's data folder.
    // It must exist before the crash.
    const QString recovery = RecoveryPath(fixture.Path(QStringLiteral("Language.ini")),
        fixture.Path(QStringLiteral("Language.ini.New")));
    QVERIFY(recovery.startsWith(fixture.Path(QStringLiteral("data"))));
    QVERIFY(QFileInfo::exists(recovery));

    fixture.Messages.ChoiceAnswers = answers;
    Form1& form = LoadAfterCrash(fixture);
    if (undone)
        QTest::keyClick(form.Text4.Widget(), Qt::Key_Z, Qt::ControlModifier);

    QCOMPARE(Titles(fixture.Messages), QStringList { QStringLiteral("Unsaved changes") });
    QVERIFY2(
        fixture.Messages.Shown.value(0).Prompt.startsWith(QStringLiteral("Changes to 2 lines")),
        qPrintable(fixture.Messages.Shown.value(0).Prompt));
    QCOMPARE(form.List2.Line(2), broughtBack ? "Title=Gerettet" : "Title=Hallo");
    QCOMPARE(form.List2.Line(3), broughtBack ? "Open=OffenAuch" : "Open=Offen");
    QCOMPARE(form.SaveBtn.Enabled(), broughtBack);
    // The recovery file lasts only as long as restored edits stay unsaved, and the Save below
    // removes it.
    QCOMPARE(QFileInfo::exists(recovery), broughtBack);
    if (!broughtBack)
        return;
    fixture.Click(form.SaveBtn.Widget());
    QVERIFY(!QFileInfo::exists(recovery));
}

// A window that opened its pair read-only keeps its edits apart; the next window that holds the
// pair offers them, after it has offered its own.
void FileSafetyTest::offersEditsOfReadOnlyWindow()
{
    FormFixture fixture;
    fixture.StartLoaded(Original, Translation);
    {
        FakeMessageBox messages;
        messages.Answers = { MessageBox::Ok };
        Form1 readOnly(fixture.Program, messages);
        readOnly.show();
        readOnly.Text1.SetText(fixture.Path(QStringLiteral("Language.ini")));
        readOnly.Text2.SetText(fixture.Path(QStringLiteral("Language.ini.New")));
        readOnly.Command4.Widget()->click();
        QTest::keyClicks(readOnly.Text4.Widget(), QStringLiteral("Lesend"));
        QTest::keyClick(readOnly.Text4.Widget(), Qt::Key_Return);
    }

    // The first window had no edits of its own, so only the read-only window's edits are offered,
    // in a single question.
    Form1& form = LoadAfterCrash(fixture);
    QCOMPARE(Titles(fixture.Messages), QStringList { QStringLiteral("Unsaved changes") });
    QCOMPARE(form.List2.Line(2), QStringLiteral("Title=Lesend"));
    QVERIFY(form.SaveBtn.Enabled());
}

void FileSafetyTest::bringsBackEditsByKey_data()
{
    QTest::addColumn<QByteArray>("changedSince");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("named");

    // The rows give List2 in the original's order, with lines the original lacks listed after it,
    // as the "two lines added" row shows.
    QTest::newRow("unchanged") << Translation
                               << QStringList { "[Main]", "; comment", "Title=Gerettet",
                                      "Open=OffenAuch" }
                               << QString();
    QTest::newRow("two lines added at the top")
        << QByteArray("; Deutsch\n; von Anna\n") + Translation
        << QStringList { "[Main]", "; comment", "Title=Gerettet", "Open=OffenAuch", "; Deutsch",
               "; von Anna", "; comment" }
        << QString();
    QTest::newRow("keys sorted the other way")
        << QByteArray("[Main]\n; comment\nOpen=Offen\nTitle=Hallo\n")
        << QStringList { "[Main]", "; comment", "Title=Gerettet", "Open=OffenAuch", "; comment" }
        << QString();
    // Another program set Title to Servus, so that value stays and is named in the prompt, while
    // the edit to Open is still brought back.
    QTest::newRow("one of the keys changed by another program")
        << QByteArray("[Main]\n; comment\nTitle=Servus\nOpen=Offen\n")
        << QStringList { "[Main]", "; comment", "Title=Servus", "Open=OffenAuch" }
        << "Another program changed these since, and they keep its values: “[Main] Title”.";
}

// Edits come back to their keys however another program moved the lines since the crash, and
// never over a value that program changed.
void FileSafetyTest::bringsBackEditsByKey()
{
    QFETCH(QByteArray, changedSince);
    QFETCH(QStringList, rows);
    QFETCH(QString, named);

    FormFixture fixture;
    EditTwoValues(fixture);
    // Another program changes the translation before the next window reads it.
    ReplaceFile(fixture, QStringLiteral("Language.ini.New"), changedSince);
    Form1& form = LoadAfterCrash(fixture);

    QCOMPARE(Titles(fixture.Messages), QStringList { QStringLiteral("Unsaved changes") });
    const QString prompt = fixture.Messages.Shown.value(0).Prompt;
    // The notice that the files changed must appear exactly when the translation on disk differs
    // from the one the crashed window loaded.
    QCOMPARE(prompt.contains(QStringLiteral("The files have changed since.")),
        changedSince != Translation);
    QVERIFY2(named.isEmpty() || prompt.contains(named), qPrintable(prompt));
    QCOMPARE(Lines(form.List2), rows);
}

// An edit typed but not yet stored is kept within a second of the last key.
void FileSafetyTest::keepsEditPendingInEditBox()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Original, Translation);
    // Type does not press Enter, so the value is only pending in the edit box.
    fixture.Type(form.Text4.Widget(), QStringLiteral("Tippen"));
    const QString recovery = RecoveryPath(fixture.Path(QStringLiteral("Language.ini")),
        fixture.Path(QStringLiteral("Language.ini.New")));
    QVERIFY(!QFileInfo::exists(recovery));
    // QTRY_VERIFY waits out the delay after the last key. The kept value holds the whole edited
    // line, with the typed text as its value.
    QTRY_VERIFY(QFileInfo::exists(recovery));
    const std::optional<UnsavedEdits> kept = ReadRecovery(recovery);
    QVERIFY(kept);
    QCOMPARE(kept->Values.size(), 1);
    QCOMPARE(kept->Values[0].Key, QStringLiteral("Title"));
    QCOMPARE(kept->Values[0].Edited, QStringLiteral("Title=Tippen"));

    // EXIT without saving is the user's choice to drop them.
    fixture.Click(form.Command6.Widget());
    QVERIFY(fixture.Program.Ended);
    QVERIFY(!QFileInfo::exists(recovery));
}

void FileSafetyTest::offersSaveAsWhenSaveFails()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Original, Translation);
    QDir(fixture.Path({})).mkdir(QStringLiteral("folder"));
    // Pointing Text2 at a folder makes the write fail.
    form.Text2.SetText(fixture.Path(QStringLiteral("folder")));
    fixture.TypeAndEnter(QStringLiteral("Mine"));
    // Choice 0 is Save as…, and the fake returns the original's path, which must be refused with a
    // second error.
    fixture.Messages.ChoiceAnswers = { 0 };
    fixture.Messages.SaveFileAnswer = fixture.Path(QStringLiteral("Language.ini"));
    fixture.Click(form.SaveBtn.Widget());
    QCOMPARE(fixture.Messages.OfferedChoices.value(0),
        (QStringList { u"Save as…"_qs, QStringLiteral("OK") }));
    // The original is never the place to save to.
    QCOMPARE(Titles(fixture.Messages),
        (QStringList { QStringLiteral("Error!"), QStringLiteral("Error!") }));
    QCOMPARE(fixture.FileBytes(QStringLiteral("Language.ini")), Original);

    fixture.Messages.SaveFileAnswer = fixture.Path(QStringLiteral("elsewhere.ini"));
    // Ctrl+Shift+S opens Save As directly; the save must succeed and turn Save off.
    fixture.Key(form.Text4.Widget(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Titles(fixture.Messages).last(), QStringLiteral("Saved!"));
    QVERIFY(fixture.FileBytes(QStringLiteral("elsewhere.ini")).contains("Title=Mine"));
    QVERIFY(!form.SaveBtn.Enabled());
}

void FileSafetyTest::namesWhySaveCannotWrite_data()
{
    // Where Save goes, inside the window's folder; a folder of that name stands there from the
    // start when `folder` is set.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("says");

    QTest::newRow("the translation is a folder")
        << "Language.ini.New" << true
        << "This is a folder, not a language file: nothing was written.";
    // Nothing stands at gone, and the message names the missing folder.
    QTest::newRow("the folder of the translation is missing")
        << "gone/Language.ini.New" << false << "/gone does not exist: nothing was written.";
}

// Save names what is wrong with the place it would write to, and never takes it for a change
// another program made.
void FileSafetyTest::namesWhySaveCannotWrite()
{
    QFETCH(QString, path);
    QFETCH(bool, folder);
    QFETCH(QString, says);

    FormFixture fixture;
    if (folder)
        QVERIFY(QDir(fixture.Path({})).mkdir(path));
    // An empty translation file; TypeAndEnter then makes the one change that enables Save.
    Form1& form = fixture.StartLoaded(Original, QByteArray());
    form.Text2.SetText(fixture.Path(path));
    fixture.TypeAndEnter(QStringLiteral("Mine"));
    fixture.Click(form.SaveBtn.Widget());

    QCOMPARE(Titles(fixture.Messages), QStringList { QStringLiteral("Error!") });
    QVERIFY2(fixture.Messages.Shown.value(0).Prompt.contains(says),
        qPrintable(fixture.Messages.Shown.value(0).Prompt));
    // A failed save must neither remove the folder nor create the missing one.
    QCOMPARE(QFileInfo(fixture.Path(path)).isDir(), folder);
    // Nothing was written, so the edit stays unsaved and Save stays on.
    QVERIFY(form.SaveBtn.Enabled());
}

void FileSafetyTest::refusesFilesThatAreNoText_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("says");

    // All 256 byte values, four times over, which is 1024 bytes.
    QByteArray allBytes;
    for (int i = 0; i < 256; ++i)
        allBytes.append(char(i));
    QTest::newRow("binary file") << allBytes.repeated(4) << "Error!"
                                 << "This is not a text file";
    QTest::newRow("NUL bytes") << QByteArray("a=\0b\nk=v\0\n\0=\0\n", 14) << "Error!"
                               << "line 1 holds the control character U+0000";
    QTest::newRow("empty original") << QByteArray("") << "Empty file"
                                    << "The original file is empty";
}

void FileSafetyTest::refusesFilesThatAreNoText()
{
    QFETCH(QByteArray, original);
    QFETCH(QString, title);
    QFETCH(QString, says);

    FormFixture fixture;
    Form1& form = fixture.StartLoaded(original);
    QCOMPARE(Titles(fixture.Messages), QStringList { title });
    QVERIFY2(fixture.Messages.Shown.value(0).Prompt.contains(says),
        qPrintable(fixture.Messages.Shown.value(0).Prompt));
    // A refused file leaves a single row in List2; an empty original leaves none.
    QCOMPARE(form.List2.Count(), original.isEmpty() ? 0 : 1);
}

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(FileSafetyTest)
#include "tst_filesafety.moc"
