#pragma once

#include <QString>
#include <QStringList>

// A language as a code ("de", "pt_BR") and a name to show ("German", "Portuguese (Brazil)").
// An empty code means the file does not say which language it is in.
struct Language {
    QString Code;
    QString Name;

    bool isKnown() const { return !Code.isEmpty(); }
    bool operator==(const Language& other) const { return Code == other.Code; }
};

// The language a code names: "de", "pt_BR", "pt-br", "sr_Latn"; unknown when Qt knows no such
// language.
Language LanguageFromCode(QStringView code);

// A code as the program writes it, without its script and region: "de" of "de_AT", "sr" of
// "sr_Latn"; a code without either as it is.
QStringView BaseLanguage(QStringView code);

// The language a file's path names: its file name ("Japanese.lng", "de.ini", "app_pt-BR.ini",
// "Russian.isl"), else the nearest folder that names one ("lang/ru/…").
Language LanguageFromPath(const QString& path);

// The language a file declares in its own lines: "LanguageName=" (a name in English or in the
// language itself), else "LanguageID=" (a Windows language identifier, "$0407", "0x0407" or 1031).
Language LanguageFromDeclarations(const QStringList& lines);

// The one way a file's language is known: the code the user picked for the file (empty when none
// was picked), else its path, else what its lines declare.
Language DetectLanguage(const QString& path, const QStringList& lines, const QString& picked = {});

// Keys under which a file declares something about itself rather than a message: its language's
// name, code, identifier or code page, its version, its translators. Case, blanks, "_", "-" and
// "." in the key do not count.
bool IsDeclarationKey(QStringView key);

// The languages a user may pick from, by name.
QList<Language> PickableLanguages();
