#pragma once

#include <QStringList>

// The translator's header laid out in exactly `room` lines, room >= 1, so that the lines after it
// stay where the original has them. A shorter header is filled with blank lines at its end; a
// longer one first gives up its blank lines from the end, then its last lines are joined into
// the last line the room has, so no text of it is lost.
QStringList LaidOutHeader(const QStringList& header, int room);

// Lines of a header as one comment line: their texts, blanks around them dropped, one blank apart.
QString JoinedComment(const QStringList& lines);
