#pragma once

#include "entrychecks.h"
#include "spellingwords.h"

#include <QSet>

class Dictionary;

// The words of `text` the dictionary does not know, leaving out those in `ignored` and those that
// stand as words in `original` too: a product name, a "[name]" the program fills in, a term kept
// as it is.
QList<SpellingWord> UnknownWords(Dictionary& dictionary, QStringView text,
    const QSet<QString>& ignored = {}, QStringView original = {});

// The same as problems of the checks, one a word, for the markers of the list and their
// tooltips.
Problems SpellingProblems(Dictionary& dictionary, QStringView text,
    const QSet<QString>& ignored = {}, QStringView original = {});
