/*
 * Strips the spaces and tabs around a value, and puts them back around new text.
 */
#include "valuetext.h"

#include "entrychecks.h"

QStringView UnpaddedValue(QStringView value)
{
    const QStringView rest = value.sliced(LeadingBlanks(value).size());
    return rest.chopped(TrailingBlanks(rest).size());
}

QString RepaddedValue(QStringView value, QStringView text)
{
    const QStringView leading = LeadingBlanks(value);
    QString padded = leading.toString();
    padded += text;
    // Trailing blanks are measured after the leading ones, so an all-blank "  " with "x" gives "
    // x", not "  x  ".
    padded += TrailingBlanks(value.sliced(leading.size()));
    return padded;
}
