#include "encodingdetection.h"

#include "encodingnames.h"
#include "exactcodec.h"

#include <QStringDecoder>
#include <algorithm>
#include <memory>
#include <uchardet.h>

namespace {

constexpr char FallbackCodePage[] = "windows-1252";

std::optional<DecodedText> DecodeMarked(const QByteArray& bytes)
{
    for (const char* encoding : { Utf8Encoding, Utf16LeEncoding, Utf16BeEncoding }) {
        const QByteArray mark = ByteOrderMarkOf(encoding);
        if (!bytes.startsWith(mark))
            continue;
        const QByteArrayView rest = QByteArrayView(bytes).sliced(mark.size());
        if (encoding == Utf8Encoding)
            return DecodedText { DecodeMarkedUtf8(rest), encoding, true };
        if (rest.size() % 2 != 0)
            continue;
        if (std::optional<QString> text = DecodeStrictly(rest, encoding))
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
    const char* encoding = oneSided(1) ? Utf16LeEncoding : oneSided(0) ? Utf16BeEncoding : nullptr;
    if (!encoding)
        return std::nullopt;
    if (std::optional<QString> text = DecodeStrictly(bytes, encoding))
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

QByteArray GuessCodePage(const QByteArray& bytes)
{
    return GuessLegacyEncoding(NonAsciiLines(bytes));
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
        QStringDecoder utf8(Utf8Encoding,
            QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        text = utf8.decode(bytes);
        validUtf8 = !utf8.hasError();
    }
    // UTF-8 decodes ASCII one character a byte; anything else makes the text shorter.
    if (validUtf8 && text.size() != bytes.size())
        return { text, Utf8Encoding, false };
    if (std::optional<DecodedText> declared = DecodeDeclared(bytes))
        return *declared;
    if (validUtf8)
        return { text, Utf8Encoding, false };
    if (std::optional<DecodedText> guessed = DecodeGuessed(bytes))
        return *guessed;
    // windows-1252 maps all 256 byte values one to one, so any bytes come back as they were.
    return { QStringDecoder(FallbackCodePage).decode(bytes), FallbackCodePage, false };
}
