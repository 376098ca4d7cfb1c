#pragma once

#include "languagefile.h"

// Reads a language file; a missing one is a failure like any other.
ReadResult ReadLanguageFile(const QString& path);

// Reads a language file, or says on standard error why it cannot and gives nothing.
std::optional<ReadResult> ReadOrSay(const QString& path);

class TranslationTable;
// Pairs an original with its translation the way the window does.
void FillTable(TranslationTable& table, const ReadResult& original, const ReadResult& translation);
