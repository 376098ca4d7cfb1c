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

// An empty choice is no choice: it is forgotten.
QVariant Remembered(const QString& code)
{
    return code.isEmpty() ? QVariant() : QVariant(code);
}

} // namespace

QSettings SettingsFile(const QString& name)
{
    return QSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/quillomat/") + name,
        QSettings::IniFormat);
}

// A group per pair, named by a hash: paths hold characters that settings keys do not keep.
PairSettings::PairSettings(const QString& originalPath, const QString& translationPath)
{
    const QString pair = QFileInfo(originalPath).absoluteFilePath() + QLatin1Char('\n')
        + QFileInfo(translationPath).absoluteFilePath();
    m_group = QString::fromLatin1(
        QCryptographicHash::hash(pair.toUtf8(), QCryptographicHash::Sha1).toHex());
}

QString PairSettings::Key(const QString& name) const
{
    return m_group + QLatin1Char('/') + name;
}

QVariant PairSettings::Value(const QString& name, const QVariant& fallback) const
{
    return PairsFile().value(Key(name), fallback);
}

void PairSettings::SetValue(const QString& name, const QVariant& value)
{
    QSettings settings = PairsFile();
    if (value.isValid())
        settings.setValue(Key(name), value);
    else
        settings.remove(Key(name));
}

QString PairSettings::SpellingLanguage() const
{
    return Value(SpellingLanguageName).toString();
}

void PairSettings::SetSpellingLanguage(const QString& code)
{
    SetValue(SpellingLanguageName, Remembered(code));
}

QString PairSettings::OriginalLanguage() const
{
    return Value(OriginalLanguageName).toString();
}

QString PairSettings::TranslationLanguage() const
{
    return Value(TranslationLanguageName).toString();
}

void PairSettings::SetLanguages(const QString& originalCode, const QString& translationCode)
{
    SetValue(OriginalLanguageName, Remembered(originalCode));
    SetValue(TranslationLanguageName, Remembered(translationCode));
}

QStringList PairSettings::IgnoredWords() const
{
    return Value(IgnoredWordsName).toStringList();
}

void PairSettings::SetIgnoredWords(QStringList words)
{
    words.sort();
    words.removeDuplicates();
    SetValue(IgnoredWordsName, words.isEmpty() ? QVariant() : QVariant(words));
}
