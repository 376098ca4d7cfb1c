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

const QByteArray Sample = "[Main]\r\n; c\r\nTitle=Hello\r\nOpen=Open\r\n";
const QByteArray Directory;

QByteArray AllBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    return bytes.repeated(4);
}

} // namespace

void HostileTest::loadsAndSavesOrSaysWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QString>("newFile");
    QTest::addColumn<QString>("loadTitle");
    QTest::addColumn<QString>("saveTitle");

    QTest::newRow("directory as original") << "folder" << Directory << ""
                                           << "Error!"
                                           << "";
    QTest::newRow("empty path") << "" << Directory << ""
                                << "Error!"
                                << "";
    QTest::newRow("directory as new file") << "Language.ini" << Sample << "directory"
                                           << ""
                                           << "Error!";
    QTest::newRow("blanks, quotes and non-ASCII letters in path")
        << u"my \"quoted\" Sprache ü.ini"_qs << Sample << ""
        << ""
        << "Saved!";
    QTest::newRow("binary file") << "Language.ini" << AllBytes() << ""
                                 << ""
                                 << "Saved!";
    // Once edited, a zero byte in two of five would read back as UTF-16: the save asks.
    QTest::newRow("NUL bytes") << "Language.ini" << QByteArray("a=\0b\nk=v\0\n\0=\0\n", 14) << ""
                               << ""
                               << "Change encoding?";
    QTest::newRow("invalid UTF-8")
        << "Language.ini" << QByteArray("k=\xFF\xFE\xC3(\nx=\xE2\x82\n") << ""
        << ""
        << "Saved!";
    // Read byte by byte, it would read back as UTF-16 once saved: the save asks to convert.
    QTest::newRow("UTF-16 of odd length")
        << "Language.ini" << QByteArray("\xFF\xFEk\0=\0v\0\n\0x", 11) << ""
        << ""
        << "Change encoding?";
    QTest::newRow("UTF-16 with unpaired surrogates")
        << "Language.ini" << QByteArray("\xFF\xFEk\0=\0\x00\xD8\n\0v\0=\0\x00\xDC\n\0", 18) << ""
        << ""
        << "Saved!";
    QTest::newRow("40,000 lines") << "Language.ini" << QByteArray("k=v\n").repeated(40000) << ""
                                  << "Error!"
                                  << "";
    QTest::newRow("single line of 20 MB")
        << "Language.ini"
        << "[A]\n;c\nk=" + QByteArray(20 * 1024 * 1024, 'x') + "\n"
        << ""
        << ""
        << "Saved!";
    QTest::newRow("new file is a symbolic link") << "Language.ini" << Sample << "link"
                                                 << ""
                                                 << "Saved!";
    QTest::newRow("new file in a missing folder") << "Language.ini" << Sample << "missing folder"
                                                  << ""
                                                  << "Error!";
}

// Each file either loads whole or is refused with a message, and an edit is either saved or kept
// with a message; the original file never changes.
void HostileTest::loadsAndSavesOrSaysWhy()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, original);
    QFETCH(QString, newFile);
    QFETCH(QString, loadTitle);
    QFETCH(QString, saveTitle);

    FormFixture fixture;
    const QString path = name.isEmpty() ? QString() : fixture.Path(name);
    QString newPath = NewFilePath(path);
    if (original.isNull() && !name.isEmpty())
        QVERIFY(QDir().mkpath(path));
    else if (!original.isNull())
        fixture.WriteFile(name, original);
    if (newFile == QLatin1String("directory"))
        QVERIFY(QDir().mkpath(newPath));
    if (newFile == QLatin1String("link")) {
        fixture.WriteFile(QStringLiteral("target.ini"), Sample);
        QVERIFY(QFile::link(fixture.Path(QStringLiteral("target.ini")), newPath));
    }

    Form1& form = fixture.Start();
    form.Text1.SetText(path);
    form.Text2.SetText(newPath);
    fixture.Click(form.Command4.Widget());

    if (!loadTitle.isEmpty()) {
        QCOMPARE(fixture.Messages.Shown.size(), 1);
        QCOMPARE(fixture.Messages.Shown[0].Title, loadTitle);
        QCOMPARE(form.HeightTwips(), 1110);
        QCOMPARE(Lines(form.List1), QStringList { QStringLiteral("Original File: Empty") });
        return;
    }
    QVERIFY(fixture.Messages.Shown.isEmpty());
    QCOMPARE(Lines(form.List1), ParseLanguageFile(original).Lines);

    int editable = 0;
    while (editable < form.List1.Count() && form.Table().SplitPosition(editable) == 0)
        ++editable;
    QVERIFY(editable < form.List1.Count());
    form.List1.SetSelected(editable);
    form.Text4.SetFocus();
    fixture.TypeAndEnter(QStringLiteral("edited"));
    const QStringList edited = Lines(form.List2);
    QVERIFY(edited.at(editable).endsWith(QStringLiteral("edited")));

    if (newFile == QLatin1String("missing folder")) {
        newPath = fixture.Path(QStringLiteral("missing/Language.ini.New"));
        form.Text2.SetText(newPath);
    }
    fixture.Click(form.SaveBtn.Widget());
    QCOMPARE(fixture.Messages.Shown.value(0).Title, saveTitle);
    if (saveTitle == QLatin1String("Change encoding?"))
        QCOMPARE(fixture.Messages.Shown.value(1).Title, QStringLiteral("Saved!"));
    else
        QCOMPARE(fixture.Messages.Shown.size(), 1);
    if (fixture.Messages.Shown.last().Title == QLatin1String("Saved!")) {
        QFile saved(newPath);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(ParseLanguageFile(saved.readAll()).Lines, edited);
        QVERIFY(!form.SaveBtn.Enabled());
    } else {
        QVERIFY(form.SaveBtn.Enabled());
        QCOMPARE(Lines(form.List2), edited);
    }
    if (newFile == QLatin1String("link"))
        QVERIFY(QFileInfo(newPath).isSymLink());
    QCOMPARE(fixture.FileBytes(name), original);
}

QTEST_MAIN(HostileTest)
#include "tst_hostile.moc"
