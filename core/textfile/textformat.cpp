#include "textformat.h"

#include "encodingnames.h"
#include "escapedutf8.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <memory>
#include <uchardet.h>
#include <unicode/ucnv.h>

namespace {

constexpr char Utf8[] = "UTF-8";
constexpr char Utf16Le[] = "UTF-16LE";
constexpr char Utf16Be[] = "UTF-16BE";
constexpr char FallbackCodePage[] = "windows-1252";

// Encodes what `write` hands the encoder straight behind the mark, into one buffer sized for
// `characters`: a file's worth of bytes is never copied.
template <typename Write>
std::optional<QByteArray> EncodeInto(
    const QByteArray& encoding, bool byteOrderMark, qsizetype characters, Write write)
{
    QStringEncoder encoder(encoding.constData(), QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        return std::nullopt;
    const QByteArray mark = byteOrderMark ? ByteOrderMarkOf(encoding) : QByteArray();
    QByteArray bytes(mark.size() + encoder.requiredSpace(characters), Qt::Uninitialized);
    char* end = write(encoder, std::copy(mark.begin(), mark.end(), bytes.begin()));
    if (encoder.hasError())
        return std::nullopt;
    bytes.truncate(end - bytes.constData());
    return bytes;
}

std::optional<QByteArray> Encode(
    const QString& text, const QByteArray& encoding, bool byteOrderMark)
{
    return EncodeInto(encoding, byteOrderMark, text.size(),
        [&text](QStringEncoder& encoder, char* out) { return encoder.appendToBuffer(out, text); });
}

std::optional<QString> Decode(QByteArrayView bytes, const QByteArray& encoding)
{
    QStringDecoder decoder(encoding.constData(),
        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// For a code page of one byte a character: which bytes fail to decode to a character that
// encodes back to that very byte. A file without them decodes exactly, with no second pass to
// prove it.
using InexactBytes = std::array<bool, 256>;

std::optional<InexactBytes> SingleByteTable(const QByteArray& encoding)
{
    static QHash<QByteArray, std::optional<InexactBytes>> tables;
    const auto known = tables.constFind(encoding);
    if (known != tables.constEnd())
        return *known;
    UErrorCode error = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(encoding.constData(), &error);
    const bool singleByte = U_SUCCESS(error) && ucnv_getMaxCharSize(converter) == 1
        && ucnv_getMinCharSize(converter) == 1;
    if (converter)
        ucnv_close(converter);
    std::optional<InexactBytes> table;
    if (singleByte) {
        table.emplace();
        for (int byte = 0; byte < 256; ++byte) {
            const QByteArray one(1, char(byte));
            const std::optional<QString> character = Decode(one, encoding);
            const std::optional<QByteArray> again
                = character ? Encode(*character, encoding, false) : std::nullopt;
            (*table)[size_t(byte)] = !(character && character->size() == 1 && again == one);
        }
    }
    tables.insert(encoding, table);
    return table;
}

// Decodes only when the bytes are exactly what encoding the result gives back: a decoder that
// skips, replaces or holds back a byte (a stray second mark, a character two byte sequences share)
// must never win.
std::optional<QString> DecodeExactly(const QByteArray& bytes, const QByteArray& encoding)
{
    if (const std::optional<InexactBytes> inexact = SingleByteTable(encoding)) {
        // Without a branch per byte: a file's worth of bytes goes through this loop.
        bool any = false;
        for (const char byte : bytes)
            any |= (*inexact)[uchar(byte)];
        if (any)
            return std::nullopt;
        return Decode(bytes, encoding);
    }
    std::optional<QString> text = Decode(bytes, encoding);
    if (!text)
        return std::nullopt;
    const std::optional<QByteArray> again = Encode(*text, encoding, false);
    if (!again || *again != bytes)
        return std::nullopt;
    return text;
}

// The bytes read in a code page without a mark, only where they decode exactly.
std::optional<DecodedText> ReadExactly(const QByteArray& bytes, const QByteArray& encoding)
{
    if (std::optional<QString> text = DecodeExactly(bytes, encoding))
        return DecodedText { *text, encoding, false };
    return std::nullopt;
}

// UTF-8 after its mark: the mark is believed, and bytes that break the rules are kept as escapes.
QString DecodeMarkedUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(
        Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    return decoder.hasError() ? DecodeUtf8Escaped(bytes) : text;
}

std::optional<DecodedText> DecodeMarked(const QByteArray& bytes)
{
    for (const char* encoding : { Utf8, Utf16Le, Utf16Be }) {
        const QByteArray mark = ByteOrderMarkOf(encoding);
        if (!bytes.startsWith(mark))
            continue;
        const QByteArrayView rest = QByteArrayView(bytes).sliced(mark.size());
        if (encoding == Utf8)
            return DecodedText { DecodeMarkedUtf8(rest), encoding, true };
        if (rest.size() % 2 != 0)
            continue;
        if (std::optional<QString> text = Decode(rest, encoding))
            return DecodedText { *text, encoding, true };
    }
    return std::nullopt;
}

// UTF-16 without a mark shows itself by its zero bytes: keys, blanks, markup and line ends are
// ASCII, so a zero stands in at least two of five characters, on one side only, and the line
// ends stand on the same side.
std::optional<DecodedText> DecodeUnmarkedUtf16(const QByteArray& bytes)
{
    constexpr qsizetype MinimumPairs = 8;
    constexpr qsizetype SampleBytes = 64 * 1024;
    const qsizetype sample = qMin(bytes.size(), SampleBytes) & ~qsizetype(1);
    if (bytes.size() % 2 != 0 || sample / 2 < MinimumPairs)
        return std::nullopt;
    qsizetype zeros[2] = { 0, 0 };
    qsizetype lineEnds[2] = { 0, 0 };
    for (qsizetype i = 0; i < sample; i += 2) {
        const char first = bytes.at(i), second = bytes.at(i + 1);
        zeros[0] += first == 0;
        zeros[1] += second == 0;
        lineEnds[0] += first == 0 && (second == '\n' || second == '\r');
        lineEnds[1] += second == 0 && (first == '\n' || first == '\r');
    }
    const qsizetype pairs = sample / 2;
    const bool hasLineEnd = bytes.contains('\n') || bytes.contains('\r');
    const auto oneSided = [&](int side) {
        const qsizetype many = zeros[side], few = zeros[1 - side];
        return many * 5 >= pairs * 2 && few * 20 <= many && (lineEnds[side] > 0 || !hasLineEnd);
    };
    const char* encoding = oneSided(1) ? Utf16Le : oneSided(0) ? Utf16Be : nullptr;
    if (!encoding)
        return std::nullopt;
    if (std::optional<QString> text = Decode(bytes, encoding))
        return DecodedText { *text, encoding, false };
    return std::nullopt;
}

// The lines that hold other than ASCII, up to 8 KiB: the part of a file that tells code pages
// apart, and all that uchardet needs to read of a large file. uchardet's time grows with what it
// reads; on real translations in 34 languages and their code pages it guessed the same from
// 4, 8 or 16 KiB of such lines, and went wrong from 2 KiB.
QByteArray NonAsciiLines(const QByteArray& bytes)
{
    constexpr qsizetype Limit = 8 * 1024;
    QByteArray sample;
    qsizetype start = 0;
    while (start < bytes.size() && sample.size() < Limit) {
        qsizetype end = bytes.indexOf('\n', start);
        end = end < 0 ? bytes.size() : end + 1;
        const QByteArrayView line = QByteArrayView(bytes).sliced(start, end - start);
        if (std::any_of(line.begin(), line.end(), [](char c) { return uchar(c) >= 0x80; }))
            sample += line.first(qMin(line.size(), Limit - sample.size()));
        start = end;
    }
    return sample;
}

QByteArray GuessLegacyEncoding(const QByteArray& sample)
{
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, decltype(&uchardet_delete)> detector(
        uchardet_new(), uchardet_delete);
    if (uchardet_handle_data(detector.get(), sample.constData(), sample.size()) != 0)
        return {};
    uchardet_data_end(detector.get());
    return DecoderForDetected(uchardet_get_charset(detector.get()));
}

bool HasC1Controls(QStringView text)
{
    return std::any_of(text.begin(), text.end(),
        [](QChar c) { return c.unicode() >= 0x80 && c.unicode() <= 0x9F; });
}

bool HasBoxDrawing(QStringView text)
{
    return std::any_of(text.begin(), text.end(),
        [](QChar c) { return c.unicode() >= 0x2500 && c.unicode() <= 0x257F; });
}

// A code page that puts printable characters, or letters, where a guessed one shows what text
// never holds: the C1 controls of ISO-8859 are the Windows code page's characters of the same
// script, and KOI8-R's box drawing stands where KOI8-U has the Ukrainian letters.
struct Sibling {
    const char* Guess;
    const char* Encoding;
    bool (*GuessMisreads)(QStringView text);
    // The sibling has every character of the guess at the same byte, and more: where the two
    // read a file the same, the sibling stores whatever the guess would.
    bool Wider;
};

const Sibling* SiblingOf(const QByteArray& guess)
{
    static const Sibling siblings[] = {
        { "ISO-8859-2", "windows-1250", HasC1Controls, false },
        { "ISO-8859-4", "windows-1257", HasC1Controls, false },
        { "ISO-8859-5", "windows-1251", HasC1Controls, false },
        { "ISO-8859-6", "windows-1256", HasC1Controls, false },
        { "ISO-8859-7", "windows-1253", HasC1Controls, false },
        { "ISO-8859-8", "windows-1255", HasC1Controls, false },
        { "ISO-8859-9", "windows-1254", HasC1Controls, true },
        { "ISO-8859-11", "windows-874", HasC1Controls, true },
        { "ISO-8859-13", "windows-1257", HasC1Controls, false },
        { "ISO-8859-15", "windows-1252", HasC1Controls, false },
        { "TIS-620", "windows-874", HasC1Controls, true },
        { "KOI8-R", "KOI8-U", HasBoxDrawing, false },
    };
    for (const Sibling& sibling : siblings) {
        if (guess == sibling.Guess)
            return &sibling;
    }
    return nullptr;
}

// How often a reading puts beyond ASCII what words do not hold: a capital inside a lower-case
// word ("CafÚ"), or a sign between two letters ("do§lo"). Only those characters count, as only
// they differ between code pages.
int MisplacedCharacters(QStringView text)
{
    int count = 0;
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80)
            continue;
        const QChar before = text.at(i - 1);
        const bool capitalInWord = c.isUpper() && before.isLower();
        const bool signInWord = !c.isLetterOrNumber() && !c.isMark() && before.isLetter()
            && text.at(i + 1).isLetter();
        count += capitalInWord || signInWord;
    }
    return count;
}

int MisplacedIn(const QByteArray& sample, const char* encoding)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return MisplacedCharacters(QString(decoder.decode(sample)));
}

// uchardet now and then takes Western text with few accents for a DOS or Mac code page ("CafÚ"
// for "Café"), and DOS text of Western Europe for windows-1252 ("„" for "ä"): of the guess,
// windows-1252 and the DOS code pages of Western Europe, the one that reads the sample most like
// words is taken, the earlier one where they read it alike. 850 comes before 437: it has every
// letter of Western Europe, 437 only some.
QByteArray LikeliestReading(const QByteArray& sample, const QByteArray& guess)
{
    QByteArray likeliest = guess.isEmpty() ? QByteArray(FallbackCodePage) : guess;
    int fewest = MisplacedIn(sample, likeliest.constData());
    // A guess is as good as its sibling, which stands in for it where it misreads.
    if (const Sibling* sibling = SiblingOf(guess))
        fewest = qMin(fewest, MisplacedIn(sample, sibling->Encoding));
    for (const char* other : { FallbackCodePage, "IBM850", "IBM437" }) {
        if (fewest == 0)
            break;
        const int misplaced = MisplacedIn(sample, other);
        if (misplaced < fewest) {
            likeliest = other;
            fewest = misplaced;
        }
    }
    return likeliest;
}

std::optional<DecodedText> DecodeGuessed(const QByteArray& bytes)
{
    const QByteArray sample = NonAsciiLines(bytes);
    const QByteArray guess = GuessLegacyEncoding(sample);
    const QByteArray reading = LikeliestReading(sample, guess);
    // windows-1252 is what the reader falls back to.
    if (reading == FallbackCodePage)
        return std::nullopt;
    const Sibling* sibling = SiblingOf(guess);
    if (reading != guess || !sibling)
        return ReadExactly(bytes, reading);
    std::optional<QString> text = DecodeExactly(bytes, guess);
    const bool misreads = text && sibling->GuessMisreads(*text);
    if (text && !misreads && !sibling->Wider)
        return DecodedText { *text, guess, false };
    // Where both read the very same text, the wider Windows code page is the likelier source of
    // a language file, and it also stores typographic quotes, dashes and the euro sign.
    std::optional<QString> siblingText = DecodeExactly(bytes, sibling->Encoding);
    if (siblingText && (!text || misreads || *siblingText == *text))
        return DecodedText { *siblingText, sibling->Encoding, false };
    if (text)
        return DecodedText { *text, guess, false };
    return std::nullopt;
}

// Whether the whole lines in the first 16 KiB are valid UTF-8; a cut inside a line could split a
// character.
bool HeadMayBeUtf8(const QByteArray& bytes)
{
    constexpr qsizetype Head = 16 * 1024;
    if (bytes.size() <= Head)
        return true;
    const qsizetype end = bytes.lastIndexOf('\n', Head);
    return end < 0 || QByteArrayView(bytes).first(end).isValidUtf8();
}

std::optional<DecodedText> DecodeDeclared(const QByteArray& bytes)
{
    const QByteArray declared = DeclaredEncoding(bytes);
    if (declared.isEmpty())
        return std::nullopt;
    return ReadExactly(bytes, declared);
}

} // namespace

QStringView LineEndCharacters(LineEnd end)
{
    switch (end) {
    case LineEnd::Lf:
        return u"\n";
    case LineEnd::CrLf:
        return u"\r\n";
    case LineEnd::Cr:
        return u"\r";
    case LineEnd::None:
        break;
    }
    return {};
}

QByteArray ByteOrderMarkOf(const QByteArray& encoding)
{
    if (encoding == Utf8)
        return QByteArrayLiteral("\xEF\xBB\xBF");
    if (encoding == Utf16Le)
        return QByteArrayLiteral("\xFF\xFE");
    if (encoding == Utf16Be)
        return QByteArrayLiteral("\xFE\xFF");
    return {};
}

QString DescribeEncoding(const FileFormat& format)
{
    const QString encoding = QString::fromLatin1(format.Encoding);
    return format.ByteOrderMark ? encoding + QStringLiteral(" with byte order mark") : encoding;
}

QString DescribeLineEnds(const FileFormat& format)
{
    const auto name = [](LineEnd end) {
        switch (end) {
        case LineEnd::CrLf:
            return QStringLiteral("CR LF");
        case LineEnd::Cr:
            return QStringLiteral("CR");
        default:
            return QStringLiteral("LF");
        }
    };
    QStringList seen;
    for (LineEnd end : { LineEnd::CrLf, LineEnd::Lf, LineEnd::Cr }) {
        if (format.LineEnds.contains(end))
            seen.append(name(end));
    }
    if (seen.size() > 1)
        return QStringLiteral("mixed line ends (%1)").arg(seen.join(QStringLiteral(", ")));
    return name(format.DefaultLineEnd);
}

QString DescribeFormat(const FileFormat& format)
{
    return DescribeEncoding(format) + QStringLiteral(", ") + DescribeLineEnds(format);
}

LineEnd FileFormat::LineEndOf(int line) const
{
    const LineEnd own = line >= 0 && line < LineEnds.size() ? LineEnds.at(line) : LineEnd::None;
    return own == LineEnd::None ? DefaultLineEnd : own;
}

bool FileFormat::operator==(const FileFormat& other) const
{
    return Encoding == other.Encoding && ByteOrderMark == other.ByteOrderMark
        && LineEnds == other.LineEnds && DefaultLineEnd == other.DefaultLineEnd;
}

// The order of trust: a byte order mark, the zero bytes of UTF-16, UTF-8 that holds more than
// ASCII, what the file declares, plain ASCII as UTF-8, uchardet's guess, windows-1252. Each but
// the mark must give back the very bytes.
DecodedText DecodeText(const QByteArray& bytes)
{
    if (std::optional<DecodedText> marked = DecodeMarked(bytes))
        return *marked;
    if (std::optional<DecodedText> utf16 = DecodeUnmarkedUtf16(bytes))
        return *utf16;
    // One decode with an error check reads UTF-8; a legacy file shows in its first lines that it
    // is none, and is spared the pass.
    QString text;
    bool validUtf8 = HeadMayBeUtf8(bytes);
    if (validUtf8) {
        QStringDecoder utf8(
            Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        text = utf8.decode(bytes);
        validUtf8 = !utf8.hasError();
    }
    // UTF-8 decodes ASCII one character a byte; anything else makes the text shorter.
    if (validUtf8 && text.size() != bytes.size())
        return { text, Utf8, false };
    if (std::optional<DecodedText> declared = DecodeDeclared(bytes))
        return *declared;
    if (validUtf8)
        return { text, Utf8, false };
    if (std::optional<DecodedText> guessed = DecodeGuessed(bytes))
        return *guessed;
    // windows-1252 maps all 256 byte values one to one, so any bytes come back as they were.
    return { QStringDecoder(FallbackCodePage).decode(bytes), FallbackCodePage, false };
}

std::optional<DecodedText> DecodeTextAs(const QByteArray& bytes, const QByteArray& encoding)
{
    const QByteArray mark = ByteOrderMarkOf(encoding);
    const bool marked = !mark.isEmpty() && bytes.startsWith(mark);
    const QByteArrayView rest = QByteArrayView(bytes).sliced(marked ? mark.size() : 0);
    if (encoding == Utf8 && marked)
        return DecodedText { DecodeMarkedUtf8(rest), encoding, true };
    if (IsUnicode(encoding)) {
        if (std::optional<QString> text = Decode(rest, encoding))
            return DecodedText { *text, encoding, marked };
        return std::nullopt;
    }
    return ReadExactly(bytes, encoding);
}

std::optional<QByteArray> EncodeText(
    const QString& text, const QByteArray& encoding, bool byteOrderMark)
{
    // Some converters write a look-alike for a character they lack instead of failing: only a
    // result that decodes back to the very text counts.
    std::optional<QByteArray> bytes = Encode(text, encoding, byteOrderMark);
    if (!bytes || IsUnicode(encoding))
        return bytes;
    const qsizetype mark = byteOrderMark ? ByteOrderMarkOf(encoding).size() : 0;
    const std::optional<QString> again = Decode(QByteArrayView(*bytes).sliced(mark), encoding);
    if (!again || *again != text)
        return std::nullopt;
    return bytes;
}

// UTF-8 and UTF-16 encode every character they do not refuse exactly: their results need no
// check by decoding again.
bool IsUnicode(const QByteArray& encoding)
{
    return encoding == Utf8 || encoding == Utf16Le || encoding == Utf16Be;
}

std::optional<QByteArray> EncodeLines(const QStringList& lines, const FileFormat& format,
    const QByteArray& encoding, bool byteOrderMark)
{
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    if (!IsUnicode(encoding)) {
        QString text;
        text.reserve(size);
        for (qsizetype i = 0; i < lines.size(); ++i)
            text.append(lines.at(i)).append(LineEndCharacters(format.LineEndOf(int(i))));
        return EncodeText(text, encoding, byteOrderMark);
    }
    // Line by line: a file's worth of text is never put together first.
    return EncodeInto(encoding, byteOrderMark, size, [&](QStringEncoder& encoder, char* out) {
        const bool utf8 = encoding == Utf8;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            out = utf8 ? AppendUtf8Escaped(encoder, out, lines.at(i))
                       : encoder.appendToBuffer(out, lines.at(i));
            out = encoder.appendToBuffer(out, LineEndCharacters(format.LineEndOf(int(i))));
        }
        return out;
    });
}
