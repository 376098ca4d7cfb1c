#include "tmx.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString DateFormat = QStringLiteral("yyyyMMdd'T'HHmmss'Z'");
const QString Unknown = QStringLiteral("und");
const QString KeyProperty = QStringLiteral("x-key");
const QString FileProperty = QStringLiteral("x-file");

// TMX names languages as RFC 3066 does ("pt-BR"), the memory as Qt does ("pt_BR").
QString FromTmxLanguage(QStringView language)
{
    return language.compare(Unknown, Qt::CaseInsensitive) == 0
        ? QString()
        : language.toString().replace(u'-', u'_');
}

QString ToTmxLanguage(const QString& code)
{
    return code.isEmpty() ? Unknown : QString(code).replace(u'_', u'-');
}

// TMX times are UTC ("20261214T093000Z"): read as such, without the local time zone's rules,
// which cost a look at the zone's files for every unit.
QDateTime UtcTime(const QString& text)
{
    const QStringView date(text);
    if (date.size() != 16 || date.at(8) != u'T' || date.at(15) != u'Z')
        return {};
    const auto number
        = [&](qsizetype from, qsizetype length) { return date.mid(from, length).toInt(); };
    return QDateTime(QDate(number(0, 4), number(4, 2), number(6, 2)),
        QTime(number(9, 2), number(11, 2), number(13, 2)), Qt::UTC);
}

struct Variant {
    QString Language;
    QString Text;
};

QString Language(const QXmlStreamAttributes& attributes)
{
    return FromTmxLanguage(attributes.hasAttribute(QStringLiteral("xml:lang"))
            ? attributes.value(QStringLiteral("xml:lang"))
            : attributes.value(QStringLiteral("lang")));
}

// One <tuv>: its language and the text of its <seg>, inline codes given as their text.
Variant ReadVariant(QXmlStreamReader& reader)
{
    Variant variant { Language(reader.attributes()), {} };
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("seg"))
            variant.Text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        else
            reader.skipCurrentElement();
    }
    return variant;
}

// One <tu>: a unit for each variant that is not in the source language.
void ReadUnit(QXmlStreamReader& reader, const QString& sourceLanguage, QList<MemoryUnit>& units)
{
    const QString date = reader.attributes().hasAttribute(QStringLiteral("changedate"))
        ? reader.attributes().value(QStringLiteral("changedate")).toString()
        : reader.attributes().value(QStringLiteral("creationdate")).toString();
    MemoryUnit unit;
    unit.Changed = UtcTime(date);
    QList<Variant> variants;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("tuv")) {
            variants.append(ReadVariant(reader));
        } else if (reader.name() == QLatin1String("prop")) {
            const QString type = reader.attributes().value(QStringLiteral("type")).toString();
            const QString value = reader.readElementText();
            if (type == KeyProperty)
                unit.Key = value;
            else if (type == FileProperty)
                unit.File = value;
        } else {
            reader.skipCurrentElement();
        }
    }
    auto source = std::find_if(variants.begin(), variants.end(), [&](const Variant& variant) {
        return variant.Language.compare(sourceLanguage, Qt::CaseInsensitive) == 0;
    });
    if (source == variants.end())
        source = variants.begin();
    if (source == variants.end())
        return;
    unit.Original = source->Text;
    unit.SourceLanguage = source->Language;
    for (auto variant = variants.begin(); variant != variants.end(); ++variant) {
        if (variant == source)
            continue;
        unit.Translation = variant->Text;
        unit.TargetLanguage = variant->Language;
        units.append(unit);
    }
}

QString SourceLanguageOf(const QList<MemoryUnit>& units)
{
    for (const MemoryUnit& unit : units) {
        if (unit.SourceLanguage != units.first().SourceLanguage)
            return QStringLiteral("*all*");
    }
    return ToTmxLanguage(units.isEmpty() ? QString() : units.first().SourceLanguage);
}

void WriteVariant(QXmlStreamWriter& writer, const QString& language, const QString& text)
{
    writer.writeStartElement(QStringLiteral("tuv"));
    writer.writeAttribute(QStringLiteral("xml:lang"), ToTmxLanguage(language));
    writer.writeTextElement(QStringLiteral("seg"), text);
    writer.writeEndElement();
}

void WriteProperty(QXmlStreamWriter& writer, const QString& type, const QString& value)
{
    if (value.isEmpty())
        return;
    writer.writeStartElement(QStringLiteral("prop"));
    writer.writeAttribute(QStringLiteral("type"), type);
    writer.writeCharacters(value);
    writer.writeEndElement();
}

} // namespace

TmxStream StreamTmx(QIODevice& device, const TmxBatchTaker& take, qsizetype batchSize)
{
    QXmlStreamReader reader(&device);
    TmxStream result;
    QString sourceLanguage;
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("tmx")) {
        result.Error = QCoreApplication::translate("Tmx", "This is no TMX file.");
        return result;
    }
    QList<MemoryUnit> batch;
    const auto handOver = [&] {
        if (std::optional<QString> refused = take(batch))
            reader.raiseError(*refused);
        result.Units += batch.size();
        batch.clear();
    };
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("header")) {
            sourceLanguage = FromTmxLanguage(reader.attributes().value(QStringLiteral("srclang")));
            reader.skipCurrentElement();
        } else if (reader.name() == QLatin1String("body")) {
            while (reader.readNextStartElement()) {
                if (reader.name() == QLatin1String("tu"))
                    ReadUnit(reader, sourceLanguage, batch);
                else
                    reader.skipCurrentElement();
                if (batch.size() >= batchSize)
                    handOver();
            }
        } else {
            reader.skipCurrentElement();
        }
    }
    if (!reader.hasError() && !batch.isEmpty())
        handOver();
    if (reader.hasError()) {
        result.Error = QCoreApplication::translate("Tmx", "Line %1: %2")
                           .arg(reader.lineNumber())
                           .arg(reader.errorString());
    }
    return result;
}

TmxResult ReadTmx(QIODevice& device)
{
    TmxResult result;
    result.Error = StreamTmx(device, [&](const QList<MemoryUnit>& units) {
        result.Units += units;
        return std::optional<QString>();
    }).Error;
    return result;
}

void WriteTmx(QIODevice& device, const QList<MemoryUnit>& units)
{
    QXmlStreamWriter writer(&device);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("tmx"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1.4"));
    writer.writeEmptyElement(QStringLiteral("header"));
    const QList<std::pair<QString, QString>> header {
        { QStringLiteral("creationtool"), QStringLiteral("Quillomat") },
        { QStringLiteral("creationtoolversion"), QCoreApplication::applicationVersion() },
        { QStringLiteral("segtype"), QStringLiteral("sentence") },
        { QStringLiteral("o-tmf"), QStringLiteral("Quillomat") },
        { QStringLiteral("adminlang"), QStringLiteral("en") },
        { QStringLiteral("srclang"), SourceLanguageOf(units) },
        { QStringLiteral("datatype"), QStringLiteral("plaintext") },
    };
    for (const auto& [name, value] : header)
        writer.writeAttribute(name, value);
    writer.writeStartElement(QStringLiteral("body"));
    for (const MemoryUnit& unit : units) {
        writer.writeStartElement(QStringLiteral("tu"));
        if (unit.Changed.isValid())
            writer.writeAttribute(
                QStringLiteral("creationdate"), unit.Changed.toUTC().toString(DateFormat));
        WriteProperty(writer, KeyProperty, unit.Key);
        WriteProperty(writer, FileProperty, unit.File);
        WriteVariant(writer, unit.SourceLanguage, unit.Original);
        WriteVariant(writer, unit.TargetLanguage, unit.Translation);
        writer.writeEndElement();
    }
    writer.writeEndDocument();
}
