/*
 * Drives the sync command through the form's context menus with FormFixture, which loads an
 * original with CRLF line ends and an older translation in a single-byte encoding. The fixture
 * records message boxes and answers them from a queue. The command shows one report. OK replaces
 * List2's lines with the synced ones and enables Save; Cancel leaves the rows paired by key. With
 * either answer, the file on disk is not written until Save is clicked.
 */
#include "formfixture.h"

#include <QAction>
#include <QTest>

// Sync from the lists' context menu: a report first, then List2 replaced, the file untouched
// until Save.
class SyncLinesTest : public QObject {
    Q_OBJECT

private slots:
    void syncsAfterReport_data();
    void syncsAfterReport();
};

namespace {

// The original uses CRLF line ends. The old translation uses LF, lacks New, holds the obsolete Old
// key and is not UTF-8, so the saved bytes show which file each property comes from.
const QByteArray Original = "[A]\r\nOpen=Open\r\nNew=New\r\nQuit=Quit\r\n";
const QByteArray OldTranslation = "[A]\nOpen=\xD6"
                                  "ffnen\nQuit=Ende\nOld=Alt\n";
} // namespace

void SyncLinesTest::syncsAfterReport_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("lines");

    // The answer is stored as an int because the column is declared as int.
    QTest::newRow("OK replaces the lines")
        << int(MessageBox::Ok) << QStringList { "[A]", u"Open=Öffnen"_qs, "New=New", "Quit=Ende" };
    // With Cancel, the rows stay paired by key: New is shown with the original's value and the
    // obsolete line comes last.
    QTest::newRow("Cancel keeps them paired by key")
        << int(MessageBox::Cancel)
        << QStringList { "[A]", u"Open=Öffnen"_qs, "New=New", "Quit=Ende", "Old=Alt" };
}

void SyncLinesTest::syncsAfterReport()
{
    QFETCH(int, answer);
    QFETCH(QStringList, lines);

    FormFixture fixture;
    Form1& form = fixture.StartLoaded(Original, OldTranslation);
    // Messages shown while loading are cleared so that only the sync's report is counted.
    fixture.Messages.Shown.clear();
    QAction* sync = MenuCommand(form.List1, u"Sync with the original by key…"_qs);
    QVERIFY(sync);
    // Both lists' menus must offer a command with the same text.
    QVERIFY(MenuCommand(form.List2, sync->text()));
    fixture.Messages.Answers = { answer };
    sync->trigger();

    QCOMPARE(fixture.Messages.Shown.size(), 1);
    QCOMPARE(fixture.Messages.Shown[0].Title, QStringLiteral("Sync with the original by key"));
    // Report entries are separated by '\r' and indented by two blanks; a dropped key is shown with
    // its value.
    QVERIFY(fixture.Messages.Shown[0].Prompt.contains(QStringLiteral("\r  [A] New\r")));
    QVERIFY(fixture.Messages.Shown[0].Prompt.contains(QStringLiteral("\r  [A] Old = Alt\r")));
    QCOMPARE(Lines(form.List2), lines);
    // Save is enabled only when the lines were replaced.
    QCOMPARE(form.SaveBtn.Enabled(), answer == MessageBox::Ok);
    // The file still holds the bytes as read after either answer.
    QCOMPARE(fixture.FileBytes(QStringLiteral("Language.ini.New")), OldTranslation);
    QCOMPARE(form.Text3.Text(), QStringLiteral("New"));
    QCOMPARE(form.Text4.Text(), QStringLiteral("New"));
    if (answer == MessageBox::Cancel)
        return;

    // Saved in the translation's encoding, with the original's line ends.
    fixture.Click(form.SaveBtn.Widget());
    // The saved file has CRLF ends from the original, the single-byte 'Ö' from the translation's
    // encoding, New inserted and Old gone.
    QCOMPARE(fixture.FileBytes(QStringLiteral("Language.ini.New")),
        QByteArray("[A]\r\nOpen=\xD6"
                   "ffnen\r\nNew=New\r\nQuit=Ende\r\n"));
}

QTEST_MAIN(SyncLinesTest)
#include "tst_synclines.moc"
