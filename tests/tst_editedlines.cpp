/*
 * Checks that EncodeEditedLines turns edited lines back into bytes in the format they were read
 * with, and that WriteEditedLines writes them or refuses. An edit is a list of lines plus, for
 * each line, the index of the read line it came from, or -1 for a new one. The read format,
 * obtained from ParseLanguageFile, carries the encoding, the line ends and any byte order mark.
 * The rows show kept lines keeping their bytes, new lines taking the most common line end, and a
 * second write starting from the format that the first write returned.
 */
#include "editedlines.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Aborts on bytes the parser rejects, so each row's read bytes must form a readable file; an empty
// encoding leaves the choice to the parser.
FileFormat ReadFormat(const QByteArray& bytes, const QByteArray& encoding = {})
{
    const ReadResult read = ParseLanguageFile(bytes, encoding);
    if (!read.Ok())
        qFatal("unreadable test bytes");
    return read.Format;
}

} // namespace

class EditedLinesTest : public QObject {
    Q_OBJECT

private slots:
    void encodes_data();
    void encodes();
    void reportsWhatTheEncodingCannotStore();
    void writesTheFile();
};

using Indexes = QVector<int>;

void EditedLinesTest::encodes_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<Indexes>("readLine");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("lines as read are the bytes read")
        << QByteArray() << QByteArray("a=1\r\nb=2\n") << QStringList { "a=1", "b=2" }
        << Indexes { 0, 1 } << QByteArray("a=1\r\nb=2\n");
    // Two CR LF against one LF makes CR LF the most common end, so x=9 gets CR LF while b=2 keeps
    // its LF.
    QTest::newRow("a line inserted takes the most common line end; the others keep theirs")
        << QByteArray() << QByteArray("a=1\r\nb=2\nc=3\r\n")
        << QStringList { "a=1", "x=9", "b=2", "c=3" } << Indexes { 0, -1, 1, 2 }
        << QByteArray("a=1\r\nx=9\r\nb=2\nc=3\r\n");
    QTest::newRow("a line changed keeps its line end")
        << QByteArray() << QByteArray("a=1\nb=2\r\nc=3\n") << QStringList { "a=1", "b=20", "c=3" }
        << Indexes { 0, 1, 2 } << QByteArray("a=1\nb=20\r\nc=3\n");
    // Removing b=2 drops its CR LF with it; a=1 and c=3 keep their LF.
    QTest::newRow("a line removed takes its line end with it")
        << QByteArray() << QByteArray("a=1\nb=2\r\nc=3\n") << QStringList { "a=1", "c=3" }
        << Indexes { 0, 2 } << QByteArray("a=1\nc=3\n");
    // b=2 had no line end as read; once c=3 follows, it gets CR LF, the only end in the file, and
    // the new last line gets one too.
    QTest::newRow("a last line without line end gets one when a line follows it")
        << QByteArray() << QByteArray("a=1\r\nb=2") << QStringList { "a=1", "b=2", "c=3" }
        << Indexes { 0, 1, -1 } << QByteArray("a=1\r\nb=2\r\nc=3\r\n");
    QTest::newRow("windows-1252 stays windows-1252")
        << QByteArray("windows-1252")
        << QByteArray("; Fran\xe7"
                      "ais\r\na=Ouvrir\r\n")
        << QStringList { "; Français", "b=Fermé", "a=Ouvrir" } << Indexes { 0, -1, 1 }
        << QByteArray("; Fran\xe7"
                      "ais\r\nb=Ferm\xe9\r\na=Ouvrir\r\n");
    QTest::newRow("a byte order mark stays") << QByteArray()
                                             << QByteArray("\xef\xbb\xbf"
                                                           "a=1\n")
                                             << QStringList { "a=1", "b=ü" } << Indexes { 0, -1 }
                                             << QByteArray("\xef\xbb\xbf"
                                                           "a=1\nb=\xc3\xbc\n");
    // The lengths 12 and 22 are given because the UTF-16 bytes contain zeros that would end a C
    // string.
    QTest::newRow("UTF-16 with its byte order mark")
        << QByteArray()
        << QByteArray("\xff\xfe"
                      "a\0=\0"
                      "1\0\r\0\n\0",
               12)
        << QStringList { "b=2", "a=1" } << Indexes { -1, 0 }
        << QByteArray("\xff\xfe"
                      "b\0=\0"
                      "2\0\r\0\n\0"
                      "a\0=\0"
                      "1\0\r\0\n\0",
               22);
}

void EditedLinesTest::encodes()
{
    QFETCH(QByteArray, encoding);
    QFETCH(QByteArray, read);
    QFETCH(QStringList, lines);
    QFETCH(Indexes, readLine);

    const std::optional<QByteArray> bytes
        = EncodeEditedLines({ lines, readLine }, ReadFormat(read, encoding));
    QVERIFY(bytes);
    QTEST(*bytes, "written");
}

void EditedLinesTest::reportsWhatTheEncodingCannotStore()
{
    const FileFormat format = ReadFormat("a=1\nb=2\n", "windows-1252");
    // The third line holds a character that windows-1252 cannot store, written here as its UTF-8
    // bytes.
    const EditedLines edited { { "a=1", "c=ok", "b=\xd0\x96" }, { 0, -1, 1 } };
    QVERIFY(!EncodeEditedLines(edited, format));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("de.ini"));
    const EditedWrite written = WriteEditedLines(path, edited, format);
    QVERIFY(!written.Ok());
    QVERIFY(written.Written.FormatTooNarrow);
    QVERIFY(written.Unstorable);
    // Line is the index into the edited lines, so 2 is the third line, b=Ж.
    QCOMPARE(written.Unstorable->Line, 2);
    QCOMPARE(written.Unstorable->Character, QStringLiteral("Ж"));
    // Nothing at all is written when a character cannot be stored.
    QVERIFY(!QFile::exists(path));
}

// What is written is what the next save copies from: lines that moved keep their bytes again.
void EditedLinesTest::writesTheFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("de.ini"));
    const FileFormat read = ReadFormat("a=1\r\nb=2\n");
    const EditedWrite first
        = WriteEditedLines(path, { { "x=9", "a=1", "b=2" }, { -1, 0, 1 } }, read);
    QVERIFY2(first.Ok(), qPrintable(first.Written.Error));
    // The second write reads its indexes against the first write's lines: 1 and 2 are a=1 and b=2
    // as they were written, so they keep CR LF and LF, and the new y=8 ends with LF.
    const EditedWrite second
        = WriteEditedLines(path, { { "a=1", "b=2", "y=8" }, { 1, 2, -1 } }, first.Written.Written);
    QVERIFY2(second.Ok(), qPrintable(second.Written.Error));
    QCOMPARE(ReadBytes(path).value_or(QByteArray()), QByteArray("a=1\r\nb=2\ny=8\n"));
}

QTEST_APPLESS_MAIN(EditedLinesTest)
#include "tst_editedlines.moc"
