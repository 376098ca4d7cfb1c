#include "pairopening.h"

#include "form1.h"
#include "languagefile.h"
#include "navigation.h"
#include "pairloading.h"
#include "pairsaving.h"
#include "prompt.h"

PairOpening::PairOpening(Form1& form)
    : m_form(form)
{
}

void PairOpening::Text1_LostFocus()
{
    m_form.Text2.SetText(TranslationPathFor(m_form.Text1.Text()));
}

// A file dropped on the window becomes the original path, as if typed into Text1 and left; only
// while the path may be edited.
void PairOpening::OpenFile(const QString& path)
{
    if (!m_form.Text1.Enabled())
        return;
    m_form.Text1.SetText(path);
    Text1_LostFocus();
}

// Ctrl+O and Ctrl+Shift+O work at any time. With a pair loaded, the new pair is loaded at once, and
// edits not saved are saved or dropped first as the user says; the question's default loses
// nothing.
bool PairOpening::ConfirmSwitchPair()
{
    m_form.m_navigation->CommitEdit();
    if (m_form.m_undo.isClean())
        return true;
    const int answer
        = m_form.Message(Prompt({ tr("Not saved! Save the changes before opening another "
                                     "file?") }),
            MessageBox::SaveDiscardCancel | MessageBox::Exclamation, tr("Open"));
    if (answer == MessageBox::Save)
        m_form.m_saving->SaveBtn_Click();
    return (answer == MessageBox::Save && m_form.m_undo.isClean()) || answer == MessageBox::Discard;
}

std::optional<QString> PairOpening::PickFileForPair(const QString& startPath)
{
    if (!ConfirmSwitchPair())
        return std::nullopt;
    return m_form.m_messages.AskOpenFile(&m_form, startPath);
}

void PairOpening::ShowOpenDialog()
{
    const std::optional<QString> path = PickFileForPair(m_form.Text1.Text());
    if (!path)
        return;
    m_form.Text1.SetText(*path);
    Text1_LostFocus();
    SwitchPair();
}

// The translation of the original in m_form.Text1, under any name: Text2 shows it and Save writes
// there.
void PairOpening::OpenTranslation()
{
    const std::optional<QString> path = PickFileForPair(m_form.Text2.Text());
    if (!path)
        return;
    ChooseTranslation(m_form.Text1.Text(), *path);
    m_form.Text2.SetText(*path);
    SwitchPair();
}

// Before the first Load the paths are only set, as if typed; once a pair is loaded, the new one
// replaces it.
void PairOpening::SwitchPair()
{
    if (!m_form.List1.Enabled())
        return;
    m_form.m_loading->LoadFiles({});
}

void PairOpening::ChooseTranslation(const QString& originalPath, const QString& translationPath)
{
    m_translationFor = originalPath;
    m_chosenTranslation = translationPath;
}

// A translation the user named follows its original; any other original has its ".New" file.
QString PairOpening::TranslationPathFor(const QString& originalPath) const
{
    if (!m_chosenTranslation.isEmpty() && originalPath == m_translationFor)
        return m_chosenTranslation;
    return NewFilePath(originalPath);
}
