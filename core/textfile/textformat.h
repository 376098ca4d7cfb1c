#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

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
    // For each line, the line of Source it was read as, or -1 for a line added since; empty when
    // every line stands at the index it was read at.
    QVector<int> SourceLines;

    LineEnd LineEndOf(int line) const;
    int SourceLineOf(int line) const;
    bool operator==(const FileFormat& other) const;
};

QStringView LineEndCharacters(LineEnd end);

// How a format reads to a person: "windows-1251, CR LF", "UTF-8 with byte order mark, LF",
// "UTF-8, mixed line ends (CR LF, LF)".
QString DescribeEncoding(const FileFormat& format);
QString DescribeLineEnds(const FileFormat& format);
QString DescribeFormat(const FileFormat& format);
