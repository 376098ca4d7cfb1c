#include "form1.h"
#include "linesreplaced.h"
#include "prompt.h"
#include "recoveryfile.h"

#include <QLocale>

// The new lines that differ from the saved ones, and an edit still in Text4, go to the recovery
// file of the pair: at every change of a line, and a few seconds after the last key.
void Form1::KeepUnsavedEdits()
{
    m_guard.RecoveryDelay.stop();
    if (!m_guard.KeepingEdits)
        return;
    QStringList lines = m_table.NewLines().Lines();
    if (m_shownEntry >= 0 && m_shownEntry < lines.size() && Text4.Text() != m_shownValue
        && m_table.SplitPosition(m_shownEntry) > 0)
        lines[m_shownEntry] = m_table.KeyPart(m_shownEntry) + Text4.Text();
    const UnsavedEdits edits = EditsBetween(m_savedLines, lines);
    if (edits.IsEmpty()) {
        RemoveRecovery(m_guard.RecoveryFile);
        return;
    }
    const QString error = WriteRecovery(m_guard.RecoveryFile, edits);
    if (!error.isEmpty())
        ShowNotice(tr("Unsaved changes cannot be kept for a crash: %1").arg(error));
}

// Edits that a crash or a kill left unsaved are offered back when the pair is next loaded.
// A window that opened the pair read-only leaves them to the window that has it open; a second
// load of the same pair drops its edits, as Load always did.
void Form1::OfferRecovery()
{
    const QString recovery = RecoveryPath(Text1.Text(), Text2.Text());
    if (m_guard.ReadOnly)
        return;
    if (recovery == m_guard.RecoveryFile)
        DiscardUnsavedEdits();
    m_guard.RecoveryFile = recovery;
    m_guard.KeepingEdits = true;
    const std::optional<UnsavedEdits> kept = ReadRecovery(recovery);
    if (!kept)
        return;
    const int count = ChangedLineCount(m_savedLines, *kept);
    const QString lines = count == 1 ? tr("1 line") : tr("%1 lines").arg(count);
    const QString prompt
        = Prompt({ tr("Changes to %1 of this translation, made at %2, were never saved: "
                      "the program ended before.")
                       .arg(lines, QLocale().toString(kept->Time, QLocale::ShortFormat)),
            tr("Bring the changes back?") });
    if (count == 0
        || m_messages.Choose(this, prompt, MessageBox::Exclamation, tr("Unsaved changes"),
               { tr("Bring them back"), tr("Discard them") }, 0)
            == 1) {
        DiscardUnsavedEdits();
        return;
    }
    m_undo.push(new LinesReplaced(m_table, WithEdits(m_savedLines, *kept), m_table.NewFormat(),
        tr("Bring back unsaved changes")));
    List2.SetSelected(List1.Selected());
    ShowEntry(List1.Selected());
}

// Unsaved edits the user chose to drop, or saved, need no keeping.
void Form1::DiscardUnsavedEdits()
{
    m_guard.RecoveryDelay.stop();
    RemoveRecovery(m_guard.RecoveryFile);
}
