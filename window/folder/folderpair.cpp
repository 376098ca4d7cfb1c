#include "folderarguments.h"
#include "folderwindow.h"
#include "form1.h"
#include "program.h"

#include <QDir>
#include <QFileInfo>

// The window of the original's folder beside this one; one for the program, opened again on
// the original Text1 names.
void Form1::ShowLanguageFolder()
{
    if (!m_folderWindow) {
        m_folderWindow = new FolderWindow(this, m_messages, [this] { return OpenMemoryOrSay(); });
        connect(m_folderWindow, &FolderWindow::PairChosen, this, &Form1::OpenPairOfFolder);
    }
    const QString original = QDir::cleanPath(QFileInfo(Text1.Text()).absoluteFilePath());
    if (m_folderWindow->OriginalPath() != original) {
        m_folderWindow->Open(original,
            m_previousOriginal.isEmpty() ? std::nullopt : std::optional(m_previousOriginal));
    }
    m_folderWindow->show();
    m_folderWindow->raise();
    m_folderWindow->activateWindow();
}

// `--folder DIR`: the original is DIR's file of the name given, else of the default original's.
void Form1::ShowFolderOfArguments()
{
    const std::optional<FolderArguments> folder = FolderFromArguments(m_program.Arguments());
    if (!folder)
        return;
    const QString name = folder->OriginalName.isEmpty()
        ? QFileInfo(DefaultOriginalPath()).fileName()
        : folder->OriginalName;
    Text1.SetText(QDir::cleanPath(QDir(folder->Folder).absoluteFilePath(name)));
    Text1_LostFocus();
    ShowLanguageFolder();
}

// A row of the folder window opened: the pair is loaded here, as Open… loads one, the unsaved
// edits of the pair shown saved or dropped first as the user says.
void Form1::OpenPairOfFolder(const QString& originalPath, const QString& translationPath)
{
    if (!ConfirmSwitchPair())
        return;
    Text1.SetText(originalPath);
    m_translationFor = originalPath;
    m_chosenTranslation = translationPath;
    Text2.SetText(translationPath);
    LoadFiles({});
    activateWindow();
    raise();
}
