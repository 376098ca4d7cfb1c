#include "languagefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using LineEnds = QVector<LineEnd>;
Q_DECLARE_METATYPE(LineEnd)

class LanguageFileTest : public QObject {
    Q_OBJECT

private slots:
    void readsLines_data();
    void readsLines();
    void writesBackSameBytes_data();
    void writesBackSameBytes();
    void editChangesOnlyThatLine_data();
    void editChangesOnlyThatLine();
    void unrepresentableCharacterSwitchesToUtf8WithMark();
    void givesLineEndToLastLine_data();
    void givesLineEndToLastLine();
    void namesNewFile_data();
    void namesNewFile();
    void testsExistence();
    void refusesTooManyLines();
    void reportsReadFailure();
    void reportsWriteFailure_data();
    void reportsWriteFailure();
    void writesThroughSymbolicLink();
    void writesNoLinesAsEmptyFile();

private:
    QString WriteFixture(const QString& name, const QByteArray& bytes);
    QByteArray Contents(const QString& path);

    QTemporaryDir m_dir;
};

namespace {

const QByteArray Cyrillic1251 = QByteArrayLiteral(
    "[\xCC\xE5\xED\xFE]\r\n"
    "\xCE\xF2\xEA\xF0\xFB\xF2\xFC=\xCE\xF2\xEA\xF0\xFB\xF2\xFC \xF4\xE0\xE9\xEB "
    "\xE8 \xEF\xF0\xEE\xE4\xEE\xEB\xE6\xE8\xF2\xFC \xF0\xE0\xE1\xEE\xF2\xF3\r\n"
    "\xD1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC=\xD1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC "
    "\xE8\xE7\xEC\xE5\xED\xE5\xED\xE8\xFF \xE2 \xED\xEE\xE2\xEE\xEC \xF4\xE0\xE9\xEB\xE5\r\n"
    "\xC2\xFB\xF5\xEE\xE4=\xC2\xFB\xE9\xF2\xE8 \xE8\xE7 \xEF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xFB "
    "\xE1\xE5\xE7 \xF1\xEE\xF5\xF0\xE0\xED\xE5\xED\xE8\xFF\r\n");

QByteArray Utf16(const QString& text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArrayLiteral("\xFE\xFF") : QByteArrayLiteral("\xFF\xFE");
    for (QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low);
        bytes.append(bigEndian ? low : high);
    }
    return bytes;
}

} // namespace

QString LanguageFileTest::WriteFixture(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture");
    return path;
}

QByteArray LanguageFileTest::Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void LanguageFileTest::readsLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<LineEnds>("lineEnds");

    const auto L = LineEnd::Lf, CL = LineEnd::CrLf, C = LineEnd::Cr, N = LineEnd::None;
    const QByteArray utf8 = "UTF-8", cp1252 = "windows-1252";
    QTest::newRow("empty file") << QByteArray() << QStringList() << utf8 << false << LineEnds();
    QTest::newRow("last line without line end")
        << QByteArray("a=1\nb=2") << QStringList { "a=1", "b=2" } << utf8 << false
        << LineEnds { L, N };
    QTest::newRow("line end at the very end")
        << QByteArray("a=1\n") << QStringList { "a=1" } << utf8 << false << LineEnds { L };
    QTest::newRow("mixed line ends")
        << QByteArray("a\r\nb\nc\rd\r\n") << QStringList { "a", "b", "c", "d" } << utf8 << false
        << LineEnds { CL, L, C, CL };
    QTest::newRow("blank lines stay lines") << QByteArray("\n\n=\n") << QStringList { "", "", "=" }
                                            << utf8 << false << LineEnds { L, L, L };
    QTest::newRow("CR before CR LF") << QByteArray("a\r\r\nb") << QStringList { "a", "", "b" }
                                     << utf8 << false << LineEnds { C, CL, N };
    QTest::newRow("blanks, tabs and equals signs kept")
        << QByteArray(" \tk = = v\t \n") << QStringList { " \tk = = v\t " } << utf8 << false
        << LineEnds { L };
    QTest::newRow("UTF-8 without mark")
        << QByteArray("k=Gr\xC3\xBC\xC3\x9F\xE2\x82\xAC\n") << QStringList { u"k=Grüß€"_qs } << utf8
        << false << LineEnds { L };
    QTest::newRow("UTF-8 with mark")
        << QByteArray("\xEF\xBB\xBFk=\xC3\xBC\r\n") << QStringList { u"k=ü"_qs } << utf8 << true
        << LineEnds { CL };
    QTest::newRow("UTF-8 mark twice keeps the second")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFk\n") << QStringList { u"\uFEFFk"_qs } << utf8
        << true << LineEnds { L };
    QTest::newRow("UTF-16 LE with mark")
        << Utf16(u"[Ä]\r\nk=ж\r\n"_qs, false) << QStringList { u"[Ä]"_qs, u"k=ж"_qs }
        << QByteArray("UTF-16LE") << true << LineEnds { CL, CL };
    QTest::newRow("UTF-16 BE with mark") << Utf16(u"k=€\n"_qs, true) << QStringList { u"k=€"_qs }
                                         << QByteArray("UTF-16BE") << true << LineEnds { L };
    QTest::newRow("windows-1252") << QByteArray("Close=Schlie\xDF"
                                                "en\r\n")
                                  << QStringList { u"Close=Schließen"_qs } << cp1252 << false
                                  << LineEnds { CL };
    QTest::newRow("bytes undefined in windows-1252")
        << QByteArray("k=\x81\x8D\x8F\x90\x9D\n")
        << QStringList { u"k=\u0081\u008D\u008F\u0090\u009D"_qs } << cp1252 << false
        << LineEnds { L };
    QTest::newRow("windows-1251 guessed")
        << Cyrillic1251
        << QStringList { u"[Меню]"_qs, u"Открыть=Открыть файл и продолжить работу"_qs,
               u"Сохранить=Сохранить изменения в новом файле"_qs,
               u"Выход=Выйти из программы без сохранения"_qs }
        << QByteArray("WINDOWS-1251") << false << LineEnds { CL, CL, CL, CL };
    QTest::newRow("UTF-16 of odd length read byte by byte")
        << QByteArray("\xFF\xFEk\0=", 5) << QStringList { u"ÿþk\u0000="_qs } << cp1252 << false
        << LineEnds { N };
    QTest::newRow("UTF-8 cut inside a character")
        << QByteArray("k=\xC3") << QStringList { u"k=Ã"_qs } << cp1252 << false << LineEnds { N };
    QTest::newRow("NUL bytes kept")
        << QByteArray("a\0b\n", 4) << QStringList { QString(QStringLiteral("a") + QChar(0) + u'b') }
        << utf8 << false << LineEnds { L };
}

void LanguageFileTest::readsLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, encoding);
    QFETCH(bool, mark);
    QFETCH(LineEnds, lineEnds);

    const ReadResult read = ReadLines(WriteFixture(QStringLiteral("Language.ini"), bytes));
    QVERIFY2(read.Ok(), qPrintable(read.Error));
    QCOMPARE(read.Lines, lines);
    QCOMPARE(read.Format.Encoding.toUpper(), encoding.toUpper());
    QCOMPARE(read.Format.ByteOrderMark, mark);
    QCOMPARE(read.Format.LineEnds, lineEnds);
}

void LanguageFileTest::writesBackSameBytes_data()
{
    readsLines_data();
}

// Every fixture that ends in a line end comes back byte for byte; the others gain one.
void LanguageFileTest::writesBackSameBytes()
{
    QFETCH(QByteArray, bytes);
    const QString path = WriteFixture(QStringLiteral("Language.ini"), bytes);
    const ReadResult read = ReadLines(path);
    QVERIFY(read.Ok());

    const QString copy = m_dir.filePath(QStringLiteral("Language.ini.New"));
    const WriteResult written = WriteLines(copy, read.Lines, read.Format);
    QVERIFY2(written.Ok(), qPrintable(written.Error));
    const ReadResult again = ReadLines(copy);
    QCOMPARE(again.Lines, read.Lines);
    if (bytes.isEmpty() || bytes.endsWith('\n') || bytes.endsWith('\r')) {
        QCOMPARE(written.Format, read.Format);
        QCOMPARE(Contents(copy), bytes);
    }
}

void LanguageFileTest::editChangesOnlyThatLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("windows-1252 with mixed line ends")
        << QByteArray("[Men\xFC]\r\nOpen=\xD6"
                      "ffnen\nSave=Speichern\r\nQuit=Ende\r\n")
        << 2 << u"Save=Sichern ä"_qs
        << QByteArray("[Men\xFC]\r\nOpen=\xD6"
                      "ffnen\nSave=Sichern \xE4\r\nQuit=Ende\r\n");
    QTest::newRow("UTF-16 LE with mark") << Utf16(u"a=1\r\nb=2\r\nc=3\r\n"_qs, false) << 1
                                         << u"b=ж"_qs << Utf16(u"a=1\r\nb=ж\r\nc=3\r\n"_qs, false);
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF"
                                                   "a=1\nb=2\nc=3")
                                     << 1 << u"b=€"_qs
                                     << QByteArray("\xEF\xBB\xBF"
                                                   "a=1\nb=\xE2\x82\xAC\nc=3\n");
}

void LanguageFileTest::editChangesOnlyThatLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, index);
    QFETCH(QString, line);
    QFETCH(QByteArray, expected);

    ReadResult read = ParseLanguageFile(bytes);
    QVERIFY(read.Ok());
    read.Lines[index] = line;
    QCOMPARE(EncodeLanguageFile(read.Lines, read.Format).Bytes, expected);
}

void LanguageFileTest::unrepresentableCharacterSwitchesToUtf8WithMark()
{
    const ReadResult read = ParseLanguageFile(QByteArray("a=\xE4\r\nb=2\r\n"));
    QCOMPARE(read.Format.Encoding, QByteArray("windows-1252"));
    QStringList lines = read.Lines;
    lines[1] = u"b=Привет"_qs;
    const EncodedFile encoded = EncodeLanguageFile(lines, read.Format);
    QCOMPARE(encoded.Bytes,
        QByteArray("\xEF\xBB\xBF"
                   "a=\xC3\xA4\r\nb=\xD0\x9F\xD1\x80\xD0\xB8"
                   "\xD0\xB2\xD0\xB5\xD1\x82\r\n"));
    QCOMPARE(encoded.Format.Encoding, QByteArray("UTF-8"));
    QVERIFY(encoded.Format.ByteOrderMark);
    QCOMPARE(encoded.Format.LineEnds, read.Format.LineEnds);
}

void LanguageFileTest::givesLineEndToLastLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("most lines CR LF")
        << QByteArray("a\r\nb\nc\r\nd") << QByteArray("a\r\nb\nc\r\nd\r\n");
    QTest::newRow("most lines LF") << QByteArray("a\nb\nc\r\nd") << QByteArray("a\nb\nc\r\nd\n");
    QTest::newRow("only CR") << QByteArray("a\rb") << QByteArray("a\rb\r");
    QTest::newRow("no line end at all") << QByteArray("a") << QByteArray("a\n");
}

void LanguageFileTest::givesLineEndToLastLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, written);
    const ReadResult read = ParseLanguageFile(bytes);
    QCOMPARE(EncodeLanguageFile(read.Lines, read.Format).Bytes, written);
}

void LanguageFileTest::namesNewFile_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("newFile");

    QTest::newRow("extension kept") << "/a/Language.ini"
                                    << "/a/Language.ini.New";
    QTest::newRow("empty path") << ""
                                << ".New";
    QTest::newRow("already .New") << "x.New"
                                  << "x.New.New";
    QTest::newRow("quotes kept") << "\"a b\""
                                 << "\"a b\".New";
}

void LanguageFileTest::namesNewFile()
{
    QFETCH(QString, original);
    QFETCH(QString, newFile);
    QCOMPARE(NewFilePath(original), newFile);
}

void LanguageFileTest::testsExistence()
{
    const QString file = WriteFixture(QStringLiteral("a b ü.ini"), "k=v\n");
    QVERIFY(FileExists(file));
    QVERIFY(!FileExists(QString()));
    QVERIFY(!FileExists(m_dir.path()));
    QVERIFY(!FileExists(m_dir.filePath(QStringLiteral("missing.ini"))));
    QVERIFY(!FileExists(file + QStringLiteral("/below-a-file")));
    QVERIFY(!FileExists(QStringLiteral("/dev/null")));
}

void LanguageFileTest::refusesTooManyLines()
{
    const QByteArray line = "k=v\r\n";
    QByteArray bytes = line.repeated(32767);
    const ReadResult full = ParseLanguageFile(bytes);
    QVERIFY(full.Ok());
    QCOMPARE(full.Lines.size(), 32767);

    bytes += "x";
    const ReadResult over = ParseLanguageFile(bytes);
    QVERIFY(!over.Ok());
    QVERIFY(over.Error.contains(QStringLiteral("32,767")));
    QVERIFY(over.Lines.isEmpty());
}

void LanguageFileTest::reportsReadFailure()
{
    const ReadResult missing = ReadLines(m_dir.filePath(QStringLiteral("missing.ini")));
    QVERIFY(!missing.Ok());
    QVERIFY(missing.Lines.isEmpty());
    const ReadResult directory = ReadLines(m_dir.path());
    QVERIFY(!directory.Ok());
}

void LanguageFileTest::reportsWriteFailure_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("directory") << QString();
    QTest::newRow("missing folder") << QStringLiteral("missing/Language.ini.New");
}

void LanguageFileTest::reportsWriteFailure()
{
    QFETCH(QString, path);
    const QString target = m_dir.filePath(path.isEmpty() ? QStringLiteral("folder") : path);
    if (path.isEmpty())
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder")));
    const WriteResult written = WriteLines(target, { QStringLiteral("k=v") }, FileFormat());
    QVERIFY(!written.Ok());
    QVERIFY(!written.Error.isEmpty());
}

void LanguageFileTest::writesThroughSymbolicLink()
{
    const QString target = WriteFixture(QStringLiteral("target.ini"), "k=old\n");
    const QString link = m_dir.filePath(QStringLiteral("link.ini.New"));
    QVERIFY(QFile::link(target, link));
    QVERIFY(WriteLines(link, { QStringLiteral("k=new") }, FileFormat()).Ok());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(Contents(target), QByteArray("k=new\n"));
}

void LanguageFileTest::writesNoLinesAsEmptyFile()
{
    const QString path = WriteFixture(QStringLiteral("Language.ini.New"), "old\n");
    QVERIFY(WriteLines(path, {}, FileFormat()).Ok());
    QCOMPARE(Contents(path), QByteArray());
}

QTEST_GUILESS_MAIN(LanguageFileTest)
#include "tst_languagefile.moc"
