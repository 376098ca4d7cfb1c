#pragma once

#include "filestamp.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QTimer>

// Tells when another program changes, replaces, deletes or creates a watched file. Each file is
// compared with what it looked like when it was last read or written here, so this program's
// own saves, and a file only touched, tell nothing.
class FileWatch : public QObject {
    Q_OBJECT
public:
    explicit FileWatch(QObject* parent = nullptr);

    // Watches `path` from now on, as `known` shows it (a file not there yet too).
    void Watch(const QString& path, const FileStamp& known);
    void Clear();

signals:
    // Once for each new state of the file; `now` is how it looks.
    void Changed(const QString& path, const FileStamp& now);

private:
    void Arm();
    void Look();

    QFileSystemWatcher m_watcher;
    // A program that writes in several steps is looked at once it has paused.
    QTimer m_settle;
    QHash<QString, FileStamp> m_known;
};
