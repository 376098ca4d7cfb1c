#include "form1.h"
#include "languagefile.h"
#include "messagebox.h"
#include "program.h"

namespace {
const QString TwoCRs = QStringLiteral("\r\r");
}

// Only a save that really wrote the file says so and clears the modified flag; a failed one
// leaves the flag set and any existing file whole.
void Form1::SaveBtn_Click()
{
    const QString path = Text2.Text();
    const bool missing = !FileExists(path);
    const WriteResult written = WriteLines(path, m_table.NewLines().Lines(), m_newFileFormat);
    if (!written.Ok()) {
        Message(QStringLiteral("File not saved:") + u'\r' + path + u'\r' + written.Error,
            MessageBox::Critical, QStringLiteral("Error!"));
        return;
    }
    m_newFileFormat = written.Format;
    const QString said
        = missing ? QStringLiteral("Saved in a new file!") : QStringLiteral("File updated:");
    Message(said + TwoCRs + Text2.Text() + TwoCRs + QStringLiteral("Done!"),
        MessageBox::Information, QStringLiteral("Saved!"));
    Text2.SetEnabled(false);
    Text1.SetEnabled(true);
    m_table.SetModified(false);
    // Editing goes on where it was.
    if (Text4.Enabled())
        Text4.SetFocus();
}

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
        m_program.End();
}

bool Form1::ConfirmExit()
{
    return !m_table.Modified()
        || Message(
               QStringLiteral("Not saved! Exit?"), MessageBox::OkCancel, QStringLiteral("Save?"))
        != MessageBox::Cancel;
}

void Form1::EndProgram()
{
    m_program.End();
    CloseNow();
}
