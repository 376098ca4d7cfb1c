/*
 * Drives the translation form through FormFixture to check how edits are saved. Each test loads an
 * original, and sometimes an existing translation, into Form1. It then types into the edit box
 * Text4, commits with Enter or an arrow key, and clicks SaveBtn or EXIT. Last, it inspects the
 * bytes written into the fixture's folder, the prompts recorded by the fake message box, and the
 * enabled state and focus of the controls. By default the target is the loaded file's name with
 * ".New" appended, and Messages.Answers scripts the replies to any question the form asks.
 */
#include "formfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <unistd.h>

// Each private slot is one QtTest case, and each _data slot feeds rows to the slot of the same
// name.
class SaveTest : public QObject {
    Q_OBJECT

private slots:
    void savesNewFileThenUpdatesIt();
    void savesInFormatOfLoadedFiles_data();
    void savesInFormatOfLoadedFiles();
    void failedSaveSaysSoAndKeepsChanges_data();
    void failedSaveSaysSoAndKeepsChanges();
    void failedSaveLeavesExistingFileWhole();
    void savesEditPendingInEditBox();
    void disabledSaveLeavesEditPending();
    void savesToNewPathAfterPathEdited();
    void exitAndCloseAskWhileUnsaved_data();
    void exitAndCloseAskWhileUnsaved();
};

namespace {

const QByteArray Sample = "[Main]\r\n; comment\r\nTitle=Hello\r\nOpen=Open file\r\n";

} // namespace

// A first save creates the file and reports "Saved in a new file!". A second save to the same path
// reports "File updated:" and rewrites that file.
void SaveTest::savesNewFileThenUpdatesIt()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Sample);
    fixture.TypeAndEnter(QStringLiteral("Grüß dich"));
    fixture.Click(form.SaveBtn.Widget());

    const QString path = fixture.Path(QStringLiteral("Language.ini.New"));
    // The typed umlauts are written as UTF-8 with no byte-order mark, because Sample holds only
    // ASCII.
    QCOMPARE(fixture.FileBytes(QStringLiteral("Language.ini.New")),
        QByteArray("[Main]\r\n; comment\r\nTitle=Gr\xC3\xBC\xC3\x9F dich\r\nOpen=Open file\r\n"));
    QCOMPARE(fixture.Messages.Shown.size(), 1);
    // The prompt uses pairs of bare "\r" as line breaks around the full path.
    QCOMPARE(fixture.Messages.Shown[0].Prompt,
        QStringLiteral("Saved in a new file!\r\r") + path + QStringLiteral("\r\rDone!"));
    QCOMPARE(fixture.Messages.Shown[0].Title, QStringLiteral("Saved!"));
    QCOMPARE(fixture.Messages.Shown[0].Code, 64);
    // A successful save locks the target box Text2 and Save, unlocks Text1 with a grey background,
    // and gives the focus back to Text4.
    QVERIFY(!form.SaveBtn.Enabled());
    QVERIFY(!form.Text2.Enabled());
    QVERIFY(form.Text1.Enabled());
    QCOMPARE(form.Text1.BackColor(), QColor(0xE0, 0xE0, 0xE0));
    QCOMPARE(QApplication::focusWidget(), form.Text4.Widget());

    fixture.Type(form.Text4.Widget(), QStringLiteral("Datei öffnen"));
    // The arrow key commits the typed text to its line, and that is what enables Save again.
    fixture.Key(form.Text4.Widget(), Qt::Key_Down);
    QVERIFY(form.SaveBtn.Enabled());
    fixture.Click(form.SaveBtn.Widget());
    QCOMPARE(fixture.Messages.Shown.size(), 2);
    QCOMPARE(fixture.Messages.Shown[1].Prompt,
        QStringLiteral("File updated:\r\r") + path + QStringLiteral("\r\rDone!"));
    // The literal is split after \xB6 because a \x escape takes every hex digit that follows, and
    // "ff" would be swallowed into it.
    QVERIFY(fixture.FileBytes(QStringLiteral("Language.ini.New"))
                .endsWith("Open=Datei \xC3\xB6"
                          "ffnen\r\n"));
}

void SaveTest::savesInFormatOfLoadedFiles_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QByteArray>("translation");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("saved");

    // Line b ends in a bare LF and holds the lone byte 0xE4, and both survive. So line ends and
    // bytes are kept line by line, not normalized.
    QTest::newRow("original's format when there is no new file") << QByteArray(
        "a=1\r\nb=\xE4\nc=3\r\n") << QByteArray() << "x" << QByteArray("a=1\r\nb=\xE4\nc=x\r\n");
    // When Language.ini.New already exists, its byte-order mark and LF ends win over the
    // original's CRLF. The split literal stops 'a' being read as a hex digit.
    QTest::newRow("new file's own format") << QByteArray("a=1\r\nb=2\r\nc=3\r\n")
                                           << QByteArray("\xEF\xBB\xBF"
                                                         "a=1\nb=\xC3\xA4\nc=3\n")
                                           << "x"
                                           << QByteArray("\xEF\xBB\xBF"
                                                         "a=1\nb=\xC3\xA4\nc=x\n");
    // Only once the user agrees (the fake answers OK) is the file converted.
    QTest::newRow("character the code page lacks")
        << QByteArray("a=1\r\nb=\xE4\r\nc=3\r\n") << QByteArray() << u"€→"_qs
        << QByteArray("\xEF\xBB\xBF"
                      "a=1\r\nb=\xC3\xA4\r\nc=\xE2\x82\xAC\xE2\x86\x92\r\n");
}

// Key_Up commits the typed text, which the expected bytes show replacing the value of key c, the
// last line.
void SaveTest::savesInFormatOfLoadedFiles()
{
    QFETCH(QByteArray, original);
    QFETCH(QByteArray, translation);
    QFETCH(QString, typed);
    QFETCH(QByteArray, saved);

    FormFixture fixture;
    Form1& form = fixture.StartLoaded(original, translation);
    fixture.Type(form.Text4.Widget(), typed);
    fixture.Key(form.Text4.Widget(), Qt::Key_Up);
    fixture.Click(form.SaveBtn.Widget());
    QCOMPARE(fixture.FileBytes(QStringLiteral("Language.ini.New")), saved);
}

// Three targets that cannot be written: an existing directory, a path whose folder is missing, and
// a path under Language.ini, which StartLoaded creates as a plain file.
void SaveTest::failedSaveSaysSoAndKeepsChanges_data()
{
    QTest::addColumn<QString>("newPath");

    QTest::newRow("new path names a directory") << "folder";
    QTest::newRow("folder missing") << "missing/Language.ini.New";
    QTest::newRow("folder is a file") << "Language.ini/Language.ini.New";
}

// Departs from the design on purpose, which reports a failed save as done and clears the flag:
// that would lose the edits without a word.
void SaveTest::failedSaveSaysSoAndKeepsChanges()
{
    QFETCH(QString, newPath);

    FormFixture fixture;
    // "folder" is created before loading, so that the first row's path names an existing
    // directory.
    QDir(fixture.Path({})).mkdir(QStringLiteral("folder"));
    Form1& form = fixture.StartLoaded(Sample);
    const QString path = fixture.Path(newPath);
    // SetText puts the target path into Text2 directly, without typing.
    form.Text2.SetText(path);
    fixture.Type(form.Text4.Widget(), QStringLiteral("Hallo"));
    // With only a pending edit, Save is disabled and the click does nothing. Return commits the
    // edit, and the second click is the real save.
    fixture.Click(form.SaveBtn.Widget());
    QVERIFY(!form.SaveBtn.Enabled());
    fixture.Key(form.Text4.Widget(), Qt::Key_Return);
    fixture.Click(form.SaveBtn.Widget());

    QCOMPARE(fixture.Messages.Shown.size(), 1);
    const ShownMessage& shown = fixture.Messages.Shown[0];
    QVERIFY2(shown.Prompt.startsWith(QStringLiteral("File not saved:\r") + path + u'\r'),
        qPrintable(shown.Prompt));
    // The prompt must carry a reason after the path, not just the fixed words and the path.
    QVERIFY(shown.Prompt.size() > QStringLiteral("File not saved:\r\r").size() + path.size());
    QCOMPARE(shown.Title, QStringLiteral("Error!"));
    QCOMPARE(shown.Code, 16);
    // After a failure the controls stay as they were before the save, the opposite of the success
    // state in savesNewFileThenUpdatesIt.
    QVERIFY(form.SaveBtn.Enabled());
    QVERIFY(form.Text2.Enabled());
    QVERIFY(!form.Text1.Enabled());
    QCOMPARE(fixture.FileBytes(QStringLiteral("Language.ini")), Sample);
}

// The new file is replaced only once every byte is written: a save that cannot write leaves the
// file there whole.
void SaveTest::failedSaveLeavesExistingFileWhole()
{
    // Permission bits do not stop root, so the save would succeed.
    if (geteuid() == 0)
        QSKIP("Root writes into a read-only folder; this test needs an ordinary user.");
    FormFixture fixture;
    const QByteArray old = "[Main]\r\n; c\r\nTitle=Hallo\r\nOpen=Open\r\n";
    Form1& form = fixture.StartLoaded(Sample, old);
    const QString folder = fixture.Path({});
    // Only the folder loses its write bit. Language.ini.New keeps its own permissions, yet the
    // save is still expected to fail.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    fixture.Type(form.Text4.Widget(), QStringLiteral("Servus"));
    fixture.Key(form.Text4.Widget(), Qt::Key_Up);
    fixture.Click(form.SaveBtn.Widget());
    // Permissions are restored before any check, because a failing QCOMPARE returns at once and
    // would leave the folder read-only.
    QFile::setPermissions(
        folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // value(0) yields an empty entry when nothing was shown, so the check fails cleanly instead of
    // indexing past the end.
    QCOMPARE(fixture.Messages.Shown.value(0).Title, QStringLiteral("Error!"));
    QCOMPARE(fixture.FileBytes(QStringLiteral("Language.ini.New")), old);
    QVERIFY(form.SaveBtn.Enabled());
}

// Save first commits the text still pending in Text4: " Datei" is appended to the Open line that
// followed Title after Enter.
void SaveTest::savesEditPendingInEditBox()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Sample);
    fixture.TypeAndEnter(QStringLiteral("Hallo"));
    fixture.Type(form.Text4.Widget(), QStringLiteral(" Datei"));
    fixture.Click(form.SaveBtn.Widget());
    QCOMPARE(fixture.FileBytes(QStringLiteral("Language.ini.New")),
        QByteArray("[Main]\r\n; comment\r\nTitle=Hallo\r\nOpen=Open file Datei\r\n"));
}

// Only typing, with nothing committed, keeps Save disabled. The click then leaves the focus, the
// list line, the box text and the message log untouched.
void SaveTest::disabledSaveLeavesEditPending()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Sample);
    fixture.Type(form.Text4.Widget(), QStringLiteral("Hallo"));
    fixture.Click(form.SaveBtn.Widget());
    QCOMPARE(QApplication::focusWidget(), form.Text4.Widget());
    QCOMPARE(form.List2.Line(2), QStringLiteral("Title=Hello"));
    QCOMPARE(form.Text4.Text(), QStringLiteral("Hallo"));
    QVERIFY(fixture.Messages.Shown.isEmpty());
}

// Once the first save has unlocked Text1, changing it to Other.ini sends the next save to
// Other.ini.New, reported as a new file.
void SaveTest::savesToNewPathAfterPathEdited()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Sample);
    fixture.TypeAndEnter(QStringLiteral("Hallo"));
    fixture.Click(form.SaveBtn.Widget());

    const QString otherPath = fixture.Path(QStringLiteral("Other.ini"));
    fixture.Click(form.Text1.Widget());
    form.Text1.Widget()->selectAll();
    fixture.Type(form.Text1.Widget(), otherPath);
    fixture.Click(form.Text4.Widget());

    // The click into Text4 selected its whole text, so typing replaces it.
    fixture.TypeAndEnter(QStringLiteral(" Datei"));
    fixture.Click(form.SaveBtn.Widget());
    QCOMPARE(fixture.Messages.Shown.size(), 2);
    QVERIFY(fixture.Messages.Shown[1].Prompt.startsWith(
        QStringLiteral("Saved in a new file!\r\r") + otherPath + QStringLiteral(".New")));
    // Other.ini.New also holds Title=Hallo from the first save, since the whole list is written.
    QCOMPARE(fixture.FileBytes(QStringLiteral("Other.ini.New")),
        QByteArray("[Main]\r\n; comment\r\nTitle=Hallo\r\nOpen= Datei\r\n"));
}

// The rows are built for EXIT and for the close box. Nothing edited ends without a question. A
// committed edit asks, and answer 1 (OK) ends while 2 (Cancel) stays. An edit only pending in the
// box also counts as unsaved.
void SaveTest::exitAndCloseAskWhileUnsaved_data()
{
    QTest::addColumn<bool>("byCloseBox");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("ended");

    for (bool byCloseBox : { false, true }) {
        const char* way = byCloseBox ? "close box" : "EXIT";
        QTest::addRow("%s, nothing unsaved", way) << byCloseBox << "" << 1 << false << true;
        QTest::addRow("%s, unsaved, OK", way) << byCloseBox << "committed" << 1 << true << true;
        QTest::addRow("%s, unsaved, Cancel", way)
            << byCloseBox << "committed" << 2 << true << false;
        QTest::addRow("%s, edit pending in edit box", way)
            << byCloseBox << "pending" << 2 << true << false;
    }
}

// The close box asks like EXIT: the design ends the program without a question, which would
// drop unsaved edits silently.
void SaveTest::exitAndCloseAskWhileUnsaved()
{
    QFETCH(bool, byCloseBox);
    QFETCH(QString, edit);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, ended);

    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Sample);
    if (!edit.isEmpty())
        fixture.Type(form.Text4.Widget(), QStringLiteral("Hallo"));
    if (edit == QLatin1String("committed"))
        fixture.Key(form.Text4.Widget(), Qt::Key_Up);
    // Answers must be set before the close, because the question is asked during it.
    fixture.Messages.Answers = { answer };
    // form.close() goes through the same close event as the window's close box.
    if (byCloseBox)
        form.close();
    else
        fixture.Click(form.Command6.Widget());

    QCOMPARE(fixture.Messages.Shown.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(fixture.Messages.Shown[0].Prompt, QStringLiteral("Not saved! Exit?"));
        QCOMPARE(fixture.Messages.Shown[0].Title, QStringLiteral("Save?"));
        QCOMPARE(fixture.Messages.Shown[0].Code, 1);
    }
    QCOMPARE(fixture.Program.Ended, ended);
    QCOMPARE(form.isVisible(), !ended);
    // In the pending row, Save was disabled before the close, yet it is expected enabled
    // afterwards.
    QCOMPARE(form.SaveBtn.Enabled(), asked);
    // Leaving never writes the new file, not even after OK.
    QVERIFY(!QFile::exists(fixture.Path(QStringLiteral("Language.ini.New"))));
}

QTEST_MAIN(SaveTest)
#include "tst_save.moc"
