/*
 * Opens a database file under a guarded folder tree, runs creation statements in one transaction
 * and keeps the registry of table objects built on the connection. A derived class first calls
 * openDataBaseFile, which publishes the query object, then createTables, which needs that query,
 * and then addTable. Business code afterwards reaches the tables through getTable. The registry is
 * shared under m_tablesLock, while the query pointer is atomic and is read without that lock.
 */
#include "rtcbusiness/shared/database/RRtcDataBase.h"

#include "brokers/RDataBaseFactory.h"
#include "brokers/RDbBroker.h"
#include "brokers/RDbQuery.h"
#include "platform/corelib/RDir.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/database/RRtcDataBasePaths.h"
#include "rtcbusiness/shared/database/RRtcDataBaseTable.h"

namespace Zq {
namespace RAppBusiness {

std::string dataBaseDriverName(int type)
{
    static const char *const names[] = {"QDB2",  "QIBASE",  "QMYSQL",   "QOCI", "QODBC",
                                        "QPSQL", "QSQLITE", "QSQLITE2", "QTDS"};
    // The nine names give valid types 0 to 8, so -1 and 9 both return an empty string.
    if (type < 0 || type >= int(sizeof(names) / sizeof(names[0])))
        return std::string();
    return names[type];
}

RRtcDataBase::RRtcDataBase(RDataBaseFactory *factory, const std::string &connectionName)
    : m_factory(factory)
{
    // Without a factory the connection stays null, and openDataBaseFile and createTables then
    // return false.
    if (m_factory)
        m_connection = m_factory->createDataBase(dataBaseDriverName(6), connectionName);
}

RRtcDataBase::~RRtcDataBase()
{
    {
        // Table objects go before the connection, because the derived classes construct them with
        // a pointer to this database.
        RMutexLocker lock(m_tablesLock);
        m_tables.clear();
        m_retired.clear();
    }
    if (m_connection && m_factory)
        m_factory->destroyDataBase(m_connection);
    delete m_connection;
    m_connection = nullptr;
    m_query.store(nullptr);
}

std::string RRtcDataBase::name()
{
    return "RRtcDataBase";
}

// The base versions open nothing and still report success; a derived class overrides the one it
// supports.
bool RRtcDataBase::init(const std::string &, const std::string &, const std::string &)
{
    return true;
}

bool RRtcDataBase::initNoLogin(const std::string &)
{
    return true;
}

// The registry keeps ownership of the returned pointer. It outlives a replacement, since addTable
// moves the old object to m_retired instead of deleting it.
RRtcDataBaseTable *RRtcDataBase::getTable(const std::string &name)
{
    RMutexLocker lock(m_tablesLock);
    rtraceLog(2, "RRtcDataBase::getTable size{0}: ", m_tables.size());
    for (const auto &entry : m_tables)
        rtraceLog(2, "RRtcDataBase::getTable table name {0}: ", entry.first);
    auto it = m_tables.find(name);
    return it == m_tables.end() ? nullptr : it->second.get();
}

void RRtcDataBase::addTable(RRtcDataBaseTable *table)
{
    if (!table)
        return;
    RMutexLocker lock(m_tablesLock);
    const std::string key = table->name();
    auto it = m_tables.find(key);
    if (it != m_tables.end()) {
        // Adding the registered object again must change nothing: retiring it and then resetting
        // the entry to the same pointer would give it two owners.
        if (it->second.get() == table)
            return;
        m_retired.push_back(std::move(it->second));
        it->second.reset(table);
        return;
    }
    m_tables.emplace(key, std::unique_ptr<RRtcDataBaseTable>(table));
}

bool RRtcDataBase::openDataBaseFile(const std::vector<std::string> &levels,
                                    const std::string &fileName, const std::string &prefix,
                                    const std::string &label, std::string *currentPath)
{
    // All levels are checked before a folder is made, so a bad second level leaves no first-level
    // folder behind.
    std::vector<std::string> safeLevels;
    for (const std::string &level : levels) {
        if (level.empty())
            return false;
        const std::string safe = safeFolderComponent(level);
        if (safe.empty()) {
            rtraceLog(4, prefix + " refused db folder name: {0}", level);
            return false;
        }
        safeLevels.push_back(safe);
    }
    const std::string sep = RDir::separator();
    const std::string root = dataBaseRootPath();
    static const char *const stepNames[] = {"level1", "level2", "level3"};
    auto makeStep = [&](const std::string &path, const std::string &step) {
        // Zero means success for both exist and mkDirs.
        if (RDir::exist(path.c_str()) != 0) {
            rtraceLog(4, prefix + " db " + step + " path not exist path: {0}", path);
            if (RDir::mkDirs(path.c_str()) != 0) {
                rtraceLog(4, prefix + " create db " + step + " path failed!!!!!");
                return false;
            }
        }
        return true;
    };
    if (!makeStep(root, "root"))
        return false;
    std::string path = root;
    // The bound of 3 matches stepNames. Levels {"a", "b"}, if left unchanged by
    // safeFolderComponent, make root/a and then root/a/b.
    for (std::size_t i = 0; i < safeLevels.size() && i < 3; ++i) {
        path += sep + safeLevels[i];
        if (!makeStep(path, stepNames[i]))
            return false;
        // Each level is tested before the next is created beneath it, so no deeper folder is made
        // through one that leads out of the root.
        if (!folderStaysUnder(root, path)) {
            rtraceLog(4, prefix + " db folder leaves the db root: {0}", path);
            return false;
        }
    }
    const std::string filePath = path + sep + fileName;
    if (!m_connection)
        return false;
    m_connection->r_setDatabaseName(filePath);
    if (m_connection->r_isOpen()) {
        // False also covers the file that is already open: callers then skip their create step,
        // and the registered tables and query stay as they are.
        if (!currentPath || *currentPath == filePath)
            return false;
        m_connection->r_close();
        // Clearing the query here lets the null test after r_open pick up the one made for the new
        // file.
        m_query.store(nullptr);
    }
    const bool ok = m_connection->r_open();
    if (ok) {
        rtraceLog(4, prefix + " create " + label + " success, db path:{0}", filePath);
        if (currentPath)
            *currentPath = filePath;
        m_connection->r_createQuery();
        if (!m_query.load())
            m_query.store(m_connection->r_query());
    } else {
        rtraceLog(4, prefix + " create " + label + " failed!!!, error:{0}, dbname:{1}",
                  m_connection->r_lastError(), filePath);
    }
    return ok;
}

bool RRtcDataBase::createTables(const std::vector<std::string> &statements,
                                const std::string &transactionLine, const std::string &commitLine)
{
    // One load serves the whole run, so every statement uses the same query object even if m_query
    // changes meanwhile.
    RDbQuery *const query = m_query.load();
    if (!m_connection || !query)
        return false;
    rtraceLog(2, transactionLine);
    if (!m_connection->r_transaction())
        return false;
    bool allRan = true;
    // r_exec stands left of && so that it runs even after a failure: results true, false, true
    // still execute all three and leave allRan false.
    for (const std::string &statement : statements)
        allRan = query->r_exec(statement) && allRan;
    bool committed = false;
    if (allRan) {
        rtraceLog(0, commitLine);
        committed = m_connection->r_commit();
    }
    // Reached for a failed statement and for a failed commit alike, so neither leaves the
    // transaction open without a rollback attempt.
    if (!committed)
        m_connection->r_rollback();
    return committed;
}

} // namespace RAppBusiness
} // namespace Zq
