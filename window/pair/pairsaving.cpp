#include "pairsaving.h"

#include "editedlines.h"
#include "filestamp.h"
#include "form1.h"
#include "languagefile.h"
#include "memorycommands.h"
#include "messagebox.h"
#include "navigation.h"
#include "pairloading.h"
#include "pairwatch.h"
#include "program.h"
#include "prompt.h"
#include "recoverykeeper.h"
#include "safewrite.h"

PairSaving::PairSaving(Form1& form)
    : m_form(form)
{
}

// Only a save that really wrote the file says so and marks the undo stack clean; a failed one
// leaves the lines unsaved and any existing file whole. The translation keeps its own layout:
// only the lines edited or inserted differ from the file as read.
void PairSaving::SaveBtn_Click()
{
    const QString path = m_form.Text2.Text();
    if (const std::optional<QString> refused = WhyNoSaveTo(path)) {
        OfferSaveAs(path, *refused);
        return;
    }
    if (!m_form.m_pairWatch->MayOverwrite(path))
        return;
    const bool missing = !FileExists(path);
    const EditedLines edited = m_form.m_table.EditedTranslation();
    WriteResult written = WriteEditedLines(path, edited, m_form.m_table.NewFormat()).Written;
    if (written.FormatTooNarrow) {
        if (!ConfirmConversion())
            return;
        written = WriteLines(
            path, edited.Lines, UnicodeFormatFor(edited.Lines, m_form.m_table.NewFormat()));
    }
    if (!written.Ok()) {
        OfferSaveAs(path, written.Error);
        return;
    }
    // Known before the message box runs its event loop, so the watch takes it for our own.
    m_form.m_guard.TranslationPath = path;
    m_form.m_guard.Translation = written.Stamp;
    m_form.m_pairWatch->WatchPair();
    m_form.m_recovery->DiscardUnsavedEdits();
    m_form.m_notice.clear();
    const QString said
        = missing ? QStringLiteral("Saved in a new file!") : QStringLiteral("File updated:");
    m_form.Message(Prompt({ said, {}, m_form.Text2.Text(), {}, QStringLiteral("Done!") }),
        MessageBox::Information, QStringLiteral("Saved!"));
    m_form.m_table.SetNewFormat(written.Written);
    TakeSavedLines(edited.Lines);
    m_form.m_loading->ShowFormats();
    m_form.m_memoryCommands->RememberSaved();
    m_form.Text2.SetEnabled(false);
    m_form.Text1.SetEnabled(true);
    m_form.m_undo.setClean();
    // Editing goes on where it was.
    if (m_form.Text4.Enabled())
        m_form.Text4.SetFocus();
}

// The saved file is what later edits apply to. Keys inserted by the save now have lines of their
// own; should that move any row, the steps on the undo stack would land on other rows, so they go.
void PairSaving::TakeSavedLines(const QStringList& savedLines)
{
    const QStringList rowsBefore = m_form.m_table.NewLines().Lines();
    m_form.m_table.TakeSaved(savedLines);
    m_form.m_savedLines = m_form.m_table.NewLines().Lines();
    if (m_form.m_savedLines != rowsBefore) {
        m_form.m_undo.clear();
        m_form.m_navigation->ShowEntry(m_form.List1.Selected());
    }
}

// A save that wrote nothing says why and offers another place.
void PairSaving::OfferSaveAs(const QString& path, const QString& reason)
{
    if (m_form.m_messages.Choose(&m_form,
            Prompt({ QStringLiteral("File not saved:"), path, reason }), MessageBox::Critical,
            QStringLiteral("Error!"), { tr("Save as\u2026"), tr("OK") }, 1)
        == 0)
        SaveAs();
}

// The file's encoding is never changed behind the user's back: a save that cannot keep it asks.
bool PairSaving::ConfirmConversion()
{
    const QString prompt = Prompt({ CannotStoreEveryCharacter(m_form.m_table.NewFormat().Encoding),
        tr("Save the whole file as UTF-8 with a byte order mark instead?") });
    return m_form.Message(prompt,
               MessageBox::OkCancel | MessageBox::Exclamation | MessageBox::DefaultCancel,
               tr("Change encoding?"))
        != MessageBox::Cancel;
}

// What a click on SaveBtn does while it is enabled, the pending edit committed first as the
// focus leaving Text4 would.
void PairSaving::SaveShortcut()
{
    if (!m_form.SaveBtn.Enabled())
        return;
    m_form.m_navigation->CommitEdit();
    SaveBtn_Click();
}

// Writes the translation to a file the user picks, which is the new file from then on. The
// original is never overwritten.
void PairSaving::SaveAs()
{
    m_form.m_navigation->CommitEdit();
    const std::optional<QString> path = m_form.m_messages.AskSaveFile(&m_form, m_form.Text2.Text());
    if (!path)
        return;
    if (SameFile(*path, m_form.Text1.Text())) {
        m_form.Message(Prompt({ tr("%1 is the original file; choose another one.").arg(*path) }),
            MessageBox::Critical, QStringLiteral("Error!"));
        return;
    }
    // The save dialog has asked before replacing an existing file.
    m_form.m_guard.ReadOnly = false;
    m_form.m_guard.TranslationPath.clear();
    m_form.Text2.SetText(*path);
    SaveBtn_Click();
}
