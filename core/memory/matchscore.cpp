#include "matchscore.h"

#include "markup.h"

#include <QHash>
#include <QList>
#include <algorithm>
#include <vector>

namespace {

// One unit of the distance as numbers, so that the distance compares numbers: as written, and
// with case folded. A placeholder gets a number past the last character.
struct Unit {
    char32_t Exact;
    char32_t Folded;
};

class UnitNumbers {
public:
    QList<Unit> Units(QStringView text);

private:
    char32_t Number(const QString& token)
    {
        const auto known = m_tokens.constFind(token);
        if (known != m_tokens.cend())
            return *known;
        const char32_t number = char32_t(0x110000 + m_tokens.size());
        m_tokens.insert(token, number);
        return number;
    }

    QHash<QString, char32_t> m_tokens;
};

// The units the distance counts: characters (a surrogate pair is one), whole placeholders and
// escapes; access keys left out.
QList<Unit> UnitNumbers::Units(QStringView text)
{
    const QList<MarkupToken> markup = FindMarkup(text);
    QList<Unit> units;
    units.reserve(text.size());
    auto token = markup.begin();
    for (qsizetype i = 0; i < text.size();) {
        while (token != markup.end() && token->Start < i)
            ++token;
        if (token != markup.end() && token->Start == i) {
            if (token->Type != MarkupToken::AccessKey) {
                const QStringView written = text.sliced(i, token->Length);
                units.append(
                    { Number(written.toString()), Number(written.toString().toCaseFolded()) });
            }
            i += token->Length;
            ++token;
            continue;
        }
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size()
            && text.at(i + 1).isLowSurrogate();
        const char32_t character
            = pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        units.append({ character, QChar::toCaseFolded(character) });
        i += pair ? 2 : 1;
    }
    return units;
}

// Twice the cost of turning one unit into another: 0 the same, 1 only case differs, 2 else.
int DoubledCost(Unit a, Unit b)
{
    if (a.Exact == b.Exact)
        return 0;
    return a.Folded == b.Folded ? 1 : 2;
}

// Levenshtein distance, doubled so that a change of case can cost half.
int DoubledDistance(const QList<Unit>& a, const QList<Unit>& b)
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
    UnitNumbers numbers;
    const QList<Unit> a = numbers.Units(wanted);
    const QList<Unit> b = numbers.Units(found);
    const qsizetype longer = std::max(a.size(), b.size());
    if (longer == 0)
        return 99;
    const int distance = DoubledDistance(a, b);
    const int percent = int(100 - (50 * qsizetype(distance) + longer - 1) / longer);
    // Texts that differ only in their access keys are close, never the same.
    return std::clamp(percent, 0, 99);
}
