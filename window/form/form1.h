#pragma once

#include "button.h"
#include "commandtable.h"
#include "dialogs.h"
#include "form.h"
#include "label.h"
#include "listbox.h"
#include "pairguard.h"
#include "textbox.h"
#include "textformat.h"
#include "translationtable.h"
#include "windowmemory.h"

#include <QPointer>
#include <QTimer>
#include <QUndoStack>
#include <memory>

class FindCommands;
class FindDialog;
class FolderCommands;
class GlossaryCommands;
class InterchangeCommands;
class PairSaving;
class PairWatch;
class QAction;
class QMenu;
class Program;
class SuggestionsWindow;
class RecoveryKeeper;
class SyncCommands;
class TranslationSpelling;
class WindowGlossary;
class ZoomCommand;

// The program's one window. Its controls keep the names the handlers use; the design's events,
// the entry shown and the pair's loading are its own, and each further group of handlers is a
// class of its own in the room of its job, which Form1 owns and lets reach its controls and
// state; the commands beyond the design are rows of one table (commandtable.cpp).
class Form1 : public Form {
    Q_OBJECT
public:
    Form1(Program& program, Dialogs& messages);
    ~Form1() override;

    FindDialog* Finder() const;

    const TranslationTable& Table() const { return m_table; }
    TranslationSpelling& Spelling() const { return *m_spelling; }
    WindowGlossary& GlossaryOfPair() const { return *m_glossary; }

private:
    TranslationTable m_table;

public:
    Label Label2;
    TextBox Text1;
    Button Command4;
    Label Label1;
    TextBox LAnguageText;
    TextBox Text3;
    Button Command2;
    Button Command1;
    TextBox Text4;
    ListBox List2;
    ListBox List1;
    Button SaveBtn;
    TextBox Text2;
    Button Command6;
    // Beyond the design: progress and the new file's format, in the empty band below the path
    // row while the window is expanded.
    Label StatusLine;

private:
    friend class FindCommands;
    friend class FolderCommands;
    friend class GlossaryCommands;
    friend class InterchangeCommands;
    friend class PairSaving;
    friend class PairWatch;
    friend class RecoveryKeeper;
    friend class SyncCommands;
    friend class ZoomCommand;

    static const QColor Grey;

    void BuildDesign();
    void ConnectEvents();
    int Message(const QString& prompt, int code, const QString& title);

    void Form_Load();
    QString DefaultOriginalPath() const;
    void Text1_LostFocus();
    void OpenFile(const QString& path);
    void ShowOpenDialog();

    void Command4_Click();
    bool LoadFiles(const QByteArray& encoding);
    void ShowLoadFailure(const QString& path, const QString& reason);
    void ShowFormats();
    void ReopenWithEncoding();
    void OpenTranslation();
    bool ConfirmSwitchPair();
    std::optional<QString> PickFileForPair(const QString& startPath);
    void SwitchPair();
    QString TranslationPathFor(const QString& originalPath) const;
    QList<EncodingChoice> EncodingChoices() const;

    void ShowEntry(int index);
    void CommitEdit();
    void Command1_Click();
    void Command2_Click();
    void List1_Click();
    void List2_Click();
    void Text4_GotFocus();
    void Text4_LostFocus();
    void Text4_KeyDown(int& keyCode);
    void Text4_KeyPress(int& charCode);
    void CaretToEnd(TextBox& box);

    static const QList<CommandRow>& Commands();
    void AddCommands();
    void ShowListMenu(ListBox& list, int index, const QPoint& at);
    void CopyOriginalValue();
    void DropEdit();
    void Undo();
    void Redo();
    void RevertToSavedValue();
    void UseOriginalValue();
    void SetLineUndoably(int index, const QString& text);
    void ShownLineChanged(int index);
    void ShowShortcuts();
    void ShowProgress();
    void FindNotes();

    void PrepareMemory(const QString& originalPath, const QString& translationPath);
    void TakePairMemory(
        const QSet<QPair<QString, QString>>& sameOnPurpose, const GlossaryTerms& terms);
    void LookUpShownEntry();
    void ShowSuggestionsFound();
    QString MemoryStatus() const;
    void ShowSuggestions();
    void UseSuggestion(int index);
    void DeleteSuggestion(int index);
    class TranslationMemory* OpenMemoryOrSay();
    void FillFromMemory();
    void ToggleSameOnPurpose();
    void RememberSaved();
    void ChooseMemoryLocation();
    std::pair<LanguagePick, LanguagePick> LanguagePicks(
        const QString& originalPath, const QString& translationPath) const;
    LanguagePair PairLanguages(const QString& originalPath, const QString& translationPath) const;
    void ChooseLanguages();
    QString LanguageStatus() const;

    void Command6_Click();
    void Form_QueryClose(bool& cancel);
    bool ConfirmExit();
    void EndProgram();

    void ShowNotice(const QString& notice);

    Program& m_program;
    Dialogs& m_messages;
    // The original file's format, shown to the user; the new file's is the table's.
    FileFormat m_originalFormat;
    // The commands that need a loaded pair.
    QList<QAction*> m_pairCommands;
    // Stored changes of lines, undone one at a time.
    QUndoStack m_undo;
    // Lookups in the background, marks and fills for the pair.
    WindowMemory m_memory;
    QPointer<SuggestionsWindow> m_suggestionsWindow;
    // The new lines as last loaded or saved, for "Revert to the saved value".
    QStringList m_savedLines;
    // The entry Text3 and Text4 show; an edit is committed only into its own line.
    int m_shownEntry = -1;
    // What Text4 held when it was shown or last committed: an edit is a change of it.
    QString m_shownValue;
    PairGuard m_guard;
    // Notes on the whole file wait until the lines stop changing.
    QTimer m_notesDelay;
    // What the status line last had to say about the files.
    QString m_notice;
    // The original a translation was made from, when the user named one: it marks the values
    // whose original has changed since, for the whole session.
    QStringList m_previousOriginal;
    // A translation picked for an original, kept while Text1 names that original.
    QString m_translationFor;
    QString m_chosenTranslation;
    TranslationSpelling* m_spelling;
    WindowGlossary* m_glossary;

    std::unique_ptr<PairWatch> m_pairWatch;
    std::unique_ptr<RecoveryKeeper> m_recovery;
    std::unique_ptr<PairSaving> m_saving;
    std::unique_ptr<SyncCommands> m_sync;
    std::unique_ptr<FindCommands> m_find;
    std::unique_ptr<ZoomCommand> m_zoom;
    std::unique_ptr<GlossaryCommands> m_glossaryCommands;
    std::unique_ptr<FolderCommands> m_folder;
    std::unique_ptr<InterchangeCommands> m_interchange;
};
