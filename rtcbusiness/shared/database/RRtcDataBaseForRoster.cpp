#include "rtcbusiness/shared/database/RRtcDataBaseForRoster.h"

#include "brokers/RDbQuery.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/database/RRtcDataBaseTableForRoster.h"
#include "rtcbusiness/shared/database/RRtcDataBaseTableForRosterV2.h"
#include "rtcbusiness/shared/database/RRtcSqlStatements.h"

#include <vector>

namespace Zq {
namespace RAppBusiness {

RRtcDataBaseForRoster::RRtcDataBaseForRoster(RDataBaseFactory *factory,
                                             const std::string &connectionName)
    : RRtcDataBase(factory, connectionName)
{}

RRtcDataBaseForRoster::~RRtcDataBaseForRoster() = default;

std::string RRtcDataBaseForRoster::name()
{
    return "RRtcDataBaseForRoster";
}

bool RRtcDataBaseForRoster::init(const std::string &folder, const std::string &appid,
                                 const std::string &)
{
    if (m_version.empty())
        return createDB(folder, appid) && createTable();
    return createDB_V2(folder, appid) && createTable_V2();
}

void RRtcDataBaseForRoster::setVersion(const std::string &version)
{
    m_version = version;
}

RRtcDataBaseTableForRoster *RRtcDataBaseForRoster::getRosterTable()
{
    rtraceLog(1, "RRtcDataBaseForRoster::getRosterTable: start");
    RRtcDataBaseTable *table = getTable("roster");
    if (!table)
        rtraceLog(4, "RRtcDataBaseForRoster::getRosterTable: not found");
    rtraceLog(1, "RRtcDataBaseForRoster::getRosterTable: end");
    return dynamic_cast<RRtcDataBaseTableForRoster *>(table);
}

RRtcDataBaseTableForRosterV2 *RRtcDataBaseForRoster::getRosterTableV2()
{
    return dynamic_cast<RRtcDataBaseTableForRosterV2 *>(getTable("rosterV2"));
}

void RRtcDataBaseForRoster::setMySuid(int suid)
{
    if (m_version.empty()) {
        if (RRtcDataBaseTableForRoster *table = getRosterTable())
            table->setMySuid(suid);
    } else if (RRtcDataBaseTableForRosterV2 *table = getRosterTableV2()) {
        table->setMySuid(suid);
    }
}

bool RRtcDataBaseForRoster::createDB(const std::string &folder, const std::string &appid)
{
    return openDataBaseFile({folder, appid}, "roster.db", "RRtcDataBaseForRoster", "rosterdb",
                            &m_currentPath);
}

bool RRtcDataBaseForRoster::createDB_V2(const std::string &folder, const std::string &appid)
{
    return openDataBaseFile({folder, appid}, "rosterV2.db", "RRtcDataBaseForRoster:createDB_V2",
                            "rosterdb", &m_currentPath);
}

bool RRtcDataBaseForRoster::createTable()
{
    const bool ok = createTables({sqlCreateRosterTable(), sqlCreateRosterGroupTable(),
                                  sqlCreateRosterMemberTable(), sqlCreateRosterGroupMemberTable()},
                                 "RRtcDataBaseForRoster::createTable:r_transaction",
                                 "RRtcDataBaseForRoster::createTable:r_commit");
    if (ok)
        addTable(new RRtcDataBaseTableForRoster(this));
    return ok;
}

bool RRtcDataBaseForRoster::createTable_V2()
{
    const bool ok =
        createTables({sqlCreateRosterTableV2(), sqlCreateRosterGroupTableV2(),
                      sqlCreateRosterMemberTableV2(), sqlCreateRosterGroupMemberTableV2(),
                      sqlCreateRosterGroupMemberByMidIndexV2(), sqlSetRosterPageCacheV2()},
                     "RRtcDataBaseForRoster::createTable_V2:r_transaction",
                     "RRtcDataBaseForRoster::createTable_V2:r_commit");
    // The search index is built once for a file written without it. It only speeds the search
    // up, so a file it cannot be added to (no room, no right to write, the file busy, its name
    // taken by a table) is still opened and searched without it; it is tried again at the next
    // open, which is soon enough for a speed-up. An index of that name on other columns (an
    // older or foreign file) would be forced on the search and give its rows in another order,
    // so it is replaced.
    if (ok) {
        std::vector<std::string> statements;
        if (searchIndexHasOtherShape())
            statements.push_back(sqlDropRosterMemberSearchIndexV2());
        statements.push_back(sqlCreateRosterMemberSearchIndexV2());
        if (!createTables(statements,
                          "RRtcDataBaseForRoster::createTable_V2:search index r_transaction",
                          "RRtcDataBaseForRoster::createTable_V2:search index r_commit"))
            rtraceLog(4,
                      "RRtcDataBaseForRoster::createTable_V2 the search index could not be added");
    }
    if (ok)
        addTable(new RRtcDataBaseTableForRosterV2(this));
    return ok;
}

bool RRtcDataBaseForRoster::searchIndexHasOtherShape()
{
    RDbQuery *const q = query();
    if (!q || !q->r_exec(sqlSelectRosterMemberSearchIndexShapeV2()) || !q->r_next())
        return false;
    if (q->r_isNull(0))
        return false;
    const bool same = q->r_value(0) == sqlRosterMemberSearchIndexTableV2() &&
                      q->r_value(1) == sqlRosterMemberSearchIndexColumnsV2();
    if (!same)
        rtraceLog(3, "RRtcDataBaseForRoster::createTable_V2 the search index {0}({1}) is replaced",
                  q->r_value(0), q->r_value(1));
    return !same;
}

} // namespace RAppBusiness
} // namespace Zq
