/*
 * Runs one statement many times, on SQLite's own connection when the driver hands one out, or
 * through a QSqlQuery otherwise; a null m_connection picks the second path in every method. On
 * SQLite, values bind by position from one, Exec steps once, Next hands out the row that step
 * brought before stepping again, and Finish resets the statement, its bindings and the kept texts.
 * A Bind or Exec after a run finishes that run first, so each unit's values start a fresh run.
 */
#include "storestatement.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>
#include <sqlite3.h>

namespace {

// Qt's SQLite driver uses the system's SQLite, the library linked here, and hands out its
// connection for statements of one's own.
sqlite3* SqliteConnection(const QSqlDatabase& database)
{
    // The type name tells whether the driver is SQLite's; for any other the statement goes through
    // QSqlQuery.
    const QVariant handle = database.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

} // namespace

StoreStatement::StoreStatement(const QSqlDatabase& database, const QString& statement)
    : m_connection(SqliteConnection(database))
{
    if (!m_connection) {
        m_query = QSqlQuery(database);
        m_query.setForwardOnly(true);
        m_query.prepare(statement);
        return;
    }
    // The length is in bytes, two per UTF-16 unit. On failure m_statement stays null, so Exec
    // returns false and Failure holds SQLite's reason.
    if (sqlite3_prepare16_v3(m_connection, statement.utf16(), int(statement.size() * 2),
            SQLITE_PREPARE_PERSISTENT, &m_statement, nullptr)
        != SQLITE_OK)
        m_failure = QString::fromUtf8(sqlite3_errmsg(m_connection));
}

StoreStatement::~StoreStatement()
{
    // On the QSqlQuery path m_statement is null, which sqlite3_finalize accepts.
    sqlite3_finalize(m_statement);
}

StoreStatement& StoreStatement::Bind(qint64 value)
{
    if (!m_connection) {
        m_query.addBindValue(value);
        return *this;
    }
    if (m_stepped)
        Finish();
    // Pre-incrementing numbers the parameters from 1, as SQLite counts them.
    sqlite3_bind_int64(m_statement, ++m_bound, value);
    return *this;
}

StoreStatement& StoreStatement::Bind(const QString& text)
{
    if (!m_connection) {
        m_query.addBindValue(text.isNull() ? QStringLiteral("") : text);
        return *this;
    }
    if (m_stepped)
        Finish();
    // The statement reads the text in place, from the copy kept here; a null text's characters
    // are Qt's empty ones, which bind an empty text.
    m_texts.append(text);
    sqlite3_bind_text16(
        m_statement, ++m_bound, m_texts.last().constData(), int(text.size() * 2), SQLITE_STATIC);
    return *this;
}

bool StoreStatement::Step()
{
    m_stepped = true;
    const int result = sqlite3_step(m_statement);
    // SQLITE_ROW leaves a row for Next; SQLITE_DONE is success for a statement that returns no
    // rows.
    m_rowWaiting = result == SQLITE_ROW;
    m_done = result != SQLITE_ROW;
    if (result == SQLITE_ROW || result == SQLITE_DONE)
        return true;
    m_failure = QString::fromUtf8(sqlite3_errmsg(m_connection));
    return false;
}

bool StoreStatement::Exec()
{
    if (!m_connection) {
        if (m_query.exec())
            return true;
        m_failure = m_query.lastError().text();
        return false;
    }
    if (!m_statement)
        return false;
    // Resets a run already stepped, so the same bound values run again.
    if (m_stepped)
        Finish();
    return Step();
}

bool StoreStatement::Next()
{
    if (!m_connection) {
        if (m_query.next())
            return true;
        if (m_query.lastError().isValid())
            m_failure = m_query.lastError().text();
        return false;
    }
    if (m_rowWaiting) {
        m_rowWaiting = false;
        return true;
    }
    // After Exec, the first Next returns the row Exec's step brought; later calls step again and
    // clear the flag as they hand that row out. Before any Exec, m_stepped is false and Next
    // returns false.
    return m_stepped && !m_done && Step() && std::exchange(m_rowWaiting, false);
}

std::optional<qint64> StoreStatement::AddedRow()
{
    std::optional<qint64> row;
    if (!m_connection && Next())
        row = Number(0);
    else if (m_connection && sqlite3_changes(m_connection) > 0)
        row = sqlite3_last_insert_rowid(m_connection);
    // Both paths end finished, ready for the next unit's values.
    Finish();
    return row;
}

qint64 StoreStatement::Number(int column) const
{
    return m_connection ? sqlite3_column_int64(m_statement, column)
                        : m_query.value(column).toLongLong();
}

QString StoreStatement::Text(int column) const
{
    if (!m_connection)
        return m_query.value(column).toString();
    // sqlite3_column_bytes16 must follow sqlite3_column_text16, which converts the column; a NULL
    // column gives a null pointer and 0 bytes, hence an empty text.
    const void* characters = sqlite3_column_text16(m_statement, column);
    return QString::fromUtf16(
        static_cast<const char16_t*>(characters), sqlite3_column_bytes16(m_statement, column) / 2);
}

void StoreStatement::Finish()
{
    if (!m_connection) {
        m_query.finish();
        return;
    }
    sqlite3_reset(m_statement);
    // Bindings point into m_texts, so they are cleared before those texts are released.
    sqlite3_clear_bindings(m_statement);
    m_texts.clear();
    m_bound = 0;
    m_stepped = false;
    m_rowWaiting = false;
    m_done = false;
}
