#pragma once

#include <QList>
#include <QString>

class TranslationTable;

// Something the checks found at one row of a pair, as both front ends report it.
struct Finding {
    // 1-based line of the translation, or of the original for a key the translation lacks.
    int Line = 0;
    bool InOriginal = false;
    QString Message;
    // A weaker finding, said as a note: no problem of its own.
    bool Note = false;
};

// The findings of row `row`: a key the translation lacks, an obsolete or repeated key, a key that
// differs, the row's problems, an original changed since it was translated and the row's notes.
// Each message is written here once.
QList<Finding> RowFindings(const TranslationTable& table, int row);

// "The original changed since this was translated: "Before" → "Now"."
QString OriginalChangedMessage(const TranslationTable& table, int row);
