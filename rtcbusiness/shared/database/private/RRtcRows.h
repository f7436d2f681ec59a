#pragma once

#include "rtcshared_export.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Zq {

class RDbBroker;
class RDbQuery;

namespace RAppBusiness {

// The rows of one statement, read by column index. The values of its "?" are bound as text, by
// position, as the query object binds them. A column reads as the query object reads it: a
// NULL (or a column that is not there) as "" or 0, text as its UTF-8 bytes, a number from text
// only when the whole text is one (spaces around it allowed), a real rounded to the nearest
// integer.
class RTCSHARED_EXPORT RRtcRows
{
public:
    virtual ~RRtcRows() = default;
    // False when the text could not be prepared, a value not bound, or a step failed.
    virtual bool ok() const = 0;
    // The next row; false at the end and on a failure (then ok() turns false).
    virtual bool next() = 0;
    virtual bool isNull(int column) = 0;
    virtual std::string text(int column) = 0;
    // The same text written straight into `into`, with no string made and moved in between: a
    // search writes some hundred thousand texts into the records of its answer.
    virtual void readText(int column, std::string &into) { into = text(column); }
    virtual int toInt(int column) = 0;
    // toInt() into `into`, and whether the column holds a value (is not NULL), in one look-up.
    virtual bool readInt(int column, int &into)
    {
        into = toInt(column);
        return !isNull(column);
    }
    virtual std::int64_t toInt64(int column) = 0;
    virtual std::string error() = 0;
};

// Where a read's statements run. One statement at a time: running the next one ends the rows
// of the one before.
class RTCSHARED_EXPORT RRtcReader
{
public:
    virtual ~RRtcReader() = default;
    virtual std::unique_ptr<RRtcRows> run(const std::string &text,
                                          const std::vector<std::string> &values) = 0;
};

// Statements straight over a SQLite connection: each row is stepped and its columns converted
// once, from the connection's own UTF-8, into the caller's types.
class RTCSHARED_EXPORT RRtcSqliteReader final : public RRtcReader
{
public:
    explicit RRtcSqliteReader(sqlite3 *db)
        : m_db(db)
    {}
    std::unique_ptr<RRtcRows> run(const std::string &text,
                                  const std::vector<std::string> &values) override;

private:
    sqlite3 *m_db;
};

// The rows of a statement on the connection's query object.
class RTCSHARED_EXPORT RRtcQueryRows final : public RRtcRows
{
public:
    // Prepares and runs `text` with `values`.
    RRtcQueryRows(RDbQuery *query, const std::string &text, const std::vector<std::string> &values);
    // The rows of the statement the query object ran last.
    explicit RRtcQueryRows(RDbQuery *query)
        : m_query(query)
        , m_ok(query != nullptr)
    {}

    bool ok() const override { return m_ok; }
    bool next() override;
    bool isNull(int column) override;
    std::string text(int column) override;
    int toInt(int column) override;
    std::int64_t toInt64(int column) override;
    std::string error() override { return m_error; }

private:
    RDbQuery *m_query;
    bool m_ok = false;
    std::string m_error;
};

// Statements through the connection's query object, for a broker that has no SQLite
// connection to hand out.
class RTCSHARED_EXPORT RRtcQueryReader final : public RRtcReader
{
public:
    explicit RRtcQueryReader(RDbQuery *query)
        : m_query(query)
    {}
    std::unique_ptr<RRtcRows> run(const std::string &text,
                                  const std::vector<std::string> &values) override;

private:
    RDbQuery *m_query;
};

// Calls `read` once: with a reader straight over the connection's SQLite handle when the
// broker hands one out (while the broker holds its lock), else with one over the query
// object. Runs inside whatever transaction the caller began on the connection.
RTCSHARED_EXPORT void readRows(RDbBroker *connection, RDbQuery *query,
                               const std::function<void(RRtcReader &)> &read);

// The value of a whole number written as text, as the query object converts one: optional
// spaces, an optional sign, decimal digits, optional spaces; anything else, or a number beyond
// 64 bits, is 0.
RTCSHARED_EXPORT std::int64_t wholeNumberOfText(const char *text, std::size_t size);

} // namespace RAppBusiness
} // namespace Zq
