#pragma once

#include "loadpair.h"

// Reads a language file, or says on standard error why it cannot and gives nothing.
std::optional<ReadResult> ReadOrSay(const QString& path);

// Says on standard error why each file that failed to load did; true when none did.
bool SayFailures(const LoadResult& loaded);
