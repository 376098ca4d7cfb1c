#pragma once

#include "filestamp.h"
#include "textformat.h"

#include <QStringList>

// A language file holds at most this many lines: its lines are counted in 16 bits.
constexpr int MaxFileLines = 32767;

struct ReadResult {
    QStringList Lines;
    FileFormat Format;
    // Empty when the read succeeded; otherwise why it failed, for the user.
    QString Error;
    // The file as it was read; none for bytes that came from elsewhere.
    FileStamp Stamp;

    bool Ok() const { return Error.isEmpty(); }
};

struct WriteResult {
    QString Error;
    // The format cannot hold the lines: nothing was written. Only the user may choose another.
    bool FormatTooNarrow = false;
    // The format with the bytes now in the file, for the next save to copy from.
    FileFormat Written;
    // The file as written, to tell another program's later change from this one.
    FileStamp Stamp;

    bool Ok() const { return Error.isEmpty(); }
};

// The byte-level core: files and buffers alike go through these. With an encoding, the bytes are
// read in it or not at all; without one, the encoding is found as DecodeText says.
ReadResult ParseLanguageFile(const QByteArray& bytes, const QByteArray& encoding = {});
// The lines in the format, or an empty result when the format cannot hold them exactly or its
// bytes would read back as other text.
std::optional<QByteArray> EncodeLanguageFile(const QStringList& lines, const FileFormat& format);
// The same, and the format of the bytes written, for the next save to copy from.
std::optional<QByteArray> EncodeLanguageFile(
    const QStringList& lines, const FileFormat& format, FileFormat& written);
// The format to which the user may convert a file its own format cannot hold: UTF-8 with a byte
// order mark, or UTF-16 for the rare text with surrogates that UTF-8 cannot store. Line ends
// stay.
FileFormat UnicodeFormatFor(const QStringList& lines, const FileFormat& format);

// Why a file in `encoding` cannot be written: a character of it has no bytes there.
QString CannotStoreEveryCharacter(const QByteArray& encoding);

QString NewFilePath(const QString& originalPath);
bool FileExists(const QString& path);
// Refuses a file that is no text (see WhyNotText), so that no one edits and saves binary data.
ReadResult ReadLines(const QString& path, const QByteArray& encoding = {});
// The file's bytes, or nothing when it cannot be read.
std::optional<QByteArray> ReadBytes(const QString& path);
// Writes the file as WriteFileSafely does, so a failed save leaves the old file whole. Never
// writes in another format than the one given.
WriteResult WriteLines(const QString& path, const QStringList& lines, const FileFormat& format);
