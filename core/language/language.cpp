#include "language.h"

#include "languagenames.h"
#include "windowslanguageid.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace {

// Installers and build systems name a folder after the language at most this far above the file.
constexpr int FoldersLookedAt = 3;

// A code ending a file name after "_" or "-": "app_de", "strings-pt_BR". Two letters alone, so
// "my_app" names nothing; three with a territory.
Language LanguageFromNameSuffix(const QString& part)
{
    static const QRegularExpression suffix(QStringLiteral(
        "[_-]([A-Za-z]{2,3}[_-](?:[A-Z]{2}|[A-Z][a-z]{3})|[A-Za-z]{2}|[A-Za-z]{4,})$"));
    const QRegularExpressionMatch match = suffix.match(part);
    return match.hasMatch() ? LanguageFromName(match.capturedView(1)) : Language {};
}

// Three letters alone are more often a word ("new", "src") than a code in a path.
Language LanguageFromPathPart(const QString& part)
{
    static const QRegularExpression threeLetters(QStringLiteral("^[A-Za-z]{3}$"));
    return threeLetters.match(part).hasMatch() ? Language {} : LanguageFromName(part);
}

Language LanguageFromFileName(const QString& fileName)
{
    QStringList parts = fileName.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.size() > 1)
        parts.removeLast();
    for (auto part = parts.crbegin(); part != parts.crend(); ++part) {
        Language language = LanguageFromPathPart(*part);
        if (!language.isKnown())
            language = LanguageFromNameSuffix(*part);
        if (language.isKnown())
            return language;
    }
    return {};
}

// "<0420><0443>" is how Inno Setup writes characters outside the file's code page.
QString DecodeCharacterEscapes(QString value)
{
    static const QRegularExpression escape(QStringLiteral("<([0-9A-Fa-f]{4})>"));
    QRegularExpressionMatch match;
    while ((match = escape.match(value)).hasMatch())
        value.replace(match.capturedStart(), match.capturedLength(),
            QChar(match.capturedView(1).toUShort(nullptr, 16)));
    return value;
}

// The value of the first line "key=value" for each key, the key in any case and blanks around
// both. Every language file is looked through at each Load, once for all keys: most lines are
// told apart by their first character alone, without trimming them.
QStringList DeclaredValues(const QStringList& lines, const QList<QLatin1String>& keys)
{
    QStringList values(keys.size());
    QList<bool> found(keys.size(), false);
    qsizetype left = keys.size();
    for (const QString& line : lines) {
        qsizetype start = 0;
        while (start < line.size() && line.at(start).isSpace())
            ++start;
        if (start == line.size())
            continue;
        // ASCII letters alone match their other case with the 0x20 bit set.
        const char16_t first = line.at(start).unicode() | 0x20;
        for (qsizetype k = 0; k < keys.size(); ++k) {
            const QLatin1String key = keys.at(k);
            if (found.at(k) || first != (key.front().unicode() | 0x20)
                || !QStringView(line).mid(start).startsWith(key, Qt::CaseInsensitive))
                continue;
            const QStringView rest = QStringView(line).mid(start + key.size()).trimmed();
            if (!rest.startsWith(QLatin1Char('=')))
                continue;
            values[k] = rest.mid(1).trimmed().toString().remove(QLatin1Char('"'));
            found[k] = true;
            if (--left == 0)
                return values;
        }
    }
    return values;
}

} // namespace

QStringView BaseLanguage(QStringView code)
{
    return code.left(code.indexOf(u'_'));
}

Language LanguageFromPath(const QString& path)
{
    const QFileInfo file(path);
    const Language language = LanguageFromFileName(file.fileName());
    if (language.isKnown())
        return language;
    const QStringList folders
        = QDir::fromNativeSeparators(file.path()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = folders.size() - 1; i >= 0 && i >= folders.size() - FoldersLookedAt; --i) {
        const Language folderLanguage = LanguageFromPathPart(folders.at(i));
        if (folderLanguage.isKnown())
            return folderLanguage;
    }
    return {};
}

Language LanguageFromDeclarations(const QStringList& lines)
{
    const QStringList declared
        = DeclaredValues(lines, { QLatin1String("LanguageName"), QLatin1String("LanguageID") });
    const Language named = LanguageFromName(DecodeCharacterEscapes(declared.at(0)));
    if (named.isKnown())
        return named;
    return LanguageFromWindowsId(declared.at(1));
}

Language DetectLanguage(const QString& path, const QStringList& lines, const QString& picked)
{
    const Language chosen = LanguageFromCode(picked);
    if (chosen.isKnown())
        return chosen;
    const Language named = LanguageFromPath(path);
    return named.isKnown() ? named : LanguageFromDeclarations(lines);
}

bool IsDeclarationKey(QStringView key)
{
    static const QStringList declarations { QStringLiteral("languagename"),
        QStringLiteral("languageid"), QStringLiteral("languagecode"),
        QStringLiteral("languagecodepage"), QStringLiteral("language"), QStringLiteral("langid"),
        QStringLiteral("lang"), QStringLiteral("locale"), QStringLiteral("localeid"),
        QStringLiteral("lcid"), QStringLiteral("codepage"), QStringLiteral("charset"),
        QStringLiteral("encoding"), QStringLiteral("version"), QStringLiteral("translator"),
        QStringLiteral("translators"), QStringLiteral("translatedby"), QStringLiteral("author"),
        QStringLiteral("authors") };
    QString folded;
    for (const QChar character : key) {
        if (character.isLetterOrNumber())
            folded.append(character.toLower());
        else if (!character.isSpace() && character != u'_' && character != u'-'
            && character != u'.')
            return false;
    }
    return declarations.contains(folded);
}

QList<Language> PickableLanguages()
{
    QList<Language> languages;
    for (int value = QLocale::C + 1; value <= QLocale::LastLanguage; ++value) {
        const Language language
            = LanguageFromCode(QLocale::languageToCode(QLocale::Language(value)));
        if (language.isKnown() && !languages.contains(language))
            languages.append(language);
    }
    std::sort(languages.begin(), languages.end(),
        [](const Language& a, const Language& b) { return a.Name.localeAwareCompare(b.Name) < 0; });
    return languages;
}
