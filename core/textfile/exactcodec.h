#pragma once

#include "textformat.h"

#include <QByteArrayView>
#include <optional>

class QStringDecoder;

// Text to bytes and back in a named encoding, exactly or not at all: a converter that skips,
// replaces or makes up a character never passes for one that reads the file.
inline constexpr char Utf8Encoding[] = "UTF-8";
inline constexpr char Utf16LeEncoding[] = "UTF-16LE";
inline constexpr char Utf16BeEncoding[] = "UTF-16BE";

// UTF-8 and UTF-16 encode every character they do not refuse exactly: their results need no
// check by decoding again.
bool IsUnicode(const QByteArray& encoding);
bool IsUtf8(const QByteArray& encoding);
// The byte order mark of UTF-8 or UTF-16; empty for any other encoding.
QByteArray ByteOrderMarkOf(const QByteArray& encoding);
bool StartsWithByteOrderMark(QByteArrayView bytes);

// Some converters write a look-alike for a character they lack instead of failing: only bytes
// that decode back to the very text count. The decoder keeps any error it meets.
bool ReadsBackAs(QStringDecoder& decoder, QByteArrayView bytes, QStringView text);

// The bytes decoded without a decoding error, or nothing.
std::optional<QString> DecodeStrictly(QByteArrayView bytes, const QByteArray& encoding);
// Decodes only when the bytes are exactly what encoding the result gives back.
std::optional<QString> DecodeExactly(const QByteArray& bytes, const QByteArray& encoding);
// UTF-8 after its mark: the mark is believed, and bytes that break the rules are kept as escapes.
QString DecodeMarkedUtf8(QByteArrayView bytes);

struct DecodedText {
    QString Text;
    QByteArray Encoding;
    bool ByteOrderMark = false;
};

// The bytes read in a code page without a mark, only where they decode exactly.
std::optional<DecodedText> ReadExactly(const QByteArray& bytes, const QByteArray& encoding);
// `bytes` read in `encoding` (after its byte order mark, if they start with one), or an empty
// result when they do not decode to text that gives back the very bytes.
std::optional<DecodedText> DecodeTextAs(const QByteArray& bytes, const QByteArray& encoding);

// `text` in `encoding` (with its byte order mark when asked), or an empty result when the
// encoding cannot hold every character of it exactly.
std::optional<QByteArray> EncodeText(
    const QString& text, const QByteArray& encoding, bool byteOrderMark);

// The lines, each followed by its line end from `format`, in `encoding`; an empty result when
// the encoding cannot hold every character exactly.
std::optional<QByteArray> EncodeLines(const QStringList& lines, const FileFormat& format,
    const QByteArray& encoding, bool byteOrderMark);
