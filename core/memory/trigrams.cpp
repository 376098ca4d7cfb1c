#include "trigrams.h"

#include <algorithm>

namespace {

Trigram TrigramOf(char32_t first, char32_t second, char32_t third)
{
    return Trigram(first) << 42 | Trigram(second) << 21 | third;
}

// Lower case makes two characters of one only of U+0130 (capital I with dot above), and a
// surrogate is half of a character: a text with neither is folded a character at a time, with
// no copy of it.
bool FoldsOneByOne(const QString& text)
{
    return std::none_of(
        text.begin(), text.end(), [](QChar c) { return c.isSurrogate() || c.unicode() == 0x0130; });
}

// Most characters of most texts are ASCII, folded here without a look into Qt's tables.
char32_t Lower(QChar c)
{
    const char16_t code = c.unicode();
    if (code >= 0x80)
        return c.toLower().unicode();
    return code >= u'A' && code <= u'Z' ? code | 0x20 : code;
}

} // namespace

QList<Trigram> Trigrams(const QString& text)
{
    QList<Trigram> trigrams;
    if (FoldsOneByOne(text)) {
        if (text.size() < 3)
            return trigrams;
        trigrams.resize(text.size() - 2);
        Trigram* out = trigrams.data();
        char32_t first = Lower(text.at(0));
        char32_t second = Lower(text.at(1));
        for (qsizetype i = 2; i < text.size(); ++i) {
            const char32_t third = Lower(text.at(i));
            *out++ = TrigramOf(first, second, third);
            first = std::exchange(second, third);
        }
        return trigrams;
    }
    const QList<uint> characters = text.toLower().toUcs4();
    for (qsizetype i = 0; i + 3 <= characters.size(); ++i)
        trigrams.append(TrigramOf(characters[i], characters[i + 1], characters[i + 2]));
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
