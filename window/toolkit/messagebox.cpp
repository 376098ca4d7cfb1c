#include "messagebox.h"

#include <QInputDialog>
#include <QMessageBox>

int QtMessageBox::Show(QWidget* owner, const QString& prompt, int code, const QString& title)
{
    QMessageBox box(owner);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(QString(prompt).replace(u'\r', u'\n'));
    switch (code & 0x70) {
    case Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Information:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    const bool withCancel = (code & 0x7) == OkCancel;
    box.setStandardButtons(withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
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
