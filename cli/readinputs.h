#pragma once

#include "languagefile.h"

// Reads a language file, or says on standard error why it cannot and gives nothing.
std::optional<ReadResult> ReadOrSay(const QString& path);

class TranslationTable;
// Pairs an original with its translation the way the window does.
void FillTable(TranslationTable& table, const ReadResult& original, const ReadResult& translation);
