#pragma once

#include <QByteArray>
#include <QList>

// The decoder name for a charset that uchardet names, or an empty name when there is nothing to
// decode with (ASCII and Unicode, which the reader finds by itself, or a charset without a
// converter and without a near one).
QByteArray DecoderForDetected(const QByteArray& detected);

// The encoding of a Windows or DOS code page number (1251, 932, 437...), or an empty name.
QByteArray EncodingOfCodePage(int codePage);

// The encoding a file declares in its first lines: an installer's LanguageCodePage, a charset or
// encoding setting, an editor's coding line or modeline, a Vim scriptencoding. Empty when it
// declares none, or names one no converter knows.
QByteArray DeclaredEncoding(const QByteArray& bytes);

// Whether the encoding writes ASCII as ASCII, one byte a character.
bool KeepsAscii(const QByteArray& encoding);

// Whether text can be decoded and encoded with this name.
bool IsKnownEncoding(const QByteArray& name);

// The common name of every encoding a converter exists for, each once, sorted.
QList<QByteArray> AvailableEncodings();
