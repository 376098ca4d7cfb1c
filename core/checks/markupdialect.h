#pragma once

#include <QString>
#include <QStringList>

// How a file's values write the parts its program fills in.
enum class MarkupDialect {
    // printf conversions, numbered arguments, braces and %name% forms.
    General,
    // An installer's messages: "%n" a line break, "%1" to "%9" its arguments, "%%" a percent
    // sign; any other percent sign is prose ("50%d" is fifty, then a word).
    Installer,
};

// The dialect of a language file, from its name and its lines: an installer's messages file
// (".isl", a [LangOptions] section), or any file whose values break lines with "%n" and take no
// printf conversion.
MarkupDialect MarkupDialectOf(const QString& fileName, const QStringList& lines);
