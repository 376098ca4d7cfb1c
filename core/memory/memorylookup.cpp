/*
 * Looks up memory suggestions for one value. Lookup takes exact matches at 100 and adds fuzzy
 * candidates, which come from pg_trgm on a server and from FileCandidates for a file, each scored
 * by MatchPercent. It then ranks everything and keeps at most `most` suggestions, one per
 * translation.
 */
#include "matchscore.h"
#include "memorysql.h"
#include "rememberedunit.h"
#include "translationmemory.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace {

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
    const QString& value, const LanguagePair& languages, int most, int least) const
{
    const QString text = UnitText(value);
    Suggestions found;
    // Values kept only for their place have no original text: nothing is offered for none.
    if (text.isEmpty() || text.size() > LongestRememberedText)
        return found;
    QSqlQuery exact = Prepared(m_connection,
        QStringLiteral("SELECT %1 FROM units WHERE original_hash = ? AND original = ? AND %2"
                       " ORDER BY changed DESC, id DESC")
            .arg(UnitColumns(), LanguageFilter()));
    // The hash finds rows through the index on original_hash. Comparing the text as well keeps out
    // a row whose hash merely collides.
    exact.addBindValue(NumberHash(text));
    BindTexts(exact, { text });
    BindLanguages(exact, languages);
    for (Suggestion& candidate : ReadCandidates(exact))
        found.append({ 100, candidate.Unit });
    // Candidates only prefilter by length and trigrams. Scores below `least` are dropped here, and
    // 100 is dropped because the exact query already returned those rows.
    for (Suggestion& candidate : Candidates(text, languages, least)) {
        candidate.Percent = MatchPercent(text, candidate.Unit.Original);
        if (candidate.Percent >= least && candidate.Percent < 100)
            found.append(candidate);
    }
    // Ranking is by higher percent first, then by newer change. Being stable, the sort keeps the
    // exact query's changed-then-id order among full ties.
    std::stable_sort(found.begin(), found.end(), [](const Suggestion& a, const Suggestion& b) {
        return a.Percent != b.Percent ? a.Percent > b.Percent : a.Unit.Changed > b.Unit.Changed;
    });
    Suggestions best;
    QSet<QString> offered;
    for (const Suggestion& suggestion : found) {
        // The limit is tested before anything is added, so `most` 0 returns nothing.
        if (best.size() == most)
            break;
        // Each translation is offered once, from its best-ranked suggestion.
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

Suggestions TranslationMemory::ServerCandidates(
    const QString& text, const LanguagePair& languages, int least) const
{
    // The query runs as soon as it is built. The % operator keeps rows whose similarity reaches
    // pg_trgm.similarity_threshold, so the threshold must be set on this connection first.
    QSqlQuery(QStringLiteral("SET pg_trgm.similarity_threshold = 0.3"),
        QSqlDatabase::database(m_connection, false));
    QSqlQuery query = Prepared(m_connection,
        QStringLiteral("SELECT %1 FROM units WHERE original % ? AND length BETWEEN ? AND ?"
                       " AND %2 ORDER BY similarity(original, ?) DESC LIMIT %3")
            .arg(UnitColumns(), LanguageFilter())
            .arg(MostCandidates));
    const auto [shortest, longest] = LengthWindow(text.size(), least);
    // Values are bound in placeholder order: the text for %, the two lengths, the languages, then
    // the text again for similarity in ORDER BY.
    BindTexts(query, { text });
    query.addBindValue(shortest);
    query.addBindValue(longest);
    BindLanguages(query, languages);
    BindTexts(query, { text });
    return ReadCandidates(query);
}
