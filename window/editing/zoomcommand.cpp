#include "zoomcommand.h"

#include "form1.h"
#include "keycodes.h"
#include "navigation.h"
#include "zoomdialog.h"

ZoomCommand::ZoomCommand(Form1& form)
    : m_form(form)
{
}

// The entry shown, large: a long value read whole and edited over several lines. The dialog
// takes the focus from the window for a while only, so an edit pending in Text4 stays pending.
void ZoomCommand::ZoomEntry()
{
    if (m_form.m_navigation->ShownEntry() < 0 || m_form.Text4.Locked())
        return;
    auto* dialog = new ZoomDialog(m_form.Text3.Text(), m_form.Text4.Text(), &m_form);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, &m_form,
        [this, dialog] { ZoomAccepted(dialog->Translation()); });
    dialog->open();
}

// OK stores the translation as Enter in Text4 does: commit, then on to the next line.
void ZoomCommand::ZoomAccepted(const QString& translation)
{
    m_form.Text4.ReplaceText(translation);
    int enter = KeyCodes::Enter;
    m_form.m_navigation->Text4_KeyPress(enter);
}
