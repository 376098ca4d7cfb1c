#include "trigrams.h"

#include <algorithm>

QList<Trigram> Trigrams(const QString& text)
{
    const QList<uint> characters = text.toLower().toUcs4();
    QList<Trigram> trigrams;
    for (qsizetype i = 0; i + 3 <= characters.size(); ++i) {
        trigrams.append(
            Trigram(characters[i]) << 42 | Trigram(characters[i + 1]) << 21 | characters[i + 2]);
    }
    return trigrams;
}

QList<Trigram> DistinctTrigrams(const QString& text)
{
    QList<Trigram> trigrams = Trigrams(text);
    std::sort(trigrams.begin(), trigrams.end());
    trigrams.erase(std::unique(trigrams.begin(), trigrams.end()), trigrams.end());
    return trigrams;
}

QString TrigramText(Trigram trigram)
{
    constexpr Trigram Character = (1 << 21) - 1;
    const char32_t characters[] = { char32_t(trigram >> 42), char32_t(trigram >> 21 & Character),
        char32_t(trigram & Character) };
    return QString::fromUcs4(characters, 3);
}
