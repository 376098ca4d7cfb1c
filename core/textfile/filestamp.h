#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

// What a file looked like when it was read or last written: enough to tell whether another
// program has changed, replaced or deleted it since.
struct FileStamp {
    bool Exists = false;
    qint64 Size = 0;
    qint64 ModifiedNs = 0;
    quint64 Device = 0;
    quint64 Inode = 0;
    // A hash of the bytes: a file touched, or replaced by the same bytes, is no change.
    quint64 Hash = 0;

    // Whether the bytes are the same, or the file is missing in both.
    bool SameContent(const FileStamp& other) const;
};

// The stamp of bytes read from or written to an open file.
FileStamp StampOfOpenFile(int descriptor, const QByteArray& bytes);
// The file at `path` as it is now: a missing or unreadable file has no stamp.
FileStamp StampOf(const QString& path);
// Whether two paths name the same file, through symbolic and hard links alike.
bool SameFile(const QString& first, const QString& second);

Q_DECLARE_METATYPE(FileStamp)
