/*
 * Opens terminal.db through the base class, creates its four tables and registers one table object
 * that works on them. init must succeed before getTerminalTable finds anything. A later init for
 * another folder or application moves the same connection to the new file and replaces the table
 * object.
 */
#include "rtcbusiness/shared/database/RRtcDataBaseForTerminalRoster.h"

#include "rtcbusiness/shared/database/RRtcDataBaseTableForTerminal.h"
#include "rtcbusiness/shared/database/RRtcSqlStatements.h"

namespace Zq {
namespace RAppBusiness {

RRtcDataBaseForTerminalRoster::RRtcDataBaseForTerminalRoster(RDataBaseFactory *factory,
                                                             const std::string &connectionName)
    : RRtcDataBase(factory, connectionName)
{}

RRtcDataBaseForTerminalRoster::~RRtcDataBaseForTerminalRoster() = default;

std::string RRtcDataBaseForTerminalRoster::name()
{
    return "RRtcDataBaseForTerminalRoster";
}

// Tables are created only when the open succeeded; the account plays no part in the path.
bool RRtcDataBaseForTerminalRoster::init(const std::string &folder, const std::string &appid,
                                         const std::string &)
{
    return createDB(folder, appid) && createTable();
}

RRtcDataBaseTableForTerminal *RRtcDataBaseForTerminalRoster::getTerminalTable()
{
    // Null when nothing is registered under "terminal" or the entry has another type.
    return dynamic_cast<RRtcDataBaseTableForTerminal *>(getTable("terminal"));
}

// Without a registered table the value is dropped, not remembered, so call this after init.
void RRtcDataBaseForTerminalRoster::setMySuid(int suid)
{
    if (RRtcDataBaseTableForTerminal *table = getTerminalTable())
        table->setMySuid(suid);
}

bool RRtcDataBaseForTerminalRoster::createDB(const std::string &folder, const std::string &appid)
{
    // The file lands in root/folder/appid, and passing m_currentPath is what permits a move to
    // another file.
    return openDataBaseFile({folder, appid}, "terminal.db", "RRtcDataBaseForTerminalRoster",
                            "rosterdb", &m_currentPath);
}

bool RRtcDataBaseForTerminalRoster::createTable()
{
    const bool ok =
        createTables({sqlCreateTerminalTable(), sqlCreateTerminalGroupTable(),
                      sqlCreateTerminalMemberTable(), sqlCreateTerminalGroupMemberTable()},
                     "RRtcDataBaseForTerminalRoster::createTable:r_transaction",
                     "RRtcDataBaseForTerminalRoster::createTable:r_commit");
    // Registered only after the commit, so a failed creation leaves any earlier table object in
    // place.
    if (ok)
        addTable(new RRtcDataBaseTableForTerminal(this));
    return ok;
}

} // namespace RAppBusiness
} // namespace Zq
