#include "xlifffile.h"

#include <QXmlStreamReader>

namespace {

class XliffReader {
public:
    explicit XliffReader(const QByteArray& bytes)
        : m_xml(bytes)
    {
    }
    DocumentRead Read();

private:
    void ReadFileElement();
    void ReadUnit();
    QString ReadText();
    bool Fail(const QString& error);

    QXmlStreamReader m_xml;
    DocumentRead m_read;
};

// An empty target is NeedsTranslation whatever its state says; any state starting "needs-review"
// maps to NeedsReview, and every other state, none included, to Translated.
UnitState StateOf(const TranslationUnit& unit, QStringView state)
{
    if (unit.Target.isEmpty() || state == u"needs-translation" || state == u"new")
        return UnitState::NeedsTranslation;
    return state.startsWith(u"needs-review") ? UnitState::NeedsReview : UnitState::Translated;
}

DocumentRead XliffReader::Read()
{
    while (!m_xml.atEnd() && m_read.Ok()) {
        m_xml.readNext();
        if (m_xml.isDTD())
            Fail(QStringLiteral("The file declares a document type, which is not accepted."));
        else if (m_xml.isStartElement() && m_xml.name() == u"file")
            ReadFileElement();
        else if (m_xml.isStartElement() && m_xml.name() == u"trans-unit")
            ReadUnit();
    }
    // A parser error such as a truncated file is reported with Qt's own message, but only when
    // nothing failed before it.
    if (m_read.Ok() && m_xml.hasError())
        Fail(m_xml.errorString());
    return m_read;
}

void XliffReader::ReadFileElement()
{
    if (!m_read.Document.SourceLanguage.isEmpty())
        return;
    const QXmlStreamAttributes attributes = m_xml.attributes();
    m_read.Document.FileName = attributes.value(QLatin1String("original")).toString();
    m_read.Document.SourceLanguage = attributes.value(QLatin1String("source-language")).toString();
    m_read.Document.TargetLanguage = attributes.value(QLatin1String("target-language")).toString();
}

void XliffReader::ReadUnit()
{
    TranslationUnit unit;
    unit.FileLine = int(m_xml.lineNumber());
    const QXmlStreamAttributes attributes = m_xml.attributes();
    // A present resname wins even when empty; id is used only when resname is absent.
    unit.Id = attributes.hasAttribute(QLatin1String("resname"))
        ? attributes.value(QLatin1String("resname")).toString()
        : attributes.value(QLatin1String("id")).toString();
    QString state;
    // Each child's end tag is consumed by ReadText or skipCurrentElement, so this loop stays at
    // the unit's depth and ends at </trans-unit>.
    while (m_read.Ok() && m_xml.readNextStartElement()) {
        if (m_xml.name() == u"source") {
            unit.Source = ReadText();
        } else if (m_xml.name() == u"target") {
            state = m_xml.attributes().value(QLatin1String("state")).toString();
            unit.Target = ReadText();
        } else if (m_xml.name() == u"note") {
            // A later "previous original" note replaces an earlier one; each other note becomes
            // one entry of Notes.
            const bool previous
                = m_xml.attributes().value(QLatin1String("from")) == PreviousOriginalNote;
            (previous ? unit.PreviousSource : unit.Notes.emplace_back()) = ReadText();
        } else {
            m_xml.skipCurrentElement();
        }
    }
    // The state is settled after all the children, since it depends on the target's text.
    unit.State = StateOf(unit, state);
    // A unit whose reading failed part way is dropped.
    if (m_read.Ok())
        m_read.Document.Units.append(unit);
}

// The text of an element; <g> elements around parts of it are taken as their text, other inline
// markup stands for something a language file cannot hold.
QString XliffReader::ReadText()
{
    QString text;
    // Depth 1 is the element whose start was just read: "<target>a<g>b</g>c</target>" gives "abc"
    // once its end tag brings depth to 0.
    int depth = 1;
    while (depth > 0 && !m_xml.atEnd() && m_read.Ok()) {
        m_xml.readNext();
        if (m_xml.isCharacters()) {
            text += m_xml.text();
        } else if (m_xml.isEndElement()) {
            --depth;
        } else if (m_xml.isStartElement() && m_xml.name() == u"g") {
            ++depth;
        } else if (m_xml.isStartElement()) {
            Fail(QStringLiteral("The unit holds <%1>, which a language file cannot hold.")
                     .arg(m_xml.name()));
        }
    }
    return text;
}

bool XliffReader::Fail(const QString& error)
{
    // Only the first error is kept, with the reader's line at that moment.
    if (m_read.Ok()) {
        m_read.Error = error;
        m_read.ErrorLine = int(m_xml.lineNumber());
    }
    return false;
}

} // namespace

DocumentRead ReadXliff(const QByteArray& bytes)
{
    return XliffReader(bytes).Read();
}
