#pragma once

#include "languagefile.h"
#include "memoryunit.h"

#include <memory>

class QCommandLineParser;
class TranslationMemory;

// The memory that --memory names (the user's own file by default), opened; or nothing, having
// said on standard error why it cannot be.
std::unique_ptr<TranslationMemory> OpenMemoryOrSay(const QCommandLineParser& parser);

// The files of the memory that --memory names: no output may be one of them.
QStringList MemoryFilesOf(const QCommandLineParser& parser);

// The memory check reads the marks of: the one --memory names, else the user's own file when
// it exists. Nothing when there is none.
std::unique_ptr<TranslationMemory> ExistingMemory(const QCommandLineParser& parser);

// The languages of a pair: --from and --to where given, else what the files' names and lines say.
LanguagePair PairLanguages(const QCommandLineParser& parser, const QString& originalPath,
    const QStringList& originalLines, const QString& translationPath,
    const QStringList& translationLines);
// --from and --to alone, empty where not given.
LanguagePair GivenLanguages(const QCommandLineParser& parser);
