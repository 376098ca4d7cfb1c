#include "splicedlines.h"

#include "encodingnames.h"
#include "escapedutf8.h"
#include "exactcodec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <cstring>

namespace {

using ByteRange = QPair<qsizetype, qsizetype>;

// Encodings whose lines can be cut apart at their line end bytes and put together again: those
// that write ASCII as ASCII without shifting state (not ISO-2022, HZ or UTF-7), and UTF-16.
bool CanSplice(const QByteArray& encoding)
{
    if (IsUnicode(encoding))
        return true;
    const QByteArray name = encoding.toUpper();
    return !name.contains("2022") && !name.startsWith("HZ") && !name.startsWith("UTF-")
        && KeepsAscii(encoding);
}

// Where each line's text lies in the bytes, line ends left out, cut as the reader cuts the text:
// at CR LF, LF or a lone CR, in code units of one byte, or two for UTF-16.
// One byte a code unit: memchr finds the line ends, a file's worth at a time.
QVector<ByteRange> ByteLineRanges(const QByteArray& bytes, qsizetype start)
{
    QVector<ByteRange> ranges;
    const char* const data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype at = start;
    while (at < size) {
        const auto* lf = static_cast<const char*>(memchr(data + at, '\n', size_t(size - at)));
        const qsizetype lineFeed = lf ? lf - data : size;
        const auto* cr = static_cast<const char*>(memchr(data + at, '\r', size_t(lineFeed - at)));
        if (cr) {
            ranges.append({ at, cr - data });
            at = cr - data + 1;
            if (at == lineFeed)
                ++at;
        } else {
            ranges.append({ at, lineFeed });
            at = lineFeed + 1;
        }
    }
    return ranges;
}

QVector<ByteRange> LineRanges(const QByteArray& bytes, qsizetype start, const QByteArray& encoding)
{
    if (!encoding.startsWith("UTF-16"))
        return ByteLineRanges(bytes, start);
    const int unit = 2;
    const int low = encoding == "UTF-16BE" ? 1 : 0;
    const auto codeUnit = [&](qsizetype at) -> int {
        if (bytes.at(at + 1 - low) != 0)
            return 0x100;
        return uchar(bytes.at(at + low));
    };
    QVector<ByteRange> ranges;
    const qsizetype size = bytes.size() - (bytes.size() - start) % unit;
    qsizetype lineStart = start;
    qsizetype at = start;
    while (at < size) {
        const int c = codeUnit(at);
        if (c != '\r' && c != '\n') {
            at += unit;
            continue;
        }
        ranges.append({ lineStart, at });
        at += unit;
        if (c == '\r' && at < size && codeUnit(at) == '\n')
            at += unit;
        lineStart = at;
    }
    if (lineStart < size)
        ranges.append({ lineStart, size });
    return ranges;
}

class LineEncoder {
public:
    explicit LineEncoder(const QByteArray& encoding)
        : m_utf8(IsUtf8(encoding))
        , m_unicode(IsUnicode(encoding))
        , m_encoder(encoding.constData(), QStringConverter::Flag::Stateless)
        , m_decoder(encoding.constData(), QStringConverter::Flag::Stateless)
    {
    }

    // Appends the line's bytes; false when the encoding cannot store it exactly.
    bool Append(QByteArray& bytes, QStringView line)
    {
        const qsizetype before = bytes.size();
        bytes.resize(before + m_encoder.requiredSpace(line.size()));
        char* start = bytes.data() + before;
        char* end = m_utf8 ? AppendUtf8Escaped(m_encoder, start, line)
                           : m_encoder.appendToBuffer(start, line);
        bytes.truncate(end - bytes.constData());
        if (m_encoder.hasError())
            return false;
        return m_unicode || ReadsBackAs(m_decoder, QByteArrayView(bytes).sliced(before), line);
    }

private:
    bool m_utf8;
    bool m_unicode;
    QStringEncoder m_encoder;
    QStringDecoder m_decoder;
};

// Lines not edited still share their text with the lines read: no character needs comparing.
bool SameText(const QString& line, const QString& read)
{
    return (line.constData() == read.constData() && line.size() == read.size()) || line == read;
}

// A line end is at most four bytes: a loop compares them in less time than a call to memcmp,
// which would run once for each line of the file.
bool StartsWithLineEnd(const char* bytes, const QByteArray& lineEnd)
{
    for (qsizetype i = 0; i < lineEnd.size(); ++i) {
        if (bytes[i] != lineEnd.at(i))
            return false;
    }
    return true;
}

} // namespace

Splice EncodeSpliced(const QStringList& lines, const FileFormat& format, QByteArray& bytes,
    QVector<ByteRange>& ranges)
{
    const SourceBytes* source = format.Source.get();
    if (!source || !CanSplice(format.Encoding))
        return Splice::NotPossible;
    const QByteArray mark = format.ByteOrderMark ? ByteOrderMarkOf(format.Encoding) : QByteArray();
    if (!source->Bytes.startsWith(mark))
        return Splice::NotPossible;
    if (source->LineRanges.isEmpty())
        source->LineRanges = LineRanges(source->Bytes, mark.size(), format.Encoding);
    const QVector<ByteRange>& read = source->LineRanges;
    if (read.size() != source->Lines.size())
        return Splice::NotPossible;

    LineEncoder encoder(format.Encoding);
    std::array<QByteArray, 4> lineEnds;
    for (const LineEnd end : { LineEnd::Lf, LineEnd::CrLf, LineEnd::Cr })
        encoder.Append(lineEnds[size_t(end)], LineEndCharacters(end));

    // Unchanged lines that follow each other in the source, line ends included, are copied as
    // one run: most of a file goes out in a few copies instead of one per line.
    const QByteArray& sourceBytes = source->Bytes;
    qsizetype runStart = 0;
    qsizetype runEnd = 0;
    const auto copyRun = [&] {
        bytes.append(sourceBytes.constData() + runStart, runEnd - runStart);
        runStart = runEnd = 0;
    };
    bytes = mark;
    bytes.reserve(sourceBytes.size() + 64);
    ranges.clear();
    ranges.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const QByteArray& lineEnd = lineEnds[size_t(format.LineEndOf(int(i)))];
        const qsizetype start = bytes.size() + (runEnd - runStart);
        const int from = format.SourceLineOf(int(i));
        if (from >= 0 && from < source->Lines.size() && SameText(line, source->Lines.at(from))) {
            const ByteRange& range = read.at(from);
            const qsizetype next
                = from + 1 < read.size() ? read.at(from + 1).first : sourceBytes.size();
            const bool endAsRead = next - range.second == lineEnd.size()
                && StartsWithLineEnd(sourceBytes.constData() + range.second, lineEnd);
            if (runEnd != range.first) {
                copyRun();
                runStart = range.first;
            }
            runEnd = range.second;
            ranges.append({ start, start + range.second - range.first });
            if (endAsRead) {
                runEnd = next;
                continue;
            }
            copyRun();
        } else {
            copyRun();
            if (!encoder.Append(bytes, line))
                return Splice::CannotStore;
            ranges.append({ start, bytes.size() });
        }
        bytes.append(lineEnd);
    }
    copyRun();
    return Splice::Done;
}
