#pragma once

#include "entrychecks.h"

#include <QHash>

class TranslationTable;

// The same original value translated two ways in one file, each line naming another line with
// the other translation; and, as a note, a translation that differs from what the memory gave
// the same original, `remembered` holding the memory's translation of each original value.
// Lines without such a problem are not in the result.
QHash<int, Problems> ConsistencyProblems(
    const TranslationTable& table, const QHash<QString, QString>& remembered = {});

// The translated original values of a table, to look their translations up in the memory.
QStringList TranslatedValues(const TranslationTable& table);
