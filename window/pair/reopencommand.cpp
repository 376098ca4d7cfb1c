#include "encodingnames.h"
#include "exactcodec.h"
#include "form1.h"
#include "languagefile.h"
#include "prompt.h"
#include "recoverykeeper.h"

// Reads both files again in an encoding the user chooses, for a file whose encoding was guessed
// wrong. Unsaved edits would be lost, so the user is asked first.
void Form1::ReopenWithEncoding()
{
    if (!m_undo.isClean()
        && Message(Prompt({ tr("Not saved! Reopen the files and drop the changes?") }),
               MessageBox::OkCancel | MessageBox::Exclamation | MessageBox::DefaultCancel,
               tr("Reopen"))
            == MessageBox::Cancel)
        return;
    const std::optional<QByteArray> chosen
        = m_messages.ChooseEncoding(this, EncodingChoices(), m_table.NewFormat().Encoding);
    if (!chosen || chosen->isEmpty())
        return;
    m_recovery->DiscardUnsavedEdits();
    LoadFiles(*chosen);
}

// Every encoding, each marked by whether it reads both files exactly.
QList<EncodingChoice> Form1::EncodingChoices() const
{
    QList<QByteArray> files;
    for (const QString& path : { Text1.Text(), Text2.Text() }) {
        if (!FileExists(path))
            continue;
        if (const std::optional<QByteArray> bytes = ReadBytes(path))
            files.append(*bytes);
    }
    QList<EncodingChoice> choices;
    for (const QByteArray& encoding : AvailableEncodings()) {
        const bool exact
            = std::all_of(files.begin(), files.end(), [&encoding](const QByteArray& bytes) {
                  return DecodeTextAs(bytes, encoding).has_value();
              });
        choices.append({ encoding, exact });
    }
    return choices;
}
