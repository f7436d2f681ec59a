#include "rtcbusiness/shared/database/private/RRtcRows.h"

#include "brokers/RDbBroker.h"
#include "brokers/RDbQuery.h"
#include "rtcbusiness/shared/database/private/RRtcStatement.h"

#include <QLocale>
#include <QString>

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace Zq {
namespace RAppBusiness {

namespace {

// Whether the bytes are UTF-8 as Qt reads it: no stray or missing continuation byte, no
// overlong form, no surrogate, nothing past U+10FFFF.
bool wellFormedUtf8(const char *text, std::size_t size)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text);
    std::size_t i = 0;
    while (i < size) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t more = 0;
        std::uint32_t cp = 0;
        if (c >= 0xc2 && c <= 0xdf) {
            more = 1;
            cp = c & 0x1f;
        } else if (c >= 0xe0 && c <= 0xef) {
            more = 2;
            cp = c & 0x0f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            more = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (size - i <= more)
            return false;
        for (std::size_t k = 1; k <= more; ++k) {
            if ((p[i + k] & 0xc0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3f);
        }
        if ((more == 2 && cp < 0x800) || (more == 3 && (cp < 0x10000 || cp > 0x10ffff)) ||
            (cp >= 0xd800 && cp <= 0xdfff))
            return false;
        i += more + 1;
    }
    return true;
}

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
    bool isNull(int column) override { return heldNothing(value(column)); }
    std::string text(int column) override
    {
        std::string into;
        readText(column, into);
        return into;
    }
    void readText(int column, std::string &into) override
    {
        sqlite3_value *v = value(column);
        switch (v ? sqlite3_value_type(v) : SQLITE_NULL) {
        case SQLITE_NULL:
            into.clear();
            break;
        case SQLITE_INTEGER:
            into = std::to_string(sqlite3_value_int64(v));
            break;
        case SQLITE_FLOAT:
            // Written as the query object writes a real: the shortest text that reads back
            // as the same value.
            into = QString::number(sqlite3_value_double(v), 'g', QLocale::FloatingPointShortest)
                       .toStdString();
            break;
        default: {
            std::size_t size = 0;
            const char *bytes = bytesOf(v, size);
            if (wellFormedUtf8(bytes, size)) {
                into.assign(bytes, size);
                break;
            }
            // Bytes that are no UTF-8 (a damaged file, another program's row) read as the
            // query object reads them, so no record holds text that is not: a text column
            // through SQLite's UTF-16, a blob as Qt decodes it.
            if (sqlite3_value_type(v) == SQLITE_TEXT) {
                const void *wide = sqlite3_column_text16(m_stmt, column);
                const int wideBytes = sqlite3_column_bytes16(m_stmt, column);
                into = QString(static_cast<const QChar *>(wide), wide ? wideBytes / 2 : 0)
                           .toStdString();
            } else {
                into = QString::fromUtf8(bytes, int(size)).toStdString();
            }
        }
        }
    }
    int toInt(int column) override { return static_cast<int>(toInt64(column)); }
    bool readInt(int column, int &into) override
    {
        sqlite3_value *v = value(column);
        into = static_cast<int>(wholeNumberOf(v));
        return !heldNothing(v);
    }
    std::int64_t toInt64(int column) override { return wholeNumberOf(value(column)); }
    std::string error() override { return m_error; }

private:
    // NULL as the query object reads it: a blob of no bytes (a damaged file's, or one
    // another program wrote) comes through Qt as a null byte array, so it is NULL too.
    static bool heldNothing(sqlite3_value *v)
    {
        if (!v)
            return true;
        const int type = sqlite3_value_type(v);
        return type == SQLITE_NULL || (type == SQLITE_BLOB && sqlite3_value_bytes(v) == 0);
    }
    static std::int64_t wholeNumberOf(sqlite3_value *v)
    {
        switch (v ? sqlite3_value_type(v) : SQLITE_NULL) {
        case SQLITE_NULL:
            return 0;
        case SQLITE_INTEGER:
            return sqlite3_value_int64(v);
        case SQLITE_FLOAT:
            return roundedReal(sqlite3_value_double(v));
        default: {
            std::size_t size = 0;
            const char *bytes = bytesOf(v, size);
            return wholeNumberOfText(bytes, size);
        }
        }
    }
    // The column's value in the current row, or null where there is none. Its type and
    // content are read from the value itself: each of SQLite's column calls looks the column up
    // again (and a search reads some hundred thousand columns), the value's own calls do not.
    // SQLite calls this value unprotected, which matters only where another thread may use the
    // connection meanwhile; the rows are read while the broker holds the connection for this
    // read alone.
    sqlite3_value *value(int column) const
    {
        if (!m_onRow || column < 0 || column >= m_columns)
            return nullptr;
        return sqlite3_column_value(m_stmt, column);
    }
    // A text value as UTF-8 whatever the file's own encoding (SQLite converts a UTF-16 file's
    // text); a blob as its bytes. The size is read after the bytes, as SQLite's conversion may
    // change it; "" where there are none.
    static const char *bytesOf(sqlite3_value *v, std::size_t &size)
    {
        const char *bytes = sqlite3_value_type(v) == SQLITE_TEXT
                                ? reinterpret_cast<const char *>(sqlite3_value_text(v))
                                : static_cast<const char *>(sqlite3_value_blob(v));
        const int n = sqlite3_value_bytes(v);
        if (!bytes || n <= 0) {
            size = 0;
            return "";
        }
        size = std::size_t(n);
        // Qt reads a blob as text up to its first zero byte, and so does the query object.
        if (sqlite3_value_type(v) == SQLITE_BLOB)
            size = strnlen(bytes, size);
        return bytes;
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
