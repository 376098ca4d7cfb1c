#include "keypairing.h"

#include "inifile.h"

#include <QHash>
#include <QSet>

namespace {

QList<NameIndex::Name> SectionNames(const IniFile& file)
{
    QList<NameIndex::Name> names;
    for (const auto& [line, name] : file.Sections)
        names.append({ QString(), name });
    return names;
}

void Pair(KeyPairing& pairing, int originalLine, int translationLine)
{
    pairing.TranslationLine[originalLine] = translationLine;
    pairing.OriginalLine[translationLine] = originalLine;
}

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

void FindUnpairedKeys(KeyPairing& pairing, const IniFile& original, const IniFile& translation)
{
    for (const KeyedLine& key : original.Keys) {
        if (pairing.TranslationLine.at(key.Line) < 0)
            pairing.MissingKeys.append(key.Line);
    }
    QSet<NameIndex::Name> originalNames;
    for (const KeyedLine& key : original.Keys)
        originalNames.insert(Folded(key));
    QSet<NameIndex::Name> seen;
    for (const KeyedLine& key : translation.Keys) {
        const NameIndex::Name name = Folded(key);
        if (seen.contains(name))
            pairing.DuplicateKeys.append(key.Line);
        else if (!originalNames.contains(name))
            pairing.ObsoleteKeys.append(key.Line);
        seen.insert(name);
    }
}

// Each key at its own index, written the same in both files: a key in other case or other
// section pairs by key, where the translation's own spelling of it is kept.
bool KeysAtTheirIndex(
    const KeyPairing& pairing, const IniFile& original, const IniFile& translation)
{
    const auto atIndex = [](const QVector<int>& other) {
        return [&other](const KeyedLine& key) { return other.at(key.Line) == key.Line; };
    };
    QHash<int, const KeyedLine*> translationKeyAt;
    for (const KeyedLine& key : translation.Keys)
        translationKeyAt.insert(key.Line, &key);
    const auto sameName = [&translationKeyAt](const KeyedLine& key) {
        const KeyedLine* own = translationKeyAt.value(key.Line);
        return own && own->Key == key.Key && own->Section == key.Section;
    };
    return std::all_of(
               original.Keys.cbegin(), original.Keys.cend(), atIndex(pairing.TranslationLine))
        && std::all_of(
            translation.Keys.cbegin(), translation.Keys.cend(), atIndex(pairing.OriginalLine))
        && std::all_of(original.Keys.cbegin(), original.Keys.cend(), sameName);
}

} // namespace

KeyPairing PairByKey(const QStringList& originalLines, const QStringList& translationLines)
{
    const IniFile original = ParseIniNames(originalLines);
    const IniFile translation = ParseIniNames(translationLines);
    KeyPairing pairing;
    pairing.TranslationLine.fill(-1, originalLines.size());
    pairing.OriginalLine.fill(-1, translationLines.size());
    PairSections(pairing, original, translation);
    NameIndex keys(KeyNames(translation.Keys));
    for (const KeyedLine& key : original.Keys) {
        if (const std::optional<int> match = keys.Take(KeyName(key)))
            Pair(pairing, key.Line, translation.Keys.at(*match).Line);
    }
    FindUnpairedKeys(pairing, original, translation);
    pairing.LinesUp = originalLines.size() == translationLines.size()
        && KeysAtTheirIndex(pairing, original, translation);
    if (pairing.LinesUp) {
        std::iota(pairing.TranslationLine.begin(), pairing.TranslationLine.end(), 0);
        std::iota(pairing.OriginalLine.begin(), pairing.OriginalLine.end(), 0);
    }
    return pairing;
}
