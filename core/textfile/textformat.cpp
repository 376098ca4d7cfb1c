/*
 * Maps a FileFormat to the characters written after each line and to the names a person reads, and
 * answers, for any line, which line end it takes and which source line it was read as. Lines past
 * the stored lists fall back to the format's defaults.
 */
#include "textformat.h"

// LineEnd::None, and any value the switch does not list, give an empty view, so a line without a
// line end gets nothing after its text.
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

QString DescribeEncoding(const FileFormat& format)
{
    const QString encoding = QString::fromLatin1(format.Encoding);
    return format.ByteOrderMark ? encoding + QStringLiteral(" with byte order mark") : encoding;
}

QString DescribeLineEnds(const FileFormat& format)
{
    const auto name = [](LineEnd end) {
        switch (end) {
        case LineEnd::CrLf:
            return QStringLiteral("CR LF");
        case LineEnd::Cr:
            return QStringLiteral("CR");
        default:
            return QStringLiteral("LF");
        }
    };
    QStringList seen;
    // Kinds are listed in this order, whatever order the lines use. A file with LF and CR LF lines
    // reads "mixed line ends (CR LF, LF)"; None entries are never listed.
    for (LineEnd end : { LineEnd::CrLf, LineEnd::Lf, LineEnd::Cr }) {
        if (format.LineEnds.contains(end))
            seen.append(name(end));
    }
    // With one kind or none seen, the default line end is named, and a None default reads as LF.
    if (seen.size() > 1)
        return QStringLiteral("mixed line ends (%1)").arg(seen.join(QStringLiteral(", ")));
    return name(format.DefaultLineEnd);
}

QString DescribeFormat(const FileFormat& format)
{
    return DescribeEncoding(format) + QStringLiteral(", ") + DescribeLineEnds(format);
}

LineEnd FileFormat::LineEndOf(int line) const
{
    const LineEnd own = line >= 0 && line < LineEnds.size() ? LineEnds.at(line) : LineEnd::None;
    return own == LineEnd::None ? DefaultLineEnd : own;
}

int FileFormat::SourceLineOf(int line) const
{
    if (SourceLines.isEmpty())
        return line;
    return line >= 0 && line < SourceLines.size() ? SourceLines.at(line) : -1;
}

bool FileFormat::operator==(const FileFormat& other) const
{
    // Source, SourceLines and ChosenByUser are left out of the comparison.
    return Encoding == other.Encoding && ByteOrderMark == other.ByteOrderMark
        && LineEnds == other.LineEnds && DefaultLineEnd == other.DefaultLineEnd;
}
