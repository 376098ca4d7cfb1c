#include "editedlines.h"
#include "form1.h"
#include "languagefile.h"
#include "messagebox.h"
#include "program.h"
#include "prompt.h"
#include "safewrite.h"

// Only a save that really wrote the file says so and marks the undo stack clean; a failed one
// leaves the lines unsaved and any existing file whole. The translation keeps its own layout:
// only the lines edited or inserted differ from the file as read.
void Form1::SaveBtn_Click()
{
    const QString path = Text2.Text();
    if (const std::optional<QString> refused = WhyNoSaveTo(path)) {
        OfferSaveAs(path, *refused);
        return;
    }
    if (!MayOverwrite(path))
        return;
    const bool missing = !FileExists(path);
    const EditedLines edited = m_table.EditedTranslation();
    WriteResult written = WriteEditedLines(path, edited, m_table.NewFormat()).Written;
    if (written.FormatTooNarrow) {
        if (!ConfirmConversion())
            return;
        written
            = WriteLines(path, edited.Lines, UnicodeFormatFor(edited.Lines, m_table.NewFormat()));
    }
    if (!written.Ok()) {
        OfferSaveAs(path, written.Error);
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
    TakeSavedLines(edited.Lines);
    ShowFormats();
    RememberSaved();
    Text2.SetEnabled(false);
    Text1.SetEnabled(true);
    m_undo.setClean();
    // Editing goes on where it was.
    if (Text4.Enabled())
        Text4.SetFocus();
}

// The saved file is what later edits apply to. Keys inserted by the save now have lines of their
// own; should that move any row, the steps on the undo stack would land on other rows, so they go.
void Form1::TakeSavedLines(const QStringList& savedLines)
{
    const QStringList rowsBefore = m_table.NewLines().Lines();
    m_table.TakeSaved(savedLines);
    m_savedLines = m_table.NewLines().Lines();
    if (m_savedLines != rowsBefore) {
        m_undo.clear();
        ShowEntry(List1.Selected());
    }
}

// A save that wrote nothing says why and offers another place.
void Form1::OfferSaveAs(const QString& path, const QString& reason)
{
    if (m_messages.Choose(this, Prompt({ QStringLiteral("File not saved:"), path, reason }),
            MessageBox::Critical, QStringLiteral("Error!"), { tr("Save as\u2026"), tr("OK") }, 1)
        == 0)
        SaveAs();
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
