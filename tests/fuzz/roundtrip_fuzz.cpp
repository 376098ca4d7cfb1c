// Any bytes as a language file: read them, write the lines back in the format read, read again.
// The lines must survive, the bytes too where the file ended with a line end, and replacing one
// value must change the bytes of that line only.
#include "exactcodec.h"
#include "languagefile.h"

#include <cstdlib>

namespace {

void Require(bool condition, const char* what)
{
    if (!condition) {
        fprintf(stderr, "violated: %s\n", what);
        abort();
    }
}

// Lines `from` to `to` - 1 of the file as text, each with its line end.
QString Joined(const QStringList& lines, const FileFormat& format, qsizetype from, qsizetype to)
{
    QString text;
    for (qsizetype i = from; i < to; ++i)
        text.append(lines.at(i)).append(LineEndCharacters(format.LineEndOf(int(i))));
    return text;
}

// Written bytes come back as the lines: read as a reader finds them, or, for a legacy code page
// whose guess may change with the text, read in that code page.
bool ReadsBack(const QByteArray& bytes, const QStringList& lines, const FileFormat& format)
{
    const ReadResult again = ParseLanguageFile(bytes);
    if (again.Lines == lines)
        return true;
    return !IsUnicode(format.Encoding) && !IsUnicode(again.Format.Encoding)
        && ParseLanguageFile(bytes, format.Encoding).Lines == lines;
}

// A format that cannot hold the lines refuses them; the conversion the user is then offered
// must hold them.
std::optional<QByteArray> EncodeOrConvert(const QStringList& lines, const FileFormat& format)
{
    if (std::optional<QByteArray> bytes = EncodeLanguageFile(lines, format)) {
        Require(ReadsBack(*bytes, lines, format), "lines read back");
        return bytes;
    }
    const FileFormat unicode = UnicodeFormatFor(lines, format);
    const std::optional<QByteArray> converted = EncodeLanguageFile(lines, unicode);
    Require(converted.has_value(), "conversion holds the lines");
    Require(ParseLanguageFile(*converted).Lines == lines, "converted lines read back");
    return std::nullopt;
}

// Unchanged lines are copied from the bytes read; that must give what encoding them again gives.
void CopyingEqualsEncoding(const QStringList& lines, const FileFormat& format)
{
    FileFormat withoutSource = format;
    withoutSource.Source.reset();
    Require(EncodeLanguageFile(lines, format) == EncodeLanguageFile(lines, withoutSource),
        "copied bytes equal encoded bytes");
}

// A save that had to be converted rewrites every line; that is the one exception.
void ReplacingOneValueChangesOnlyItsLine(
    const ReadResult& read, const QByteArray& bytes, bool endedWithLineEnd)
{
    qsizetype index = -1;
    for (qsizetype i = 0; i < read.Lines.size() && index < 0; ++i) {
        if (read.Lines.at(i).contains(QLatin1Char('=')))
            index = i;
    }
    if (index < 0)
        return;
    QStringList edited = read.Lines;
    const QString& line = edited.at(index);
    edited[index] = line.left(line.indexOf(QLatin1Char('=')) + 1) + QStringLiteral("value");
    CopyingEqualsEncoding(edited, read.Format);
    const std::optional<QByteArray> again = EncodeOrConvert(edited, read.Format);
    if (!again)
        return;
    const std::optional<QByteArray> before = EncodeText(
        Joined(read.Lines, read.Format, 0, index), read.Format.Encoding, read.Format.ByteOrderMark);
    const std::optional<QByteArray> after = EncodeText(
        Joined(read.Lines, read.Format, index + 1, read.Lines.size()), read.Format.Encoding, false);
    if (!before || !after)
        return;
    Require(again->startsWith(*before) && bytes.startsWith(*before), "lines before unchanged");
    if (endedWithLineEnd)
        Require(again->endsWith(*after) && bytes.endsWith(*after), "lines after unchanged");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ReadResult read = ParseLanguageFile(bytes);
    if (!read.Ok())
        return 0;
    const std::optional<QByteArray> written = EncodeOrConvert(read.Lines, read.Format);
    const bool endedWithLineEnd
        = read.Format.LineEnds.isEmpty() || read.Format.LineEnds.last() != LineEnd::None;
    if (endedWithLineEnd)
        Require(written == bytes, "same bytes");
    ReplacingOneValueChangesOnlyItsLine(read, bytes, endedWithLineEnd);
    return 0;
}
