#include "unknownwords.h"

#include "dictionary.h"

#include <QCoreApplication>

QList<SpellingWord> UnknownWords(
    Dictionary& dictionary, QStringView text, const QSet<QString>& ignored)
{
    QList<SpellingWord> unknown;
    const QList<SpellingWord> words = SpellingWords(text, dictionary.Script());
    const auto isKnown = [&](const SpellingWord& word) {
        return ignored.contains(word.Text) || dictionary.IsKnown(word.Text);
    };
    for (const SpellingWord& word : words) {
        if (isKnown(word))
            continue;
        if (word.Parts.isEmpty())
            unknown.append(word);
        for (const SpellingWord& part : word.Parts) {
            if (!isKnown(part))
                unknown.append(part);
        }
    }
    return unknown;
}

Problems SpellingProblems(Dictionary& dictionary, QStringView text, const QSet<QString>& ignored)
{
    Problems problems;
    for (const SpellingWord& word : UnknownWords(dictionary, text, ignored)) {
        problems.append({ ProblemKind::Spelling,
            QCoreApplication::translate("Spelling", "Unknown word %1.").arg(Quoted(word.Text)) });
    }
    return problems;
}
