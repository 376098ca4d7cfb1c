#include "pairlock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>

namespace {

// Beside the file, hidden, so that every program that edits it through any link finds it.
QString LockPathFor(const QString& translationPath)
{
    const QFileInfo info(translationPath);
    const QString file = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    const QFileInfo real(file);
    return real.absolutePath() + QStringLiteral("/.") + real.fileName() + QStringLiteral(".lock");
}

} // namespace

PairLock::PairLock() = default;
PairLock::~PairLock() = default;
PairLock::PairLock(PairLock&&) noexcept = default;
PairLock& PairLock::operator=(PairLock&&) noexcept = default;

PairLock::Outcome PairLock::Take(const QString& translationPath)
{
    const QString path = LockPathFor(translationPath);
    if (Held() && m_path == path)
        return Taken;
    auto lock = std::make_unique<QLockFile>(path);
    // A window stays open for hours: only a holder that no longer runs makes a lock stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock()) {
        m_lock = std::move(lock);
        m_path = path;
        return Taken;
    }
    m_refused = std::move(lock);
    return m_refused->error() == QLockFile::LockFailedError ? HeldElsewhere : NotPossible;
}

void PairLock::Release()
{
    m_lock.reset();
    m_path.clear();
}

bool PairLock::Held() const
{
    return m_lock && m_lock->isLocked();
}

QString PairLock::Holder() const
{
    qint64 process = 0;
    QString host;
    QString program;
    if (!m_refused || !m_refused->getLockInfo(&process, &host, &program))
        return QCoreApplication::translate("PairLock", "another program");
    return QCoreApplication::translate("PairLock", "process %1 (%2) on %3")
        .arg(process)
        .arg(program, host);
}
