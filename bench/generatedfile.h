#pragma once

#include <QByteArray>
#include <QString>

// A language file as translators meet them: sections, comments, blank lines and key=value lines
// of realistic lengths, the same every run.
QString GeneratedLanguageText(int lines);
// The text in one of "UTF-8", "UTF-8 BOM", "windows-1252", "UTF-16LE".
QByteArray GeneratedLanguageFile(int lines, const QString& encoding);
