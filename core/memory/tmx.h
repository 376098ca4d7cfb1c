#pragma once

#include "memoryunit.h"

class QIODevice;

// Units read from a TMX file, or why it cannot be read.
struct TmxResult {
    QList<MemoryUnit> Units;
    QString Error;
    // Units left out, each with why: one whose text the file does not hold whole.
    QStringList Warnings;
};

// TMX 1.4b as translation tools exchange memories: each translation unit gives one unit per
// target language, its source being the variant in the header's source language.
TmxResult ReadTmx(QIODevice& device);
void WriteTmx(QIODevice& device, const QList<MemoryUnit>& units);
