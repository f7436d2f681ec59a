/*
 * Implements a small database broker directly on the sqlite3 C API. The broker opens the
 * connection and owns one query object, which holds at most one prepared statement at a time.
 * Running a statement already performs its first step, and the row found is held back until
 * r_next() asks for it. Closing, transaction commands and native reads finalize the current
 * statement first, so results must be read before any of these.
 */
#include "rtcbusiness/shared/database/tests/SqliteTestBroker.h"

#include <sqlite3.h>

namespace dbtest {

SqliteQuery::~SqliteQuery()
{
    finalize();
}

// The SQL text and the last error are kept, so both can still be asked for after the statement is
// gone.
void SqliteQuery::finalize()
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
    m_hasRow = false;
    m_pendingFirst = false;
    m_row = -1;
}

bool SqliteQuery::r_prepare(const std::string &query)
{
    finalize();
    m_text = query;
    if (sqlite3_prepare_v2(m_db, query.c_str(), -1, &m_stmt, nullptr) != SQLITE_OK) {
        m_error = sqlite3_errmsg(m_db);
        m_stmt = nullptr;
        return false;
    }
    return true;
}

// Positions count from 0 here and from 1 in sqlite3. SQLITE_TRANSIENT makes sqlite3 copy the text,
// so val may die right after the call.
void SqliteQuery::r_bindValue(int pos, const std::string &val, int)
{
    if (m_stmt)
        sqlite3_bind_text(m_stmt, pos + 1, val.c_str(), int(val.size()), SQLITE_TRANSIENT);
}

// Gives false both at the end of the rows and on an error; only an error sets m_error.
bool SqliteQuery::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        m_error = sqlite3_errmsg(m_db);
    return false;
}

bool SqliteQuery::r_exec()
{
    if (!m_stmt)
        return false;
    // A reset rewinds the statement but keeps its bound values, so it can be run again without
    // binding anew.
    sqlite3_reset(m_stmt);
    m_row = -1;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        // The row is already fetched; r_next() must hand it out without stepping, or the first row
        // would be lost.
        m_pendingFirst = true;
        return true;
    }
    m_pendingFirst = false;
    m_hasRow = false;
    if (rc == SQLITE_DONE)
        return true;
    m_error = sqlite3_errmsg(m_db);
    return false;
}

bool SqliteQuery::r_exec(const std::string &query)
{
    if (query.empty())
        return false;
    return r_prepare(query) && r_exec();
}

// With two rows, the first call delivers the held row (r_at() 0), the second steps (1) and the
// third returns false. Later calls stop at the last branch, because stepping a finished statement
// would start it over.
bool SqliteQuery::r_next()
{
    if (!m_stmt)
        return false;
    if (m_pendingFirst) {
        m_pendingFirst = false;
        m_hasRow = true;
    } else if (m_hasRow) {
        m_hasRow = step();
    } else {
        return false;
    }
    if (m_hasRow)
        ++m_row;
    return m_hasRow;
}

// There is no rewind: this works only before the first row has been taken.
bool SqliteQuery::r_first()
{
    return m_row == -1 && r_next();
}

int SqliteQuery::r_numRowsAffected()
{
    return sqlite3_changes(m_db);
}

int SqliteQuery::column(const std::string &name)
{
    if (!m_stmt || !m_hasRow)
        return -1;
    const int n = sqlite3_column_count(m_stmt);
    for (int i = 0; i < n; ++i) {
        const char *c = sqlite3_column_name(m_stmt, i);
        // Names compare without regard to ASCII case, and the first of several equal names wins.
        // The -1 for no match reads as null in the index overloads.
        if (c && sqlite3_stricmp(c, name.c_str()) == 0)
            return i;
    }
    return -1;
}

bool SqliteQuery::r_isNull(const std::string &name)
{
    return r_isNull(column(name));
}

bool SqliteQuery::r_isNull(int field)
{
    if (!m_stmt || !m_hasRow || field < 0 || field >= sqlite3_column_count(m_stmt))
        return true;
    return sqlite3_column_type(m_stmt, field) == SQLITE_NULL;
}

std::string SqliteQuery::r_value(const std::string &name)
{
    return r_value(column(name));
}

std::string SqliteQuery::r_value(int index)
{
    if (r_isNull(index))
        return std::string();
    const unsigned char *t = sqlite3_column_text(m_stmt, index);
    return t ? std::string(reinterpret_cast<const char *>(t)) : std::string();
}

int SqliteQuery::r_valueInt(const std::string &name)
{
    return r_valueInt(column(name));
}

int SqliteQuery::r_valueInt(int index)
{
    return r_isNull(index) ? 0 : sqlite3_column_int(m_stmt, index);
}

long long SqliteQuery::r_valueInt64(const std::string &name)
{
    return r_valueInt64(column(name));
}

long long SqliteQuery::r_valueInt64(int index)
{
    return r_isNull(index) ? 0 : sqlite3_column_int64(m_stmt, index);
}

SqliteBroker::~SqliteBroker()
{
    r_close();
}

bool SqliteBroker::r_open()
{
    r_close();
    if (sqlite3_open_v2(m_name.c_str(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // sqlite3 usually returns a handle even when opening fails, and it has to be closed too.
        sqlite3_close(m_db);
        m_db = nullptr;
        return false;
    }
    sqlite3_busy_timeout(m_db, 5000);
    return true;
}

void SqliteBroker::r_close()
{
    // The statement must go first: sqlite3_close() refuses to close a connection that still has
    // one.
    m_query.reset();
    if (m_db)
        sqlite3_close(m_db);
    m_db = nullptr;
}

// Returns the query even when the statement failed, so the caller has to look at its error. Null
// only means that no query was created.
Zq::RDbQuery *SqliteBroker::r_exec(const std::string &query)
{
    if (!m_query)
        return nullptr;
    m_query->r_exec(query);
    return m_query.get();
}

std::string SqliteBroker::r_lastError()
{
    return m_db ? sqlite3_errmsg(m_db) : "not open";
}

void SqliteBroker::r_createQuery()
{
    if (!m_query && m_db)
        m_query = std::make_unique<SqliteQuery>(m_db);
}

bool SqliteBroker::r_readNative(const std::function<void(sqlite3 *)> &read)
{
    if (!m_db)
        return false;
    if (m_query)
        m_query->finalize();
    read(m_db);
    return true;
}

bool SqliteBroker::run(const char *sql)
{
    if (!m_db)
        return false;
    // A half-read SELECT would hold its read lock beyond COMMIT, so it is dropped first. A
    // statement prepared before BEGIN is therefore gone afterwards.
    if (m_query)
        m_query->finalize();
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace dbtest
