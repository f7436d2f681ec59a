#include "appbusiness/database/private/RRtcRows.h"

#include "appbusiness/database/private/RRtcStatement.h"
#include "brokers/RDbBroker.h"
#include "brokers/RDbQuery.h"

#include <QLocale>
#include <QString>

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace Zq {
namespace RAppBusiness {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A real as a whole number, as the query object converts one: the nearest, halves upwards;
// a real outside the 64-bit range (or not a number) as the lowest value, which is what the
// processor's conversion gives it there.
std::int64_t roundedReal(double value)
{
    const double r = std::floor(value + 0.5);
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

class SqliteRows final : public RRtcRows
{
public:
    SqliteRows(sqlite3 *db, const std::string &text, const std::vector<std::string> &values)
        : m_db(db)
    {
        if (!m_db) {
            m_ok = false;
            m_error = "no connection";
            return;
        }
        if (sqlite3_prepare_v2(m_db, text.c_str(), int(text.size()), &m_stmt, nullptr) !=
                SQLITE_OK ||
            !m_stmt) {
            fail();
            return;
        }
        if (sqlite3_bind_parameter_count(m_stmt) != int(values.size())) {
            m_ok = false;
            m_error = "the statement asks for another number of values";
            return;
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (sqlite3_bind_text(m_stmt, int(i + 1), values[i].data(), int(values[i].size()),
                                  SQLITE_TRANSIENT) != SQLITE_OK) {
                fail();
                return;
            }
        }
        m_columns = sqlite3_column_count(m_stmt);
    }
    ~SqliteRows() override
    {
        // Finalizing also ends the statement's read of the file.
        if (m_stmt)
            sqlite3_finalize(m_stmt);
    }
    SqliteRows(const SqliteRows &) = delete;
    SqliteRows &operator=(const SqliteRows &) = delete;

    bool ok() const override { return m_ok; }
    bool next() override
    {
        m_onRow = false;
        if (!m_ok || m_done)
            return false;
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW) {
            m_onRow = true;
            return true;
        }
        m_done = true;
        if (rc != SQLITE_DONE)
            fail();
        return false;
    }
    bool isNull(int column) override { return type(column) == SQLITE_NULL; }
    std::string text(int column) override
    {
        const int t = type(column);
        switch (t) {
        case SQLITE_NULL:
            return std::string();
        case SQLITE_INTEGER:
            return std::to_string(sqlite3_column_int64(m_stmt, column));
        case SQLITE_FLOAT:
            // Written as the query object writes a real: the shortest text that reads back
            // as the same value.
            return QString::number(sqlite3_column_double(m_stmt, column), 'g',
                                   QLocale::FloatingPointShortest)
                .toStdString();
        default: {
            const char *bytes = columnBytes(column, t);
            const int size = sqlite3_column_bytes(m_stmt, column);
            return bytes && size > 0 ? std::string(bytes, std::size_t(size)) : std::string();
        }
        }
    }
    int toInt(int column) override { return static_cast<int>(toInt64(column)); }
    std::int64_t toInt64(int column) override
    {
        const int t = type(column);
        switch (t) {
        case SQLITE_NULL:
            return 0;
        case SQLITE_INTEGER:
            return sqlite3_column_int64(m_stmt, column);
        case SQLITE_FLOAT:
            return roundedReal(sqlite3_column_double(m_stmt, column));
        default: {
            const char *bytes = columnBytes(column, t);
            const int size = sqlite3_column_bytes(m_stmt, column);
            return bytes && size > 0 ? wholeNumberOfText(bytes, std::size_t(size)) : 0;
        }
        }
    }
    std::string error() override { return m_error; }

private:
    // A text column as UTF-8 whatever the file's own encoding (SQLite
    // converts a UTF-16 file's text); a blob as its bytes. The size is read
    // after this call, as SQLite's conversion may change it. `type` is the column's type as
    // just read (each call of SQLite's interface takes the connection's lock, and a search
    // reads some hundred thousand columns).
    const char *columnBytes(int column, int type)
    {
        if (type == SQLITE_TEXT)
            return reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
        return static_cast<const char *>(sqlite3_column_blob(m_stmt, column));
    }
    int type(int column) const
    {
        if (!m_onRow || column < 0 || column >= m_columns)
            return SQLITE_NULL;
        return sqlite3_column_type(m_stmt, column);
    }
    void fail()
    {
        m_ok = false;
        m_error = sqlite3_errmsg(m_db);
    }

    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
    int m_columns = 0;
    bool m_ok = true;
    bool m_done = false;
    bool m_onRow = false;
    std::string m_error;
};

} // namespace

std::int64_t wholeNumberOfText(const char *text, std::size_t size)
{
    std::size_t i = 0;
    while (i < size && isSpace(text[i]))
        ++i;
    while (size > i && isSpace(text[size - 1]))
        --size;
    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == size)
        return 0;
    // Gathered as a negative number, whose range reaches one further than the positive one.
    std::int64_t value = 0;
    const std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    for (; i < size; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return 0;
        const int digit = c - '0';
        if (value < (lowest + digit) / 10)
            return 0;
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == lowest)
            return 0;
        value = -value;
    }
    return value;
}

RRtcQueryRows::RRtcQueryRows(RDbQuery *query, const std::string &text,
                             const std::vector<std::string> &values)
    : m_query(query)
{
    RRtcStatement statement(query, text);
    for (const std::string &value : values)
        statement.bind(value);
    m_ok = statement.exec();
    if (!m_ok)
        m_error = query ? query->r_lastError() : std::string("no query");
}

bool RRtcQueryRows::next()
{
    return m_ok && m_query->r_next();
}

bool RRtcQueryRows::isNull(int column)
{
    return m_query->r_isNull(column);
}

std::string RRtcQueryRows::text(int column)
{
    return column < 0 ? std::string() : m_query->r_value(column);
}

int RRtcQueryRows::toInt(int column)
{
    return column < 0 ? 0 : m_query->r_valueInt(column);
}

std::int64_t RRtcQueryRows::toInt64(int column)
{
    return column < 0 ? 0 : m_query->r_valueInt64(column);
}

std::unique_ptr<RRtcRows> RRtcSqliteReader::run(const std::string &text,
                                                const std::vector<std::string> &values)
{
    return std::make_unique<SqliteRows>(m_db, text, values);
}

std::unique_ptr<RRtcRows> RRtcQueryReader::run(const std::string &text,
                                               const std::vector<std::string> &values)
{
    return std::make_unique<RRtcQueryRows>(m_query, text, values);
}

void readRows(RDbBroker *connection, RDbQuery *query, const std::function<void(RRtcReader &)> &read)
{
    if (connection && connection->r_readNative([&](sqlite3 *db) {
            RRtcSqliteReader reader(db);
            read(reader);
        }))
        return;
    RRtcQueryReader reader(query);
    read(reader);
}

} // namespace RAppBusiness
} // namespace Zq
