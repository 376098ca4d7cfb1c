#include "entrysearch.h"
#include "finddialog.h"
#include "form1.h"

#include <QLineEdit>

FindDialog* Form1::Finder() const
{
    return m_findDialog;
}

void Form1::ShowFind()
{
    if (!m_findDialog) {
        m_findDialog = new FindDialog(this);
        connect(m_findDialog, &FindDialog::FindRequested, this, &Form1::FindFromDialog);
        m_findDialog->PlaceBeside(this, List2.ScreenRect().united(List1.ScreenRect()));
    }
    m_findDialog->show();
    m_findDialog->raise();
    m_findDialog->activateWindow();
    m_findDialog->TextBox()->selectAll();
    m_findDialog->TextBox()->setFocus();
}

void Form1::FindNext()
{
    FindFromDialog(true);
}

void Form1::FindPrevious()
{
    FindFromDialog(false);
}

void Form1::FindFromDialog(bool forward)
{
    if (!m_findDialog)
        return ShowFind();
    const int found = FindEntry(m_table, m_findDialog->Query(), List1.Selected(), forward);
    m_findDialog->SayNotFound(found < 0);
    GoToEntry(found);
}
