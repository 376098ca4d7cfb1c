/*
 * Keeps the trigram_units table of a memory file in step with its units. CountTrigrams tallies in
 * memory each distinct trigram of an added original, callers subtract for removed ones, and
 * AddTrigramCounts adds those tallies to the stored rows in one pass. UnitsWithTrigrams reads
 * counts back for a lookup.
 */
#include "trigramcounts.h"

#include "storestatement.h"

#include <QSqlQuery>
#include <QVariant>

void CountTrigrams(TrigramCounts& counts, const QString& original)
{
    // Distinct trigrams, so "aaaa" adds one to "aaa", not two.
    for (Trigram trigram : DistinctTrigrams(original))
        ++counts[trigram];
}

std::optional<QString> AddTrigramCounts(QSqlDatabase& database, const TrigramCounts& counts)
{
    StoreStatement add(database,
        QStringLiteral("INSERT INTO trigram_units (trigram, units) VALUES (?, ?)"
                       " ON CONFLICT (trigram) DO UPDATE SET units = units + excluded.units"));
    StoreStatement drop(
        database, QStringLiteral("DELETE FROM trigram_units WHERE trigram = ? AND units <= 0"));
    for (auto count = counts.begin(); count != counts.end(); ++count) {
        add.Bind(qint64(count.key())).Bind(count.value());
        if (!add.Exec())
            return add.Failure();
        // Only a negative change can bring a row down to zero; for example, a stored 2 plus a
        // change of -2 leaves 0, and the row is deleted.
        if (count.value() >= 0)
            continue;
        drop.Bind(qint64(count.key()));
        if (!drop.Exec())
            return drop.Failure();
    }
    return std::nullopt;
}

TrigramCounts UnitsWithTrigrams(const QString& connection, const QList<Trigram>& trigrams)
{
    if (trigrams.isEmpty())
        return {};
    // Trigrams are numbers, so they are written into the IN list itself rather than bound one by
    // one.
    QStringList numbers;
    for (Trigram trigram : trigrams)
        numbers.append(QString::number(trigram));
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    TrigramCounts counts;
    if (query.exec(QStringLiteral("SELECT trigram, units FROM trigram_units WHERE trigram IN (%1)")
                       .arg(numbers.join(u',')))) {
        while (query.next())
            counts.insert(query.value(0).toULongLong(), query.value(1).toLongLong());
    }
    return counts;
}
