#pragma once

#include <QString>
#include <QStringList>

// The two files of a Hunspell dictionary and the language code they are named by.
struct DictionaryFiles {
    QString Code;
    QString Affixes;
    QString Words;

    bool isValid() const { return !Code.isEmpty(); }
};

// Where the system's dictionaries are: $DICPATH first, as Hunspell's own tools look, then the
// folders Debian's hunspell-* and myspell-* packages install into.
QStringList SystemDictionaryFolders();

// The codes of the dictionaries in `folders`, sorted, each once.
QStringList InstalledDictionaries(const QStringList& folders = SystemDictionaryFolders());

// The dictionary for a language code: its own ("pt_BR"), else the main one of its language
// ("de" and "de_AT" take "de_DE" when there is no "de_AT"), else any of its language; invalid
// when none is installed.
DictionaryFiles FindDictionary(
    const QString& code, const QStringList& folders = SystemDictionaryFolders());
