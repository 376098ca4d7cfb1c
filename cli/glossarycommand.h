#pragma once

#include "clicommand.h"

// glossary import, export, add and list: the glossary kept in the memory's database.
CliCommand GlossaryCommand();
