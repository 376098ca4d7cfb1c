#pragma once

#include "backgroundspelling.h"
#include "pairsettings.h"
#include "spellingwords.h"
#include "textbox.h"

#include <QObject>
#include <QSet>
#include <QTimer>
#include <memory>
#include <optional>

class Dictionary;
class QMenu;
class TranslationTable;

// The spelling of the translation: the dictionary follows its language or the pair's choice;
// unknown words are problems of their lines (found for a changed line at once, for a loaded file
// in the background) and are underlined in the edit box as the user types.
class TranslationSpelling : public QObject {
    Q_OBJECT
public:
    TranslationSpelling(TranslationTable& table, TextBox& original, TextBox& edit, QObject* parent);

    // A pair was loaded; `translationLanguage` is its translation's language as the memory knows
    // it (the pair's pick, its file's name, what its lines declare).
    void Begin(const QString& originalPath, const QString& translationPath,
        const QString& translationLanguage);
    // The user picked the pair's languages: unless a dictionary was chosen, the spelling follows
    // the translation's.
    void FollowPairLanguages(const QString& translationLanguage);
    // The dictionary's code; empty while none is in use.
    QString Language() const;
    // What the status line says about the spelling: a language without a dictionary.
    const QString& Note() const { return m_note; }
    // The current run has delivered every line.
    bool Idle() const { return !m_running; }

signals:
    void NoteChanged();
    // The dictionary is loaded and the whole file checked.
    void Checked();

private:
    QString LanguageToUse(const QString& translationLanguage) const;
    void UseLanguage(const QString& code);
    void ChooseLanguage(const QString& choice);
    void Restart();
    void CheckAllLater();
    void CheckAll();
    void CheckLines(int first, int last);
    void CheckLineNow(int index);
    void TakeResults(const QList<SpellingResult>& results);
    void TakeDictionary(std::shared_ptr<Dictionary> dictionary);
    void UnderlineEdit();
    std::optional<SpellingWord> UnknownWordAt(int position);
    void AddMenuEntries(int position, QMenu& menu);
    void AddLanguageMenu(QMenu& menu);
    void AddToDictionary(const QString& word);
    void IgnoreInFile(const QString& word);
    void RecheckLinesWith(const QString& word);
    void SetNote(const QString& note);

    TranslationTable& m_table;
    TextBox& m_original;
    TextBox& m_edit;
    BackgroundSpelling m_background;
    std::optional<PairSettings> m_pair;
    DictionaryFiles m_files;
    std::shared_ptr<Dictionary> m_dictionary;
    QSet<QString> m_ignored;
    QString m_note;
    bool m_running = false;
    // The edit box is spelled when the event loop comes back, after the key that changed it: the
    // key waits for no dictionary, and keys that come in one go are spelled once.
    QTimer m_underlineLater;
    // A whole file is handed to the background when the event loop comes back: a Load paints its
    // lists before the spelling takes its lines, and the resets of both lists and the choice of
    // a dictionary that one Load makes start one run, not three.
    QTimer m_checkAllLater;
};
