#pragma once

#include <QString>
#include <memory>

class QLockFile;

// Keeps one translation file to one window or command at a time, through a lock file beside it.
// A lock left behind by a process that no longer runs is taken over.
class PairLock {
public:
    enum Outcome {
        Taken,
        HeldElsewhere,
        // The folder takes no lock file; it takes no saved file either.
        NotPossible,
    };

    PairLock();
    ~PairLock();
    PairLock(PairLock&&) noexcept;
    PairLock& operator=(PairLock&&) noexcept;

    // Locks `translationPath`, letting go of the file locked before once it has the new one.
    Outcome Take(const QString& translationPath);
    void Release();
    bool Held() const;
    // Who holds the lock that Take found taken: "process 4711 (quillomat) on host".
    QString Holder() const;

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_path;
    // The lock found taken, to tell who holds it.
    std::unique_ptr<QLockFile> m_refused;
};
