/*
 * Stores glossary terms in the translation memory's database, reached by the memory's connection
 * name. They go in one table whose rows are unique by language pair, term and translation. Open
 * creates the table when it is missing. Add writes a batch in one transaction and rolls the whole
 * batch back at the first bad term or failed insert. Remove deletes by the same four columns.
 * Terms reads every row and keeps those whose languages hold for the pair asked.
 */
#include "glossary.h"

#include "memorysql.h"
#include "translationmemory.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

QString Tr(const char* text)
{
    // Messages are translated under the context "Glossary".
    return QCoreApplication::translate("Glossary", text);
}

// A term is a word or a phrase; the server's index cannot hold texts of any length.
constexpr qsizetype LongestTerm = 500;

QString CreateStatement(bool server)
{
    // The id column is BIGSERIAL on the PostgreSQL driver and INTEGER elsewhere. The UNIQUE
    // constraint is the one that Add's ON CONFLICT clause names.
    return QStringLiteral("CREATE TABLE IF NOT EXISTS glossary_terms (id %1 PRIMARY KEY,"
                          " source_language TEXT NOT NULL, target_language TEXT NOT NULL,"
                          " term TEXT NOT NULL, translation TEXT NOT NULL, note TEXT NOT NULL,"
                          " kind TEXT NOT NULL,"
                          " UNIQUE (source_language, target_language, term, translation))")
        .arg(server ? QStringLiteral("BIGSERIAL") : QStringLiteral("INTEGER"));
}

// The columns that tell one term's translation from another's.
void BindIdentity(QSqlQuery& query, const GlossaryTerm& term)
{
    // These four are the UNIQUE columns, in the order the insert lists them and the delete tests
    // them.
    BindTexts(query, { term.SourceLanguage, term.TargetLanguage, term.Term, term.Translation });
}

} // namespace

Glossary::Glossary(const TranslationMemory& memory)
    : m_connection(memory.ConnectionName())
{
}

std::optional<QString> Glossary::Open()
{
    // With false, the named connection is looked up without being opened again.
    QSqlDatabase database = QSqlDatabase::database(m_connection, false);
    // The server says so when a table it is asked to make exists: it is not asked then.
    if (database.tables().contains(QStringLiteral("glossary_terms")))
        return std::nullopt;
    QSqlQuery query(database);
    // "QPSQL" is Qt's name for its PostgreSQL driver.
    if (!query.exec(CreateStatement(database.driverName() == QLatin1String("QPSQL"))))
        return Tr("The glossary cannot be created: %1").arg(query.lastError().text());
    return std::nullopt;
}

std::optional<QString> Glossary::Add(const GlossaryTerms& terms)
{
    QSqlDatabase database = QSqlDatabase::database(m_connection, false);
    database.transaction();
    QSqlQuery insert(database);
    insert.prepare(QStringLiteral(
        "INSERT INTO glossary_terms (source_language, target_language, term, translation, note,"
        " kind) VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (source_language, target_language, term,"
        " translation) DO UPDATE SET note = excluded.note, kind = excluded.kind"));
    std::optional<QString> failed;
    for (const GlossaryTerm& term : terms) {
        // A blank term, or a term or translation over 500 characters, stops the whole batch. The
        // message shows at most the first 40 characters of the term.
        if (term.Term.trimmed().isEmpty() || term.Term.size() > LongestTerm
            || term.Translation.size() > LongestTerm) {
            failed = Tr("“%1” is no term: a term is a word or a phrase.").arg(term.Term.left(40));
            break;
        }
        BindIdentity(insert, term);
        // Note and kind follow the four identity values, as the fifth and sixth placeholders.
        BindTexts(insert, { term.Note, KindName(term.Kind) });
        if (!insert.exec()) {
            failed = insert.lastError().text();
            break;
        }
    }
    // Commit runs only when every term went in. A failed commit is reported like a failed insert.
    if (!failed && !database.commit())
        failed = database.lastError().text();
    if (!failed)
        return std::nullopt;
    // Any failure undoes every term of the batch, including those inserted before it.
    database.rollback();
    return Tr("The glossary cannot store the terms: %1").arg(*failed);
}

std::optional<QString> Glossary::Remove(const GlossaryTerm& term)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("DELETE FROM glossary_terms WHERE source_language = ? AND"
                                 " target_language = ? AND term = ? AND translation = ?"));
    BindIdentity(query, term);
    if (!query.exec())
        return Tr("The glossary cannot remove the term: %1").arg(query.lastError().text());
    return std::nullopt;
}

GlossaryTerms Glossary::Terms(const LanguagePair& languages) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // The rows are read once, front to back, so the query need not keep them.
    query.setForwardOnly(true);
    GlossaryTerms terms;
    // A failed query gives an empty list, with no reason.
    if (!query.exec(
            QStringLiteral("SELECT term, translation, note, kind, source_language,"
                           " target_language FROM glossary_terms ORDER BY lower(term), term, id")))
        return terms;
    while (query.next()) {
        const GlossaryTerm term { query.value(0).toString(), query.value(1).toString(),
            query.value(2).toString(),
            KindFromName(query.value(3).toString()).value_or(TermKind::Preferred),
            query.value(4).toString(), query.value(5).toString() };
        // Rows are filtered by language pair here, through HoldsFor, rather than in the SQL.
        if (HoldsFor({ term.SourceLanguage, term.TargetLanguage }, languages))
            terms.append(term);
    }
    return terms;
}
