#pragma once

#include "vordane_export.h"

#include <list>
#include <string>

namespace Zq {

// The query object of one RDbBroker connection, mirroring a toolkit SQL query. Values are
// read as text or converted integers; a missing or null column reads as "" or 0. Owned by
// its connection.
class VORDANE_EXPORT RDbQuery
{
public:
    virtual ~RDbQuery();
    virtual bool r_isValid() = 0;
    virtual bool r_isActive() = 0;
    virtual bool r_isNull(const std::string &name) = 0;
    virtual bool r_isNull(int field) = 0;
    virtual int r_at() = 0;
    virtual std::string r_lastQuery() = 0;
    virtual int r_numRowsAffected() = 0;
    virtual std::string r_lastError() = 0;
    virtual bool r_isSelect() = 0;
    virtual int r_size() = 0;
    // Runs the prepared statement.
    virtual bool r_exec() = 0;
    // False at once for an empty statement; the text goes to the database as UTF-8.
    virtual bool r_exec(const std::string &query) = 0;
    virtual std::string r_value(const std::string &name) = 0;
    virtual std::string r_value(int index) = 0;
    virtual int r_valueInt(const std::string &name) = 0;
    virtual int r_valueInt(int index) = 0;
    virtual long long r_valueInt64(const std::string &name) = 0;
    virtual long long r_valueInt64(int index) = 0;
    virtual bool r_seek(int index, bool relative) = 0;
    virtual bool r_next() = 0;
    virtual bool r_previous() = 0;
    virtual bool r_first() = 0;
    virtual bool r_last() = 0;
    virtual void r_clear() = 0;
    virtual bool r_execBatch(int mode) = 0;
    virtual void r_finish() = 0;
    virtual bool r_nextResult() = 0;
    virtual bool r_prepare(const std::string &query) = 0;
    virtual void r_bindValue(int pos, const std::string &val, int paramType) = 0;
    virtual void r_bindValue(const std::string &placeholder, const std::string &val,
                             int paramType) = 0;
    // Binds the whole list as one value, for batch execution.
    virtual void r_addBindValue(const std::list<std::string> &values, int paramType) = 0;
};

} // namespace Zq
