#include "qtdialogs.h"

#include "encodingdialog.h"
#include "languagesdialog.h"
#include "termdialog.h"

#include <QFileDialog>

std::optional<QString> QtDialogs::AskOpenFile(QWidget* owner, const QString& startPath)
{
    const QString path = QFileDialog::getOpenFileName(owner, QObject::tr("Open a language file"),
        startPath, QObject::tr("Language files (*.ini *.lng *.txt);;All files (*)"));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtDialogs::AskSaveFile(QWidget* owner, const QString& startPath)
{
    const QString path = QFileDialog::getSaveFileName(owner, QObject::tr("Save the translation as"),
        startPath, QObject::tr("Language files (*.ini *.lng *.txt *.New);;All files (*)"));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QByteArray> QtDialogs::ChooseEncoding(
    QWidget* owner, const QList<EncodingChoice>& choices, const QByteArray& current)
{
    EncodingDialog dialog(choices, current, owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Chosen();
}

std::optional<QStringList> QtDialogs::ChooseLanguages(
    QWidget* owner, const LanguagePick& original, const LanguagePick& translation)
{
    LanguagesDialog dialog(original, translation, owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Chosen();
}

std::optional<GlossaryTerm> QtDialogs::EditTerm(QWidget* owner, const GlossaryTerm& proposed)
{
    TermDialog dialog(proposed, owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Term();
}
