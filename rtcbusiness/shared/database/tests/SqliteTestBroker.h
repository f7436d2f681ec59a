/*
 * Declares a factory, a broker and a query that put the database interface on sqlite3. The factory
 * makes a broker; its name must be set before r_open(), and r_createQuery() takes effect only once
 * it is open. From then on r_query() and r_exec() hand out the same query object until r_close()
 * destroys it. The query reads forward only, and calls it has no support for answer with a fixed
 * value or do nothing.
 */
#pragma once

#include "brokers/RDataBaseFactory.h"
#include "brokers/RDbBroker.h"
#include "brokers/RDbQuery.h"

#include <memory>
#include <string>
#include <vector>

// Forward declarations are enough for pointers and keep sqlite3.h out of the files that include
// this one.
struct sqlite3;
struct sqlite3_stmt;

namespace dbtest {

// A database broker straight over the sqlite3 library, for the thread-sanitizer stress: Qt SQL
// locks with primitives the sanitizer does not see, sqlite3 with pthread mutexes it does. One
// connection opened in serialized mode; enough of the interface for the table objects.
class SqliteQuery : public Zq::RDbQuery
{
public:
    // The connection is borrowed: the query must be destroyed before the broker closes it.
    explicit SqliteQuery(sqlite3 *db)
        : m_db(db)
    {}
    ~SqliteQuery() override;

    bool r_isValid() override { return m_hasRow; }
    bool r_isActive() override { return m_stmt != nullptr; }
    bool r_isNull(const std::string &name) override;
    bool r_isNull(int field) override;
    int r_at() override { return m_row; }
    std::string r_lastQuery() override { return m_text; }
    int r_numRowsAffected() override;
    std::string r_lastError() override { return m_error; }
    bool r_isSelect() override { return true; }
    // sqlite3 does not know the number of rows before stepping through them, so -1 stands for
    // unknown.
    int r_size() override { return -1; }
    bool r_exec() override;
    bool r_exec(const std::string &query) override;
    std::string r_value(const std::string &name) override;
    std::string r_value(int index) override;
    int r_valueInt(const std::string &name) override;
    int r_valueInt(int index) override;
    long long r_valueInt64(const std::string &name) override;
    long long r_valueInt64(int index) override;
    // Seeking, stepping back and jumping to the last row are refused, as a sqlite3 statement only
    // moves forward.
    bool r_seek(int, bool) override { return false; }
    bool r_next() override;
    bool r_previous() override { return false; }
    bool r_first() override;
    bool r_last() override { return false; }
    void r_clear() override { finalize(); }
    bool r_execBatch(int) override { return false; }
    void r_finish() override { finalize(); }
    bool r_nextResult() override { return false; }
    bool r_prepare(const std::string &query) override;
    void r_bindValue(int pos, const std::string &val, int) override;
    // Only binding by position has an effect; values given by name or through r_addBindValue() are
    // dropped.
    void r_bindValue(const std::string &, const std::string &, int) override {}
    void r_addBindValue(const std::list<std::string> &, int) override {}

    void finalize();

private:
    int column(const std::string &name);
    bool step();

    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
    std::string m_text;
    std::string m_error;
    // True while the statement stands on a row that r_next() delivered; the column getters answer
    // null, empty or 0 without it.
    bool m_hasRow = false;
    // Set when r_exec() has fetched the first row and r_next() has not yet delivered it.
    bool m_pendingFirst = false;
    // Index of the delivered row, -1 before the first one; it stays on the last row when the rows
    // run out.
    int m_row = -1;
};

class SqliteBroker : public Zq::RDbBroker
{
public:
    ~SqliteBroker() override;
    // User and password are ignored; the file is the one given to r_setDatabaseName().
    bool r_open(const std::string &, const std::string &) override { return r_open(); }
    bool r_open() override;
    void r_close() override;
    bool r_isOpen() override { return m_db != nullptr; }
    // A failed open shows in the result of r_open() and in r_isOpen(), not here.
    bool r_isOpenError() override { return false; }
    std::list<std::string> r_tables() override { return {}; }
    Zq::RDbQuery *r_exec(const std::string &query) override;
    std::string r_lastError() override;
    bool r_isValid() override { return true; }
    bool r_transaction() override { return run("BEGIN"); }
    bool r_commit() override { return run("COMMIT"); }
    bool r_rollback() override { return run("ROLLBACK"); }
    // Takes effect at the next r_open(); an open connection stays on its file.
    void r_setDatabaseName(const std::string &name) override { m_name = name; }
    void r_setUserName(const std::string &) override {}
    void r_setPassword(const std::string &) override {}
    void r_setHostName(const std::string &) override {}
    void r_setPort(int) override {}
    void r_setConnectOptions(const std::string &) override {}
    std::string r_databaseName() override { return m_name; }
    std::string r_userName() override { return {}; }
    std::string r_password() override { return {}; }
    std::string r_hostName() override { return {}; }
    // The name Qt gives its own SQLite driver.
    std::string r_driverName() override { return "QSQLITE"; }
    int r_port() override { return -1; }
    std::string r_connectOptions() override { return {}; }
    std::string r_connectionName() override { return m_connection; }
    void r_addDatabase(const std::string &, const std::string &name) override
    {
        m_connection = name;
    }
    void r_createQuery() override;
    // Null before r_createQuery() and after r_close(); the broker keeps ownership.
    Zq::RDbQuery *r_query() override { return m_query.get(); }
    bool r_readNative(const std::function<void(sqlite3 *)> &read) override;

private:
    bool run(const char *sql);

    sqlite3 *m_db = nullptr;
    std::string m_name;
    std::string m_connection;
    // Holds a statement on m_db, so r_close() resets it before closing the connection.
    std::unique_ptr<SqliteQuery> m_query;
};

class SqliteFactory : public Zq::RDataBaseFactory
{
public:
    Zq::RDbBroker *createDataBase(const std::string &type, const std::string &name) override
    {
        auto *b = new SqliteBroker();
        b->r_addDatabase(type, name);
        return b;
    }
    // The broker is neither closed nor deleted here, so pointers to it and to its query stay valid
    // after this call.
    void destroyDataBase(Zq::RDbBroker *) override {}
};

} // namespace dbtest
