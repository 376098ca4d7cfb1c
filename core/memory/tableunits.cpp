/*
 * Turns a translated file into memory units: each value whose original and translated lines carry
 * the same key gives a unit holding both values, the languages, the file and the value's section
 * and key. TranslatedUnits walks a TranslationTable's line pairs, following sections as it goes;
 * PairedUnits first lines up two unaligned files with SyncByKey and takes each line's section from
 * the parsed original. Both go through AddUnit, which drops empty originals, overlong texts and
 * anything RememberedUnit refuses.
 */
#include "tableunits.h"

#include "inifile.h"
#include "iniline.h"
#include "rememberedunit.h"
#include "syncbykey.h"
#include "translationtable.h"

#include <QFileInfo>

namespace {

// Where a value stands in the original: its section and key.
struct Place {
    QString Section;
    QStringView Key;
};

Place PlaceOf(const IniFile& ini, int line, QStringView key)
{
    // A line missing from KeyOfLine reads as -1 and gets no section.
    const int keyed = ini.KeyOfLine.value(line, -1);
    return { keyed >= 0 ? ini.Keys.at(keyed).Section : QString(), key };
}

void AddUnit(QList<MemoryUnit>& units, const Place& place, QStringView original,
    QStringView translation, const LanguagePair& languages, const QString& file)
{
    // A value beside an empty original (a translator's note) translates nothing.
    if (original.size() > LongestRememberedText || translation.size() > LongestRememberedText
        || original.trimmed().isEmpty())
        return;
    // Each unit is stamped with the current time; RememberedUnit trims it and gives nothing for a
    // unit it does not keep.
    if (std::optional<MemoryUnit> unit = RememberedUnit(
            { original.toString(), translation.toString(), languages.Source, languages.Target,
                place.Key.toString(), file, QDateTime::currentDateTimeUtc(), place.Section }))
        units.append(*unit);
}

} // namespace

// The sections are followed line by line rather than parsed whole: parsing copies every value,
// and a save learns from the table beside a value of megabytes.
QList<MemoryUnit> TranslatedUnits(
    const TranslationTable& table, const LanguagePair& languages, const QString& file)
{
    QList<MemoryUnit> units;
    QString section;
    // Only lines present on both sides are walked; extra lines of the longer side give nothing.
    const int count = qMin(table.OriginalLines().Count(), table.NewLines().Count());
    for (int index = 0; index < count; ++index) {
        const LinePair pair = table.PairAt(index);
        const IniLine line = ParseIniLine(pair.Original);
        // The section is updated before the value test, so each key line after a section line
        // carries that section's name.
        if (line.Kind == IniLineKind::Section)
            section = line.Name.toString();
        if (pair.CountsAsValue() && pair.KeyMatches) {
            // The key is the original line before the character just ahead of the value; a value
            // that is not on a Key line gets no section.
            const Place place { line.Kind == IniLineKind::Key ? section : QString(),
                pair.Original.left(pair.Split - 1) };
            AddUnit(units, place, pair.OriginalValue(), pair.NewValue(), languages, file);
        }
    }
    return units;
}

QList<MemoryUnit> PairedUnits(const QStringList& originalLines, const QStringList& translationLines,
    const LanguagePair& languages, const QString& file)
{
    const SyncResult synced = SyncByKey(originalLines, translationLines);
    const IniFile ini = ParseIniFile(originalLines);
    QList<MemoryUnit> units;
    for (qsizetype i = 0; i < synced.Lines.size(); ++i) {
        const int line = synced.OriginalLine.at(i);
        // A synced line that pairs with no original line gives no unit.
        if (line < 0)
            continue;
        const QStringView original = originalLines.at(line);
        const QStringView translation = synced.Lines.at(i);
        const qsizetype split = KeyPartLength(original);
        // The translation must begin with the very same key part as its original; a line without
        // one (length 0) or with a different key is skipped.
        if (split > 0 && translation.left(split) == original.left(split)) {
            AddUnit(units, PlaceOf(ini, line, original.left(split - 1)), original.mid(split),
                translation.mid(split), languages, file);
        }
    }
    return units;
}

QString PairName(const QString& translationPath)
{
    // Relative and absolute paths to the same file give the same name; links are not resolved.
    return QFileInfo(translationPath).absoluteFilePath();
}
