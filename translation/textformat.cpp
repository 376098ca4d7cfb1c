#include "textformat.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <memory>
#include <uchardet.h>

namespace {

constexpr char Utf8[] = "UTF-8";
constexpr char Utf16Le[] = "UTF-16LE";
constexpr char Utf16Be[] = "UTF-16BE";
constexpr char FallbackCodePage[] = "windows-1252";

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

std::optional<QByteArray> Encode(
    const QString& text, const QByteArray& encoding, bool byteOrderMark)
{
    QStringEncoder encoder(encoding.constData(), QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        return std::nullopt;
    QByteArray bytes = byteOrderMark ? ByteOrderMarkOf(encoding) : QByteArray();
    bytes += encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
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

// Decodes only when the bytes are exactly what encoding the result gives back: a decoder that
// skips, replaces or holds back a byte (a stray second mark, an odd byte of UTF-16, a character
// two byte sequences share) must never win.
std::optional<QString> DecodeExactly(
    const QByteArray& bytes, const QByteArray& encoding, bool byteOrderMark)
{
    const QByteArray mark = byteOrderMark ? ByteOrderMarkOf(encoding) : QByteArray();
    if (!bytes.startsWith(mark))
        return std::nullopt;
    std::optional<QString> text = Decode(QByteArrayView(bytes).sliced(mark.size()), encoding);
    if (!text)
        return std::nullopt;
    const std::optional<QByteArray> again = Encode(*text, encoding, byteOrderMark);
    if (!again || *again != bytes)
        return std::nullopt;
    return text;
}

QByteArray GuessLegacyEncoding(const QByteArray& bytes)
{
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, decltype(&uchardet_delete)> detector(
        uchardet_new(), uchardet_delete);
    if (uchardet_handle_data(detector.get(), bytes.constData(), bytes.size()) != 0)
        return {};
    uchardet_data_end(detector.get());
    const QByteArray guess = uchardet_get_charset(detector.get());
    const QByteArray name = guess.toUpper();
    // ISO-8859-1 files are in practice windows-1252, its superset.
    if (name == "ISO-8859-1" || name == "WINDOWS-1252")
        return FallbackCodePage;
    if (name.isEmpty() || name == "ASCII" || name.startsWith("UTF-"))
        return {};
    return guess;
}

} // namespace

QLatin1StringView LineEndCharacters(LineEnd end)
{
    switch (end) {
    case LineEnd::Lf:
        return QLatin1StringView("\n");
    case LineEnd::CrLf:
        return QLatin1StringView("\r\n");
    case LineEnd::Cr:
        return QLatin1StringView("\r");
    case LineEnd::None:
        break;
    }
    return {};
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

DecodedText DecodeText(const QByteArray& bytes)
{
    for (const char* encoding : { Utf8, Utf16Le, Utf16Be }) {
        if (std::optional<QString> text = DecodeExactly(bytes, encoding, true))
            return { *text, encoding, true };
    }
    if (std::optional<QString> text = DecodeExactly(bytes, Utf8, false))
        return { *text, Utf8, false };
    const QByteArray guess = GuessLegacyEncoding(bytes);
    if (!guess.isEmpty()) {
        if (std::optional<QString> text = DecodeExactly(bytes, guess, false))
            return { *text, guess, false };
    }
    QStringDecoder fallback(FallbackCodePage);
    return { fallback.decode(bytes), FallbackCodePage, false };
}

std::optional<QByteArray> EncodeText(
    const QString& text, const QByteArray& encoding, bool byteOrderMark)
{
    // Some converters write a look-alike for a character they lack instead of failing: only a
    // result that decodes back to the very text counts.
    std::optional<QByteArray> bytes = Encode(text, encoding, byteOrderMark);
    if (!bytes)
        return std::nullopt;
    const qsizetype mark = byteOrderMark ? ByteOrderMarkOf(encoding).size() : 0;
    const std::optional<QString> again = Decode(QByteArrayView(*bytes).sliced(mark), encoding);
    if (!again || *again != text)
        return std::nullopt;
    return bytes;
}
