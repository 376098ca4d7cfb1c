#include "tableunits.h"

#include "rememberedunit.h"
#include "syncbykey.h"
#include "translationtable.h"

#include <QFileInfo>

namespace {

void AddUnit(QList<MemoryUnit>& units, QStringView key, QStringView original,
    QStringView translation, const LanguagePair& languages, const QString& file)
{
    if (original.size() > LongestRememberedText || translation.size() > LongestRememberedText)
        return;
    if (std::optional<MemoryUnit> unit
        = RememberedUnit({ original.toString(), translation.toString(), languages.Source,
            languages.Target, key.toString(), file, QDateTime::currentDateTimeUtc() }))
        units.append(*unit);
}

} // namespace

QList<MemoryUnit> TranslatedUnits(
    const TranslationTable& table, const LanguagePair& languages, const QString& file)
{
    QList<MemoryUnit> units;
    const int count = qMin(table.OriginalLines().Count(), table.NewLines().Count());
    for (int index = 0; index < count; ++index) {
        const LinePair pair = table.PairAt(index);
        if (pair.CountsAsValue() && pair.KeyMatches) {
            AddUnit(units, pair.Original.left(pair.Split - 1), pair.OriginalValue(),
                pair.NewValue(), languages, file);
        }
    }
    return units;
}

QList<MemoryUnit> PairedUnits(const QStringList& originalLines, const QStringList& translationLines,
    const LanguagePair& languages, const QString& file)
{
    const SyncResult synced = SyncByKey(originalLines, translationLines);
    QList<MemoryUnit> units;
    for (qsizetype i = 0; i < synced.Lines.size(); ++i) {
        const int line = synced.OriginalLine.at(i);
        if (line < 0)
            continue;
        const QStringView original = originalLines.at(line);
        const QStringView translation = synced.Lines.at(i);
        const qsizetype split = original.indexOf(u'=') + 1;
        if (split > 0 && translation.left(split) == original.left(split)) {
            AddUnit(units, original.left(split - 1), original.mid(split), translation.mid(split),
                languages, file);
        }
    }
    return units;
}

QString PairName(const QString& translationPath)
{
    return QFileInfo(translationPath).absoluteFilePath();
}
