#pragma once

#include <QString>
#include <QStringList>

// A message box prompt from its lines. A line break in a prompt is one carriage return, never a
// carriage return and line feed; an empty line stands for an empty line of the prompt.
inline QString Prompt(const QStringList& lines)
{
    return lines.join(u'\r');
}
