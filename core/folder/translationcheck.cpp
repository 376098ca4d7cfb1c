/*
 * Checks one translation against its original. The pair is loaded by key, and the check stops at
 * any load failure. Otherwise each row's findings, the caller's further checks, a
 * declared-encoding mismatch and the progress counts are gathered into one TranslationCheck.
 */
#include "translationcheck.h"

#include "consistency.h"
#include "encodingmismatch.h"
#include "pairsettings.h"
#include "syncbykey.h"
#include "translationtable.h"

namespace {

// Whether laying the translation out by key would leave no key that differs.
bool SyncLinesUp(const TranslationTable& table)
{
    TranslationTable synced;
    // A second table holds the same original and the translation's lines reordered by SyncByKey.
    // Only its progress is counted.
    synced.OriginalLines().Assign(table.OriginalLines().Lines());
    synced.NewLines().Assign(
        SyncByKey(table.OriginalLines().Lines(), table.NewLines().Lines()).Lines);
    return CountProgress(synced).KeysDiffer == 0;
}

std::optional<EncodingMismatch> DeclaredEncodingMismatch(const TranslationTable& table)
{
    const FileFormat& format = table.NewFormat();
    // Only a format that keeps its Source bytes can be compared with the encoding the file
    // declares; without them there is no mismatch to report.
    return format.Source ? FindEncodingMismatch(format.Source->Bytes, format) : std::nullopt;
}

} // namespace

TranslationCheck CheckTranslation(const QString& originalPath, const QString& translationPath,
    const TranslationCheckOptions& options)
{
    TranslationCheck check;
    check.Path = translationPath;
    TranslationTable table;
    check.Failures = Load(
        table, originalPath, translationPath, MissingTranslation::Fails, {}, PairLayout::ByKey)
                         .Failures;
    if (!check.Ok())
        return check;
    if (options.PreviousOriginal) {
        table.SetChangedOriginals(
            FindChangedOriginals(*options.PreviousOriginal, table.OriginalLines().Lines()));
    }
    const FurtherChecks further = options.Further
        ? options.Further(table)
        : FurtherChecks { ConsistencyProblems(table), {} };
    // One text translated two ways, in the file or against the memory, may be meant: a note for
    // the maintainer, no failure.
    table.SetNotes(further.Consistency);
    int furtherProblems = 0;
    for (int index = 0; index < table.EntryCount(); ++index) {
        check.Findings += RowFindings(table, index);
        if (further.Row)
            furtherProblems += further.Row(index, check.Findings);
        check.OriginalsChanged += table.OriginalChanged(index) ? 1 : 0;
    }
    if (const std::optional<EncodingMismatch> mismatch = DeclaredEncodingMismatch(table)) {
        check.Findings.append(
            { mismatch->Line + 1, false, DescribeEncodingMismatch(*mismatch), false });
        // A mismatch counts as one more problem, beyond those of the rows.
        ++furtherProblems;
    }
    // The sync is computed only when some key differs, because it costs a second table and a
    // count.
    check.SyncWouldLineUp = table.CurrentProgress().KeysDiffer > 0 && SyncLinesUp(table);
    check.Counts = table.CurrentProgress();
    check.Counts.Problems += furtherProblems;
    check.FileLanguage = DetectLanguage(translationPath, table.Rows().ReadLines,
        PairSettings(originalPath, translationPath).TranslationLanguage());
    check.Format = table.NewFormat();
    // The bytes are dropped, so the result carries only the encoding, byte order mark and line
    // ends.
    check.Format.Source.reset();
    return check;
}
