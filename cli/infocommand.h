#pragma once

#include <QString>

// Prints how a language file is stored, found as the window finds it.
int InfoCommand(const QString& path);
