#pragma once

#include "languagefile.h"

// A file's lines after edits, each with the line as read it comes from.
struct EditedLines {
    QStringList Lines;
    // For each line, the index of the line as read it stands for, or -1 for a line inserted.
    QVector<int> ReadLine;
};

// A character of an edited line that the file's encoding cannot store.
struct UnstorableCharacter {
    // 0-based index in the edited lines.
    int Line = -1;
    QString Character;
};

struct EditedWrite {
    WriteResult Written;
    // Set when nothing was written because a line holds a character the encoding cannot store.
    std::optional<UnstorableCharacter> Unstorable;

    bool Ok() const { return Written.Ok(); }
};

// The format the edited lines are saved in: the file's own encoding and byte order mark, each line
// with the line end it was read with and an inserted line with the file's most common one. Every
// line that is still what was read is copied from the bytes read.
FileFormat EditedFormat(const EditedLines& edited, const FileFormat& read);
// The first character of the edited lines that the format's encoding cannot store.
std::optional<UnstorableCharacter> FirstUnstorable(
    const EditedLines& edited, const FileFormat& format);
// The bytes of the edited lines, saved with the smallest diff: only changed and inserted lines
// differ from the bytes read.
std::optional<QByteArray> EncodeEditedLines(const EditedLines& edited, const FileFormat& read);
// Writes the edited lines as WriteLines does, in the format EditedFormat gives.
EditedWrite WriteEditedLines(
    const QString& path, const EditedLines& edited, const FileFormat& read);
