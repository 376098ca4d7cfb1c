/*
 * Finds Hunspell dictionaries on disk; a dictionary is a code whose ".aff" and ".dic" both exist
 * in one folder. FirstOf tries codes in order of preference and, for each code, the folders in
 * order. A preferred code in a later folder therefore beats a lesser code in an earlier one.
 * FindDictionary builds that preference list and falls back to scanning the installed codes.
 */
#include "dictionaryfiles.h"

#include <QDir>
#include <QFileInfo>

namespace {

DictionaryFiles FilesOf(const QString& folder, const QString& code)
{
    // Folder "/usr/share/hunspell" and code "de_DE" give ".../de_DE.aff" and ".../de_DE.dic"; if
    // either is missing the result has an empty code.
    const QString base = folder + u'/' + code;
    const QString affixes = base + QStringLiteral(".aff");
    const QString words = base + QStringLiteral(".dic");
    if (!QFileInfo::exists(affixes) || !QFileInfo::exists(words))
        return {};
    return { code, affixes, words };
}

DictionaryFiles FirstOf(const QStringList& codes, const QStringList& folders)
{
    for (const QString& code : codes) {
        for (const QString& folder : folders) {
            const DictionaryFiles files = FilesOf(folder, code);
            if (files.isValid())
                return files;
        }
    }
    return {};
}

} // namespace

QStringList SystemDictionaryFolders()
{
    // DICPATH entries are split on ':' with empty ones dropped; they come first, so a dictionary
    // there wins in FirstOf.
    QStringList folders = qEnvironmentVariable("DICPATH").split(u':', Qt::SkipEmptyParts);
    folders << QStringLiteral("/usr/share/hunspell") << QStringLiteral("/usr/share/myspell")
            << QStringLiteral("/usr/share/myspell/dicts");
    return folders;
}

QStringList InstalledDictionaries(const QStringList& folders)
{
    QStringList codes;
    for (const QString& folder : folders) {
        const QStringList files
            = QDir(folder).entryList({ QStringLiteral("*.dic") }, QDir::Files | QDir::Readable);
        for (const QString& file : files) {
            // "de_DE.dic" gives "de_DE"; it counts only when "de_DE.aff" is beside it.
            const QString code = QFileInfo(file).completeBaseName();
            if (FilesOf(folder, code).isValid())
                codes.append(code);
        }
    }
    // A code found in several folders is listed once.
    codes.sort();
    codes.removeDuplicates();
    return codes;
}

DictionaryFiles FindDictionary(const QString& code, const QStringList& folders)
{
    // "de_AT" gives language "de" and main "de_DE", so "de_AT", "de_DE" and "de" are tried in that
    // order.
    const QString language = code.section(u'_', 0, 0);
    // "en" has no "en_EN": American English is the usual default.
    const QString main = language == QLatin1String("en") ? QStringLiteral("en_US")
                                                         : language + u'_' + language.toUpper();
    const DictionaryFiles files = FirstOf({ code, main, language }, folders);
    if (files.isValid())
        return files;
    const QStringList installed = InstalledDictionaries(folders);
    // The list is sorted, so the first code of the language wins: "fr" with only "fr_BE" and
    // "fr_CH" installed takes "fr_BE".
    for (const QString& other : installed) {
        if (other.startsWith(language + u'_'))
            return FirstOf({ other }, folders);
    }
    return {};
}
