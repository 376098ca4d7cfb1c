/*
 * Drives the translation form through a FormFixture and checks how moving between lines commits,
 * keeps or drops the value typed in Text4. List1 holds the original's lines and List2 the
 * translation's, both kept on the same selected row; Text3 shows the selected original value and
 * Text4 the editable one. A typed value reaches List2 only when a move commits it or the focus
 * leaves Text4, and Save turns on only when a line really changed. Lines without an equals sign
 * take no typing, and translations that lack keys or have extra lines are shown by key.
 */
#include "formfixture.h"

#include <QApplication>
#include <QTest>

class NavigationTest : public QObject {
    Q_OBJECT

private slots:
    void roadOfOneEdit();
    void movesWithKeysAndArrows_data();
    void movesWithKeysAndArrows();
    void movingPastLineRewritesNothing_data();
    void movingPastLineRewritesNothing();
    void clickOnOriginalListCommitsThenMoves();
    void clickOnNewListOnlyWhileEditBoxIsLeft();
    void arrowKeysInsideListShowEachEntry();
    void noSelectionAfterShortLoad();
    void missingKeysTakeValues();
    void ownLinesBelowAreEditable();
};

namespace {

// Index:           0               1          2               3                   4          5
const QByteArray Sample = "Lang=English\n[Main]\nTitle=Hello\nOpen=Open file\n; note\nQuit=Quit\n";

} // namespace

void NavigationTest::roadOfOneEdit()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Sample);
    QLineEdit* text4 = form.Text4.Widget();
    fixture.Type(text4, QStringLiteral("Hallo"));
    QCOMPARE(form.List2.Line(2), QStringLiteral("Title=Hello"));
    QVERIFY(!form.SaveBtn.Enabled());

    fixture.Key(text4, Qt::Key_Return);
    QCOMPARE(form.List2.Line(2), QStringLiteral("Title=Hallo"));
    QVERIFY(form.SaveBtn.Enabled());
    QCOMPARE(form.List1.Selected(), qint16(3));
    QCOMPARE(form.List2.Selected(), qint16(3));
    QCOMPARE(form.Text3.Text(), QStringLiteral("Open file"));
    QCOMPARE(form.Text4.Text(), QStringLiteral("Open file"));
    QCOMPARE(text4->cursorPosition(), 9);
    QVERIFY(!text4->hasSelectedText());
    QCOMPARE(QApplication::focusWidget(), text4);
    QVERIFY(!form.List2.Enabled());
}

void NavigationTest::movesWithKeysAndArrows_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("selected");
    // changedLines holds "index:line" entries that replace rows read before the action; an empty
    // list means List2 and Save must stay as they were. text4 is what the edit box shows
    // afterwards.
    QTest::addColumn<QStringList>("changedLines");
    QTest::addColumn<QString>("text4");

    const QStringList none;
    QTest::newRow("Down") << 2 << "Hallo"
                          << "Down" << 3 << QStringList { "2:Title=Hallo" } << "Open file";
    QTest::newRow("Shift+Down") << 2 << "Hallo"
                                << "Shift+Down" << 3 << QStringList { "2:Title=Hallo" }
                                << "Open file";
    QTest::newRow("Ctrl+Up") << 2 << "Hallo"
                             << "Ctrl+Up" << 1 << QStringList { "2:Title=Hallo" } << "";
    QTest::newRow("Alt+Up") << 3 << "Datei"
                            << "Alt+Up" << 2 << QStringList { "3:Open=Datei" } << "Hello";
    QTest::newRow("> clicked") << 2 << "Hallo"
                               << ">" << 3 << QStringList { "2:Title=Hallo" } << "Open file";
    QTest::newRow("< clicked") << 3 << "Datei"
                               << "<" << 2 << QStringList { "3:Open=Datei" } << "Hello";
    // On the last line nothing moves, yet the value is committed and Text4 keeps it.
    QTest::newRow("Down on the last line")
        << 5 << "Ende"
        << "Down" << 5 << QStringList { "5:Quit=Ende" } << "Ende";
    QTest::newRow("> on the last line") << 5 << "Ende"
                                        << ">" << 5 << QStringList { "5:Quit=Ende" } << "Ende";
    QTest::newRow("Up on the first line keeps the edit pending") << 0 << "Deutsch"
                                                                 << "Up" << 0 << none << "Deutsch";
    QTest::newRow("< on the first line commits as the focus leaves")
        << 0 << "Deutsch"
        << "<" << 0 << QStringList { "0:Lang=Deutsch" } << "Deutsch";
    QTest::newRow("Enter on an unchanged value only moves") << 2 << ""
                                                            << "Enter" << 3 << none << "Open file";
    // After selectAll, typing Hello, backspace and o goes Hello → Hell → Hello, equal to the
    // stored value, so nothing changes and Save stays off.
    QTest::newRow("value changed back") << 2 << "Hello\bo"
                                        << "Enter" << 3 << none << "Open file";
    // Lines without '=' store no typing: Down from [Main] moves to 2, Enter on "; note" moves to
    // 5, and List2 is unchanged.
    QTest::newRow("entry without equals sign is skipped by Down") << 1 << "typed"
                                                                  << "Down" << 2 << none << "Hello";
    QTest::newRow("entry without equals sign takes no typing") << 4 << "typed"
                                                               << "Enter" << 5 << none << "Quit";
}

void NavigationTest::movesWithKeysAndArrows()
{
    QFETCH(int, start);
    QFETCH(QString, typed);
    QFETCH(QString, action);
    QFETCH(int, selected);
    QFETCH(QStringList, changedLines);
    QFETCH(QString, text4);

    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Sample);
    const QStringList before = Lines(form.List2);
    QLineEdit* box = form.Text4.Widget();
    // selectAll makes the typed text replace the whole value; an empty typed string leaves the
    // loaded value in place.
    form.List1.SetSelected(start);
    box->selectAll();
    fixture.Type(box, typed);

    const QMap<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> keys {
        { QStringLiteral("Down"), { Qt::Key_Down, {} } },
        { QStringLiteral("Shift+Down"), { Qt::Key_Down, Qt::ShiftModifier } },
        { QStringLiteral("Ctrl+Up"), { Qt::Key_Up, Qt::ControlModifier } },
        { QStringLiteral("Alt+Up"), { Qt::Key_Up, Qt::AltModifier } },
        { QStringLiteral("Up"), { Qt::Key_Up, {} } },
        { QStringLiteral("Enter"), { Qt::Key_Return, {} } },
    };
    if (action == QLatin1String(">"))
        fixture.Click(form.Command1.Widget());
    else if (action == QLatin1String("<"))
        fixture.Click(form.Command2.Widget());
    else if (keys.contains(action))
        fixture.Key(box, keys[action].first, keys[action].second);
    else
        QFAIL(qPrintable(QStringLiteral("unknown action ") + action));

    // For example, "2:Title=Hallo" splits at its first colon into row 2 and "Title=Hallo", which
    // replaces that row in the expected list.
    QStringList expected = before;
    for (const QString& change : changedLines) {
        const int colon = change.indexOf(u':');
        expected[change.left(colon).toInt()] = change.mid(colon + 1);
    }
    QCOMPARE(Lines(form.List2), expected);
    QCOMPARE(form.SaveBtn.Enabled(), !changedLines.isEmpty());
    QCOMPARE(int(form.List1.Selected()), selected);
    QCOMPARE(int(form.List2.Selected()), selected);
    QCOMPARE(form.Text4.Text(), text4);
    // Only key actions keep the focus in Text4, where the cursor must sit at the end of the shown
    // value with nothing selected; button clicks are not checked for this.
    if (keys.contains(action)) {
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->cursorPosition(), text4.size());
        QVERIFY(!box->hasSelectedText());
    }
}

void NavigationTest::movingPastLineRewritesNothing_data()
{
    QTest::addColumn<QByteArray>("translation");
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("editedLine");

    // Each translation leaves row 2 without a line keyed Title: another key, TITLE in other case,
    // a line with no '=', or no line at all. The edited field is row 2 after typing Neu, and it
    // keeps the translation's own TITLE where the translation has one.
    const struct {
        const char* name;
        QByteArray translation;
        const char* edited;
    } pairs[] = {
        { "another key at that index", "a=1\nb=2\nName=Wert\nd=4\n", "Title=Neu" },
        { "the key in other case", "a=1\nb=2\nTITLE=Hallo\nd=4\n", "TITLE=Neu" },
        { "no key at that index", "a=1\nb=2\nTit\nd=4\n", "Title=Neu" },
        { "no new line at that index", "a=1\nb=2\n", "Title=Neu" },
    };
    for (const auto& pair : pairs) {
        // Every translation is tried with all six moves, giving rows such as "no key at that
        // index, Down".
        for (const char* move : { "Enter", "Down", "Up", ">", "<", "list click" }) {
            QTest::addRow("%s, %s", pair.name, move)
                << pair.translation << QString::fromLatin1(move)
                << (pair.edited ? QString::fromLatin1(pair.edited) : QString());
        }
    }
}

// Moving past a key the translation lacks or writes its own way, typing nothing, leaves it as it
// is; a value the user types goes into that key's own line, or a line of its own.
void NavigationTest::movingPastLineRewritesNothing()
{
    QFETCH(QByteArray, translation);
    QFETCH(QString, move);
    QFETCH(QString, editedLine);

    FormFixture fixture;
    Form1& form = fixture.StartLoaded("a=1\nb=2\nTitle=Hello\nd=4\n", translation);
    const QStringList before = Lines(form.List2);
    form.List1.SetSelected(2);
    form.Text4.SetFocus();
    QLineEdit* box = form.Text4.Widget();
    if (move == QLatin1String("Enter"))
        fixture.Key(box, Qt::Key_Return);
    else if (move == QLatin1String("Down"))
        fixture.Key(box, Qt::Key_Down);
    else if (move == QLatin1String("Up"))
        fixture.Key(box, Qt::Key_Up);
    else if (move == QLatin1String(">"))
        fixture.Click(form.Command1.Widget());
    else if (move == QLatin1String("<"))
        fixture.Click(form.Command2.Widget());
    else if (move == QLatin1String("list click"))
        fixture.ClickLine(form.List1.Widget(), 0);
    else
        QFAIL(qPrintable(QStringLiteral("unknown move ") + move));
    // Each move leaves row 2; with nothing typed, List2 keeps every line and Save stays off.
    QVERIFY(form.List1.Selected() != 2);
    QCOMPARE(Lines(form.List2), before);
    QVERIFY(!form.SaveBtn.Enabled());

    form.List1.SetSelected(2);
    form.Text4.SetFocus();
    box->selectAll();
    // A typed value does write row 2, under the translation's own key spelling or as a new Title
    // line, and no message box appears.
    fixture.TypeAndEnter(QStringLiteral("Neu"));
    QCOMPARE(form.List2.Line(2), editedLine);
    QVERIFY(form.SaveBtn.Enabled());
    QVERIFY(fixture.Messages.Shown.isEmpty());
}

void NavigationTest::clickOnOriginalListCommitsThenMoves()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Sample);
    fixture.Type(form.Text4.Widget(), QStringLiteral("Hallo"));
    fixture.ClickLine(form.List1.Widget(), 5);
    QCOMPARE(form.List2.Line(2), QStringLiteral("Title=Hallo"));
    QCOMPARE(form.List2.Line(5), QStringLiteral("Quit=Quit"));
    QCOMPARE(form.List1.Selected(), qint16(5));
    QCOMPARE(form.List2.Selected(), qint16(5));
    QCOMPARE(form.Text4.Text(), QStringLiteral("Quit"));
    QCOMPARE(QApplication::focusWidget(), form.List1.Widget());
    QVERIFY(form.List2.Enabled());
    QVERIFY(form.SaveBtn.Enabled());
}

void NavigationTest::clickOnNewListOnlyWhileEditBoxIsLeft()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Sample);
    fixture.Type(form.Text4.Widget(), QStringLiteral("Hallo"));
    fixture.ClickLine(form.List2.Widget(), 5);
    QCOMPARE(form.List2.Selected(), qint16(2));
    QCOMPARE(form.Text4.Text(), QStringLiteral("Hallo"));
    QCOMPARE(form.List2.Line(2), QStringLiteral("Title=Hello"));

    // Clicking Text3 takes the focus from Text4, which commits Hallo and enables List2, so the
    // next List2 click moves both lists.
    fixture.Click(form.Text3.Widget());
    QCOMPARE(form.List2.Line(2), QStringLiteral("Title=Hallo"));
    QVERIFY(form.List2.Enabled());
    fixture.ClickLine(form.List2.Widget(), 5);
    QCOMPARE(form.List1.Selected(), qint16(5));
    QCOMPARE(form.List2.Selected(), qint16(5));
    QCOMPARE(form.Text3.Text(), QStringLiteral("Quit"));

    // Text set without focus is not stored: clicking the already selected row reloads Text4 with
    // Quit.
    form.Text4.SetText(QStringLiteral("typed but not stored"));
    fixture.ClickLine(form.List2.Widget(), 5);
    QCOMPARE(form.Text4.Text(), QStringLiteral("Quit"));
    QCOMPARE(form.List2.Selected(), qint16(5));
}

void NavigationTest::arrowKeysInsideListShowEachEntry()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Sample);
    fixture.ClickLine(form.List1.Widget(), 2);
    fixture.Key(form.List1.Widget(), Qt::Key_Down);
    QCOMPARE(form.Text3.Text(), QStringLiteral("Open file"));
    QCOMPARE(form.List2.Selected(), qint16(3));
    fixture.Key(form.List1.Widget(), Qt::Key_Down);
    QCOMPARE(form.Text3.Text(), QString());
    QVERIFY(form.Text4.Locked());

    fixture.ClickLine(form.List2.Widget(), 0);
    fixture.Key(form.List2.Widget(), Qt::Key_Down);
    fixture.Key(form.List2.Widget(), Qt::Key_Down);
    QCOMPARE(form.List1.Selected(), qint16(2));
    QCOMPARE(form.Text3.Text(), QStringLiteral("Hello"));
}

void NavigationTest::noSelectionAfterShortLoad()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded("a=1\nb=2\n");
    QCOMPARE(form.List2.Selected(), qint16(-1));
    fixture.Click(form.Command2.Widget());
    QCOMPARE(form.List2.Selected(), qint16(-1));

    form.Text4.SetFocus();
    fixture.Key(form.Text4.Widget(), Qt::Key_Return);
    QCOMPARE(form.List1.Selected(), qint16(0));
    QCOMPARE(form.List2.Selected(), qint16(0));
    QCOMPARE(form.Text4.Text(), QStringLiteral("1"));
    QCOMPARE(Lines(form.List2), QStringList({ QStringLiteral("a=1"), QStringLiteral("b=2") }));
    QVERIFY(!form.SaveBtn.Enabled());
}

// Keys the translation lacks show the original's value, editable: moving past them stores
// nothing, a value typed gives the key a line.
void NavigationTest::missingKeysTakeValues()
{
    FormFixture fixture;
    // Only a, b and c are translated, so rows 3 and 4 show the original's d=4 and e=5 with Text4
    // unlocked, and passing them stores nothing. A typed value gives d a line of its own.
    Form1& form = fixture.StartLoaded("a=1\nb=2\nc=3\nd=4\ne=5\n", "a=A\nb=B\nc=C\n");
    QVERIFY(fixture.Messages.Shown.isEmpty());
    QLineEdit* box = form.Text4.Widget();
    fixture.Key(box, Qt::Key_Down);
    QCOMPARE(form.List1.Selected(), qint16(3));
    QCOMPARE(form.List2.Selected(), qint16(3));
    QCOMPARE(form.Text3.Text(), QStringLiteral("4"));
    QCOMPARE(form.Text4.Text(), QStringLiteral("4"));
    QVERIFY(!form.Text4.Locked());
    fixture.Key(box, Qt::Key_Down);
    QCOMPARE(Lines(form.List2), QStringList({ "a=A", "b=B", "c=C", "d=4", "e=5" }));
    QVERIFY(!form.SaveBtn.Enabled());

    fixture.Key(box, Qt::Key_Up);
    box->selectAll();
    fixture.Type(box, QStringLiteral("x"));
    fixture.Key(box, Qt::Key_Down);
    QCOMPARE(form.List2.Line(3), QStringLiteral("d=x"));
    QVERIFY(form.SaveBtn.Enabled());
}

// The translation's lines that pair with nothing follow the original's, List1 blank beside them,
// and are edited as any line.
void NavigationTest::ownLinesBelowAreEditable()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded("a=1\nb=2\nc=3\n", "a=A\nb=B\nc=C\nd=D\ne=E\n");
    // List1 gets blank rows beside the translation's own d and e; selecting row 4 shows no
    // original, and Text4 offers E to edit.
    QCOMPARE(Lines(form.List1), QStringList({ "a=1", "b=2", "c=3", "", "" }));
    fixture.ClickLine(form.List1.Widget(), 4);
    QCOMPARE(form.List2.Selected(), qint16(4));
    QCOMPARE(form.Text3.Text(), QString());
    QCOMPARE(form.Text4.Text(), QStringLiteral("E"));

    form.Text4.SetFocus();
    form.Text4.Widget()->selectAll();
    fixture.TypeAndEnter(QStringLiteral("F"));
    QCOMPARE(form.List2.Line(4), QStringLiteral("e=F"));
}

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
