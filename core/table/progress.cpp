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
    if (!pair.KeyMatches) {
        progress.KeysDiffer = 1;
    } else if (pair.Split > 0) {
        progress.Values = 1;
        progress.Translated = pair.NotTranslated() ? 0 : 1;
    }
    return progress;
}

Progress CountProgress(const TranslationTable& table)
{
    Progress progress;
    const int count = qMax(table.OriginalLines().Count(), table.NewLines().Count());
    for (int index = 0; index < count; ++index)
        progress = progress + ProgressOf(table.PairAt(index), int(table.ProblemsOf(index).size()));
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

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("Progress", text);
}

} // namespace

QString TranslatedText(const Progress& progress)
{
    return Tr("%1 of %2 values translated").arg(progress.Translated).arg(progress.Values);
}

QString NotTranslatedText(const Progress& progress)
{
    return Tr("%1 not translated").arg(progress.NotTranslated());
}

QString KeysDifferText(const Progress& progress)
{
    return (progress.KeysDiffer == 1 ? Tr("%1 key differs") : Tr("%1 keys differ"))
        .arg(progress.KeysDiffer);
}

QString ProblemsText(const Progress& progress)
{
    return (progress.Problems == 1 ? Tr("%1 problem") : Tr("%1 problems")).arg(progress.Problems);
}
