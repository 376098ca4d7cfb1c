#pragma once

#include "loadpair.h"

// Reads a language file, or says on standard error why it cannot and gives nothing.
std::optional<ReadResult> ReadOrSay(const QString& path);

// Says on standard error why each file that failed to load did; true when none did.
bool SayFailures(const LoadResult& loaded);

// Writes lines to `output`, or to standard output when it is empty; says on standard error why
// it cannot, naming `name` for lines the format cannot store. Gives the exit status.
int WriteOrSay(
    const QStringList& lines, const FileFormat& format, const QString& output, const QString& name);
