#pragma once

#include "messages/RAddrBookLimitOptions_t.h"
#include "messages/RGroupListNew_t.h"
#include "messages/RGroupMapNew_t.h"
#include "messages/RGroupPathOptions_t.h"
#include "messages/RMemberListNew_t.h"
#include "messages/RRosterGroupNew_t.h"
#include "messages/RRosterGroupsMembers_treeData_t.h"
#include "messages/RRosterGroupsRestful_Response_t.h"
#include "messages/RRosterGroups_t.h"
#include "messages/RRosterListNew_t.h"
#include "messages/RRosterMemberNewOptions_t.h"
#include "messages/RRosterMembersRestful_Response_t.h"
#include "messages/RRosterOptionsNew_t.h"
#include "messages/RRosterSubGroup_Options_t.h"
#include "messages/RRostersRestful_Response_t.h"
#include "messages/RRostersTreeData_t.h"
#include "messages/RSearchMembers_t.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/shared/database/RRtcDataBaseTable.h"
#include "rtcshared_export.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Zq {

class RDbBroker;
class RDbQuery;

// The highest group the user may see above one of the own groups: its index in the own
// group's path and its id.
struct UpperMaxGroupInfo
{
    int upperIndex = 0;
    int upperMaxGid = 0;
};

namespace RAppBusiness {

class RRtcDataBaseTableForRosterV2Probe;

// The store of the version-2 address book (rosterV2.db): rosters, their group trees and their
// members, with caches of query results and the logged-in user's own place in every tree for
// the visibility limits.
//
// It is written on the thread that applies REST answers and read by address-book queries on
// their callers' threads. Every operation holds `_lock` for its whole run, the look-up of a
// cached answer included, so a query never sees a cache or the query object half-way through
// a write.
class RTCSHARED_EXPORT RRtcDataBaseTableForRosterV2 : public RRtcDataBaseTable
{
public:
    enum eTimeStampType { eTimeStampGroup = 0, eTimeStampMember = 1 };

    explicit RRtcDataBaseTableForRosterV2(RRtcDataBase *owner = nullptr);
    ~RRtcDataBaseTableForRosterV2() override;
    RRtcDataBaseTableForRosterV2(const RRtcDataBaseTableForRosterV2 &) = delete;
    RRtcDataBaseTableForRosterV2 &operator=(const RRtcDataBaseTableForRosterV2 &) = delete;

    std::string name() const override;

    // ---- the own member and the limits
    void setMySuid(int suid) ZQ_EXCLUDES(_lock);
    bool setRosterLimitOptions(const slothjson::RAddrBookLimitOptions_t &options)
        ZQ_EXCLUDES(_lock);
    void clearData() ZQ_EXCLUDES(_lock);
    void clearRosterLimitData() ZQ_EXCLUDES(_lock);

    // ---- writes
    bool insertRosters(const slothjson::RRostersRestful_Response_t &answer) ZQ_EXCLUDES(_lock);
    bool updateRosters(const std::vector<slothjson::RRosterOptionsNew_t> &rosters)
        ZQ_EXCLUDES(_lock);
    void updateRosterFinishes(const std::string &rid, bool a, bool b, bool c) ZQ_EXCLUDES(_lock);
    bool insertRosterGroups(const slothjson::RRosterGroupsRestful_Response_t &answer)
        ZQ_EXCLUDES(_lock);
    bool updateRosterGroups(const std::string &rid, std::int64_t timestamp,
                            const std::vector<slothjson::RRosterGroupNew_t> &groups)
        ZQ_EXCLUDES(_lock);
    bool insertRosterMembers(const slothjson::RRosterMembersRestful_Response_t &answer)
        ZQ_EXCLUDES(_lock);
    bool updateMembers(const std::string &rid, std::int64_t timestamp,
                       const std::vector<slothjson::RRosterMemberNewOptions_t> &members)
        ZQ_EXCLUDES(_lock);
    bool removeRoster(const std::string &rid) ZQ_EXCLUDES(_lock);
    // The newest group or member timestamp of the whole file, compared as numbers; -1 on a
    // failure, 0 for an empty table.
    std::int64_t getTimeStampByType(eTimeStampType type) ZQ_EXCLUDES(_lock);
    // The same for one roster, whose increments are asked for with its own timestamps.
    std::int64_t getTimeStampByType(eTimeStampType type, const std::string &rid) ZQ_EXCLUDES(_lock);

    // ---- listings
    slothjson::RRosterListNew_t getRosters(const bool &waitForLock) ZQ_EXCLUDES(_lock);
    std::vector<std::string> getRosters_forCache() ZQ_EXCLUDES(_lock);
    std::vector<std::string> getAllRosterId() ZQ_EXCLUDES(_lock);
    bool getAllRosterEnable() ZQ_EXCLUDES(_lock);
    std::map<std::string, slothjson::RGroupListNew_t> getAllGroups() ZQ_EXCLUDES(_lock);
    slothjson::RGroupListNew_t getGroupsByRosterId(const std::string &rid);

    // ---- queries
    slothjson::RMemberListNew_t getMembersByRosterIdAndGroupId(const std::string &rid,
                                                               const int &gid, bool waitForLock)
        ZQ_EXCLUDES(_lock);
    std::vector<slothjson::RRosterGroups_t>
    getSubGroupsByRosterIdAndParentId(const std::string &rid, const int &pid,
                                      const bool &needMember) ZQ_EXCLUDES(_lock);
    slothjson::RGroupMapNew_t
    getSubGroupsByRosterIdAndParentIdNoMember(const std::string &rid, const int &pid,
                                              int upperMaxGid, bool onlyUpperMax)
        ZQ_EXCLUDES(_lock);
    slothjson::RSearchMembers_t searchMembers(const std::string &key) ZQ_EXCLUDES(_lock);
    slothjson::RRostersTreeData_t getRostersTreeData() ZQ_EXCLUDES(_lock);
    std::map<std::string, slothjson::RMemberListNew_t> getAllMembers() ZQ_EXCLUDES(_lock);
    std::map<std::string, slothjson::RMemberListNew_t> getAllMembersNoDuplicates()
        ZQ_EXCLUDES(_lock);

private:
    friend class RRtcDataBaseTableForRosterV2Probe;

    struct Sql
    {
        RDbBroker *connection = nullptr;
        RDbQuery *query = nullptr;
        explicit operator bool() const { return connection && query; }
    };
    Sql sql();

    void clearDataLocked() ZQ_REQUIRES(_lock);
    void clearRosterLimitDataLocked() ZQ_REQUIRES(_lock);
    void clearQueryCaches() ZQ_REQUIRES(_lock);
    static bool addrBookLimitOptionsIsChanged(const slothjson::RAddrBookLimitOptions_t &a,
                                              const slothjson::RAddrBookLimitOptions_t &b);
    void resetMyRosterInfo() ZQ_REQUIRES(_lock);
    void resetMyRosterIdAndPidByMid() ZQ_REQUIRES(_lock);
    UpperMaxGroupInfo getUpperMaxGroupId(std::string key) ZQ_REQUIRES(_lock);
    int findGroupLevelByRidGid(std::string rid, int gid) ZQ_REQUIRES(_lock);
    bool getMyRosterGroupsFromRosterGroupMemberByMid(int mid) ZQ_REQUIRES(_lock);
    int getPidFromRosterGroupByRidAndGid(const std::string &rid, const int &gid) ZQ_REQUIRES(_lock);
    std::map<std::string, slothjson::RGroupPathOptions_t> getMyGroupPathOptions()
        ZQ_REQUIRES(_lock);

    bool searchFromRosterByRid(const std::string &rid) ZQ_REQUIRES(_lock);
    bool searchFromRosterGroupByRid(const std::string &rid) ZQ_REQUIRES(_lock);
    bool searchFromRosterGroupByRidAndGid(const std::string &rid, const int &gid)
        ZQ_REQUIRES(_lock);
    bool searchFromRosterGroupMemberByRid(const std::string &rid) ZQ_REQUIRES(_lock);
    bool searchFromRosterGroupMemberByRidAndGid(const std::string &rid, const int &gid)
        ZQ_REQUIRES(_lock);
    bool searchFromRosterGroupMemberByRidGidAndMid(const std::string &rid, const int &gid,
                                                   const int &mid) ZQ_REQUIRES(_lock);
    bool searchFromRosterMemberByRid(const std::string &rid) ZQ_REQUIRES(_lock);
    bool searchFromRosterMemberByRidAndMid(const std::string &rid, const int &mid)
        ZQ_REQUIRES(_lock);

    bool removeRosterLocked(const std::string &rid) ZQ_REQUIRES(_lock);
    std::int64_t newestTimestamp(const std::string &statement, const std::string *rid)
        ZQ_REQUIRES(_lock);
    slothjson::RRosterListNew_t getRostersLocked() ZQ_REQUIRES(_lock);
    slothjson::RMemberListNew_t membersOfGroupLocked(const std::string &rid, int gid)
        ZQ_REQUIRES(_lock);
    slothjson::RMemberListNew_t getMembersByRosterIdAndGroupIdFromCache(const std::string &rid,
                                                                        const int &gid)
        ZQ_REQUIRES(_lock);
    slothjson::RGroupMapNew_t subGroupsNoMemberLocked(const std::string &rid, int pid,
                                                      int upperMaxGid, bool onlyUpperMax)
        ZQ_REQUIRES(_lock);
    // Reads every group of the roster in one statement and files the children of each group
    // in the sub-group cache, so the walks that follow issue no statement per group.
    void prefillSubGroups(const std::string &rid) ZQ_REQUIRES(_lock);
    void getSubGroupsAndMembers(
        const std::string &rid, int &gid,
        boost::container::map<std::string, slothjson::RRosterGroupsMembers_treeData_t> &nodes,
        std::set<int> &visited, int depth = 0) ZQ_REQUIRES(_lock);
    void getSubMembers(const std::string &rid, int &gid,
                       std::map<std::string, slothjson::RMemberListNew_t> &members,
                       std::set<int> &visited, int depth = 0) ZQ_REQUIRES(_lock);
    // Without `answer` the lists are only kept (the tree reads them from the caches) and the
    // answer is empty.
    std::map<std::string, slothjson::RMemberListNew_t> getAllMembers_V2(bool answer = true)
        ZQ_REQUIRES(_lock);
    std::map<std::string, slothjson::RMemberListNew_t> getAllMembers_V3() ZQ_REQUIRES(_lock);
    std::map<std::string, slothjson::RMemberListNew_t> getAllMembers_V4() ZQ_REQUIRES(_lock);
    static void sortGroups(std::vector<slothjson::RRosterGroupNew_t> &groups);
    static void sortGroups(std::vector<slothjson::RRosterSubGroup_Options_t> &groups);

    slothjson::RRosterListNew_t _rosterList ZQ_GUARDED_BY(_lock);
    std::map<std::string, std::vector<slothjson::RRosterGroups_t>>
        _subGroupsCache ZQ_GUARDED_BY(_lock);
    std::map<std::string, slothjson::RGroupMapNew_t> _subGroupsNoMemberCache ZQ_GUARDED_BY(_lock);
    std::map<std::string, slothjson::RMemberListNew_t> _groupMembersCache ZQ_GUARDED_BY(_lock);
    std::map<std::string, slothjson::RGroupListNew_t> _allGroupsCache ZQ_GUARDED_BY(_lock);
    std::map<std::string, slothjson::RMemberListNew_t> _allMemberMap ZQ_GUARDED_BY(_lock);
    std::map<std::string, slothjson::RMemberListNew_t>
        _allMemberNoDuplicatesMap ZQ_GUARDED_BY(_lock);
    std::vector<std::string> _rosterIds ZQ_GUARDED_BY(_lock);
    // Set when destruction begins; long walks on other threads stop when they see it.
    std::atomic<bool> _haveRealse{false};
    RRecursiveMutex _lock;
    slothjson::RAddrBookLimitOptions_t _limitOptions ZQ_GUARDED_BY(_lock);
    int _mySuid ZQ_GUARDED_BY(_lock) = 0;
    bool _needResetMyInfo ZQ_GUARDED_BY(_lock) = true;
    std::map<std::string, std::vector<int>> _myGroups ZQ_GUARDED_BY(_lock);
    std::map<std::string, slothjson::RGroupPathOptions_t> _myGroupPaths ZQ_GUARDED_BY(_lock);
    std::map<std::string, UpperMaxGroupInfo> _upperMaxGroups ZQ_GUARDED_BY(_lock);
    int _subMaxLevel ZQ_GUARDED_BY(_lock) = -1;
};

} // namespace RAppBusiness
} // namespace Zq
