/*
 * Declares the pseudo command's entry for the command line.
 */
#pragma once

#include "clicommand.h"

CliCommand PseudoCommand();
