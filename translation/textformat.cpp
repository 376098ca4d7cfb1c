#include "textformat.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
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

// Decodes only when the bytes are exactly what encoding the result gives back: a decoder that
// skips, replaces or holds back a byte (a stray second mark, a character two byte sequences share)
// must never win.
std::optional<QString> DecodeExactly(const QByteArray& bytes, const QByteArray& encoding)
{
    std::optional<QString> text = Decode(bytes, encoding);
    if (!text)
        return std::nullopt;
    const std::optional<QByteArray> again = Encode(*text, encoding, false);
    if (!again || *again != bytes)
        return std::nullopt;
    return text;
}

// The lines that hold other than ASCII, up to 16 KiB: the part of a file that tells code pages
// apart, and all that uchardet needs to read of a large file.
QByteArray NonAsciiLines(const QByteArray& bytes)
{
    constexpr qsizetype Limit = 16 * 1024;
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

QByteArray GuessLegacyEncoding(const QByteArray& bytes)
{
    const QByteArray sample = NonAsciiLines(bytes);
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, decltype(&uchardet_delete)> detector(
        uchardet_new(), uchardet_delete);
    if (uchardet_handle_data(detector.get(), sample.constData(), sample.size()) != 0)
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
        const QByteArray mark = ByteOrderMarkOf(encoding);
        if (!bytes.startsWith(mark))
            continue;
        const QByteArrayView rest = QByteArrayView(bytes).sliced(mark.size());
        const bool whole = encoding == Utf8 ? rest.isValidUtf8() : rest.size() % 2 == 0;
        if (!whole)
            continue;
        if (std::optional<QString> text = Decode(rest, encoding))
            return { *text, encoding, true };
    }
    if (QByteArrayView(bytes).isValidUtf8())
        return { QStringDecoder(Utf8).decode(bytes), Utf8, false };
    const QByteArray guess = GuessLegacyEncoding(bytes);
    if (!guess.isEmpty() && guess != FallbackCodePage) {
        if (std::optional<QString> text = DecodeExactly(bytes, guess))
            return { *text, guess, false };
    }
    // windows-1252 maps all 256 byte values one to one, so any bytes come back as they were.
    return { QStringDecoder(FallbackCodePage).decode(bytes), FallbackCodePage, false };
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
        for (qsizetype i = 0; i < lines.size(); ++i) {
            out = encoder.appendToBuffer(out, lines.at(i));
            out = encoder.appendToBuffer(out, LineEndCharacters(format.LineEndOf(int(i))));
        }
        return out;
    });
}
