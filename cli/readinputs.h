#pragma once

#include "languagefolder.h"
#include "loadpair.h"

// Reads a language file, or says on standard error why it cannot and gives nothing.
std::optional<ReadResult> ReadOrSay(const QString& path);

// Lists the translations of a folder's original, naming on standard error each file of its
// kind that is skipped; says why a folder cannot be listed and gives nothing.
std::optional<LanguageFolder> ListFolderOrSay(const QString& folder, const QString& originalName);

// Says on standard error why each file that failed to load did; true when none did.
bool SayFailures(const LoadResult& loaded);
