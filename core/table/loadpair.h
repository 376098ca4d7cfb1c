#pragma once

#include "languagefile.h"

class TranslationTable;

// Why one file of a pair was not loaded.
struct LoadFailure {
    QString Path;
    // There is no such file; Reason says so in general words, and a front end may say it its way.
    bool Missing = false;
    QString Reason;
};

struct LoadResult {
    // The original file's format, without its bytes: the original is never written.
    FileFormat OriginalFormat;
    // Both files as they were read, to tell another program's later change; a translation that
    // does not exist yet has none.
    FileStamp OriginalStamp;
    FileStamp TranslationStamp;
    // In the order of the files; empty when the pair is loaded.
    QList<LoadFailure> Failures;

    bool Ok() const { return Failures.isEmpty(); }
};

// What a translation file that does not exist stands for.
enum class MissingTranslation {
    Fails,
    // A new translation starts as a copy of the original, in its format.
    CopiesOriginal,
};

// How the table's rows stand for a translation that does not line up with its original.
enum class PairLayout {
    // Line for line, by index.
    ByLine,
    // By key (see PairRows); a pair that lines up is shown line for line all the same.
    ByKey,
};

// Reads one file of a pair, or adds why it cannot to `failures`.
std::optional<ReadResult> ReadPairFile(
    const QString& path, const QByteArray& encoding, QList<LoadFailure>& failures);

// Reads both files completely, then fills the table with them, checked once. A file that cannot
// be read leaves the table as it was. With an encoding, both files are read in it; without, each
// in the one it is found to have.
LoadResult Load(TranslationTable& table, const QString& originalPath, const QString& newPath,
    MissingTranslation missing, const QByteArray& encoding = {},
    PairLayout layout = PairLayout::ByLine);
