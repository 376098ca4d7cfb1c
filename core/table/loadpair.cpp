/*
 * Reads both files of a pair and fills a table from them. ReadPairFile records a failure instead
 * of stopping, so Load reports each file that fails, and the table is changed only once both files
 * are read.
 */
#include "loadpair.h"

#include "translationtable.h"

#include <QCoreApplication>

std::optional<ReadResult> ReadPairFile(
    const QString& path, const QByteArray& encoding, QList<LoadFailure>& failures)
{
    if (!FileExists(path)) {
        failures.append(
            { path, true, QCoreApplication::translate("LanguageFile", "No such language file.") });
        return std::nullopt;
    }
    ReadResult read = ReadLines(path, encoding);
    if (!read.Ok()) {
        failures.append({ path, false, read.Error });
        return std::nullopt;
    }
    return read;
}

LoadResult Load(TranslationTable& table, const QString& originalPath, const QString& newPath,
    MissingTranslation missing, const QByteArray& encoding, PairLayout layout)
{
    LoadResult result;
    std::optional<ReadResult> original = ReadPairFile(originalPath, encoding, result.Failures);
    // A copy is made only when asked for and the translation file is missing; the translation is
    // then the original's read result, bytes included, so the table's new format keeps them.
    const bool copy = missing == MissingTranslation::CopiesOriginal && !FileExists(newPath);
    // Only the translation's bytes are written back. The original's go before the translation is
    // read, so that a Load never holds both files' bytes beside both files' lines.
    if (original && !copy)
        original->Format.Source.reset();
    const std::optional<ReadResult> translation
        = copy ? original : ReadPairFile(newPath, encoding, result.Failures);
    if (!original || !translation)
        return result;

    result.OriginalFormat = original->Format;
    // The returned original format drops the bytes even when a copied translation kept them.
    result.OriginalFormat.Source.reset();
    result.OriginalStamp = original->Stamp;
    // A copied translation has no file yet, so its stamp stays empty.
    if (!copy)
        result.TranslationStamp = translation->Stamp;
    const TranslationTable::CheckBatch oneCheck(table);
    table.SetNewFormat(translation->Format);
    // The markup dialect is judged from the original's path and lines alone.
    table.SetDialect(MarkupDialectOf(originalPath, original->Lines));
    if (layout == PairLayout::ByKey) {
        table.PairLines(original->Lines, translation->Lines);
    } else {
        table.OriginalLines().Assign(original->Lines);
        table.NewLines().Assign(translation->Lines);
    }
    return result;
}
