/*
 * Finds the entries still waiting for a translation and writes new lines for those the memory
 * translates exactly. Both functions walk indexes up to the shorter of the two line lists.
 * UntranslatedValues gives the originals to look up, and ExactFills takes the lookup's answers.
 */
#include "memoryfill.h"

#include "rememberedunit.h"
#include "translationtable.h"

namespace {

int EntryCount(const TranslationTable& table)
{
    return qMin(table.OriginalLines().Count(), table.NewLines().Count());
}

} // namespace

QStringList UntranslatedValues(const TranslationTable& table)
{
    QStringList values;
    for (int index = 0; index < EntryCount(table); ++index) {
        const LinePair pair = table.PairAt(index);
        if (pair.NotTranslated())
            values.append(pair.OriginalValue().toString());
    }
    return values;
}

QList<FilledLine> ExactFills(
    const TranslationTable& table, const QHash<QString, QString>& translations)
{
    QList<FilledLine> fills;
    for (int index = 0; index < EntryCount(table); ++index) {
        const LinePair pair = table.PairAt(index);
        if (!pair.NotTranslated())
            continue;
        const auto found = translations.constFind(pair.OriginalValue().toString());
        // A translation equal to the original, as UnitText gives it, is skipped, so a fill never
        // writes the original back.
        if (found != translations.constEnd() && *found != UnitText(pair.OriginalValue())) {
            // The line is kept up to Split, and the memory's text takes the original value's
            // blanks.
            fills.append({ index,
                pair.Original.left(pair.Split).toString()
                    + WithBlanksOf(pair.OriginalValue(), *found) });
        }
    }
    return fills;
}
