#pragma once

#include "trigrams.h"

#include <QHash>
#include <QSqlDatabase>
#include <optional>

// How many units of a memory file hold each trigram, kept beside the FTS5 index so a lookup
// can take the rarest trigrams first without walking the index's lists. A negative count
// stands for units removed; a trigram no unit holds any more has no row.
using TrigramCounts = QHash<Trigram, qint64>;

void CountTrigrams(TrigramCounts& counts, const QString& original);
std::optional<QString> AddTrigramCounts(QSqlDatabase& database, const TrigramCounts& counts);
// The counts of the given trigrams; a trigram no unit holds is left out.
TrigramCounts UnitsWithTrigrams(const QString& connection, const QList<Trigram>& trigrams);
