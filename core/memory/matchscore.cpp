#include "matchscore.h"

#include "markup.h"

#include <QList>
#include <algorithm>
#include <vector>

namespace {

// The units the distance counts: characters (a surrogate pair is one), whole placeholders and
// escapes; access keys left out.
QList<QStringView> Units(QStringView text)
{
    const QList<MarkupToken> markup = FindMarkup(text);
    QList<QStringView> units;
    units.reserve(text.size());
    auto token = markup.begin();
    for (qsizetype i = 0; i < text.size();) {
        while (token != markup.end() && token->Start < i)
            ++token;
        if (token != markup.end() && token->Start == i) {
            if (token->Type != MarkupToken::AccessKey)
                units.append(text.sliced(i, token->Length));
            i += token->Length;
            ++token;
            continue;
        }
        const qsizetype length
            = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
            ? 2
            : 1;
        units.append(text.sliced(i, length));
        i += length;
    }
    return units;
}

// Twice the cost of turning one unit into another: 0 the same, 1 only case differs, 2 else.
int DoubledCost(QStringView a, QStringView b)
{
    if (a == b)
        return 0;
    return a.compare(b, Qt::CaseInsensitive) == 0 ? 1 : 2;
}

// Levenshtein distance, doubled so that a change of case can cost half.
int DoubledDistance(const QList<QStringView>& a, const QList<QStringView>& b)
{
    std::vector<int> previous(b.size() + 1);
    std::vector<int> current(b.size() + 1);
    for (size_t j = 0; j < previous.size(); ++j)
        previous[j] = int(2 * j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = int(2 * i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            current[j] = std::min({ previous[j] + 2, current[j - 1] + 2,
                previous[j - 1] + DoubledCost(a.at(i - 1), b.at(j - 1)) });
        }
        std::swap(previous, current);
    }
    return previous[b.size()];
}

} // namespace

int MatchPercent(QStringView wanted, QStringView found)
{
    if (wanted == found)
        return 100;
    const QList<QStringView> a = Units(wanted);
    const QList<QStringView> b = Units(found);
    const qsizetype longer = std::max(a.size(), b.size());
    if (longer == 0)
        return 99;
    const int distance = DoubledDistance(a, b);
    const int percent = int(100 - (50 * qsizetype(distance) + longer - 1) / longer);
    // Texts that differ only in their access keys are close, never the same.
    return std::clamp(percent, 0, 99);
}
