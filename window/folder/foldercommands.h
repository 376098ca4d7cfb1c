#pragma once

#include <QPointer>

class FolderWindow;
class Form1;
class QString;

// The folder window beside this one: opened on the original's folder (by "Languages…" or
// `--folder`), and a pair it lists loaded here.
class FolderCommands {
public:
    explicit FolderCommands(Form1& form);

    void ShowLanguageFolder();
    void ShowFolderOfArguments();

private:
    void OpenPairOfFolder(const QString& originalPath, const QString& translationPath);

    Form1& m_form;
    QPointer<FolderWindow> m_folderWindow;
};
