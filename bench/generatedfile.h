#pragma once

#include <QByteArray>
#include <QString>

// A language file as translators meet them: sections, comments, blank lines and key=value lines
// of realistic lengths, the same every run.
// Its values are in German, or in Russian for windows-1251 and Japanese for Shift_JIS, so that
// each encoding meets the letters it exists for.
QString GeneratedLanguageText(int lines, const QString& encoding = {});
// The text in "UTF-8", "UTF-8 BOM", "UTF-16LE" or any encoding a converter knows.
QByteArray GeneratedLanguageFile(int lines, const QString& encoding);
// A Qt Linguist translation of as many messages, 40 to a context, each translated, with values
// like the language file's; a comment tells apart messages of the same text, as a key does.
QByteArray GeneratedTsFile(int messages);
