#pragma once

#include "glossarycheck.h"
#include "memoryunit.h"

#include <QObject>
#include <QTimer>
#include <memory>

class PairGlossary;
class TranslationTable;

// The glossary of the pair as the window uses it: the terms of the shown original, and what a
// translation misses of it as problems of its line, found as `check --glossary` finds them. The
// dictionaries that find inflected forms load on first need, and the whole file is checked a
// batch of lines at a time, so that Load and typing never wait for it.
class WindowGlossary : public QObject {
    Q_OBJECT
public:
    WindowGlossary(TranslationTable& table, QObject* parent);
    ~WindowGlossary() override;

    // The terms of a pair just loaded are being read: until Begin, the lines are not checked.
    void Await();
    // The terms that hold for the pair's languages; every line is checked again against them.
    void Begin(const GlossaryTerms& terms, const LanguagePair& languages);

    // Finds the terms of the original value shown a moment later, as the memory's suggestions:
    // a line passed over with a held key is not matched, and the dictionaries that find
    // inflected forms load after the first paint of a Load, not before it.
    void Show(const QString& original);
    // The shown value's terms, found at once when asked for before the moment is over.
    const QList<FoundTerm>& Shown();
    // The translation a term is put into a value as: the first the glossary prefers or keeps;
    // nothing for a term with forbidden translations only.
    static std::optional<QString> TranslationToUse(const FoundTerm& term);

    // Every line has been checked against the terms.
    bool Idle() const { return !m_awaiting && !m_pass.isActive(); }

signals:
    // The shown value's terms were found.
    void TermsFound();

private:
    GlossaryMatcher* Matcher();
    void FindShownTerms();
    void CheckAllLater();
    void CheckNextLines();
    void CheckLines(int first, int last);

    TranslationTable& m_table;
    GlossaryTerms m_terms;
    LanguagePair m_languages;
    std::unique_ptr<PairGlossary> m_glossary;
    QList<FoundTerm> m_shown;
    QString m_original;
    QTimer m_pause;
    // The whole file's check, a batch of lines on each turn of the event loop.
    QTimer m_pass;
    int m_nextLine = 0;
    bool m_awaiting = false;
};
