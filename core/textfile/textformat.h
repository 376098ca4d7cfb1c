#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <optional>

enum class LineEnd : quint8 {
    None,
    Lf,
    CrLf,
    Cr,
};

// The bytes a file was read from and the lines read from them: a save copies the bytes of every
// line that is still the same instead of encoding it again.
struct SourceBytes {
    QByteArray Bytes;
    QStringList Lines;
    // Where each line's text lies in Bytes, line ends left out: known at once for bytes a save
    // wrote, found on the first save for bytes that were read.
    mutable QVector<QPair<qsizetype, qsizetype>> LineRanges;
};

// How a language file was stored, so that writing it back changes no byte but those of the
// edited values: its encoding, whether it began with a byte order mark, and each line's own
// line end (real files mix CR LF and LF).
struct FileFormat {
    QByteArray Encoding = QByteArrayLiteral("UTF-8");
    bool ByteOrderMark = false;
    QVector<LineEnd> LineEnds;
    // For lines that had none (the last one) or lie beyond LineEnds.
    LineEnd DefaultLineEnd = LineEnd::Lf;
    // The user named the encoding: the file is read back in it, whatever a reader would guess.
    bool ChosenByUser = false;
    // What the file held when it was read or last written; none for a format of other bytes.
    std::shared_ptr<const SourceBytes> Source;

    LineEnd LineEndOf(int line) const;
    bool operator==(const FileFormat& other) const;
};

QStringView LineEndCharacters(LineEnd end);

// How a format reads to a person: "windows-1251, CR LF", "UTF-8 with byte order mark, LF",
// "UTF-8, mixed line ends (CR LF, LF)".
QString DescribeEncoding(const FileFormat& format);
QString DescribeLineEnds(const FileFormat& format);
QString DescribeFormat(const FileFormat& format);

QByteArray ByteOrderMarkOf(const QByteArray& encoding);

struct DecodedText {
    QString Text;
    QByteArray Encoding;
    bool ByteOrderMark = false;
};

// Finds the encoding in which `bytes` decode and encode back to the very same bytes: the one a
// byte order mark names, UTF-16 by its zero bytes, UTF-8, the one the file declares, the legacy
// code page that uchardet guesses, else windows-1252, which maps all 256 byte values.
DecodedText DecodeText(const QByteArray& bytes);
// `bytes` read in `encoding` (after its byte order mark, if they start with one), or an empty
// result when they do not decode to text that gives back the very bytes.
std::optional<DecodedText> DecodeTextAs(const QByteArray& bytes, const QByteArray& encoding);

// `text` in `encoding` (with its byte order mark when asked), or an empty result when the
// encoding cannot hold every character of it exactly.
std::optional<QByteArray> EncodeText(
    const QString& text, const QByteArray& encoding, bool byteOrderMark);

// Whether the encoding is UTF-8 or UTF-16.
bool IsUnicode(const QByteArray& encoding);

// The lines, each followed by its line end from `format`, in `encoding`; an empty result when
// the encoding cannot hold every character exactly.
std::optional<QByteArray> EncodeLines(const QStringList& lines, const FileFormat& format,
    const QByteArray& encoding, bool byteOrderMark);
