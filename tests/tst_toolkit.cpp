/*
 * Tests a small widget toolkit (Form, TextBox, ListBox, Button and a Qt-backed message box) by
 * driving it with simulated mouse and key input and checking which handlers run, in what order and
 * with what values. Each test builds its own TestWindow, which lays out the controls, fixes the
 * tab order, records every ListBox Click together with the index selected at that moment, and
 * waits until the window is active so that simulated input reaches a focused window. EventSpy
 * counts the input events a widget really received, so a data row whose simulated action missed
 * the list fails instead of passing with nothing happening. Each _data function supplies the rows
 * that the test of the same name reads with QFETCH.
 */
#include "button.h"
#include "form.h"
#include "listbox.h"
#include "messagebox.h"
#include "shortlinedelegate.h"
#include "textbox.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>
#include <QTimer>
#include <functional>

// Calls `seen` for every event the watched object receives, before it handles it.
class EventSpy : public QObject {
public:
    // Installs itself as an event filter on watched. Qt removes the filter when the spy is
    // destroyed, so a spy declared on the stack stops watching at the end of its scope.
    EventSpy(QObject* watched, std::function<void(QObject*, QEvent*)> seen)
        : m_seen(std::move(seen))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        m_seen(watched, event);
        // Returning false passes the event on to its target unchanged, so the spy only observes
        // and never alters what the widget does.
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> m_seen;
};

// A window with two text boxes, a list and a button, as the handlers see them.
struct TestWindow {
    // Members are built in declaration order, not in the order of this list. Because lines is
    // declared before list, the model already exists when list is constructed with it.
    TestWindow()
        : box(form, QStringLiteral("box"))
        , other(form, QStringLiteral("other"))
        , list(form, QStringLiteral("list"), lines)
        , button(form, QStringLiteral("button"), QStringLiteral("OK"))
    {
        // Rows 0 to 2 are what every list test indexes; SetSelected(3) is past the end for that
        // reason.
        lines.setStringList(
            { QStringLiteral("a=1"), QStringLiteral("b=2"), QStringLiteral("c=3") });
        box.Widget()->setGeometry(0, 0, 200, 24);
        other.Widget()->setGeometry(0, 30, 200, 24);
        list.Widget()->setGeometry(0, 60, 200, 120);
        button.Widget()->setGeometry(0, 190, 80, 24);
        form.resize(220, 230);
        // The Tab key in focusMovesRunLostFocusThenGotFocus relies on this order to move the focus
        // from box to other.
        form.SetTabOrder({ box.Widget(), other.Widget(), list.Widget(), button.Widget() });
        // Each Click appends the selection as it stands when the handler runs, so tests can
        // compare both how many Clicks ran and which index each one saw.
        QObject::connect(&list, &ListBox::Click, [this] { clicks.append(list.Selected()); });
        form.show();
        form.activateWindow();
        // Key events sent to an inactive window may go nowhere, and every test depends on focus,
        // so a window that never activates aborts the whole run.
        if (!QTest::qWaitForWindowActive(&form))
            qFatal("the window did not become active");
    }

    // Clicks the centre of a row's visual rectangle on the viewport, because a QListView handles
    // mouse input on its viewport and not on the view itself.
    void ClickLine(
        int index, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        const QRect rect = list.Widget()->visualRect(lines.index(index));
        QTest::mouseClick(list.Widget()->viewport(), button, modifiers, rect.center());
    }

    // Declared first, so it is built before the controls that take it and destroyed after them.
    Form form;
    // Any item model will do: the list holds the selection.
    QStringListModel lines;
    TextBox box;
    TextBox other;
    ListBox list;
    Button button;
    // Indices seen by each Click, in the order they ran; tests clear this list after setup so that
    // only the action under test counts.
    QList<int> clicks;
};

class ToolkitTest : public QObject {
    Q_OBJECT

private slots:
    void listSelectionByCode_data();
    void listSelectionByCode();
    void listClickRunsNestedInSetter();
    void listSelectsNothingAfterReset();
    void listClickRunsWhileDisabled();
    void listClickOncePerUserAction_data();
    void listClickOncePerUserAction();
    void focusMovesRunLostFocusThenGotFocus();
    void focusByCodeRunsGotFocus();
    void otherWindowsTakeNoFocusFromControls();
    void messageBoxShowsLinesAndTakesNoFocus();
    void textBoxDropsLineBreaks();
    void textBoxHasNoLengthLimit();
    void pastedLineBreaksDropped();
    void clickKeepsSelectionOfGotFocus();
    void textBoxKeepsOverlongTextWhole();
    void listShowsLongLineShortened();
    void keyHandlersSeeCodes_data();
    void keyHandlersSeeCodes();
    void lockedBoxTakesFocusAndKeys();
};

// Rows refused by SetSelected keep row 1 selected and run no Click. Setting the index already held
// is accepted but runs none, while moving to another row or to -1 runs one. Selected returns a
// qint16, and 65537 cut to 16 bits would be 1, so this row checks that it is refused rather than
// wrapped onto the current row.
void ToolkitTest::listSelectionByCode_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("clicks");

    QTest::newRow("past the end") << 3 << false << 0;
    QTest::newRow("below -1") << -2 << false << 0;
    QTest::newRow("beyond 16 bits") << 65537 << false << 0;
    QTest::newRow("the index it has") << 1 << true << 0;
    QTest::newRow("another index") << 2 << true << 1;
    QTest::newRow("no line") << -1 << true << 1;
}

void ToolkitTest::listSelectionByCode()
{
    QFETCH(int, index);
    QFETCH(bool, accepted);
    QFETCH(int, clicks);

    TestWindow window;
    QVERIFY(window.list.SetSelected(1));
    window.clicks.clear();
    QCOMPARE(window.list.SetSelected(index), accepted);
    QCOMPARE(window.clicks.size(), clicks);
    // A refused index must leave row 1 selected. An accepted index, including -1, must become the
    // selection.
    const int selected = accepted ? index : 1;
    // Selected, the view's current row and the selection model must all agree. For -1 the current
    // index is invalid, its row() is -1, and no index is selected.
    QCOMPARE(int(window.list.Selected()), selected);
    QCOMPARE(window.list.Widget()->currentIndex().row(), selected);
    QCOMPARE(
        window.list.Widget()->selectionModel()->selectedIndexes().size(), selected >= 0 ? 1 : 0);
}

// New lines replace the old ones whole, so no old line stays selected; no Click runs, as no one
// chose anything.
void ToolkitTest::listSelectsNothingAfterReset()
{
    TestWindow window;
    QVERIFY(window.list.SetSelected(2));
    window.clicks.clear();
    // Replacing the string list resets the model.
    window.lines.setStringList(
        { QStringLiteral("x=1"), QStringLiteral("y=2"), QStringLiteral("z=3") });
    QCOMPARE(window.list.Selected(), qint16(-1));
    QVERIFY(!window.list.Widget()->selectionModel()->hasSelection());
    QVERIFY(window.clicks.isEmpty());
    QVERIFY(window.list.SetSelected(2));
    window.clicks.clear();
    // Removing the row above the selection shifts it: selected row 2 becomes row 1, which now
    // holds "z=3".
    window.lines.removeRows(0, 1);
    QCOMPARE(window.list.Selected(), qint16(1));
    QCOMPARE(window.list.Line(1), QStringLiteral("z=3"));
    // Removing the selected row itself leaves nothing selected. Neither removal runs Click.
    window.lines.removeRows(1, 1);
    QCOMPARE(window.list.Selected(), qint16(-1));
    QVERIFY(window.clicks.isEmpty());
}

// Checks that Click runs synchronously inside SetSelected, before the setter returns to its
// caller.
void ToolkitTest::listClickRunsNestedInSetter()
{
    TestWindow window;
    QList<QString> steps;
    QObject::connect(&window.list, &ListBox::Click, [&] { steps.append(QStringLiteral("click")); });
    window.list.SetSelected(0);
    steps.append(QStringLiteral("after"));
    QCOMPARE(steps, QList<QString>({ QStringLiteral("click"), QStringLiteral("after") }));
}

// Selection set from code runs Click even on a disabled list, while a user click on that list
// changes nothing and runs no Click.
void ToolkitTest::listClickRunsWhileDisabled()
{
    TestWindow window;
    window.list.SetEnabled(false);
    window.list.SetSelected(2);
    QCOMPARE(window.clicks, QList<int> { 2 });
    window.ClickLine(0);
    QCOMPARE(window.clicks, QList<int> { 2 });
}

// Each row starts from row 1 selected and lists the Clicks and final selection expected from one
// user action. A click on the selected line still runs one Click, and Ctrl+click does not deselect
// it. A right click and Ctrl+Space run none and keep row 1. A double click runs two Clicks, and
// Ctrl+Down moves the selection like Down.
void ToolkitTest::listClickOncePerUserAction_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("selected");

    QTest::newRow("click on another line") << "click 2" << QList<int> { 2 } << 2;
    QTest::newRow("click on the selected line") << "click 1" << QList<int> { 1 } << 1;
    QTest::newRow("Ctrl+click on the selected line") << "ctrl-click 1" << QList<int> { 1 } << 1;
    QTest::newRow("right click") << "right-click 2" << QList<int>() << 1;
    QTest::newRow("double click") << "double-click 2" << QList<int> { 2, 2 } << 2;
    QTest::newRow("Down key") << "down" << QList<int> { 2 } << 2;
    QTest::newRow("Ctrl+Down key") << "ctrl-down" << QList<int> { 2 } << 2;
    QTest::newRow("Ctrl+Space") << "ctrl-space" << QList<int>() << 1;
}

void ToolkitTest::listClickOncePerUserAction()
{
    QFETCH(QString, action);
    QFETCH(QList<int>, clicks);
    QFETCH(int, selected);

    TestWindow window;
    window.list.SetSelected(1);
    // Keyboard actions go to the focused widget, so the view needs the focus before any key is
    // sent.
    window.list.Widget()->setFocus();
    window.clicks.clear();
    QListView* view = window.list.Widget();
    // Only the double-click row uses this point; ClickLine computes its own.
    const QPoint line2 = view->visualRect(window.lines.index(2)).center();
    int inputEvents = 0;
    const auto countInput = [&inputEvents](QObject*, QEvent* event) {
        if (event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::KeyPress)
            ++inputEvents;
    };
    // Both the view and its viewport are watched, because key events arrive at the view while
    // mouse events arrive at the viewport.
    EventSpy viewSpy(view, countInput);
    EventSpy viewportSpy(view->viewport(), countInput);
    if (action == QLatin1String("click 2"))
        window.ClickLine(2);
    else if (action == QLatin1String("click 1"))
        window.ClickLine(1);
    else if (action == QLatin1String("ctrl-click 1"))
        window.ClickLine(1, Qt::ControlModifier);
    else if (action == QLatin1String("right-click 2"))
        window.ClickLine(2, {}, Qt::RightButton);
    else if (action == QLatin1String("double-click 2"))
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, line2);
    else if (action == QLatin1String("down"))
        QTest::keyClick(view, Qt::Key_Down);
    else if (action == QLatin1String("ctrl-down"))
        QTest::keyClick(view, Qt::Key_Down, Qt::ControlModifier);
    else if (action == QLatin1String("ctrl-space"))
        QTest::keyClick(view, Qt::Key_Space, Qt::ControlModifier);
    else
        QFAIL(qPrintable(QStringLiteral("unknown action ") + action));

    // The list saw the action: a row whose action went nowhere cannot pass.
    QVERIFY(inputEvents > 0);
    // Comparing whole lists catches extra Clicks as well as missing ones.
    QCOMPARE(window.clicks, clicks);
    QCOMPARE(int(window.list.Selected()), selected);
    QCOMPARE(view->selectionModel()->selectedIndexes(),
        QModelIndexList { window.lines.index(selected) });
}

// Tab from box to other must run box's LostFocus before other's GotFocus. Clicking the button
// takes the focus from other, so other's LostFocus runs before the button's Click.
void ToolkitTest::focusMovesRunLostFocusThenGotFocus()
{
    TestWindow window;
    QStringList events;
    QObject::connect(
        &window.box, &TextBox::LostFocus, [&] { events << QStringLiteral("box lost"); });
    QObject::connect(
        &window.other, &TextBox::GotFocus, [&] { events << QStringLiteral("other got"); });
    QObject::connect(
        &window.other, &TextBox::LostFocus, [&] { events << QStringLiteral("other lost"); });
    QObject::connect(&window.button, &Button::Click, [&] { events << QStringLiteral("click"); });
    // Nothing listens to box's GotFocus, so giving it the focus adds no entry to events.
    window.box.SetFocus();
    QTest::keyClick(window.box.Widget(), Qt::Key_Tab);
    QTest::mouseClick(window.button.Widget(), Qt::LeftButton);
    QCOMPARE(events,
        QStringList({ QStringLiteral("box lost"), QStringLiteral("other got"),
            QStringLiteral("other lost"), QStringLiteral("click") }));
}

// Calling SetFocus twice on the same box runs GotFocus once: a box that already has the focus gets
// no second GotFocus, and box loses the focus only once.
void ToolkitTest::focusByCodeRunsGotFocus()
{
    TestWindow window;
    QSignalSpy got(&window.other, &TextBox::GotFocus);
    QSignalSpy lost(&window.box, &TextBox::LostFocus);
    window.box.SetFocus();
    window.other.SetFocus();
    window.other.SetFocus();
    QCOMPARE(got.count(), 1);
    QCOMPARE(lost.count(), 1);
    QCOMPARE(QApplication::focusWidget(), window.other.Widget());
}

// Activating another top-level window and coming back must leave the focus on box and run neither
// LostFocus nor GotFocus on it.
void ToolkitTest::otherWindowsTakeNoFocusFromControls()
{
    TestWindow window;
    window.box.SetFocus();
    QSignalSpy lost(&window.box, &TextBox::LostFocus);
    QSignalSpy got(&window.box, &TextBox::GotFocus);
    QLineEdit elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    window.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    QCOMPARE(QApplication::focusWidget(), window.box.Widget());
    QCOMPARE(lost.count(), 0);
    QCOMPARE(got.count(), 0);
}

void ToolkitTest::messageBoxShowsLinesAndTakesNoFocus()
{
    TestWindow window;
    window.box.SetFocus();
    QSignalSpy lost(&window.box, &TextBox::LostFocus);
    QString shownText;
    QString shownTitle;
    // A zero-delay timer fires once the modal box's own event loop is running. It records the text
    // and title, then presses Cancel so that Show returns. If no QMessageBox is the active modal
    // widget, it returns early; the strings stay empty and the comparisons fail.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shownText = box->text();
        shownTitle = box->windowTitle();
        box->button(QMessageBox::Cancel)->click();
    });
    QtMessageBox messages;
    // "\r" in the message must be shown as "\n". Show must return the Cancel value, and opening
    // the modal box over the window must not run LostFocus on the focused box.
    const int answer = messages.Show(
        &window.form, QStringLiteral("one\rtwo"), MessageBox::OkCancel, QStringLiteral("Title"));
    QCOMPARE(answer, int(MessageBox::Cancel));
    QCOMPARE(shownText, QStringLiteral("one\ntwo"));
    QCOMPARE(shownTitle, QStringLiteral("Title"));
    QCOMPARE(lost.count(), 0);
}

void ToolkitTest::textBoxDropsLineBreaks()
{
    TestWindow window;
    QLineEdit* edit = window.box.Widget();
    // "\r\n", "\n" and "\r" are each dropped whole, so "a\r\nb\nc\rd" becomes "abcd".
    window.box.SetText(QStringLiteral("a\r\nb\nc\rd"));
    QCOMPARE(window.box.Text(), QStringLiteral("abcd"));

    window.box.SetFocus();
    edit->setCursorPosition(1);
    // Inserting "X\nY" after the "a" keeps only "XY". The caret ends after the two kept
    // characters, at 3, and not at the 4 the raw text would give.
    edit->insert(QStringLiteral("X\nY"));
    QCOMPARE(window.box.Text(), QStringLiteral("aXYbcd"));
    QCOMPARE(edit->cursorPosition(), 3);
}

void ToolkitTest::pastedLineBreaksDropped()
{
    TestWindow window;
    window.box.SetText(QStringLiteral("ab"));
    window.box.SetFocus();
    QApplication::clipboard()->setText(QStringLiteral("1\r\n2"));
    // Some platforms cannot hold clipboard text, so the test is skipped rather than failed when
    // the read-back differs.
    if (QApplication::clipboard()->text() != QStringLiteral("1\r\n2"))
        QSKIP("This platform has no clipboard to paste from.");
    // Moves the caret to the end without selecting, so the paste appends: "ab" plus "12".
    window.box.Widget()->end(false);
    QTest::keyClick(window.box.Widget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(window.box.Text(), QStringLiteral("ab12"));
}

// A click that gives a box the focus keeps what its GotFocus selected; a click into a box that
// has the focus places the caret, and so does one into a box whose GotFocus selects nothing.
void ToolkitTest::clickKeepsSelectionOfGotFocus()
{
    // A click that brings the focus in from other keeps the whole-text selection made by GotFocus,
    // so typing "Q" replaces "Edited". A second click near the left edge of the focused box places
    // the caret at 0 with no selection. A click into other, which has no GotFocus handler, places
    // the caret at 0 as well.
    TestWindow window;
    QObject::connect(&window.box, &TextBox::GotFocus, [&window] {
        window.box.SetSelStart(0);
        window.box.SetSelLength(int(window.box.Text().size()));
    });
    window.box.SetText(QStringLiteral("Edited"));
    window.other.SetText(QStringLiteral("Other"));
    window.other.SetFocus();
    const QPoint middle = window.box.Widget()->rect().center();
    QTest::mouseClick(window.box.Widget(), Qt::LeftButton, {}, middle);
    QVERIFY(window.box.Widget()->hasFocus());
    QCOMPARE(window.box.Widget()->selectedText(), QStringLiteral("Edited"));
    QTest::keyClicks(window.box.Widget(), QStringLiteral("Q"));
    QCOMPARE(window.box.Text(), QStringLiteral("Q"));

    QTest::mouseClick(window.box.Widget(), Qt::LeftButton, {}, QPoint(2, middle.y()));
    QCOMPARE(window.box.Widget()->cursorPosition(), 0);
    QVERIFY(!window.box.Widget()->hasSelectedText());

    QTest::mouseClick(window.other.Widget(), Qt::LeftButton, {}, QPoint(2, middle.y()));
    QVERIFY(window.other.Widget()->hasFocus());
    QCOMPARE(window.other.Widget()->cursorPosition(), 0);
}

// Laying out megabytes would freeze the window: such a text is shown cut short and read-only,
// and given back whole.
void ToolkitTest::textBoxKeepsOverlongTextWhole()
{
    TestWindow window;
    // MaxEditableLength characters plus "end" gives a text just three characters over the limit.
    const QString huge = QString(TextBox::MaxEditableLength, u'x') + QStringLiteral("end");
    window.box.SetText(huge);
    QCOMPARE(window.box.Text(), huge);
    QVERIFY(window.box.Widget()->text().size() <= TextBox::MaxEditableLength);
    QVERIFY(window.box.Widget()->isReadOnly());
    // The box is not Locked, so its read-only state comes from the length alone, and
    // SetLocked(false) does not make it editable.
    QVERIFY(!window.box.Locked());
    window.box.SetLocked(false);
    QVERIFY(window.box.Widget()->isReadOnly());
    // The tooltip must give the full length of the text, of which only part is shown.
    QVERIFY(window.box.Widget()->toolTip().contains(QString::number(huge.size())));

    // A short text lifts the read-only state and clears the tooltip.
    window.box.SetText(QStringLiteral("short"));
    QVERIFY(!window.box.Widget()->isReadOnly());
    QCOMPARE(window.box.Widget()->toolTip(), QString());
}

void ToolkitTest::listShowsLongLineShortened()
{
    // Exposes the protected initStyleOption so the test can read the text the delegate would
    // paint, without attaching the delegate to a view.
    struct Shown : ShortLineDelegate {
        using ShortLineDelegate::initStyleOption;
        using ShortLineDelegate::ShortLineDelegate;
    };
    TestWindow window;
    // A 5002-character line, far above MaxShownLength.
    const QString line = QStringLiteral("k=") + QString(5000, u'x');
    window.lines.setStringList({ line });
    Shown delegate;
    QStyleOptionViewItem option;
    delegate.initStyleOption(&option, window.lines.index(0));
    // The painted text is cut to exactly MaxShownLength, ending in the ellipsis character, while
    // the model still returns the whole line.
    QCOMPARE(option.text.size(), ShortLineDelegate::MaxShownLength);
    QVERIFY(option.text.endsWith(QChar(0x2026)));
    QCOMPARE(window.list.Line(0), line);
}

// QLineEdit's default maximum length is 32767, so 40000 characters must come back whole from Text.
void ToolkitTest::textBoxHasNoLengthLimit()
{
    TestWindow window;
    const QString longText(40000, u'x');
    window.box.SetText(longText);
    QCOMPARE(window.box.Text(), longText);
}

// keyCode is what KeyDown must see and charCode what KeyPress must see; -1 is the test's starting
// value and means the handler never changed it. Arrows run only KeyDown, with Shift leaving the
// Down code unchanged. Return and keypad Enter both give 13 to both handlers, and a letter runs
// only KeyPress with its character.
void ToolkitTest::keyHandlersSeeCodes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("charCode");

    QTest::newRow("Up") << int(Qt::Key_Up) << 0 << 38 << -1;
    QTest::newRow("Shift+Down") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 40 << -1;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << 13 << 13;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 13 << 13;
    QTest::newRow("letter") << int(Qt::Key_A) << 0 << -1 << int('a');
}

void ToolkitTest::keyHandlersSeeCodes()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, keyCode);
    QFETCH(int, charCode);

    TestWindow window;
    int seenKey = -1;
    int seenChar = -1;
    QObject::connect(&window.box, &TextBox::KeyDown, [&](int& code) { seenKey = code; });
    // Setting the code to 0 tells the box to drop the character, so no row may change the text.
    QObject::connect(&window.box, &TextBox::KeyPress, [&](int& code) {
        seenChar = code;
        code = 0;
    });
    window.box.SetText(QStringLiteral("abc"));
    window.box.SetFocus();
    QTest::keyClick(window.box.Widget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(seenKey, keyCode);
    QCOMPARE(seenChar, charCode);
    // A character dropped by its handler is not inserted.
    QCOMPARE(window.box.Text(), QStringLiteral("abc"));
}

// A locked box still takes the focus on a click and runs KeyPress for each typed character, two
// for "xy", but keeps its text.
void ToolkitTest::lockedBoxTakesFocusAndKeys()
{
    TestWindow window;
    window.other.SetLocked(true);
    window.other.SetText(QStringLiteral("fixed"));
    QSignalSpy keys(&window.other, &TextBox::KeyPress);
    QTest::mouseClick(window.other.Widget(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), window.other.Widget());
    QTest::keyClicks(window.other.Widget(), QStringLiteral("xy"));
    QCOMPARE(window.other.Text(), QStringLiteral("fixed"));
    QCOMPARE(keys.count(), 2);
}

// QTEST_MAIN creates a QApplication, which widgets need. The moc include is required because the
// Q_OBJECT test class is defined in this .cpp file.
QTEST_MAIN(ToolkitTest)
#include "tst_toolkit.moc"
