#pragma once

#include "filewatch.h"
#include "foldermodel.h"
#include "folderscan.h"
#include "syncbykey.h"

#include <QFileSystemWatcher>
#include <QSortFilterProxyModel>
#include <QWidget>
#include <functional>

class Dialogs;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class TranslationMemory;

// Every translation of an original at a glance: a row per file of its kind in its folder, how
// far each has come, sortable by any column. The files are checked in the background and again
// as they change on disk; "Update all…" brings each up to date with the original by key.
class FolderWindow : public QWidget {
    Q_OBJECT
public:
    // `openMemory` opens the memory that keeps removed values, or says why it cannot.
    FolderWindow(
        QWidget* parent, Dialogs& messages, std::function<TranslationMemory*()> openMemory);

    // Lists the translations beside `originalPath` and checks them all; `previousOriginal`, when
    // given, marks the values whose original changed since.
    void Open(const QString& originalPath, const std::optional<QStringList>& previousOriginal = {});

    const QString& OriginalPath() const { return m_originalPath; }
    QTableView* View() const { return m_view; }
    QPushButton* UpdateButton() const { return m_updateAll; }
    bool Scanning() const { return m_scan.Running(); }

signals:
    // A row was opened: the pair to show in the main window.
    void PairChosen(const QString& originalPath, const QString& translationPath);
    void ScanFinished();

private:
    void ConnectEvents();
    void ListFolder();
    void CheckFiles(const QStringList& paths);
    void ShowScanProgress(int done, int asked);
    void FileChangedOnDisk(const QString& path, const FileStamp& now);
    void FolderChangedOnDisk();
    void RowActivated(const QModelIndex& index);
    void UpdateAll();
    void UpdateFiles(const QStringList& originalLines, const QStringList& paths);
    std::optional<QString> KeepRemovedValues(const QStringList& originalLines, const QString& path,
        const ReadResult& translation, const QList<KeyedLine>& removed);

    Dialogs& m_messages;
    std::function<TranslationMemory*()> m_openMemory;
    QString m_originalPath;
    TranslationCheckOptions m_options;
    // The translations listed, in the folder's order.
    QStringList m_listed;
    FolderModel m_model;
    QSortFilterProxyModel m_sorted;
    FolderScan m_scan;
    FileWatch m_files;
    QFileSystemWatcher m_folder;
    QLabel* m_heading;
    QTableView* m_view;
    QProgressBar* m_progress;
    QPushButton* m_updateAll;
};
