#include "matchscore.h"
#include "memorysql.h"
#include "translationmemory.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace {

// Candidates that share too few of the rarest trigrams are not scored.
constexpr int MostTrigrams = 16;
constexpr qint64 PostingBudget = 60000;
constexpr int MostCandidates = 200;

QSqlQuery Prepared(const QString& connection, const QString& statement)
{
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    query.prepare(statement);
    return query;
}

// The trigrams FTS5's trigram tokenizer makes of a text: three characters each, folded to lower
// case, each once.
QStringList Trigrams(const QString& text)
{
    const QList<uint> characters = text.toLower().toUcs4();
    QStringList trigrams;
    for (qsizetype i = 0; i + 3 <= characters.size(); ++i) {
        const QString trigram
            = QString::fromUcs4(reinterpret_cast<const char32_t*>(&characters[i]), 3);
        if (!trigrams.contains(trigram))
            trigrams.append(trigram);
    }
    return trigrams;
}

struct Rarity {
    QString Trigram;
    qint64 Units = 0;
};

QString Phrase(const QString& trigram)
{
    return u'"' + QString(trigram).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// Lengths a text may have and still come within `least` percent of one `length` long.
std::pair<qint64, qint64> LengthWindow(qsizetype length, int least)
{
    const double share = qMax(least, 1) / 100.0;
    return { qint64(std::ceil(length * share)), qint64(std::floor(length / share)) };
}

Suggestions ReadCandidates(QSqlQuery& query)
{
    Suggestions candidates;
    if (query.exec()) {
        while (query.next())
            candidates.append({ 0, UnitFrom(query) });
    }
    return candidates;
}

} // namespace

Suggestions TranslationMemory::Lookup(
    const QString& text, const LanguagePair& languages, int most, int least) const
{
    Suggestions found;
    QSqlQuery exact = Prepared(m_connection,
        QStringLiteral("SELECT %1 FROM units WHERE original_hash = ? AND original = ? AND %2"
                       " ORDER BY changed DESC, id DESC")
            .arg(UnitColumns(), LanguageFilter()));
    BindTexts(exact, { TextHash(text), text });
    BindLanguages(exact, languages);
    for (Suggestion& candidate : ReadCandidates(exact))
        found.append({ 100, candidate.Unit });
    for (Suggestion& candidate : Candidates(text, languages, least)) {
        candidate.Percent = MatchPercent(text, candidate.Unit.Original);
        if (candidate.Percent >= least && candidate.Percent < 100)
            found.append(candidate);
    }
    std::stable_sort(found.begin(), found.end(), [](const Suggestion& a, const Suggestion& b) {
        return a.Percent != b.Percent ? a.Percent > b.Percent : a.Unit.Changed > b.Unit.Changed;
    });
    Suggestions best;
    QSet<QString> offered;
    for (const Suggestion& suggestion : found) {
        if (best.size() == most)
            break;
        if (!offered.contains(suggestion.Unit.Translation)) {
            offered.insert(suggestion.Unit.Translation);
            best.append(suggestion);
        }
    }
    return best;
}

Suggestions TranslationMemory::Candidates(
    const QString& text, const LanguagePair& languages, int least) const
{
    return m_location.IsServer() ? ServerCandidates(text, languages, least)
                                 : FileCandidates(text, languages, least);
}

// A plain OR of all trigrams, ranked, reads far too many units of a large memory: the rarest
// trigrams alone find the few units worth scoring.
Suggestions TranslationMemory::FileCandidates(
    const QString& text, const LanguagePair& languages, int least) const
{
    QSqlQuery vocabulary
        = Prepared(m_connection, QStringLiteral("SELECT doc FROM units_vocab WHERE term = ?"));
    QList<Rarity> rarities;
    for (const QString& trigram : Trigrams(text)) {
        vocabulary.addBindValue(trigram);
        if (vocabulary.exec() && vocabulary.next())
            rarities.append({ trigram, vocabulary.value(0).toLongLong() });
    }
    std::sort(rarities.begin(), rarities.end(),
        [](const Rarity& a, const Rarity& b) { return a.Units < b.Units; });
    QStringList chosen;
    qint64 postings = 0;
    for (const Rarity& rarity : rarities) {
        if (chosen.size() == MostTrigrams
            || (chosen.size() >= 3 && postings + rarity.Units > PostingBudget))
            break;
        chosen.append(rarity.Trigram);
        postings += rarity.Units;
    }
    if (chosen.isEmpty())
        return {};
    QStringList matches;
    for (qsizetype i = 0; i < chosen.size(); ++i)
        matches.append(QStringLiteral("SELECT rowid FROM units_fts WHERE units_fts MATCH ?"));
    QSqlQuery query = Prepared(m_connection,
        QStringLiteral(
            "SELECT %1 FROM (SELECT rowid AS id, count(*) AS hits FROM (%2)"
            " GROUP BY rowid HAVING count(*) >= ?) AS hit JOIN units ON units.id = hit.id"
            " WHERE length BETWEEN ? AND ? AND %3 ORDER BY hits DESC LIMIT %4")
            .arg(UnitColumns(), matches.join(QStringLiteral(" UNION ALL ")), LanguageFilter())
            .arg(MostCandidates));
    for (const QString& trigram : chosen)
        query.addBindValue(Phrase(trigram));
    query.addBindValue(qMax(qsizetype(1), chosen.size() / 3));
    const auto [shortest, longest] = LengthWindow(text.size(), least);
    query.addBindValue(shortest);
    query.addBindValue(longest);
    BindLanguages(query, languages);
    return ReadCandidates(query);
}

Suggestions TranslationMemory::ServerCandidates(
    const QString& text, const LanguagePair& languages, int least) const
{
    QSqlQuery(QStringLiteral("SET pg_trgm.similarity_threshold = 0.3"),
        QSqlDatabase::database(m_connection, false));
    QSqlQuery query = Prepared(m_connection,
        QStringLiteral("SELECT %1 FROM units WHERE original % ? AND length BETWEEN ? AND ?"
                       " AND %2 ORDER BY similarity(original, ?) DESC LIMIT %3")
            .arg(UnitColumns(), LanguageFilter())
            .arg(MostCandidates));
    const auto [shortest, longest] = LengthWindow(text.size(), least);
    BindTexts(query, { text });
    query.addBindValue(shortest);
    query.addBindValue(longest);
    BindLanguages(query, languages);
    BindTexts(query, { text });
    return ReadCandidates(query);
}
