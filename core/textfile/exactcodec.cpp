/*
 * Converts between bytes and text in a named encoding, and gives a result only when the conversion
 * round-trips. Decoding first tries SingleByteCodePage and DoubleByteCodePage. Any other encoding
 * is decoded strictly, encoded again and compared byte for byte with the input. UTF-8 and UTF-16
 * are decoded strictly and not checked again, and UTF-8 behind its mark falls back to byte escapes
 * instead of failing. Encoding writes into one buffer through EncodeInto; a result in any other
 * encoding is decoded back and must equal the text.
 */
#include "exactcodec.h"

#include "codepagetables.h"
#include "escapedutf8.h"

#include <QStringEncoder>
#include <algorithm>

namespace {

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
    // requiredSpace gives an upper bound for `characters`. The buffer is truncated to what was
    // really written once `write` returns its end pointer.
    QByteArray bytes(mark.size() + encoder.requiredSpace(characters), Qt::Uninitialized);
    char* end = write(encoder, std::copy(mark.begin(), mark.end(), bytes.begin()));
    // An error means the encoding refuses a character of the text, so no bytes are returned.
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

} // namespace

std::optional<QString> DecodeStrictly(QByteArrayView bytes, const QByteArray& encoding)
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
// skips, replaces or holds back a byte (a stray second mark, a character two byte sequences share)
// must never win.
std::optional<QString> DecodeExactly(const QByteArray& bytes, const QByteArray& encoding)
{
    // Code pages that have a table of their own are settled there, and never reach the strict
    // decode and re-encode below.
    if (const SingleByteCodePage* page = SingleByteCodePage::Of(encoding))
        return page->DecodeExactly(bytes);
    if (DoubleByteCodePage* page = DoubleByteCodePage::Of(encoding))
        return page->DecodeExactly(bytes);
    std::optional<QString> text = DecodeStrictly(bytes, encoding);
    if (!text)
        return text;
    // Encoded again without a mark. A decoder that drops or replaces a byte gives text whose bytes
    // differ from the input, so the comparison fails.
    const std::optional<QByteArray> again = Encode(*text, encoding, false);
    if (!again || *again != bytes)
        return std::nullopt;
    return text;
}

std::optional<DecodedText> ReadExactly(const QByteArray& bytes, const QByteArray& encoding)
{
    // ByteOrderMark stays false: no mark is looked for or stripped here.
    if (std::optional<QString> text = DecodeExactly(bytes, encoding))
        return DecodedText { *text, encoding, false };
    return std::nullopt;
}

QString DecodeMarkedUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(Utf8Encoding,
        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    // On any error the whole input is decoded again with byte escapes, so a file marked as UTF-8
    // always reads as UTF-8.
    return decoder.hasError() ? DecodeUtf8Escaped(bytes) : text;
}

QByteArray ByteOrderMarkOf(const QByteArray& encoding)
{
    if (encoding == Utf8Encoding)
        return QByteArrayLiteral("\xEF\xBB\xBF");
    if (encoding == Utf16LeEncoding)
        return QByteArrayLiteral("\xFF\xFE");
    if (encoding == Utf16BeEncoding)
        return QByteArrayLiteral("\xFE\xFF");
    return {};
}

bool IsUnicode(const QByteArray& encoding)
{
    return encoding == Utf8Encoding || encoding == Utf16LeEncoding || encoding == Utf16BeEncoding;
}

bool IsUtf8(const QByteArray& encoding)
{
    return encoding == Utf8Encoding;
}

bool StartsWithByteOrderMark(QByteArrayView bytes)
{
    for (const char* encoding : { Utf8Encoding, Utf16LeEncoding, Utf16BeEncoding }) {
        if (bytes.startsWith(ByteOrderMarkOf(encoding)))
            return true;
    }
    return false;
}

bool ReadsBackAs(QStringDecoder& decoder, QByteArrayView bytes, QStringView text)
{
    const QString again = decoder.decode(bytes);
    return !decoder.hasError() && again == text;
}

std::optional<DecodedText> DecodeTextAs(const QByteArray& bytes, const QByteArray& encoding)
{
    const QByteArray mark = ByteOrderMarkOf(encoding);
    // `marked` is true only for an encoding that has a mark and bytes that start with it; only
    // then is the mark cut off before decoding.
    const bool marked = !mark.isEmpty() && bytes.startsWith(mark);
    const QByteArrayView rest = QByteArrayView(bytes).sliced(marked ? mark.size() : 0);
    if (encoding == Utf8Encoding && marked)
        return DecodedText { DecodeMarkedUtf8(rest), encoding, true };
    // UTF-16, and UTF-8 without a mark, are decoded strictly. A second mark right after the first
    // stays in the text as U+FEFF.
    if (IsUnicode(encoding)) {
        if (std::optional<QString> text = DecodeStrictly(rest, encoding))
            return DecodedText { *text, encoding, marked };
        return std::nullopt;
    }
    // Other encodings get the whole input, because they have no mark to strip.
    return ReadExactly(bytes, encoding);
}

std::optional<QByteArray> EncodeText(
    const QString& text, const QByteArray& encoding, bool byteOrderMark)
{
    std::optional<QByteArray> bytes = Encode(text, encoding, byteOrderMark);
    // UTF-8 and UTF-16 results are returned without being read back, since their encoders do not
    // substitute characters.
    if (!bytes || IsUnicode(encoding))
        return bytes;
    const qsizetype mark = byteOrderMark ? ByteOrderMarkOf(encoding).size() : 0;
    QStringDecoder decoder(encoding.constData(), QStringConverter::Flag::Stateless);
    // Bytes that decode to anything other than `text`, a look-alike for one, are refused.
    if (!ReadsBackAs(decoder, QByteArrayView(*bytes).sliced(mark), text))
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> EncodeLines(const QStringList& lines, const FileFormat& format,
    const QByteArray& encoding, bool byteOrderMark)
{
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    // Other encodings are joined into one string, because EncodeText reads the whole result back
    // against the text.
    if (!IsUnicode(encoding)) {
        QString text;
        text.reserve(size);
        for (qsizetype i = 0; i < lines.size(); ++i)
            text.append(lines.at(i)).append(LineEndCharacters(format.LineEndOf(int(i))));
        return EncodeText(text, encoding, byteOrderMark);
    }
    // Line by line: a file's worth of text is never put together first.
    return EncodeInto(encoding, byteOrderMark, size, [&](QStringEncoder& encoder, char* out) {
        const bool utf8 = encoding == Utf8Encoding;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // UTF-8 lines go through AppendUtf8Escaped, so escapes from a broken file marked as
            // UTF-8 become their bytes again. UTF-16 lines go to the encoder as they are.
            out = utf8 ? AppendUtf8Escaped(encoder, out, lines.at(i))
                       : encoder.appendToBuffer(out, lines.at(i));
            out = encoder.appendToBuffer(out, LineEndCharacters(format.LineEndOf(int(i))));
        }
        return out;
    });
}
