/*
 * Finds the words of a value the dictionary does not know. SpellingWords splits the value, and
 * each word, or for some compounds each part, is tested against the ignored words, the dictionary
 * and the original text. SpellingProblems turns what is left into one Spelling problem per word.
 */
#include "unknownwords.h"

#include "dictionary.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Marks count so that a letter followed by a combining accent is not taken as a word's end.
bool IsWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

// `word` is in `text` with no letter or digit joined to either end.
bool StandsIn(const QString& word, QStringView text)
{
    // Each occurrence is tried, case-sensitively: "Foo" in "Foobar Foo" fails at 0, where 'b'
    // follows, and holds at 7.
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        const qsizetype end = at + word.size();
        if ((at == 0 || !IsWordCharacter(text.at(at - 1)))
            && (end == text.size() || !IsWordCharacter(text.at(end))))
            return true;
    }
    return false;
}

} // namespace

QList<SpellingWord> UnknownWords(
    Dictionary& dictionary, QStringView text, const QSet<QString>& ignored, QStringView original)
{
    QList<SpellingWord> unknown;
    const QList<SpellingWord> words = SpellingWords(text, dictionary.Script());
    const auto isKnownWord
        = [&](const QString& word) { return ignored.contains(word) || dictionary.IsKnown(word); };
    // "Fooble-Fehler" beside an original "Fooble error": the kept part with known words.
    const auto isKeptCompound = [&](const QString& word) {
        static const QRegularExpression hyphens(QStringLiteral("[-\\x{2010}\\x{2011}]"));
        // "Fooble-Fehler" beside "Fooble error" splits into "Fooble", found in the original, and
        // "Fehler", which is known. At least one part must come from the original, so a compound
        // of known words alone is still left to the dictionary.
        const QStringList parts = word.split(hyphens);
        const auto kept = [&](const QString& part) { return StandsIn(part, original); };
        return parts.size() > 1 && std::any_of(parts.begin(), parts.end(), kept)
            && std::all_of(parts.begin(), parts.end(),
                [&](const QString& part) { return kept(part) || isKnownWord(part); });
    };
    const auto isKnown = [&](const SpellingWord& word) {
        // The compound split runs only when there is an original.
        return isKnownWord(word.Text) || StandsIn(word.Text, original)
            || (!original.isEmpty() && isKeptCompound(word.Text));
    };
    for (const SpellingWord& word : words) {
        if (isKnown(word))
            continue;
        // A compound with no Parts is reported whole; otherwise only its unknown parts are, never
        // the whole.
        if (word.Parts.isEmpty())
            unknown.append(word);
        for (const SpellingWord& part : word.Parts) {
            if (!isKnown(part))
                unknown.append(part);
        }
    }
    return unknown;
}

Problems SpellingProblems(
    Dictionary& dictionary, QStringView text, const QSet<QString>& ignored, QStringView original)
{
    Problems problems;
    for (const SpellingWord& word : UnknownWords(dictionary, text, ignored, original)) {
        problems.append({ ProblemKind::Spelling,
            QCoreApplication::translate("Spelling", "Unknown word %1.").arg(Quoted(word.Text)),
            word.Text });
    }
    return problems;
}
