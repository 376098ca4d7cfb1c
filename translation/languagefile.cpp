#include "languagefile.h"

#include "linelist.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("LanguageFile", text);
}

LineEnd MostCommon(const std::array<int, 4>& counts)
{
    LineEnd most = LineEnd::Lf;
    for (LineEnd end : { LineEnd::CrLf, LineEnd::Cr }) {
        if (counts[size_t(end)] > counts[size_t(most)])
            most = end;
    }
    return most;
}

} // namespace

ReadResult ParseLanguageFile(const QByteArray& bytes)
{
    const DecodedText decoded = DecodeText(bytes);
    ReadResult result;
    result.Format.Encoding = decoded.Encoding;
    result.Format.ByteOrderMark = decoded.ByteOrderMark;

    const QString& text = decoded.Text;
    const QChar* const data = text.constData();
    const qsizetype size = text.size();
    std::array<int, 4> counts {};
    qsizetype start = 0;
    while (start < size) {
        if (result.Lines.size() == LineList::MaxLines)
            return { {}, {}, Tr("The file has more than 32,767 lines.") };
        qsizetype end = start;
        while (end < size && data[end] != u'\n' && data[end] != u'\r')
            ++end;
        LineEnd lineEnd = LineEnd::None;
        qsizetype next = end;
        if (end < size && data[end] == u'\n') {
            lineEnd = LineEnd::Lf;
            next = end + 1;
        } else if (end < size) {
            const bool crLf = end + 1 < size && data[end + 1] == u'\n';
            lineEnd = crLf ? LineEnd::CrLf : LineEnd::Cr;
            next = end + (crLf ? 2 : 1);
        }
        result.Lines.append(text.sliced(start, end - start));
        result.Format.LineEnds.append(lineEnd);
        ++counts[size_t(lineEnd)];
        start = next;
    }
    result.Format.DefaultLineEnd = MostCommon(counts);
    return result;
}

// Whether the written bytes read back as these very lines. A mark of UTF-8 or UTF-16 names its
// encoding, and UTF-8 without one is read as UTF-8 unless the text begins with what looks like a
// mark; any other encoding is found again only by reading.
bool ReadsBack(const QByteArray& bytes, const QStringList& lines, const QByteArray& encoding,
    bool byteOrderMark)
{
    if (byteOrderMark && IsUnicode(encoding))
        return true;
    if (encoding == "UTF-8")
        return lines.isEmpty() || !lines.first().startsWith(QChar(0xFEFF));
    return ParseLanguageFile(bytes).Lines == lines;
}

EncodedFile EncodeLanguageFile(const QStringList& lines, const FileFormat& format)
{
    // UTF-8 holds every character; UTF-16 also holds a lone surrogate, which UTF-8 cannot. The
    // bytes must also read back as these lines: a file read byte by byte as windows-1252 may
    // look like UTF-16 once a line end is added.
    FileFormat written = format;
    for (const auto& [encoding, mark] : { std::pair(format.Encoding, format.ByteOrderMark),
             std::pair(QByteArrayLiteral("UTF-8"), true),
             std::pair(QByteArrayLiteral("UTF-16LE"), true) }) {
        const std::optional<QByteArray> bytes = EncodeLines(lines, format, encoding, mark);
        if (bytes && ReadsBack(*bytes, lines, encoding, mark)) {
            written.Encoding = encoding;
            written.ByteOrderMark = mark;
            return { *bytes, written };
        }
    }
    Q_UNREACHABLE();
    return {};
}

QString NewFilePath(const QString& originalPath)
{
    return originalPath + QStringLiteral(".New");
}

bool FileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

ReadResult ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { {}, {}, Tr("The file cannot be opened: %1").arg(file.errorString()) };
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return { {}, {}, Tr("The file cannot be read: %1").arg(file.errorString()) };
    return ParseLanguageFile(bytes);
}

WriteResult WriteLines(const QString& path, const QStringList& lines, const FileFormat& format)
{
    const EncodedFile encoded = EncodeLanguageFile(lines, format);
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly)
        && file.write(encoded.Bytes) == encoded.Bytes.size() && file.commit();
    if (!written)
        return { format, Tr("The file cannot be written: %1").arg(file.errorString()) };
    return { encoded.Format, {} };
}
