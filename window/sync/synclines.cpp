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
        m_table.OriginalLines().Lines(), m_table.NewLines().Lines(), m_previousOriginal);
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

// After Load, when key lines do not pair up: the same sync, offered at once.
void Form1::OfferLineUp()
{
    const int differ = m_table.CurrentProgress().KeysDiffer;
    if (differ == 0)
        return;
    const QString prompt = Prompt(
        { tr("Lines of the translation with another key than the original's line beside them: %1.")
                .arg(differ),
            tr("Line the translation up with the original by key? Nothing is written until you "
               "save.") });
    if (Message(prompt, MessageBox::OkCancel | MessageBox::Information, tr("Line up by key?"))
        == MessageBox::Cancel)
        return;
    const SyncResult synced = SyncByKey(
        m_table.OriginalLines().Lines(), m_table.NewLines().Lines(), m_previousOriginal);
    ApplySync(synced);
    Message(
        Prompt(DescribeSync(synced.Report, 12)), MessageBox::Information, tr("Line up by key?"));
}

// One step on the undo stack; the entry shown stays the same line of the original.
void Form1::ApplySync(const SyncResult& synced)
{
    if (synced.Lines == m_table.NewLines().Lines())
        return;
    const int shown = List1.Selected();
    m_undo.push(new LinesReplaced(m_table, synced.Lines,
        SyncedFormat(synced, m_originalFormat, m_table.NewFormat()), tr("Line up by key")));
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
