/*
 * Implements the window's dialogs with Qt: file paths come from the static QFileDialog calls, and
 * encodings, languages and glossary terms from the project's own dialogs run modally with exec.
 * Every method turns a cancel into std::nullopt, so callers test one optional instead of an empty
 * path or a dialog result.
 */
#include "qtdialogs.h"

#include "encodingdialog.h"
#include "languagesdialog.h"
#include "termdialog.h"

#include <QFileDialog>

namespace {

// An empty path is a dialog cancelled.
std::optional<QString> Picked(const QString& path)
{
    // QFileDialog returns an empty string when the user cancels, so no caller ever receives an
    // empty path as a pick.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

QString InterchangeFilter()
{
    // Shared by export and import so both offer the same formats; ';;' separates the filter
    // entries, and the first entry is the one selected when the dialog opens.
    return QObject::tr("XLIFF 1.2 (*.xlf *.xliff);;gettext PO (*.po);;All files (*)");
}

} // namespace

std::optional<QString> QtDialogs::AskOpenFile(QWidget* owner, const QString& startPath)
{
    return Picked(QFileDialog::getOpenFileName(owner, QObject::tr("Open a language file"),
        startPath, QObject::tr("Language files (*.ini *.lng *.txt);;All files (*)")));
}

std::optional<QString> QtDialogs::AskSaveFile(QWidget* owner, const QString& startPath)
{
    return Picked(QFileDialog::getSaveFileName(owner, QObject::tr("Save the translation as"),
        startPath, QObject::tr("Language files (*.ini *.lng *.txt *.New);;All files (*)")));
}

std::optional<QString> QtDialogs::AskExportFile(QWidget* owner, const QString& startPath)
{
    return Picked(QFileDialog::getSaveFileName(
        owner, QObject::tr("Export for translation"), startPath, InterchangeFilter()));
}

std::optional<QString> QtDialogs::AskImportFile(QWidget* owner, const QString& startPath)
{
    return Picked(QFileDialog::getOpenFileName(
        owner, QObject::tr("Import translations"), startPath, InterchangeFilter()));
}

std::optional<QByteArray> QtDialogs::ChooseEncoding(
    QWidget* owner, const QList<EncodingChoice>& choices, const QByteArray& current)
{
    EncodingDialog dialog(choices, current, owner);
    // The dialog lives on the stack and is read only after an accepted exec; a rejected one yields
    // nothing even if its boxes were changed.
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
