#include "filestamp.h"
#include "form1.h"
#include "prompt.h"

// Writes the translation to a file the user picks, which is the new file from then on. The
// original is never overwritten.
void Form1::SaveAs()
{
    CommitEdit();
    const std::optional<QString> path = m_messages.AskSaveFile(this, Text2.Text());
    if (!path)
        return;
    if (SameFile(*path, Text1.Text())) {
        Message(Prompt({ tr("%1 is the original file; choose another one.").arg(*path) }),
            MessageBox::Critical, QStringLiteral("Error!"));
        return;
    }
    // The save dialog has asked before replacing an existing file.
    m_guard.ReadOnly = false;
    m_guard.TranslationPath.clear();
    Text2.SetText(*path);
    SaveBtn_Click();
}
