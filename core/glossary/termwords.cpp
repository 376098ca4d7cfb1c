#include "termwords.h"

#include "dictionary.h"
#include "readingtext.h"

#include <QTextBoundaryFinder>

namespace {

// A compound's part is a word of its own: a few letters more often stand inside other words
// by chance.
constexpr qsizetype ShortestCompoundPart = 4;

QStringList FormsOf(const QString& word, Dictionary* dictionary)
{
    QStringList forms { word.toCaseFolded() };
    if (!dictionary)
        return forms;
    QStringList stems = dictionary->Stems(word);
    // A noun written small at the start of a menu entry is still the noun.
    if (stems.isEmpty() && word.at(0).isLower())
        stems = dictionary->Stems(word.at(0).toUpper() + word.mid(1));
    // A word the dictionary holds in its own right ("slicer", "Slicer") is read as itself, not
    // as a form of a shorter one ("slice").
    if (std::any_of(stems.begin(), stems.end(),
            [&](const QString& stem) { return stem.toCaseFolded() == forms.first(); }))
        return forms;
    for (const QString& stem : std::as_const(stems)) {
        const QString folded = stem.toCaseFolded();
        if (!forms.contains(folded))
            forms.append(folded);
    }
    return forms;
}

bool InCompound(const TermWord& word, const TermWord& part)
{
    const QString& whole = word.Forms.first();
    return std::any_of(part.Forms.begin(), part.Forms.end(), [&](const QString& form) {
        return form.size() >= ShortestCompoundPart && whole.size() > form.size()
            && (whole.startsWith(form) || whole.endsWith(form));
    });
}

bool IsApostrophe(QChar c)
{
    return c == u'\'' || c == QChar(0x2019);
}

} // namespace

QList<TermWord> TermWords(QStringView text, Dictionary* dictionary)
{
    const ReadingText reading = AsReaderSeesIt(text);
    QList<TermWord> words;
    const auto add = [&](qsizetype start, qsizetype end) {
        const QString segment = reading.Text.sliced(start, end - start);
        if (end == start || !std::any_of(segment.begin(), segment.end(), [](QChar c) {
                return c.isLetterOrNumber();
            }))
            return;
        const qsizetype from = reading.Origin.at(start);
        words.append(
            { from, reading.Origin.at(end - 1) + 1 - from, segment, FormsOf(segment, dictionary) });
    };
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, reading.Text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        // "folder's" and "l'original" hold the term "folder" and "original".
        qsizetype part = start;
        for (qsizetype i = start; i < end; ++i) {
            if (IsApostrophe(reading.Text.at(i))) {
                add(part, i);
                part = i + 1;
            }
        }
        add(part, end);
        start = end;
    }
    return words;
}

bool WordsMatch(const TermWord& word, const TermWord& phraseWord, WordMatch match)
{
    const bool inflected = std::any_of(phraseWord.Forms.begin(), phraseWord.Forms.end(),
        [&](const QString& form) { return word.Forms.contains(form); });
    return inflected || (match == WordMatch::InflectedOrInCompound && InCompound(word, phraseWord));
}

qsizetype FindPhrase(const QList<TermWord>& words, const QList<TermWord>& phrase, WordMatch match)
{
    if (phrase.isEmpty())
        return -1;
    for (qsizetype at = 0; at + phrase.size() <= words.size(); ++at) {
        qsizetype matched = 0;
        while (matched < phrase.size()
            && WordsMatch(words.at(at + matched), phrase.at(matched), match))
            ++matched;
        if (matched == phrase.size())
            return at;
    }
    return -1;
}
