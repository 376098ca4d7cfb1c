#pragma once

#include "pairimport.h"

class TranslationTable;

// A row of the table an import changes, with its text before and after.
struct ImportedLine {
    QString Id;
    int Row = -1;
    QString Before;
    QString After;
};

// The rows the matched values change, as a commit of each value would change them: a value keeps
// the blanks around the row's own value, and a row still missing its key takes the original's
// layout. A value already there changes nothing. A value whose row shows another key in the
// translation's line is added to `refused`.
QList<ImportedLine> ImportedLines(
    const TranslationTable& table, const QList<ImportedValue>& values, QList<RefusedUnit>& refused);
