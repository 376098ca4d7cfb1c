#pragma once

#include "exactcodec.h"

// Finds the encoding in which `bytes` decode and encode back to the very same bytes: the one a
// byte order mark names, UTF-16 by its zero bytes, UTF-8, the one the file declares, the legacy
// code page that uchardet guesses, else windows-1252, which maps all 256 byte values.
DecodedText DecodeText(const QByteArray& bytes);
// uchardet's guess from the lines beyond ASCII, as DecodeText asks it: the part of reading a file
// of unknown encoding that no reader can skip.
QByteArray GuessCodePage(const QByteArray& bytes);
