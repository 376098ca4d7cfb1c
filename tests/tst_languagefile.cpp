/*
 * Checks the language-file reader and writer from end to end. ReadLines and WriteLines are tested
 * through real files in a temporary folder, while ParseLanguageFile and EncodeLanguageFile are
 * tested on bytes in memory. Most tests are QTest data-driven pairs: each _data slot fills a table
 * of rows, and the matching slot fetches and checks one row at a time. The read result carries the
 * lines plus a FileFormat (encoding, byte order mark, one line end per line), which is handed back
 * to the writer as read or after editing. Helpers build UTF-16 and code-page bytes, load data
 * files and read written files back.
 */
#include "encodingnames.h"
#include "languagefile.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using LineEnds = QVector<LineEnd>;
// Registering LineEnd lets QVector<LineEnd> serve as a QTest column type, so rows can hold the
// expected line end of each line.
Q_DECLARE_METATYPE(LineEnd)

class LanguageFileTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs each slot without the _data suffix once per row that its _data partner adds, and
    // names failures by that row's label.
    void readsLines_data();
    void readsLines();
    void writesBackSameBytes_data();
    void writesBackSameBytes();
    void editChangesOnlyThatLine_data();
    void editChangesOnlyThatLine();
    void copiedBytesMatchEncodedBytes_data();
    void copiedBytesMatchEncodedBytes();
    void refusesFormatThatCannotHoldLines();
    void convertsOnlyWhenAsked();
    void readsInChosenEncoding_data();
    void readsInChosenEncoding();
    void mapsEveryDetectedCharset_data();
    void mapsEveryDetectedCharset();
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
    // Every test writes its fixtures into m_dir. Reusing a name such as Language.ini overwrites
    // the earlier fixture, because QFile's WriteOnly mode truncates.
    QString WriteFixture(const QString& name, const QByteArray& bytes);
    // Reads a written file back for byte comparisons.
    QByteArray Contents(const QString& path);

    // Created once for the test object and removed when it is destroyed, so every slot and every
    // row shares this one folder.
    QTemporaryDir m_dir;
};

namespace {

// A whole language file, as it is on disk.
QByteArray DataFile(const char* name)
{
    // QFINDTESTDATA finds the data folder next to the test source or binary. A missing file aborts
    // the whole run through qFatal instead of failing a single row.
    QFile file(QFINDTESTDATA(QLatin1String("data/") + QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", name);
    return file.readAll();
}

// Writes each UTF-16 code unit of the text as two bytes in the chosen order, after an optional
// mark. For example, with a mark, 'A' (U+0041) gives FE FF 00 41 big-endian and FF FE 41 00
// little-endian.
QByteArray Utf16(const QString& text, bool bigEndian, bool mark = true)
{
    // With mark false, the bytes start straight with the text, so the reader has to find UTF-16
    // without a byte order mark.
    QByteArray bytes = !mark ? QByteArray()
        : bigEndian          ? QByteArrayLiteral("\xFE\xFF")
                             : QByteArrayLiteral("\xFF\xFE");
    // Iterating QChar walks code units, so a character outside the BMP would come out as its
    // surrogate pair.
    for (QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low);
        bytes.append(bigEndian ? low : high);
    }
    return bytes;
}

// Lines of real-looking text, each ended by CR LF, in a legacy code page.
QByteArray Encoded(const QStringList& lines, const char* encoding)
{
    // Joins the lines with CR LF and adds one more after the last, so every line is terminated.
    // For example, {"a","b"} gives "a\r\nb\r\n", and the expected line ends are then all CrLf.
    QStringEncoder encoder(encoding);
    return encoder.encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// uchardet takes this for KOI8-R, which shows box drawing for і, ї, є and ґ.
const QStringList Ukrainian { u"[Повідомлення]"_qs,
    u"Відкрити=Відкрити файл і продовжити роботу"_qs, u"Зберегти=Зберегти зміни у новому файлі"_qs,
    u"Вихід=Вийти з програми без збереження змін"_qs,
    u"Їжа=Їжак їсть ґудзики, а Євген співає пісні"_qs,
    u"Пошук=Шукати далі ці слова в усьому тексті"_qs,
    u"Довідка=Показати довідку про цю програму і її автора"_qs,
    u"Мова=Українська мова інтерфейсу"_qs };

// uchardet takes this for a Mac code page, which shows "é" as a capital in mid-word.
const QStringList Dutch { u"[Berichten]"_qs,
    u"Openen=Het bestand kon niet worden geopend. Controleer of het bestaat."_qs,
    u"Opslaan=Wilt u de wijzigingen in het document opslaan voordat u afsluit?"_qs,
    u"Cafe=Het café is geopend; de ideeën van de coördinator worden besproken."_qs,
    u"Zoeken=Zoek naar het volgende resultaat in de geselecteerde map."_qs,
    u"Fout=Er is een onverwachte fout opgetreden tijdens het kopiëren."_qs,
    u"Over=Over dit programma: een hulpmiddel voor vertalers van taalbestanden."_qs,
    u"Reëel=Een reëel probleem: de naïeve configuratie werd genegeerd."_qs };

// A DOS file: read as windows-1252 it would put signs and capitals in mid-word, so the guess
// stands.
const QStringList Czech { u"[Zpravy]"_qs,
    u"Otevrit=Soubor nelze otevřít. Zkontrolujte, zda existuje."_qs,
    u"Ulozit=Chcete před ukončením uložit změny v dokumentu?"_qs,
    u"Hledat=Hledat další výsledek ve vybrané složce."_qs,
    u"Chyba=Během kopírování došlo k neočekávané chybě."_qs,
    u"O=O programu: nástroj pro překladatele jazykových souborů."_qs,
    u"Konec=Ukončování programu, počkejte prosím."_qs,
    u"Nastaveni=Změnit nastavení vzhledu a chování."_qs,
    u"Zluty=Příliš žluťoučký kůň úpěl ďábelské ódy."_qs };

// In DOS code page 850 uchardet takes this for windows-1252, which would show "ö" as "”" and
// "ä" as "„" between letters.
const QStringList German { u"[Meldungen]"_qs,
    u"Oeffnen=Die Datei konnte nicht geöffnet werden. Prüfen Sie, ob sie existiert."_qs,
    u"Speichern=Möchten Sie die Änderungen vor dem Schließen speichern?"_qs,
    u"Suchen=Nächstes Ergebnis im gewählten Ordner suchen."_qs,
    u"Fehler=Beim Kopieren ist ein unerwarteter Fehler aufgetreten."_qs,
    u"Ueber=Über dieses Programm: ein Werkzeug für Übersetzer von Sprachdateien."_qs,
    u"Beenden=Das Programm wird beendet, bitte warten Sie einen Moment."_qs,
    u"Groesse=Größe der Schrift und Farben der Oberfläche ändern."_qs };

// uchardet takes this for ISO-8859-9, which reads it the same as windows-1254 but stores less.
const QStringList Turkish { u"[Mesajlar]"_qs,
    u"Ac=Dosya açılamadı. Lütfen dosyanın var olduğundan emin olun."_qs,
    u"Kaydet=Çıkmadan önce belgedeki değişiklikleri kaydetmek istiyor musunuz?"_qs,
    u"Ara=Seçili klasörde bir sonraki sonucu ara."_qs,
    u"Hata=Kopyalama sırasında beklenmeyen bir hata oluştu."_qs,
    u"Hakkinda=Bu program hakkında: dil dosyalarını çevirenler için bir araç."_qs,
    u"Cik=Programdan çıkış yapılıyor, lütfen bekleyin."_qs,
    u"Ayarlar=Görünüm ve davranış ayarlarını değiştir."_qs };

} // namespace

// Fails the run through qFatal on a short write, so a truncated fixture can never pass as a test
// result.
QString LanguageFileTest::WriteFixture(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture");
    return path;
}

// Returns the marker "(missing)" when the file cannot be opened. That way, a file that should
// exist never compares equal to an expected empty file.
QByteArray LanguageFileTest::Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Columns: the raw bytes, the expected lines, the expected encoding name (compared without regard
// to case), whether a byte order mark was seen, and one expected line end per line.
void LanguageFileTest::readsLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<LineEnds>("lineEnds");

    // Short names keep the rows compact. N is the line end of a last line that has no terminator.
    const auto L = LineEnd::Lf, CL = LineEnd::CrLf, C = LineEnd::Cr, N = LineEnd::None;
    const QByteArray utf8 = "UTF-8", cp1252 = "windows-1252";
    // An empty file has no lines and no line ends, and is reported as UTF-8 without a mark.
    QTest::newRow("empty file") << QByteArray() << QStringList() << utf8 << false << LineEnds();
    // A missing final line end becomes None, rather than the line being dropped or given an
    // invented end.
    QTest::newRow("last line without line end")
        << QByteArray("a=1\nb=2") << QStringList { "a=1", "b=2" } << utf8 << false
        << LineEnds { L, N };
    // A final LF does not start an empty extra line, so one line comes back, not two.
    QTest::newRow("line end at the very end")
        << QByteArray("a=1\n") << QStringList { "a=1" } << utf8 << false << LineEnds { L };
    // Each line keeps its own terminator. The lone CR after "c" ends that line, and is not taken
    // as part of a CR LF.
    QTest::newRow("mixed line ends")
        << QByteArray("a\r\nb\nc\rd\r\n") << QStringList { "a", "b", "c", "d" } << utf8 << false
        << LineEnds { CL, L, C, CL };
    // A long line between short ones must keep its bytes and its CR LF neighbours intact.
    QTest::newRow("a line of most of the file between others")
        << QByteArray("a=1\r\nlong=" + QByteArray(40, 'x') + "\r\nb=2")
        << QStringList { "a=1", "long=" + QString(40, u'x'), "b=2" } << utf8 << false
        << LineEnds { CL, CL, N };
    // Thousands of lines, and a line of most of the file (which keeps the decoded text's buffer)
    // between thousands of others.
    QByteArray manyBytes;
    QStringList manyLines;
    // Each line holds "ü", so the bytes are not pure ASCII and must be found to be UTF-8. Each
    // line is stored with CR LF.
    for (int i = 0; i < 4000; ++i) {
        manyLines.append(QStringLiteral("Key%1=Wert Nummer %1 für alle").arg(i));
        manyBytes += manyLines.last().toUtf8() + "\r\n";
    }
    QTest::newRow("thousands of lines")
        << manyBytes << manyLines << utf8 << false << LineEnds(manyLines.size(), CL);
    // Two copies of the 4000 lines with one 600000-character line between them give 2 * 4000 + 1 =
    // 8001 lines, all CR LF.
    QTest::newRow("a line of most of the file between many others")
        << manyBytes + "long=" + QByteArray(600000, 'x') + "\r\n" + manyBytes
        << manyLines + QStringList { "long=" + QString(600000, u'x') } + manyLines << utf8 << false
        << LineEnds(2 * manyLines.size() + 1, CL);
    // "\n\n=\n" splits into "", "" and "=", each ended by LF. Empty lines are kept as lines.
    QTest::newRow("blank lines stay lines") << QByteArray("\n\n=\n") << QStringList { "", "", "=" }
                                            << utf8 << false << LineEnds { L, L, L };
    // In "a\r\r\nb", the first CR ends "a" alone, the following CR LF ends an empty line, and "b"
    // has no end. That gives three lines, not two.
    QTest::newRow("CR before CR LF") << QByteArray("a\r\r\nb") << QStringList { "a", "", "b" }
                                     << utf8 << false << LineEnds { C, CL, N };
    // Leading and trailing blanks, tabs and repeated equals signs are kept exactly, with no
    // trimming or splitting.
    QTest::newRow("blanks, tabs and equals signs kept")
        << QByteArray(" \tk = = v\t \n") << QStringList { " \tk = = v\t " } << utf8 << false
        << LineEnds { L };
    QTest::newRow("UTF-8 without mark")
        << QByteArray("k=Gr\xC3\xBC\xC3\x9F\xE2\x82\xAC\n") << QStringList { u"k=Grüß€"_qs } << utf8
        << false << LineEnds { L };
    QTest::newRow("UTF-8 with mark")
        << QByteArray("\xEF\xBB\xBFk=\xC3\xBC\r\n") << QStringList { u"k=ü"_qs } << utf8 << true
        << LineEnds { CL };
    // Only the first mark is taken as a byte order mark. The second one stays in the text as
    // U+FEFF.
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
    // These five bytes come back as the control characters with the same code points, so the
    // windows-1252 decoding here loses no bytes.
    QTest::newRow("bytes undefined in windows-1252")
        << QByteArray("k=\x81\x8D\x8F\x90\x9D\n")
        << QStringList { u"k=\u0081\u008D\u008F\u0090\u009D"_qs } << cp1252 << false
        << LineEnds { L };
    // The expected name is upper case. readsLines compares names with toUpper, so the case the
    // detector gives does not matter.
    QTest::newRow("windows-1251 guessed")
        << DataFile("russian-windows-1251.ini")
        << QStringList { u"[Меню]"_qs, u"Открыть=Открыть файл и продолжить работу"_qs,
               u"Сохранить=Сохранить изменения в новом файле"_qs,
               u"Выход=Выйти из программы без сохранения"_qs }
        << QByteArray("WINDOWS-1251") << false << LineEnds { CL, CL, CL, CL };
    // Five bytes starting FF FE do not make UTF-16 here, because the length is odd. The bytes are
    // read as windows-1252 instead, keeping the NUL as a character.
    QTest::newRow("UTF-16 of odd length read byte by byte")
        << QByteArray("\xFF\xFEk\0=", 5) << QStringList { u"ÿþk\u0000="_qs } << cp1252 << false
        << LineEnds { N };
    // UTF-8 cut off after a lead byte falls back to windows-1252, which decodes every byte.
    QTest::newRow("UTF-8 cut inside a character")
        << QByteArray("k=\xC3") << QStringList { u"k=Ã"_qs } << cp1252 << false << LineEnds { N };
    // The detector's name UHC is expected to come out as windows-949, the same mapping that
    // mapsEveryDetectedCharset checks.
    QTest::newRow("CP949 that uchardet calls UHC")
        << DataFile("korean-cp949.ini")
        << QStringList { u"[Font]"_qs, u"DLG_SYSTEM_FONT=굴림,10,128"_qs, u"Title=파일 열기"_qs,
               u"Save=저장하기"_qs, u"Quit=프로그램 종료"_qs }
        << QByteArray("windows-949") << false << LineEnds { CL, CL, CL, CL, CL };
    // The LanguageCodePage=1250 line selects windows-1250, in which the byte FE reads as "ţ".
    QTest::newRow("installer declares its code page")
        << QByteArray("[LangOptions]\r\nLanguageCodePage=1250\r\n[Messages]\r\n"
                      "Info=Informa\xFEii\r\n")
        << QStringList { u"[LangOptions]"_qs, u"LanguageCodePage=1250"_qs, u"[Messages]"_qs,
               u"Info=Informaţii"_qs }
        << QByteArray("windows-1250") << false << LineEnds { CL, CL, CL, CL };
    // The coding comment picks windows-1250 even though the French text reads oddly in it. The
    // expected lines keep that odd reading, so the declaration beat the guess.
    QTest::newRow("declaration wins over the guess")
        << QByteArray("; -*- coding: windows-1250 -*-\nA=Cr\xE8me br\xFBl\xE9"
                      "e \xE0 la fran\xE7"
                      "aise, tr\xE8s \xE9l\xE9gante\n")
        << QStringList { u"; -*- coding: windows-1250 -*-"_qs,
               u"A=Crčme brűlée ŕ la française, trčs élégante"_qs }
        << QByteArray("windows-1250") << false << LineEnds { L, L };
    // A declared UTF-8 that fails to decode the following bytes is passed over, and the
    // windows-1251 guess is used instead.
    QTest::newRow("declaration that does not decode is ignored")
        << QByteArray("; charset=UTF-8\r\n") + DataFile("russian-windows-1251.ini")
        << QStringList { u"; charset=UTF-8"_qs, u"[Меню]"_qs,
               u"Открыть=Открыть файл и продолжить работу"_qs,
               u"Сохранить=Сохранить изменения в новом файле"_qs,
               u"Выход=Выйти из программы без сохранения"_qs }
        << QByteArray("windows-1251") << false << LineEnds { CL, CL, CL, CL, CL };
    // Pure ASCII decodes the same in many code pages, so the declared code page is what gets
    // reported. That keeps later non-ASCII edits in windows-1251.
    QTest::newRow("ASCII file keeps its declared code page")
        << QByteArray("[LangOptions]\nLanguageCodePage=1251\nk=v\n")
        << QStringList { u"[LangOptions]"_qs, u"LanguageCodePage=1251"_qs, u"k=v"_qs }
        << QByteArray("windows-1251") << false << LineEnds { L, L, L };
    // UTF-16 without a mark must still be found. The expected mark is false, so the writer will
    // not add one.
    QTest::newRow("UTF-16 LE without mark")
        << Utf16(u"[Main]\r\nTitle=Привет\r\n"_qs, false, false)
        << QStringList { u"[Main]"_qs, u"Title=Привет"_qs } << QByteArray("UTF-16LE") << false
        << LineEnds { CL, CL };
    QTest::newRow("UTF-16 BE without mark") << Utf16(u"[Main]\nTitle=Grüße\n"_qs, true, false)
                                            << QStringList { u"[Main]"_qs, u"Title=Grüße"_qs }
                                            << QByteArray("UTF-16BE") << false << LineEnds { L, L };
    // A UTF-8 mark is trusted even when later bytes are not valid UTF-8. Each invalid byte is
    // expected as U+DC00 plus the byte, so 0xE9 becomes U+DCE9 and 0xFF becomes U+DCFF.
    QTest::newRow("UTF-8 mark believed over stray bytes")
        << QByteArray("\xEF\xBB\xBFk=caf\xE9\r\nx=\xC3\xBC\xFF\r\n")
        << QStringList { u"k=caf\xDCE9"_qs, u"x=ü\xDCFF"_qs } << utf8 << true
        << LineEnds { CL, CL };
    // Per the comment on Ukrainian, the detector's KOI8-R guess would garble four letters. The
    // expected result is KOI8-U.
    QTest::newRow("KOI8-U taken for KOI8-R")
        << Encoded(Ukrainian, "KOI8-U") << Ukrainian << QByteArray("KOI8-U") << false
        << LineEnds(Ukrainian.size(), CL);
    // The Mac code page guess described above the Dutch lines must give way to windows-1252.
    QTest::newRow("Western text with few accents taken for a Mac code page")
        << Encoded(Dutch, "windows-1252") << Dutch << cp1252 << false << LineEnds(Dutch.size(), CL);
    // The detector's DOS guess is right here and must be kept, not replaced by a Windows code
    // page.
    QTest::newRow("DOS Central European kept")
        << Encoded(Czech, "IBM852") << Czech << QByteArray("IBM852") << false
        << LineEnds(Czech.size(), CL);
    // The detector says windows-1252 for these DOS bytes, but IBM850 is expected.
    QTest::newRow("DOS Western European taken for windows-1252") << Encoded(German,
        "IBM850") << German << QByteArray("IBM850") << false << LineEnds(German.size(), CL);
    // The same German text truly in windows-1252 must stay windows-1252. This keeps the IBM850
    // correction from catching real windows-1252 files.
    QTest::newRow("the same text in windows-1252")
        << Encoded(German, "windows-1252") << German << cp1252 << false
        << LineEnds(German.size(), CL);
    // Windows-1254 is expected rather than ISO-8859-9. Per the comment on Turkish, both read these
    // bytes the same, but windows-1254 can store more characters.
    QTest::newRow("ISO-8859-9 read the same as its wider Windows sibling")
        << Encoded(Turkish, "windows-1254") << Turkish << QByteArray("windows-1254") << false
        << LineEnds(Turkish.size(), CL);
}

// Goes through disk with ReadLines, so the file-reading path is covered, not only
// ParseLanguageFile.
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

// Reuses every readsLines row, so every read case also becomes a write-back case.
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
    // An empty file counts as ending in a line end, because writing no lines must give the same
    // empty file.
    const bool endsInLineEnd = bytes.isEmpty() || bytes.endsWith('\n') || bytes.endsWith('\r');
    // Writes to a separate .New file, so the fixture stays available for the comparison below.
    const WriteResult written = WriteLines(copy, read.Lines, read.Format);
    // Bytes read byte by byte may look like UTF-16 once their last line gains a line end; the
    // save then refuses, and the user is asked.
    if (written.FormatTooNarrow && !endsInLineEnd)
        return;
    QVERIFY2(written.Ok(), qPrintable(written.Error));
    // Reading the copy again must give the same lines in the same encoding, even when the bytes
    // differ by an added final line end.
    const ReadResult again = ReadLines(copy);
    QCOMPARE(again.Lines, read.Lines);
    QCOMPARE(again.Format.Encoding, read.Format.Encoding);
    // Byte equality is only checked for terminated fixtures. The others gain a line end, as
    // givesLineEndToLastLine shows.
    if (endsInLineEnd)
        QCOMPARE(Contents(copy), bytes);
}

// Columns: the original bytes, the index of the line to replace, its new text, and the whole
// expected output.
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
    // Only the middle line changes. The last line, which had no end, gains the LF that the other
    // lines use, and the UTF-8 mark is kept.
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF"
                                                   "a=1\nb=2\nc=3")
                                     << 1 << u"b=€"_qs
                                     << QByteArray("\xEF\xBB\xBF"
                                                   "a=1\nb=\xE2\x82\xAC\nc=3\n");
}

// Works in memory. value_or("(refused)") turns a refused encode into bytes that can never equal
// the expected output.
void LanguageFileTest::editChangesOnlyThatLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, index);
    QFETCH(QString, line);
    QFETCH(QByteArray, expected);

    ReadResult read = ParseLanguageFile(bytes);
    QVERIFY(read.Ok());
    read.Lines[index] = line;
    QCOMPARE(EncodeLanguageFile(read.Lines, read.Format).value_or("(refused)"), expected);
}

// Unchanged lines are written by copying the bytes they were read from, in runs of whole lines
// with their line ends. Whatever breaks a run (an edit, a line end that changed, lines added or
// taken away) must give the very bytes that encoding every line again gives.
void LanguageFileTest::copiedBytesMatchEncodedBytes_data()
{
    // Columns: the bytes as read, the lines to write, and line ends that replace the ones read.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // Empty: the line ends as read.
    QTest::addColumn<LineEnds>("lineEnds");

    // The mixed fixture uses a different line end on neighbouring lines, so any run copied with
    // the wrong boundaries would show up in the bytes.
    const auto L = LineEnd::Lf, CL = LineEnd::CrLf, C = LineEnd::Cr;
    const QByteArray mixed("a=1\r\nb=2\nc=3\rd=4\r\n");
    QTest::newRow("nothing changed")
        << mixed << QStringList { "a=1", "b=2", "c=3", "d=4" } << LineEnds();
    QTest::newRow("first and last lines edited")
        << mixed << QStringList { "a=x", "b=2", "c=3", "d=y" } << LineEnds();
    QTest::newRow("two lines side by side edited")
        << mixed << QStringList { "a=1", "b=x", "c=y", "d=4" } << LineEnds();
    QTest::newRow("line ends changed since reading")
        << mixed << QStringList { "a=1", "b=2", "c=3", "d=4" } << LineEnds { L, CL, CL, C };
    QTest::newRow("line added at the end")
        << mixed << QStringList { "a=1", "b=2", "c=3", "d=4", "e=5" } << LineEnds();
    QTest::newRow("last line taken away")
        << mixed << QStringList { "a=1", "b=2", "c=3" } << LineEnds();
    QTest::newRow("last line without line end")
        << QByteArray("a=1\r\nb=2\r\nc=3") << QStringList { "a=1", "b=2", "c=3" } << LineEnds();
    // The empty line between the CR and the CR LF has to keep both terminators while the edited
    // line after it is encoded anew.
    QTest::newRow("CR before CR LF kept")
        << QByteArray("a=1\r\r\nb=2\n") << QStringList { "a=1", "", "b=x" } << LineEnds();
    QTest::newRow("UTF-8 with mark, edit after a run")
        << QByteArray("\xEF\xBB\xBF"
                      "a=\xC3\xA4\nb=2\nc=3\n")
        << QStringList { u"a=ä"_qs, "b=2", u"c=€"_qs } << LineEnds();
    // In UTF-16 BE each CR or LF takes two bytes, so a copied run that cut a line end in half
    // would give different bytes.
    QTest::newRow("UTF-16 BE, line ends of two bytes")
        << Utf16(u"a=1\r\nb=ж\nc=3\r"_qs, true) << QStringList { "a=1", u"b=жж"_qs, "c=3" }
        << LineEnds();
}

// Encodes the same lines twice: once with Source cleared and once with it kept. The two byte
// arrays must match.
void LanguageFileTest::copiedBytesMatchEncodedBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(LineEnds, lineEnds);

    const ReadResult read = ParseLanguageFile(bytes);
    QVERIFY(read.Ok());
    FileFormat format = read.Format;
    if (!lineEnds.isEmpty())
        format.LineEnds = lineEnds;
    // Clearing Source leaves no read bytes to copy from, so this encode builds every line anew. It
    // is the reference that the copying path must equal.
    FileFormat withoutSource = format;
    withoutSource.Source.reset();
    const std::optional<QByteArray> encoded = EncodeLanguageFile(lines, withoutSource);
    QVERIFY(encoded);
    QCOMPARE(EncodeLanguageFile(lines, format).value_or("(refused)"), *encoded);
}

// A character the file's encoding lacks is never written in another encoding behind the user's
// back: the write refuses and leaves the file as it was.
void LanguageFileTest::refusesFormatThatCannotHoldLines()
{
    // The fixture's bytes are saved as windows-1252 below; the assertion on read.Format.Encoding
    // checks that.
    const QString path = WriteFixture(QStringLiteral("Language.ini.New"), "a=\xE4\r\nb=2\r\n");
    const ReadResult read = ReadLines(path);
    QCOMPARE(read.Format.Encoding, QByteArray("windows-1252"));
    QStringList lines = read.Lines;
    // Cyrillic has no windows-1252 bytes, so this line cannot be stored in the file's encoding.
    lines[1] = u"b=Привет"_qs;
    // The in-memory encode refuses by returning no bytes, not bytes with substitute characters.
    QVERIFY(!EncodeLanguageFile(lines, read.Format));
    const WriteResult written = WriteLines(path, lines, read.Format);
    QVERIFY(!written.Ok());
    QVERIFY(written.FormatTooNarrow);
    // After the refused write, the file still holds the exact bytes it had before.
    QCOMPARE(Contents(path), QByteArray("a=\xE4\r\nb=2\r\n"));
}

// Changing the encoding happens only through UnicodeFormatFor. For these lines it gives UTF-8 with
// a mark and the line ends that were read, and "ä" becomes two UTF-8 bytes.
void LanguageFileTest::convertsOnlyWhenAsked()
{
    const ReadResult read = ParseLanguageFile(QByteArray("a=\xE4\r\nb=2\r\n"));
    QStringList lines = read.Lines;
    lines[1] = u"b=Привет"_qs;
    const FileFormat unicode = UnicodeFormatFor(lines, read.Format);
    QCOMPARE(unicode.Encoding, QByteArray("UTF-8"));
    QVERIFY(unicode.ByteOrderMark);
    QCOMPARE(unicode.LineEnds, read.Format.LineEnds);
    QCOMPARE(EncodeLanguageFile(lines, unicode).value_or("(refused)"),
        QByteArray("\xEF\xBB\xBF"
                   "a=\xC3\xA4\r\nb=\xD0\x9F\xD1\x80\xD0\xB8"
                   "\xD0\xB2\xD0\xB5\xD1\x82\r\n"));
}

// A null firstLine marks a row where reading in the chosen encoding must fail.
void LanguageFileTest::readsInChosenEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QString>("firstLine");

    // Forcing IBM437 overrides whatever the detector would pick. The box-drawing bytes then read
    // as "──".
    QTest::newRow("cp437 the guess missed") << QByteArray("k=Gr\x81\xE1"
                                                          "e \xC4\xC4\n")
                                            << QByteArray("IBM437") << u"k=Grüße ──"_qs;
    QTest::newRow("UTF-8 with mark as UTF-8")
        << QByteArray("\xEF\xBB\xBFk=\xC3\xBC\n") << QByteArray("UTF-8") << u"k=ü"_qs;
    // Forced windows-1252 does not treat the UTF-8 mark as a mark. Its three bytes become text,
    // and encoding gives the same bytes back.
    QTest::newRow("UTF-8 with mark as windows-1252")
        << QByteArray("\xEF\xBB\xBFk=\xC3\xBC\n") << QByteArray("windows-1252") << u"ï»¿k=Ã¼"_qs;
    // A Shift_JIS lead byte with no trail byte, followed by LF, cannot be decoded, so the read is
    // refused.
    QTest::newRow("Shift_JIS cut inside a character is refused")
        << QByteArray("k=\x82\n") << QByteArray("Shift_JIS") << QString();
    // With UTF-8 chosen and no mark, an invalid byte is refused. Contrast the row with a mark in
    // readsLines, where invalid bytes are kept.
    QTest::newRow("invalid UTF-8 without mark is refused")
        << QByteArray("k=\xE9\n") << QByteArray("UTF-8") << QString();
}

void LanguageFileTest::readsInChosenEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, encoding);
    QFETCH(QString, firstLine);

    const ReadResult read = ParseLanguageFile(bytes, encoding);
    // For a refusal, the error must name the chosen encoding.
    if (firstLine.isNull()) {
        QVERIFY(!read.Ok());
        QVERIFY(read.Error.contains(QString::fromLatin1(encoding)));
        return;
    }
    QVERIFY2(read.Ok(), qPrintable(read.Error));
    QCOMPARE(read.Lines.first(), firstLine);
    QCOMPARE(read.Format.Encoding, encoding);
    // A successful forced read must encode back to exactly the input bytes.
    QCOMPARE(EncodeLanguageFile(read.Lines, read.Format).value_or("(refused)"), bytes);
}

// An empty expected decoder means the detected name must map to nothing.
void LanguageFileTest::mapsEveryDetectedCharset_data()
{
    QTest::addColumn<QByteArray>("detected");
    QTest::addColumn<QByteArray>("decoder");

    // uchardet's names: Unicode and ASCII are found before it is asked, and the Georgian
    // charsets have no converter.
    for (const char* name : { "ASCII", "UTF-8", "UTF-16BE", "UTF-16LE", "X-ISO-10646-UCS-4-3412",
             "X-ISO-10646-UCS-4-2143", "GEORGIAN-ACADEMY", "GEORGIAN-PS" })
        QTest::newRow(name) << QByteArray(name) << QByteArray();
    // Both Korean names map to windows-949.
    QTest::newRow("UHC") << QByteArray("UHC") << QByteArray("windows-949");
    QTest::newRow("EUC-KR") << QByteArray("EUC-KR") << QByteArray("windows-949");
    QTest::newRow("ISO-8859-16") << QByteArray("ISO-8859-16") << QByteArray("ISO-8859-2");
    QTest::newRow("VISCII") << QByteArray("VISCII") << QByteArray("windows-1258");
    QTest::newRow("ISO-8859-1") << QByteArray("ISO-8859-1") << QByteArray("windows-1252");
    // For these names, any mapped name is accepted as long as IsKnownEncoding accepts it.
    for (const char* name : { "UTF-32BE", "UTF-32LE", "ISO-8859-2", "ISO-8859-3", "ISO-8859-4",
             "ISO-8859-5", "ISO-8859-6", "ISO-8859-7", "ISO-8859-8", "ISO-8859-9", "ISO-8859-10",
             "ISO-8859-11", "ISO-8859-13", "ISO-8859-15", "WINDOWS-1250", "WINDOWS-1251",
             "WINDOWS-1252", "WINDOWS-1253", "WINDOWS-1254", "WINDOWS-1255", "WINDOWS-1256",
             "WINDOWS-1257", "WINDOWS-1258", "IBM852", "IBM855", "IBM865", "IBM866",
             "MAC-CENTRALEUROPE", "MAC-CYRILLIC", "KOI8-R", "TIS-620", "BIG5", "EUC-TW", "GB18030",
             "HZ-GB-2312", "ISO-2022-CN", "ISO-2022-JP", "ISO-2022-KR", "EUC-JP", "SHIFT_JIS" })
        QTest::newRow(name) << QByteArray(name) << QByteArray("(any that decodes)");
}

// Compares against the exact decoder, or, for the marker row, only checks that the mapped name is
// known, printing it on failure.
void LanguageFileTest::mapsEveryDetectedCharset()
{
    QFETCH(QByteArray, detected);
    QFETCH(QByteArray, decoder);

    const QByteArray mapped = DecoderForDetected(detected);
    if (decoder == "(any that decodes)")
        QVERIFY2(IsKnownEncoding(mapped), mapped.constData());
    else
        QCOMPARE(mapped, decoder);
}

// The last line, read without an end, is written with the end most other lines use. In
// "a\r\nb\nc\r\nd", two CR LF against one LF gives CR LF.
void LanguageFileTest::givesLineEndToLastLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("most lines CR LF")
        << QByteArray("a\r\nb\nc\r\nd") << QByteArray("a\r\nb\nc\r\nd\r\n");
    QTest::newRow("most lines LF") << QByteArray("a\nb\nc\r\nd") << QByteArray("a\nb\nc\r\nd\n");
    // With CR as the only line end in the file, the last line gains a CR.
    QTest::newRow("only CR") << QByteArray("a\rb") << QByteArray("a\rb\r");
    // A file with no line ends at all gets LF.
    QTest::newRow("no line end at all") << QByteArray("a") << QByteArray("a\n");
}

void LanguageFileTest::givesLineEndToLastLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, written);
    const ReadResult read = ParseLanguageFile(bytes);
    QCOMPARE(EncodeLanguageFile(read.Lines, read.Format).value_or("(refused)"), written);
}

// ".New" is always appended to the whole path as given. No extension is replaced, an empty path
// gives ".New", an existing ".New" gains a second one, and quotes stay as text.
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

// Only an existing regular file counts. An empty path, a folder, a missing name, a path under a
// file and the device /dev/null are all expected to be false. The space and "ü" in the name check
// that such characters are handled.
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

// 32767 lines is the most a file may hold.
void LanguageFileTest::refusesTooManyLines()
{
    const QByteArray line = "k=v\r\n";
    // Exactly 32767 lines, each ended by CR LF, must still be accepted.
    QByteArray bytes = line.repeated(32767);
    const ReadResult full = ParseLanguageFile(bytes);
    QVERIFY(full.Ok());
    QCOMPARE(full.Lines.size(), 32767);

    // A trailing "x" without a line end makes a 32768th line.
    bytes += "x";
    const ReadResult over = ParseLanguageFile(bytes);
    QVERIFY(!over.Ok());
    // The error gives the limit with a thousands separator, and no lines come back at all.
    QVERIFY(over.Error.contains(QStringLiteral("32,767")));
    QVERIFY(over.Lines.isEmpty());
}

// A missing file and a folder both fail to read. The missing file leaves no lines.
void LanguageFileTest::reportsReadFailure()
{
    const ReadResult missing = ReadLines(m_dir.filePath(QStringLiteral("missing.ini")));
    QVERIFY(!missing.Ok());
    QVERIFY(missing.Lines.isEmpty());
    const ReadResult directory = ReadLines(m_dir.path());
    QVERIFY(!directory.Ok());
}

// An empty path stands for a folder that the test creates under the name "folder".
void LanguageFileTest::reportsWriteFailure_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("directory") << QString();
    QTest::newRow("missing folder") << QStringLiteral("missing/Language.ini.New");
}

void LanguageFileTest::reportsWriteFailure()
{
    QFETCH(QString, path);
    // The folder is created before the write, so the write fails because the target is a folder,
    // not because it is missing.
    const QString target = m_dir.filePath(path.isEmpty() ? QStringLiteral("folder") : path);
    if (path.isEmpty())
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder")));
    // With the default FileFormat, the write must fail and explain why in Error.
    const WriteResult written = WriteLines(target, { QStringLiteral("k=v") }, FileFormat());
    QVERIFY(!written.Ok());
    QVERIFY(!written.Error.isEmpty());
}

// Writing through a symbolic link must change the file it points to and leave the link as a link,
// not replace it with a plain file.
void LanguageFileTest::writesThroughSymbolicLink()
{
    const QString target = WriteFixture(QStringLiteral("target.ini"), "k=old\n");
    const QString link = m_dir.filePath(QStringLiteral("link.ini.New"));
    QVERIFY(QFile::link(target, link));
    QVERIFY(WriteLines(link, { QStringLiteral("k=new") }, FileFormat()).Ok());
    QVERIFY(QFileInfo(link).isSymLink());
    // The default FileFormat writes "k=new" with an LF and no mark.
    QCOMPARE(Contents(target), QByteArray("k=new\n"));
}

// An empty list of lines writes zero bytes, with no mark and no line end. Contents tells this
// empty file apart from a missing one.
void LanguageFileTest::writesNoLinesAsEmptyFile()
{
    const QString path = WriteFixture(QStringLiteral("Language.ini.New"), "old\n");
    QVERIFY(WriteLines(path, {}, FileFormat()).Ok());
    QCOMPARE(Contents(path), QByteArray());
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(LanguageFileTest)
#include "tst_languagefile.moc"
