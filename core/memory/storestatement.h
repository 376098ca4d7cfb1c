#pragma once

#include <QSqlQuery>
#include <QVarLengthArray>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// A statement that storing runs once a unit. On a memory file it goes to SQLite itself: Qt
// builds a text and a hash entry for every value bound and copies the values at each run, which
// took more than SQLite's own work when a million units were stored. On a server it is a
// QSqlQuery.
class StoreStatement {
public:
    StoreStatement(const QSqlDatabase& database, const QString& statement);
    ~StoreStatement();
    StoreStatement(const StoreStatement&) = delete;
    StoreStatement& operator=(const StoreStatement&) = delete;

    // Values are bound in order; a text that is null as an empty text, never as NULL.
    StoreStatement& Bind(qint64 value);
    StoreStatement& Bind(const QString& text);
    // Runs the statement with the values bound; false, with the database's reason, when it fails.
    bool Exec();
    // Moves to the next row of the result; false after the last one or on a failure.
    bool Next();
    // The row the statement added, when it added one. On a server the statement returns its id
    // ("RETURNING id"); in a file SQLite tells it, which spares the table that SQLite fills
    // with a statement's returned rows at each run.
    std::optional<qint64> AddedRow();
    qint64 Number(int column) const;
    QString Text(int column) const;
    // Done with the result: the statement is ready for new values.
    void Finish();
    const QString& Failure() const { return m_failure; }

private:
    bool Step();

    QSqlQuery m_query;
    sqlite3* m_connection = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    int m_bound = 0;
    // A row the last step brought that Next has not handed out yet.
    bool m_rowWaiting = false;
    bool m_stepped = false;
    // The last step ended the result, or failed: stepping again would run the statement anew.
    bool m_done = false;
    // The texts bound, kept alive until the statement is done with them.
    QVarLengthArray<QString, 4> m_texts;
    QString m_failure;
};
