#include "reopencommand.h"

#include "encodingnames.h"
#include "exactcodec.h"
#include "form1.h"
#include "languagefile.h"
#include "pairloading.h"
#include "prompt.h"
#include "recoverykeeper.h"

ReopenCommand::ReopenCommand(Form1& form)
    : m_form(form)
{
}

// Reads both files again in an encoding the user chooses, for a file whose encoding was guessed
// wrong. Unsaved edits would be lost, so the user is asked first.
void ReopenCommand::ReopenWithEncoding()
{
    if (!m_form.m_undo.isClean()
        && m_form.Message(Prompt({ tr("Not saved! Reopen the files and drop the changes?") }),
               MessageBox::OkCancel | MessageBox::Exclamation | MessageBox::DefaultCancel,
               tr("Reopen"))
            == MessageBox::Cancel)
        return;
    const std::optional<QByteArray> chosen = m_form.m_messages.ChooseEncoding(
        &m_form, EncodingChoices(), m_form.m_table.NewFormat().Encoding);
    if (!chosen || chosen->isEmpty())
        return;
    m_form.m_recovery->DiscardUnsavedEdits();
    m_form.m_loading->LoadFiles(*chosen);
}

// Every encoding, each marked by whether it reads both files exactly.
QList<EncodingChoice> ReopenCommand::EncodingChoices() const
{
    QList<QByteArray> files;
    for (const QString& path : { m_form.Text1.Text(), m_form.Text2.Text() }) {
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
