#include "foldercommands.h"
#include "form1.h"
#include "languagefile.h"
#include "pairopening.h"
#include "program.h"
#include "startpaths.h"

#include <QDir>
#include <QFileInfo>

void Form1::Form_Load()
{
    Text3.SetText(QStringLiteral("Original text here.."));
    Text4.SetText(QStringLiteral("Your new language text here.."));
    m_table.OriginalLines().Assign({ QStringLiteral("Original File: Empty") });
    m_table.NewLines().Assign({ QStringLiteral("New File: Empty") });
    Text1.SetText(DefaultOriginalPath());
    const QString commandLine = m_program.CommandLine();
    if (!commandLine.isEmpty())
        Text1.SetText(commandLine);
    if (const std::optional<PairPaths> pair = PairFromArguments(m_program.Arguments())) {
        Text1.SetText(pair->Original);
        m_opening->ChooseTranslation(pair->Original, pair->Translation);
    }
    Text2.SetText(m_opening->TranslationPathFor(Text1.Text()));
    SetHeight(1110);
    m_folder->ShowFolderOfArguments();
}

// Language.ini beside the program, as designed, where the program's folder holds one or may take
// one (a portable copy, a build); an installed program's folder (/usr/bin) does neither, and
// there the current folder's stands in.
QString Form1::DefaultOriginalPath() const
{
    const QString beside
        = m_program.ExecutableFolder() + QDir::separator() + QStringLiteral("Language.ini");
    if (FileExists(beside) || QFileInfo(m_program.ExecutableFolder()).isWritable())
        return beside;
    return m_program.CurrentFolder() + QDir::separator() + QStringLiteral("Language.ini");
}
