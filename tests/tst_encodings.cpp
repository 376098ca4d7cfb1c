/*
 * Drives the main form through FormFixture to check how the editor handles the encoding of the
 * translation file: saving a character its windows-1252 cannot hold, marking a line with such a
 * character, reopening with an encoding picked in the dialog, and not reopening over unsaved
 * changes when the answer is Cancel. The fixture's Messages stands in for the message boxes and
 * the encoding dialog, giving queued answers and recording what was shown and what was offered.
 * The last test builds EncodingDialog directly to check its order, its disabled entries and its
 * filter.
 */
#include "encodingdialog.h"
#include "formfixture.h"
#include "markerdelegate.h"

#include <QAction>
#include <QListWidget>
#include <QTest>

class EncodingsTest : public QObject {
    Q_OBJECT

private slots:
    void saveAsksBeforeChangingEncoding_data();
    void saveAsksBeforeChangingEncoding();
    void marksCharacterEncodingCannotStore();
    void reopensWithChosenEncoding();
    void reopenAsksFirstWhenUnsaved();
    void dialogOffersOnlyExactEncodings();
};

namespace {
// Both files use one non-ASCII byte before ffnen and CR LF line ends, and they differ only in the
// Save line; the tests assert that the form reads them as windows-1252.
const QByteArray Cp1252Original = "[Main]\r\nOpen=\xD6"
                                  "ffnen\r\nSave=Speichern\r\n";
const QByteArray Cp1252New = "[Main]\r\nOpen=\xD6"
                             "ffnen\r\nSave=Sichern\r\n";
} // namespace

void EncodingsTest::saveAsksBeforeChangingEncoding_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("saved");

    // On OK the whole file is rewritten as UTF-8 with the mark: the existing non-ASCII byte is
    // re-encoded and the typed Ж replaces Sichern, while CR LF is kept.
    QTest::newRow("OK converts to UTF-8 with a mark")
        << int(MessageBox::Ok)
        << QByteArray("\xEF\xBB\xBF[Main]\r\nOpen=\xC3\x96"
                      "ffnen\r\nSave=\xD0\x96\r\n");
    // On Cancel the file keeps exactly the bytes it was loaded with.
    QTest::newRow("Cancel writes nothing") << int(MessageBox::Cancel) << Cp1252New;
}

void EncodingsTest::saveAsksBeforeChangingEncoding()
{
    QFETCH(int, answer);
    QFETCH(QByteArray, saved);

    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Cp1252Original, Cp1252New);
    QCOMPARE(form.Table().NewFormat().Encoding, QByteArray("windows-1252"));
    // Row 2 is the Save line, after [Main] and Open.
    form.List1.SetSelected(2);
    fixture.TypeAndEnter(u"Ж"_qs);
    // One queued answer for the change-encoding question; a converted save shows a second message,
    // which is counted below.
    fixture.Messages.Answers = { answer };
    fixture.Click(form.SaveBtn.Widget());

    QCOMPARE(fixture.Messages.Shown.value(0).Title, QStringLiteral("Change encoding?"));
    QCOMPARE(fixture.Messages.Shown.value(0).Prompt,
        QStringLiteral("windows-1252 cannot store every character of the translation.\r"
                       "Save the whole file as UTF-8 with a byte order mark instead?"));
    // Enter never converts the file.
    QCOMPARE(fixture.Messages.Shown.value(0).Code,
        MessageBox::OkCancel | MessageBox::Exclamation | MessageBox::DefaultCancel);
    QCOMPARE(fixture.FileBytes(QStringLiteral("Language.ini.New")), saved);
    const bool converted = answer == MessageBox::Ok;
    // After Cancel the edit is still unsaved, so Save stays enabled.
    QCOMPARE(form.SaveBtn.Enabled(), !converted);
    QCOMPARE(fixture.Messages.Shown.size(), converted ? 2 : 1);
    // The tooltip tells the new file's encoding, so it names UTF-8 with the mark only after
    // converting.
    QCOMPARE(form.Text2.Widget()->toolTip().contains(QStringLiteral("UTF-8 with byte order mark")),
        converted);
}

void EncodingsTest::marksCharacterEncodingCannotStore()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Cp1252Original, Cp1252New);
    QCOMPARE(form.Text1.Widget()->toolTip(), QStringLiteral("Original file: windows-1252, CR LF"));
    auto* delegate = qobject_cast<MarkerDelegate*>(form.List2.Widget()->itemDelegate());
    form.List1.SetSelected(2);
    // ţ cannot be stored in windows-1252, so the line is marked and its tooltip names both the
    // character and the encoding.
    fixture.TypeAndEnter(u"Sichern ţ"_qs);
    QCOMPARE(form.Table().MarkerOf(2), LineMarker::HasProblems);
    QCOMPARE(delegate->ToolTipOf(2), u"The character “ţ” cannot be stored in windows-1252."_qs);
}

void EncodingsTest::reopensWithChosenEncoding()
{
    FormFixture fixture;
    // The guessed encoding may read these bytes differently; after IBM437 is chosen, both lists
    // must show k=Grüße.
    Form1& form = fixture.StartLoaded("k=Gr\x81\xE1"
                                      "e\r\n");
    const QByteArray guessed = form.Table().NewFormat().Encoding;
    fixture.Messages.EncodingAnswers = { QByteArrayLiteral("IBM437") };
    // Ctrl+E on Text4 asks for an encoding, and the fixture answers IBM437.
    fixture.Key(form.Text4.Widget(), Qt::Key_E, Qt::ControlModifier);

    // The dialog receives the guessed encoding as the current one.
    QCOMPARE(fixture.Messages.CurrentEncoding, guessed);
    // Gives 1 for an encoding offered as exact, 0 for one offered but not exact, and -1 for one
    // not offered at all.
    const auto offered = [&](const char* name) {
        for (const EncodingChoice& choice : fixture.Messages.OfferedEncodings) {
            if (choice.Name == name)
                return choice.Exact ? 1 : 0;
        }
        return -1;
    };
    QCOMPARE(offered("IBM437"), 1);
    // UTF-8 is offered but not exact, since a lone 0x81 byte is not valid UTF-8.
    QCOMPARE(offered("UTF-8"), 0);
    QCOMPARE(Lines(form.List1), QStringList { u"k=Grüße"_qs });
    QCOMPARE(Lines(form.List2), QStringList { u"k=Grüße"_qs });
    QCOMPARE(form.Table().NewFormat().Encoding, QByteArray("IBM437"));
    QVERIFY(form.Text2.Widget()->toolTip().contains(QStringLiteral("IBM437")));
    // Reopening leaves nothing to save, so Save stays disabled.
    QVERIFY(!form.SaveBtn.Enabled());
}

void EncodingsTest::reopenAsksFirstWhenUnsaved()
{
    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Cp1252Original, Cp1252New);
    form.List1.SetSelected(2);
    fixture.TypeAndEnter(QStringLiteral("Edited"));
    // Cancel answers the reopen question, so the queued encoding answer is never used.
    fixture.Messages.Answers = { MessageBox::Cancel };
    fixture.Messages.EncodingAnswers = { QByteArrayLiteral("IBM437") };
    fixture.Key(form.Text4.Widget(), Qt::Key_E, Qt::ControlModifier);

    QCOMPARE(fixture.Messages.Shown.value(0).Title, QStringLiteral("Reopen"));
    // Enter never drops the changes.
    QCOMPARE(fixture.Messages.Shown.value(0).Code,
        MessageBox::OkCancel | MessageBox::Exclamation | MessageBox::DefaultCancel);
    QVERIFY(fixture.Messages.OfferedEncodings.isEmpty());
    QCOMPARE(form.List2.Line(2), QStringLiteral("Save=Edited"));
    QVERIFY(form.SaveBtn.Enabled());
}

void EncodingsTest::dialogOffersOnlyExactEncodings()
{
    // Each entry is a name and whether it reads exactly; windows-1252 is passed as the current
    // one.
    EncodingDialog dialog(
        { { "UTF-8", false }, { "windows-1252", true }, { "IBM437", true } }, "windows-1252");
    QListWidget* list = dialog.List();
    // The current encoding comes first and is chosen from the start; the inexact UTF-8 comes after
    // the exact entries and is disabled.
    QCOMPARE(list->item(0)->text(), QStringLiteral("windows-1252"));
    QCOMPARE(dialog.Chosen(), QByteArray("windows-1252"));
    QCOMPARE(list->item(2)->text(), QStringLiteral("UTF-8"));
    QVERIFY(!(list->item(2)->flags() & Qt::ItemIsEnabled));
    list->setCurrentRow(2);
    // Selecting the disabled row does not make it the choice.
    QVERIFY(dialog.Chosen() != "UTF-8");
    // Typing 437 into the filter hides the rows without it and keeps IBM437.
    QTest::keyClicks(dialog.Filter(), QStringLiteral("437"));
    QVERIFY(list->item(0)->isHidden());
    QVERIFY(!list->item(1)->isHidden());
}

QTEST_MAIN(EncodingsTest)
#include "tst_encodings.moc"
