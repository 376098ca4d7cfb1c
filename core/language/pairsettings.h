#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

// A settings file of the program's own in the user's configuration folder.
QSettings SettingsFile(const QString& name);

// Choices the user made for one pair of files, remembered from one session to the next, in the
// window and read by the command line alike. A pair is known by the absolute paths of its
// original and its translation; the choices live in the user's configuration folder.
class PairSettings {
public:
    PairSettings(const QString& originalPath, const QString& translationPath);

    QVariant Value(const QString& name, const QVariant& fallback = {}) const;
    // An invalid value forgets the choice.
    void SetValue(const QString& name, const QVariant& value);

    // The language codes the user picked for the original and the translation, for files that do
    // not tell their own; empty when none was picked. An empty code forgets the pick.
    QString OriginalLanguage() const;
    void SetOriginalLanguage(const QString& code);
    QString TranslationLanguage() const;
    void SetTranslationLanguage(const QString& code);

    // The dictionary's language code; empty to follow the translation's language, NoSpelling to
    // check no spelling at all.
    QString SpellingLanguage() const;
    void SetSpellingLanguage(const QString& code);
    static inline const QString NoSpelling = QStringLiteral("none");

    // Words the spelling takes as right in this translation.
    QStringList IgnoredWords() const;
    void SetIgnoredWords(QStringList words);

private:
    QString Key(const QString& name) const;
    QString Code(const QString& name) const;
    void SetCode(const QString& name, const QString& code);

    QString m_group;
};
