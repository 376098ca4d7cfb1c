#include "formfixture.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

// A right-click on a list acts on the line under the mouse, in every state in which the lists
// take input.
class ListMenusTest : public QObject {
    Q_OBJECT

private slots:
    void rightClickSelectsLineThenOpensMenu_data();
    void rightClickSelectsLineThenOpensMenu();
    void noMenuBeforeLoad();
};

namespace {

enum class Which {
    List1,
    List2
};

QMenu* OpenMenu()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The press as QTest sends it, then the context menu event the window system adds to it.
void RightClick(QListView* list, int index)
{
    const QPoint at = index >= 0 ? list->visualRect(list->model()->index(index, 0)).center()
                                 : QPoint(5, list->viewport()->height() - 3);
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, at);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &menu);
}

} // namespace

Q_DECLARE_METATYPE(Which)

void ListMenusTest::rightClickSelectsLineThenOpensMenu_data()
{
    QTest::addColumn<Which>("which");
    // Text typed into Text4 before the click; null: the focus is on the list clicked.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("line2");

    QTest::newRow("List1 while Text4 has the focus, an edit pending")
        << Which::List1 << u"Neu"_qs << 4 << 4 << u"Title=Neu"_qs;
    QTest::newRow("List2, disabled while Text4 has the focus, an edit pending")
        << Which::List2 << u"Neu"_qs << 3 << 3 << u"Title=Neu"_qs;
    QTest::newRow("List2 with the focus")
        << Which::List2 << QString() << 1 << 1 << u"Title=Hallo"_qs;
    QTest::newRow("List1 with the focus")
        << Which::List1 << QString() << 0 << 0 << u"Title=Hallo"_qs;
    QTest::newRow("below the last line, the selection kept")
        << Which::List2 << u"Neu"_qs << -1 << 2 << u"Title=Neu"_qs;
}

void ListMenusTest::rightClickSelectsLineThenOpensMenu()
{
    QFETCH(Which, which);
    QFETCH(QString, typed);
    QFETCH(int, clicked);
    QFETCH(int, selected);
    QFETCH(QString, line2);

    FormFixture fixture;
    // Index:                        0      1        2            3         4
    Form1& form = fixture.StartLoaded("[A]\nb=2\nTitle=Hello\nOpen=Open\nQuit=Quit\n",
        "[A]\nb=2\nTitle=Hallo\nOpen=Offen\nQuit=Ende\n");
    ListBox& list = which == Which::List1 ? form.List1 : form.List2;
    if (typed.isNull()) {
        list.TakeFocus();
        QVERIFY(list.Widget()->hasFocus());
    } else {
        QVERIFY(form.Text4.HasFocus());
        QVERIFY(!form.List2.Enabled());
        fixture.Type(form.Text4.Widget(), typed);
    }
    RightClick(list.Widget(), clicked);
    QTRY_VERIFY(OpenMenu());
    QStringList texts;
    for (const QAction* action : OpenMenu()->actions())
        texts.append(action->text());
    QVERIFY2(texts.contains(u"Revert to the saved value"_qs), qPrintable(texts.join(u'|')));
    QCOMPARE(form.List1.Selected(), selected);
    QCOMPARE(form.List2.Selected(), selected);
    QCOMPARE(form.List2.Line(2), line2);
    QVERIFY(form.List2.Enabled());
    QVERIFY(list.Widget()->hasFocus());
    OpenMenu()->close();
}

void ListMenusTest::noMenuBeforeLoad()
{
    FormFixture fixture;
    Form1& form = fixture.Start();
    for (ListBox* list : { &form.List1, &form.List2 }) {
        RightClick(list->Widget(), -1);
        QCoreApplication::processEvents();
        QVERIFY(!OpenMenu());
    }
}

QTEST_MAIN(ListMenusTest)
#include "tst_listmenus.moc"
