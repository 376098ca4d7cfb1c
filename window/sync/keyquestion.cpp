#include "entrychecks.h"
#include "form1.h"
#include "prompt.h"

// A value stored into a line of another key goes behind the original's key, and the line's own
// key is gone from the file: the user says so first. While the question is open, the focus it
// takes commits nothing more.
bool Form1::ConfirmKeyReplaced()
{
    const std::optional<QString> lineKey = m_table.KeyReplacedByCommit(m_shownEntry, Text4.Text());
    if (!lineKey)
        return true;
    if (m_askingKey)
        return false;
    m_askingKey = true;
    const QString originalKey = m_table.KeyPart(m_shownEntry).chopped(1).trimmed();
    const int answer
        = Message(Prompt({ tr("This line holds the key %1; the original's line beside it holds %2.")
                               .arg(Quoted(*lineKey), Quoted(originalKey)),
                      tr("Store the value under %1, replacing %2?")
                          .arg(Quoted(originalKey), Quoted(*lineKey)),
                      tr("No drops the edit.") }),
            MessageBox::YesNo | MessageBox::Exclamation, tr("Replace the key?"));
    m_askingKey = false;
    return answer == MessageBox::Yes;
}
