#include "languagefile.h"

#include "encodingdetection.h"
#include "safewrite.h"
#include "splicedlines.h"
#include "textcheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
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

// Where a line's text lies in the decoded text, its line end left out.
struct LineSpan {
    qsizetype Start = 0;
    qsizetype End = 0;
};

// The lines of the decoded text, cut out of it from the last one on: as the lines take their
// copies, the text gives its end back to the allocator a piece at a time, for the next lines to
// take that place. A file is never held twice over, once as its text and once as its lines.
// The one line that holds more than half of the text keeps the text's own buffer, its ends cut
// off in place, so that a value of megabytes is not copied once more.
QStringList CutLines(QString text, const QList<LineSpan>& spans)
{
    constexpr qsizetype GivenBackAtOnce = 32 * 1024;
    QStringList lines(spans.size());
    const qsizetype half = text.size() / 2;
    qsizetype dominant = -1;
    for (qsizetype i = spans.size() - 1; i >= 0; --i) {
        const LineSpan span = spans.at(i);
        if (span.End - span.Start > half) {
            dominant = i;
            continue;
        }
        lines[i] = text.sliced(span.Start, span.End - span.Start);
        if (dominant < 0 && text.size() - span.Start >= GivenBackAtOnce) {
            text.truncate(span.Start);
            text.squeeze();
        }
    }
    if (dominant >= 0) {
        const LineSpan span = spans.at(dominant);
        text.truncate(span.End);
        text.remove(0, span.Start);
        lines[dominant] = std::move(text);
    }
    return lines;
}

// ParseLanguageFile, telling too whether any line holds a control character no text holds: the
// search for line ends finds them.
ReadResult Parse(const QByteArray& bytes, const QByteArray& encoding, bool& holdsControls)
{
    std::optional<DecodedText> chosen;
    if (!encoding.isEmpty()) {
        chosen = DecodeTextAs(bytes, encoding);
        if (!chosen) {
            return { {}, {},
                Tr("The file does not read exactly as %1.").arg(QString::fromLatin1(encoding)),
                {} };
        }
    }
    DecodedText decoded = chosen ? std::move(*chosen) : DecodeText(bytes);
    ReadResult result;
    result.Format.Encoding = decoded.Encoding;
    result.Format.ByteOrderMark = decoded.ByteOrderMark;
    result.Format.ChosenByUser = chosen.has_value();
    auto source = std::make_shared<SourceBytes>();
    source->Bytes = bytes;

    const QString& text = decoded.Text;
    const QChar* const data = text.constData();
    const qsizetype size = text.size();
    std::array<int, 4> counts {};
    QList<LineSpan> spans;
    qsizetype start = 0;
    while (start < size) {
        if (spans.size() == MaxFileLines)
            return { {}, {}, Tr("The file has more than 32,767 lines."), {} };
        qsizetype end = NextControl(text, start);
        while (end < size && data[end] != u'\n' && data[end] != u'\r') {
            holdsControls |= NeverInText(data[end].unicode());
            end = NextControl(text, end + 1);
        }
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
        spans.append({ start, end });
        result.Format.LineEnds.append(lineEnd);
        ++counts[size_t(lineEnd)];
        start = next;
    }
    result.Format.DefaultLineEnd = MostCommon(counts);
    result.Lines = CutLines(std::move(decoded.Text), spans);
    source->Lines = result.Lines;
    result.Format.Source = std::move(source);
    return result;
}

} // namespace

ReadResult ParseLanguageFile(const QByteArray& bytes, const QByteArray& encoding)
{
    bool holdsControls = false;
    return Parse(bytes, encoding, holdsControls);
}

// Whether the written bytes read back as these very lines. A byte order mark of UTF-8 or UTF-16
// names its encoding. Without one, what the reader trusts before any declaration or guess (a
// mark, the zero bytes of UTF-16, UTF-8 beyond ASCII) must not take the bytes for other text. A
// legacy code page is read back in the encoding the file declares, uchardet finds or the user
// names, so only those stronger readings are checked for it.
bool ReadsBack(const QByteArray& bytes, const QStringList& lines, const FileFormat& format)
{
    if (format.ChosenByUser || (format.ByteOrderMark && IsUnicode(format.Encoding)))
        return true;
    const bool utf8 = IsUtf8(format.Encoding);
    const bool utf16 = IsUnicode(format.Encoding) && !utf8;
    const bool mayLookOther = utf16 || bytes.contains('\0') || StartsWithByteOrderMark(bytes)
        || (!utf8 && QByteArrayView(bytes).isValidUtf8());
    if (!mayLookOther)
        return true;
    const ReadResult again = ParseLanguageFile(bytes);
    if (again.Lines == lines)
        return true;
    return !IsUnicode(format.Encoding) && !IsUnicode(again.Format.Encoding);
}

std::optional<QByteArray> EncodeLanguageFile(const QStringList& lines, const FileFormat& format)
{
    FileFormat written;
    return EncodeLanguageFile(lines, format, written);
}

std::optional<QByteArray> EncodeLanguageFile(
    const QStringList& lines, const FileFormat& format, FileFormat& written)
{
    std::optional<QByteArray> bytes;
    QByteArray spliced;
    QVector<QPair<qsizetype, qsizetype>> ranges;
    switch (EncodeSpliced(lines, format, spliced, ranges)) {
    case Splice::Done:
        bytes = std::move(spliced);
        break;
    case Splice::CannotStore:
        return std::nullopt;
    case Splice::NotPossible:
        bytes = EncodeLines(lines, format, format.Encoding, format.ByteOrderMark);
        break;
    }
    if (!bytes || !ReadsBack(*bytes, lines, format))
        return std::nullopt;
    written = format;
    written.SourceLines.clear();
    written.Source = std::make_shared<SourceBytes>(SourceBytes { *bytes, lines, ranges });
    return bytes;
}

FileFormat UnicodeFormatFor(const QStringList& lines, const FileFormat& format)
{
    FileFormat unicode = format;
    unicode.ChosenByUser = false;
    unicode.Source.reset();
    unicode.SourceLines.clear();
    unicode.ByteOrderMark = true;
    unicode.Encoding = QByteArrayLiteral("UTF-8");
    if (!EncodeLanguageFile(lines, unicode))
        unicode.Encoding = QByteArrayLiteral("UTF-16LE");
    return unicode;
}

QString NewFilePath(const QString& originalPath)
{
    return originalPath + QStringLiteral(".New");
}

bool FileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

namespace {

std::optional<QByteArray> ReadAll(const QString& path, QString& error, FileStamp* stamp = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = Tr("The file cannot be opened: %1").arg(file.errorString());
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = Tr("The file cannot be read: %1").arg(file.errorString());
        return std::nullopt;
    }
    if (stamp)
        *stamp = StampOfOpenFile(file.handle(), bytes);
    return bytes;
}

} // namespace

ReadResult ReadLines(const QString& path, const QByteArray& encoding)
{
    QString error;
    FileStamp stamp;
    const std::optional<QByteArray> bytes = ReadAll(path, error, &stamp);
    if (!bytes)
        return { {}, {}, error, {} };
    bool holdsControls = false;
    ReadResult read = Parse(*bytes, encoding, holdsControls);
    if (!read.Ok())
        return read;
    const std::optional<QString> binary
        = holdsControls ? WhyNotText(*bytes, read.Lines, read.Format.Encoding) : std::nullopt;
    if (binary)
        return { {}, {}, *binary, {} };
    read.Stamp = stamp;
    return read;
}

std::optional<QByteArray> ReadBytes(const QString& path)
{
    QString error;
    return ReadAll(path, error);
}

QString CannotStoreEveryCharacter(const QByteArray& encoding)
{
    return Tr("%1 cannot store every character of the translation.")
        .arg(QString::fromLatin1(encoding));
}

WriteResult WriteLines(const QString& path, const QStringList& lines, const FileFormat& format)
{
    FileFormat now;
    const std::optional<QByteArray> bytes = EncodeLanguageFile(lines, format, now);
    if (!bytes) {
        return { CannotStoreEveryCharacter(format.Encoding), true, {}, {} };
    }
    const WrittenFile written = WriteFileSafely(path, *bytes);
    if (!written.Ok())
        return { written.Error, false, {}, {} };
    return { {}, false, now, written.Stamp };
}
