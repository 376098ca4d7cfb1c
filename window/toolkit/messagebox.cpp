#include "messagebox.h"

#include "encodingdialog.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMap>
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
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    }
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

std::optional<QString> QtMessageBox::AskOpenFile(QWidget* owner, const QString& startPath)
{
    const QString path = QFileDialog::getOpenFileName(owner, QObject::tr("Open a language file"),
        startPath, QObject::tr("Language files (*.ini *.lng *.txt);;All files (*)"));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QByteArray> QtMessageBox::ChooseEncoding(
    QWidget* owner, const QList<EncodingChoice>& choices, const QByteArray& current)
{
    EncodingDialog dialog(choices, current, owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Chosen();
}
