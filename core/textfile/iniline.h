#pragma once

#include <QStringView>

// A line of an INI-style language file as the programs that read these files see it.
enum class IniLineKind {
    // Empty or blanks only.
    Blank,
    // The first non-blank character is ";" or "#", even when the line holds "=".
    Comment,
    // The first non-blank character is "["; the name ends at the first "]" and anything after it
    // is a comment, kept but ignored.
    Section,
    // Any other line with "=": the key is the text before the first "=".
    Key,
    // Text without "=", which readers skip.
    Other,
};

struct IniLine {
    IniLineKind Kind = IniLineKind::Blank;
    // The section's or the key's name without the blanks around it; empty for other kinds.
    QStringView Name;
    // 0-based position of the first "=" of a key line, -1 for other kinds.
    qsizetype Split = -1;
    // 0-based position just past the "]" of a section header: where its comment starts.
    qsizetype SectionEnd = -1;
};

IniLine ParseIniLine(QStringView line);

// The length of a line's key part, its first "=" included: where its value starts. 0 for a line
// without "=", which has no value. Every split of a line into key part and value is this one.
qsizetype KeyPartLength(QStringView line);

// A comment line, "; Key=Value" included: readers skip it, so a value in it is no setting.
bool IsCommentLine(QStringView line);
