/*
 * Brings a translation up to date through KeyEdits. Each key the pairing reports missing is
 * inserted with the original's value. When asked, each obsolete key is removed. Both lists are
 * recorded alongside the edited lines.
 */
#include "keyupdate.h"

#include "inifile.h"

namespace {

KeyedLine KeyAt(const IniFile& file, int line)
{
    return file.Keys.at(file.KeyOfLine.at(line));
}

} // namespace

KeyUpdate UpdateByKey(
    const QStringList& originalLines, const QStringList& translationLines, ObsoleteKeys obsolete)
{
    KeyEdits edits(originalLines, translationLines);
    const KeyPairing& pairing = edits.Pairing();
    const IniFile original = ParseIniFile(originalLines);
    KeyUpdate update;
    for (const int line : pairing.MissingKeys) {
        // MissingKeys holds only key lines, so KeyOfLine is never -1 here.
        const KeyedLine key = KeyAt(original, line);
        edits.Insert(line, key.Value);
        update.Added.append(key);
    }
    if (obsolete == ObsoleteKeys::Removed) {
        // Parsed as a translation, so the section names match the ones the pairing used.
        const IniFile translation = ParseTranslationFile(translationLines, original);
        for (const int line : pairing.ObsoleteKeys) {
            edits.Remove(line);
            update.Removed.append(KeyAt(translation, line));
        }
    }
    update.Result = edits.Result();
    return update;
}
