#pragma once

#include <QByteArrayView>
#include <QString>

class QStringEncoder;

// UTF-8 that keeps bytes which are not UTF-8. A file that names itself UTF-8 by its byte order
// mark is read as UTF-8 even where a few bytes break the rules; each such byte becomes a lone
// surrogate (U+DC80 to U+DCFF) and turns back into the very byte when written. No keyboard types
// a lone surrogate, so the escapes stand only where the file had them.
QString DecodeUtf8Escaped(QByteArrayView bytes);
bool IsByteEscape(QStringView text, qsizetype index);
bool HasByteEscapes(QStringView text);
// Appends `text` to `out` as UTF-8, each byte escape as its byte; `encoder` must be a UTF-8 one.
char* AppendUtf8Escaped(QStringEncoder& encoder, char* out, QStringView text);
