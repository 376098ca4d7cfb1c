#include "pairloading.h"

#include "form1.h"
#include "loadpair.h"
#include "memorycommands.h"
#include "messagebox.h"
#include "pairwatch.h"
#include "prompt.h"
#include "recoverykeeper.h"
#include "synccommands.h"
#include "translationspelling.h"

#include <QAction>
#include <utility>

PairLoading::PairLoading(Form1& form)
    : m_form(form)
{
}

// A Load over unsaved edits drops them but leaves the pair unsaved: Save stays enabled and EXIT
// still asks.
void PairLoading::Command4_Click()
{
    const bool unsaved = !m_form.m_undo.isClean();
    if (!LoadFiles({}))
        return;
    if (unsaved)
        m_form.m_undo.resetClean();
}

// Both files are read completely before the lists change: a file that cannot be read, or that
// has more lines than the lists hold, leaves the window as it was instead of half loaded. With
// an encoding, both files are read in it; without, each in the one it is found to have.
bool PairLoading::LoadFiles(const QByteArray& encoding)
{
    // The new pair is locked, and the edits of the pair shown are no longer kept, before the
    // lists change.
    const bool keeping = std::exchange(m_form.m_guard.KeepingEdits, false);
    if (!m_form.m_pairWatch->TakePair(m_form.Text2.Text())) {
        m_form.m_guard.KeepingEdits = keeping;
        return false;
    }
    const LoadResult loaded = ::Load(m_form.m_table, m_form.Text1.Text(), m_form.Text2.Text(),
        MissingTranslation::CopiesOriginal, encoding, PairLayout::ByKey);
    if (!loaded.Ok()) {
        m_form.m_guard.KeepingEdits = keeping;
        m_form.m_pairWatch->TakePairBack();
        const LoadFailure& failure = loaded.Failures.first();
        if (failure.Missing) {
            m_form.Message(Prompt({ QStringLiteral("File not found:"), failure.Path }),
                MessageBox::Critical, QStringLiteral("Error!"));
        } else {
            ShowLoadFailure(failure.Path, failure.Reason);
        }
        return false;
    }
    m_form.m_guard.OriginalPath = m_form.Text1.Text();
    m_form.m_guard.TranslationPath = m_form.Text2.Text();
    m_form.m_guard.Original = loaded.OriginalStamp;
    m_form.m_guard.Translation = loaded.TranslationStamp;
    m_form.m_pairWatch->WatchPair();
    m_form.m_notice.clear();
    m_form.m_originalFormat = loaded.OriginalFormat;
    m_form.m_memoryCommands->PrepareMemory(m_form.Text1.Text(), m_form.Text2.Text());
    m_form.m_sync->ShowChangedOriginals();
    ShowFormats();
    m_form.m_savedLines = m_form.m_table.NewLines().Lines();
    m_form.m_undo.clear();
    m_form.m_spelling->Begin(
        m_form.Text1.Text(), m_form.Text2.Text(), m_form.m_memory.Languages().Target);

    if (m_form.List2.Count() > 0) {
        m_form.List2.SetSelected(2);
        m_form.List1.SetEnabled(true);
        m_form.List2.SetEnabled(true);
        m_form.Text4.SetEnabled(true);
        m_form.Text3.SetEnabled(true);
        m_form.Command1.SetEnabled(true);
        m_form.Command2.SetEnabled(true);
        m_form.Text1.SetEnabled(false);
        m_form.Text2.SetEnabled(true);
        m_form.Text1.SetBackColor(Form1::Grey);
        m_form.Text2.SetBackColor(QColor());
        m_form.Text4.SetFocus();
        m_form.SetHeight(5565);
        for (QAction* command : m_form.m_pairCommands)
            command->setEnabled(true);
        m_form.StatusLine.SetVisible(true);
    }

    m_form.Text2.SetSelStart(m_form.Text2.Text().size());
    m_form.Text1.SetSelStart(m_form.Text1.Text().size());
    if (m_form.m_table.OriginalLines().Count() == 0) {
        m_form.Message(Prompt({ tr("The original file is empty: it has no line to translate."),
                           m_form.Text1.Text() }),
            MessageBox::Exclamation, tr("Empty file"));
    }
    m_form.m_recovery->OfferRecovery();
    return true;
}

// Where the user sees, without asking, how each file is stored.
void PairLoading::ShowFormats()
{
    m_form.ShowProgress();
    m_form.Text1.SetToolTip(tr("Original file: %1").arg(DescribeFormat(m_form.m_originalFormat)));
    m_form.Text2.SetToolTip(tr("New file: %1").arg(DescribeFormat(m_form.m_table.NewFormat())));
}

void PairLoading::ShowLoadFailure(const QString& path, const QString& reason)
{
    m_form.Message(Prompt({ QStringLiteral("File not loaded:"), path, reason }),
        MessageBox::Critical, QStringLiteral("Error!"));
}
