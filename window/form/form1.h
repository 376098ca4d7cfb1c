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

#include <QTimer>
#include <QUndoStack>
#include <memory>

class CloseCommands;
class FindCommands;
class FindDialog;
class FolderCommands;
class GlossaryCommands;
class InterchangeCommands;
class LanguageCommands;
class LineCommands;
class MemoryCommands;
class Navigation;
class PairLoading;
class PairOpening;
class PairSaving;
class PairWatch;
class QAction;
class QMenu;
class Program;
class RecoveryKeeper;
class ReopenCommand;
class SyncCommands;
class TranslationSpelling;
class UndoCommands;
class WindowGlossary;
class ZoomCommand;

// The program's one window. It keeps the design's controls under the names the handlers use, the
// pair's state and the undo stack; its own are the design table, the start, the status line and
// the table of the commands beyond the design (commandtable.cpp). Each group of handlers, the
// design's events among them, is a class of its own in the room of its job, which Form1 owns and
// lets reach its controls and state.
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
    friend class CloseCommands;
    friend class FindCommands;
    friend class FolderCommands;
    friend class GlossaryCommands;
    friend class InterchangeCommands;
    friend class LanguageCommands;
    friend class LineCommands;
    friend class MemoryCommands;
    friend class Navigation;
    friend class PairLoading;
    friend class PairOpening;
    friend class PairSaving;
    friend class PairWatch;
    friend class RecoveryKeeper;
    friend class ReopenCommand;
    friend class SyncCommands;
    friend class UndoCommands;
    friend class ZoomCommand;

    static const QColor Grey;

    void BuildDesign();
    void ConnectEvents();
    int Message(const QString& prompt, int code, const QString& title);

    void Form_Load();
    QString DefaultOriginalPath() const;

    static const QList<CommandRow>& Commands();
    void AddCommands();
    void ShowShortcuts();
    void ShowProgress();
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
    // The new lines as last loaded or saved, for "Revert to the saved value".
    QStringList m_savedLines;
    PairGuard m_guard;
    // Notes on the whole file wait until the lines stop changing.
    QTimer m_notesDelay;
    // What the status line last had to say about the files.
    QString m_notice;
    // The original a translation was made from, when the user named one: it marks the values
    // whose original has changed since, for the whole session.
    QStringList m_previousOriginal;
    TranslationSpelling* m_spelling;
    WindowGlossary* m_glossary;

    std::unique_ptr<Navigation> m_navigation;
    std::unique_ptr<LineCommands> m_lineCommands;
    std::unique_ptr<UndoCommands> m_undoCommands;
    std::unique_ptr<MemoryCommands> m_memoryCommands;
    std::unique_ptr<LanguageCommands> m_languages;
    std::unique_ptr<PairOpening> m_opening;
    std::unique_ptr<PairLoading> m_loading;
    std::unique_ptr<ReopenCommand> m_reopen;
    std::unique_ptr<CloseCommands> m_closing;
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
