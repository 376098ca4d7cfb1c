/*
 * Builds the pieces the memory's SQL statements share: the unit columns and the reader that
 * matches them, the language condition and its bindings, the hashes, and a prepared query.
 * UnitColumns yields eight columns in the order UnitFrom reads them from `first`, so a query that
 * selects them must keep that order. LanguageFilter holds seven placeholders, which BindLanguages
 * fills in the same order: four for the source, three for the target.
 */
#include "memorysql.h"

#include "language.h"

#include <QCryptographicHash>
#include <QVariant>
#include <cmath>

namespace {

// Qt binds a null text as NULL, which equals nothing.
QString NotNull(const QString& text)
{
    // fromLatin1("") is empty but not null, so an unknown language binds '' and the `? = ''` tests
    // of LanguageFilter can match it.
    return text.isNull() ? QString::fromLatin1("") : text;
}

} // namespace

// Where a unit was saved last, for a unit that was saved in a file at all.
QString UnitColumns()
{
    // Key, file and section each come from the occurrence with the newest `saved`; a unit with no
    // occurrence gets '' for all three, never NULL.
    return QStringLiteral("original, translation, source_language, target_language,"
                          " coalesce((SELECT unit_key FROM occurrences WHERE unit_id = units.id"
                          " ORDER BY saved DESC LIMIT 1), ''),"
                          " coalesce((SELECT file FROM occurrences WHERE unit_id = units.id"
                          " ORDER BY saved DESC LIMIT 1), ''), changed,"
                          " coalesce((SELECT section FROM occurrences WHERE unit_id = units.id"
                          " ORDER BY saved DESC LIMIT 1), '')");
}

MemoryUnit UnitFrom(const QSqlQuery& query, int first)
{
    // `changed` is read as seconds since the epoch in UTC, so a time written by ChangedTime comes
    // back at the same second.
    return { query.value(first).toString(), query.value(first + 1).toString(),
        query.value(first + 2).toString(), query.value(first + 3).toString(),
        query.value(first + 4).toString(), query.value(first + 5).toString(),
        QDateTime::fromSecsSinceEpoch(query.value(first + 6).toLongLong(), Qt::UTC),
        query.value(first + 7).toString() };
}

QString LanguageFilter()
{
    return QStringLiteral(
        "(? = '' OR source_language IN (?, ?) OR source_language LIKE ? ESCAPE '!')"
        " AND (? = '' OR target_language = ? OR target_language LIKE ? ESCAPE '!')");
}

void BindLanguages(QSqlQuery& query, const LanguagePair& languages)
{
    const QString& source = languages.Source;
    // Binds the source, the source again, BaseLanguage of it, and a LIKE pattern: for "de" the
    // pattern "de!_%", where '!' escapes the underscore, matches "de_AT" but not "deu". An empty
    // source binds '' first, and that test lets every row through.
    BindTexts(
        query, { source, source, BaseLanguage(source).toString(), source + QStringLiteral("!_%") });
    const QString& target = languages.Target;
    // The target gets no base language, so "pt_BR" never matches a unit into "pt".
    BindTexts(query, { target, target, target + QStringLiteral("!_%") });
}

void BindTexts(QSqlQuery& query, std::initializer_list<QString> texts)
{
    for (const QString& text : texts)
        query.addBindValue(NotNull(text));
}

QString TextHash(const QString& text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

qint64 NumberHash(const QString& text)
{
    // The first eight digest bytes, the first one in the top bits: bytes 01 02 … 08 give
    // 0x0102030405060708, and a first byte of 0x80 or more gives a negative number.
    const QByteArray hash = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1);
    qint64 number = 0;
    for (int i = 0; i < 8; ++i)
        number = number << 8 | quint8(hash.at(i));
    return number;
}

qint64 UnitHash(const MemoryUnit& unit)
{
    // The zero between the texts keeps "ab" + "c" apart from "a" + "bc".
    return NumberHash(unit.Original + QChar(0) + unit.Translation);
}

qint64 PlaceHash(const MemoryUnit& unit)
{
    return NumberHash(unit.File + QChar(0) + unit.Section + QChar(0) + unit.Key);
}

qint64 ChangedTime(const MemoryUnit& unit)
{
    return (unit.Changed.isValid() ? unit.Changed : QDateTime::currentDateTimeUtc())
        .toSecsSinceEpoch();
}

QSqlQuery Prepared(const QString& connection, const QString& statement)
{
    // `false` leaves the named connection as found instead of opening it.
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    query.prepare(statement);
    return query;
}

std::pair<qint64, qint64> LengthWindow(qsizetype length, int least)
{
    // With length 50 and least 70, the share is 0.7 and the window runs from ceil(35) = 35 to
    // floor(71.4) = 71; a least of 0 is raised to 1, giving 1 to 5000.
    const double share = qMax(least, 1) / 100.0;
    return { qint64(std::ceil(length * share)), qint64(std::floor(length / share)) };
}
