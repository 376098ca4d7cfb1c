/*
 * Shows the translations beside an original, one model row each, and keeps the list current. Open
 * resets everything and calls ListFolder, which compares the folder's listing with m_listed. Paths
 * that are gone lose their rows, and new ones are watched and handed to the background FolderScan,
 * whose Checked results reach the model through Show. Changes to the original, to a translation or
 * to the folder come back through FileChangedOnDisk and FolderChangedOnDisk and run CheckFiles or
 * ListFolder again. The view reads the model through a sorting proxy, and activating a row emits
 * PairChosen.
 */
#include "folderwindow.h"

#include "languagefolder.h"
#include "percentbardelegate.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Qt::Window makes this a top-level window of its own, while the parent still owns it.
FolderWindow::FolderWindow(
    QWidget* parent, Dialogs& messages, std::function<TranslationMemory*()> openMemory)
    : QWidget(parent, Qt::Window)
    , m_messages(messages)
    , m_openMemory(std::move(openMemory))
    , m_heading(new QLabel(this))
    , m_view(new QTableView(this))
    , m_progress(new QProgressBar(this))
    , m_updateAll(new QPushButton(tr("Update all\u2026"), this))
{
    setObjectName(QStringLiteral("FolderWindow"));
    setAccessibleName(tr("Languages"));
    m_heading->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_heading->setWordWrap(true);
    // The view sees the proxy, not the model; sorting by SortRole compares counts and shares as
    // numbers.
    m_sorted.setSourceModel(&m_model);
    m_sorted.setSortRole(FolderModel::SortRole);
    m_view->setModel(&m_sorted);
    m_view->setSortingEnabled(true);
    m_view->sortByColumn(FolderModel::LanguageColumn, Qt::AscendingOrder);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->verticalHeader()->hide();
    m_view->setWordWrap(false);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_view->horizontalHeader()->setStretchLastSection(true);
    // The view owns the delegate, which draws the Translated share as a bar.
    m_view->setItemDelegateForColumn(FolderModel::TranslatedColumn, new PercentBarDelegate(m_view));
    m_view->setAccessibleName(tr("Translations"));
    m_progress->setAccessibleName(tr("Checking the files"));
    m_progress->hide();
    m_updateAll->setAccessibleDescription(
        tr("Adds to each translation the keys it lacks and removes those the original no longer "
           "has, after a preview"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_progress, 1);
    buttons->addStretch();
    buttons->addWidget(m_updateAll);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);
    resize(1050, 420);
    ConnectEvents();
}

void FolderWindow::ConnectEvents()
{
    // Results reach the model one file at a time, before the whole scan ends.
    connect(&m_scan, &FolderScan::Checked, &m_model, &FolderModel::Show);
    connect(&m_scan, &FolderScan::Progressed, this, &FolderWindow::ShowScanProgress);
    connect(&m_scan, &FolderScan::Finished, m_progress, &QWidget::hide);
    // ScanFinished is this window's own signal, so the end of the scan is passed on to whoever
    // listens.
    connect(&m_scan, &FolderScan::Finished, this, &FolderWindow::ScanFinished);
    connect(&m_files, &FileWatch::Changed, this, &FolderWindow::FileChangedOnDisk);
    connect(
        &m_folder, &QFileSystemWatcher::directoryChanged, this, &FolderWindow::FolderChangedOnDisk);
    connect(m_view, &QAbstractItemView::activated, this, &FolderWindow::RowActivated);
    connect(m_updateAll, &QPushButton::clicked, this, &FolderWindow::UpdateAll);
}

// 1. What ran for another folder or original stops; its rows and watches go.
// 2. The files of the original's kind beside it are listed and each is checked.
// 3. The original, the translations and the folder are watched from now on.
void FolderWindow::Open(
    const QString& originalPath, const std::optional<QStringList>& previousOriginal)
{
    m_scan.Stop();
    m_model.Clear();
    m_files.Clear();
    // QFileSystemWatcher warns when asked to remove an empty list, hence the check.
    if (!m_folder.directories().isEmpty())
        m_folder.removePaths(m_folder.directories());
    // With m_listed empty, ListFolder counts every file as new, so all of them are watched and
    // checked.
    m_listed.clear();
    m_originalPath = originalPath;
    // Kept in the options that every later Check of this folder receives.
    m_options.PreviousOriginal = previousOriginal;
    const QFileInfo original(originalPath);
    setWindowTitle(
        tr("Languages \u2014 %1").arg(QDir::toNativeSeparators(original.absolutePath())));
    m_files.Watch(originalPath, StampOf(originalPath));
    m_folder.addPath(original.absolutePath());
    ListFolder();
}

// Lists the folder again: new translations are checked and watched, gone ones leave the list.
void FolderWindow::ListFolder()
{
    const QFileInfo original(m_originalPath);
    const LanguageFolder folder = ListLanguageFolder(original.absolutePath(), original.fileName());
    QStringList heading { tr("Translations of %1").arg(QDir::toNativeSeparators(m_originalPath)) };
    if (!folder.Ok())
        heading.append(folder.Error);
    else if (folder.Translations.isEmpty())
        heading.append(tr("No file of its kind beside it."));
    for (const SkippedFile& skipped : folder.Skipped)
        heading.append(
            tr("Skipped %1: %2").arg(QFileInfo(skipped.Path).fileName(), skipped.Reason));
    m_heading->setText(heading.join(u'\n'));

    // Example: with {de, fr} listed and a listing of {fr, it}, the de row goes, it is watched and
    // checked, and fr keeps its row and its watch untouched.
    QStringList added;
    for (const QString& path : folder.Translations) {
        if (!m_listed.contains(path))
            added.append(path);
    }
    // Walks the old list before m_listed is replaced below.
    for (const QString& path : std::as_const(m_listed)) {
        if (!folder.Translations.contains(path))
            m_model.Remove(path);
    }
    m_listed = folder.Translations;
    for (const QString& path : std::as_const(added))
        m_files.Watch(path, StampOf(path));
    CheckFiles(added);
}

void FolderWindow::CheckFiles(const QStringList& paths)
{
    // With nothing to check, the progress bar is left as it was.
    if (paths.isEmpty())
        return;
    m_scan.Check(m_originalPath, paths, m_options);
    m_progress->show();
}

void FolderWindow::ShowScanProgress(int done, int asked)
{
    // The range is set on every report, so a scan asked for more files than the last one still
    // fills the bar.
    m_progress->setRange(0, asked);
    m_progress->setValue(done);
}

// A changed original changes every row; a changed translation only its own.
void FolderWindow::FileChangedOnDisk(const QString& path, const FileStamp& now)
{
    // The scan stops before every listed translation is checked again against the changed
    // original.
    if (path == m_originalPath) {
        m_scan.Stop();
        CheckFiles(m_listed);
    } else if (now.Exists && m_listed.contains(path)) {
        CheckFiles({ path });
    }
}

void FolderWindow::FolderChangedOnDisk()
{
    ListFolder();
}

void FolderWindow::RowActivated(const QModelIndex& index)
{
    // The view's row is in sorted order; mapToSource turns it into the model's row, whose path
    // PathAt returns.
    const QString path = m_model.PathAt(m_sorted.mapToSource(index).row());
    if (!path.isEmpty())
        emit PairChosen(m_originalPath, path);
}
