#pragma once

#include "clicommand.h"

// Writes a pair, or every pair of a language folder, as a file for translation tools (XLIFF 1.2
// or PO), one unit per key of the original.
CliCommand ExportCommand();
