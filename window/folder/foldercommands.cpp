#include "foldercommands.h"

#include "folderarguments.h"
#include "folderwindow.h"
#include "form1.h"
#include "memorycommands.h"
#include "pairloading.h"
#include "pairopening.h"
#include "program.h"

#include <QDir>
#include <QFileInfo>

FolderCommands::FolderCommands(Form1& form)
    : m_form(form)
{
}

// The window of the original's folder beside this one; one for the program, opened again on
// the original Text1 names.
void FolderCommands::ShowLanguageFolder()
{
    if (!m_folderWindow) {
        m_folderWindow = new FolderWindow(&m_form, m_form.m_messages,
            [this] { return m_form.m_memoryCommands->OpenMemoryOrSay(); });
        QObject::connect(m_folderWindow, &FolderWindow::PairChosen, &m_form,
            [this](const QString& originalPath, const QString& translationPath) {
                OpenPairOfFolder(originalPath, translationPath);
            });
    }
    const QString original = QDir::cleanPath(QFileInfo(m_form.Text1.Text()).absoluteFilePath());
    if (m_folderWindow->OriginalPath() != original) {
        m_folderWindow->Open(original,
            m_form.m_previousOriginal.isEmpty() ? std::nullopt
                                                : std::optional(m_form.m_previousOriginal));
    }
    m_folderWindow->show();
    m_folderWindow->raise();
    m_folderWindow->activateWindow();
}

// `--folder DIR`: the original is DIR's file of the name given, else of the default original's.
void FolderCommands::ShowFolderOfArguments()
{
    const std::optional<FolderArguments> folder = FolderFromArguments(m_form.m_program.Arguments());
    if (!folder)
        return;
    const QString name = folder->OriginalName.isEmpty()
        ? QFileInfo(m_form.DefaultOriginalPath()).fileName()
        : folder->OriginalName;
    m_form.Text1.SetText(QDir::cleanPath(QDir(folder->Folder).absoluteFilePath(name)));
    m_form.m_opening->Text1_LostFocus();
    ShowLanguageFolder();
}

// A row of the folder window opened: the pair is loaded here, as Open… loads one, the unsaved
// edits of the pair shown saved or dropped first as the user says.
void FolderCommands::OpenPairOfFolder(const QString& originalPath, const QString& translationPath)
{
    if (!m_form.m_opening->ConfirmSwitchPair())
        return;
    m_form.Text1.SetText(originalPath);
    m_form.m_opening->ChooseTranslation(originalPath, translationPath);
    m_form.Text2.SetText(translationPath);
    m_form.m_loading->LoadFiles({});
    m_form.activateWindow();
    m_form.raise();
}
