#pragma once

#include "languagefile.h"

// Reads a language file, or says on standard error why it cannot and gives nothing.
std::optional<ReadResult> ReadOrSay(const QString& path);

class TranslationTable;
// Pairs an original with its translation the way the window does.
void FillTable(TranslationTable& table, const ReadResult& original, const ReadResult& translation);

// Writes lines to `output`, or to standard output when it is empty; says on standard error why
// it cannot, naming `name` for lines the format cannot store. Gives the exit status.
int WriteOrSay(
    const QStringList& lines, const FileFormat& format, const QString& output, const QString& name);
