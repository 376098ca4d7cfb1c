#include "form1.h"
#include "glossary.h"
#include "suggestionswindow.h"
#include "windowglossary.h"

#include <QMenu>

// The terms of the pair's languages, read with the pair; a translation of no known language is
// held to no terms, as `check --glossary` holds it to none.
void Form1::PrepareGlossary()
{
    GlossaryTerms terms;
    QString failure;
    const LanguagePair& languages = m_memory.Languages();
    TranslationMemory* memory = languages.Target.isEmpty() ? nullptr : m_memory.Open(failure);
    if (memory)
        terms = Glossary(*memory).Terms(languages);
    m_glossary->Begin(terms, languages);
}

void Form1::ShowShownTerms()
{
    m_glossary->Show(Text3.Text());
}

void Form1::ShowTermsFound()
{
    if (m_suggestionsWindow)
        m_suggestionsWindow->ShowTerms(m_glossary->Shown());
}

// At the caret, or over the part of the value the user selected; the value stays. The whole
// value, selected as the box took the focus, is no such part. The box's own undo takes it back.
void Form1::UseTerm(int index)
{
    const QList<FoundTerm>& shown = m_glossary->Shown();
    if (index >= shown.size() || !Text4.Enabled() || Text4.Locked())
        return;
    const std::optional<QString> translation = WindowGlossary::TranslationToUse(shown.at(index));
    if (!translation)
        return;
    TextRange at = Text4.Selection();
    if (at.Length > 0 && at.Length == Text4.Text().size())
        at = { at.Start + at.Length, 0 };
    Text4.ReplaceRange(at, *translation);
}

void Form1::AddGlossaryMenuEntry(QMenu& menu)
{
    if (!Text4.Enabled())
        return;
    connect(menu.addAction(tr("Add to glossary\u2026")), &QAction::triggered, this,
        &Form1::AddToGlossary);
}

// 1. The selection of the original value is the term, the selection of the translation its
//    translation.
// 2. The user confirms or corrects both and may add a note.
// 3. Stored in the glossary of the pair's languages, kept with its memory.
// 4. The shown line's terms and every line's findings follow the glossary as it now is.
void Form1::AddToGlossary()
{
    const LanguagePair& languages = m_memory.Languages();
    if (languages.Target.isEmpty()) {
        Message(tr("The translation's language is unknown: pick it in \u201CLanguages of this "
                   "pair\u2026\u201D first, so that the term holds for it."),
            MessageBox::Exclamation, tr("Glossary"));
        return;
    }
    const GlossaryTerm proposed { Text3.LastSelectedText().trimmed(),
        Text4.LastSelectedText().trimmed(), {}, TermKind::Preferred, languages.Source,
        languages.Target };
    const std::optional<GlossaryTerm> term = m_messages.EditTerm(this, proposed);
    if (!term)
        return;
    TranslationMemory* memory = OpenMemoryOrSay();
    if (!memory)
        return;
    Glossary glossary(*memory);
    std::optional<QString> failed = glossary.Open();
    if (!failed)
        failed = glossary.Add({ *term });
    if (failed) {
        Message(*failed, MessageBox::Critical, tr("Glossary"));
        return;
    }
    PrepareGlossary();
    ShowShownTerms();
}
