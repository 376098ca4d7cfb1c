#include "closecommands.h"

#include "form1.h"
#include "navigation.h"
#include "program.h"
#include "recoverykeeper.h"

CloseCommands::CloseCommands(Form1& form)
    : m_form(form)
{
}

void CloseCommands::Command6_Click()
{
    if (ConfirmExit())
        EndProgram();
}

// Closing the window asks like EXIT; an edit still pending in Text4 counts as a change.
void CloseCommands::Form_QueryClose(bool& cancel)
{
    m_form.m_navigation->CommitEdit();
    cancel = !ConfirmExit();
    if (!cancel)
        EndProgram();
}

bool CloseCommands::ConfirmExit()
{
    return m_form.m_undo.isClean()
        || m_form.Message(
               QStringLiteral("Not saved! Exit?"), MessageBox::OkCancel, QStringLiteral("Save?"))
        != MessageBox::Cancel;
}

// Leaving without saving is the user's choice to drop the unsaved edits.
void CloseCommands::EndProgram()
{
    m_form.m_recovery->DiscardUnsavedEdits();
    m_form.m_program.End();
    m_form.CloseNow();
}
