#pragma once

#include "translationcheck.h"

#include <QObject>
#include <QThreadPool>

// Checks the translations of a folder on threads of their own, so that a window listing 40
// languages never waits. Each check arrives on the thread that asked for it, as it ends.
class FolderScan : public QObject {
    Q_OBJECT
public:
    explicit FolderScan(QObject* parent = nullptr);
    // Waits for the checks running: they report to this.
    ~FolderScan() override;

    // Adds the checks of `translations` against the original to those under way.
    void Check(const QString& originalPath, const QStringList& translations,
        const TranslationCheckOptions& options = {});
    // Nothing more arrives of the checks asked for so far.
    void Stop();
    bool Running() const { return m_asked > 0; }

signals:
    void Checked(const TranslationCheck& check);
    // After each check: how many of those asked for since the scan was idle are done.
    void Progressed(int done, int asked);
    void Finished();

private:
    void Deliver(int generation, const TranslationCheck& check);

    QThreadPool m_pool;
    // Raised by Stop: checks of an earlier generation are dropped as they arrive.
    int m_generation = 0;
    int m_asked = 0;
    int m_done = 0;
};
