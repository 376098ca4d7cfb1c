#pragma once

#include "recoveryfile.h"

#include <QMap>

class TranslationTable;

// The rows whose text in `rows` (the table's, with an edit not yet stored) differs from
// `savedRows` (as last loaded or saved), each by the section and key the table's row holds.
QList<UnsavedValue> UnsavedValuesOf(
    const TranslationTable& table, const QStringList& savedRows, const QStringList& rows);

// The values of edits kept by line index, as earlier versions kept them, each named by the
// section and key its line holds in `savedLines`, the translation's lines they were made to.
QList<UnsavedValue> ValuesOfLineEdits(const QStringList& savedLines, const UnsavedEdits& edits);

// What unsaved edits change in a table loaded again.
struct PutBack {
    // The rows that take their edited text back.
    QMap<int, QString> Rows;
    // Keys whose line another program changed, or took away, since the edit: they keep what that
    // program wrote.
    QStringList ChangedElsewhere;
};

// Finds each unsaved value's row again by its section and key, wherever the lines stand now; a
// value goes back only where the row still holds the text it was edited from.
PutBack PutBackValues(const TranslationTable& table, const QList<UnsavedValue>& values);
