#pragma once

#include "messages/RMemberList_t.h"
#include "messages/RRostersMapData_t.h"
#include "messages/RRosters_t.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/shared/database/RRtcDataBaseTable.h"
#include "rtcshared_export.h"

#include <string>
#include <vector>

namespace Zq {

class RDbBroker;
class RDbQuery;

namespace RAppBusiness {

// The table object of terminal.db: the terminal address books (rosters) with their groups,
// terminals (members) and links.
//
// Its operations run one at a time under the object's lock, whichever business thread calls.
class RTCSHARED_EXPORT RRtcDataBaseTableForTerminal : public RRtcDataBaseTable
{
public:
    enum eTimeStampType { eTimeStampGroup = 0, eTimeStampMember = 1 };

    explicit RRtcDataBaseTableForTerminal(RRtcDataBase *owner = nullptr);
    RRtcDataBaseTableForTerminal(const RRtcDataBaseTableForTerminal &other);
    RRtcDataBaseTableForTerminal &operator=(const RRtcDataBaseTableForTerminal &other);
    ~RRtcDataBaseTableForTerminal() override;

    std::string name() const override;

    void setMySuid(int suid);
    bool getAllTerminalEnable() ZQ_EXCLUDES(m_lock);
    slothjson::RRosters_t getTerminals() ZQ_EXCLUDES(m_lock);
    std::string getTimeStampByType(int type) ZQ_EXCLUDES(m_lock);
    bool insertTerminals(const slothjson::RRosters_t &rosters) ZQ_EXCLUDES(m_lock);
    bool updateTerminals(const slothjson::RRosters_t &rosters) ZQ_EXCLUDES(m_lock);
    // Replaces every stored terminal roster by `rosters` in one transaction: a failure keeps
    // what was stored.
    bool replaceTerminals(const slothjson::RRosters_t &rosters) ZQ_EXCLUDES(m_lock);
    void updateTerminalFinishes(const std::string &rid) ZQ_EXCLUDES(m_lock);
    bool removeTerminalRoster(const std::string &rid) ZQ_EXCLUDES(m_lock);
    slothjson::RRostersMapData_t getTerminalsTreeData() ZQ_EXCLUDES(m_lock);
    slothjson::RMemberList_t getTerminalsMemberByRidAndGid(const std::string &rid,
                                                           const std::string &gid)
        ZQ_EXCLUDES(m_lock);

    // The roster ids the last getAllTerminalEnable read.
    std::vector<std::string> rosterIds() ZQ_EXCLUDES(m_lock);

private:
    struct Sql
    {
        RDbBroker *connection = nullptr;
        RDbQuery *query = nullptr;
        explicit operator bool() const { return connection && query; }
    };
    Sql sql();

    bool searchFromTerminalByRid(RDbQuery *q, const std::string &rid);
    bool searchFromTerminalGroupByRid(RDbQuery *q, const std::string &rid);
    bool searchFromTerminalGroupMemberByRid(RDbQuery *q, const std::string &rid);
    bool searchFromTerminalMemberByRid(RDbQuery *q, const std::string &rid);
    bool searchFromTerminalGroupByRidAndGid(RDbQuery *q, const std::string &rid,
                                            const std::string &gid);
    bool searchFromTerminalGroupMemberByRidAndMid(RDbQuery *q, const std::string &rid,
                                                  const std::string &mid);
    bool searchFromTerminalMemberByRidAndMid(RDbQuery *q, const std::string &rid,
                                             const std::string &mid);

    // The statements of a roster's full insert, inside the caller's transaction; deletes the
    // rows of a roster stored under the same id first. Logs and returns false on a failure.
    bool insertRosterRows(RDbQuery *q, const slothjson::RRoster_t &roster) ZQ_REQUIRES(m_lock);
    // Deletes one roster's rows, inside the caller's transaction.
    bool deleteRosterRows(RDbQuery *q, const std::string &rid, const char *operation)
        ZQ_REQUIRES(m_lock);

    bool removeTerminalRosterLocked(const std::string &rid) ZQ_REQUIRES(m_lock);

    RRecursiveMutex m_lock;
    std::vector<std::string> m_rosterIds ZQ_GUARDED_BY(m_lock);
};

} // namespace RAppBusiness
} // namespace Zq
