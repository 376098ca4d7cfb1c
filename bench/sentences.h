#pragma once

#include <QRandomGenerator>
#include <QStringList>

// Sentences of three to twelve words from a vocabulary of 3,000 random words, the same for every
// run of one seed: every word, and nearly every trigram, is in thousands of units of a large
// memory, a worst case for a trigram index.
class Sentences {
public:
    explicit Sentences(quint32 seed)
        : m_random(seed)
    {
        for (int i = 0; i < 3000; ++i) {
            QString word;
            const int length = 2 + int(m_random.bounded(9));
            for (int c = 0; c < length; ++c)
                word += QChar(u'a' + char16_t(m_random.bounded(26)));
            m_words.append(word);
        }
    }

    QString Next()
    {
        QStringList words;
        const int count = 3 + int(m_random.bounded(10));
        for (int i = 0; i < count; ++i)
            words.append(m_words.at(int(m_random.bounded(qsizetype(m_words.size())))));
        words.first()[0] = words.first().at(0).toUpper();
        return words.join(u' ');
    }

private:
    QRandomGenerator m_random;
    QStringList m_words;
};

// Texts a translator looks up: the first `count` sentences of a seed, each also with its middle
// word changed.
inline QStringList LookedUpTexts(quint32 seed, int count)
{
    Sentences sentences(seed);
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        QStringList words = sentences.Next().split(u' ');
        texts.append(words.join(u' '));
        words[words.size() / 2] = QStringLiteral("changed");
        texts.append(words.join(u' '));
    }
    return texts;
}
