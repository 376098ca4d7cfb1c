/*
 * Decodes UTF-8 that may contain bytes outside any well-formed sequence, turning each such byte
 * into a lone low surrogate equal to 0xDC00 plus the byte, and writes such text back with each
 * escape as its byte again. Runs of well-formed bytes go through the UTF-8 converter in one piece.
 * IsByteEscape tells a real surrogate pair from an escape, so a character above U+FFFF is never
 * taken for an escape.
 */
#include "escapedutf8.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// Only bytes 0x80 to 0xFF can need an escape, because any byte below 0x80 is well formed on its
// own.
constexpr char16_t FirstEscape = 0xDC80;
constexpr char16_t LastEscape = 0xDCFF;

// Length of the well-formed UTF-8 sequence at `bytes`, or 0 when its first byte starts none
// (the table of well-formed byte sequences of the Unicode standard).
qsizetype SequenceLength(const uchar* bytes, qsizetype available)
{
    const uchar first = bytes[0];
    if (first < 0x80)
        return 1;
    qsizetype length = 0;
    uchar low = 0x80, high = 0xBF;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        if (first == 0xE0)
            low = 0xA0;
        if (first == 0xED)
            high = 0x9F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        // F0 needs 90 or above after it, against overlong forms. F4 allows at most 8F, which keeps
        // the code point at or below U+10FFFF. C0, C1 and F5 to FF never start a sequence.
        length = 4;
        if (first == 0xF0)
            low = 0x90;
        if (first == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the input counts as broken, so its first byte is escaped.
    if (available < length || bytes[1] < low || bytes[1] > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (bytes[i] < 0x80 || bytes[i] > 0xBF)
            return 0;
    }
    return length;
}

} // namespace

QString DecodeUtf8Escaped(QByteArrayView bytes)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.data());
    QStringDecoder utf8(QStringConverter::Utf8,
        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text;
    text.reserve(bytes.size());
    qsizetype runStart = 0;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype length = SequenceLength(data + i, bytes.size() - i);
        if (length > 0) {
            i += length;
            continue;
        }
        text += utf8.decode(bytes.sliced(runStart, i - runStart));
        // The broken byte 0xFF becomes U+DCFF, for example.
        text += QChar(char16_t(0xDC00 + data[i]));
        runStart = ++i;
    }
    text += utf8.decode(bytes.sliced(runStart));
    return text;
}

// A lone low surrogate of the escape range: one that does not follow a high surrogate.
bool IsByteEscape(QStringView text, qsizetype index)
{
    const char16_t c = text.at(index).unicode();
    // U+10080 is stored as D800 DC80. That DC80 follows a high surrogate, so it is part of a real
    // character and not an escape.
    return c >= FirstEscape && c <= LastEscape
        && (index == 0 || !QChar::isHighSurrogate(text.at(index - 1).unicode()));
}

bool HasByteEscapes(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsByteEscape(text, i))
            return true;
    }
    return false;
}

char* AppendUtf8Escaped(QStringEncoder& encoder, char* out, QStringView text)
{
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!IsByteEscape(text, i))
            continue;
        out = encoder.appendToBuffer(out, text.sliced(runStart, i - runStart));
        *out++ = char(text.at(i).unicode() - 0xDC00);
        runStart = i + 1;
    }
    return encoder.appendToBuffer(out, text.sliced(runStart));
}
