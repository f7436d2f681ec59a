#pragma once

#include "vordane_export.h"

#include <functional>
#include <list>
#include <string>

struct sqlite3;

namespace Zq {

class RDbQuery;

// One database connection made by an RDataBaseFactory, mirroring a toolkit SQL connection.
// It owns exactly one query object, made by r_createQuery. Used by one thread at a time.
class VORDANE_EXPORT RDbBroker
{
public:
    virtual ~RDbBroker();
    virtual bool r_open(const std::string &user, const std::string &password) = 0;
    virtual bool r_open() = 0;
    virtual void r_close() = 0;
    virtual bool r_isOpen() = 0;
    virtual bool r_isOpenError() = 0;
    virtual std::list<std::string> r_tables() = 0;
    // Runs the statement on the connection's query object and returns it (null before
    // r_createQuery).
    virtual RDbQuery *r_exec(const std::string &query) = 0;
    virtual std::string r_lastError() = 0;
    virtual bool r_isValid() = 0;
    virtual bool r_transaction() = 0;
    virtual bool r_commit() = 0;
    virtual bool r_rollback() = 0;
    virtual void r_setDatabaseName(const std::string &name) = 0;
    virtual void r_setUserName(const std::string &name) = 0;
    virtual void r_setPassword(const std::string &password) = 0;
    virtual void r_setHostName(const std::string &host) = 0;
    virtual void r_setPort(int port) = 0;
    virtual void r_setConnectOptions(const std::string &options) = 0;
    virtual std::string r_databaseName() = 0;
    virtual std::string r_userName() = 0;
    virtual std::string r_password() = 0;
    virtual std::string r_hostName() = 0;
    virtual std::string r_driverName() = 0;
    virtual int r_port() = 0;
    virtual std::string r_connectOptions() = 0;
    virtual std::string r_connectionName() = 0;
    virtual void r_addDatabase(const std::string &type, const std::string &connectionName) = 0;
    // Makes the query object on the first call; later calls do nothing.
    virtual void r_createQuery() = 0;
    // The query object, null before r_createQuery.
    virtual RDbQuery *r_query() = 0;
    // For readers that step many rows themselves: calls `read` with the calling thread's open
    // SQLite connection (inside the transaction this thread began on it, if any) while the
    // connection's lock is held, after the query object's statements on it were finished, and
    // answers true. Answers false without calling `read` when there is no SQLite connection
    // to hand out; the caller then reads through the query object. `read` must not call the
    // broker or its query object, and must finish every statement it prepared.
    virtual bool r_readNative(const std::function<void(sqlite3 *)> &read);
};

} // namespace Zq
