#include "messagebox.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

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
    const bool withCancel = (code & 0x7) == OkCancel;
    box.setStandardButtons(withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok);
    box.setDefaultButton(
        withCancel && (code & DefaultCancel) ? QMessageBox::Cancel : QMessageBox::Ok);
    box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::Ok);
    return box.exec() == QMessageBox::Cancel ? Cancel : Ok;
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
    box.setDefaultButton(pushed.at(safe));
    box.setEscapeButton(pushed.at(safe));
    box.exec();
    const qsizetype chosen = pushed.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return chosen < 0 ? safe : int(chosen);
}
