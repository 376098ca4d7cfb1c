#include "memorycommands.h"

#include "form1.h"
#include "glossarycommands.h"
#include "languagecommands.h"
#include "linecommands.h"
#include "memoryfill.h"
#include "navigation.h"
#include "rememberedunit.h"
#include "suggestiondeletion.h"
#include "suggestionswindow.h"
#include "tableunits.h"
#include "windowglossary.h"

MemoryCommands::MemoryCommands(Form1& form)
    : m_form(form)
{
}

// The pair just loaded: its languages for lookups at once; its same-on-purpose marks for the
// progress and the glossary of its languages when the memory's thread has read them.
void MemoryCommands::PrepareMemory(const QString& originalPath, const QString& translationPath)
{
    m_form.m_memory.SetPair(PairName(translationPath),
        m_form.m_languages->PairLanguages(originalPath, translationPath));
    m_form.m_glossary->Await();
    m_form.m_memory.ReadPair();
}

void MemoryCommands::TakePairMemory(
    const QSet<QPair<QString, QString>>& sameOnPurpose, const GlossaryTerms& terms)
{
    m_form.m_table.SetSameOnPurpose(sameOnPurpose);
    m_form.m_glossary->Begin(terms, m_form.m_memory.Languages());
}

// Looks the shown original value up in the background, the suggestions coming when found; its
// glossary terms are found at once.
void MemoryCommands::LookUpShownEntry()
{
    m_form.m_memory.LookUp(m_form.Text3.Text());
    m_form.m_glossaryCommands->ShowShownTerms();
}

void MemoryCommands::ShowSuggestionsFound()
{
    if (m_suggestionsWindow)
        m_suggestionsWindow->Show(m_form.m_memory.Found(), m_form.m_memory.Address());
    m_form.ShowProgress();
}

QString MemoryCommands::MemoryStatus() const
{
    const Suggestions& found = m_form.m_memory.Found();
    if (found.isEmpty())
        return {};
    return tr(" \u00B7 memory: %1% (Ctrl+1)").arg(found.first().Percent);
}

SuggestionsWindow* MemoryCommands::ShownSuggestionsWindow() const
{
    return m_suggestionsWindow;
}

void MemoryCommands::ShowSuggestions()
{
    if (!m_suggestionsWindow) {
        m_suggestionsWindow = new SuggestionsWindow(&m_form);
        QObject::connect(m_suggestionsWindow, &SuggestionsWindow::Chosen, &m_form,
            [this](int index) { UseSuggestion(index); });
        QObject::connect(m_suggestionsWindow, &SuggestionsWindow::TermChosen, &m_form,
            [this](int index) { m_form.m_glossaryCommands->UseTerm(index); });
        QObject::connect(m_suggestionsWindow, &SuggestionsWindow::DeleteAsked, &m_form,
            [this](int index) { DeleteSuggestion(index); });
        QObject::connect(&m_suggestionsWindow->Deletions(), &QUndoStack::indexChanged, &m_form,
            [this] { LookUpShownEntry(); });
    }
    m_suggestionsWindow->Show(m_form.m_memory.Found(), m_form.m_memory.Address());
    m_suggestionsWindow->ShowTerms(m_form.m_glossary->Shown());
    m_suggestionsWindow->show();
    m_suggestionsWindow->raise();
}

// Into Text4 as one edit its own undo takes back; stored like typing, when the line is left.
// The memory keeps texts without the blanks of their lines: the value keeps its own ("Key =
// Value"), or, while it holds nothing but blanks, the original's.
void MemoryCommands::UseSuggestion(int index)
{
    const Suggestions& found = m_form.m_memory.Found();
    if (index >= found.size() || !m_form.Text4.Enabled() || m_form.Text4.Locked())
        return;
    const QString value = m_form.Text4.Text();
    m_form.Text4.ReplaceText(WithBlanksOf(
        value.trimmed().isEmpty() ? m_form.Text3.Text() : value, found.at(index).Unit.Translation));
}

// 1. The suggestion's unit goes from the memory for good, as `memory delete` removes it.
// 2. Its deletion is stacked, to be undone while the Suggestions window is open.
// 3. The stack's change looks the line up again.
void MemoryCommands::DeleteSuggestion(int index)
{
    const Suggestions& found = m_form.m_memory.Found();
    TranslationMemory* memory = index < found.size() ? OpenMemoryOrSay() : nullptr;
    if (!memory)
        return;
    const MemoryUnit& unit = found.at(index).Unit;
    const DeletedUnits deleted = memory->Delete(
        unit.Original, { unit.SourceLanguage, unit.TargetLanguage }, unit.Translation);
    if (deleted.Error) {
        m_form.Message(*deleted.Error, MessageBox::Critical, tr("Translation memory"));
        return;
    }
    m_suggestionsWindow->Deletions().push(new SuggestionDeletion(m_form.m_memory, deleted.Units));
}

TranslationMemory* MemoryCommands::OpenMemoryOrSay()
{
    QString failure;
    TranslationMemory* memory = m_form.m_memory.Open(failure);
    if (!memory)
        m_form.Message(failure, MessageBox::Critical, tr("Translation memory"));
    return memory;
}

// Exact matches only, into values not translated yet; one step of undo.
void MemoryCommands::FillFromMemory()
{
    m_form.m_navigation->CommitEdit();
    TranslationMemory* memory = OpenMemoryOrSay();
    if (!memory)
        return;
    const QStringList waiting = UntranslatedValues(m_form.m_table);
    const QList<FilledLine> fills = ExactFills(
        m_form.m_table, memory->ExactTranslations(waiting, m_form.m_memory.Languages()));
    if (!fills.isEmpty()) {
        m_form.m_undo.beginMacro(tr("Fill from memory"));
        for (const FilledLine& fill : fills)
            m_form.m_lineCommands->SetLineUndoably(fill.Index, fill.Line);
        m_form.m_undo.endMacro();
    }
    m_form.Message(tr("Filled %1 of %2 values not translated from exact matches in the memory.")
                       .arg(fills.size())
                       .arg(waiting.size()),
        MessageBox::Information, tr("Fill from memory"));
}

// Marks the selected value as the same as its original on purpose, or takes the mark back.
void MemoryCommands::ToggleSameOnPurpose()
{
    const int index = m_form.List2.Selected();
    TranslationMemory* memory
        = m_form.m_table.SplitPosition(index) > 0 ? OpenMemoryOrSay() : nullptr;
    if (!memory)
        return;
    const QPair<QString, QString> mark { m_form.m_table.KeyName(index),
        m_form.m_table.ViewEntry(index).OriginalValue };
    const bool marked = !memory->SameOnPurpose(m_form.m_memory.Pair()).contains(mark);
    if (const std::optional<QString> failed
        = memory->MarkSameOnPurpose(m_form.m_memory.Pair(), mark.first, mark.second, marked)) {
        m_form.Message(*failed, MessageBox::Critical, tr("Translation memory"));
        return;
    }
    m_form.m_table.SetSameOnPurpose(memory->SameOnPurpose(m_form.m_memory.Pair()));
}

// What a save wrote, learnt in the background.
void MemoryCommands::RememberSaved()
{
    m_form.m_memory.Remember(
        TranslatedUnits(m_form.m_table, m_form.m_memory.Languages(), m_form.m_memory.Pair()));
}

void MemoryCommands::ChooseMemoryLocation()
{
    const std::optional<QString> location
        = m_form.m_messages.AskText(&m_form, tr("Translation memory"),
            tr("A file, or a postgresql:// address without a password (empty: your own file):"));
    if (!location)
        return;
    if (const std::optional<QString> refused = ::ChooseMemoryLocation(*location)) {
        m_form.Message(*refused, MessageBox::Exclamation, tr("Translation memory"));
        return;
    }
    m_form.m_memory.Reopen();
    m_form.m_memoryCommands->LookUpShownEntry();
}
