#pragma once

#include "glossaryterm.h"

#include <optional>

class TranslationMemory;

// The glossaries of all language pairs, kept in the memory's own database in tables of their
// own, on the memory's connection and so on the thread that opened it.
class Glossary {
public:
    explicit Glossary(const TranslationMemory& memory);

    // Creates the glossary's tables on first use; the reason when it cannot.
    std::optional<QString> Open();

    // Adds terms in one transaction; a term with a translation the glossary has takes the
    // note and the kind given.
    std::optional<QString> Add(const GlossaryTerms& terms);
    std::optional<QString> Remove(const GlossaryTerm& term);
    // The terms that hold for a translation between `languages`, by term.
    GlossaryTerms Terms(const LanguagePair& languages = {}) const;

private:
    QString m_connection;
};
