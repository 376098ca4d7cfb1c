#pragma once

#include "translationunit.h"

// The units of a pair, one per key of the original with a text, in its order, with the
// translation's value of the same key (paired by key). A previous
// original, when given, marks the values whose original text has changed since for review. The
// document's file name and languages are left to the caller.
TranslationDocument ExportPair(const QStringList& originalLines,
    const QStringList& translationLines, const QStringList& previousOriginalLines = {});

// The same for two files, with the translation's file name and the languages of the pair, as the
// paths and lines tell them ("und" for a language they do not tell).
TranslationDocument ExportPairFiles(const QString& originalPath, const QStringList& originalLines,
    const QString& translationPath, const QStringList& translationLines,
    const QStringList& previousOriginalLines = {});
