#include "form1.h"
#include "languagefile.h"
#include "pairsaving.h"
#include "prompt.h"

// Ctrl+O and Ctrl+Shift+O work at any time. With a pair loaded, the new pair is loaded at once, and
// edits not saved are saved or dropped first as the user says; the question's default loses
// nothing.
bool Form1::ConfirmSwitchPair()
{
    CommitEdit();
    if (m_undo.isClean())
        return true;
    const int answer = Message(Prompt({ tr("Not saved! Save the changes before opening another "
                                           "file?") }),
        MessageBox::SaveDiscardCancel | MessageBox::Exclamation, tr("Open"));
    if (answer == MessageBox::Save)
        m_saving->SaveBtn_Click();
    return (answer == MessageBox::Save && m_undo.isClean()) || answer == MessageBox::Discard;
}

std::optional<QString> Form1::PickFileForPair(const QString& startPath)
{
    if (!ConfirmSwitchPair())
        return std::nullopt;
    return m_messages.AskOpenFile(this, startPath);
}

void Form1::ShowOpenDialog()
{
    const std::optional<QString> path = PickFileForPair(Text1.Text());
    if (!path)
        return;
    Text1.SetText(*path);
    Text1_LostFocus();
    SwitchPair();
}

// The translation of the original in Text1, under any name: Text2 shows it and Save writes there.
void Form1::OpenTranslation()
{
    const std::optional<QString> path = PickFileForPair(Text2.Text());
    if (!path)
        return;
    m_translationFor = Text1.Text();
    m_chosenTranslation = *path;
    Text2.SetText(*path);
    SwitchPair();
}

// Before the first Load the paths are only set, as if typed; once a pair is loaded, the new one
// replaces it.
void Form1::SwitchPair()
{
    if (!List1.Enabled())
        return;
    LoadFiles({});
}

// A translation the user named follows its original; any other original has its ".New" file.
QString Form1::TranslationPathFor(const QString& originalPath) const
{
    if (!m_chosenTranslation.isEmpty() && originalPath == m_translationFor)
        return m_chosenTranslation;
    return NewFilePath(originalPath);
}
