/*
 * Keeps the choices for each pair in one INI file, each pair in a group named by the SHA-1 of its
 * two absolute paths. Each call opens the file anew through PairsFile, so nothing is held between
 * calls. The setters for codes and word lists remove the key on empty input, so an empty choice
 * and no choice read back the same.
 */
#include "pairsettings.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

QSettings PairsFile()
{
    return SettingsFile(QStringLiteral("pairs.ini"));
}

const QString SpellingLanguageName = QStringLiteral("spellingLanguage");
const QString OriginalLanguageName = QStringLiteral("originalLanguage");
const QString TranslationLanguageName = QStringLiteral("translationLanguage");
const QString IgnoredWordsName = QStringLiteral("ignoredWords");

} // namespace

QSettings SettingsFile(const QString& name)
{
    // "<GenericConfigLocation>/quillomat/<name>", in INI format on every platform.
    return QSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/quillomat/") + name,
        QSettings::IniFormat);
}

// A group per pair, named by a hash: paths hold characters that settings keys do not keep.
PairSettings::PairSettings(const QString& originalPath, const QString& translationPath)
{
    // Absolute paths let a relative and an absolute path to the same files share a group. The "\n"
    // keeps "a" + "bc" apart from "ab" + "c", and swapping the two files gives another group.
    const QString pair = QFileInfo(originalPath).absoluteFilePath() + QLatin1Char('\n')
        + QFileInfo(translationPath).absoluteFilePath();
    m_group = QString::fromLatin1(
        QCryptographicHash::hash(pair.toUtf8(), QCryptographicHash::Sha1).toHex());
}

QString PairSettings::Key(const QString& name) const
{
    // A "group/name" key puts the value under the pair's group.
    return m_group + QLatin1Char('/') + name;
}

QVariant PairSettings::Value(const QString& name, const QVariant& fallback) const
{
    return PairsFile().value(Key(name), fallback);
}

void PairSettings::SetValue(const QString& name, const QVariant& value)
{
    // QSettings writes its changes out at the latest when this object is destroyed at the end of
    // the call.
    QSettings settings = PairsFile();
    if (value.isValid())
        settings.setValue(Key(name), value);
    else
        settings.remove(Key(name));
}

QString PairSettings::Code(const QString& name) const
{
    return Value(name).toString();
}

void PairSettings::SetCode(const QString& name, const QString& code)
{
    // An empty code becomes an invalid QVariant, which SetValue takes as removing the key.
    SetValue(name, code.isEmpty() ? QVariant() : QVariant(code));
}

QString PairSettings::OriginalLanguage() const
{
    return Code(OriginalLanguageName);
}

void PairSettings::SetOriginalLanguage(const QString& code)
{
    SetCode(OriginalLanguageName, code);
}

QString PairSettings::TranslationLanguage() const
{
    return Code(TranslationLanguageName);
}

void PairSettings::SetTranslationLanguage(const QString& code)
{
    SetCode(TranslationLanguageName, code);
}

QString PairSettings::SpellingLanguage() const
{
    return Code(SpellingLanguageName);
}

void PairSettings::SetSpellingLanguage(const QString& code)
{
    SetCode(SpellingLanguageName, code);
}

QStringList PairSettings::IgnoredWords() const
{
    return Value(IgnoredWordsName).toStringList();
}

void PairSettings::SetIgnoredWords(QStringList words)
{
    // Sorting first lets removeDuplicates leave a sorted list without repeats: ["b", "a", "b"] is
    // stored as ["a", "b"]. The sort is case-sensitive.
    words.sort();
    words.removeDuplicates();
    SetValue(IgnoredWordsName, words.isEmpty() ? QVariant() : QVariant(words));
}
