#pragma once

#include "filestamp.h"

struct WrittenFile {
    // Empty when every byte is in the file; otherwise why not, for the user.
    QString Error;
    FileStamp Stamp;

    bool Ok() const { return Error.isEmpty(); }
};

// Makes `bytes` the content of the file at `path` so that no failure leaves it half written and
// no other name or owner of it is lost:
// - a new or ordinary file is replaced atomically, keeping its owner, group and mode bits
//   (setuid and setgid too), and its folder is synced so that the new file outlives a power loss;
// - a file with other hard links, or whose owner or group the replacement could not keep, is
//   written in place after a backup copy beside it, so that every name sees the new text;
// - a symbolic link stays and its target is written;
// - a character device or a pipe is written into; a folder, a block device or a socket is
//   refused.
WrittenFile WriteFileSafely(const QString& path, const QByteArray& bytes);

// A pipe or a character device opened to be written into, or why it cannot be: a pipe that
// nobody reads is refused rather than waited on.
struct OpenedTarget {
    int Descriptor = -1;
    QString Error;

    bool Ok() const { return Error.isEmpty(); }
};
OpenedTarget OpenForWritingInto(const QString& path, bool pipe);
// Writes every byte into what OpenForWritingInto opened, and closes it.
WrittenFile WriteIntoOpened(int descriptor, const QByteArray& bytes);
