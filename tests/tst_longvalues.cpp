#include "formfixture.h"
#include "zoomdialog.h"

#include <QDialogButtonBox>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>

// Values longer than the window shows: tooltips with the whole text, the entry shown large, and
// the find dialog kept off the lists.
class LongValuesTest : public QObject {
    Q_OBJECT

private slots:
    void toolTipsShowWholeText_data();
    void toolTipsShowWholeText();
    void zoomStoresLikeEnter_data();
    void zoomStoresLikeEnter();
    void zoomDoesNothingOnLockedEntry();
};

namespace {

// Long enough that neither a text box nor a list shows it whole.
const QString LongOriginal
    = QStringLiteral("Setup will install the program on your computer. ").repeated(6)
    + QStringLiteral("<end>");
const QString LongTranslation
    = QStringLiteral("Setup installiert das Programm auf Ihrem Computer. ").repeated(6)
    + QStringLiteral("<Ende>");

QByteArray Original()
{
    return "[A]\nb=2\nLong=" + LongOriginal.toUtf8() + "\nQuit=Quit\n";
}

QByteArray Translation()
{
    return "[A]\nb=2\nLong=" + LongTranslation.toUtf8() + "\nQuit=Ende\n";
}

void AskForToolTip(QWidget* widget, const QPoint& at)
{
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

enum class Place {
    Text3,
    Text4,
    List1Row,
    List2Row
};

} // namespace

Q_DECLARE_METATYPE(Place)

void LongValuesTest::toolTipsShowWholeText_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("note");

    QTest::newRow("original value") << Place::Text3 << LongOriginal << QString();
    QTest::newRow("translation") << Place::Text4 << LongTranslation << QString();
    QTest::newRow("original line") << Place::List1Row << u"Long="_qs + LongOriginal << QString();
    QTest::newRow("new line with what it needs")
        << Place::List2Row << u"Quit=Quit"_qs << u"Not translated yet."_qs;
}

void LongValuesTest::toolTipsShowWholeText()
{
    QFETCH(Place, place);
    QFETCH(QString, whole);
    QFETCH(QString, note);

    FormFixture fixture;
    Form1& form = fixture.StartLoaded(
        Original(), "[A]\nb=2\nLong=" + LongTranslation.toUtf8() + "\nQuit=Quit\n");
    QToolTip::hideText();
    const int row = place == Place::List2Row ? 3 : 2;
    switch (place) {
    case Place::Text3:
        AskForToolTip(form.Text3.Widget(), QPoint(5, 5));
        break;
    case Place::Text4:
        AskForToolTip(form.Text4.Widget(), QPoint(5, 5));
        break;
    case Place::List1Row:
    case Place::List2Row: {
        QListView* list = place == Place::List1Row ? form.List1.Widget() : form.List2.Widget();
        AskForToolTip(list->viewport(), list->visualRect(list->model()->index(row, 0)).center());
        break;
    }
    }
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains(whole.toHtmlEscaped()), qPrintable(QToolTip::text()));
    if (!note.isEmpty())
        QVERIFY(QToolTip::text().contains(note));
    QToolTip::hideText();
}

enum class Answer {
    OkButton,
    EnterKey,
    CancelButton
};

Q_DECLARE_METATYPE(Answer)

void LongValuesTest::zoomStoresLikeEnter_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("modified");

    QTest::newRow("OK stores and goes on")
        << Answer::OkButton << u"Long=Neu und lang"_qs << 3 << true;
    QTest::newRow("Enter in the editor stores and goes on")
        << Answer::EnterKey << u"Long=Neu und lang"_qs << 3 << true;
    QTest::newRow("Cancel keeps the line")
        << Answer::CancelButton << u"Long="_qs + LongTranslation << 2 << false;
}

void LongValuesTest::zoomStoresLikeEnter()
{
    QFETCH(Answer, answer);
    QFETCH(QString, line2);
    QFETCH(int, selected);
    QFETCH(bool, modified);

    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Original(), Translation());
    QCOMPARE(form.List2.Selected(), 2);
    fixture.Key(form.Text4.Widget(), Qt::Key_F2, Qt::ShiftModifier);
    ZoomDialog* zoom = nullptr;
    QTRY_VERIFY((zoom = form.findChild<ZoomDialog*>()) && zoom->isVisible());
    QCOMPARE(zoom->OriginalBox()->toPlainText(), LongOriginal);
    QVERIFY(zoom->OriginalBox()->isReadOnly());
    QCOMPARE(zoom->TranslationBox()->toPlainText(), LongTranslation);

    // A line break typed or pasted does not split the line of the file.
    zoom->TranslationBox()->setPlainText(QStringLiteral("Neu und\n lang"));
    auto* buttons = zoom->findChild<QDialogButtonBox*>();
    switch (answer) {
    case Answer::OkButton:
        fixture.Click(buttons->button(QDialogButtonBox::Ok));
        break;
    case Answer::EnterKey:
        fixture.Key(zoom->TranslationBox(), Qt::Key_Return);
        break;
    case Answer::CancelButton:
        fixture.Click(buttons->button(QDialogButtonBox::Cancel));
        break;
    }
    QTRY_VERIFY(!form.findChild<ZoomDialog*>());
    QCOMPARE(form.List2.Line(2), line2);
    QCOMPARE(form.List2.Selected(), selected);
    QCOMPARE(form.List1.Selected(), selected);
    QCOMPARE(form.SaveBtn.Enabled(), modified);
}

// A line without "=" has no value to edit.
void LongValuesTest::zoomDoesNothingOnLockedEntry()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded("[A]\nb=2\n[Section]\n");
    QVERIFY(form.Text4.Locked());
    fixture.Key(form.Text4.Widget(), Qt::Key_F2, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    QVERIFY(!form.findChild<ZoomDialog*>());
}

QTEST_MAIN(LongValuesTest)
#include "tst_longvalues.moc"
