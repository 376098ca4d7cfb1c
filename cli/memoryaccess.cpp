/*
 * Gives commands the translation memory and the languages they work in. The memory is found by
 * --memory or, without it, the location chosen in the window. OpenMemoryOrSay opens it,
 * ExistingMemory opens it only when one is named or already exists, and MemoryFilesOf lists its
 * files. Languages come from --from and --to, turned into codes. For a pair, any language still
 * missing is detected from the files, with the pair's picked languages as a hint.
 */
#include "memoryaccess.h"

#include "language.h"
#include "languagenames.h"
#include "output.h"
#include "pairsettings.h"
#include "translationmemory.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

// --memory, else the memory the user chose in the window.
QString MemoryGivenOrChosen(const QCommandLineParser& parser)
{
    return parser.isSet(QStringLiteral("memory")) ? parser.value(QStringLiteral("memory"))
                                                  : ChosenMemoryLocation();
}

} // namespace

std::unique_ptr<TranslationMemory> OpenMemoryOrSay(const QCommandLineParser& parser)
{
    const MemoryLocation location = ParseMemoryLocation(MemoryGivenOrChosen(parser));
    // ParseMemoryLocation drops a password in the address, and it is only warned about here;
    // opening goes on without it.
    if (location.DroppedPassword) {
        Err() << "quillomat-cli: warning: the password in the address is ignored; give it in "
                 "~/.pgpass or PGPASSWORD"
              << Qt::endl;
    }
    auto memory = std::make_unique<TranslationMemory>();
    // The failure value tests true when opening failed and then dereferences to the message. On
    // failure, no memory is returned.
    if (const TranslationMemory::OpenFailure failed = memory->Open(location)) {
        Err() << "quillomat-cli: error: " << *failed << Qt::endl;
        return nullptr;
    }
    return memory;
}

QStringList MemoryFilesOf(const QCommandLineParser& parser)
{
    return MemoryFiles(ParseMemoryLocation(MemoryGivenOrChosen(parser)));
}

std::unique_ptr<TranslationMemory> ExistingMemory(const QCommandLineParser& parser)
{
    // Gives null without a message only when no memory is named or chosen and no file exists at
    // the default path. Otherwise it opens the memory, and any failure is reported there.
    if (MemoryGivenOrChosen(parser).isEmpty() && !QFileInfo::exists(DefaultMemoryPath()))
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
    const PairSettings picked(originalPath, translationPath);
    // Each language is detected only when its option gave nothing, so --from or --to always wins
    // over the files' contents.
    if (languages.Source.isEmpty())
        languages.Source
            = DetectLanguage(originalPath, originalLines, picked.OriginalLanguage()).Code;
    if (languages.Target.isEmpty())
        languages.Target
            = DetectLanguage(translationPath, translationLines, picked.TranslationLanguage()).Code;
    return languages;
}

std::optional<LanguagePair> KnownPairLanguagesOrSay(const QCommandLineParser& parser,
    const QString& originalPath, const QStringList& originalLines, const QString& translationPath,
    const QStringList& translationLines)
{
    const LanguagePair languages
        = PairLanguages(parser, originalPath, originalLines, translationPath, translationLines);
    // Both languages are checked before returning, so one run names every file whose language is
    // missing.
    if (languages.Source.isEmpty()) {
        Err() << originalPath
              << ": error: the language of this file is unknown: give it with --from LANG"
              << Qt::endl;
    }
    if (languages.Target.isEmpty()) {
        Err() << translationPath
              << ": error: the language of this file is unknown: give it with --to LANG"
              << Qt::endl;
    }
    if (languages.Source.isEmpty() || languages.Target.isEmpty())
        return std::nullopt;
    return languages;
}
