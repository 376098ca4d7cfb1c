#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class TranslationTable;

// A new line that a fill from the memory writes.
struct FilledLine {
    int Index = 0;
    QString Line;
};

// The original values of the entries still waiting for a translation, to look up at once.
QStringList UntranslatedValues(const TranslationTable& table);

// Fills the entries still waiting for a translation from exact matches, `translations` giving
// the memory's translation of each original value; a translated value is never touched. A filled
// value keeps the blanks that stand around the original value in its line.
QList<FilledLine> ExactFills(
    const TranslationTable& table, const QHash<QString, QString>& translations);
