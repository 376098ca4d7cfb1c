#include "form1.h"
#include "keycodes.h"
#include "zoomdialog.h"

// The entry shown, large: a long value read whole and edited over several lines. The dialog
// takes the focus from the window for a while only, so an edit pending in Text4 stays pending.
void Form1::ZoomEntry()
{
    if (m_shownEntry < 0 || Text4.Locked())
        return;
    auto* dialog = new ZoomDialog(Text3.Text(), Text4.Text(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(
        dialog, &QDialog::accepted, this, [this, dialog] { ZoomAccepted(dialog->Translation()); });
    dialog->open();
}

// OK stores the translation as Enter in Text4 does: commit, then on to the next line.
void Form1::ZoomAccepted(const QString& translation)
{
    Text4.ReplaceText(translation);
    int enter = KeyCodes::Enter;
    Text4_KeyPress(enter);
}
