#pragma once

#include "clicommand.h"

// Writes the translated units of a file from translation tools (XLIFF or PO) into a translation
// by key, changing only those values; units it cannot write are reported.
CliCommand ImportCommand();
