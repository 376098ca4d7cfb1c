/*
 * Reads and writes glossaries as tab- or comma-separated tables. Reading decodes the whole device
 * as UTF-8, splits it into rows, and takes the column layout from a header row when that row names
 * one. It then turns each row into a GlossaryTerm of the given language pair. TSV falls back to
 * the fixed order term, translation, note, kind when its first row is no header, while CSV
 * requires a header. Writing escapes each field for its format and writes one line per term.
 */
#include "termtables.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QStringDecoder>

namespace {

using Row = QStringList;

QString Tr(const char* text)
{
    return QCoreApplication::translate("TermTables", text);
}

std::optional<QString> Decoded(QIODevice& device)
{
    // The whole device is decoded at once. Any byte that is not valid UTF-8 fails the read instead
    // of becoming a replacement character.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(device.readAll());
    if (decoder.hasError())
        return std::nullopt;
    // A leading byte order mark is dropped so it does not stick to the first header name.
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    return text;
}

QList<Row> TsvRows(const QString& text)
{
    QList<Row> rows;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Blank lines and lines starting with '#' are skipped. Fields cannot be quoted, so every
        // tab separates.
        if (!line.trimmed().isEmpty() && !line.startsWith(u'#'))
            rows.append(line.toString().split(u'\t'));
    }
    return rows;
}

// A semicolon separates the columns where a spreadsheet's locale makes the comma a decimal
// sign; the header row tells which.
QChar CsvSeparator(QStringView text)
{
    const QStringView header = text.left(text.indexOf(u'\n'));
    // A tie goes to the comma. A header such as "term;Übersetzung;note" has two semicolons and no
    // comma, so it gives ';'.
    return header.count(u';') > header.count(u',') ? u';' : u',';
}

// Fields in double quotes may hold separators, line ends and doubled quotes.
QList<Row> CsvRows(const QString& text)
{
    const QChar separator = CsvSeparator(text);
    QList<Row> rows;
    Row row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes, a doubled quote gives one quote character. Separators, line ends and
            // even '\r' are kept as part of the field.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"')
                field.append(text.at(++i));
            else if (c == u'"')
                quoted = false;
            else
                field.append(c);
        } else if (c == u'"') {
            // A quote can open in the middle of a field: ab"c,d" reads as one field, abc,d.
            quoted = true;
        } else if (c == separator) {
            row.append(std::exchange(field, {}));
        } else if (c == u'\n') {
            row.append(std::exchange(field, {}));
            // A row of one blank field, which is a blank line, is dropped. A row of empty fields
            // such as ",," is kept.
            if (row.size() > 1 || !row.first().trimmed().isEmpty())
                rows.append(row);
            row.clear();
        } else if (c != u'\r') {
            field.append(c);
        }
    }
    // The last line is added even without a final newline. A trailing newline leaves one empty
    // field, which the test below drops.
    row.append(field);
    if (row.size() > 1 || !row.first().trimmed().isEmpty())
        rows.append(row);
    return rows;
}

// Which column holds what.
struct Columns {
    // The defaults are the positions used when a TSV file has no header.
    qsizetype Term = 0;
    qsizetype Translation = 1;
    qsizetype Note = 2;
    qsizetype Kind = 3;
};

bool NamesOneOf(const QString& name, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(),
        [&](const char* known) { return name == QLatin1String(known); });
}

bool NamesLanguage(const QString& name, const QString& code)
{
    // `name` is already folded by the caller. A code matches either in full or by its part before
    // the underscore, so "de" names the column for "de_AT".
    return !code.isEmpty()
        && (name == code.toCaseFolded() || name == code.section(u'_', 0, 0).toCaseFolded());
}

// The columns a header row names; nothing when it names neither the term's nor the
// translation's.
std::optional<Columns> HeaderColumns(const Row& header, const LanguagePair& languages)
{
    // -1 marks a role not yet found. Each role takes the first column naming it, and a column
    // takes only one role, tried in the order term, translation, note, kind.
    Columns columns { -1, -1, -1, -1 };
    for (qsizetype i = 0; i < header.size(); ++i) {
        const QString name = header.at(i).trimmed().toCaseFolded().replace(u'_', u' ');
        if (columns.Term < 0
            && (NamesOneOf(name, { "source", "term", "original", "source term", "msgid" })
                || NamesLanguage(name, languages.Source)))
            columns.Term = i;
        else if (columns.Translation < 0
            && (NamesOneOf(name, { "target", "translation", "target term", "msgstr" })
                || NamesLanguage(name, languages.Target)))
            columns.Translation = i;
        else if (columns.Note < 0
            && NamesOneOf(name,
                { "note", "notes", "comment", "comments", "description", "definition",
                    "explanation" }))
            columns.Note = i;
        else if (columns.Kind < 0 && NamesOneOf(name, { "kind", "type", "status" }))
            columns.Kind = i;
    }
    if (columns.Term < 0 && columns.Translation < 0)
        return std::nullopt;
    // When only one side is named, the other takes whichever of columns 0 and 1 is free. A header
    // "target, word" gives Translation 0 and Term 1.
    if (columns.Term < 0)
        columns.Term = columns.Translation == 0 ? 1 : 0;
    if (columns.Translation < 0)
        columns.Translation = columns.Term == 0 ? 1 : 0;
    return columns;
}

GlossaryRead TermsOf(const QList<Row>& rows, const Columns& columns, const LanguagePair& languages)
{
    GlossaryRead read;
    for (const Row& row : rows) {
        // value() gives an empty string for a missing column (-1) or a short row, and KindFromName
        // reads that as Preferred.
        const QString kindName = row.value(columns.Kind);
        const std::optional<TermKind> kind = KindFromName(kindName);
        // An unknown kind stops the read, returning the terms before it together with the error.
        if (!kind) {
            read.Error = Tr("“%1” is no kind of term: preferred, forbidden or keep.").arg(kindName);
            return read;
        }
        const QString term = row.value(columns.Term).trimmed();
        const QString translation = row.value(columns.Translation).trimmed();
        // Rows without a term are skipped. A Keep row may leave its translation empty, because its
        // translation is the term.
        if (term.isEmpty() || (translation.isEmpty() && kind != TermKind::Keep))
            continue;
        read.Terms.append({ term, *kind == TermKind::Keep ? term : translation,
            row.value(columns.Note).trimmed(), *kind, languages.Source, languages.Target });
    }
    return read;
}

GlossaryRead NotUtf8()
{
    return { {}, Tr("The glossary is not in UTF-8.") };
}

QString TsvField(const QString& text)
{
    // TSV has no quoting, so tabs and line feeds become spaces and carriage returns are removed.
    return QString(text).replace(u'\t', u' ').replace(u'\n', u' ').remove(u'\r');
}

QString CsvField(const QString& text)
{
    // A field is quoted only when it holds a comma, semicolon, quote or line end. Quotes inside
    // are doubled, so He said "hi" becomes "He said ""hi""".
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n')
        && !text.contains(u'\r') && !text.contains(u';'))
        return text;
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

void WriteRows(QIODevice& device, const QList<Row>& rows, const QString& separator)
{
    for (const Row& row : rows)
        device.write((row.join(separator) + u'\n').toUtf8());
}

} // namespace

GlossaryRead ReadTsv(QIODevice& device, const LanguagePair& languages)
{
    const std::optional<QString> text = Decoded(device);
    if (!text)
        return NotUtf8();
    QList<Row> rows = TsvRows(*text);
    std::optional<Columns> columns;
    if (!rows.isEmpty())
        columns = HeaderColumns(rows.first(), languages);
    // The first row is dropped only when it names columns; otherwise it is read as data with the
    // default columns.
    if (columns)
        rows.removeFirst();
    return TermsOf(rows, columns.value_or(Columns {}), languages);
}

GlossaryRead ReadCsv(QIODevice& device, const LanguagePair& languages)
{
    const std::optional<QString> text = Decoded(device);
    if (!text)
        return NotUtf8();
    QList<Row> rows = CsvRows(*text);
    const std::optional<Columns> columns
        = rows.isEmpty() ? std::nullopt : HeaderColumns(rows.first(), languages);
    // An empty file, or a first row that names neither terms nor translations, fails the read with
    // no terms.
    if (!columns)
        return { {},
            Tr("The first row names no column of terms: “source” and “target”, say, or the "
               "languages' codes.") };
    rows.removeFirst();
    return TermsOf(rows, *columns, languages);
}

void WriteTsv(QIODevice& device, const GlossaryTerms& terms)
{
    QList<Row> rows;
    for (const GlossaryTerm& term : terms) {
        Row row { TsvField(term.Term), TsvField(term.Translation), TsvField(term.Note) };
        // The kind column is left off for Preferred, which the reader assumes when the column is
        // missing.
        if (term.Kind != TermKind::Preferred)
            row.append(KindName(term.Kind));
        rows.append(row);
    }
    WriteRows(device, rows, QStringLiteral("\t"));
}

void WriteCsv(QIODevice& device, const GlossaryTerms& terms)
{
    // The header uses names HeaderColumns recognises, so ReadCsv finds every column again, and the
    // kind is always written.
    QList<Row> rows { { QStringLiteral("source"), QStringLiteral("target"), QStringLiteral("note"),
        QStringLiteral("kind") } };
    for (const GlossaryTerm& term : terms) {
        rows.append({ CsvField(term.Term), CsvField(term.Translation), CsvField(term.Note),
            KindName(term.Kind) });
    }
    WriteRows(device, rows, QStringLiteral(","));
}
