#pragma once

#include "memoryunit.h"

#include <QSqlQuery>

// What the memory's queries share: the columns of a unit, the language filter, the hashes.
QString UnitColumns();
MemoryUnit UnitFrom(const QSqlQuery& query, int first = 0);
// A condition on the languages, bound by BindLanguages: an empty code matches any, and "de"
// matches "de_AT" too. A source language with a region ("en_US") matches the bare language
// ("en") as well: an original's text is the same whichever English it was written for, while a
// translation into "pt" is no translation into "pt_BR".
QString LanguageFilter();
void BindLanguages(QSqlQuery& query, const LanguagePair& languages);
// Binds texts in order, an empty one as an empty text, never as NULL.
void BindTexts(QSqlQuery& query, std::initializer_list<QString> texts);
QString TextHash(const QString& text);
// A text's hash as a 64-bit number: the keys of the units' indexes, a few bytes each however
// long the text, so that a memory of millions of units keeps its indexes small.
qint64 NumberHash(const QString& text);
// The unit as the memory tells units apart: its two texts.
qint64 UnitHash(const MemoryUnit& unit);
// Where a unit was saved: its file, section and key.
qint64 PlaceHash(const MemoryUnit& unit);
// The unit's time in seconds, now for a unit without one.
qint64 ChangedTime(const MemoryUnit& unit);

// A forward-only query prepared on a connection.
QSqlQuery Prepared(const QString& connection, const QString& statement);
// Lengths a text may have and still come within `least` percent of one `length` long.
std::pair<qint64, qint64> LengthWindow(qsizetype length, int least);
// The close units a lookup scores at most.
inline constexpr int MostCandidates = 100;
