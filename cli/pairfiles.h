#pragma once

#include "languagefile.h"

#include <QTextStream>

// Standard output, written only once a command has all it says: a file that fails half way
// leaves no half report.
QTextStream& Out();

// Reads a language file, or prints why it cannot and gives nothing.
std::optional<ReadResult> ReadOrSay(const QString& path);

class TranslationTable;
// Pairs an original with its translation the way the window does.
void FillTable(TranslationTable& table, const ReadResult& original, const ReadResult& translation);

enum ExitStatus {
    Clean = 0,
    FoundProblems = 1,
    Failed = 2,
};
