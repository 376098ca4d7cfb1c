#pragma once

#include "memorylocation.h"
#include "memoryunit.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <optional>

// Counts of units for one language pair.
struct PairCount {
    LanguagePair Languages;
    qint64 Units = 0;
};

// A connection to one memory, on the thread that opened it: a thread that looks up in the
// background opens its own.
class TranslationMemory {
public:
    TranslationMemory();
    ~TranslationMemory();
    TranslationMemory(const TranslationMemory&) = delete;
    TranslationMemory& operator=(const TranslationMemory&) = delete;

    // Why a memory could not be opened; nothing when it was.
    using OpenFailure = std::optional<QString>;
    // Opens the memory, creating it on first use.
    OpenFailure Open(const MemoryLocation& location);
    bool IsOpen() const;
    // The file or the server address, fit to show: no password.
    const QString& Address() const { return m_location.Address; }

    // Adds the units in one transaction; a unit the memory already holds only gets newer.
    std::optional<QString> Add(const QList<MemoryUnit>& units);

    // The best units for a text, best first: the same original first, then close ones down to
    // `least` percent; each translation once.
    Suggestions Lookup(
        const QString& text, const LanguagePair& languages, int most = 3, int least = 60) const;
    // For each original the memory holds the same text of, the translation it got last, from
    // any file but `exceptFile`.
    QHash<QString, QString> ExactTranslations(const QStringList& originals,
        const LanguagePair& languages, const QString& exceptFile = {}) const;
    QList<MemoryUnit> Units(const LanguagePair& languages = {}) const;
    QList<PairCount> Stats() const;

    // Values of a pair that stay the same as their original on purpose, by key and original.
    std::optional<QString> MarkSameOnPurpose(
        const QString& pair, const QString& key, const QString& original, bool marked);
    QSet<QPair<QString, QString>> SameOnPurpose(const QString& pair) const;

private:
    Suggestions Candidates(const QString& text, const LanguagePair& languages, int least) const;
    Suggestions FileCandidates(const QString& text, const LanguagePair& languages, int least) const;
    Suggestions ServerCandidates(
        const QString& text, const LanguagePair& languages, int least) const;

    QString m_connection;
    MemoryLocation m_location;
};
