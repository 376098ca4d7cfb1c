#include "filestamp.h"

#include <QFile>
#include <QHashFunctions>
#include <QRandomGenerator>
#include <sys/stat.h>

namespace {

// The stamps are compared only within this run, so a keyed hash with a seed of its own suffices:
// no other program can make a change that hashes alike without knowing the seed, and the hash
// runs at the speed of memory (SHA-256 took about as long as reading and decoding the file).
quint64 HashOf(const QByteArray& bytes)
{
    static const size_t seed = size_t(QRandomGenerator::system()->generate64()) | 1;
    return qHashBits(bytes.constData(), size_t(bytes.size()), seed);
}

FileStamp FromStat(const struct stat& status, const QByteArray& bytes)
{
    FileStamp stamp;
    stamp.Exists = true;
    stamp.Size = status.st_size;
    stamp.ModifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    stamp.Device = status.st_dev;
    stamp.Inode = status.st_ino;
    stamp.Hash = HashOf(bytes);
    return stamp;
}

} // namespace

bool FileStamp::SameContent(const FileStamp& other) const
{
    return Exists == other.Exists && (!Exists || (Size == other.Size && Hash == other.Hash));
}

FileStamp StampOfOpenFile(int descriptor, const QByteArray& bytes)
{
    struct stat status { };
    if (fstat(descriptor, &status) != 0)
        return {};
    return FromStat(status, bytes);
}

FileStamp StampOf(const QString& path)
{
    struct stat status { };
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    // A pipe or a device is no file whose bytes can be compared; reading one could block.
    if (!S_ISREG(status.st_mode))
        return FromStat(status, {});
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {};
    return StampOfOpenFile(file.handle(), bytes);
}

bool SameFile(const QString& first, const QString& second)
{
    struct stat one { };
    struct stat other { };
    return stat(QFile::encodeName(first).constData(), &one) == 0
        && stat(QFile::encodeName(second).constData(), &other) == 0 && one.st_dev == other.st_dev
        && one.st_ino == other.st_ino;
}
