#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Dictionary;

// One word of a value as a reader sees it, where it stands in the value (an access key's "&"
// inside it included), and the forms it is found by: the word case-folded, and the dictionary
// forms it inflects when a dictionary of its language is at hand ("Dateien" also as "datei").
struct TermWord {
    qsizetype Start = 0;
    qsizetype Length = 0;
    QString Text;
    QStringList Forms;
};

// The words of `text`: runs of letters and digits between word boundaries as Unicode defines
// them, markup left out. Without a dictionary a word's only form is itself, case-folded.
QList<TermWord> TermWords(QStringView text, Dictionary* dictionary);

// How a phrase's words must stand in a text to be found there.
enum class WordMatch {
    // Any case, any inflection the dictionary knows.
    Inflected,
    // As a compound's first or last part too ("Datei" in "Textdatei"), for a translation that
    // should be there: a reader finds it in a compound word.
    InflectedOrInCompound,
};

bool WordsMatch(const TermWord& word, const TermWord& phraseWord, WordMatch match);

// Where the words of `phrase` stand one after another in `words`: the first one's index, -1
// when they do not.
qsizetype FindPhrase(const QList<TermWord>& words, const QList<TermWord>& phrase, WordMatch match);
