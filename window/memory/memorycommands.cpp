#include "consistency.h"
#include "form1.h"
#include "glossarycommands.h"
#include "memoryfill.h"
#include "rememberedunit.h"
#include "suggestiondeletion.h"
#include "suggestionswindow.h"
#include "tableunits.h"
#include "windowglossary.h"

// The pair just loaded: its languages for lookups at once; its same-on-purpose marks for the
// progress and the glossary of its languages when the memory's thread has read them.
void Form1::PrepareMemory(const QString& originalPath, const QString& translationPath)
{
    m_memory.SetPair(PairName(translationPath), PairLanguages(originalPath, translationPath));
    m_glossary->Await();
    m_memory.ReadPair();
}

void Form1::TakePairMemory(
    const QSet<QPair<QString, QString>>& sameOnPurpose, const GlossaryTerms& terms)
{
    m_table.SetSameOnPurpose(sameOnPurpose);
    m_glossary->Begin(terms, m_memory.Languages());
}

// Looks the shown original value up in the background, the suggestions coming when found; its
// glossary terms are found at once.
void Form1::LookUpShownEntry()
{
    m_memory.LookUp(Text3.Text());
    m_glossaryCommands->ShowShownTerms();
}

void Form1::ShowSuggestionsFound()
{
    if (m_suggestionsWindow)
        m_suggestionsWindow->Show(m_memory.Found(), m_memory.Address());
    ShowProgress();
}

QString Form1::MemoryStatus() const
{
    const Suggestions& found = m_memory.Found();
    if (found.isEmpty())
        return {};
    return tr(" \u00B7 memory: %1% (Ctrl+1)").arg(found.first().Percent);
}

void Form1::ShowSuggestions()
{
    if (!m_suggestionsWindow) {
        m_suggestionsWindow = new SuggestionsWindow(this);
        connect(m_suggestionsWindow, &SuggestionsWindow::Chosen, this, &Form1::UseSuggestion);
        connect(m_suggestionsWindow, &SuggestionsWindow::TermChosen, this,
            [this](int index) { m_glossaryCommands->UseTerm(index); });
        connect(
            m_suggestionsWindow, &SuggestionsWindow::DeleteAsked, this, &Form1::DeleteSuggestion);
        connect(&m_suggestionsWindow->Deletions(), &QUndoStack::indexChanged, this,
            &Form1::LookUpShownEntry);
    }
    m_suggestionsWindow->Show(m_memory.Found(), m_memory.Address());
    m_suggestionsWindow->ShowTerms(m_glossary->Shown());
    m_suggestionsWindow->show();
    m_suggestionsWindow->raise();
}

// Into Text4 as one edit its own undo takes back; stored like typing, when the line is left.
// The memory keeps texts without the blanks of their lines: the value keeps its own ("Key =
// Value"), or, while it holds nothing but blanks, the original's.
void Form1::UseSuggestion(int index)
{
    const Suggestions& found = m_memory.Found();
    if (index >= found.size() || !Text4.Enabled() || Text4.Locked())
        return;
    const QString value = Text4.Text();
    Text4.ReplaceText(WithBlanksOf(
        value.trimmed().isEmpty() ? Text3.Text() : value, found.at(index).Unit.Translation));
}

// 1. The suggestion's unit goes from the memory for good, as `memory delete` removes it.
// 2. Its deletion is stacked, to be undone while the Suggestions window is open.
// 3. The stack's change looks the line up again.
void Form1::DeleteSuggestion(int index)
{
    const Suggestions& found = m_memory.Found();
    TranslationMemory* memory = index < found.size() ? OpenMemoryOrSay() : nullptr;
    if (!memory)
        return;
    const MemoryUnit& unit = found.at(index).Unit;
    const DeletedUnits deleted = memory->Delete(
        unit.Original, { unit.SourceLanguage, unit.TargetLanguage }, unit.Translation);
    if (deleted.Error) {
        Message(*deleted.Error, MessageBox::Critical, tr("Translation memory"));
        return;
    }
    m_suggestionsWindow->Deletions().push(new SuggestionDeletion(m_memory, deleted.Units));
}

TranslationMemory* Form1::OpenMemoryOrSay()
{
    QString failure;
    TranslationMemory* memory = m_memory.Open(failure);
    if (!memory)
        Message(failure, MessageBox::Critical, tr("Translation memory"));
    return memory;
}

// Exact matches only, into values not translated yet; one step of undo.
void Form1::FillFromMemory()
{
    CommitEdit();
    TranslationMemory* memory = OpenMemoryOrSay();
    if (!memory)
        return;
    const QStringList waiting = UntranslatedValues(m_table);
    const QList<FilledLine> fills
        = ExactFills(m_table, memory->ExactTranslations(waiting, m_memory.Languages()));
    if (!fills.isEmpty()) {
        m_undo.beginMacro(tr("Fill from memory"));
        for (const FilledLine& fill : fills)
            SetLineUndoably(fill.Index, fill.Line);
        m_undo.endMacro();
    }
    Message(tr("Filled %1 of %2 values not translated from exact matches in the memory.")
                .arg(fills.size())
                .arg(waiting.size()),
        MessageBox::Information, tr("Fill from memory"));
}

// Marks the selected value as the same as its original on purpose, or takes the mark back.
void Form1::ToggleSameOnPurpose()
{
    const int index = List2.Selected();
    TranslationMemory* memory = m_table.SplitPosition(index) > 0 ? OpenMemoryOrSay() : nullptr;
    if (!memory)
        return;
    const QPair<QString, QString> mark { m_table.KeyName(index),
        m_table.ViewEntry(index).OriginalValue };
    const bool marked = !memory->SameOnPurpose(m_memory.Pair()).contains(mark);
    if (const std::optional<QString> failed
        = memory->MarkSameOnPurpose(m_memory.Pair(), mark.first, mark.second, marked)) {
        Message(*failed, MessageBox::Critical, tr("Translation memory"));
        return;
    }
    m_table.SetSameOnPurpose(memory->SameOnPurpose(m_memory.Pair()));
}

// What a save wrote, learnt in the background.
void Form1::RememberSaved()
{
    m_memory.Remember(TranslatedUnits(m_table, m_memory.Languages(), m_memory.Pair()));
}

void Form1::ChooseMemoryLocation()
{
    const std::optional<QString> location = m_messages.AskText(this, tr("Translation memory"),
        tr("A file, or a postgresql:// address without a password (empty: your own file):"));
    if (!location)
        return;
    if (const std::optional<QString> refused = ::ChooseMemoryLocation(*location)) {
        Message(*refused, MessageBox::Exclamation, tr("Translation memory"));
        return;
    }
    m_memory.Reopen();
    LookUpShownEntry();
}
