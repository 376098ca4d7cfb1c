#pragma once

#include <QString>
#include <QStringList>

// The words the user added to a language's dictionary: a file per dictionary code in the user's
// data folder, one word a line in UTF-8, shared by the window and the command line.
QString PersonalWordsPath(const QString& code);

// The words of a list; none when the file does not exist.
QStringList ReadWordList(const QString& path);

// Adds a word at the end of a list, creating the file and its folder; false when it could not.
bool AppendToWordList(const QString& path, const QString& word);
