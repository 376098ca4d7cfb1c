/*
 * Writes a file's new bytes so that a failure leaves its old content whole or saved aside, picking
 * the method by what the path is. WriteFileSafely follows links and stats the target: a missing or
 * singly linked regular file is replaced through a temporary file that takes over the old owner
 * and mode, a file with several hard links is rewritten in place after a backup, a pipe or
 * character device is written into, and folders, block devices and sockets are refused. Results
 * come back as WrittenFile, holding an error text for the user or, for the in-place and replace
 * routes, a stamp.
 */
#include "safewrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("LanguageFile", text);
}

WrittenFile Failure(const QString& reason)
{
    return { Tr("The file cannot be written: %1").arg(reason), {} };
}

WrittenFile Refusal(const QString& what)
{
    return { Tr("This is %1, not a language file: nothing was written.").arg(what), {} };
}

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

// Every byte, or the reason the system gave for stopping: a short write names its cause (no
// space left, file too large) instead of leaving it unknown.
int WriteAll(int descriptor, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // write may store fewer bytes than asked, so the loop resumes after them; an interrupted
        // call is retried.
        const ssize_t written = ::write(descriptor, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        // A return of 0 sets no errno, so it is reported as a full disk.
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        data += written;
        left -= written;
    }
    return 0;
}

// The whole content of an open file, from its start.
int Rewrite(int descriptor, const QByteArray& bytes)
{
    // lseek returns the new offset, which must be 0.
    if (lseek(descriptor, 0, SEEK_SET) != 0)
        return errno;
    if (const int error = WriteAll(descriptor, bytes))
        return error;
    // Truncating after the write drops the old tail when the new bytes are shorter; fsync makes
    // the content durable before success is returned.
    if (ftruncate(descriptor, bytes.size()) != 0 || fsync(descriptor) != 0)
        return errno;
    return 0;
}

// A rename is durable only once the folder that holds the name is synced.
void SyncFolderOf(const QString& path)
{
    const int folder = open(
        Native(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    fsync(folder);
    close(folder);
}

WrittenFile WriteInPlace(const QString& target, const QByteArray& bytes)
{
    QFile current(target);
    if (!current.open(QIODevice::ReadOnly))
        return Failure(current.errorString());
    // The old content is held in memory too, so it can be written back if the rewrite fails.
    const QByteArray old = current.readAll();
    current.close();
    QTemporaryFile backup(target + QStringLiteral(".XXXXXX.backup"));
    // The backup is synced before the target is touched; if it cannot be made, nothing is written.
    // QTemporaryFile deletes it on return unless told otherwise.
    if (!backup.open() || WriteAll(backup.handle(), old) != 0 || fsync(backup.handle()) != 0) {
        return { Tr("No backup copy can be made beside the file: %1. Nothing was written.")
                     .arg(backup.errorString()),
            {} };
    }
    // Without O_TRUNC, so the file keeps its old bytes until Rewrite overwrites them.
    const int descriptor = open(Native(target).constData(), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0)
        return Failure(qt_error_string(errno));
    const int error = Rewrite(descriptor, bytes);
    WrittenFile result;
    if (error == 0) {
        result.Stamp = StampOfOpenFile(descriptor, bytes);
    } else if (Rewrite(descriptor, old) == 0) {
        result = Failure(qt_error_string(error));
    } else {
        // Both writes failed, so the backup is kept and its name told to the user.
        backup.setAutoRemove(false);
        result = { Tr("The file cannot be written: %1. Its old text is kept in %2.")
                       .arg(qt_error_string(error), backup.fileName()),
            {} };
    }
    close(descriptor);
    return result;
}

// A new file takes the owner and group of whoever writes it: the old ones are given back, or
// the file is written in place when the system does not allow that.
WrittenFile Replace(const QString& target, const QByteArray& bytes, const struct stat* old)
{
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return Failure(file.errorString());
    const int descriptor = file.handle();
    if (old) {
        struct stat now { };
        const bool sameOwners = fstat(descriptor, &now) == 0 && now.st_uid == old->st_uid
            && now.st_gid == old->st_gid;
        // Changing the owner usually needs privileges; when it fails, the temporary file is
        // discarded and the file written in place, which keeps its owner.
        if (!sameOwners && fchown(descriptor, old->st_uid, old->st_gid) != 0) {
            file.cancelWriting();
            return WriteInPlace(target, bytes);
        }
        // After the owner: changing it clears the setuid and setgid bits.
        fchmod(descriptor, old->st_mode & 07777);
    }
    if (const int error = WriteAll(descriptor, bytes)) {
        file.cancelWriting();
        return Failure(qt_error_string(error));
    }
    // Taken before commit, which renames the temporary file and closes the descriptor.
    const FileStamp stamp = StampOfOpenFile(descriptor, bytes);
    if (!file.commit())
        return Failure(file.errorString());
    // The rename done by commit is in the folder, which SyncFolderOf makes durable.
    SyncFolderOf(target);
    return { {}, stamp };
}

WrittenFile WriteInto(const QString& target, const QByteArray& bytes, bool pipe)
{
    const OpenedTarget opened = OpenForWritingInto(target, pipe);
    if (!opened.Ok())
        return { opened.Error, {} };
    return WriteIntoOpened(opened.Descriptor, bytes);
}

} // namespace

OpenedTarget OpenForWritingInto(const QString& path, bool pipe)
{
    // A pipe with nobody reading it is refused rather than waited on.
    const int descriptor
        = open(Native(path).constData(), O_WRONLY | O_CLOEXEC | (pipe ? O_NONBLOCK : 0));
    // With O_NONBLOCK, opening a FIFO that no process reads fails with ENXIO instead of blocking.
    if (descriptor < 0 && errno == ENXIO)
        return { -1, Tr("Nothing reads from this pipe: nothing was written.") };
    if (descriptor < 0)
        return { -1, Failure(qt_error_string(errno)).Error };
    if (pipe)
        fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return { descriptor, {} };
}

WrittenFile WriteIntoOpened(int descriptor, const QByteArray& bytes)
{
    const int error = WriteAll(descriptor, bytes);
    // Ownership of the descriptor passes to WriteIntoOpened, which closes it in every case.
    close(descriptor);
    if (error)
        return Failure(qt_error_string(error));
    return {};
}

WrittenFile WriteFileSafely(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    // Through the canonical path a link's target is written, and the link is not replaced by a
    // regular file.
    const QString target = info.exists() ? info.canonicalFilePath() : path;
    struct stat status { };
    // stat follows links too; a path that does not exist yet becomes a new file with no old owners
    // to copy.
    if (stat(Native(target).constData(), &status) != 0) {
        if (errno != ENOENT)
            return Failure(qt_error_string(errno));
        return Replace(target, bytes, nullptr);
    }
    if (S_ISDIR(status.st_mode))
        return Refusal(Tr("a folder"));
    if (S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode))
        return WriteInto(target, bytes, S_ISFIFO(status.st_mode));
    if (S_ISBLK(status.st_mode))
        return Refusal(Tr("a block device"));
    // Folders, character devices, pipes and block devices are handled above and links are
    // followed, so what is left besides a regular file is named a socket.
    if (!S_ISREG(status.st_mode))
        return Refusal(Tr("a socket"));
    // A rename would give only this name the new content; writing in place keeps every hard link
    // on the same file.
    if (status.st_nlink > 1)
        return WriteInPlace(target, bytes);
    return Replace(target, bytes, &status);
}
