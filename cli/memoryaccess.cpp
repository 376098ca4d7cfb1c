#include "memoryaccess.h"

#include "language.h"
#include "languagenames.h"
#include "output.h"
#include "translationmemory.h"

#include <QCommandLineParser>
#include <QFileInfo>

std::unique_ptr<TranslationMemory> OpenMemoryOrSay(const QCommandLineParser& parser)
{
    const MemoryLocation location = ParseMemoryLocation(parser.value(QStringLiteral("memory")));
    if (location.DroppedPassword) {
        Err() << "quillomat-cli: warning: the password in the address is ignored; give it in "
                 "~/.pgpass or PGPASSWORD"
              << Qt::endl;
    }
    auto memory = std::make_unique<TranslationMemory>();
    if (const std::optional<QString> failed = memory->Open(location)) {
        Err() << "quillomat-cli: error: " << *failed << Qt::endl;
        return nullptr;
    }
    return memory;
}

QStringList MemoryFilesOf(const QCommandLineParser& parser)
{
    return MemoryFiles(ParseMemoryLocation(parser.value(QStringLiteral("memory"))));
}

std::unique_ptr<TranslationMemory> ExistingMemory(const QCommandLineParser& parser)
{
    if (!parser.isSet(QStringLiteral("memory")) && !QFileInfo::exists(DefaultMemoryPath()))
        return nullptr;
    return OpenMemoryOrSay(parser);
}

namespace {

// A code or a name ("de", "German", "Deutsch"); a code no table knows stays as given.
QString LanguageCode(const QString& given)
{
    const Language language = LanguageFromName(given);
    return language.isKnown() ? language.Code : given;
}

} // namespace

LanguagePair GivenLanguages(const QCommandLineParser& parser)
{
    return { LanguageCode(parser.value(QStringLiteral("from"))),
        LanguageCode(parser.value(QStringLiteral("to"))) };
}

LanguagePair PairLanguages(const QCommandLineParser& parser, const QString& originalPath,
    const QStringList& originalLines, const QString& translationPath,
    const QStringList& translationLines)
{
    LanguagePair languages = GivenLanguages(parser);
    if (languages.Source.isEmpty())
        languages.Source = DetectLanguage(originalPath, originalLines).Code;
    if (languages.Target.isEmpty())
        languages.Target = DetectLanguage(translationPath, translationLines).Code;
    return languages;
}
