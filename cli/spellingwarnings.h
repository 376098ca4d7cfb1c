#pragma once

#include <QCommandLineOption>
#include <QSet>
#include <QStringList>
#include <memory>

class Dictionary;
class QCommandLineParser;

// The options of check that ask for the spelling: --spelling[=LANG] and --words FILE.
QList<QCommandLineOption> SpellingOptions();

// QCommandLineParser knows no option with an optional value: "--spelling=LANG" becomes
// "--spelling" with a hidden "--spelling-language=LANG".
QStringList WithSpellingLanguage(const QStringList& arguments);

// The dictionary --spelling asks for, with the user's personal word list or the one --words
// names: of the language --spelling names, else the one chosen for the pair in the window, else
// the translation's. Null when spelling was not asked for, or, said on standard error, when there
// is none for that language.
std::unique_ptr<Dictionary> SpellingDictionary(const QCommandLineParser& parser,
    const QString& originalPath, const QString& translationPath, const QStringList& lines);

// Prints "WHERE warning: unknown word “Fehlr” (Fehler?)" for each unknown word of `value` that is
// not one of the words `ignored` in this file; gives how many there were.
int ReportUnknownWords(Dictionary& dictionary, const QString& where, QStringView value,
    QStringView original, const QSet<QString>& ignored);
