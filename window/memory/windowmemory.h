#pragma once

#include "glossaryterm.h"
#include "memorylocation.h"
#include "memoryunit.h"
#include "translationmemory.h"

#include <QObject>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

class MemoryWorker;

// The translation memory as the window uses it: lookups and additions on a thread of their own,
// so that typing and moving never wait for the database, the newest lookup winning; marks and
// fills on the window's own connection.
class WindowMemory : public QObject {
    Q_OBJECT
public:
    explicit WindowMemory(QObject* parent = nullptr);
    ~WindowMemory() override;

    // Opens the memory the user chose anew.
    void Reopen();
    // The memory's file or server, fit to show: no password.
    QString Address() const { return ParseMemoryLocation(ChosenMemoryLocation()).Address; }

    // The pair the window works on, and its languages.
    void SetPair(const QString& pair, const LanguagePair& languages);
    const QString& Pair() const { return m_pair; }
    const LanguagePair& Languages() const { return m_languages; }

    // Asks for the text's suggestions a moment later: moving on before then (a held Down key)
    // asks only for the line moved to.
    void LookUp(const QString& text);
    // Reads the pair's same-on-purpose marks and the glossary terms of its languages on the
    // memory's thread a lookup's pause later (or with an earlier addition): a Load is painted
    // before the memory's thread opens the database. PairRead brings them.
    void ReadPair();
    // The suggestions for the text looked up last, once they are found.
    const Suggestions& Found() const { return m_found; }
    void Remember(const QList<MemoryUnit>& units);

    // The window's own connection, opened on first use; nothing, with the reason, when the
    // memory cannot be opened.
    TranslationMemory* Open(QString& failure);

signals:
    void SuggestionsFound();
    void PairRead(const QSet<QPair<QString, QString>>& sameOnPurpose, const GlossaryTerms& terms);

private:
    void Ask();
    void SendPairRead();
    void Delivered(quint64 request, const Suggestions& found);

    QThread m_thread;
    MemoryWorker* m_worker;
    std::shared_ptr<std::atomic<quint64>> m_latest;
    std::unique_ptr<TranslationMemory> m_memory;
    QString m_pair;
    LanguagePair m_languages;
    Suggestions m_found;
    QTimer m_pause;
    QString m_asked;
    bool m_lookUpAsked = false;
    bool m_pairUnread = false;
};
