#include "memorysql.h"
#include "translationmemory.h"
#include "trigramcounts.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace {

// The rarest trigrams a lookup reads: at most so many, and once it has three, at most so many
// postings.
constexpr int MostTrigrams = 4;
constexpr qint64 PostingBudget = 12000;
// The units, by trigrams shared, whose length and language a lookup reads.
constexpr int MostRead = 400;

// For each character of a text as Trigrams reads it, the word it belongs to.
QList<int> WordNumbers(const QString& text)
{
    QList<int> words;
    int word = 0;
    for (const uint character : text.toLower().toUcs4()) {
        const bool inWord = QChar::isLetterOrNumber(char32_t(character));
        words.append(inWord ? word : -1);
        word += inWord ? 0 : 1;
    }
    return words;
}

// Trigrams of one word come together: two of them in one unit say little more than one.
bool ShareAWord(const QList<int>& words, qsizetype a, qsizetype b)
{
    for (qsizetype i = a; i < a + 3; ++i) {
        for (qsizetype j = b; j < b + 3; ++j) {
            if (words[i] >= 0 && words[i] == words[j])
                return true;
        }
    }
    return false;
}

// The rarest trigrams of a text that some unit holds, each from words of its own; in a text
// of one long word (as in languages written without spaces), at least ones that do not
// overlap.
QList<Trigram> RarestTrigrams(const QString& text, const TrigramCounts& counts)
{
    const QList<Trigram> trigrams = Trigrams(text);
    const QList<int> words = WordNumbers(text);
    QList<qsizetype> positions;
    for (qsizetype i = 0; i < trigrams.size(); ++i) {
        if (counts.contains(trigrams[i]))
            positions.append(i);
    }
    std::stable_sort(positions.begin(), positions.end(),
        [&](qsizetype a, qsizetype b) { return counts[trigrams[a]] < counts[trigrams[b]]; });
    QList<Trigram> chosen;
    QList<qsizetype> at;
    qint64 postings = 0;
    for (const bool apart : { true, false }) {
        for (qsizetype position : positions) {
            const qint64 units = counts[trigrams[position]];
            if (chosen.size() == MostTrigrams || (!apart && chosen.size() >= 3)
                || (chosen.size() >= 3 && postings + units > PostingBudget))
                break;
            const bool near = std::any_of(at.begin(), at.end(), [&](qsizetype other) {
                return std::abs(other - position) < 3
                    || (apart && ShareAWord(words, other, position));
            });
            if (!near && !chosen.contains(trigrams[position])) {
                chosen.append(trigrams[position]);
                at.append(position);
                postings += units;
            }
        }
    }
    return chosen;
}

QString Phrase(Trigram trigram)
{
    return u'"' + TrigramText(trigram).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The ids in a list as SQLite's group_concat writes them: "12,345,6789".
void AppendIds(const QString& list, std::vector<qint64>& ids)
{
    qint64 id = 0;
    for (const QChar character : list) {
        if (character == u',') {
            ids.push_back(id);
            id = 0;
        } else {
            id = id * 10 + character.digitValue();
        }
    }
    if (!list.isEmpty())
        ids.push_back(id);
}

// The count filter: the units that hold at least `required` of the trigrams, with how many
// they hold, from the index's lists one trigram at a time.
QHash<qint64, int> SharedTrigrams(
    const QString& connection, const QList<Trigram>& trigrams, int required)
{
    QSqlQuery holding = Prepared(connection,
        QStringLiteral("SELECT group_concat(rowid) FROM units_fts WHERE units_fts MATCH ?"));
    std::vector<qint64> ids;
    for (Trigram trigram : trigrams) {
        holding.addBindValue(Phrase(trigram));
        if (holding.exec() && holding.next())
            AppendIds(holding.value(0).toString(), ids);
    }
    std::sort(ids.begin(), ids.end());
    QHash<qint64, int> shared;
    for (auto run = ids.begin(); run != ids.end();) {
        const auto end = std::upper_bound(run, ids.end(), *run);
        if (end - run >= required)
            shared.insert(*run, int(end - run));
        run = end;
    }
    return shared;
}

struct Candidate {
    int Shared = 0;
    qsizetype Distance = 0;
    MemoryUnit Unit;
};

} // namespace

// A plain OR of all trigrams, ranked, reads far too many units of a large memory: the units
// that share two of the rarest trigrams, of a length that can come close enough, are the few
// worth scoring.
Suggestions TranslationMemory::FileCandidates(
    const QString& text, const LanguagePair& languages, int least) const
{
    const QList<Trigram> rarest
        = RarestTrigrams(text, UnitsWithTrigrams(m_connection, DistinctTrigrams(text)));
    const QHash<qint64, int> shared
        = SharedTrigrams(m_connection, rarest, rarest.size() >= 3 ? 2 : 1);
    QList<std::pair<int, qint64>> found;
    for (auto unit = shared.cbegin(); unit != shared.cend(); ++unit)
        found.append({ unit.value(), unit.key() });
    std::sort(found.begin(), found.end(), std::greater<>());
    if (found.size() > MostRead)
        found.resize(MostRead);
    if (found.isEmpty())
        return {};
    QStringList ids;
    for (const auto& [count, id] : found)
        ids.append(QString::number(id));
    QSqlQuery query = Prepared(m_connection,
        QStringLiteral(
            "SELECT id, length, %1 FROM units WHERE id IN (%2) AND length BETWEEN ? AND ?"
            " AND %3")
            .arg(UnitColumns(), ids.join(u','), LanguageFilter()));
    const auto [shortest, longest] = LengthWindow(text.size(), least);
    query.addBindValue(shortest);
    query.addBindValue(longest);
    BindLanguages(query, languages);
    QList<Candidate> candidates;
    if (query.exec()) {
        while (query.next()) {
            candidates.append({ shared.value(query.value(0).toLongLong()),
                std::abs(query.value(1).toLongLong() - text.size()), UnitFrom(query, 2) });
        }
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.Shared != b.Shared ? a.Shared > b.Shared : a.Distance < b.Distance;
    });
    Suggestions best;
    for (const Candidate& candidate :
        candidates.first(std::min(candidates.size(), qsizetype(MostCandidates))))
        best.append({ 0, candidate.Unit });
    return best;
}
