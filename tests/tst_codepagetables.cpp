// A legacy code page is read exactly through tables learnt from its converter; the converter
// itself, decoding the bytes and encoding the text again, is the judge of what is exact.
#include "exactcodec.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// What reading exactly means: the bytes decode without an error to text that encodes to the
// very same bytes.
std::optional<QString> ConverterReading(const QByteArray& bytes, const QByteArray& encoding)
{
    const std::optional<QString> text = DecodeStrictly(bytes, encoding);
    if (text && EncodeText(*text, encoding, false) == bytes)
        return text;
    return std::nullopt;
}

// Characters of one or two bytes run together, with now and then a byte from anywhere or a run
// of keys and markup: what a file holds, and the odd byte that breaks it.
QByteArray MixedBytes(QRandomGenerator& random)
{
    QByteArray bytes;
    for (int i = 0; i < 40; ++i) {
        switch (random.bounded(5)) {
        case 0:
            bytes += char(random.bounded(0x20, 0x7F));
            break;
        case 4:
            for (int run = random.bounded(1, 20); run > 0; --run)
                bytes += char(random.bounded(0x09, 0x7F));
            break;
        case 3:
            if (random.bounded(8) == 0) {
                bytes += char(random.bounded(256));
                break;
            }
            Q_FALLTHROUGH();
        default:
            bytes += char(random.bounded(0x81, 0xF0));
            bytes += char(random.bounded(0x40, 0xFD));
        }
    }
    return bytes;
}

} // namespace

class CodePageTablesTest : public QObject {
    Q_OBJECT

private slots:
    void readsAsConverterProves_data();
    void readsAsConverterProves();
};

void CodePageTablesTest::readsAsConverterProves_data()
{
    QTest::addColumn<QByteArray>("encoding");
    for (const char* encoding : { "windows-1250", "windows-1251", "windows-1252", "windows-1253",
             "windows-874", "KOI8-R", "IBM850", "IBM437", "ISO-8859-5", "ISO-8859-15", "Shift_JIS",
             "windows-31j", "GBK", "Big5", "windows-949", "EUC-KR", "Big5-HKSCS", "GB2312" })
        QTest::newRow(encoding) << QByteArray(encoding);
}

// Every byte and every pair of bytes alone, then whole runs of characters: the tables accept
// exactly what the converter proves, and read the very text the converter decodes (characters
// beyond the first plane included).
void CodePageTablesTest::readsAsConverterProves()
{
    QFETCH(QByteArray, encoding);
    QList<QByteArray> samples;
    for (int first = 0; first < 256; ++first) {
        samples.append(QByteArray(1, char(first)));
        for (int second = 0; first >= 0x80 && second < 256; ++second)
            samples.append(QByteArray(1, char(first)) + char(second));
    }
    QRandomGenerator random(28);
    for (int i = 0; i < 2000; ++i)
        samples.append(MixedBytes(random));
    int exact = 0;
    for (const QByteArray& bytes : samples) {
        const std::optional<QString> expected = ConverterReading(bytes, encoding);
        if (DecodeExactly(bytes, encoding) != expected)
            QFAIL(qPrintable(
                QStringLiteral("%1 reads differently").arg(QString::fromLatin1(bytes.toHex(' ')))));
        exact += expected.has_value();
    }
    // Thousands of samples read, or the comparison proves little.
    QVERIFY(exact > 1000);
}

QTEST_GUILESS_MAIN(CodePageTablesTest)
#include "tst_codepagetables.moc"
