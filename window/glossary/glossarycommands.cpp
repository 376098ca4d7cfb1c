#include "glossarycommands.h"

#include "form1.h"
#include "glossary.h"
#include "memorycommands.h"
#include "suggestionswindow.h"
#include "windowglossary.h"

#include <QMenu>

GlossaryCommands::GlossaryCommands(Form1& form)
    : m_form(form)
{
}

// The terms of the pair's languages, read with the pair; a translation of no known language is
// held to no terms, as `check --glossary` holds it to none.
void GlossaryCommands::PrepareGlossary()
{
    GlossaryTerms terms;
    QString failure;
    const LanguagePair& languages = m_form.m_memory.Languages();
    TranslationMemory* memory
        = languages.Target.isEmpty() ? nullptr : m_form.m_memory.Open(failure);
    if (memory)
        terms = Glossary(*memory).Terms(languages);
    m_form.m_glossary->Begin(terms, languages);
}

void GlossaryCommands::ShowShownTerms()
{
    m_form.m_glossary->Show(m_form.Text3.Text());
}

void GlossaryCommands::ShowTermsFound()
{
    if (SuggestionsWindow* window = m_form.m_memoryCommands->ShownSuggestionsWindow())
        window->ShowTerms(m_form.m_glossary->Shown());
}

// At the caret, or over the part of the value the user selected; the value stays. The whole
// value, selected as the box took the focus, is no such part. The box's own undo takes it back.
void GlossaryCommands::UseTerm(int index)
{
    const QList<FoundTerm>& shown = m_form.m_glossary->Shown();
    if (index >= shown.size() || !m_form.Text4.Enabled() || m_form.Text4.Locked())
        return;
    const std::optional<QString> translation = WindowGlossary::TranslationToUse(shown.at(index));
    if (!translation)
        return;
    TextRange at = m_form.Text4.Selection();
    if (at.Length > 0 && at.Length == m_form.Text4.Text().size())
        at = { at.Start + at.Length, 0 };
    m_form.Text4.ReplaceRange(at, *translation);
}

void GlossaryCommands::AddGlossaryMenuEntry(QMenu& menu)
{
    if (!m_form.Text4.Enabled())
        return;
    QObject::connect(menu.addAction(tr("Add to glossary\u2026")), &QAction::triggered, &m_form,
        [this] { AddToGlossary(); });
}

// 1. The selection of the original value is the term, the selection of the translation its
//    translation.
// 2. The user confirms or corrects both and may add a note.
// 3. Stored in the glossary of the pair's languages, kept with its memory.
// 4. The shown line's terms and every line's findings follow the glossary as it now is.
void GlossaryCommands::AddToGlossary()
{
    const LanguagePair& languages = m_form.m_memory.Languages();
    if (languages.Target.isEmpty()) {
        m_form.Message(
            tr("The translation's language is unknown: pick it in \u201CLanguages of this "
               "pair\u2026\u201D first, so that the term holds for it."),
            MessageBox::Exclamation, tr("Glossary"));
        return;
    }
    const GlossaryTerm proposed { m_form.Text3.LastSelectedText().trimmed(),
        m_form.Text4.LastSelectedText().trimmed(), {}, TermKind::Preferred, languages.Source,
        languages.Target };
    const std::optional<GlossaryTerm> term = m_form.m_messages.EditTerm(&m_form, proposed);
    if (!term)
        return;
    TranslationMemory* memory = m_form.m_memoryCommands->OpenMemoryOrSay();
    if (!memory)
        return;
    Glossary glossary(*memory);
    std::optional<QString> failed = glossary.Open();
    if (!failed)
        failed = glossary.Add({ *term });
    if (failed) {
        m_form.Message(*failed, MessageBox::Critical, tr("Glossary"));
        return;
    }
    PrepareGlossary();
    ShowShownTerms();
}
