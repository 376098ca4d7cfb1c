#include "filewatch.h"

#include <QFileInfo>

FileWatch::FileWatch(QObject* parent)
    : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(200);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(
        &m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_settle, &QTimer::timeout, this, &FileWatch::Look);
}

void FileWatch::Watch(const QString& path, const FileStamp& known)
{
    m_known.insert(path, known);
    Arm();
}

void FileWatch::Clear()
{
    m_known.clear();
    Arm();
}

// A file replaced by a rename or deleted drops out of the watch: it is watched again by its
// name, and its folder is watched for the file to come back.
void FileWatch::Arm()
{
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    for (auto file = m_known.cbegin(); file != m_known.cend(); ++file) {
        const QFileInfo info(file.key());
        if (info.exists())
            m_watcher.addPath(file.key());
        if (!m_watcher.directories().contains(info.absolutePath()))
            m_watcher.addPath(info.absolutePath());
    }
}

void FileWatch::Look()
{
    QList<QPair<QString, FileStamp>> changed;
    for (auto file = m_known.begin(); file != m_known.end(); ++file) {
        const FileStamp now = StampOf(file.key());
        if (now.SameContent(file.value()))
            continue;
        file.value() = now;
        changed.append({ file.key(), now });
    }
    Arm();
    for (const auto& [path, now] : std::as_const(changed))
        emit Changed(path, now);
}
