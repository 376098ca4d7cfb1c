#pragma once

#include "clicommand.h"

// Prints each problem of a translation as a compiler does (FILE:LINE: warning: MESSAGE), then a
// summary; the status is 1 when there is any problem or differing key.
CliCommand CheckCommand();
