#include "formfixture.h"
#include "markerdelegate.h"

#include <QTest>

class MarkersTest : public QObject {
    Q_OBJECT

private slots:
    void newListTellsWhatNeedsWork();
    void problemsMarkedWhenCommitted();
};

void MarkersTest::newListTellsWhatNeedsWork()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded(
        "a=1\nTitle=Hello\nOpen=Open\nc=3\n", "a=1\nTitle=Hallo\nc=3\nOld=Alt\n");
    auto* delegate = qobject_cast<MarkerDelegate*>(form.List2.Widget()->itemDelegate());
    QVERIFY(delegate);
    QCOMPARE(delegate->ToolTipOf(0), QStringLiteral("Not translated yet."));
    QCOMPARE(delegate->ToolTipOf(1), QString());
    QCOMPARE(delegate->ToolTipOf(2), u"The translation has no line for the key “Open”."_qs);
    QCOMPARE(delegate->ToolTipOf(4),
        u"The original has no key “Old”: readers of the translation ignore it."_qs);

    // Moving past a key the translation lacks leaves it missing; a value typed gives it a line.
    // A value changed back is untranslated again.
    form.List1.SetSelected(2);
    form.Text4.SetFocus();
    fixture.Key(form.Text4.Widget(), Qt::Key_Down);
    QCOMPARE(form.Table().MarkerOf(2), LineMarker::MissingKey);
    fixture.Key(form.Text4.Widget(), Qt::Key_Up);
    form.Text4.Widget()->selectAll();
    fixture.Type(form.Text4.Widget(), QStringLiteral("Auf"));
    fixture.Key(form.Text4.Widget(), Qt::Key_Down);
    QCOMPARE(form.List2.Line(2), QStringLiteral("Open=Auf"));
    QCOMPARE(delegate->ToolTipOf(2), QString());
    fixture.Key(form.Text4.Widget(), Qt::Key_Up);
    fixture.Key(form.Text4.Widget(), Qt::Key_Up);
    form.Text4.Widget()->selectAll();
    fixture.Type(form.Text4.Widget(), QStringLiteral("Hello"));
    fixture.Key(form.Text4.Widget(), Qt::Key_Down);
    QCOMPARE(delegate->ToolTipOf(1), QStringLiteral("Not translated yet."));
}

// A broken placeholder shows as soon as the value is stored, and goes once it is mended.
void MarkersTest::problemsMarkedWhenCommitted()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded("[A]\nb=2\nCopy=Copy %s files\n");
    auto* delegate = qobject_cast<MarkerDelegate*>(form.List2.Widget()->itemDelegate());
    QCOMPARE(form.Table().MarkerOf(2), LineMarker::NotTranslated);
    fixture.Type(form.Text4.Widget(), QStringLiteral("Kopiere % s Dateien"));
    QCOMPARE(form.Table().MarkerOf(2), LineMarker::NotTranslated);
    fixture.Key(form.Text4.Widget(), Qt::Key_Return);
    QCOMPARE(form.Table().MarkerOf(2), LineMarker::HasProblems);
    QCOMPARE(delegate->ToolTipOf(2), u"Broken placeholder “% s”.\nPlaceholder “%s” is missing."_qs);

    // Enter on the last line stays there.
    form.Text4.Widget()->selectAll();
    fixture.TypeAndEnter(QStringLiteral("Kopiere %s Dateien"));
    QCOMPARE(form.Table().MarkerOf(2), LineMarker::None);
    QCOMPARE(delegate->ToolTipOf(2), QString());
}

QTEST_MAIN(MarkersTest)
#include "tst_markers.moc"
