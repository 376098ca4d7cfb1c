/*
 * Runs one CheckTranslation per file on the pool and posts each result back through a queued call.
 * There, Deliver counts it against the checks asked for and drops results from before the last
 * Stop.
 */
#include "folderscan.h"

FolderScan::FolderScan(QObject* parent)
    : QObject(parent)
{
}

FolderScan::~FolderScan()
{
    // Unstarted checks are dropped first, then the running ones are awaited, since their queued
    // deliveries target this object.
    m_pool.clear();
    m_pool.waitForDone();
}

void FolderScan::Check(const QString& originalPath, const QStringList& translations,
    const TranslationCheckOptions& options)
{
    m_asked += int(translations.size());
    for (const QString& path : translations) {
        m_pool.start([this, generation = m_generation, originalPath, path, options] {
            const TranslationCheck check = CheckTranslation(originalPath, path, options);
            QMetaObject::invokeMethod(
                this, [this, generation, check] { Deliver(generation, check); },
                Qt::QueuedConnection);
        });
    }
}

void FolderScan::Stop()
{
    ++m_generation;
    // Checks already running still finish. Their results carry the old generation, so Deliver
    // ignores them.
    m_pool.clear();
    m_asked = 0;
    m_done = 0;
}

void FolderScan::Deliver(int generation, const TranslationCheck& check)
{
    if (generation != m_generation)
        return;
    ++m_done;
    emit Checked(check);
    emit Progressed(m_done, m_asked);
    if (m_done < m_asked)
        return;
    m_asked = 0;
    m_done = 0;
    emit Finished();
}
