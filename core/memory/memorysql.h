#pragma once

#include "memoryunit.h"

#include <QSqlQuery>

// What the memory's queries share: the columns of a unit, the language filter, the hashes.
QString UnitColumns();
MemoryUnit UnitFrom(const QSqlQuery& query, int first = 0);
void BindUnit(QSqlQuery& query, const MemoryUnit& unit);
// A condition on the languages, bound by BindLanguages: an empty code matches any, and "de"
// matches "de_AT" too.
QString LanguageFilter();
void BindLanguages(QSqlQuery& query, const LanguagePair& languages);
// Binds texts in order, an empty one as an empty text, never as NULL.
void BindTexts(QSqlQuery& query, std::initializer_list<QString> texts);
QString TextHash(const QString& text);
