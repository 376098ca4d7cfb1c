/*
 * Keeps the extra commands in one static table with two readers. AddCommands makes a QAction of
 * each row that has a handler, and ShowShortcuts builds the F1 help from the rows that have a help
 * text. A row without a handler only names keys for the help, and a row without help is an action
 * the help leaves out. Row order matters twice: it is the order in which AddMenuCommand receives
 * the actions, and ShowShortcuts puts keys on one help line only when their rows follow one
 * another, not counting rows without help.
 */
#include "commandtable.h"

#include "findcommands.h"
#include "foldercommands.h"
#include "form1.h"
#include "glossarycommands.h"
#include "interchangecommands.h"
#include "languagecommands.h"
#include "linecommands.h"
#include "memorycommands.h"
#include "pairopening.h"
#include "pairsaving.h"
#include "prompt.h"
#include "reopencommand.h"
#include "synccommands.h"
#include "undocommands.h"
#include "zoomcommand.h"

#include <QAction>
#include <QLineEdit>

// Commands beyond the design, a row each: the text, the shortcut, the handler, whether it needs a
// loaded pair, whether the lists' context menus offer it, where its shortcut works, and what the
// help says of it. Each moves through the same cascade as ">" and "<": commit, then select.
const QList<CommandRow>& Form1::Commands()
{
    // The short names keep each row brief; T marks the rows whose shortcut belongs to Text4.
    const auto W = CommandScope::Window, T = CommandScope::Text4;
    // Built once, on the first call, and kept for the life of the program. Each row reads: text,
    // shortcut, handler, needs a pair, in the list menus, scope, help. Handlers take the form as
    // an argument instead of capturing it, since one static table serves whichever form calls.
    // Every row with an empty shortcut is offered in the list menus and is left out of the help.
    static const QList<CommandRow> rows {
        { nullptr, QKeySequence(Qt::Key_Enter), nullptr, false, false, T,
            QT_TR_NOOP("store and go to the next line") },
        { nullptr, QKeySequence(Qt::Key_Down), nullptr, false, false, T,
            QT_TR_NOOP("store and go to the next line") },
        { nullptr, QKeySequence(Qt::Key_Up), nullptr, false, false, T,
            QT_TR_NOOP("store and go to the previous line") },
        { QT_TR_NOOP("Next line to do"), QKeySequence(Qt::CTRL | Qt::Key_Return),
            [](Form1& form) { form.m_find->NextToDo(); }, true, false, W, nullptr },
        { QT_TR_NOOP("Next line to do"), QKeySequence(Qt::CTRL | Qt::Key_Enter),
            [](Form1& form) { form.m_find->NextToDo(); }, true, false, W,
            QT_TR_NOOP("the next or previous line still to do") },
        { QT_TR_NOOP("Previous line to do"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return),
            [](Form1& form) { form.m_find->PreviousToDo(); }, true, false, W, nullptr },
        { QT_TR_NOOP("Previous line to do"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Enter),
            [](Form1& form) { form.m_find->PreviousToDo(); }, true, false, W,
            QT_TR_NOOP("the next or previous line still to do") },
        { QT_TR_NOOP("Next problem"), QKeySequence(Qt::Key_F8),
            [](Form1& form) { form.m_find->NextProblem(); }, true, false, W,
            QT_TR_NOOP("the next or previous line with a problem") },
        { QT_TR_NOOP("Previous problem"), QKeySequence(Qt::SHIFT | Qt::Key_F8),
            [](Form1& form) { form.m_find->PreviousProblem(); }, true, false, W,
            QT_TR_NOOP("the next or previous line with a problem") },
        { QT_TR_NOOP("Show the entry large\u2026"), QKeySequence(Qt::SHIFT | Qt::Key_F2),
            [](Form1& form) { form.m_zoom->ZoomEntry(); }, true, true, W,
            QT_TR_NOOP("the entry large, to read and edit") },
        { QT_TR_NOOP("Drop the edit"), QKeySequence(Qt::Key_Escape),
            [](Form1& form) { form.m_lineCommands->DropEdit(); }, true, false, T,
            QT_TR_NOOP("drop the edit of the line") },
        { QT_TR_NOOP("Copy the original value"), QKeySequence(Qt::CTRL | Qt::Key_B),
            [](Form1& form) { form.m_lineCommands->CopyOriginalValue(); }, true, false, T,
            QT_TR_NOOP("copy the original value") },
        { QT_TR_NOOP("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z),
            [](Form1& form) { form.m_undoCommands->Undo(); }, true, false, W,
            QT_TR_NOOP("undo, redo") },
        { QT_TR_NOOP("Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
            [](Form1& form) { form.m_undoCommands->Redo(); }, true, false, W,
            QT_TR_NOOP("undo, redo") },
        { QT_TR_NOOP("Find\u2026"), QKeySequence(Qt::CTRL | Qt::Key_F),
            [](Form1& form) { form.m_find->ShowFind(); }, true, false, W, QT_TR_NOOP("find") },
        { QT_TR_NOOP("Find next"), QKeySequence(Qt::Key_F3),
            [](Form1& form) { form.m_find->FindNext(); }, true, false, W, QT_TR_NOOP("find") },
        { QT_TR_NOOP("Find previous"), QKeySequence(Qt::SHIFT | Qt::Key_F3),
            [](Form1& form) { form.m_find->FindPrevious(); }, true, false, W, QT_TR_NOOP("find") },
        { QT_TR_NOOP("Go to\u2026"), QKeySequence(Qt::CTRL | Qt::Key_G),
            [](Form1& form) { form.m_find->GoToLineOrKey(); }, true, false, W,
            QT_TR_NOOP("go to a line number or key") },
        { QT_TR_NOOP("Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
            [](Form1& form) { form.m_saving->SaveShortcut(); }, true, false, W,
            QT_TR_NOOP("save") },
        { QT_TR_NOOP("Save as\u2026"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
            [](Form1& form) { form.m_saving->SaveAs(); }, true, false, W,
            QT_TR_NOOP("save the translation to another file") },
        { QT_TR_NOOP("Reopen with encoding\u2026"), QKeySequence(Qt::CTRL | Qt::Key_E),
            [](Form1& form) { form.m_reopen->ReopenWithEncoding(); }, true, true, W,
            QT_TR_NOOP("reopen with another encoding") },
        { QT_TR_NOOP("Sync with the original by key\u2026"), QKeySequence(),
            [](Form1& form) { form.m_sync->SyncWithOriginal(); }, true, true, W, nullptr },
        { QT_TR_NOOP("Revert to the saved value"), QKeySequence(),
            [](Form1& form) { form.m_lineCommands->RevertToSavedValue(); }, true, true, W,
            nullptr },
        { QT_TR_NOOP("Use the original value"), QKeySequence(),
            [](Form1& form) { form.m_lineCommands->UseOriginalValue(); }, true, true, W, nullptr },
        { QT_TR_NOOP("Suggestions"), QKeySequence(Qt::CTRL | Qt::Key_M),
            [](Form1& form) { form.m_memoryCommands->ShowSuggestions(); }, false, false, W,
            QT_TR_NOOP("the memory's suggestions for the line") },
        { QT_TR_NOOP("Use suggestion 1"), QKeySequence(Qt::CTRL | Qt::Key_1),
            [](Form1& form) { form.m_memoryCommands->UseSuggestion(0); }, true, false, W,
            QT_TR_NOOP("use the first, second, third suggestion") },
        { QT_TR_NOOP("Use suggestion 2"), QKeySequence(Qt::CTRL | Qt::Key_2),
            [](Form1& form) { form.m_memoryCommands->UseSuggestion(1); }, true, false, W,
            QT_TR_NOOP("use the first, second, third suggestion") },
        { QT_TR_NOOP("Use suggestion 3"), QKeySequence(Qt::CTRL | Qt::Key_3),
            [](Form1& form) { form.m_memoryCommands->UseSuggestion(2); }, true, false, W,
            QT_TR_NOOP("use the first, second, third suggestion") },
        { QT_TR_NOOP("Use glossary term 1"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_1),
            [](Form1& form) { form.m_glossaryCommands->UseTerm(0); }, true, false, W,
            QT_TR_NOOP("put the first, second, third glossary term's translation at the caret") },
        { QT_TR_NOOP("Use glossary term 2"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_2),
            [](Form1& form) { form.m_glossaryCommands->UseTerm(1); }, true, false, W,
            QT_TR_NOOP("put the first, second, third glossary term's translation at the caret") },
        { QT_TR_NOOP("Use glossary term 3"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_3),
            [](Form1& form) { form.m_glossaryCommands->UseTerm(2); }, true, false, W,
            QT_TR_NOOP("put the first, second, third glossary term's translation at the caret") },
        { QT_TR_NOOP("Fill from memory"), QKeySequence(),
            [](Form1& form) { form.m_memoryCommands->FillFromMemory(); }, true, true, W, nullptr },
        { QT_TR_NOOP("Same on purpose (mark or unmark)"), QKeySequence(),
            [](Form1& form) { form.m_memoryCommands->ToggleSameOnPurpose(); }, true, true, W,
            nullptr },
        { QT_TR_NOOP("Translation memory\u2026"), QKeySequence(),
            [](Form1& form) { form.m_memoryCommands->ChooseMemoryLocation(); }, false, true, W,
            nullptr },
        { QT_TR_NOOP("Languages of this pair\u2026"), QKeySequence(),
            [](Form1& form) { form.m_languages->ChooseLanguages(); }, true, true, W, nullptr },
        { QT_TR_NOOP("Languages\u2026"), QKeySequence(Qt::CTRL | Qt::Key_L),
            [](Form1& form) { form.m_folder->ShowLanguageFolder(); }, false, true, W,
            QT_TR_NOOP("every translation in the original's folder") },
        { QT_TR_NOOP("Open\u2026"), QKeySequence(Qt::CTRL | Qt::Key_O),
            [](Form1& form) { form.m_opening->ShowOpenDialog(); }, false, false, W,
            QT_TR_NOOP("open another original file") },
        { QT_TR_NOOP("Open translation\u2026"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O),
            [](Form1& form) { form.m_opening->OpenTranslation(); }, false, false, W,
            QT_TR_NOOP("open the translation of the original under any name") },
        { QT_TR_NOOP("Sync with a previous original\u2026"), QKeySequence(),
            [](Form1& form) { form.m_sync->SyncWithPreviousOriginal(); }, true, true, W, nullptr },
        { QT_TR_NOOP("Export for translation\u2026"), QKeySequence(),
            [](Form1& form) { form.m_interchange->ExportForTranslation(); }, true, true, W,
            nullptr },
        { QT_TR_NOOP("Import translations\u2026"), QKeySequence(),
            [](Form1& form) { form.m_interchange->ImportTranslations(); }, true, true, W, nullptr },
        { QT_TR_NOOP("Shortcuts"), QKeySequence(Qt::Key_F1),
            [](Form1& form) { form.ShowShortcuts(); }, false, false, W,
            QT_TR_NOOP("these shortcuts") },
    };
    // The reference stays valid because the table is static.
    return rows;
}

void Form1::AddCommands()
{
    // A text may appear twice: "Next line to do" becomes two actions, one for Ctrl+Return and one
    // for the keypad's Ctrl+Enter.
    for (const CommandRow& row : Commands()) {
        // The Enter, Down and Up rows have no handler and make no action; they exist only for the
        // help.
        if (!row.Handler)
            continue;
        // Text4's rows (Escape and Ctrl+B) pass Text4's widget as the third argument; the others
        // are added without it.
        QAction* action = row.Scope == CommandScope::Text4
            ? AddCommand(tr(row.Text), row.Shortcut, Text4.Widget())
            : AddCommand(tr(row.Text), row.Shortcut);
        // The handler is copied into the slot, and it acts on the form that ran AddCommands.
        connect(
            action, &QAction::triggered, this, [this, handler = row.Handler] { handler(*this); });
        // They work on a loaded pair only.
        if (row.NeedsPair) {
            // Each pair command starts disabled, and m_pairCommands collects them into one list.
            // Rows that need no pair, such as Open…, Languages…, Suggestions and Shortcuts, stay
            // enabled from the start.
            action->setEnabled(false);
            m_pairCommands.append(action);
        }
        if (row.InListMenus) {
            // One action serves both menus, so they share its enabled state and shortcut; List2's
            // menu receives it first.
            for (ListBox* list : { &List2, &List1 })
                list->AddMenuCommand(action);
        }
    }
}

// A line per help text, naming the keys of the rows that share it.
void Form1::ShowShortcuts()
{
    // Parallel lists: keys.at(i) holds the shortcuts that share helps.at(i).
    QList<const char*> helps;
    QList<QStringList> keys;
    for (const CommandRow& row : Commands()) {
        // Rows without help are skipped before the comparison below, so they do not split a run.
        // Ctrl+Enter and Ctrl+Shift+Enter share one line even though a Ctrl+Shift+Return row
        // without help stands between them.
        if (!row.Help)
            continue;
        // The help texts are compared by content, not by pointer, because two equal literals need
        // not share an address. Only the last group is compared, so a help text that returns after
        // a different one starts a second line.
        if (helps.isEmpty() || qstrcmp(helps.last(), row.Help) != 0) {
            helps.append(row.Help);
            keys.append(QStringList());
        }
        // PortableText gives the same key names on every platform, such as "Ctrl+Shift+Z".
        keys.last().append(row.Shortcut.toString(QKeySequence::PortableText));
    }
    QStringList lines;
    for (qsizetype i = 0; i < helps.size(); ++i)
        lines.append(tr("%1: %2").arg(keys.at(i).join(QStringLiteral(", ")), tr(helps.at(i))));
    Message(Prompt(lines), MessageBox::Information, tr("Shortcuts"));
}
