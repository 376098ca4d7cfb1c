#include "form1.h"
#include "languagefile.h"
#include "linesreplaced.h"
#include "prompt.h"
#include "syncbykey.h"

// Lays the translation out like the original again, pairing lines by key, once the user has seen
// what would change. Only List2 changes: the file stays whole on disk until Save.
void Form1::SyncWithOriginal()
{
    CommitEdit();
    const SyncResult synced = SyncByKey(
        m_table.OriginalLines().Lines(), m_table.EditedTranslation().Lines, m_previousOriginal);
    const QString prompt = Prompt(DescribeSync(synced.Report, 12)
        + QStringList { {},
            tr("Replace the translated lines with these? Nothing is written until you save.") });
    if (Message(prompt, MessageBox::OkCancel | MessageBox::Information,
            tr("Sync with the original by key"))
        == MessageBox::Cancel)
        return;
    ApplySync(synced);
}

// The original the translation was made from tells which kept values translate a text that has
// changed since; it stays known for the rest of the session.
void Form1::SyncWithPreviousOriginal()
{
    const std::optional<QString> path = m_messages.AskOpenFile(this, Text1.Text());
    if (!path)
        return;
    const ReadResult previous = ReadLines(*path);
    if (!previous.Ok()) {
        ShowLoadFailure(*path, previous.Error);
        return;
    }
    m_previousOriginal = previous.Lines;
    ShowChangedOriginals();
    SyncWithOriginal();
}

// One step on the undo stack; the entry shown stays the same line of the original. The synced
// lines line up with the original, so they are shown line for line from then on.
void Form1::ApplySync(const SyncResult& synced)
{
    if (!m_table.Rows().ByKey() && synced.Lines == m_table.NewLines().Lines())
        return;
    const int shown = List1.Selected();
    m_undo.push(new LinesReplaced(m_table, synced.Lines,
        SyncedFormat(synced, m_originalFormat, m_table.NewFormat()),
        tr("Sync with the original by key")));
    List2.SetSelected(shown);
    ShowEntry(List1.Selected());
    ShowFormats();
}

void Form1::ShowChangedOriginals()
{
    m_table.SetChangedOriginals(m_previousOriginal.isEmpty()
            ? ChangedOriginals()
            : FindChangedOriginals(m_previousOriginal, m_table.OriginalLines().Lines()));
}
