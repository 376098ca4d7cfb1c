#pragma once

#include "memoryunit.h"

#include <functional>
#include <optional>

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

// Takes a batch of units read, or tells why it cannot, which ends the reading.
using TmxBatchTaker = std::function<std::optional<QString>(const QList<MemoryUnit>&)>;

// How many units a streamed read handed over, and why it stopped early, if it did.
struct TmxStream {
    qint64 Units = 0;
    QString Error;
    // Units left out, each with why, as in TmxResult.
    QStringList Warnings;
};

// Reads as ReadTmx does, handing the units over `batchSize` at a time, so that a memory of any
// size is read in little space. A memory stores each batch in a transaction of its own, which
// writes every page of its indexes that the batch touched: units land all over those indexes,
// so batches of 50,000 units (about 25 MB each) write half of what batches of 20,000 wrote.
TmxStream StreamTmx(QIODevice& device, const TmxBatchTaker& take, qsizetype batchSize = 50000);
void WriteTmx(QIODevice& device, const QList<MemoryUnit>& units);
