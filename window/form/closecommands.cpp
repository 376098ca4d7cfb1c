#include "form1.h"
#include "program.h"
#include "recoverykeeper.h"

void Form1::Command6_Click()
{
    if (ConfirmExit())
        EndProgram();
}

// Closing the window asks like EXIT; an edit still pending in Text4 counts as a change.
void Form1::Form_QueryClose(bool& cancel)
{
    CommitEdit();
    cancel = !ConfirmExit();
    if (!cancel)
        EndProgram();
}

bool Form1::ConfirmExit()
{
    return m_undo.isClean()
        || Message(
               QStringLiteral("Not saved! Exit?"), MessageBox::OkCancel, QStringLiteral("Save?"))
        != MessageBox::Cancel;
}

// Leaving without saving is the user's choice to drop the unsaved edits.
void Form1::EndProgram()
{
    m_recovery->DiscardUnsavedEdits();
    m_program.End();
    CloseNow();
}
