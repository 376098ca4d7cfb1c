/*
 * Reads and writes TBX glossaries with Qt's streaming XML reader and writer. Reading refuses
 * entity declarations, checks the root, and turns each termEntry or conceptEntry into an Entry of
 * language sections. AddTerms then pairs every usable original of the source section with every
 * term of each other section. Writing sorts the terms so that each original in one source language
 * becomes one termEntry. That entry holds a langSet for the original and one langSet for each
 * target language.
 */
#include "tbx.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Written for an empty language code, and read back as empty.
const QString Unknown = QStringLiteral("und");
const QString Status = QStringLiteral("administrativeStatus");

// TBX names languages as BCP 47 does ("pt-BR"), the glossary as Qt does ("pt_BR").
QString FromTbxLanguage(QStringView language)
{
    // The comparison ignores case, so "UND" also gives an empty code, while "pt-BR" becomes
    // "pt_BR".
    return language.isEmpty() || language.compare(Unknown, Qt::CaseInsensitive) == 0
        ? QString()
        : language.toString().replace(u'-', u'_');
}

QString ToTbxLanguage(const QString& code)
{
    return code.isEmpty() ? Unknown : QString(code).replace(u'_', u'-');
}

// One term of a language section as read. Deprecated marks a term not to be used.
struct EntryTerm {
    QString Text;
    bool Deprecated = false;
    QString Note;
};

struct LanguageSection {
    QString Language;
    QList<EntryTerm> Terms;
    QString Note;
};

struct Entry {
    QList<LanguageSection> Sections;
    QString Note;
};

// Compares the element's local name. Callers pass the 2008 and 2019 names together, so both forms
// are read by the same code.
bool Named(const QXmlStreamReader& reader, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(),
        [&](const char* name) { return reader.name() == QLatin1String(name); });
}

QString Type(const QXmlStreamReader& reader)
{
    return reader.attributes().value(QStringLiteral("type")).toString();
}

// A definition or a note explains a term; the first one found is kept. Other descriptions (a
// subject field, a context) are no note.
bool ReadNote(QXmlStreamReader& reader, QString& note)
{
    // A descripGrp is searched for a note among its children, and its other children are skipped.
    // It counts as handled even when it held no note.
    if (reader.name() == QLatin1String("descripGrp")) {
        while (reader.readNextStartElement()) {
            if (!ReadNote(reader, note))
                reader.skipCurrentElement();
        }
        return true;
    }
    if (reader.name() != QLatin1String("note")
        && !(reader.name() == QLatin1String("descrip")
            && Type(reader) == QLatin1String("definition")))
        return false;
    // readElementText consumes the element up to its end, so the caller's loop goes on with the
    // next sibling. Inline markup inside the note keeps its text.
    const QString text
        = reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
    // A later note does not replace the first one, but its text has still been read, so the reader
    // has moved past it.
    if (note.isEmpty())
        note = text;
    return true;
}

// A tig, ntig or termSec, whose term may sit in a termGrp of its own.
void ReadTermGroup(QXmlStreamReader& reader, EntryTerm& term)
{
    // readNextStartElement returns false at the end tag of this group. So each loop, here and in
    // the callers, reads only the children of its own element.
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("term")) {
            term.Text = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        } else if (reader.name() == QLatin1String("termGrp")) {
            // A termGrp fills the same EntryTerm, so a term, status or note nested in it lands on
            // the enclosing tig, ntig or termSec.
            ReadTermGroup(reader, term);
        } else if (reader.name() == QLatin1String("termNote")
            && (Type(reader) == Status
                || Type(reader) == QLatin1String("normativeAuthorization"))) {
            const QString status = reader.readElementText();
            // The status is matched by substring and case is ignored. So "deprecatedTerm-admn-sts"
            // is deprecated, while "preferredTerm-admn-sts" or "admittedTerm-admn-sts" are not. A
            // later status note overwrites an earlier one.
            term.Deprecated = status.contains(QLatin1String("deprecated"), Qt::CaseInsensitive)
                || status.contains(QLatin1String("superseded"), Qt::CaseInsensitive)
                || status.contains(QLatin1String("forbidden"), Qt::CaseInsensitive);
        } else if (reader.name() == QLatin1String("termNote")
            && Type(reader) == QLatin1String("usageNote")) {
            // A usage note replaces any note read before it, unlike notes and definitions, which
            // keep the first found.
            term.Note = reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        } else if (!ReadNote(reader, term.Note)) {
            reader.skipCurrentElement();
        }
    }
}

QString LanguageOf(const QXmlStreamReader& reader)
{
    return FromTbxLanguage(reader.attributes().value(QStringLiteral("xml:lang")));
}

LanguageSection ReadSection(QXmlStreamReader& reader)
{
    // The section's language comes from its own xml:lang, read before the reader moves into its
    // children.
    LanguageSection section { LanguageOf(reader), {}, {} };
    while (reader.readNextStartElement()) {
        if (Named(reader, { "tig", "ntig", "termSec", "term" })) {
            // Some tools write a section's one term without a group around it.
            EntryTerm term;
            if (reader.name() == QLatin1String("term"))
                term.Text
                    = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            else
                ReadTermGroup(reader, term);
            // A term with empty text, such as a term element holding only spaces, is dropped.
            if (!term.Text.isEmpty())
                section.Terms.append(term);
        } else if (!ReadNote(reader, section.Note)) {
            reader.skipCurrentElement();
        }
    }
    return section;
}

Entry ReadEntry(QXmlStreamReader& reader)
{
    Entry entry;
    while (reader.readNextStartElement()) {
        if (Named(reader, { "langSet", "langSec" }))
            entry.Sections.append(ReadSection(reader));
        else if (!ReadNote(reader, entry.Note))
            reader.skipCurrentElement();
    }
    return entry;
}

// Only the part before the first underscore is compared, ignoring case, so "pt_BR" matches "pt"
// and "PT_PT".
bool SameLanguage(const QString& one, const QString& other)
{
    return one.section(u'_', 0, 0).compare(other.section(u'_', 0, 0), Qt::CaseInsensitive) == 0;
}

void AddTerms(const Entry& entry, const QString& sourceLanguage, GlossaryTerms& terms)
{
    // The source is the first section of the wanted base language, or else the first section. With
    // an empty source language, only a section with an empty code can match.
    auto source = std::find_if(
        entry.Sections.begin(), entry.Sections.end(), [&](const LanguageSection& section) {
            return SameLanguage(section.Language, sourceLanguage);
        });
    if (source == entry.Sections.end())
        source = entry.Sections.begin();
    // An entry with no sections yields no terms.
    if (source == entry.Sections.end())
        return;
    for (const LanguageSection& target : entry.Sections) {
        // Sections are told apart by address, so a second section in the source's own language
        // still serves as a target.
        if (&target == &*source)
            continue;
        for (const EntryTerm& original : source->Terms) {
            // A deprecated original is no term to look for, so none of its translations are added.
            if (original.Deprecated)
                continue;
            for (const EntryTerm& translation : target.Terms) {
                // The deprecated test comes first, so a deprecated translation spelled like the
                // original is Forbidden, not Keep.
                const TermKind kind = translation.Deprecated ? TermKind::Forbidden
                    : translation.Text == original.Text      ? TermKind::Keep
                                                             : TermKind::Preferred;
                // The nearest note wins: the translation's own note, then its section's, then the
                // original's, then the entry's.
                const QString note = !translation.Note.isEmpty() ? translation.Note
                    : !target.Note.isEmpty()                     ? target.Note
                    : !original.Note.isEmpty()                   ? original.Note
                                                                 : entry.Note;
                // Every pair of original and translation becomes a term, so an entry with two
                // source terms and three target terms gives six.
                terms.append({ original.Text, translation.Text, note, kind, source->Language,
                    target.Language });
            }
        }
    }
}

// Entities may expand a few bytes into gigabytes, or name other files: a glossary needs
// neither, so the reader stops at their declaration. A document type that only names the TBX
// one, as terminology tools write it, is never fetched and does no harm.
bool ReachRoot(QXmlStreamReader& reader, GlossaryRead& result)
{
    // Reads tokens up to the first element and accepts it only as a martif or tbx root. The error
    // is set only for entities; ReadTbx supplies the general one otherwise.
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // Both the declarations the reader reports and the DTD's raw text are checked, so a
        // declaration the reader does not list still stops the read.
        if (token == QXmlStreamReader::DTD
            && (!reader.entityDeclarations().isEmpty()
                || reader.text().contains(QLatin1String("<!ENTITY")))) {
            result.Error = QCoreApplication::translate("Tbx",
                "This glossary declares entities, which a glossary has no need of: it is not "
                "read.");
            return false;
        }
        if (token == QXmlStreamReader::StartElement)
            return Named(reader, { "martif", "tbx" });
    }
    return false;
}

// Keep and Preferred are both written with preferred status, and only Forbidden as deprecated. A
// Keep term is recovered on reading because its text equals the original.
void WriteTerm(QXmlStreamWriter& writer, const QString& text, TermKind kind, const QString& note)
{
    writer.writeStartElement(QStringLiteral("tig"));
    writer.writeTextElement(QStringLiteral("term"), text);
    writer.writeStartElement(QStringLiteral("termNote"));
    writer.writeAttribute(QStringLiteral("type"), Status);
    writer.writeCharacters(kind == TermKind::Forbidden ? QStringLiteral("deprecatedTerm-admn-sts")
                                                       : QStringLiteral("preferredTerm-admn-sts"));
    writer.writeEndElement();
    if (!note.isEmpty())
        writer.writeTextElement(QStringLiteral("note"), note);
    writer.writeEndElement();
}

void StartSection(QXmlStreamWriter& writer, const QString& language)
{
    writer.writeStartElement(QStringLiteral("langSet"));
    writer.writeAttribute(QStringLiteral("xml:lang"), ToTbxLanguage(language));
}

// The terms of one original in one language, each target language a section.
void WriteEntry(QXmlStreamWriter& writer, const GlossaryTerms& translations, int number)
{
    // Expects a non-empty list of one original, sorted by target language, so that each target
    // language opens exactly one langSet. The source section is built from the first term's Term
    // and SourceLanguage.
    writer.writeStartElement(QStringLiteral("termEntry"));
    writer.writeAttribute(QStringLiteral("id"), QStringLiteral("t%1").arg(number));
    const GlossaryTerm& first = translations.first();
    StartSection(writer, first.SourceLanguage);
    writer.writeStartElement(QStringLiteral("tig"));
    writer.writeTextElement(QStringLiteral("term"), first.Term);
    writer.writeEndElement();
    writer.writeEndElement();
    QString language = first.TargetLanguage;
    StartSection(writer, language);
    for (const GlossaryTerm& term : translations) {
        if (term.TargetLanguage != language) {
            writer.writeEndElement();
            language = term.TargetLanguage;
            StartSection(writer, language);
        }
        // A Keep term writes the original itself, so reading it back gives a translation equal to
        // the original, which AddTerms turns into Keep again.
        WriteTerm(writer, term.Kind == TermKind::Keep ? term.Term : term.Translation, term.Kind,
            term.Note);
    }
    // Closes the last target langSet, then the termEntry.
    writer.writeEndElement();
    writer.writeEndElement();
}

bool SameEntry(const GlossaryTerm& one, const GlossaryTerm& other)
{
    return one.Term == other.Term && one.SourceLanguage == other.SourceLanguage;
}

} // namespace

GlossaryRead ReadTbx(QIODevice& device, const QString& sourceLanguage)
{
    QXmlStreamReader reader(&device);
    GlossaryRead result;
    if (!ReachRoot(reader, result)) {
        if (result.Error.isEmpty())
            result.Error = QCoreApplication::translate("Tbx", "This is no TBX file.");
        return result;
    }
    // With no source language given, the root's xml:lang is used; the reader still stands on the
    // root element here.
    const QString language = sourceLanguage.isEmpty() ? LanguageOf(reader) : sourceLanguage;
    while (!reader.atEnd()) {
        // Every token is scanned, so entries are found at any depth, such as inside text and body.
        reader.readNext();
        if (reader.isStartElement() && Named(reader, { "termEntry", "conceptEntry" }))
            AddTerms(ReadEntry(reader), language, result.Terms);
    }
    // A parse error keeps the terms read before it and reports the line where the reader stopped.
    if (reader.hasError()) {
        result.Error = QCoreApplication::translate("Tbx", "Line %1: %2")
                           .arg(reader.lineNumber())
                           .arg(reader.errorString());
    }
    return result;
}

void WriteTbx(QIODevice& device, const GlossaryTerms& terms)
{
    GlossaryTerms sorted = terms;
    // The stable sort keeps the input order among terms with equal keys, so the translations of
    // one term into one language stay in their order.
    std::stable_sort(
        sorted.begin(), sorted.end(), [](const GlossaryTerm& a, const GlossaryTerm& b) {
            return std::tie(a.SourceLanguage, a.Term, a.TargetLanguage)
                < std::tie(b.SourceLanguage, b.Term, b.TargetLanguage);
        });
    QXmlStreamWriter writer(&device);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("martif"));
    writer.writeAttribute(QStringLiteral("type"), QStringLiteral("TBX"));
    // An empty list, or an empty first source language, writes "und".
    writer.writeAttribute(QStringLiteral("xml:lang"),
        ToTbxLanguage(sorted.isEmpty() ? QString() : sorted.first().SourceLanguage));
    writer.writeStartElement(QStringLiteral("martifHeader"));
    writer.writeStartElement(QStringLiteral("fileDesc"));
    writer.writeStartElement(QStringLiteral("sourceDesc"));
    writer.writeTextElement(QStringLiteral("p"), QStringLiteral("Quillomat"));
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeStartElement(QStringLiteral("text"));
    writer.writeStartElement(QStringLiteral("body"));
    int number = 0;
    // Runs of equal Term and SourceLanguage become one entry each, numbered from "t1". For
    // example, "file" to de, "file" to fr and "folder" to de give t1 with two langSets for de and
    // fr, then t2.
    for (auto start = sorted.cbegin(); start != sorted.cend();) {
        const auto end = std::find_if(start, sorted.cend(),
            [&](const GlossaryTerm& term) { return !SameEntry(term, *start); });
        WriteEntry(writer, GlossaryTerms(start, end), ++number);
        start = end;
    }
    // writeEndDocument closes the body, text and martif elements still open.
    writer.writeEndDocument();
}
