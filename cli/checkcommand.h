#pragma once

#include "clicommand.h"

// Checks translations against their original: each problem as a compiler reports it
// (FILE:LINE: warning: MESSAGE), then how far each file is translated; the status is 1 when there
// is any problem or differing key, or a file is translated less than asked.
CliCommand CheckCommand();
