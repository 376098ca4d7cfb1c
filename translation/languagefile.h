#pragma once

#include "textformat.h"

#include <QStringList>

struct ReadResult {
    QStringList Lines;
    FileFormat Format;
    // Empty when the read succeeded; otherwise why it failed, for the user.
    QString Error;

    bool Ok() const { return Error.isEmpty(); }
};

struct EncodedFile {
    QByteArray Bytes;
    // The format actually used: the one asked for, or UTF-8 with a byte order mark when that
    // one cannot hold every character of the lines.
    FileFormat Format;
};

struct WriteResult {
    FileFormat Format;
    QString Error;

    bool Ok() const { return Error.isEmpty(); }
};

// The byte-level core: files and buffers alike go through these two.
ReadResult ParseLanguageFile(const QByteArray& bytes);
EncodedFile EncodeLanguageFile(const QStringList& lines, const FileFormat& format);

QString NewFilePath(const QString& originalPath);
bool FileExists(const QString& path);
ReadResult ReadLines(const QString& path);
// Replaces the file only once every byte is written, so a failed save leaves the old file whole.
WriteResult WriteLines(const QString& path, const QStringList& lines, const FileFormat& format);
