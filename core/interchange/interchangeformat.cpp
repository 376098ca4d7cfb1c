/*
 * Picks an interchange format from a name or a file's suffix, and sends writing, reading and the
 * check for units a format cannot carry to the XLIFF or PO code. Each dispatch tests for Xliff and
 * treats anything else as PO, so any value other than Xliff takes the PO path.
 */
#include "interchangeformat.h"

#include "pofile.h"
#include "xlifffile.h"

#include <QFileInfo>

std::optional<InterchangeFormat> FormatNamed(QStringView name)
{
    if (name.compare(u"xliff", Qt::CaseInsensitive) == 0)
        return InterchangeFormat::Xliff;
    if (name.compare(u"po", Qt::CaseInsensitive) == 0)
        return InterchangeFormat::Po;
    return std::nullopt;
}

std::optional<InterchangeFormat> FormatOfPath(const QString& path)
{
    // Lower-cased, so "Strings.XLF" is read as XLIFF; a path without a suffix gives nothing.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"xlf" || suffix == u"xliff")
        return InterchangeFormat::Xliff;
    if (suffix == u"po" || suffix == u"pot")
        return InterchangeFormat::Po;
    return std::nullopt;
}

QString FormatSuffix(InterchangeFormat format)
{
    return format == InterchangeFormat::Xliff ? QStringLiteral(".xlf") : QStringLiteral(".po");
}

QStringList UnitsFormatCannotCarry(const TranslationDocument& document, InterchangeFormat format)
{
    // PO escapes every control character, so only XLIFF ever leaves units out.
    return format == InterchangeFormat::Xliff ? UnitsXmlCannotCarry(document) : QStringList();
}

QStringList LeaveOutUncarried(TranslationDocument& document, InterchangeFormat format)
{
    const QStringList left = UnitsFormatCannotCarry(document, format);
    // Removes by id, so the ids returned and the units dropped are the same set.
    document.Units.removeIf(
        [&left](const TranslationUnit& unit) { return left.contains(unit.Id); });
    return left;
}

QByteArray WriteDocument(
    const TranslationDocument& document, InterchangeFormat format, const QDateTime& written)
{
    return format == InterchangeFormat::Xliff ? WriteXliff(document) : WritePo(document, written);
}

DocumentRead ReadDocument(const QByteArray& bytes, InterchangeFormat format)
{
    return format == InterchangeFormat::Xliff ? ReadXliff(bytes) : ReadPo(bytes);
}
