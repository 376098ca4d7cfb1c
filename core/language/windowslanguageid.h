#pragma once

#include "language.h"

// The language of a Windows language identifier (LANGID) as installers write it: "$0407",
// "0x0407", "1031"; unknown for anything else.
Language LanguageFromWindowsId(QStringView text);
