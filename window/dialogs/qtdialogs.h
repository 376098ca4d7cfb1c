/*
 * Declares the Qt implementation of the Dialogs interface, where each override opens a modal
 * dialog over `owner` and returns std::nullopt on cancel.
 */
#pragma once

#include "dialogs.h"

/* Also derives from QtMessageBox, so one object can be passed wherever either base is expected. */
class QtDialogs : public Dialogs, public QtMessageBox {
public:
    std::optional<QString> AskOpenFile(QWidget* owner, const QString& startPath) override;
    std::optional<QString> AskSaveFile(QWidget* owner, const QString& startPath) override;
    std::optional<QString> AskExportFile(QWidget* owner, const QString& startPath) override;
    std::optional<QString> AskImportFile(QWidget* owner, const QString& startPath) override;
    std::optional<QByteArray> ChooseEncoding(
        QWidget* owner, const QList<EncodingChoice>& choices, const QByteArray& current) override;
    std::optional<QStringList> ChooseLanguages(
        QWidget* owner, const LanguagePick& original, const LanguagePick& translation) override;
    std::optional<GlossaryTerm> EditTerm(QWidget* owner, const GlossaryTerm& proposed) override;
};
