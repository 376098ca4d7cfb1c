#include "tmx.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString DateFormat = QStringLiteral("yyyyMMdd'T'HHmmss'Z'");
const QString Unknown = QStringLiteral("und");
const QString KeyProperty = QStringLiteral("x-key");
// How far into a file its declarations are looked for.
constexpr qint64 PrologLimit = 1 << 20;
const QString FileProperty = QStringLiteral("x-file");
// One file may use a key in several sections.
const QString SectionProperty = QStringLiteral("x-section");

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

QString Tr(const char* text)
{
    return QCoreApplication::translate("Tmx", text);
}

// Entities a file's DTD declares to live in other files. The reader reads no other file: such
// an entity reads as nothing, so a text that uses it is not all there.
struct ExternalEntities {
    QStringList Names;
    // The file's text, where a unit's use of them is looked for.
    QString Text;

    // The first of them that the text from `start` to `end` uses; empty when none.
    QString UsedBetween(qint64 start, qint64 end) const
    {
        const QStringView part = QStringView(Text).mid(start, end - start);
        for (const QString& name : Names) {
            if (part.contains(u'&' + name + u';'))
                return name;
        }
        return {};
    }
};

ExternalEntities ExternalEntitiesOf(const QByteArray& bytes)
{
    static const QRegularExpression declaration(
        QStringLiteral("<!ENTITY\\s+([^\\s%]+)\\s+(SYSTEM|PUBLIC)\\b"));
    ExternalEntities entities;
    if (!bytes.contains("<!ENTITY"))
        return entities;
    const QString text = QString::fromUtf8(bytes);
    for (const QRegularExpressionMatch& match : declaration.globalMatch(text))
        entities.Names.append(match.captured(1));
    if (!entities.Names.isEmpty())
        entities.Text = text;
    return entities;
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

// The units of a file mostly repeat the languages, file and section of the unit before: they
// share its copies of those texts, which keeps a batch of many units small.
void ShareRepeatedTexts(MemoryUnit& unit, const MemoryUnit& before)
{
    for (QString MemoryUnit::*text : { &MemoryUnit::SourceLanguage, &MemoryUnit::TargetLanguage,
             &MemoryUnit::File, &MemoryUnit::Section }) {
        if (unit.*text == before.*text)
            unit.*text = before.*text;
    }
}

// One <tu>: a unit for each variant that is not in the source language. A unit whose text the
// file does not hold whole is left out, with a warning that names it.
void ReadUnit(QXmlStreamReader& reader, const QString& sourceLanguage,
    const ExternalEntities& external, QList<MemoryUnit>& units, QStringList& warnings)
{
    const qint64 line = reader.lineNumber();
    const qint64 start = reader.characterOffset();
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
            else if (type == SectionProperty)
                unit.Section = value;
        } else {
            reader.skipCurrentElement();
        }
    }
    const QString unresolved = external.UsedBetween(start, reader.characterOffset());
    if (!unresolved.isEmpty()) {
        const QString name = unit.Key.isEmpty() ? QString() : QStringLiteral(" “%1”").arg(unit.Key);
        warnings.append(Tr("Line %1: the unit%2 was left out: the entity &%3; is not in "
                           "the file, so its text would be incomplete.")
                            .arg(line)
                            .arg(name, unresolved));
        return;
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
        if (!units.isEmpty())
            ShareRepeatedTexts(unit, units.last());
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

// Where the first byte that is no UTF-8 stands, counting from 1; the XML reader decodes a
// block ahead and places the fault at the block.
std::optional<std::pair<qsizetype, qsizetype>> FirstByteNotUtf8(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype line = 0; line < lines.size(); ++line) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        qsizetype lead = -1;
        for (qsizetype column = 0; column < lines[line].size(); ++column) {
            const uchar byte = uchar(lines[line].at(column));
            // The decoder decodes when its result becomes a text.
            const QString decoded = decoder(QByteArrayView(lines[line]).sliced(column, 1));
            // A sequence cut short shows at the byte after it: the fault is where it began.
            if (decoder.hasError())
                return std::pair { line + 1, (byte < 0x80 && lead >= 0 ? lead : column) + 1 };
            if (byte >= 0xC0)
                lead = column;
        }
    }
    return std::nullopt;
}

// Where the reader stopped and why, as the XML reader says it; a fault of encoding in a file of
// UTF-8 at the byte that holds it.
QString Where(const QXmlStreamReader& reader, const QByteArray& bytes)
{
    const bool utf8 = reader.documentEncoding().isEmpty()
        || reader.documentEncoding().compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0;
    const std::optional<std::pair<qsizetype, qsizetype>> notUtf8
        = utf8 ? FirstByteNotUtf8(bytes) : std::nullopt;
    return Tr("Line %1, column %2: %3")
        .arg(notUtf8 ? notUtf8->first : reader.lineNumber())
        .arg(notUtf8 ? notUtf8->second : reader.columnNumber())
        .arg(reader.errorString());
}

} // namespace

TmxStream StreamTmx(QIODevice& device, const TmxBatchTaker& take, qsizetype batchSize)
{
    // Entities are declared before the root element. A file that declares some in other files is
    // read whole, to find the units that use them; any other is read as it goes.
    ExternalEntities external = ExternalEntitiesOf(device.peek(PrologLimit));
    QByteArray whole;
    if (!external.Names.isEmpty()) {
        whole = device.readAll();
        external = ExternalEntitiesOf(whole);
    }
    QXmlStreamReader reader;
    if (whole.isEmpty())
        reader.setDevice(&device);
    else
        reader.addData(whole);
    const auto stopped = [&] {
        if (whole.isEmpty() && device.seek(0))
            whole = device.readAll();
        return Where(reader, whole);
    };
    TmxStream result;
    QString sourceLanguage;
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("tmx")) {
        result.Error = reader.hasError() ? stopped() : Tr("This is no TMX file.");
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
                    ReadUnit(reader, sourceLanguage, external, batch, result.Warnings);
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
    if (reader.hasError())
        result.Error = stopped();
    return result;
}

TmxResult ReadTmx(QIODevice& device)
{
    TmxResult result;
    const TmxStream read = StreamTmx(device, [&](const QList<MemoryUnit>& units) {
        result.Units += units;
        return std::optional<QString>();
    });
    result.Error = read.Error;
    result.Warnings = read.Warnings;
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
        WriteProperty(writer, SectionProperty, unit.Section);
        WriteVariant(writer, unit.SourceLanguage, unit.Original);
        WriteVariant(writer, unit.TargetLanguage, unit.Translation);
        writer.writeEndElement();
    }
    writer.writeEndDocument();
}
