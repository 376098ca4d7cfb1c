/*
 * Drives the form with real key presses and checks where the selection lands, what Text4 shows,
 * which line is stored and whether Save is enabled. Each keySequences row loads the same original
 * and translation through FormFixture, selects a start line, focuses Text4 with its text selected,
 * queues answers for text prompts and replays its key events. Other tests cover the non-modal find
 * dialog and its options, where that dialog is placed, the status line's tooltip as lines are
 * stored, synced and given another encoding, and the F1 shortcut list.
 */
#include "finddialog.h"
#include "formfixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTestEventList>

// The keyboard workflow beyond the design's keys: each row types into Text4 and checks the line
// shown, the text, the stored lines and the modified flag afterwards.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    // Each row names the line selected first, the key events replayed into Text4, the answers
    // given to text prompts such as Ctrl+G's, and what must hold afterwards.
    void keySequences_data();
    void keySequences();
    void findWrapsAndSearchesAllParts();
    void findDialogLeavesListsClear();
    void statusLineFollowsTheWork();
    void shortcutsListed();
};

namespace {

// Index:                     0         1              2                    3
const QByteArray Original = "[Main]\nTitle=Hello\nOpen=Open file\nSave=Save %s files\n"
                            // 4          5
                            "Quit=Quit\nHelp=Help\n";
// Quit is missing from the translation: its row shows the original's line.
const QByteArray Translation = "[Main]\nTitle=Hallo\nOpen=Open file\nSave=Speichern\n"
                               "Help=Hilfe\n";

using Keys = std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>>;

// Text typed, then keys pressed, as one column value.
QTestEventList Events(const QString& typed, Keys keys)
{
    QTestEventList events;
    // Rows that only press keys pass an empty string, so no text clicks are added and the keys
    // come first.
    if (!typed.isEmpty())
        events.addKeyClicks(typed);
    for (const auto& [key, modifiers] : keys)
        events.addKeyClick(key, modifiers);
    return events;
}

} // namespace

void KeyboardTest::keySequences_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("text4");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<bool>("modified");

    const Qt::KeyboardModifiers N = Qt::NoModifier, C = Qt::ControlModifier,
                                CS = Qt::ControlModifier | Qt::ShiftModifier;
    // Open=Open file reads the same in both files, so it is the next line not translated after 1;
    // the typed Moin is stored and Save turns on.
    QTest::newRow("Ctrl+Enter stores and goes to the next line not translated")
        << 1 << Events(QStringLiteral("Moin"), { { Qt::Key_Return, C } }) << QStringList() << 2
        << "Open file"
        << "Title=Moin" << true;
    // From 5 the search for a line to do wraps to the start and finds 2 first; with nothing typed
    // nothing is stored and Save stays off.
    QTest::newRow("Ctrl+Enter past the last line wraps")
        << 5 << Events({}, { { Qt::Key_Return, C } }) << QStringList() << 2 << "Open file"
        << "Title=Hallo" << false;
    // Going back from 5 the first line to do is 4, Quit, which the translation lacks, so Text4
    // shows the original's value.
    QTest::newRow("Ctrl+Shift+Enter goes back to the nearest line to do")
        << 5 << Events({}, { { Qt::Key_Return, CS } }) << QStringList() << 4 << "Quit"
        << "Title=Hallo" << false;
    // The first Ctrl+Enter lands on 2 and the keypad Enter on 3: the problem line counts as still
    // to do, and both Enter keys act alike.
    QTest::newRow("a problem line comes next before the lines not translated")
        << 1 << Events({}, { { Qt::Key_Return, C }, { Qt::Key_Enter, C } }) << QStringList() << 3
        << "Speichern"
        << "Title=Hallo" << false;
    // F8 moves only between problem lines, so from 1 it skips 2 and stops at 3.
    QTest::newRow("F8 passes the lines not translated for the problem line")
        << 1 << Events({}, { { Qt::Key_F8, N } }) << QStringList() << 3 << "Speichern"
        << "Title=Hallo" << false;
    // 3 is the only problem line, so searching backwards from 1 wraps round and comes back to it.
    QTest::newRow("Shift+F8 goes back to the problem line, wrapping")
        << 1 << Events({}, { { Qt::Key_F8, Qt::ShiftModifier } }) << QStringList() << 3
        << "Speichern"
        << "Title=Hallo" << false;
    QTest::newRow("a key the translation lacks comes next")
        << 3 << Events({}, { { Qt::Key_Enter, C } }) << QStringList() << 4 << "Quit"
        << "Title=Hallo" << false;
    QTest::newRow("Esc after typing puts back the stored value")
        << 1 << Events(QStringLiteral("xyz"), { { Qt::Key_Escape, N } }) << QStringList() << 1
        << "Hallo"
        << "Title=Hallo" << false;
    QTest::newRow("Ctrl+B copies the original value")
        << 1 << Events({}, { { Qt::Key_B, C } }) << QStringList() << 1 << "Hello"
        << "Title=Hallo" << false;
    QTest::newRow("Ctrl+Z takes back the box's own edit first")
        << 1 << Events({}, { { Qt::Key_B, C }, { Qt::Key_Z, C } }) << QStringList() << 1 << "Hallo"
        << "Title=Hallo" << false;
    // Plain Enter stores Moin and moves to 2; Ctrl+Z then undoes the store without moving the
    // selection back.
    QTest::newRow("Ctrl+Z after a commit undoes it, back to the loaded lines")
        << 1 << Events(QStringLiteral("Moin"), { { Qt::Key_Return, N }, { Qt::Key_Z, C } })
        << QStringList() << 2 << "Open file"
        << "Title=Hallo" << false;
    QTest::newRow("Ctrl+Shift+Z redoes it")
        << 1
        << Events(QStringLiteral("Moin"),
               { { Qt::Key_Return, N }, { Qt::Key_Z, C }, { Qt::Key_Z, CS } })
        << QStringList() << 2 << "Open file"
        << "Title=Moin" << true;
    QTest::newRow("undo after a save brings the flag back")
        << 1
        << Events(QStringLiteral("Moin"),
               { { Qt::Key_Return, N }, { Qt::Key_S, C }, { Qt::Key_Z, C } })
        << QStringList() << 2 << "Open file"
        << "Title=Hallo" << true;
    QTest::newRow("Ctrl+S saves") << 1
                                  << Events(QStringLiteral("Moin"),
                                         { { Qt::Key_Return, N }, { Qt::Key_S, C } })
                                  << QStringList() << 2 << "Open file"
                                  << "Title=Moin" << false;
    // Typing alone is no commit: Save is still off, Ctrl+S is ignored, and Moin stays only in the
    // box.
    QTest::newRow("Ctrl+S does nothing while Save is disabled")
        << 1 << Events(QStringLiteral("Moin"), { { Qt::Key_S, C } }) << QStringList() << 1 << "Moin"
        << "Title=Hallo" << false;
    // The answered text is taken as a one-based line number: 5 selects index 4.
    QTest::newRow("Ctrl+G to a line number")
        << 1 << Events({}, { { Qt::Key_G, C } }) << QStringList { "5" } << 4 << "Quit"
        << "Title=Hallo" << false;
    // A key is matched ignoring case, so help selects Help=Hilfe at 5.
    QTest::newRow("Ctrl+G to a key in another case")
        << 1 << Events({}, { { Qt::Key_G, C } }) << QStringList { "help" } << 5 << "Hilfe"
        << "Title=Hallo" << false;
}

void KeyboardTest::keySequences()
{
    QFETCH(int, start);
    QFETCH(QTestEventList, events);
    QFETCH(QStringList, answers);
    QFETCH(int, selected);
    QFETCH(QString, text4);
    QFETCH(QString, line1);
    QFETCH(bool, modified);

    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Original, Translation);
    // The canned answers feed text prompts opened during the events, which only the Ctrl+G rows
    // use.
    fixture.Messages.TextAnswers = answers;
    form.List1.SetSelected(start);
    form.Text4.SetFocus();
    // Selecting all first makes typed text replace the value: typing Moin on Title=Hallo stores
    // Title=Moin, not HalloMoin.
    form.Text4.Widget()->selectAll();
    events.simulate(form.Text4.Widget());

    // Both lists are checked against one index because the rows expect them to keep the same
    // selection.
    QCOMPARE(int(form.List1.Selected()), selected);
    QCOMPARE(int(form.List2.Selected()), selected);
    QCOMPARE(form.Text4.Text(), text4);
    // The stored line in List2 shows whether a commit happened, whatever the box displays.
    QCOMPARE(form.List2.Line(1), line1);
    QCOMPARE(form.SaveBtn.Enabled(), modified);
}

void KeyboardTest::findWrapsAndSearchesAllParts()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Original, Translation);
    // Ctrl+F is sent to Text4; the dialog has to be non-modal for the later F3 presses on Text4 to
    // reach the form.
    fixture.Key(form.Text4.Widget(), Qt::Key_F, Qt::ControlModifier);
    FindDialog* find = form.Finder();
    QVERIFY(find);
    QVERIFY(find->isVisible());
    QVERIFY(!find->isModal());

    QTest::keyClicks(find->TextBox(), QStringLiteral("hilfe"));
    // Hilfe appears only as a translated value, so the search covers values and ignores case.
    QTest::keyClick(find->TextBox(), Qt::Key_Return);
    QCOMPARE(form.List1.Selected(), qint16(5));
    // From the last line the search wraps; the key "Title" is found too.
    find->TextBox()->setText(QStringLiteral("title"));
    fixture.Key(form.Text4.Widget(), Qt::Key_F3);
    QCOMPARE(form.List1.Selected(), qint16(1));
    // With case matching on, title no longer matches Title, so the selection stays on 1 and the
    // dialog is expected to hold a label.
    find->MatchCaseBox()->setChecked(true);
    fixture.Key(form.Text4.Widget(), Qt::Key_F3);
    QCOMPARE(form.List1.Selected(), qint16(1));
    QVERIFY(find->findChild<QLabel*>() != nullptr);

    find->MatchCaseBox()->setChecked(false);
    find->WholeWordsBox()->setChecked(true);
    // Sav occurs only inside the word Save, so with whole words checked the selection does not
    // move.
    find->TextBox()->setText(QStringLiteral("Sav"));
    fixture.Key(form.Text4.Widget(), Qt::Key_F3);
    QCOMPARE(form.List1.Selected(), qint16(1));
    find->WholeWordsBox()->setChecked(false);
    // Searching backwards from 1 passes 0, wraps to 5 and 4 without a match and stops at 3,
    // Save=Save %s files.
    fixture.Key(form.Text4.Widget(), Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(form.List1.Selected(), qint16(3));
}

void KeyboardTest::findDialogLeavesListsClear()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Original, Translation);
    fixture.Key(form.Text4.Widget(), Qt::Key_F, Qt::ControlModifier);
    // QTRY_VERIFY keeps the event loop running until the dialog is shown, so the geometry checked
    // next is that of the shown window.
    QTRY_VERIFY(form.Finder() && form.Finder()->isVisible());
    const QRect lists = form.List1.ScreenRect().united(form.List2.ScreenRect());
    QVERIFY2(!form.Finder()->frameGeometry().intersects(lists),
        qPrintable(QStringLiteral("dialog %1,%2 %3x%4")
                       .arg(form.Finder()->x())
                       .arg(form.Finder()->y())
                       .arg(form.Finder()->width())
                       .arg(form.Finder()->height())));
}

void KeyboardTest::statusLineFollowsTheWork()
{
    FormFixture fixture;
    Form1& form = fixture.Start();
    QVERIFY(!form.StatusLine.Widget()->isVisible());
    fixture.WriteFile(QStringLiteral("Language.ini"), Original);
    fixture.WriteFile(QStringLiteral("Language.ini.New"), Translation);
    // Command4 is clicked once both files are written; the expected tooltip then counts 5 values,
    // 3 translated, Quit missing and one problem.
    fixture.Click(form.Command4.Widget());
    QVERIFY(form.StatusLine.Widget()->isVisible());
    QCOMPARE(form.StatusLine.Widget()->toolTip(),
        u"3 of 5 values translated · paired by key · 1 key missing · 0 obsolete keys · 1 problem · UTF-8, LF · language unknown (Languages of this pair…)"_qs);

    form.List1.SetSelected(2);
    // Storing Öffnen for Open raises the count to 4 of 5; nothing else in the tooltip changes.
    fixture.TypeAndEnter(QStringLiteral("Öffnen"));
    QCOMPARE(form.StatusLine.Widget()->toolTip(),
        u"4 of 5 values translated · paired by key · 1 key missing · 0 obsolete keys · 1 problem · UTF-8, LF · language unknown (Languages of this pair…)"_qs);

    fixture.Messages.Answers = { MessageBox::Ok };
    // Every List1 action whose text starts with Sync is triggered, with Ok queued as a message
    // answer; the expected tooltip then reports 0 keys differing in place of the pairing counts.
    for (QAction* action : form.List1.Widget()->actions()) {
        if (action->text().startsWith(QStringLiteral("Sync")))
            action->trigger();
    }
    QCOMPARE(form.StatusLine.Widget()->toolTip(),
        u"4 of 5 values translated · 0 keys differ · 1 problem · UTF-8, LF · language unknown (Languages of this pair…)"_qs);

    // Ctrl+E is answered with windows-1252 and Ok; the expected tooltip names that encoding and
    // shows the counts of the files as written, so neither the unsaved Öffnen nor the sync is
    // counted.
    fixture.Messages.Answers = { MessageBox::Ok };
    fixture.Messages.EncodingAnswers = { QByteArrayLiteral("windows-1252") };
    fixture.Key(form.Text4.Widget(), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(form.StatusLine.Widget()->toolTip(),
        u"3 of 5 values translated · paired by key · 1 key missing · 0 obsolete keys · 1 problem · windows-1252, LF · language unknown (Languages of this pair…)"_qs);
}

void KeyboardTest::shortcutsListed()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Original, Translation);
    // F1 shows its list through the fixture's message boxes, so the test reads the last one shown.
    fixture.Key(form.Text4.Widget(), Qt::Key_F1);
    QCOMPARE(fixture.Messages.Shown.last().Title, QStringLiteral("Shortcuts"));
    // Keys that share a meaning share a line; the help itself comes last.
    const QStringList lines = fixture.Messages.Shown.last().Prompt.split(u'\r');
    // The prompt is split on carriage returns, and the store keys must make up the first line.
    QCOMPARE(lines.value(0), QStringLiteral("Enter, Down: store and go to the next line"));
    QVERIFY(lines.contains(
        QStringLiteral("Ctrl+Enter, Ctrl+Shift+Enter: the next or previous line still to do")));
    QVERIFY(lines.contains(QStringLiteral("Ctrl+F, F3, Shift+F3: find")));
    QVERIFY(lines.contains(QStringLiteral("Esc: drop the edit of the line")));
    QCOMPARE(lines.value(lines.size() - 1), QStringLiteral("F1: these shortcuts"));
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
