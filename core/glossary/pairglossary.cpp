/*
 * Builds a glossary matcher for one pair and owns the dictionaries it finds inflected forms with.
 */
#include "pairglossary.h"

#include "dictionary.h"

namespace {

std::unique_ptr<Dictionary> LoadedDictionary(const QString& code, const QStringList& folders)
{
    // A missing code, or a dictionary that does not load, gives null, and the matcher gets no
    // dictionary for that side.
    if (code.isEmpty())
        return nullptr;
    auto dictionary = std::make_unique<Dictionary>(FindDictionary(code, folders));
    return dictionary->IsLoaded() ? std::move(dictionary) : nullptr;
}

} // namespace

// The dictionaries are declared before the matcher, so they exist before it takes their pointers
// and are destroyed after it.
PairGlossary::PairGlossary(
    const GlossaryTerms& terms, const LanguagePair& languages, const QStringList& dictionaryFolders)
    : m_source(LoadedDictionary(languages.Source, dictionaryFolders))
    , m_target(LoadedDictionary(languages.Target, dictionaryFolders))
    , m_matcher(terms, m_source.get(), m_target.get())
{
}

PairGlossary::~PairGlossary() = default;
