#include "form1.h"
#include "prompt.h"
#include "syncbykey.h"

// Lays the translation out like the original again, pairing lines by key, once the user has seen
// what would change. Only List2 changes: the file stays whole on disk until Save.
void Form1::SyncWithOriginal()
{
    CommitEdit();
    const SyncResult synced
        = SyncByKey(m_table.OriginalLines().Lines(), m_table.NewLines().Lines());
    const QString prompt = Prompt(DescribeSync(synced.Report, 12)
        + QStringList { {},
            tr("Replace the translated lines with these? Nothing is written until you save.") });
    if (Message(prompt, MessageBox::OkCancel | MessageBox::Information,
            tr("Sync with the original by key"))
        == MessageBox::Cancel)
        return;
    if (synced.Lines == m_table.NewLines().Lines())
        return;
    const int shown = List1.Selected();
    m_table.SetNewFormat(SyncedFormat(synced, m_originalFormat, m_table.NewFormat()));
    m_table.NewLines().Assign(synced.Lines);
    m_undo.clear();
    m_table.SetModified(true);
    List2.SetSelected(shown);
    ShowFormats();
}
