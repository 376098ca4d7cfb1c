#pragma once

#include "interchangeformat.h"

class QCommandLineParser;

// The format --format names, else the one the path's suffix says; nothing when neither does, said
// on standard error.
std::optional<InterchangeFormat> FormatOrSay(const QCommandLineParser& parser, const QString& path);
