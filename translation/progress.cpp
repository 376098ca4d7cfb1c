/*
 * Counts a translation table's state into a Progress of four tallies: values, translated values,
 * differing keys and problems. It also adds or subtracts such tallies field by field. ProgressOf
 * scores one row, and CountProgress sums that over every row of the longer line list. Subtraction
 * lets a caller take a row's old score out of a running total before adding its new one.
 */
#include "progress.h"

#include "translationtable.h"

bool Progress::operator==(const Progress& other) const
{
    return Values == other.Values && Translated == other.Translated
        && KeysDiffer == other.KeysDiffer && Problems == other.Problems;
}

Progress ProgressOf(const TranslationTable& table, int index)
{
    Progress progress;
    progress.Problems = int(table.ProblemsOf(index).size());
    // A row whose key differs counts only as that, and a row without '=' counts as neither a value
    // nor translated.
    if (!table.KeyMatches(index)) {
        progress.KeysDiffer = 1;
    } else if (table.SplitPosition(index) > 0) {
        progress.Values = 1;
        progress.Translated = table.NotTranslated(index) ? 0 : 1;
    }
    return progress;
}

Progress CountProgress(const TranslationTable& table)
{
    Progress progress;
    const int count = qMax(table.OriginalLines().Count(), table.NewLines().Count());
    for (int index = 0; index < count; ++index)
        progress = progress + ProgressOf(table, index);
    return progress;
}

Progress operator+(Progress a, const Progress& b)
{
    a.Values += b.Values;
    a.Translated += b.Translated;
    a.KeysDiffer += b.KeysDiffer;
    a.Problems += b.Problems;
    return a;
}

Progress operator-(Progress a, const Progress& b)
{
    a.Values -= b.Values;
    a.Translated -= b.Translated;
    a.KeysDiffer -= b.KeysDiffer;
    a.Problems -= b.Problems;
    return a;
}
