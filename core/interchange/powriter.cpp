/*
 * Writes a document as PO text: a header entry, then one entry per unit, each after a blank line.
 * The header's fields are continuation strings of its empty msgstr, each ending in an escaped
 * newline.
 */
#include "pofile.h"
#include "postrings.h"

namespace {

QString HeaderField(const QString& name, const QString& value)
{
    return QuotedPoString(name + QStringLiteral(": ") + value + u'\n');
}

QStringList Header(const TranslationDocument& document, const QDateTime& revised)
{
    // The revision date is given in UTC so its offset is fixed at +0000, and language tags take
    // "_" where the document uses "-".
    return { QStringLiteral("msgid \"\""), QStringLiteral("msgstr \"\""),
        HeaderField(QStringLiteral("Project-Id-Version"), document.FileName),
        HeaderField(QStringLiteral("PO-Revision-Date"),
            revised.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm+0000"))),
        HeaderField(QStringLiteral("Last-Translator"), {}),
        HeaderField(QStringLiteral("Language-Team"), {}),
        HeaderField(
            QStringLiteral("Language"), QString(document.TargetLanguage).replace(u'-', u'_')),
        HeaderField(QStringLiteral("MIME-Version"), QStringLiteral("1.0")),
        HeaderField(QStringLiteral("Content-Type"), QStringLiteral("text/plain; charset=UTF-8")),
        HeaderField(QStringLiteral("Content-Transfer-Encoding"), QStringLiteral("8bit")),
        HeaderField(QStringLiteral("X-Source-Language"),
            QString(document.SourceLanguage).replace(u'-', u'_')) };
}

QStringList Entry(const TranslationUnit& unit)
{
    QStringList lines;
    for (const QString& note : unit.Notes)
        lines.append(QStringLiteral("#. ") + note);
    // A fuzzy entry with a non-empty target reads back as NeedsReview.
    if (unit.State == UnitState::NeedsReview)
        lines.append(QStringLiteral("#, fuzzy"));
    if (!unit.PreviousSource.isEmpty())
        lines.append(QStringLiteral("#| msgid ") + QuotedPoString(unit.PreviousSource));
    // ReadPo keeps any entry with a msgctxt, so a unit with an empty source still comes back.
    lines.append(QStringLiteral("msgctxt ") + QuotedPoString(unit.Id));
    lines.append(QStringLiteral("msgid ") + QuotedPoString(unit.Source));
    lines.append(QStringLiteral("msgstr ") + QuotedPoString(unit.Target));
    return lines;
}

} // namespace

QByteArray WritePo(const TranslationDocument& document, const QDateTime& revised)
{
    QStringList lines = Header(document, revised);
    // The empty string before each entry becomes the blank line that separates entries.
    for (const TranslationUnit& unit : document.Units)
        lines += QStringList { {} } + Entry(unit);
    return (lines.join(u'\n') + u'\n').toUtf8();
}
