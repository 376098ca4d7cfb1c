#pragma once

#include <QList>
#include <QString>

// A trigram as FTS5's trigram tokenizer reads a text: three characters folded to lower case,
// here packed into one number of 21 bits a character.
using Trigram = quint64;

// The trigrams of a text in order: the one at index i starts at character i.
QList<Trigram> Trigrams(const QString& text);
// Each trigram of a text once.
QList<Trigram> DistinctTrigrams(const QString& text);
QString TrigramText(Trigram trigram);
