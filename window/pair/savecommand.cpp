#include "form1.h"
#include "languagefile.h"
#include "messagebox.h"
#include "program.h"
#include "prompt.h"

// Only a save that really wrote the file says so and marks the undo stack clean; a failed one
// leaves the lines unsaved and any existing file whole.
void Form1::SaveBtn_Click()
{
    const QString path = Text2.Text();
    if (!MayOverwrite(path))
        return;
    const bool missing = !FileExists(path);
    const QStringList& lines = m_table.NewLines().Lines();
    WriteResult written = WriteLines(path, lines, m_table.NewFormat());
    if (written.FormatTooNarrow) {
        if (!ConfirmConversion())
            return;
        written = WriteLines(path, lines, UnicodeFormatFor(lines, m_table.NewFormat()));
    }
    if (!written.Ok()) {
        if (m_messages.Choose(this,
                Prompt({ QStringLiteral("File not saved:"), path, written.Error }),
                MessageBox::Critical, QStringLiteral("Error!"), { tr("Save as\u2026"), tr("OK") },
                1)
            == 0)
            SaveAs();
        return;
    }
    // Known before the message box runs its event loop, so the watch takes it for our own.
    m_guard.TranslationPath = path;
    m_guard.Translation = written.Stamp;
    WatchPair();
    DiscardUnsavedEdits();
    m_notice.clear();
    const QString said
        = missing ? QStringLiteral("Saved in a new file!") : QStringLiteral("File updated:");
    Message(Prompt({ said, {}, Text2.Text(), {}, QStringLiteral("Done!") }),
        MessageBox::Information, QStringLiteral("Saved!"));
    m_table.SetNewFormat(written.Written);
    ShowFormats();
    m_savedLines = lines;
    RememberSaved();
    Text2.SetEnabled(false);
    Text1.SetEnabled(true);
    m_undo.setClean();
    // Editing goes on where it was.
    if (Text4.Enabled())
        Text4.SetFocus();
}

// The file's encoding is never changed behind the user's back: a save that cannot keep it asks.
bool Form1::ConfirmConversion()
{
    const QString prompt = Prompt({ CannotStoreEveryCharacter(m_table.NewFormat().Encoding),
        tr("Save the whole file as UTF-8 with a byte order mark instead?") });
    return Message(prompt,
               MessageBox::OkCancel | MessageBox::Exclamation | MessageBox::DefaultCancel,
               tr("Change encoding?"))
        != MessageBox::Cancel;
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
    DiscardUnsavedEdits();
    m_program.End();
    CloseNow();
}

// What a click on SaveBtn does while it is enabled, the pending edit committed first as the
// focus leaving Text4 would.
void Form1::SaveShortcut()
{
    if (!SaveBtn.Enabled())
        return;
    CommitEdit();
    SaveBtn_Click();
}
