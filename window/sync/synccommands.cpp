#include "synccommands.h"

#include "form1.h"
#include "languagefile.h"
#include "linesreplaced.h"
#include "navigation.h"
#include "pairloading.h"
#include "prompt.h"
#include "syncbykey.h"

SyncCommands::SyncCommands(Form1& form)
    : m_form(form)
{
}

// Lays the translation out like the original again, pairing lines by key, once the user has seen
// what would change. Only List2 changes: the file stays whole on disk until Save.
void SyncCommands::SyncWithOriginal()
{
    m_form.m_navigation->CommitEdit();
    const TranslationTable& table = m_form.m_table;
    const SyncResult synced = SyncByKey(
        table.OriginalLines().Lines(), table.EditedTranslation().Lines, m_form.m_previousOriginal);
    const QString prompt = Prompt(DescribeSync(synced.Report, 12)
        + QStringList { {},
            tr("Replace the translated lines with these? Nothing is written until you save.") });
    if (m_form.Message(prompt, MessageBox::OkCancel | MessageBox::Information,
            tr("Sync with the original by key"))
        == MessageBox::Cancel)
        return;
    ApplySync(synced);
}

// The original the translation was made from tells which kept values translate a text that has
// changed since; it stays known for the rest of the session.
void SyncCommands::SyncWithPreviousOriginal()
{
    const std::optional<QString> path = m_form.m_messages.AskOpenFile(&m_form, m_form.Text1.Text());
    if (!path)
        return;
    const ReadResult previous = ReadLines(*path);
    if (!previous.Ok()) {
        m_form.m_loading->ShowLoadFailure(*path, previous.Error);
        return;
    }
    m_form.m_previousOriginal = previous.Lines;
    ShowChangedOriginals();
    SyncWithOriginal();
}

// One step on the undo stack; the entry shown stays the same line of the original. The synced
// lines line up with the original, so they are shown line for line from then on.
void SyncCommands::ApplySync(const SyncResult& synced)
{
    TranslationTable& table = m_form.m_table;
    if (!table.Rows().ByKey() && synced.Lines == table.NewLines().Lines())
        return;
    const int shown = m_form.List1.Selected();
    m_form.m_undo.push(new LinesReplaced(table, synced.Lines,
        SyncedFormat(synced, m_form.m_originalFormat, table.NewFormat()),
        tr("Sync with the original by key")));
    m_form.List2.SetSelected(shown);
    m_form.m_navigation->ShowEntry(m_form.List1.Selected());
    m_form.m_loading->ShowFormats();
}

void SyncCommands::ShowChangedOriginals()
{
    const QStringList& previous = m_form.m_previousOriginal;
    TranslationTable& table = m_form.m_table;
    table.SetChangedOriginals(previous.isEmpty()
            ? ChangedOriginals()
            : FindChangedOriginals(previous, table.OriginalLines().Lines()));
}
