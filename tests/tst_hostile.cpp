/*
 * Loads files with awkward names, encodings and sizes through the form, edits one line, saves, and
 * checks what was written. Each row writes its original bytes and can make the new-file path a
 * symbolic link to another file. The test then enters both paths and clicks Command4 to load, and
 * the load must show no message. After the first editable line is edited, SaveBtn must show only
 * the expected message titles, write the edited lines to the new path, leave a link as a link, and
 * leave the original's bytes unchanged.
 */
#include "formfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

class HostileTest : public QObject {
    Q_OBJECT

private slots:
    void loadsAndSavesOrSaysWhy_data();
    void loadsAndSavesOrSaysWhy();
};

namespace {

// CR LF line ends and a comment line.
const QByteArray Sample = "[Main]\r\n; c\r\nTitle=Hello\r\nOpen=Open\r\n";

} // namespace

void HostileTest::loadsAndSavesOrSaysWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("original");
    // "link" makes the new-file path a symbolic link to target.ini. An empty value leaves that
    // path to the save.
    QTest::addColumn<QString>("newFile");
    // The save asks to convert the file before it writes it.
    QTest::addColumn<bool>("asksToConvert");

    QTest::newRow("blanks, quotes and non-ASCII letters in path")
        << u"my \"quoted\" Sprache ü.ini"_qs << Sample << "" << false;
    QTest::newRow("invalid UTF-8")
        << "Language.ini" << QByteArray("k=\xFF\xFE\xC3(\nx=\xE2\x82\n") << "" << false;
    // Read byte by byte, it would read back as UTF-16 once saved.
    QTest::newRow("UTF-16 of odd length")
        << "Language.ini" << QByteArray("\xFF\xFEk\0=\0v\0\n\0x", 11) << "" << true;
    QTest::newRow("UTF-16 with unpaired surrogates")
        << "Language.ini" << QByteArray("\xFF\xFEk\0=\0\x00\xD8\n\0v\0=\0\x00\xDC\n\0", 18) << ""
        << false;
    QTest::newRow("UTF-8 mark over stray bytes")
        << "Language.ini" << QByteArray("\xEF\xBB\xBFk=caf\xE9\nx=\xFF\n") << "" << false;
    // A single value of 20 × 1024 × 1024 = 20,971,520 bytes, after a section, a comment and a
    // short key.
    QTest::newRow("value of 20 MB") << "Language.ini"
                                    << "[A]\n;c\na=1\nk=" + QByteArray(20 * 1024 * 1024, 'x') + "\n"
                                    << "" << false;
    QTest::newRow("new file is a symbolic link") << "Language.ini" << Sample << "link" << false;
}

// Any bytes load, take an edit and save back: the edit is in the saved file, every other line
// as it was, and the original file never changes. Refusals are the business of the load and
// save tests.
void HostileTest::loadsAndSavesOrSaysWhy()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, original);
    QFETCH(QString, newFile);
    QFETCH(bool, asksToConvert);

    FormFixture fixture;
    const QString path = fixture.Path(name);
    // The new file's path is derived from the original's, and the link row places its link there.
    const QString newPath = NewFilePath(path);
    fixture.WriteFile(name, original);
    if (newFile == QLatin1String("link")) {
        fixture.WriteFile(QStringLiteral("target.ini"), Sample);
        QVERIFY(QFile::link(fixture.Path(QStringLiteral("target.ini")), newPath));
    }

    Form1& form = fixture.Start();
    form.Text1.SetText(path);
    form.Text2.SetText(newPath);
    fixture.Click(form.Command4.Widget());
    QVERIFY(fixture.Messages.Shown.isEmpty());
    // Every line the parser reads from the bytes appears in List1, in the same order.
    QCOMPARE(Lines(form.List1), ParseLanguageFile(original).Lines);

    // Lines whose SplitPosition is 0 are passed over. The row needs at least one other line to
    // edit.
    int editable = 0;
    while (editable < form.List1.Count() && form.Table().SplitPosition(editable) == 0)
        ++editable;
    QVERIFY(editable < form.List1.Count());
    form.List1.SetSelected(editable);
    form.Text4.SetFocus();
    fixture.TypeAndEnter(QStringLiteral("edited"));
    const QStringList edited = Lines(form.List2);
    QVERIFY(edited.at(editable).endsWith(QStringLiteral("edited")));

    fixture.Click(form.SaveBtn.Widget());
    QStringList titles;
    for (const ShownMessage& shown : fixture.Messages.Shown)
        titles.append(shown.Title);
    // Only the row that asks to convert expects "Change encoding?", and it must come before
    // "Saved!".
    const QStringList expected = asksToConvert
        ? QStringList { QStringLiteral("Change encoding?"), QStringLiteral("Saved!") }
        : QStringList { QStringLiteral("Saved!") };
    QCOMPARE(titles, expected);
    QFile saved(newPath);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The saved file, parsed again, holds exactly the lines List2 showed after the edit.
    QCOMPARE(ParseLanguageFile(saved.readAll()).Lines, edited);
    QVERIFY(!form.SaveBtn.Enabled());
    // The save wrote through the link and did not replace it with a plain file.
    if (newFile == QLatin1String("link"))
        QVERIFY(QFileInfo(newPath).isSymLink());
    QCOMPARE(fixture.FileBytes(name), original);
}

QTEST_MAIN(HostileTest)
#include "tst_hostile.moc"
