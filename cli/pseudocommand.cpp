/*
 * Writes a pseudo-translation of an original to the file -o names, never over the original. Pseudo
 * checks -o, --expand and --encoding, claims the output, then reads the original. PseudoLines runs
 * each key's value through PseudoTranslate and leaves every other line, and every setting, as it
 * stands. PseudoFormat keeps the original's layout in the encoding asked for. The Stores test
 * built from that encoding tells PseudoTranslate which characters the written file can hold.
 */
#include "pseudocommand.h"

#include "encodability.h"
#include "encodingnames.h"
#include "exactcodec.h"
#include "exitstatus.h"
#include "iniline.h"
#include "pseudotranslation.h"
#include "readinputs.h"
#include "safeoutput.h"

#include <QCommandLineParser>
#include <algorithm>

namespace {

// Holds the default value 30, so a value is always present and toInt only fails on text that is
// not a number.
const QCommandLineOption ExpandOption(QStringLiteral("expand"),
    QStringLiteral("pseudo: lengthen each value by <percent> of its length (default 30)."),
    QStringLiteral("percent"), QStringLiteral("30"));
const QCommandLineOption EncodingOption(QStringLiteral("encoding"),
    QStringLiteral("pseudo: write in <name> (default: the original's encoding)."),
    QStringLiteral("name"));

// The original's layout and line ends in the encoding asked for. A Unicode file in another
// encoding than the original's starts with its byte order mark, which names it before any code
// page the file declares.
FileFormat PseudoFormat(const FileFormat& original, const QByteArray& encoding)
{
    // Asking for the original's own encoding changes nothing but Source. For example, a UTF-16
    // file written as UTF-8 gets a byte order mark, and a UTF-8 file written as UTF-8 keeps its
    // own setting for the mark.
    FileFormat format = original;
    format.Source.reset();
    if (encoding != original.Encoding) {
        format.Encoding = encoding;
        format.ByteOrderMark = IsUnicode(encoding);
    }
    return format;
}

// Values without a letter are numbers and codes ("1252", "$0409"), and an installer's options
// name its fonts and code page: the program reads them, no one sees them.
bool IsSetting(QStringView section, QStringView value)
{
    // The section name matches in any case. An empty value has no letter either, so it stays
    // empty.
    return section.compare(u"LangOptions", Qt::CaseInsensitive) == 0
        || std::none_of(value.begin(), value.end(), [](QChar c) { return c.isLetter(); });
}

QStringList PseudoLines(const QStringList& lines, const PseudoOptions& options)
{
    QStringList pseudo;
    pseudo.reserve(lines.size());
    QStringView section;
    for (const QString& line : lines) {
        const IniLine parsed = ParseIniLine(line);
        if (parsed.Kind == IniLineKind::Section)
            section = parsed.Name;
        const QStringView value = QStringView(line).sliced(parsed.Split + 1);
        if (parsed.Kind != IniLineKind::Key || IsSetting(section, value)) {
            pseudo.append(line);
            continue;
        }
        // Everything up to and including the separator is kept as it stands, so keys and spacing
        // are unchanged and only the value is rewritten.
        pseudo.append(line.left(parsed.Split + 1) + PseudoTranslate(value, options));
    }
    return pseudo;
}

int Pseudo(const QCommandLineParser& parser, const QStringList& files)
{
    const QString& originalPath = files.at(0);
    const QString output = parser.value(QStringLiteral("output"));
    bool number = false;
    const int expand = parser.value(ExpandOption).toInt(&number);
    const QByteArray encoding = parser.value(EncodingOption).toLatin1();
    // --expand must be a whole number from 0 to 1000. A value such as "30.5" fails toInt and is
    // refused as a usage error.
    if (output.isEmpty() || !number || expand < 0 || expand > 1000)
        return UsageError(parser, QStringLiteral("pseudo takes -o FILE and --expand 0 to 1000"));
    // An encoding given must be known and must pass KeepsAscii.
    if (!encoding.isEmpty() && !(IsKnownEncoding(encoding) && KeepsAscii(encoding)))
        return UsageError(
            parser, QStringLiteral("unknown encoding: %1").arg(parser.value(EncodingOption)));
    // The original is listed as a file the output may not be, so -o naming the original is refused
    // before anything is read.
    CommandOutput written(output, { originalPath });
    if (!ClaimOrSay(written))
        return Failed;
    const std::optional<ReadResult> original = ReadOrSay(originalPath);
    if (!original)
        return Failed;
    const FileFormat format
        = PseudoFormat(original->Format, encoding.isEmpty() ? original->Format.Encoding : encoding);
    Encodability encodability(format.Encoding);
    PseudoOptions options;
    options.Dialect = MarkupDialectOf(originalPath, original->Lines);
    options.ExpandPercent = expand;
    options.Stores
        = [&encodability](QChar c) { return !encodability.FirstUnstorable(QStringView(&c, 1)); };
    // Fails, with the original's path in the message, when any line holds a character the chosen
    // encoding cannot store.
    return WriteLinesOrSay(written, PseudoLines(original->Lines, options), format, originalPath);
}

} // namespace

CliCommand PseudoCommand()
{
    return { QStringLiteral("pseudo"), QStringLiteral("pseudo ORIGINAL -o FILE"),
        { QStringLiteral("Write a pseudo-translation: each value accented,"),
            QStringLiteral("bracketed and lengthened, its placeholders kept,"),
            QStringLiteral("to find untranslated texts and short labels.") },
        1, 1, { ExpandOption, EncodingOption }, &Pseudo };
}
