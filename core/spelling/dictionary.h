#pragma once

#include "dictionaryfiles.h"

#include <QChar>
#include <QHash>
#include <QMutex>
#include <QStringConverter>
#include <memory>
#include <optional>
#include <string>

class Hunspell;

// One Hunspell dictionary, shared by the thread that checks a whole file and the window: every
// call locks it. Answers are kept, since a file repeats its words.
class Dictionary {
public:
    explicit Dictionary(const DictionaryFiles& files);
    ~Dictionary();
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;

    // False when the files could not be read or use an encoding Qt cannot convert.
    bool IsLoaded() const { return m_hunspell != nullptr; }
    QString Code() const { return m_code; }
    // The script of the dictionary's letters; words without any are not checked.
    QChar::Script Script() const { return m_script; }

    bool IsKnown(const QString& word);
    // The dictionary's best guesses, best first.
    QStringList Suggestions(const QString& word);
    // Known from now on, for as long as the dictionary lives.
    void AddWord(const QString& word);
    // The dictionary forms the word is an inflection of ("Dateien" gives "Datei"); none for a
    // word it does not know.
    QStringList Stems(const QString& word);

private:
    bool IsKnownLocked(const QString& word);
    std::optional<std::string> Encoded(const QString& word);

    QString m_code;
    QChar::Script m_script = QChar::Script_Unknown;
    std::unique_ptr<Hunspell> m_hunspell;
    QStringEncoder m_encoder;
    QStringDecoder m_decoder;
    QHash<QString, bool> m_known;
    QHash<QString, QStringList> m_stems;
    QMutex m_mutex;
};
