/*
 * Finds dropped and added keys that look like one key renamed. Each dropped key's original text is
 * compared with the trimmed values of the added keys, and the names must be close. Candidates are
 * gathered in both directions, and only pairs that are each other's single candidate are kept.
 */
#include "renamedkeys.h"

#include <algorithm>
#include <numeric>

namespace {

// Edit distance kept in a single row. `diagonal` holds the previous row's value at j-1 before it
// is overwritten. "abc" against "abd" gives 1.
int EditDistance(const QString& a, const QString& b)
{
    QVector<int> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] = std::min(
                { row[j] + 1, row[j - 1] + 1, diagonal + (a.at(i - 1) == b.at(j - 1) ? 0 : 1) });
            diagonal = above;
        }
    }
    return row[b.size()];
}

bool SimilarNames(const KeyedLine& a, const KeyedLine& b)
{
    if (a.Section.compare(b.Section, Qt::CaseInsensitive) != 0)
        return false;
    const QString first = a.Key.toCaseFolded();
    const QString second = b.Key.toCaseFolded();
    // "title" and "titel" are two edits apart: 4 ≤ 5, so they count as similar.
    return EditDistance(first, second) * 2 <= qMax(first.size(), second.size());
}

// The original text the dropped key translated, as far as the files tell.
QString OriginalTextOf(const KeyedLine& dropped, const IniFile& previous)
{
    // With no previous original, the dropped key's own value stands for its original text.
    if (previous.Keys.isEmpty())
        return dropped.Value.trimmed();
    NameIndex index(KeyNames(previous.Keys));
    const std::optional<int> found = index.Take(KeyName(dropped));
    // A dropped key the previous original lacks gets no text, so the caller skips it.
    return found ? previous.Keys.at(*found).Value.trimmed() : QString();
}

} // namespace

QList<QPair<KeyedLine, KeyedLine>> RenamedKeys(
    const QList<KeyedLine>& dropped, const QList<KeyedLine>& added, const IniFile& previous)
{
    QVector<QList<int>> partnersOfDropped(dropped.size());
    QVector<QList<int>> partnersOfAdded(added.size());
    for (int d = 0; d < dropped.size(); ++d) {
        const QString text = OriginalTextOf(dropped.at(d), previous);
        // An empty text never pairs, so empty values are not matched with each other.
        if (text.isEmpty())
            continue;
        for (int a = 0; a < added.size(); ++a) {
            if (added.at(a).Value.trimmed() == text && SimilarNames(dropped.at(d), added.at(a))) {
                partnersOfDropped[d].append(a);
                partnersOfAdded[a].append(d);
            }
        }
    }
    QList<QPair<KeyedLine, KeyedLine>> renamed;
    for (int d = 0; d < dropped.size(); ++d) {
        const QList<int>& partners = partnersOfDropped.at(d);
        // One candidate each way: a dropped key with two candidates, or one sharing its candidate,
        // is left out.
        if (partners.size() == 1 && partnersOfAdded.at(partners.first()).size() == 1)
            renamed.append({ dropped.at(d), added.at(partners.first()) });
    }
    return renamed;
}
