/*
 * Chooses the interchange format for a command. A set --format decides alone, even when the path's
 * suffix says otherwise, and the error message names whichever of the two failed.
 */
#include "interchangeoptions.h"

#include "output.h"

#include <QCommandLineParser>

std::optional<InterchangeFormat> FormatOrSay(const QCommandLineParser& parser, const QString& path)
{
    const QString named = parser.value(QStringLiteral("format"));
    const std::optional<InterchangeFormat> format
        = parser.isSet(QStringLiteral("format")) ? FormatNamed(named) : FormatOfPath(path);
    // On failure no value is returned, after the message, so callers only need to test for a
    // value.
    if (!format) {
        Err() << "quillomat-cli: error: "
              << (parser.isSet(QStringLiteral("format"))
                         ? QStringLiteral("--format takes xliff or po, not %1.").arg(named)
                         : QStringLiteral("%1: the suffix tells no format; name one with --format "
                                          "xliff or po.")
                               .arg(path))
              << Qt::endl;
    }
    return format;
}
