/*
 * Turns language codes and names into Language values using QLocale's tables. LanguageFromCode
 * splits a code into a language, an optional script and an optional territory, then rebuilds the
 * code and a display name. LanguageFromName first tries the text as a code. Failing that, it looks
 * up the text's folded key in a table built once from aliases, Qt's English names and each
 * locale's native name. The code found goes back through LanguageFromCode.
 */
#include "languagenames.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

namespace {

// Names installers and older tools give languages, where Qt's English name differs.
struct NameAlias {
    const char* Name;
    const char* Code;
};
// Alias names are already in NameKey form, lower-case letters only, since every lookup goes
// through NameKey.
constexpr NameAlias NameAliases[] = {
    { "brazilianportuguese", "pt_BR" },
    { "portuguesebrazil", "pt_BR" },
    { "portuguesebrazilian", "pt_BR" },
    { "portuguesebr", "pt_BR" },
    { "portugueseportugal", "pt_PT" },
    { "portuguesept", "pt_PT" },
    { "chinesesimplified", "zh_CN" },
    { "simplifiedchinese", "zh_CN" },
    { "simpchinese", "zh_CN" },
    { "chinesetraditional", "zh_TW" },
    { "traditionalchinese", "zh_TW" },
    { "tradchinese", "zh_TW" },
    { "norwegian", "nb" },
    { "farsi", "fa" },
    { "serbianlatin", "sr_Latn" },
    { "serbiancyrillic", "sr_Cyrl" },
    { "spanishinternational", "es" },
    { "englishuk", "en_GB" },
    { "englishbritish", "en_GB" },
    { "britishenglish", "en_GB" },
    { "englishus", "en_US" },
    { "americanenglish", "en_US" },
    { "frenchcanadian", "fr_CA" },
    { "canadianfrench", "fr_CA" },
    { "belarussian", "be" },
    { "slovene", "sl" },
    { "azeri", "az" },
    { "scottishgaelic", "gd" },
    { "luxemburgish", "lb" },
    { "malaysian", "ms" },
};

// Case, blanks, punctuation and accents do not tell names apart: "Français" is "francais".
QString NameKey(QStringView name)
{
    QString key;
    // NFD splits "ç" into "c" and a combining mark, which is not a letter and is dropped: "Chinese
    // (Simplified)" gives "chinesesimplified".
    for (const QChar c : name.toString().normalized(QString::NormalizationForm_D))
        if (c.isLetter())
            key += c.toCaseFolded();
    return key;
}

QString LanguageCode(QLocale::Language language)
{
    // The two-letter code where Qt has one, else a three-letter one; empty when Qt has neither.
    return QLocale::languageToCode(language, QLocale::ISO639Part1 | QLocale::ISO639Part2);
}

QHash<QString, QString> BuildCodesByName()
{
    QHash<QString, QString> codes;
    // Aliases go in first, so a Qt English name with the same key replaces the alias, since insert
    // overwrites.
    for (const NameAlias& alias : NameAliases)
        codes.insert(QString::fromLatin1(alias.Name), QString::fromLatin1(alias.Code));
    for (int i = QLocale::C + 1; i <= QLocale::LastLanguage; ++i) {
        const auto language = static_cast<QLocale::Language>(i);
        const QString code = LanguageCode(language);
        if (!code.isEmpty())
            codes.insert(NameKey(QLocale::languageToString(language)), code);
    }
    const QList<QLocale> locales
        = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : locales) {
        const QString key = NameKey(locale.nativeLanguageName());
        // Native names only fill gaps: English names and aliases keep their keys, and among
        // locales sharing a native name the first listed wins.
        if (!key.isEmpty() && !codes.contains(key))
            codes.insert(key, LanguageCode(locale.language()));
    }
    return codes;
}

QString TerritoryName(QStringView code)
{
    const QLocale::Territory territory = QLocale::codeToTerritory(code);
    // A territory code Qt does not know is shown as given.
    return territory == QLocale::AnyTerritory ? code.toString()
                                              : QLocale::territoryToString(territory);
}

} // namespace

Language LanguageFromCode(QStringView code)
{
    // Two or three letters, then an optional four-letter script, an optional two-letter or
    // three-digit territory, and a ".encoding" or "@modifier" tail that is ignored.
    static const QRegularExpression pattern(QStringLiteral(
        "^([A-Za-z]{2,3})(?:[_-]([A-Za-z]{4}))?(?:[_-]([A-Za-z]{2}|[0-9]{3}))?(?:[.@].*)?$"));
    const QRegularExpressionMatch match = pattern.match(code);
    if (!match.hasMatch())
        return {};
    const QLocale::Language language = QLocale::codeToLanguage(match.capturedView(1));
    if (language == QLocale::AnyLanguage || language == QLocale::C)
        return {};
    // The code is rebuilt from Qt's table, so "deu" becomes "de".
    Language result { LanguageCode(language), QLocale::languageToString(language) };
    const QString script = match.captured(2);
    if (!script.isEmpty()) {
        // The script is put in title case, "latn" to "Latn"; a script Qt does not know is still
        // kept and shown as written.
        const QString scriptCode = script.left(1).toUpper() + script.mid(1).toLower();
        result.Code += QLatin1Char('_') + scriptCode;
        const QLocale::Script known = QLocale::codeToScript(scriptCode);
        result.Name += QStringLiteral(" (%1)").arg(
            known == QLocale::AnyScript ? scriptCode : QLocale::scriptToString(known));
    }
    // "sr-latn-rs" thus gives "sr_Latn_RS" and "Serbian (Latin) (Serbia)".
    const QString territory = match.captured(3).toUpper();
    if (!territory.isEmpty()) {
        result.Code += QLatin1Char('_') + territory;
        result.Name += QStringLiteral(" (%1)").arg(TerritoryName(territory));
    }
    return result;
}

Language LanguageFromName(QStringView name)
{
    const Language fromCode = LanguageFromCode(name);
    if (fromCode.isKnown())
        return fromCode;
    // Built once, on the first name that is not a code.
    static const QHash<QString, QString> codesByName = BuildCodesByName();
    // An unknown key gives an empty code, which the pattern rejects, so the result is unknown.
    return LanguageFromCode(codesByName.value(NameKey(name)));
}
