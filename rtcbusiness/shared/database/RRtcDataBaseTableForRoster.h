#pragma once

#include "messages/RMemberList_t.h"
#include "messages/RRosterList_t.h"
#include "messages/RRosters_t.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/shared/database/RRtcDataBaseTable.h"
#include "rtcshared_export.h"

#include <atomic>
#include <string>
#include <vector>

namespace Zq {

class RDbBroker;
class RDbQuery;

namespace RAppBusiness {

// The table object of the version-1 roster.db, registered as "roster". Every login uses
// rosterV2.db; the version-1 file is only opened by a roster database without a version.
//
// Operations run one at a time under the object's lock.
class RTCSHARED_EXPORT RRtcDataBaseTableForRoster : public RRtcDataBaseTable
{
public:
    enum eTimeStampType { eTimeStampGroup = 0, eTimeStampMember = 1 };

    explicit RRtcDataBaseTableForRoster(RRtcDataBase *owner = nullptr);
    ~RRtcDataBaseTableForRoster() override;
    RRtcDataBaseTableForRoster(const RRtcDataBaseTableForRoster &) = delete;
    RRtcDataBaseTableForRoster &operator=(const RRtcDataBaseTableForRoster &) = delete;

    std::string name() const override;
    void setMySuid(int suid);

    // The newest group or member timestamp (as numbers); "" while a write runs or on a failure,
    // "0" for an empty table.
    std::string getTimeStampByType(int type) ZQ_EXCLUDES(m_lock);
    bool insertRosters(const slothjson::RRosterList_t &list) ZQ_EXCLUDES(m_lock);
    bool insertRosters(const slothjson::RRosters_t &rosters) ZQ_EXCLUDES(m_lock);
    bool updateRosters(const slothjson::RRosters_t &rosters) ZQ_EXCLUDES(m_lock);
    bool updateRostersGroups(const std::string &rid,
                             const std::vector<slothjson::RRosterGroup_t> &groups)
        ZQ_EXCLUDES(m_lock);
    bool updateRosterMember(const std::string &rid, const slothjson::RRosterMember_t &member)
        ZQ_EXCLUDES(m_lock);
    bool updateRosterMembers(const std::string &rid, const slothjson::RMemberList_t &list)
        ZQ_EXCLUDES(m_lock);
    bool removeRoster(const std::string &rid) ZQ_EXCLUDES(m_lock);

    std::vector<std::string> getAllRosterId() ZQ_EXCLUDES(m_lock);
    slothjson::RRosters_t getRosters() ZQ_EXCLUDES(m_lock);
    slothjson::RRosters_t getRosters_V2() ZQ_EXCLUDES(m_lock);
    slothjson::RMemberList_t getRostersMemberByRidAndGid(const std::string &rid,
                                                         const std::string &gid)
        ZQ_EXCLUDES(m_lock);

    static void sortGroups(std::vector<slothjson::RRosterGroup_t> &groups);

private:
    struct Sql
    {
        RDbBroker *connection = nullptr;
        RDbQuery *query = nullptr;
        explicit operator bool() const { return connection && query; }
    };
    Sql sql();

    bool exists(RDbQuery *q, const std::string &statement, const std::string &rid,
                const std::string *key, const char *keyColumn, const std::string &failText);
    // One member's change inside the caller's transaction; `texts` are the operation's three
    // failure texts (member statement, links delete, link insert).
    bool memberChange(RDbQuery *q, const std::string &rid, const slothjson::RRosterMember_t &m,
                      const char *const texts[3]) ZQ_REQUIRES(m_lock);
    bool groupChange(RDbQuery *q, const std::string &rid, const slothjson::RRosterGroup_t &g,
                     bool insertStatusZero, bool retryWithoutOrderno, const char *failText,
                     const char *retryText) ZQ_REQUIRES(m_lock);
    bool insertLinks(RDbQuery *q, const std::string &rid, const slothjson::RRosterMember_t &m);

    RRecursiveMutex m_lock;
    // Set while a write runs; getTimeStampByType answers "" meanwhile. Cleared when the
    // write ends, however it ends.
    std::atomic<bool> m_busy{false};
};

} // namespace RAppBusiness
} // namespace Zq
