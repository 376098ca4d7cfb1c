/*
 * Declares the update command, which brings translations in line with their original.
 */
#pragma once

#include "clicommand.h"

CliCommand UpdateCommand();
