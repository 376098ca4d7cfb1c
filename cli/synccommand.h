#pragma once

#include "clicommand.h"

// Writes the translation laid out like the original, paired by key, to standard output or a file;
// the report goes to standard error. The translation itself is replaced only with --in-place, and
// then atomically.
CliCommand SyncCommand();
