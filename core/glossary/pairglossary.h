#pragma once

#include "dictionaryfiles.h"
#include "glossarycheck.h"

#include <memory>

// The glossary of one language pair with the dictionaries of its two languages, as both front
// ends check a translation against it. A language without an installed dictionary has its
// terms found in the forms they are written in.
class PairGlossary {
public:
    PairGlossary(const GlossaryTerms& terms, const LanguagePair& languages,
        const QStringList& dictionaryFolders = SystemDictionaryFolders());
    ~PairGlossary();
    PairGlossary(const PairGlossary&) = delete;
    PairGlossary& operator=(const PairGlossary&) = delete;

    GlossaryMatcher& Matcher() { return m_matcher; }

private:
    std::unique_ptr<Dictionary> m_source;
    std::unique_ptr<Dictionary> m_target;
    GlossaryMatcher m_matcher;
};
