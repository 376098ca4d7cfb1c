#pragma once

#include "clicommand.h"

// Prints how a language file is stored, found as the window finds it.
CliCommand InfoCommand();
