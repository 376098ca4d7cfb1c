#pragma once

#include "textformat.h"

#include <optional>

// A file that names its own encoding ("LanguageCodePage=1251", "Charset=utf-8") while its bytes
// are in another: the program that reads it by its declaration garbles every character beyond
// ASCII.
struct EncodingMismatch {
    // 0-based: the line that declares the encoding.
    int Line = -1;
    QByteArray Declared;
    QByteArray Stored;
};

// None when the file declares nothing, starts with a byte order mark (which names the encoding
// before any setting is read), or reads to the same text in the encoding it declares.
std::optional<EncodingMismatch> FindEncodingMismatch(
    const QByteArray& bytes, const FileFormat& format);

QString DescribeEncodingMismatch(const EncodingMismatch& mismatch);
