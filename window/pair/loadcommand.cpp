#include "form1.h"
#include "loadpair.h"
#include "messagebox.h"
#include "pairwatch.h"
#include "prompt.h"
#include "recoverykeeper.h"
#include "synccommands.h"
#include "translationspelling.h"

#include <QAction>
#include <utility>

// A Load over unsaved edits drops them but leaves the pair unsaved: Save stays enabled and EXIT
// still asks.
void Form1::Command4_Click()
{
    const bool unsaved = !m_undo.isClean();
    if (!LoadFiles({}))
        return;
    if (unsaved)
        m_undo.resetClean();
}

// Both files are read completely before the lists change: a file that cannot be read, or that
// has more lines than the lists hold, leaves the window as it was instead of half loaded. With
// an encoding, both files are read in it; without, each in the one it is found to have.
bool Form1::LoadFiles(const QByteArray& encoding)
{
    // The new pair is locked, and the edits of the pair shown are no longer kept, before the
    // lists change.
    const bool keeping = std::exchange(m_guard.KeepingEdits, false);
    if (!m_pairWatch->TakePair(Text2.Text())) {
        m_guard.KeepingEdits = keeping;
        return false;
    }
    const LoadResult loaded = ::Load(m_table, Text1.Text(), Text2.Text(),
        MissingTranslation::CopiesOriginal, encoding, PairLayout::ByKey);
    if (!loaded.Ok()) {
        m_guard.KeepingEdits = keeping;
        m_pairWatch->TakePairBack();
        const LoadFailure& failure = loaded.Failures.first();
        if (failure.Missing) {
            Message(Prompt({ QStringLiteral("File not found:"), failure.Path }),
                MessageBox::Critical, QStringLiteral("Error!"));
        } else {
            ShowLoadFailure(failure.Path, failure.Reason);
        }
        return false;
    }
    m_guard.OriginalPath = Text1.Text();
    m_guard.TranslationPath = Text2.Text();
    m_guard.Original = loaded.OriginalStamp;
    m_guard.Translation = loaded.TranslationStamp;
    m_pairWatch->WatchPair();
    m_notice.clear();
    m_originalFormat = loaded.OriginalFormat;
    PrepareMemory(Text1.Text(), Text2.Text());
    m_sync->ShowChangedOriginals();
    ShowFormats();
    m_savedLines = m_table.NewLines().Lines();
    m_undo.clear();
    m_spelling->Begin(Text1.Text(), Text2.Text());

    if (List2.Count() > 0) {
        List2.SetSelected(2);
        List1.SetEnabled(true);
        List2.SetEnabled(true);
        Text4.SetEnabled(true);
        Text3.SetEnabled(true);
        Command1.SetEnabled(true);
        Command2.SetEnabled(true);
        Text1.SetEnabled(false);
        Text2.SetEnabled(true);
        Text1.SetBackColor(Grey);
        Text2.SetBackColor(QColor());
        Text4.SetFocus();
        SetHeight(5565);
        for (QAction* command : m_pairCommands)
            command->setEnabled(true);
        StatusLine.SetVisible(true);
    }

    Text2.SetSelStart(Text2.Text().size());
    Text1.SetSelStart(Text1.Text().size());
    if (m_table.OriginalLines().Count() == 0) {
        Message(Prompt({ tr("The original file is empty: it has no line to translate."),
                    Text1.Text() }),
            MessageBox::Exclamation, tr("Empty file"));
    }
    m_recovery->OfferRecovery();
    return true;
}

// Where the user sees, without asking, how each file is stored.
void Form1::ShowFormats()
{
    ShowProgress();
    Text1.SetToolTip(tr("Original file: %1").arg(DescribeFormat(m_originalFormat)));
    Text2.SetToolTip(tr("New file: %1").arg(DescribeFormat(m_table.NewFormat())));
}

void Form1::ShowLoadFailure(const QString& path, const QString& reason)
{
    Message(Prompt({ QStringLiteral("File not loaded:"), path, reason }), MessageBox::Critical,
        QStringLiteral("Error!"));
}
