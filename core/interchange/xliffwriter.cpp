/*
 * Writes a TranslationDocument as XLIFF 1.2 with Qt's stream writer, and separately lists units
 * whose text XML cannot hold. WriteXliff opens xliff, file and body and writes one trans-unit per
 * unit through WriteUnit. WriteUnit uses WriteText and WriteNote for its children. The state names
 * written here are the ones ReadXliff maps back, except that an empty target always reads back as
 * NeedsTranslation.
 */
#include "xlifffile.h"

#include <QXmlStreamWriter>

namespace {

// Translated breaks out of the switch so that the final return also covers any value outside the
// enum.
QString StateName(UnitState state)
{
    switch (state) {
    case UnitState::NeedsTranslation:
        return QStringLiteral("needs-translation");
    case UnitState::NeedsReview:
        return QStringLiteral("needs-review-translation");
    case UnitState::Translated:
        break;
    }
    return QStringLiteral("translated");
}

void WriteText(QXmlStreamWriter& xml, const QString& element, const QString& text)
{
    xml.writeStartElement(element);
    // xml:space="preserve" asks XML tools to keep the spaces and line breaks of source and target
    // as they are.
    xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    xml.writeCharacters(text);
    xml.writeEndElement();
}

void WriteNote(QXmlStreamWriter& xml, const QString& from, const QString& text)
{
    xml.writeStartElement(QStringLiteral("note"));
    xml.writeAttribute(QStringLiteral("from"), from);
    xml.writeCharacters(text);
    xml.writeEndElement();
}

void WriteUnit(QXmlStreamWriter& xml, const TranslationUnit& unit)
{
    xml.writeStartElement(QStringLiteral("trans-unit"));
    xml.writeAttribute(QStringLiteral("id"), unit.Id);
    // The id goes in both attributes; the reader takes resname first.
    xml.writeAttribute(QStringLiteral("resname"), unit.Id);
    if (unit.State == UnitState::Translated)
        xml.writeAttribute(QStringLiteral("approved"), QStringLiteral("yes"));
    WriteText(xml, QStringLiteral("source"), unit.Source);
    xml.writeStartElement(QStringLiteral("target"));
    xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    xml.writeAttribute(QStringLiteral("state"), StateName(unit.State));
    xml.writeCharacters(unit.Target);
    xml.writeEndElement();
    if (!unit.Notes.isEmpty())
        WriteNote(xml, QStringLiteral("developer"), unit.Notes.join(u'\n'));
    if (!unit.PreviousSource.isEmpty())
        WriteNote(xml, PreviousOriginalNote, unit.PreviousSource);
    xml.writeEndElement();
}

// Rejects code units below 0x20 other than tab, line feed and carriage return included, and U+FFFE
// and U+FFFF.
bool XmlCarries(QStringView text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        return (c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF;
    });
}

} // namespace

QByteArray WriteXliff(const TranslationDocument& document)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("xliff"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.2"));
    xml.writeDefaultNamespace(QStringLiteral("urn:oasis:names:tc:xliff:document:1.2"));
    xml.writeStartElement(QStringLiteral("file"));
    xml.writeAttribute(QStringLiteral("original"), document.FileName);
    xml.writeAttribute(QStringLiteral("source-language"), document.SourceLanguage);
    xml.writeAttribute(QStringLiteral("target-language"), document.TargetLanguage);
    xml.writeAttribute(QStringLiteral("datatype"), QStringLiteral("plaintext"));
    xml.writeStartElement(QStringLiteral("body"));
    for (const TranslationUnit& unit : document.Units)
        WriteUnit(xml, unit);
    // writeEndDocument closes body, file and xliff, which are still open.
    xml.writeEndDocument();
    return bytes;
}

QStringList UnitsXmlCannotCarry(const TranslationDocument& document)
{
    QStringList ids;
    for (const TranslationUnit& unit : document.Units) {
        // Notes are joined with a space, so only characters inside the notes themselves count.
        if (!XmlCarries(unit.Source) || !XmlCarries(unit.Target) || !XmlCarries(unit.PreviousSource)
            || !XmlCarries(unit.Notes.join(u' ')))
            ids.append(unit.Id);
    }
    return ids;
}
