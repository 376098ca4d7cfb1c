#pragma once

#include "clicommand.h"

// quillomat-cli memory: import, import-tmx, export-tmx, fill, lookup, delete, stats.
CliCommand MemoryCommand();
