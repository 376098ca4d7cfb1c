#include "progress.h"

#include "translationtable.h"

#include <QCoreApplication>

bool Progress::operator==(const Progress& other) const
{
    return Values == other.Values && Translated == other.Translated
        && KeysDiffer == other.KeysDiffer && Problems == other.Problems;
}

Progress ProgressOf(const LinePair& pair, int problems)
{
    Progress progress;
    progress.Problems = problems;
    if (!pair.SameKey) {
        progress.KeysDiffer = 1;
    } else if (pair.CountsAsValue()) {
        progress.Values = 1;
        progress.Translated = pair.NotTranslated() ? 0 : 1;
    }
    return progress;
}

Progress CountProgress(const TranslationTable& table)
{
    Progress progress;
    for (int index = 0; index < table.EntryCount(); ++index)
        progress = progress + ProgressOf(table.PairAt(index), int(table.ProblemsOf(index).size()));
    return progress;
}

QStringList DescribeProgress(const Progress& progress)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("Progress", text); };
    const int keys = progress.KeysDiffer, problems = progress.Problems;
    return { tr("%1 of %2 values translated").arg(progress.Translated).arg(progress.Values),
        (keys == 1 ? tr("%1 key differs") : tr("%1 keys differ")).arg(keys),
        (problems == 1 ? tr("%1 problem") : tr("%1 problems")).arg(problems) };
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
