/*
 * Shows the toolkit's modal message boxes with Qt's own dialogs. Dress gives each box its title,
 * its plain-text prompt and its icon. Show then picks standard buttons and maps the pressed one
 * back to an Answer. Choose adds the caller's buttons and returns the index of the pressed one.
 */
#include "messagebox.h"

#include <QInputDialog>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Bits 16 to 64 choose the icon; any other value in them, such as 32, leaves the box without one.
void Dress(QMessageBox& box, const QString& prompt, int code, const QString& title)
{
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(QString(prompt).replace(u'\r', u'\n'));
    switch (code & 0x70) {
    case MessageBox::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageBox::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageBox::Information:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
}

} // namespace

int QtMessageBox::Show(QWidget* owner, const QString& prompt, int code, const QString& title)
{
    QMessageBox box(owner);
    Dress(box, prompt, code, title);
    // The low three bits choose the buttons; 2, 5, 6 and 7 fall to OK alone.
    switch (code & 0x7) {
    case SaveDiscardCancel:
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    case OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton((code & DefaultCancel) ? QMessageBox::Cancel : QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    }
    // Qt's standard button values become Answer codes, so No gives 7; OK, or any value not listed,
    // gives Ok.
    static const QMap<int, int> answers { { QMessageBox::Cancel, Cancel },
        { QMessageBox::Save, Save }, { QMessageBox::Discard, Discard }, { QMessageBox::Yes, Yes },
        { QMessageBox::No, No } };
    return answers.value(box.exec(), Ok);
}

std::optional<QString> QtMessageBox::AskText(
    QWidget* owner, const QString& title, const QString& label)
{
    bool ok = false;
    const QString text = QInputDialog::getText(owner, title, label, QLineEdit::Normal, {}, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

int QtMessageBox::Choose(QWidget* owner, const QString& prompt, int icon, const QString& title,
    const QStringList& buttons, int safe)
{
    QMessageBox box(owner);
    Dress(box, prompt, icon, title);
    QList<QPushButton*> pushed;
    for (const QString& text : buttons)
        pushed.append(box.addButton(text, QMessageBox::ActionRole));
    // `safe` must index `buttons`, since at() requires a position in range.
    box.setDefaultButton(pushed.at(safe));
    box.setEscapeButton(pushed.at(safe));
    box.exec();
    // A close that presses none of the added buttons finds no index (-1) and counts as `safe`.
    const qsizetype chosen = pushed.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return chosen < 0 ? safe : int(chosen);
}
