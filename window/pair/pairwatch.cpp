#include "pairwatch.h"

#include "form1.h"
#include "languagefile.h"
#include "navigation.h"
#include "pairloading.h"
#include "pairsaving.h"
#include "prompt.h"
#include "recoverykeeper.h"

#include <QFileInfo>

PairWatch::PairWatch(Form1& form)
    : m_form(form)
{
}

// Both files are watched from each load or save on, as they were then.
void PairWatch::WatchPair()
{
    m_form.m_guard.Watch.Clear();
    m_form.m_guard.Watch.Watch(m_form.m_guard.OriginalPath, m_form.m_guard.Original);
    m_form.m_guard.Watch.Watch(m_form.m_guard.TranslationPath, m_form.m_guard.Translation);
}

// Another program changed one of the files: with nothing unsaved it is read again; unsaved
// edits are dropped only when the user says so. A deleted translation is written again by Save.
void PairWatch::PairChangedOnDisk(const QString& path, const FileStamp& now)
{
    const bool translation = path == m_form.m_guard.TranslationPath;
    FileStamp& known = translation ? m_form.m_guard.Translation : m_form.m_guard.Original;
    const QString name = QFileInfo(path).fileName();
    if (now.SameContent(known))
        return;
    if (!now.Exists) {
        m_form.ShowNotice(translation
                ? tr("Another program deleted %1; Save writes it again.").arg(name)
                : tr("Another program deleted %1.").arg(name));
        if (translation) {
            known = now;
            m_form.m_undo.resetClean();
        }
        return;
    }
    const bool unsaved = !m_form.m_undo.isClean() || m_form.m_navigation->EditPending();
    if (unsaved
        && m_form.m_messages.Choose(&m_form,
               Prompt({ tr("Another program changed %1.").arg(path),
                   tr("Read it again and drop your unsaved changes, or keep your version?") }),
               MessageBox::Exclamation, tr("Changed on disk"),
               { tr("Read again, drop my changes"), tr("Keep mine") }, 1)
            == 1) {
        m_form.ShowNotice(tr("Another program changed %1; your version is kept.").arg(name));
        return;
    }
    ReloadPair();
    m_form.ShowNotice(tr("Another program changed %1; it has been read again.").arg(name));
}

// Reads the pair again as the user last had it: in the encoding chosen, at the same line.
void PairWatch::ReloadPair()
{
    m_form.m_recovery->DiscardUnsavedEdits();
    const int line = m_form.List1.Selected();
    const FileFormat& format = m_form.m_table.NewFormat();
    if (!m_form.m_loading->LoadFiles(format.ChosenByUser ? format.Encoding : QByteArray()))
        return;
    if (line >= 0)
        m_form.List1.SetSelected(line);
}

// At every save: the user's version replaces what another program wrote since the file was read
// only when the user says so, and a window that opened the pair read-only writes elsewhere.
bool PairWatch::MayOverwrite(const QString& path)
{
    if (m_form.m_guard.ReadOnly) {
        if (m_form.m_messages.Choose(&m_form,
                Prompt({ tr("Another window has %1 open; this one may not save it.").arg(path) }),
                MessageBox::Exclamation, tr("Opened read-only"),
                { tr("Save as\u2026"), tr("Cancel") }, 1)
            == 0)
            m_form.m_saving->SaveAs();
        return false;
    }
    if (path != m_form.m_guard.TranslationPath) {
        if (m_form.m_guard.Lock.Take(path) != PairLock::HeldElsewhere)
            return true;
        m_form.Message(Prompt({ tr("%1 is open in %2.").arg(path, m_form.m_guard.Lock.Holder()) }),
            MessageBox::Critical, QStringLiteral("Error!"));
        return false;
    }
    if (StampOf(path).SameContent(m_form.m_guard.Translation))
        return true;
    const int choice = m_form.m_messages.Choose(&m_form,
        Prompt({ tr("Another program changed %1 since it was read.").arg(path),
            tr("Overwrite its changes with your version?") }),
        MessageBox::Exclamation, tr("Changed on disk"),
        { tr("Overwrite"), tr("Save as\u2026"), tr("Cancel") }, 2);
    if (choice == 1)
        m_form.m_saving->SaveAs();
    return choice == 0;
}

// One window per pair: a second one opens it read-only, or not at all.
bool PairWatch::TakePair(const QString& newPath)
{
    m_form.m_guard.ReadOnly = false;
    if (m_form.m_guard.Lock.Take(newPath) != PairLock::HeldElsewhere)
        return true;
    const QString prompt = Prompt({ tr("%1 is open in %2.")
                                        .arg(newPath, m_form.m_guard.Lock.Holder()),
        tr("Open it read-only? This window can then save the translation only to another file.") });
    if (m_form.Message(prompt,
            MessageBox::OkCancel | MessageBox::Exclamation | MessageBox::DefaultCancel,
            tr("Already open"))
        == MessageBox::Cancel)
        return false;
    m_form.m_guard.Lock.Release();
    m_form.m_guard.ReadOnly = true;
    return true;
}

// A load that failed leaves the pair shown before locked as it was.
void PairWatch::TakePairBack()
{
    m_form.m_guard.ReadOnly = !m_form.m_guard.TranslationPath.isEmpty()
        && m_form.m_guard.Lock.Take(m_form.m_guard.TranslationPath) == PairLock::HeldElsewhere;
    if (m_form.m_guard.TranslationPath.isEmpty())
        m_form.m_guard.Lock.Release();
}
