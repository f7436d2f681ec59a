#pragma once

#include "platform/corelib/RMutex.h"
#include "rtcshared_export.h"

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zq {

class RDataBaseFactory;
class RDbBroker;
class RDbQuery;

namespace RAppBusiness {

class RRtcDataBaseTable;

// The driver name of a driver type: 0 "QDB2" … 6 "QSQLITE" … 8 "QTDS"; others empty.
RTCSHARED_EXPORT std::string dataBaseDriverName(int type);

// One SQLite connection from the database broker factory, with the registry of the table
// objects that work on it, found by name.
//
// The registry is written only while the database is initialised, on the initialising thread;
// lookups come from the business threads afterwards (both under a lock). A table object replaced by
// a later initialisation is not deleted at once but kept until the database goes, since another
// thread may still be inside one of its operations.
class RTCSHARED_EXPORT RRtcDataBase
{
public:
    RRtcDataBase(RDataBaseFactory *factory, const std::string &connectionName);
    virtual ~RRtcDataBase();
    RRtcDataBase(const RRtcDataBase &) = delete;
    RRtcDataBase &operator=(const RRtcDataBase &) = delete;

    virtual std::string name();
    virtual bool init(const std::string &folder, const std::string &appid,
                      const std::string &account);
    virtual bool initNoLogin(const std::string &folder);

    RRtcDataBaseTable *getTable(const std::string &name) ZQ_EXCLUDES(m_tablesLock);
    // Takes ownership; a null pointer is ignored.
    void addTable(RRtcDataBaseTable *table) ZQ_EXCLUDES(m_tablesLock);

    RDbBroker *connection() const { return m_connection; }
    RDbQuery *query() const { return m_query.load(); }
    void setQuery(RDbQuery *query) { m_query.store(query); }
    // The names the table objects use for the same two.
    RDbBroker *dbBroker() const { return m_connection; }
    RDbQuery *dbQuery() const { return m_query.load(); }

protected:
    RDataBaseFactory *factory() const { return m_factory; }

    // Creates the missing folders root/levels… and opens fileName in the deepest one. Each
    // level is first made a safe folder name (RRtcDataBasePaths); an empty one, or a folder
    // that resolves outside the root, fails. `prefix` begins the log lines, `label` names the
    // file in them ("user.db", "rosterdb"). With `currentPath` the connection may move to
    // another file (closing the open one) and the opened path is stored there; without it an
    // open connection is left alone and the call fails.
    bool openDataBaseFile(const std::vector<std::string> &levels, const std::string &fileName,
                          const std::string &prefix, const std::string &label,
                          std::string *currentPath);
    // Runs the creation statements in one transaction; every statement runs, and any failure
    // rolls all back. True only when every statement and the commit succeeded.
    bool createTables(const std::vector<std::string> &statements,
                      const std::string &transactionLine, const std::string &commitLine);

private:
    RDataBaseFactory *m_factory;
    RDbBroker *m_connection = nullptr;
    // Table operations on business threads take it at every step, while a re-initialisation
    // on another file (a meeting-link login to another server) clears and sets it again.
    std::atomic<RDbQuery *> m_query{nullptr};
    // Look-ups come from business threads while a meeting-link login may register again.
    RMutex m_tablesLock;
    std::map<std::string, std::unique_ptr<RRtcDataBaseTable>> m_tables ZQ_GUARDED_BY(m_tablesLock);
    std::vector<std::unique_ptr<RRtcDataBaseTable>> m_retired ZQ_GUARDED_BY(m_tablesLock);
};

} // namespace RAppBusiness
} // namespace Zq
