#include "languagecommands.h"

#include "form1.h"
#include "glossarycommands.h"
#include "memorycommands.h"
#include "pairsettings.h"
#include "translationspelling.h"

LanguageCommands::LanguageCommands(Form1& form)
    : m_form(form)
{
}

// What the pair's files tell of their languages, and what the user picked for those that do not.
std::pair<LanguagePick, LanguagePick> LanguageCommands::LanguagePicks(
    const QString& originalPath, const QString& translationPath) const
{
    const PairSettings settings(originalPath, translationPath);
    return { { DetectLanguage(originalPath, m_form.m_table.OriginalLines().Lines()),
                 settings.OriginalLanguage() },
        { DetectLanguage(translationPath, m_form.m_table.Rows().ReadLines),
            settings.TranslationLanguage() } };
}

// The languages the memory looks up, saves and fills in: picked for the pair, else told by the
// files.
LanguagePair LanguageCommands::PairLanguages(
    const QString& originalPath, const QString& translationPath) const
{
    // DetectLanguage's order, over what the files were found to tell: each file's lines are
    // looked through once a Load.
    const auto chosen = [](const LanguagePick& pick) {
        const Language picked = LanguageFromCode(pick.Picked);
        return picked.isKnown() ? picked.Code : pick.Told.Code;
    };
    const auto [original, translation] = LanguagePicks(originalPath, translationPath);
    return { chosen(original), chosen(translation) };
}

// 1. Shows what the files tell and what was picked before.
// 2. The user picks the languages no file tells.
// 3. Remembered for the pair; the memory uses them from the next lookup on, the glossary and the
//    spelling at once.
void LanguageCommands::ChooseLanguages()
{
    const auto [original, translation] = LanguagePicks(m_form.Text1.Text(), m_form.Text2.Text());
    const std::optional<QStringList> chosen
        = m_form.m_messages.ChooseLanguages(&m_form, original, translation);
    if (!chosen)
        return;
    PairSettings settings(m_form.Text1.Text(), m_form.Text2.Text());
    settings.SetOriginalLanguage(chosen->value(0));
    settings.SetTranslationLanguage(chosen->value(1));
    m_form.m_memory.SetPair(
        m_form.m_memory.Pair(), PairLanguages(m_form.Text1.Text(), m_form.Text2.Text()));
    m_form.m_glossaryCommands->PrepareGlossary();
    m_form.m_spelling->FollowPairLanguages(m_form.m_memory.Languages().Target);
    m_form.m_memoryCommands->LookUpShownEntry();
    m_form.ShowProgress();
}

QString LanguageCommands::LanguageStatus() const
{
    const LanguagePair& languages = m_form.m_memory.Languages();
    if (m_form.m_memory.Pair().isEmpty()
        || (!languages.Source.isEmpty() && !languages.Target.isEmpty()))
        return {};
    return tr("language unknown (Languages of this pair\u2026)");
}
