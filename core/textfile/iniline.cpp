/*
 * Sorts one INI line into empty, comment, section header, key line or other. Offsets such as
 * SectionEnd and Split point into the untrimmed line, so callers can edit it in place.
 */
#include "iniline.h"

qsizetype KeyPartLength(QStringView line)
{
    // Gives the position just past the first '=', or 0 when there is none, since indexOf then
    // returns -1.
    return line.indexOf(u'=') + 1;
}

IniLine ParseIniLine(QStringView line)
{
    const QStringView text = line.trimmed();
    IniLine parsed;
    if (text.isEmpty())
        return parsed;
    if (IsCommentLine(text)) {
        parsed.Kind = IniLineKind::Comment;
        return parsed;
    }
    if (text.front() == u'[') {
        const qsizetype open = line.indexOf(u'[');
        const qsizetype close = line.indexOf(u']', open);
        parsed.Kind = IniLineKind::Section;
        // A header with no closing bracket runs to the end of the line: "[abc" gives SectionEnd 4
        // and the name "abc", while "[ab] x" gives SectionEnd 4 and the name "ab".
        parsed.SectionEnd = close < 0 ? line.size() : close + 1;
        parsed.Name
            = line.sliced(open + 1, parsed.SectionEnd - open - 1 - (close < 0 ? 0 : 1)).trimmed();
        return parsed;
    }
    parsed.Split = line.indexOf(u'=');
    if (parsed.Split < 0) {
        parsed.Kind = IniLineKind::Other;
        return parsed;
    }
    parsed.Kind = IniLineKind::Key;
    parsed.Name = line.first(parsed.Split).trimmed();
    return parsed;
}

bool IsCommentLine(QStringView line)
{
    for (const QChar c : line) {
        // The first character that is not a space decides whether the line is a comment.
        if (!c.isSpace())
            return c == u';' || c == u'#';
    }
    return false;
}
