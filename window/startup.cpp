/*
 * Fills the window before its first show with placeholder texts and lists marked empty, and keeps
 * Text2, the new file's path, derived from the original's path in Text1.
 */
#include "form1.h"
#include "languagefile.h"
#include "program.h"

#include <QDir>

void Form1::Form_Load()
{
    Text3.SetText(QStringLiteral("Original text here.."));
    Text4.SetText(QStringLiteral("Your new language text here.."));
    List1.Clear();
    List2.Clear();
    List1.Append(QStringLiteral("Original File: Empty"));
    List2.Append(QStringLiteral("New File: Empty"));
    Text1.SetText(
        m_program.ExecutableFolder() + QDir::separator() + QStringLiteral("Language.ini"));
    // A non-empty command line replaces the default path beside the executable, so Text2 below
    // follows whichever path won.
    const QString commandLine = m_program.CommandLine();
    if (!commandLine.isEmpty())
        Text1.SetText(commandLine);
    Text2.SetText(NewFilePath(Text1.Text()));
    SetHeight(1110);
}

void Form1::Text1_LostFocus()
{
    Text2.SetText(NewFilePath(Text1.Text()));
}
