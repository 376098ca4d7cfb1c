#include "markupdialect.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

QStringView ValueOf(const QString& line)
{
    const qsizetype equals = line.indexOf(u'=');
    const QStringView trimmed = QStringView(line).trimmed();
    if (equals < 0 || trimmed.startsWith(u';') || trimmed.startsWith(u'#'))
        return {};
    return QStringView(line).sliced(equals + 1);
}

// "%n" before a capital, another placeholder or the end of the value: a line break, for no name
// starts that way.
bool BreaksLinesWithPercentN(QStringView value)
{
    static const QRegularExpression lineBreak(QStringLiteral("%n(?:[A-Z%]|$)"));
    return value.contains(lineBreak);
}

bool HoldsPrintfConversion(QStringView value)
{
    static const QRegularExpression conversion(
        QStringLiteral("%[-+#0]*[0-9]*(?:\\.[0-9]+)?(?:l|ll|h)?[sdiufx](?![A-Za-z])"));
    return value.contains(conversion);
}

} // namespace

MarkupDialect MarkupDialectOf(const QString& fileName, const QStringList& lines)
{
    if (fileName.endsWith(QLatin1String(".isl"), Qt::CaseInsensitive))
        return MarkupDialect::Installer;
    const bool installerLayout = std::any_of(lines.begin(), lines.end(), [](const QString& line) {
        return QStringView(line).trimmed().compare(u"[LangOptions]", Qt::CaseInsensitive) == 0;
    });
    if (installerLayout)
        return MarkupDialect::Installer;
    bool breaksLines = false;
    for (const QString& line : lines) {
        // Both forms start with a percent sign; most lines hold none, and the regular expressions
        // run over every value were a tenth of a Load.
        if (!line.contains(u'%'))
            continue;
        const QStringView value = ValueOf(line);
        if (HoldsPrintfConversion(value))
            return MarkupDialect::General;
        breaksLines = breaksLines || BreaksLinesWithPercentN(value);
    }
    return breaksLines ? MarkupDialect::Installer : MarkupDialect::General;
}
