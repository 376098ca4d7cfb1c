/*
 * Pairs each original line with a translation line and the reverse, in two index vectors. When
 * both files have the same key layout line for line, every line pairs with itself, and only
 * repeated keys are looked for. Otherwise both files are parsed for names, and the translation's
 * lone section takes the original's name. Section headers pair first, then keys, each through a
 * NameIndex in the original's order. The keys left over become the missing, obsolete and duplicate
 * lists.
 */
#include "keypairing.h"

#include "inifile.h"

#include <QHash>
#include <QSet>
#include <numeric>
#include <optional>

namespace {

QList<NameIndex::Name> SectionNames(const IniFile& file)
{
    QList<NameIndex::Name> names;
    for (const auto& [line, name] : file.Sections)
        names.append({ QString(), name });
    return names;
}

// Fills both directions, so each vector stays the inverse of the other for every pair made.
void Pair(KeyPairing& pairing, int originalLine, int translationLine)
{
    pairing.TranslationLine[originalLine] = translationLine;
    pairing.OriginalLine[translationLine] = originalLine;
}

// Headers pair in the original's order: the nth original header of a name takes the nth free
// translation header of that name, preferring an exact match.
void PairSections(KeyPairing& pairing, const IniFile& original, const IniFile& translation)
{
    NameIndex sections(SectionNames(translation));
    for (const auto& [line, name] : original.Sections) {
        if (const std::optional<int> match = sections.Take({ QString(), name }))
            Pair(pairing, line, translation.Sections.at(*match).first);
    }
}

NameIndex::Name Folded(const KeyedLine& key)
{
    return { key.Section.toCaseFolded(), key.Key.toCaseFolded() };
}

// Missing keys are original keys left unpaired. Obsolete keys are translation keys whose folded
// name appears nowhere in the original and that are not repeats. A key paired only without regard
// to case is therefore neither.
void FindUnpairedKeys(KeyPairing& pairing, const IniFile& original, const IniFile& translation)
{
    for (const KeyedLine& key : original.Keys) {
        if (pairing.TranslationLine.at(key.Line) < 0)
            pairing.MissingKeys.append(key.Line);
    }
    QSet<NameIndex::Name> originalNames;
    for (const KeyedLine& key : original.Keys)
        originalNames.insert(Folded(key));
    QList<KeyLineName> translationKeys;
    for (const KeyedLine& key : translation.Keys)
        translationKeys.append({ key.Section, key.Key, key.Line });
    pairing.DuplicateKeys = RepeatedKeys(translationKeys);
    const QSet<int> repeated(pairing.DuplicateKeys.cbegin(), pairing.DuplicateKeys.cend());
    for (const KeyedLine& key : translation.Keys) {
        if (!repeated.contains(key.Line) && !originalNames.contains(Folded(key)))
            pairing.ObsoleteKeys.append(key.Line);
    }
}

// The translation's key lines when each stands where the original's does: as many lines in both
// files, and on each line the same key in the same section, written the same, or no key in either.
// That is the common case of a translation made from its original, told without indexing a name.
std::optional<QList<KeyLineName>> KeysOnTheSameLines(
    const QStringList& originalLines, const QStringList& translationLines)
{
    // Different line counts rule out the fast path at once.
    if (originalLines.size() != translationLines.size())
        return std::nullopt;
    QList<KeyLineName> keys;
    QStringView originalSection;
    QStringView translationSection;
    for (int line = 0; line < originalLines.size(); ++line) {
        const IniLine original = ParseIniLine(originalLines.at(line));
        const IniLine translation = ParseIniLine(translationLines.at(line));
        if (original.Kind == IniLineKind::Section)
            originalSection = original.Name;
        if (translation.Kind == IniLineKind::Section)
            translationSection = translation.Name;
        // A key on only one side of a line breaks the lineup.
        if ((original.Kind == IniLineKind::Key) != (translation.Kind == IniLineKind::Key))
            return std::nullopt;
        if (translation.Kind != IniLineKind::Key)
            continue;
        // Names compare exactly, sections included, so "[English]" beside "[Deutsch]" falls back
        // to pairing by name.
        if (original.Name != translation.Name || originalSection != translationSection)
            return std::nullopt;
        keys.append({ translationSection, translation.Name, line });
    }
    return keys;
}

void PairEachLineWithItself(KeyPairing& pairing)
{
    pairing.LinesUp = true;
    // Every line pairs with itself, comments and blank lines included; this relies on both vectors
    // having the same length.
    std::iota(pairing.TranslationLine.begin(), pairing.TranslationLine.end(), 0);
    std::iota(pairing.OriginalLine.begin(), pairing.OriginalLine.end(), 0);
}

} // namespace

KeyPairing PairByKey(const QStringList& originalLines, const QStringList& translationLines)
{
    KeyPairing pairing;
    // Both vectors start at -1, sized to their own file, so unpaired lines read -1.
    pairing.TranslationLine.fill(-1, originalLines.size());
    pairing.OriginalLine.fill(-1, translationLines.size());
    // Keys that all stand where the original's do pair each line with its own; any other
    // translation pairs by key and never lines up.
    if (const std::optional<QList<KeyLineName>> keys
        = KeysOnTheSameLines(originalLines, translationLines)) {
        PairEachLineWithItself(pairing);
        // Every key already matches, so nothing is missing or obsolete; only repeats remain to be
        // found.
        pairing.DuplicateKeys = RepeatedKeys(*keys);
        return pairing;
    }
    const IniFile original = ParseIniNames(originalLines);
    const IniFile translation = ParseTranslationNames(translationLines, original);
    PairSections(pairing, original, translation);
    // Keys pair in the original's order, so the nth original key of a name takes the nth
    // translation key of that name.
    NameIndex keys(KeyNames(translation.Keys));
    for (const KeyedLine& key : original.Keys) {
        if (const std::optional<int> match = keys.Take(KeyName(key)))
            Pair(pairing, key.Line, translation.Keys.at(*match).Line);
    }
    FindUnpairedKeys(pairing, original, translation);
    return pairing;
}
