#pragma once

#include "memoryunit.h"

#include <QCommandLineOption>
#include <memory>

class PairGlossary;
class QCommandLineParser;

// check --glossary: hold each translation to the glossary kept with the memory.
QCommandLineOption GlossaryCheckOption();

// The glossary of the pair's languages with their dictionaries, when --glossary asks for it and
// the memory holds one; else null, having said why on standard error.
std::unique_ptr<PairGlossary> GlossaryOfPair(
    const QCommandLineParser& parser, const LanguagePair& languages);
