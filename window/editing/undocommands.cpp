/*
 * Undo and redo step Text4's own editor history while it has the focus and can step; otherwise
 * they step the form's undo stack, and the shown entry is then displayed anew.
 */
#include "undocommands.h"

#include "form1.h"
#include "navigation.h"

UndoCommands::UndoCommands(Form1& form)
    : m_form(form)
{
}

void UndoCommands::Undo()
{
    if (m_form.Text4.HasFocus() && m_form.Text4.CanUndo())
        return m_form.Text4.Undo();
    m_form.m_undo.undo();
    m_form.m_navigation->ShowShownEntryAgain();
}

void UndoCommands::Redo()
{
    if (m_form.Text4.HasFocus() && m_form.Text4.CanRedo())
        return m_form.Text4.Redo();
    m_form.m_undo.redo();
    m_form.m_navigation->ShowShownEntryAgain();
}
