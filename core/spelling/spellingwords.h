#pragma once

#include <QChar>
#include <QList>
#include <QString>

// One word of a value as a reader sees it: where it stands in the value (an access key "&"
// inside it included) and its text without the "&".
struct SpellingWord {
    qsizetype Start = 0;
    qsizetype Length = 0;
    QString Text;
    // Of a compound with a part not worth checking ("USB-Stick"): the parts to check alone when
    // the dictionary does not know the whole.
    QList<SpellingWord> Parts;

    bool operator==(const SpellingWord& other) const
    {
        return Start == other.Start && Length == other.Length && Text == other.Text
            && Parts == other.Parts;
    }
};

// The words of `text` worth checking. Words are split at word boundaries as Unicode defines
// them, so apostrophes inside a word keep it whole, and words joined by a hyphen come as one.
// Left out: placeholders and escapes as the checks find them, URLs, e-mail addresses, file
// names and paths, words with digits or underscores, words in capitals ("OK", "UTF-8") or with
// a capital inside ("iPhone", "setValue"), words of scripts written without spaces between
// words (Chinese, Japanese, Thai, Lao, Khmer, Burmese, Tibetan), and words with no letter of
// `script` when one is given: a product name in Latin letters in a Russian text.
QList<SpellingWord> SpellingWords(QStringView text, QChar::Script script = QChar::Script_Unknown);
