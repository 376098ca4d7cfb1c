#pragma once

#include "memoryunit.h"

#include <QStringList>

class TranslationTable;

// What the memory learns from a translation: each value that is a translation of its original,
// with its key.
QList<MemoryUnit> TranslatedUnits(
    const TranslationTable& table, const LanguagePair& languages, const QString& file);

// The same from two files whose lines need not line up: values pair by section and key, as
// sync pairs them.
QList<MemoryUnit> PairedUnits(const QStringList& originalLines, const QStringList& translationLines,
    const LanguagePair& languages, const QString& file);

// How the memory names a pair: the translation file's absolute path.
QString PairName(const QString& translationPath);
