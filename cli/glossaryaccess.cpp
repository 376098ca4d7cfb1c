/*
 * Builds the optional glossary check for check --glossary. GlossaryOfPair gives a PairGlossary
 * only when the option is set, the target language is known, a memory exists and its glossary
 * opens.
 */
#include "glossaryaccess.h"

#include "glossary.h"
#include "memoryaccess.h"
#include "output.h"
#include "pairglossary.h"
#include "translationmemory.h"

#include <QCommandLineParser>

QCommandLineOption GlossaryCheckOption()
{
    return QCommandLineOption(QStringLiteral("glossary"),
        QStringLiteral("check: hold translations to the glossary of their languages (kept with "
                       "the memory, --memory)."));
}

std::unique_ptr<PairGlossary> GlossaryOfPair(
    const QCommandLineParser& parser, const LanguagePair& languages)
{
    if (!parser.isSet(QStringLiteral("glossary")))
        return nullptr;
    // The terms of every other language would hold a translation to words of no language it is in.
    if (languages.Target.isEmpty()) {
        Err() << "quillomat-cli: warning: the translation's language is unknown; name it with "
                 "--to; glossary not checked"
              << Qt::endl;
        return nullptr;
    }
    // ExistingMemory is null both when no memory exists and when opening one failed. Either way,
    // the check goes on without a glossary.
    const std::unique_ptr<TranslationMemory> memory = ExistingMemory(parser);
    if (!memory) {
        Err() << "quillomat-cli: warning: there is no glossary yet; glossary not checked"
              << Qt::endl;
        return nullptr;
    }
    Glossary glossary(*memory);
    // A failed Open is reported as an error here, yet it still gives null, like the warnings
    // above.
    if (const std::optional<QString> failed = glossary.Open()) {
        Err() << "quillomat-cli: error: " << *failed << Qt::endl;
        return nullptr;
    }
    return std::make_unique<PairGlossary>(glossary.Terms(languages), languages);
}
