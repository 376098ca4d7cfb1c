#pragma once

#include "language.h"

// The language a name means: an English name ("German", "BrazilianPortuguese",
// "Chinese (Simplified)"), a name in the language itself ("Deutsch", "Русский") or an ISO 639
// code with an optional territory or script; unknown otherwise.
Language LanguageFromName(QStringView name);
