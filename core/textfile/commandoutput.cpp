/*
 * Guards and carries out a command's single write of its result. Claim runs first: it refuses an
 * output that is one of the inputs, takes the lock when writing in place, and opens a pipe or
 * character device ahead of time. Write then puts the bytes into that opened descriptor or writes
 * the path through WriteFileSafely. The lock and any descriptor still open belong to the object
 * until it is destroyed or moved from.
 */
#include "commandoutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("CommandOutput", text);
}

// Where a file that is not there yet would be made: through the links that lead to it, in
// the real folder.
QString PlaceOf(const QString& path)
{
    // Links are followed until a real name is reached, and the folder is then made canonical; a
    // folder that does not exist has no canonical path, so its absolute path is used instead.
    QFileInfo info(path);
    // A chain of links longer than the system follows leads nowhere a file could be made.
    for (int hops = 0; info.isSymLink() && hops < 40; ++hops)
        info.setFile(info.symLinkTarget());
    const QString folder = info.absolutePath();
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    return QDir::cleanPath((realFolder.isEmpty() ? folder : realFolder) + u'/' + info.fileName());
}

} // namespace

bool WritesOver(const QString& output, const QString& input)
{
    struct stat written { };
    struct stat read { };
    const bool outputExists = stat(QFile::encodeName(output).constData(), &written) == 0;
    const bool inputExists = stat(QFile::encodeName(input).constData(), &read) == 0;
    // Same device and inode means one file, whichever name or hard link reaches it.
    if (outputExists && inputExists)
        return written.st_dev == read.st_dev && written.st_ino == read.st_ino;
    // If only one of the two exists, they cannot be the same file; if neither does, two paths that
    // resolve to one place would create one file.
    return !outputExists && !inputExists && PlaceOf(output) == PlaceOf(input);
}

CommandOutput::CommandOutput(const QString& path, const QStringList& inputs, bool inPlace)
    : m_path(path)
    , m_inputs(inputs)
    , m_inPlace(inPlace)
{
    // An input the command was not given, such as an absent --previous.
    m_inputs.removeAll(QString());
}

CommandOutput::~CommandOutput()
{
    // The descriptor is still open only if Claim opened it and Write never took it.
    if (m_opened >= 0)
        close(m_opened);
}

// The moved-from object is left at -1, so exactly one of the two closes the descriptor.
CommandOutput::CommandOutput(CommandOutput&& other) noexcept
    : m_path(std::move(other.m_path))
    , m_inputs(std::move(other.m_inputs))
    , m_inPlace(other.m_inPlace)
    , m_lock(std::move(other.m_lock))
    , m_opened(std::exchange(other.m_opened, -1))
{
}

bool CommandOutput::ToStandardOutput() const
{
    return m_path.isEmpty() || m_path == QLatin1String("-");
}

std::optional<QString> CommandOutput::Claim()
{
    if (ToStandardOutput())
        return std::nullopt;
    for (const QString& input : m_inputs) {
        if (WritesOver(m_path, input))
            return Tr("The output is the same file as %1: nothing was written.").arg(input);
    }
    // The lock is taken only for in-place output and stays in m_lock until destruction.
    if (m_inPlace && m_lock.Take(m_path) == PairLock::HeldElsewhere)
        return Tr("The file is open in %1: nothing was written.").arg(m_lock.Holder());
    struct stat status { };
    if (stat(QFile::encodeName(m_path).constData(), &status) == 0
        && (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode))) {
        const OpenedTarget opened = OpenForWritingInto(m_path, S_ISFIFO(status.st_mode));
        if (!opened.Ok())
            return opened.Error;
        m_opened = opened.Descriptor;
    }
    return std::nullopt;
}

WrittenFile CommandOutput::Write(const QByteArray& bytes)
{
    // The member is reset to -1 before the write, so the destructor does not close it again and a
    // second Write goes to the path instead.
    if (m_opened >= 0)
        return WriteIntoOpened(std::exchange(m_opened, -1), bytes);
    return WriteFileSafely(m_path, bytes);
}
