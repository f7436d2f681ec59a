/*
 * Keeps address books, their groups, members and member-to-group links in a database, and answers
 * listings, sub-group reads, whole trees and name searches from it. A write of books, groups or
 * members runs in one transaction under _lock and, once committed, drops the caches the reads
 * fill. The user's id and the limit options are turned by resetMyRosterInfo into paths and a depth
 * limit that cut the scoped reads. getRostersTreeData fills the sub-group and group-member caches
 * before it walks them, so its steps depend on their order. The destructor raises _haveRealse so
 * that long reads can stop early.
 */
#include "rtcbusiness/shared/database/RRtcDataBaseTableForRosterV2.h"

#include "brokers/RDbBroker.h"
#include "brokers/RDbQuery.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RStringUtil.h"
#include "rtcbusiness/shared/database/RRtcDataBase.h"
#include "rtcbusiness/shared/database/RRtcSqlStatements.h"
#include "rtcbusiness/shared/database/private/RRtcRows.h"
#include "rtcbusiness/shared/database/private/RRtcStatement.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zq {
namespace RAppBusiness {

using namespace slothjson;

namespace {

// Group walks follow parent ids from the service; a chain longer than this is a cycle or
// garbage, never a real tree.
constexpr int kMaxGroupDepth = 4096;

// The tree and member walks recurse once per level of the tree; a chain of parent ids deeper
// than this is garbage, and following it would exhaust the calling thread's stack.
constexpr int kMaxWalkDepth = 1024;

// The cast drops the sign: 7 gives "7", while -1 gives "18446744073709551615". Cache keys and
// stored time stamps both go through here, so code that looks up a key must build it through this
// function too, or a negative id would miss its entry.
std::string idText(std::int64_t id)
{
    return std::to_string(static_cast<std::uint64_t>(id));
}

// Book "12" and group 7 give "12-7"; the book's root is group 0, so its key is "12-0". The
// group-member cache, the own-group paths and the upper-group memo share this form.
std::string groupKey(const std::string &rid, int gid)
{
    return rid + "-" + idText(gid);
}

// Decides what an incoming status does to a row: 1 and 2 store or update it. With any other value
// a stored row is deleted, and a row that is not stored is left out; 3 is then passed over
// silently, other values are logged.
bool keepsRow(int status)
{
    return status == 1 || status == 2;
}

// Where a statement's member columns are; -1 for one it does not hold.
struct MemberColumns
{
    // Zero-based positions in the order of the statement's select list. The constants below fill
    // the fields by position, so a new field or a changed select list must be carried through each
    // of them. Only gid is tested for -1 by readMember; the other fields are used as they stand
    // and need a real column.
    int mid, name, account, type, phone, email, sculptureUrl, createdata, currentPage, status,
        timestamp, gid, visibility, orderno;
};
// sqlSelectRosterGroupMembersJoinedV2 (the link's group is the one asked for)
constexpr MemberColumns kMembersOfGroup{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -1, 15, 16};
// sqlSelectRosterMembersJoinedV2
constexpr MemberColumns kMembersOfRoster{0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 6, 7, 8, 9};
// sqlSearchRosterMembersByNameV2 (the link's group is answered as a group record)
constexpr MemberColumns kFoundMembers{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1, 13, 12};
// The search row's group column is kept out of kFoundMembers, whose gid is -1, so that readMember
// leaves the entry's own groupId at the value passed in. searchMembers reads this column itself
// and looks the id up among the book's groups.
constexpr int kFoundMemberGid = 11;

// One member entry of a member-and-link row, read into `m`; `gid` where the statement has no
// group column. True when the row has a link number (a member without a link has none).
bool readMember(RRtcRows &row, const MemberColumns &c, int gid, RRosterMemberNew_t &m)
{
    // The id is written twice, into the entry and into its options, and both must agree because
    // later code uses either: the writes bind options.id, while getAllMembers_V3 looks details up
    // by the entry's id.
    m.id = row.toInt(c.mid);
    RRosterMemberNewOptions_t &o = m.options;
    o.id = m.id;
    // With kMembersOfRoster the group comes from column 7 of the row; with kMembersOfGroup and
    // kFoundMembers the position is -1 and the caller's gid is taken instead.
    o.groupId = c.gid >= 0 ? row.toInt(c.gid) : gid;
    row.readText(c.name, o.name);
    row.readText(c.account, o.account);
    row.readText(c.phone, o.phone);
    row.readText(c.email, o.email);
    row.readText(c.sculptureUrl, o.sculptureUrl);
    row.readText(c.createdata, o.createdata);
    row.readText(c.currentPage, o.currentPage);
    o.invisible = row.toInt(c.visibility);
    o.type = row.toInt(c.type);
    // The member table is given the status as a number, but the record carries it as text, so a 2
    // read here becomes "2". bindMemberRow does the opposite conversion when the record is
    // written.
    o.status = std::to_string(row.toInt(c.status));
    o.timestamp = row.toInt64(c.timestamp);
    // The result matters to searchMembers alone, which puts rows without a link number ahead of
    // numbered ones; memberFromRow discards it.
    return row.readInt(c.orderno, o.orderno);
}

// For callers that keep the rows in the order the statement gives them and so do not need to know
// whether a link number was present. The gid has an effect only for layouts without a group
// column.
RRosterMemberNew_t memberFromRow(RRtcRows &row, const MemberColumns &c, int gid)
{
    RRosterMemberNew_t m;
    readMember(row, c, gid, m);
    return m;
}

// Where a statement's group columns are; -1 for one it does not hold.
struct GroupColumns
{
    // Filled by position, like the member columns. groupFromRow tests only pid and timestamp for
    // -1, so a layout may leave out those two and no other.
    int gid, pid, name, visibility, status, timestamp, orderno;
};
// sqlSelectRosterGroupsByRidV2
constexpr GroupColumns kGroupsOfRoster{0, 1, 2, 3, 4, 5, 6};
// The same rows for the member search, which answers a group without its time stamp.
constexpr GroupColumns kGroupsOfFoundMembers{0, 1, 2, 3, 4, -1, 6};
// sqlSelectRosterSubGroupsByRidAndPidV2 and sqlSelectFirstRosterSubGroupByRidAndPidV2 (the
// parent is the one asked for)
constexpr GroupColumns kSubGroups{1, -1, 3, 4, 5, 6, 7};

// The one reader of a group row; `parentId` where the statement's parent is not taken.
RRosterGroupNew_t groupFromRow(RRtcRows &row, const GroupColumns &c, int parentId)
{
    RRosterGroupNew_t g;
    g.id = row.toInt(c.gid);
    // The sub-group statements do not return the parent, since it is what they were asked for, so
    // the caller passes it. For kGroupsOfRoster the parent is column 1 and parentId is ignored.
    g.parentId = c.pid >= 0 ? row.toInt(c.pid) : parentId;
    g.name = row.text(c.name);
    g.visibility = row.toInt(c.visibility);
    g.status = row.toInt(c.status);
    g.orderNo = row.toInt(c.orderno);
    // Without a time stamp column the record keeps its default. The member search relies on this
    // to hand out groups without a stamp.
    if (c.timestamp >= 0)
        g.timestamp = row.toInt64(c.timestamp);
    return g;
}

// A statement of a read or write failed: the line goes to the log with the error, and the
// transaction is rolled back.
template <typename... Args>
void failRead(RDbBroker *connection, const std::string &line, const Args &...args)
{
    // The caller has already evaluated the error text as an argument, so the logged error is that
    // of the failed statement and not of the rollback that follows. The transaction must still be
    // open when this is called.
    rtraceLog(4, line, args...);
    connection->r_rollback();
}

// The larger page cache a read of the whole book wants, on the connection the read runs on:
// every thread has a connection of its own, and the one the file was opened on is only the
// first. Setting it again costs one short statement per read, less than remembering which
// connections have it. Bound: up to 32 MiB for each thread's connection, and only as pages are
// read.
void usePageCache(RRtcReader &reader)
{
    // The setting affects speed and not the answer, so a failure is logged at a low level and the
    // read goes on with the cache size it has.
    const std::unique_ptr<RRtcRows> rows = reader.run(sqlSetRosterPageCacheV2(), {});
    rows->next();
    if (!rows->ok())
        rtraceLog(2, "RRtcDataBaseTableForRosterV2 page cache not set, err: {0}", rows->error());
}

// The errors of the search statement that mean the file has no usable search index (SQLite's
// own words): the search then runs without it.
bool searchIndexMissing(const std::string &error)
{
    // A match on either text makes searchMembers run its second statement, which does without the
    // index. Any other error gives false, and the search is then reported as failed.
    return error.find("no such index") != std::string::npos ||
           error.find("no query solution") != std::string::npos;
}

// Orders by parent, then by order number, then by id. Within parent 0, order number 5 with id 9
// comes before order number 6 with id 2. The id settles equal order numbers, which gives a fixed
// order even though std::sort is not stable.
bool groupBefore(const RRosterGroupNew_t &a, const RRosterGroupNew_t &b)
{
    return std::make_tuple(a.parentId, a.orderNo, a.id) <
           std::make_tuple(b.parentId, b.orderNo, b.id);
}

} // namespace

// ---- lifecycle ---------------------------------------------------------------------------

RRtcDataBaseTableForRosterV2::RRtcDataBaseTableForRosterV2(RRtcDataBase *owner)
    : RRtcDataBaseTable(owner)
{
    RRecursiveMutexLocker lock(_lock);
    clearDataLocked();
}

RRtcDataBaseTableForRosterV2::~RRtcDataBaseTableForRosterV2()
{
    // Raised before the lock is asked for. The loops read this atomic flag without needing the
    // lock to change hands, so a long walk on another thread ends at its next test; with the two
    // steps swapped, destruction would wait for the whole walk.
    _haveRealse.store(true);
    // Waits for an operation still running on another thread to see the flag and finish.
    RRecursiveMutexLocker lock(_lock);
    clearRosterLimitDataLocked();
    clearDataLocked();
}

std::string RRtcDataBaseTableForRosterV2::name() const
{
    return "rosterV2";
}

// Fetched afresh by each operation and not stored: every thread has its own connection, so a kept
// pair could belong to another thread. Without an owning database both pointers stay null and the
// callers' test of the pair fails.
RRtcDataBaseTableForRosterV2::Sql RRtcDataBaseTableForRosterV2::sql()
{
    Sql s;
    RRtcDataBase *owner = dataBase();
    if (owner) {
        s.connection = owner->dbBroker();
        s.query = owner->dbQuery();
    }
    return s;
}

// Drops what is derived from group, member and link rows. The book list and book ids stay, which
// is why group and member writes call this one, while writes that change books call
// clearDataLocked.
void RRtcDataBaseTableForRosterV2::clearQueryCaches()
{
    _subGroupsCache.clear();
    _subGroupsNoMemberCache.clear();
    _groupMembersCache.clear();
    _allGroupsCache.clear();
    _allMemberMap.clear();
    _allMemberNoDuplicatesMap.clear();
}

// The caller holds _lock. Clears the book list and ids in addition to the query caches, so the
// next listing reads the tables.
void RRtcDataBaseTableForRosterV2::clearDataLocked()
{
    _rosterList.list.clear();
    clearQueryCaches();
    _rosterIds.clear();
}

void RRtcDataBaseTableForRosterV2::clearData()
{
    RRecursiveMutexLocker lock(_lock);
    clearDataLocked();
}

// The caller holds _lock. The upper-group memo is computed from the own-group paths and the limit
// options, so it has to go together with them. A _subMaxLevel of -1 means no depth limit, since
// the readers apply it only from 0 upwards.
void RRtcDataBaseTableForRosterV2::clearRosterLimitDataLocked()
{
    _myGroups.clear();
    _myGroupPaths.clear();
    _upperMaxGroups.clear();
    _subMaxLevel = -1;
}

void RRtcDataBaseTableForRosterV2::clearRosterLimitData()
{
    RRecursiveMutexLocker lock(_lock);
    clearRosterLimitDataLocked();
}

// Only the first call with a new id has work to do. With scope 1 or 2 the own groups are
// recomputed at once; with another scope the raised flag leaves that to setRosterLimitOptions.
void RRtcDataBaseTableForRosterV2::setMySuid(int suid)
{
    RRecursiveMutexLocker lock(_lock);
    if (suid == _mySuid) {
        _needResetMyInfo = false;
    } else {
        _mySuid = suid;
        _needResetMyInfo = true;
    }
    if (_needResetMyInfo && (_limitOptions.scope == 1 || _limitOptions.scope == 2))
        resetMyRosterInfo();
}

// Compares the scope and the level and limit of both directions. A new option must be added here
// as well, or setRosterLimitOptions would take a change of it for no change and keep the old
// paths.
bool RRtcDataBaseTableForRosterV2::addrBookLimitOptionsIsChanged(const RAddrBookLimitOptions_t &a,
                                                                 const RAddrBookLimitOptions_t &b)
{
    return !(a.scope == b.scope && a.sub.level == b.sub.level && a.sub.limit == b.sub.limit &&
             a.upper.level == b.upper.level && a.upper.limit == b.upper.limit);
}

// True means the options differ from the ones held. When only a reset left over from setMySuid is
// carried out, the answer is still false.
bool RRtcDataBaseTableForRosterV2::setRosterLimitOptions(const RAddrBookLimitOptions_t &options)
{
    RRecursiveMutexLocker lock(_lock);
    if (addrBookLimitOptionsIsChanged(options, _limitOptions)) {
        // The options are stored before the reset because getMyGroupPathOptions reads the scope
        // and the sub level from _limitOptions while it works out the depth limit.
        _limitOptions.scope = options.scope;
        _limitOptions.sub = options.sub;
        _limitOptions.upper = options.upper;
        resetMyRosterInfo();
        return true;
    }
    if (_needResetMyInfo) {
        _needResetMyInfo = false;
        resetMyRosterInfo();
    }
    return false;
}

// The steps build on each other: old paths and caches go first, then the user's groups are loaded,
// then a path is walked up from each of them. Cached sub-group and member lists are dropped too,
// because the limits decide what they contain. The caller holds _lock.
void RRtcDataBaseTableForRosterV2::resetMyRosterInfo()
{
    clearDataLocked();
    clearRosterLimitDataLocked();
    resetMyRosterIdAndPidByMid();
    getMyGroupPathOptions();
}

void RRtcDataBaseTableForRosterV2::resetMyRosterIdAndPidByMid()
{
    getMyRosterGroupsFromRosterGroupMemberByMid(_mySuid);
}

// Finds the topmost group of an own-group path that the limits let the user see, as an index into
// the path and the group id there. Index 0 is the top of the path and the last index is the user's
// own group. With scope 0, or for a key without a path, the default record is returned.
UpperMaxGroupInfo RRtcDataBaseTableForRosterV2::getUpperMaxGroupId(std::string key)
{
    rtraceLog(2,
              "RRtcDataBaseTableForRosterV2::getUpperMaxGroupId begin-----scope: {0}, "
              "upper.level: {1}, upper.limit: {2}, sub.level: {3}, sub.limit: {4}",
              _limitOptions.scope, _limitOptions.upper.level, _limitOptions.upper.limit,
              _limitOptions.sub.level, _limitOptions.sub.limit);
    // Looked up before the scope is considered, which holds because resetMyRosterInfo empties the
    // memo whenever the options or the own groups are replaced.
    auto memo = _upperMaxGroups.find(key);
    if (memo != _upperMaxGroups.end())
        return memo->second;
    UpperMaxGroupInfo info;
    const int scope = _limitOptions.scope;
    auto path = _myGroupPaths.find(key);
    if (scope == 0 || path == _myGroupPaths.end())
        return info;
    const std::vector<int> &paths = path->second.paths;
    const int n = int(paths.size());
    // Scope 1 leaves no room above the own group, so the last entry is the answer: the path {0, 3,
    // 8, 15} gives index 3 and group 15.
    if (scope == 1) {
        if (n <= 0)
            return info;
        info.upperIndex = n - 1;
        info.upperMaxGid = paths[n - 1];
        return info;
    }
    if (scope != 2)
        return info;
    // L counts levels above the own group, and M is the smallest index that may be reached from
    // the top. L is usable from 0 to n - 2; outside that range it sets no bound. A negative M sets
    // no bound either.
    const int L = _limitOptions.upper.level;
    const int M = _limitOptions.upper.limit;
    int i;
    // With the path {0, 3, 8, 15, 20}, n is 5. L = 1 and M = -1 give index 3, group 15. L = 3 and
    // M = 2 give max(1, 2) = 2, group 8. L = -1 and M = 2 give index 2 as well. M = 4 or more
    // stays at index 4, the own group, and when both are negative the index is 0, the top.
    if (M < 0)
        i = (L >= 0 && L <= n - 2) ? n - L - 1 : 0;
    else if (M >= n - 1)
        i = n - 1;
    else
        i = (L < 0 || L > n - 2) ? M : std::max(n - L - 1, M);
    info.upperIndex = i;
    info.upperMaxGid = (i >= 0 && i <= n - 1) ? paths[i] : 0;
    // Only scope 2 results reach this line; the other scopes return earlier and are worked out
    // again on each call.
    _upperMaxGroups[key] = info;
    rtraceLog(2,
              "RRtcDataBaseTableForRosterV2::getUpperMaxGroupId end-------upperIndex: {0}, "
              "upperMaxGid: {1}",
              info.upperIndex, info.upperMaxGid);
    return info;
}

// Gives a group's depth below the root, where group 0 is level 0. It returns -1 when the user has
// no own group in the book or when the parent chain breaks or closes on itself. The depth is found
// by climbing until a group of known level is met, at the cost of one statement per step.
int RRtcDataBaseTableForRosterV2::findGroupLevelByRidGid(std::string rid, int gid)
{
    int level = -1;
    if (gid == 0) {
        level = 0;
    } else {
        auto own = _myGroups.find(rid);
        if (own != _myGroups.end() && !own->second.empty()) {
            // The first own group of the book stands for the user here, as it does in
            // getSubGroupsByRosterIdAndParentId, getRostersTreeData and getAllMembers_V4. These
            // must pick the same one, or levels and starting points would not fit together.
            const int base = own->second.front();
            const std::string key = groupKey(rid, base);
            auto pathIt = _myGroupPaths.find(key);
            const UpperMaxGroupInfo upper = getUpperMaxGroupId(key);
            if (pathIt != _myGroupPaths.end() && !pathIt->second.paths.empty() &&
                upper.upperMaxGid >= 0) {
                const int baseLevel = pathIt->second.level;
                if (gid == base) {
                    level = baseLevel;
                } else if (gid == upper.upperMaxGid) {
                    level = upper.upperIndex;
                } else {
                    // Take the own group 15 at level 3 on the path {0, 3, 8, 15}, with 8 as the
                    // upper group at index 2. Group 40 with parent 22, whose parent is 8, reaches
                    // 8 after two steps, so its level is 2 + 2 = 4.
                    int steps = 0;
                    int current = gid;
                    std::set<int> seen{gid};
                    while (true) {
                        // A -1 comes back for a group that is not stored or a failed statement,
                        // and ends the climb with level -1.
                        current = getPidFromRosterGroupByRidAndGid(rid, current);
                        ++steps;
                        // A parent seen before is a cycle: the group hangs in no tree.
                        if (current == -1 || !seen.insert(current).second ||
                            steps > kMaxGroupDepth) {
                            current = -1;
                            break;
                        }
                        // Three groups have a known level: the upper group, the own group and the
                        // root. Stopping at the first one met saves the rest of the climb.
                        if (current == upper.upperMaxGid || current == base || current == 0)
                            break;
                    }
                    if (current == -1)
                        level = -1;
                    else if (current == upper.upperMaxGid)
                        level = upper.upperIndex + steps;
                    else if (current == base)
                        level = baseLevel + steps;
                    else
                        level = steps;
                }
            }
        }
    }
    return level;
}

// ---- own-group paths ---------------------------------------------------------------------

bool RRtcDataBaseTableForRosterV2::getMyRosterGroupsFromRosterGroupMemberByMid(int mid)
{
    Sql s = sql();
    if (!s || mid < 0)
        return false;
    RDbQuery *q = s.query;
    if (!RRtcStatement(q, sqlSelectRosterGroupMemberGroupsByMidV2()).bind(mid).exec()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForRosterV2 getMyRosterGroupsFromRosterGroupMemberByMid "
                  "failed!!!, mid:{0}, err:{1}",
                  mid, q->r_lastError());
        return false;
    }
    while (q->r_next())
        _myGroups[q->r_value("rid")].push_back(q->r_valueInt("gid"));
    return true;
}

// The answers differ by cause: the stored parent when the group is found, -1 when it is not
// stored, the arguments are unusable or the statement fails, and 0 without a database, which a
// climbing caller takes for the root.
int RRtcDataBaseTableForRosterV2::getPidFromRosterGroupByRidAndGid(const std::string &rid,
                                                                   const int &gid)
{
    if (!dataBase())
        return 0;
    Sql s = sql();
    if (!s || rid.empty() || gid < 0)
        return -1;
    RDbQuery *q = s.query;
    if (!RRtcStatement(q, sqlSelectRosterGroupPidByRidAndGidV2()).bind(rid).bind(gid).exec()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForRosterV2 getPidFromRosterGroupByRidAndGid failed!!!, "
                  "rid:{0}, gid:{1}, err:{2}",
                  rid, gid, q->r_lastError());
        return -1;
    }
    int pid = -1;
    while (q->r_next())
        pid = q->r_valueInt("pid");
    return pid;
}

// Builds each own group's path from the top down and derives the depth limit from it. The groups
// must already be in _myGroups. Climbing runs further statements, which is possible because the
// own groups were read completely before.
std::map<std::string, RGroupPathOptions_t> RRtcDataBaseTableForRosterV2::getMyGroupPathOptions()
{
    for (const auto &entry : _myGroups) {
        const std::string &rid = entry.first;
        for (int g : entry.second) {
            if (rid.empty() || g < 0)
                continue;
            // Parents are put in front, so group 15 below 8, 3 and 0 ends as {0, 3, 8, 15} with
            // level 3. An own group 0 gives {0} and level 0 without a statement. If the row of 8
            // is missing, the path stays {8, 15} and the level is 1.
            std::vector<int> path{g};
            std::set<int> seen{g};
            int c = g;
            while (c > 0) {
                c = getPidFromRosterGroupByRidAndGid(rid, c);
                // A parent already on the path closes a cycle; the chain ends where it is.
                if (c == -1 || !seen.insert(c).second || int(path.size()) > kMaxGroupDepth)
                    break;
                path.insert(path.begin(), c);
            }
            RGroupPathOptions_t options;
            options.level = int(path.size()) - 1;
            options.paths = path;
            // emplace keeps an existing entry, so a group that occurs twice among the own groups
            // keeps its first path.
            _myGroupPaths.emplace(groupKey(rid, g), options);
            // With scope 2, an own group at level 3 and a sub level of 2 put the deepest visible
            // level at 5. Scope 1 has no depth limit, and a negative sub level leaves the value as
            // it was, which is -1 after a reset.
            if (_limitOptions.scope == 1)
                _subMaxLevel = -1;
            else if (_limitOptions.scope == 2 && _limitOptions.sub.level >= 0)
                _subMaxLevel = options.level + _limitOptions.sub.level;
            rtraceLog(1, "RRtcDataBaseTableForRosterV2::getMyGroupPathOptions: group {0} level {1}",
                      g, options.level);
        }
    }
    return _myGroupPaths;
}

// ---- existence checks ----------------------------------------------------------------------

bool RRtcDataBaseTableForRosterV2::searchFromRosterByRid(const std::string &rid)
{
    Sql s = sql();
    if (!s)
        return false;
    RDbQuery *q = s.query;
    if (!RRtcStatement(q, sqlSelectRosterByRid()).bind(rid).exec()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForRosterV2 searchFromRosterByRid failed!!!, rid:{0}, err:{1}",
                  rid, q->r_lastError());
        return false;
    }
    while (q->r_next())
        if (q->r_value("rid") == rid)
            return true;
    return false;
}

// removeRosterLocked uses this to pass over the group table when the book has no groups. One
// matching row is enough, so it returns at the first.
bool RRtcDataBaseTableForRosterV2::searchFromRosterGroupByRid(const std::string &rid)
{
    Sql s = sql();
    if (!s)
        return false;
    RDbQuery *q = s.query;
    if (!RRtcStatement(q, sqlSelectRosterGroupByRid()).bind(rid).exec()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForRosterV2 searchFromRosterGroupByRid failed!!!, rid:{0}, "
                  "err:{1}",
                  rid, q->r_lastError());
        return false;
    }
    while (q->r_next())
        if (q->r_value("rid") == rid)
            return true;
    return false;
}

// Tells the group writes whether to insert or to update. Group 0 is a valid id here; a negative
// one or an empty rid is refused before a statement runs.
bool RRtcDataBaseTableForRosterV2::searchFromRosterGroupByRidAndGid(const std::string &rid,
                                                                    const int &gid)
{
    Sql s = sql();
    if (!s || rid.empty() || gid < 0)
        return false;
    RDbQuery *q = s.query;
    if (!RRtcStatement(q, sqlSelectRosterGroupByRidAndGidV2()).bind(rid).bind(gid).exec()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForRosterV2 searchFromRosterGroupByRidAndGid failed!!!, "
                  "rid:{0}, gid:{1}, err:{2}",
                  rid, gid, q->r_lastError());
        return false;
    }
    while (q->r_next())
        if (q->r_value("rid") == rid && q->r_valueInt("gid") == gid)
            return true;
    return false;
}

// The link table's counterpart of the group check, used when a whole book is removed.
bool RRtcDataBaseTableForRosterV2::searchFromRosterGroupMemberByRid(const std::string &rid)
{
    Sql s = sql();
    if (!s)
        return false;
    RDbQuery *q = s.query;
    if (!RRtcStatement(q, sqlSelectRosterGroupMemberByRid()).bind(rid).exec()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForRosterV2 searchFromRosterGroupMemberByRid failed!!!, "
                  "rid:{0}, err:{1}",
                  rid, q->r_lastError());
        return false;
    }
    while (q->r_next())
        if (q->r_value("rid") == rid)
            return true;
    return false;
}

// The statement already selects by book and group, so the mere presence of a row is the answer.
// updateRosterGroups asks this before it deletes the links of a removed group.
bool RRtcDataBaseTableForRosterV2::searchFromRosterGroupMemberByRidAndGid(const std::string &rid,
                                                                          const int &gid)
{
    Sql s = sql();
    if (!s)
        return false;
    RDbQuery *q = s.query;
    if (!RRtcStatement(q, sqlSelectRosterGroupMemberMidByRidAndGidV2())
             .bind(rid)
             .bind(gid)
             .exec()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForRosterV2 searchFromRosterGroupMemberByRidAndGid failed!!!, "
                  "rid:{0}, err:{1}",
                  rid, q->r_lastError());
        return false;
    }
    return q->r_next();
}

// Lets updateMembers leave out the insert of a link that is already stored. The link table is
// keyed by book, group and member, so a second plain insert of the same three would fail and roll
// back the whole update.
bool RRtcDataBaseTableForRosterV2::searchFromRosterGroupMemberByRidGidAndMid(const std::string &rid,
                                                                             const int &gid,
                                                                             const int &mid)
{
    Sql s = sql();
    if (!s || rid.empty() || gid < 0 || mid < 0)
        return false;
    RDbQuery *q = s.query;
    if (!RRtcStatement(q, sqlSelectRosterGroupMemberByRidGidAndMidV2())
             .bind(rid)
             .bind(gid)
             .bind(mid)
             .exec()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForRosterV2 searchFromRosterGroupMemberByRidGidAndMid "
                  "failed!!!, rid:{0}, gid:{1}, mid:{2}, err:{3}",
                  rid, gid, mid, q->r_lastError());
        return false;
    }
    while (q->r_next())
        if (q->r_value("rid") == rid && q->r_valueInt("gid") == gid && q->r_valueInt("mid") == mid)
            return true;
    return false;
}

// The member table's check for removing a book; it asks for no particular member.
bool RRtcDataBaseTableForRosterV2::searchFromRosterMemberByRid(const std::string &rid)
{
    Sql s = sql();
    if (!s)
        return false;
    RDbQuery *q = s.query;
    if (!RRtcStatement(q, sqlSelectRosterMemberByRid()).bind(rid).exec()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForRosterV2 searchFromRosterMemberByRid failed!!!, rid:{0}, "
                  "err:{1}",
                  rid, q->r_lastError());
        return false;
    }
    while (q->r_next())
        if (q->r_value("rid") == rid)
            return true;
    return false;
}

// Chooses between updating and inserting a member in updateMembers. A member inserted earlier in
// the same transaction is found too, so a second entry for it takes the update branch.
bool RRtcDataBaseTableForRosterV2::searchFromRosterMemberByRidAndMid(const std::string &rid,
                                                                     const int &mid)
{
    Sql s = sql();
    if (!s || rid.empty() || mid < 0)
        return false;
    RDbQuery *q = s.query;
    if (!RRtcStatement(q, sqlSelectRosterMemberByRidAndMidV2()).bind(rid).bind(mid).exec()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForRosterV2 searchFromRosterMemberByRidAndMid failed!!!, "
                  "rid:{0}, mid:{1}, err:{2}",
                  rid, mid, q->r_lastError());
        return false;
    }
    while (q->r_next())
        if (q->r_value("rid") == rid && q->r_valueInt("mid") == mid)
            return true;
    return false;
}

// ---- writes --------------------------------------------------------------------------------

namespace {

// Ends a write's transaction: a failed statement rolls back and reports false.
struct WriteFrame
{
    // Both pointers are borrowed from the Sql pair. The frame is created after r_transaction has
    // succeeded and does nothing by itself when it goes out of scope, so a write has to leave
    // through fail or commit, or roll back on its own, for its transaction to end.
    RDbBroker *connection;
    RDbQuery *query;
    // Returns false so that a write can log, roll back and report the failure in a single return
    // statement. The text's {0} receives the query's last error.
    bool fail(const std::string &text)
    {
        failRead(connection, text, query->r_lastError());
        return false;
    }
    // True means the rows are stored. Callers change their caches only after that, so a failed
    // commit leaves the caches as they were before the write.
    bool commit(const std::string &commitLine, const std::string &failLine)
    {
        rtraceLog(0, commitLine);
        if (connection->r_commit())
            return true;
        rtraceLog(4, failLine, query->r_lastError());
        connection->r_rollback();
        return false;
    }
};

// The values follow the parameter order of the insert statement. updateRosters writes the same
// fixed values for a stored book, so a change to them belongs in both places.
bool insertRosterRow(RDbQuery *q, const std::string &rid, const std::string &name)
{
    return RRtcStatement(q, sqlInsertRosterV2())
        .bind(rid)
        .bind(name)
        .bind("")
        .bind("0")
        .bind(1)
        .exec();
}

// A negative parent is stored as 0, so a group that arrives with parent -1 hangs from the root and
// is found when the root's children are read. updateRosterGroups applies the same rule when it
// updates a row.
bool insertGroupRow(RDbQuery *q, const std::string &rid, const RRosterGroupNew_t &g,
                    const std::string &timestamp)
{
    return RRtcStatement(q, sqlInsertRosterGroupV2())
        .bind(rid)
        .bind(g.id)
        .bind(std::max(0, g.parentId))
        .bind(g.name)
        .bind(g.visibility)
        .bind(g.status)
        .bind(timestamp)
        .bind(g.orderNo)
        .exec();
}

// The values of a member row and of its link row, in the order of their insert statements.
RRtcStatement &bindMemberRow(RRtcStatement &st, const std::string &rid,
                             const RRosterMemberNewOptions_t &m, const std::string &timestamp)
{
    // The time stamp is that of the whole answer and not of the entry, so the rows of one call
    // share it and newestTimestamp can later find it again. The textual status is turned into a
    // number here.
    return st.bind(rid)
        .bind(m.id)
        .bind(m.name)
        .bind(m.account)
        .bind(m.type)
        .bind(m.phone)
        .bind(m.email)
        .bind(m.sculptureUrl)
        .bind(m.createdata)
        .bind(m.currentPage)
        .bind(RStringUtil::stringToint(m.status))
        .bind(timestamp);
}

// The group id has to be 0 or more. Both callers leave out entries with a negative one before they
// get here.
RRtcStatement &bindLinkRow(RRtcStatement &st, const std::string &rid,
                           const RRosterMemberNewOptions_t &m)
{
    return st.bind(rid)
        .bind(m.groupId)
        .bind(m.id)
        .bind(0)
        .bind("")
        .bind(m.orderno)
        .bind(m.invisible)
        .bind(m.status);
}

// Prepares its statement on each call, because updateMembers runs checks and updates on the same
// query object between two inserts. The page insert, which has no such checks, keeps one prepared
// statement instead.
bool insertMemberRow(RDbQuery *q, const std::string &rid, const RRosterMemberNewOptions_t &m,
                     const std::string &timestamp)
{
    RRtcStatement st(q, sqlInsertRosterMemberV2());
    return bindMemberRow(st, rid, m, timestamp).exec();
}

// "INSERT INTO …" as "INSERT OR IGNORE INTO …".
std::string insertOrIgnore(const std::string &insert)
{
    static const std::string plain = "INSERT INTO ";
    // Only the leading words are exchanged and the column list and values stay. A statement that
    // starts in any other way is returned unchanged, and a row already stored would then make it
    // fail.
    return insert.compare(0, plain.size(), plain) == 0
               ? "INSERT OR IGNORE INTO " + insert.substr(plain.size())
               : insert;
}

// A plain insert, without the ignore clause: the caller has to make sure that the link is not
// stored yet.
bool insertLinkRow(RDbQuery *q, const std::string &rid, const RRosterMemberNewOptions_t &m)
{
    RRtcStatement st(q, sqlInsertRosterGroupMemberV2());
    return bindLinkRow(st, rid, m).exec();
}

} // namespace

// Adds the books of an answer that are not stored yet and leaves stored rows as they are. A book
// with a negative id is skipped, while one failed insert undoes the additions of the whole call.
bool RRtcDataBaseTableForRosterV2::insertRosters(const RRostersRestful_Response_t &answer)
{
    RRecursiveMutexLocker lock(_lock);
    Sql s = sql();
    if (!s || !answer.isSuccess)
        return false;
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::insertRosters:r_transaction");
    if (!s.connection->r_transaction())
        return false;
    WriteFrame w{s.connection, s.query};
    std::vector<std::string> inserted;
    for (const RRosterOptionsNew_t &book : answer.addrbooks) {
        if (book.id < 0)
            continue;
        const std::string rid = std::to_string(book.id);
        if (searchFromRosterByRid(rid))
            continue;
        if (!insertRosterRow(s.query, rid, book.name))
            return w.fail("RRtcDataBaseTableForRosterV2::insertRosters insert data to roster "
                          "failed!!! err: {0}");
        inserted.push_back(rid);
    }
    if (!w.commit("RRtcDataBaseTableForRosterV2::insertRosters:r_commit",
                  "RRtcDataBaseTableForRosterV2::insertRosters add data failed!!!, err: {0}"))
        return false;
    // Clearing comes first because it empties _rosterList and _rosterIds as well; values assigned
    // before it would be lost.
    clearDataLocked();
    _rosterList.list = answer.addrbooks;
    _rosterIds = inserted;
    return true;
}

// Updates the stored books and inserts the others, in one transaction. Nothing is deleted here: a
// stored book that is not in the list keeps its row, and removing one is the work of removeRoster.
bool RRtcDataBaseTableForRosterV2::updateRosters(const std::vector<RRosterOptionsNew_t> &rosters)
{
    RRecursiveMutexLocker lock(_lock);
    Sql s = sql();
    if (!s)
        return false;
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::updateRosters:r_transaction");
    if (!s.connection->r_transaction()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForRosterV2::updateRosters: r_transaction failed!!!, err: {0}",
                  s.query->r_lastError());
        return false;
    }
    WriteFrame w{s.connection, s.query};
    std::vector<std::string> ids;
    for (const RRosterOptionsNew_t &book : rosters) {
        if (book.id < 0)
            continue;
        const std::string rid = std::to_string(book.id);
        bool ok;
        // The update binds rid last, since it belongs to the condition, whereas the insert binds
        // it first. The values between them are the same in both branches.
        if (searchFromRosterByRid(rid))
            ok = RRtcStatement(s.query, sqlUpdateRosterV2())
                     .bind(book.name)
                     .bind("")
                     .bind("0")
                     .bind(1)
                     .bind(rid)
                     .exec();
        else
            ok = insertRosterRow(s.query, rid, book.name);
        if (!ok)
            return w.fail("RRtcDataBaseTableForRosterV2::updateRosters update data to roster "
                          "failed!!! err: {0}");
        ids.push_back(rid);
    }
    if (!w.commit("RRtcDataBaseTableForRosterV2::updateRosters:r_commit",
                  "RRtcDataBaseTableForRosterV2::updateRosters: r_commit failed!!!, err: {0}"))
        return false;
    clearDataLocked();
    _rosterList.list = rosters;
    _rosterIds = ids;
    return true;
}

void RRtcDataBaseTableForRosterV2::updateRosterFinishes(const std::string &rid, bool, bool, bool)
{
    RRecursiveMutexLocker lock(_lock);
    Sql s = sql();
    if (!s || rid.empty())
        return;
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::updateRosters:r_transaction");
    if (s.connection->r_transaction()) {
        // Starts as false so that a book that is not stored ends on the same path as a failed
        // update, with a log line and a rollback. The book is not inserted here.
        bool ok = false;
        if (searchFromRosterByRid(rid)) {
            // Writes 0 as the book's update state. getAllRosterEnable takes a stored updatestate
            // of 1 as the sign of an incomplete store, so this call is what lets the book count as
            // complete.
            ok = RRtcStatement(s.query, sqlUpdateRosterUpdateStateV2()).bind(0).bind(rid).exec();
        } else {
            rtraceLog(
                2,
                "RRtcDataBaseTableForRosterV2::updateRosters:r_transaction roster not exit!!! "
                "err id : {0}",
                rid);
        }
        if (!ok) {
            rtraceLog(4,
                      "RRtcDataBaseTableForRosterV2::updateRosters update data to roster failed!!! "
                      "err: {0}",
                      s.query->r_lastError());
            s.connection->r_rollback();
            return;
        }
    }
    rtraceLog(0, "RRtcDataBaseTableForRosterV2::updateRosters:r_commit");
    if (!s.connection->r_commit()) {
        rtraceLog(4, "RRtcDataBaseTableForRosterV2::updateRosters: r_commit failed!!!, err: {0}",
                  s.query->r_lastError());
        s.connection->r_rollback();
    }
}

// Adds the groups that the book does not hold yet; changes and removals of stored groups go
// through updateRosterGroups. An answer that reports no success or has no book id is refused
// before a transaction starts.
bool RRtcDataBaseTableForRosterV2::insertRosterGroups(const RRosterGroupsRestful_Response_t &answer)
{
    RRecursiveMutexLocker lock(_lock);
    Sql s = sql();
    const std::string &rid = answer.data.bookId;
    if (!s || !answer.isSuccess || rid.empty())
        return false;
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::insertRosterGroups:r_transaction");
    if (!s.connection->r_transaction())
        return false;
    WriteFrame w{s.connection, s.query};
    const std::string timestamp = idText(answer.data.timestamp);
    for (const RRosterGroupNew_t &g : answer.data.list) {
        // The check runs inside the transaction, so it also catches a group that occurs twice in
        // one answer: the second entry finds the row the first one wrote and is passed over.
        if (g.id < 0 || searchFromRosterGroupByRidAndGid(rid, g.id))
            continue;
        if (!insertGroupRow(s.query, rid, g, timestamp))
            return w.fail("RRtcDataBaseTableForRosterV2::insertRosterGroups insert data to roster "
                          "failed!!! err: {0}");
    }
    if (!w.commit("RRtcDataBaseTableForRosterV2::insertRosterGroups:r_commit",
                  "RRtcDataBaseTableForRosterV2::insertRosterGroups add data failed!!!, err: {0}"))
        return false;
    // Groups changed but books did not, so the book list and ids remain valid and are kept.
    clearQueryCaches();
    return true;
}

// Writes a page of members in two passes, first the member rows and then the links. An entry is
// one member in one group: member 5 listed for groups 10 and 12 gives one member row, the second
// being ignored, and two link rows.
bool RRtcDataBaseTableForRosterV2::insertRosterMembers(
    const RRosterMembersRestful_Response_t &answer)
{
    RRecursiveMutexLocker lock(_lock);
    Sql s = sql();
    const std::string &rid = answer.data.bookId;
    if (!s || !answer.isSuccess || rid.empty())
        return false;
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::insertRosterMembers:r_transaction");
    if (!s.connection->r_transaction())
        return false;
    WriteFrame w{s.connection, s.query};
    const std::string timestamp = idText(answer.data.timestamp);
    // A member or a link already stored is kept as it is (the tables' keys are
    // (rid, mid) and (rid, gid, mid)): each statement is prepared once for the
    // page and run per row.
    RRtcStatement members(s.query, insertOrIgnore(sqlInsertRosterMemberV2()));
    // Tested once before the loop, so a statement that could not be prepared is reported even for
    // an empty page.
    if (!members.prepared())
        return w.fail("RRtcDataBaseTableForRosterV2::insertRosterMembers insert data to "
                      "rostermember failed!!! err: {0}");
    for (const RRosterMemberNewOptions_t &m : answer.data.list) {
        if (m.id < 0 || m.groupId < 0)
            continue;
        if (!bindMemberRow(members.again(), rid, m, timestamp).exec())
            return w.fail("RRtcDataBaseTableForRosterV2::insertRosterMembers insert data to "
                          "rostermember failed!!! err: {0}");
    }
    // Prepared only after the last member row has run, because both statements use the same query
    // object. Merging the two loops would mean preparing again for each row.
    RRtcStatement links(s.query, insertOrIgnore(sqlInsertRosterGroupMemberV2()));
    if (!links.prepared())
        return w.fail("RRtcDataBaseTableForRosterV2::insertRosterGroupMember insert data to "
                      "rostermember failed!!! err: {0}");
    for (const RRosterMemberNewOptions_t &m : answer.data.list) {
        // The same test as in the first pass. The two must stay alike, or a link could be written
        // for a member whose row was left out.
        if (m.id < 0 || m.groupId < 0)
            continue;
        if (!bindLinkRow(links.again(), rid, m).exec())
            return w.fail("RRtcDataBaseTableForRosterV2::insertRosterGroupMember insert data to "
                          "rostermember failed!!! err: {0}");
    }
    if (!w.commit("RRtcDataBaseTableForRosterV2::insertRosterMembers:r_commit",
                  "RRtcDataBaseTableForRosterV2::insertRosterMembers add data failed!!!, err: {0}"))
        return false;
    clearQueryCaches();
    return true;
}

// Applies an increment of changed groups to one book, choosing between update, delete and insert
// by whether the group is stored and by its status. Either the whole increment is stored or none
// of it, so the book's newest time stamp does not move ahead of changes that are missing.
bool RRtcDataBaseTableForRosterV2::updateRosterGroups(const std::string &rid,
                                                      std::int64_t timestamp,
                                                      const std::vector<RRosterGroupNew_t> &groups)
{
    RRecursiveMutexLocker lock(_lock);
    Sql s = sql();
    if (!s || rid.empty())
        return false;
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::updateRosterGroups:r_transaction, rid: {0}", rid);
    if (!s.connection->r_transaction()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForRosterV2::updateRosterGroups: r_transaction failed!!!, "
                  "err: {0}",
                  s.query->r_lastError());
        return false;
    }
    WriteFrame w{s.connection, s.query};
    const std::string ts = idText(timestamp);
    for (const RRosterGroupNew_t &g : groups) {
        if (g.id < 0)
            continue;
        bool ok = true;
        if (searchFromRosterGroupByRidAndGid(rid, g.id)) {
            if (keepsRow(g.status)) {
                // The new values are bound first and the book and group ids last, because the ids
                // belong to the condition of the update. This differs from insertGroupRow, where
                // they come first.
                ok = RRtcStatement(s.query, sqlUpdateRosterGroupV2())
                         .bind(std::max(0, g.parentId))
                         .bind(g.name)
                         .bind(g.visibility)
                         .bind(g.status)
                         .bind(ts)
                         .bind(g.orderNo)
                         .bind(rid)
                         .bind(g.id)
                         .exec();
            } else {
                // Removing a group also removes its links, so that no member stays linked to a
                // group that is gone. The member rows themselves are not touched, since a member
                // may belong to other groups.
                ok = RRtcStatement(s.query, sqlDeleteRosterGroupByRidAndGidV2())
                         .bind(rid)
                         .bind(g.id)
                         .exec();
                if (ok && searchFromRosterGroupMemberByRidAndGid(rid, g.id) &&
                    !RRtcStatement(s.query, sqlDeleteRosterGroupMemberByRidAndGidV2())
                         .bind(rid)
                         .bind(g.id)
                         .exec())
                    return w.fail("RRtcDataBaseTableForRosterV2::updateRosterGroups operation "
                                  "rostergroupmember table failed!!! err: {0}");
            }
        } else if (keepsRow(g.status)) {
            ok = insertGroupRow(s.query, rid, g, ts);
        } else if (g.status != 3) {
            // One entry with a status the store does not know must not fail this increment
            // and, through it, every later one.
            rtraceLog(4,
                      "RRtcDataBaseTableForRosterV2::updateRosterGroups skip group with unknown "
                      "status, rid: {0}, gid: {1}, status: {2}",
                      rid, g.id, g.status);
        }
        if (!ok)
            return w.fail("RRtcDataBaseTableForRosterV2::updateRosterGroups operation rostergroup "
                          "table failed!!! err: {0}");
    }
    if (!w.commit("RRtcDataBaseTableForRosterV2::updateRosterGroups:r_commit",
                  "RRtcDataBaseTableForRosterV2::updateRosterGroups: r_commit failed!!!, err: {0}"))
        return false;
    clearQueryCaches();
    return true;
}

// Applies an increment of member entries, where a member in several groups has one entry per
// group. The entries of one call together replace the member's former links: the first entry for a
// member clears them, and each entry then adds its own.
bool RRtcDataBaseTableForRosterV2::updateMembers(
    const std::string &rid, std::int64_t timestamp,
    const std::vector<RRosterMemberNewOptions_t> &members)
{
    RRecursiveMutexLocker lock(_lock);
    Sql s = sql();
    if (!s || rid.empty())
        return false;
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::updateMembers:r_transaction");
    if (!s.connection->r_transaction()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForRosterV2::updateMembers: r_transaction failed!!!, err: {0}",
                  s.query->r_lastError());
        return false;
    }
    WriteFrame w{s.connection, s.query};
    const std::string ts = idText(timestamp);
    // Members whose earlier links this call has already replaced; a member new in this call
    // counts too, so its second group adds a link instead of clearing the first.
    std::set<int> cleared;
    // Suppose member 5 is stored with a link to group 9, and the call brings 5 in 10 and 5 in 12.
    // The first entry updates the row, deletes the link to 9 and adds 10; the second updates the
    // row again, finds 5 in `cleared` and only adds 12.
    for (const RRosterMemberNewOptions_t &m : members) {
        if (m.id < 0)
            continue;
        const int status = RStringUtil::stringToint(m.status);
        bool deleted = false;
        if (searchFromRosterMemberByRidAndMid(rid, m.id)) {
            bool ok;
            bool clearLinks = false;
            if (keepsRow(status)) {
                ok = RRtcStatement(s.query, sqlUpdateRosterMemberV2())
                         .bind(m.name)
                         .bind(m.account)
                         .bind(m.type)
                         .bind(m.phone)
                         .bind(m.email)
                         .bind(m.sculptureUrl)
                         .bind(m.createdata)
                         .bind(m.currentPage)
                         .bind(status)
                         .bind(ts)
                         .bind(rid)
                         .bind(m.id)
                         .exec();
                // insert reports true just the first time an id is added, so one line both records
                // the member and tells whether its links are still the old ones.
                clearLinks = cleared.insert(m.id).second;
            } else {
                ok = RRtcStatement(s.query, sqlDeleteRosterMemberByRidAndMidV2())
                         .bind(rid)
                         .bind(m.id)
                         .exec();
                // A deleted member loses its links whether or not they were replaced earlier in
                // this call, because links added by an earlier entry would otherwise outlive the
                // member row.
                clearLinks = true;
                deleted = true;
            }
            if (!ok)
                return w.fail("RRtcDataBaseTableForRosterV2::updateMembers operation rostermember "
                              "failed!!! err: {0}");
            if (clearLinks && !RRtcStatement(s.query, sqlDeleteRosterGroupMemberByRidAndMidV2())
                                   .bind(rid)
                                   .bind(m.id)
                                   .exec()) {
                rtraceLog(4,
                          "RRtcDataBaseTableForRosterV2::updateMembers operation "
                          "roster_groupmember_data failed!!! err: {0}",
                          s.query->r_lastQuery());
                s.connection->r_rollback();
                return false;
            }
        } else if (keepsRow(status)) {
            if (!insertMemberRow(s.query, rid, m, ts))
                return w.fail("RRtcDataBaseTableForRosterV2::updateMembers operation rostermember "
                              "failed!!! err: {0}");
            // Without this, a second entry for a new member would find the row just inserted, take
            // the update branch and delete the link that the first entry added.
            cleared.insert(m.id);
        } else {
            if (status != 3)
                rtraceLog(4,
                          "RRtcDataBaseTableForRosterV2::updateMembers skip member with unknown "
                          "status, rid: {0}, mid: {1}, status: {2}",
                          rid, m.id, m.status);
            continue;
        }
        // No link is written for a deleted member or for an entry without a usable group; with a
        // negative group id the member row alone is stored. An existing link is left as it is,
        // since inserting it again would fail on the key.
        if (deleted || m.groupId < 0 ||
            searchFromRosterGroupMemberByRidGidAndMid(rid, m.groupId, m.id))
            continue;
        if (!insertLinkRow(s.query, rid, m))
            return w.fail("RRtcDataBaseTableForRosterV2::updateMembers insert data to "
                          "rostergroupmember failed!!! err: {0}");
    }
    if (!w.commit("RRtcDataBaseTableForRosterV2::updateMembers:r_commit",
                  "RRtcDataBaseTableForRosterV2::updateMembers: r_commit failed!!!, err: {0}"))
        return false;
    clearQueryCaches();
    rtraceLog(0, "RRtcDataBaseTableForRosterV2::updateMembers:r_commit finished, clear cache data");
    return true;
}

// Deletes one book from the four tables in a single transaction, so it goes from all of them or
// from none. The caller holds _lock and must have no transaction of its own open, because this one
// starts its own.
bool RRtcDataBaseTableForRosterV2::removeRosterLocked(const std::string &rid)
{
    Sql s = sql();
    if (!s)
        return false;
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::removeRoster:r_transaction: rid: {0}", rid);
    if (!s.connection->r_transaction()) {
        rtraceLog(4, "RRtcDataBaseTableForRosterV2::removeRoster:err:{0}",
                  s.connection->r_lastError());
        return false;
    }
    WriteFrame w{s.connection, s.query};
    struct Step
    {
        // Pairs a table's check with its delete statement and its name for the log. A further
        // table that holds rows by rid needs one more entry in the array, and the loop does the
        // rest.
        bool (RRtcDataBaseTableForRosterV2::*check)(const std::string &);
        const std::string &statement;
        const char *table;
    };
    const Step steps[] = {
        {&RRtcDataBaseTableForRosterV2::searchFromRosterByRid, sqlDeleteRosterByRid(), "roster"},
        {&RRtcDataBaseTableForRosterV2::searchFromRosterGroupByRid, sqlDeleteRosterGroupByRid(),
         "rostergroup"},
        {&RRtcDataBaseTableForRosterV2::searchFromRosterMemberByRid, sqlDeleteRosterMemberByRid(),
         "rostermember"},
        {&RRtcDataBaseTableForRosterV2::searchFromRosterGroupMemberByRid,
         sqlDeleteRosterGroupMemberByRid(), "rostergroupmember"}};
    for (const Step &step : steps) {
        // A table without rows for this book is passed over, so removing a book that has no groups
        // or members yet is not an error.
        if (!(this->*step.check)(rid))
            continue;
        if (!RRtcStatement(s.query, step.statement).bind(rid).exec())
            return w.fail(
                std::string("RRtcDataBaseTableForRosterV2::removeRoster remove data from ") +
                step.table + " failed!!! err: {0}");
    }
    rtraceLog(0, "RRtcDataBaseTableForRosterV2::removeRoster:r_commit");
    if (!s.connection->r_commit()) {
        rtraceLog(4, "RRtcDataBaseTableForRosterV2::removeRoster remove data failed!!!");
        s.connection->r_rollback();
        return false;
    }
    // The book list and ids change here too, so more than the query caches has to go.
    clearDataLocked();
    return true;
}

bool RRtcDataBaseTableForRosterV2::removeRoster(const std::string &rid)
{
    RRecursiveMutexLocker lock(_lock);
    return removeRosterLocked(rid);
}

// The statement sorts the newest row to the front, so the first row is enough. A null rid means
// the statement covers the whole table and has no parameter to bind. The result is -1 on a failure
// and 0 for an empty table, so callers can tell the two apart.
std::int64_t RRtcDataBaseTableForRosterV2::newestTimestamp(const std::string &statement,
                                                           const std::string *rid)
{
    Sql s = sql();
    if (!s)
        return -1;
    RRtcStatement st(s.query, statement);
    if (rid)
        st.bind(*rid);
    if (!st.exec()) {
        rtraceLog(4, "RRtcDataBaseTableForRosterV2 getTimeStampByType failed!!!, err:{0}",
                  s.query->r_lastError());
        return -1;
    }
    if (s.query->r_first())
        return s.query->r_valueInt64("timestamp");
    return 0;
}

// Covers the books together, while the overload with a rid answers for one book. An unknown type
// gives -1 like a failure, and it is logged only if a database is there.
std::int64_t RRtcDataBaseTableForRosterV2::getTimeStampByType(eTimeStampType type)
{
    RRecursiveMutexLocker lock(_lock);
    if (type == eTimeStampGroup)
        return newestTimestamp(sqlSelectRosterGroupNewestFirst(), nullptr);
    if (type == eTimeStampMember)
        return newestTimestamp(sqlSelectRosterMemberNewestFirst(), nullptr);
    if (sql())
        rtraceLog(4, "RRtcDataBaseTableForRosterV2 getTimeStampByType failed!!!, err:{0}",
                  "unknown type");
    return -1;
}

std::int64_t RRtcDataBaseTableForRosterV2::getTimeStampByType(eTimeStampType type,
                                                              const std::string &rid)
{
    RRecursiveMutexLocker lock(_lock);
    if (type == eTimeStampGroup)
        return newestTimestamp(sqlSelectRosterGroupNewestFirstByRidV2(), &rid);
    if (type == eTimeStampMember)
        return newestTimestamp(sqlSelectRosterMemberNewestFirstByRidV2(), &rid);
    return -1;
}

// ---- listings ------------------------------------------------------------------------------

RRosterListNew_t RRtcDataBaseTableForRosterV2::getRostersLocked()
{
    if (!_rosterList.list.empty())
        return _rosterList;
    RRosterListNew_t list;
    Sql s = sql();
    if (!s)
        return list;
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::getRosters:r_transaction");
    if (!s.connection->r_transaction()) {
        rtraceLog(4, "RRtcDataBaseTableForRosterV2::getRosters r_transaction failed!!!, err: {0}",
                  s.query->r_lastError());
        return list;
    }
    if (!s.query->r_exec(sqlSelectAllRosters())) {
        rtraceLog(4, "RDataBaseDictionaryForRosterV2: search rostertable failed!!!, err:{0}",
                  s.query->r_lastError());
        s.connection->r_rollback();
        return list;
    }
    while (s.query->r_next()) {
        RRosterOptionsNew_t r;
        // The id is kept as text in the table and becomes a number here. Rows with a negative id
        // are left out, in line with the writes, which skip such books.
        r.id = RStringUtil::stringToint(s.query->r_value("rid"));
        r.name = s.query->r_value("name");
        if (r.id >= 0)
            list.list.push_back(r);
    }
    rtraceLog(0, "RRtcDataBaseTableForRosterV2::getRosters:r_commit");
    // The list is remembered only after a successful commit. If the commit fails, the caller still
    // gets the rows that were read, and the next call reads the table again.
    if (s.connection->r_commit()) {
        _rosterList = list;
    } else {
        rtraceLog(4, "RRtcDataBaseTableForRosterV2::getRosters failed!!!, err: {0}",
                  s.query->r_lastError());
        s.connection->r_rollback();
    }
    return list;
}

RRosterListNew_t RRtcDataBaseTableForRosterV2::getRosters(const bool &)
{
    RRecursiveMutexLocker lock(_lock);
    return getRostersLocked();
}

// Hands out the ids held in memory and does not go to the file, so the list can be empty although
// books are stored. getAllRosterId is the call that reads them when they are missing.
std::vector<std::string> RRtcDataBaseTableForRosterV2::getRosters_forCache()
{
    RRecursiveMutexLocker lock(_lock);
    return _rosterIds;
}

// Fills _rosterIds straight from the rows. That works because the code gets this far only when the
// list is empty, so no id is added twice.
std::vector<std::string> RRtcDataBaseTableForRosterV2::getAllRosterId()
{
    RRecursiveMutexLocker lock(_lock);
    if (!_rosterIds.empty())
        return _rosterIds;
    Sql s = sql();
    if (!s)
        return _rosterIds;
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::getAllRosterId:r_transaction");
    if (!s.connection->r_transaction()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForRosterV2::getAllRosterId r_transaction failed!!!, err: {0}",
                  s.query->r_lastError());
        return _rosterIds;
    }
    if (!s.query->r_exec(sqlSelectAllRosters())) {
        rtraceLog(
            4,
            "RDataBaseDictionaryForRosterV2: getAllRosterId search rostertable failed!!!, err:{0}",
            s.query->r_lastError());
        s.connection->r_rollback();
        return _rosterIds;
    }
    while (s.query->r_next()) {
        const std::string rid = s.query->r_value("rid");
        if (!rid.empty())
            _rosterIds.push_back(rid);
    }
    rtraceLog(0, "RRtcDataBaseTableForRosterV2::getAllRosterId:r_commit");
    if (!s.connection->r_commit()) {
        rtraceLog(4, "RRtcDataBaseTableForRosterV2::getAllRosterId  r_commit failed!!!, err: {0}",
                  s.query->r_lastError());
        s.connection->r_rollback();
    }
    return _rosterIds;
}

// True means that the store holds at least one book and none whose updatestate is 1. One
// incomplete book is enough to remove all the listed ones, so the caller has to expect an empty
// store after a false answer.
bool RRtcDataBaseTableForRosterV2::getAllRosterEnable()
{
    RRecursiveMutexLocker lock(_lock);
    Sql s = sql();
    if (!s)
        return false;
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::getAllRosterId:r_transaction");
    if (!s.connection->r_transaction()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForRosterV2::getAllRosterId r_transaction failed!!!, err: {0}",
                  s.query->r_lastError());
        return false;
    }
    if (!s.query->r_exec(sqlSelectAllRosters())) {
        rtraceLog(
            4,
            "RDataBaseDictionaryForRosterV2: getAllRosterId search rostertable failed!!!, err:{0}",
            s.query->r_lastError());
        s.connection->r_rollback();
        return false;
    }
    bool complete = true;
    // Rebuilt from the rows, so the ids of the file are listed once each.
    _rosterIds.clear();
    while (s.query->r_next()) {
        const std::string rid = s.query->r_value("rid");
        if (!rid.empty())
            _rosterIds.push_back(rid);
        if (s.query->r_valueInt("updatestate") == 1)
            complete = false;
    }
    // Nothing was written, so a rollback is enough to end the read. It has to happen before the
    // removal below, since removeRosterLocked starts a transaction of its own.
    s.connection->r_rollback();
    if (_rosterIds.empty())
        return false;
    if (!complete) {
        // A copy is needed because removeRosterLocked clears _rosterIds after each successful
        // removal; looping over the member itself would go on with iterators that are no longer
        // valid.
        const std::vector<std::string> ids = _rosterIds;
        for (const std::string &rid : ids)
            removeRosterLocked(rid);
    }
    return complete;
}

// Lists the groups per book with nothing but their ids filled in. The map has an entry for a book
// without groups too, holding an empty list. An empty map is not treated as cached, so a store
// without books is read each time.
std::map<std::string, RGroupListNew_t> RRtcDataBaseTableForRosterV2::getAllGroups()
{
    RRecursiveMutexLocker lock(_lock);
    if (!_allGroupsCache.empty())
        return _allGroupsCache;
    std::map<std::string, RGroupListNew_t> groups;
    Sql s = sql();
    if (!s)
        return groups;
    RDbQuery *q = s.query;
    if (!s.connection->r_transaction()) {
        rtraceLog(4, "RRtcDataBaseTableForRosterV2::getAllGroups r_transaction failed!!!, err: {0}",
                  q->r_lastError());
    } else {
        rtraceLog(2, "RRtcDataBaseTableForRosterV2::getAllGroups: begin");
        if (!q->r_exec(sqlSelectAllRosters())) {
            rtraceLog(4,
                      "RDataBaseDictionaryForRosterV2: getAllGroups::selectRosterTable::failed!!!, "
                      "err:{0}",
                      q->r_lastError());
            s.connection->r_rollback();
            return groups;
        }
        std::vector<int> rids;
        // The book ids are read to the end before the loop starts, because the group statements
        // below run on the same query object and would replace the rows still being read.
        while (q->r_next())
            rids.push_back(q->r_valueInt("rid"));
        for (int rid : rids) {
            const std::string key = std::to_string(rid);
            if (!RRtcStatement(q, sqlSelectRosterGroupByRid()).bind(key).exec()) {
                rtraceLog(4,
                          "RDataBaseDictionaryForRosterV2: "
                          "getAllGroups::selectRosterGroupTableByRidAndPid failed!!!, err:{0}",
                          q->r_lastError());
                s.connection->r_rollback();
                return groups;
            }
            RGroupListNew_t list;
            while (q->r_next()) {
                RRosterGroupNew_t g;
                g.id = q->r_valueInt("gid");
                list.group_list.push_back(g);
            }
            groups.emplace(key, list);
        }
        rtraceLog(0, "RRtcDataBaseTableForRosterV2::getAllGroups:r_commit");
        if (s.connection->r_commit()) {
            _allGroupsCache = groups;
        } else {
            rtraceLog(4, "RRtcDataBaseTableForRosterV2::getAllGroups r_commit failed!!!, err: {0}",
                      q->r_lastError());
            s.connection->r_rollback();
        }
    }
    rtraceLog(4, "RDataBaseDictionaryForRosterV2: getAllGroups:: totalmapsize:{0}", groups.size());
    return groups;
}

RGroupListNew_t RRtcDataBaseTableForRosterV2::getGroupsByRosterId(const std::string &)
{
    return RGroupListNew_t();
}

// ---- members of a group ---------------------------------------------------------------------

RMemberListNew_t RRtcDataBaseTableForRosterV2::membersOfGroupLocked(const std::string &rid, int gid)
{
    const std::string key = groupKey(rid, gid);
    rtraceLog(2,
              "RRtcDataBaseTableForRosterV2::getMembersByRosterIdAndGroupId:  key: {0}, cache map "
              "size: {1}",
              key, _groupMembersCache.size());
    auto cached = _groupMembersCache.find(key);
    if (cached != _groupMembersCache.end())
        return cached->second;
    RMemberListNew_t result;
    Sql s = sql();
    if (!s || rid.empty())
        return result;
    rtraceLog(2,
              "RRtcDataBaseTableForRosterV2::getMembersByRosterIdAndGroupId:r_transaction, "
              "rid:{0}, gid: {1}",
              rid, gid);
    if (!s.connection->r_transaction()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForRosterV2::getMembersByRosterIdAndGroupId r_transaction "
                  "failed!!!, err: {0}",
                  s.query->r_lastError());
        return result;
    }
    bool failed = false;
    std::string error;
    // The rows live only inside the callback, so the entries, the failure flag and the error text
    // are copied out through the captured variables. Logging and ending the transaction wait until
    // the reader is done.
    readRows(s.connection, s.query, [&](RRtcReader &reader) {
        const std::unique_ptr<RRtcRows> rows =
            reader.run(sqlSelectRosterGroupMembersJoinedV2(), {rid, std::to_string(gid)});
        while (rows->next())
            result.member_list.push_back(memberFromRow(*rows, kMembersOfGroup, gid));
        failed = !rows->ok();
        error = rows->error();
    });
    if (failed) {
        failRead(s.connection,
                 "RDataBaseDictionaryForRosterV2: getMembersByRosterIdAndGroupId search table "
                 "failed!!!, err:{0}",
                 error);
        // A read that broke off returns an empty list and not the members read so far, and nothing
        // is put into the cache.
        return RMemberListNew_t();
    }
    rtraceLog(0, "RRtcDataBaseTableForRosterV2::getMembersByRosterIdAndGroupId:r_commit");
    if (s.connection->r_commit()) {
        _groupMembersCache.emplace(key, result);
    } else {
        rtraceLog(4,
                  "RRtcDataBaseTableForRosterV2::getMembersByRosterIdAndGroupId r_commit "
                  "failed!!!, err: {0}",
                  s.query->r_lastError());
        s.connection->r_rollback();
    }
    return result;
}

RMemberListNew_t
RRtcDataBaseTableForRosterV2::getMembersByRosterIdAndGroupId(const std::string &rid, const int &gid,
                                                             bool)
{
    // The lock is held over the cache look-up and the whole read, whoever calls.
    RRecursiveMutexLocker lock(_lock);
    return membersOfGroupLocked(rid, gid);
}

// Only looks into the cache and does not read the tables, so a group that has not been loaded
// looks like one without members. It takes no lock itself: call it with _lock held, as the tree
// walk does, and after an all-member read has filled the cache.
RMemberListNew_t
RRtcDataBaseTableForRosterV2::getMembersByRosterIdAndGroupIdFromCache(const std::string &rid,
                                                                      const int &gid)
{
    const std::string key = groupKey(rid, gid);
    rtraceLog(2,
              "RRtcDataBaseTableForRosterV2::getMembersByRosterIdAndGroupIdFromCache:  key: {0}, "
              "cache map size: {1}",
              key, _groupMembersCache.size());
    if (_groupMembersCache.empty() || _haveRealse.load())
        return RMemberListNew_t();
    auto it = _groupMembersCache.find(key);
    return it == _groupMembersCache.end() ? RMemberListNew_t() : it->second;
}

// ---- sub-groups ----------------------------------------------------------------------------

void RRtcDataBaseTableForRosterV2::sortGroups(std::vector<RRosterGroupNew_t> &groups)
{
    std::sort(groups.begin(), groups.end(), groupBefore);
}

void RRtcDataBaseTableForRosterV2::sortGroups(std::vector<RRosterSubGroup_Options_t> &groups)
{
    std::sort(groups.begin(), groups.end(),
              [](const RRosterSubGroup_Options_t &a, const RRosterSubGroup_Options_t &b) {
                  return groupBefore(a.curGroup, b.curGroup);
              });
}

// Reads one level of the tree: the children of pid, each with its first sub-group and, on request,
// its members. A rid of "-1" covers the stored books together, and a pid of -1 means the topmost
// level the user may see.
std::vector<RRosterGroups_t> RRtcDataBaseTableForRosterV2::getSubGroupsByRosterIdAndParentId(
    const std::string &rid, const int &pid, const bool &needMember)
{
    RRecursiveMutexLocker lock(_lock);
    // The member flag is part of the key, since the two forms of the answer differ: book 12,
    // parent 3 with members gives "12-3-true". A cached answer without members must not serve a
    // request that wants them.
    const std::string key = rid + "-" + idText(pid) + "-" + (needMember ? "true" : "false");
    rtraceLog(2,
              "RRtcDataBaseTableForRosterV2::getSubGroupsByRosterIdAndParentId:  key: {0}, cache "
              "map size: {1}",
              key, _subGroupsCache.size());
    auto cached = _subGroupsCache.find(key);
    if (cached != _subGroupsCache.end())
        return cached->second;
    std::vector<RRosterGroups_t> result;
    Sql s = sql();
    if (!s)
        return result;
    RDbQuery *q = s.query;
    rtraceLog(2,
              "RRtcDataBaseTableForRosterV2::getSubGroupsByRosterIdAndParentId: rid: {0}, gid: "
              "{1}, needMember: {2}",
              rid, pid, needMember);
    if (!s.connection->r_transaction()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForRosterV2::getSubGroupsByRosterIdAndParentId r_transaction "
                  "failed!!!, err: {0}",
                  q->r_lastError());
        return result;
    }
    const bool all = rid == "-1";
    RRtcStatement rosters(q, all ? sqlSelectAllRosters() : sqlSelectRosterByRid());
    if (!all)
        rosters.bind(rid);
    if (!rosters.exec()) {
        rtraceLog(4,
                  "RDataBaseDictionaryForRosterV2: "
                  "getSubGroupsByRosterIdAndParentInfo::selectRosterTable::failed!!!, err:{0}",
                  q->r_lastError());
        s.connection->r_rollback();
        return result;
    }
    // The books are copied out of the rows first, because the level check and the group reads
    // below run further statements on the query.
    std::vector<RRosterOptionsNew_t> list;
    while (q->r_next()) {
        RRosterOptionsNew_t r;
        r.id = q->r_valueInt("rid");
        r.name = q->r_value("name");
        list.push_back(r);
    }
    for (const RRosterOptionsNew_t &roster : list) {
        const std::string T = std::to_string(roster.id);
        int tPid = pid;
        int upper = 0;
        bool onlyUpper = false;
        // With the own path {0, 3, 8, 15} and the upper index 2, group 8 is the topmost visible
        // one. Its parent 3 becomes the group to read below, and of the children of 3 only 8 is
        // kept. With upper index 0 there is nothing to filter, and the children of the root are
        // read whole.
        if (pid == -1) {
            tPid = 0;
            auto own = _myGroups.find(T);
            if (own != _myGroups.end() && !own->second.empty()) {
                const std::string k = groupKey(T, own->second.front());
                const UpperMaxGroupInfo info = getUpperMaxGroupId(k);
                if (info.upperIndex >= 0 && info.upperMaxGid >= 0) {
                    upper = info.upperMaxGid;
                    auto path = _myGroupPaths.find(k);
                    const int i = info.upperIndex - 1;
                    if (path != _myGroupPaths.end() && i >= 0 && i < int(path->second.paths.size()))
                        tPid = path->second.paths[i];
                    onlyUpper = upper > 0;
                }
            }
        }
        bool readSub = true;
        // With a limit of 5, a parent at level 4 still shows its children, which lie at level 5,
        // but does not look for groups below them. From a parent at level 5 the children would lie
        // beyond the limit, so they are not read.
        if (_subMaxLevel >= 0) {
            const int L = findGroupLevelByRidGid(T, tPid);
            if (L == _subMaxLevel - 1) {
                readSub = false;
            } else if (L >= _subMaxLevel) {
                s.connection->r_rollback();
                return result;
            }
        }
        if (!RRtcStatement(q, sqlSelectRosterSubGroupsByRidAndPidV2()).bind(T).bind(tPid).exec()) {
            rtraceLog(4,
                      "RDataBaseDictionaryForRosterV2: "
                      "getSubGroupsByRosterIdAndParentId::selectRosterGroupTableByRidAndPid "
                      "failed!!!, err:{0}",
                      q->r_lastError());
            s.connection->r_rollback();
            return result;
        }
        std::vector<RRosterSubGroup_Options_t> children;
        RRtcQueryRows groupRows(q);
        while (groupRows.next()) {
            RRosterSubGroup_Options_t child;
            // The statement gives no parent, so the one asked for is filled in. The topmost
            // visible group is an exception: it is presented as a child of 0, because its real
            // parent is not part of the answer.
            child.curGroup = groupFromRow(groupRows, kSubGroups, onlyUpper ? 0 : tPid);
            if (onlyUpper && child.curGroup.id != upper)
                continue;
            children.push_back(child);
        }
        // By now the group rows have been read to the end, which has to be so before the loop
        // below reuses the query for each child.
        sortGroups(children);
        for (RRosterSubGroup_Options_t &child : children) {
            if (readSub) {
                // One row is enough to show that the child has groups below it, so the statement
                // that returns just the first is used. Without a row, subGroup keeps its default
                // values.
                if (!RRtcStatement(q, sqlSelectFirstRosterSubGroupByRidAndPidV2())
                         .bind(T)
                         .bind(child.curGroup.id)
                         .exec()) {
                    rtraceLog(4,
                              "RDataBaseDictionaryForRosterV2: "
                              "getSubGroupsByRosterIdAndParentId222 failed!!!, err:{0}",
                              q->r_lastError());
                    s.connection->r_rollback();
                    return result;
                }
                RRtcQueryRows first(q);
                if (first.next())
                    child.subGroup = groupFromRow(first, kSubGroups, child.curGroup.id);
            }
            if (needMember) {
                if (!RRtcStatement(q, sqlSelectRosterGroupMembersJoinedV2())
                         .bind(T)
                         .bind(child.curGroup.id)
                         .exec()) {
                    rtraceLog(4,
                              "RDataBaseDictionaryForRosterV2: get rostermember and "
                              "rostergroupmember table failed!!!, err:{0}",
                              q->r_lastError());
                    s.connection->r_rollback();
                    return result;
                }
                RRtcQueryRows memberRows(q);
                while (memberRows.next())
                    child.curMembers.push_back(
                        memberFromRow(memberRows, kMembersOfGroup, child.curGroup.id));
            }
        }
        RRosterGroups_t entry;
        entry.rosterInfo = roster;
        entry.subGroups = children;
        result.push_back(entry);
    }
    rtraceLog(0, "RRtcDataBaseTableForRosterV2::getSubGroupsByRosterIdAndParentId:r_commit");
    // Kept for later calls only after the commit. The returns taken on a failed statement lie
    // before this point, so an incomplete answer does not get into the cache.
    if (s.connection->r_commit()) {
        _subGroupsCache[key] = result;
    } else {
        rtraceLog(4,
                  "RRtcDataBaseTableForRosterV2::getSubGroupsByRosterIdAndParentId failed!!!, err: "
                  "{0}",
                  q->r_lastError());
        s.connection->r_rollback();
    }
    return result;
}

// Gives the children of one group without members; the caller holds _lock. With onlyUpperMax the
// children are narrowed down to upperMaxGid, which is how the tree's top level shows the single
// group the user's view starts from.
RGroupMapNew_t RRtcDataBaseTableForRosterV2::subGroupsNoMemberLocked(const std::string &rid,
                                                                     int pid, int upperMaxGid,
                                                                     bool onlyUpperMax)
{
    if (_haveRealse.load()) {
        rtraceLog(2,
                  "RRtcDataBaseTableForRosterV2::getSubGroupsByRosterIdAndParentIdNoMember:_"
                  "haveRealse:{0}",
                  true);
        return RGroupMapNew_t();
    }
    const std::string key = rid + "-" + idText(pid);
    rtraceLog(2,
              "RRtcDataBaseTableForRosterV2::getSubGroupsByRosterIdAndParentIdNoMember:  key: {0}, "
              "cache map size: {1}",
              key, _subGroupsNoMemberCache.size());
    // The key names the book and the parent but not the filter. A filtered answer is therefore
    // neither taken from the cache nor stored in it, or later walks would find one child where
    // there are several.
    if (!onlyUpperMax) {
        auto cached = _subGroupsNoMemberCache.find(key);
        if (cached != _subGroupsNoMemberCache.end())
            return cached->second;
    }
    RGroupMapNew_t result;
    Sql s = sql();
    if (!s)
        return result;
    RDbQuery *q = s.query;
    rtraceLog(2,
              "RRtcDataBaseTableForRosterV2::getSubGroupsByRosterIdAndParentIdNoMember: rid: {0}, "
              "gid: {1}",
              rid, pid);
    if (!s.connection->r_transaction()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForRosterV2::getSubGroupsByRosterIdAndParentIdNoMember "
                  "r_transaction failed!!!, err: {0}",
                  q->r_lastError());
        return result;
    }
    const bool all = rid == "-1";
    RRtcStatement rosters(q, all ? sqlSelectAllRosters() : sqlSelectRosterByRid());
    if (!all)
        rosters.bind(rid);
    if (!rosters.exec()) {
        rtraceLog(4,
                  "RDataBaseDictionaryForRosterV2: "
                  "getSubGroupsByRosterIdAndParentIdNoMember::selectRosterTable::failed!!!, "
                  "err:{0}",
                  q->r_lastError());
        s.connection->r_rollback();
        return result;
    }
    std::vector<int> rids;
    // The flag is tested first, so no further row is fetched once the object is being destroyed.
    while (!_haveRealse.load() && q->r_next())
        rids.push_back(q->r_valueInt("rid"));
    for (int r : rids) {
        if (_haveRealse.load())
            break;
        if (!RRtcStatement(q, sqlSelectRosterSubGroupsByRidAndPidV2())
                 .bind(std::to_string(r))
                 .bind(pid == -1 ? 0 : pid)
                 .exec()) {
            rtraceLog(4,
                      "RDataBaseDictionaryForRosterV2: "
                      "getSubGroupsByRosterIdAndParentIdNoMember::"
                      "selectRosterGroupTableByRidAndPid failed!!!, err:{0}",
                      q->r_lastError());
            s.connection->r_rollback();
            return result;
        }
        RRtcQueryRows rows(q);
        while (!_haveRealse.load() && rows.next()) {
            // A filtered read presents the upper group as a child of the root, in the same way as
            // getSubGroupsByRosterIdAndParentId does.
            const RRosterGroupNew_t g = groupFromRow(rows, kSubGroups, onlyUpperMax ? 0 : pid);
            if (onlyUpperMax && g.id != upperMaxGid)
                continue;
            // The same group goes into a list and a map. The list is sorted for display
            // afterwards, while the map, keyed by the id as text, is what the walks go through to
            // find the children.
            result.group_list.push_back(g);
            result.group_map.emplace(std::to_string(g.id), g);
        }
        sortGroups(result.group_list);
    }
    rtraceLog(0,
              "RRtcDataBaseTableForRosterV2::getSubGroupsByRosterIdAndParentIdNoMember:r_commit");
    bool committed = true;
    if (!_haveRealse.load()) {
        committed = s.connection->r_commit();
        if (!committed) {
            rtraceLog(4,
                      "RRtcDataBaseTableForRosterV2::getSubGroupsByRosterIdAndParentIdNoMember "
                      "failed!!!, err: {0}",
                      q->r_lastError());
            s.connection->r_rollback();
        }
    } else {
        s.connection->r_rollback();
    }
    if (committed && !onlyUpperMax)
        _subGroupsNoMemberCache[key] = result;
    return result;
}

RGroupMapNew_t RRtcDataBaseTableForRosterV2::getSubGroupsByRosterIdAndParentIdNoMember(
    const std::string &rid, const int &pid, int upperMaxGid, bool onlyUpperMax)
{
    RRecursiveMutexLocker lock(_lock);
    return subGroupsNoMemberLocked(rid, pid, upperMaxGid, onlyUpperMax);
}

// ---- search --------------------------------------------------------------------------------

RSearchMembers_t RRtcDataBaseTableForRosterV2::searchMembers(const std::string &key)
{
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::searchMembers:  key: {0}, cache map size: {1}", key,
              0);
    RRecursiveMutexLocker lock(_lock);
    RSearchMembers_t result;
    Sql s = sql();
    if (!s)
        return result;
    RDbQuery *q = s.query;
    if (!s.connection->r_transaction()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForRosterV2::searchMembers r_transaction failed!!!, err: {0}",
                  q->r_lastError());
    } else {
        rtraceLog(2, "RRtcDataBaseTableForRosterV2::searchMembers: begin");
        if (!q->r_exec(sqlSelectAllRosters())) {
            rtraceLog(
                4,
                "RDataBaseDictionaryForRosterV2: searchMembers::selectRosterTable::failed!!!, "
                "err:{0}",
                q->r_lastError());
            s.connection->r_rollback();
            return result;
        }
        while (q->r_next()) {
            RSearchMemberInfo_t info;
            info.rosterInfo.id = q->r_valueInt("rid");
            info.rosterInfo.name = q->r_value("name");
            result.searchInfos.push_back(info);
        }
        // "%" and "_" typed into the search box are looked for as themselves.
        const std::string pattern = likePatternContaining(key);
        // A found member's own group id is the record's default (its groups are listed apart).
        const int noGroup = RRosterMemberNewOptions_t().groupId;
        // Doubles as the success flag: it stays empty unless a statement fails. The callback only
        // notes what went wrong, and the log line and the rollback follow after the reader has
        // finished.
        std::string failedLine;
        std::string error;
        readRows(s.connection, q, [&](RRtcReader &reader) {
            usePageCache(reader);
            for (RSearchMemberInfo_t &info : result.searchInfos) {
                const std::string rid = std::to_string(info.rosterInfo.id);
                // The book's groups are loaded once and looked up by id, so a found member's group
                // costs no statement of its own.
                std::unordered_map<int, RRosterGroupNew_t> groups;
                const std::unique_ptr<RRtcRows> groupRows =
                    reader.run(sqlSelectRosterGroupsByRidV2(), {rid});
                while (groupRows->next()) {
                    RRosterGroupNew_t g = groupFromRow(*groupRows, kGroupsOfFoundMembers, 0);
                    groups.emplace(g.id, std::move(g));
                }
                if (!groupRows->ok()) {
                    failedLine = "RDataBaseDictionaryForRosterV2: "
                                 "searchMembers::selectRosterGroupTable failed!!!, err:{0}";
                    error = groupRows->error();
                    return;
                }
                // Ordered by the link's number, a member without a link first (as SQL orders
                // a null), members of one number in the order the table holds them. Each entry
                // is read in place; the rows mostly come in that order already, and are put in
                // it only when they do not.
                std::vector<RRosterMemberNew_t> &found = info.members;
                // Pairs compare the flag first and then the number, and false sorts before true.
                // Thus (false, 0) comes before (true, 1), which comes before (true, 3): members
                // without a link lead, the others follow by number.
                std::vector<std::pair<bool, int>> order;
                std::unique_ptr<RRtcRows> rows =
                    reader.run(sqlSearchRosterMembersByNameV2(), {rid, pattern});
                if (!rows->ok()) {
                    // Only a file the search index could not be added to (or that SQLite
                    // cannot use) is searched without it; any other failure of the statement
                    // is the search's failure and is not hidden behind the second one.
                    const std::string why = rows->error();
                    if (!searchIndexMissing(why)) {
                        failedLine = "RDataBaseDictionaryForRosterV2: searchMembers::"
                                     "selectRosterMemberTableByName failed!!!, err:{0}";
                        error = why;
                        return;
                    }
                    rtraceLog(2,
                              "RRtcDataBaseTableForRosterV2::searchMembers without the search "
                              "index, err: {0}",
                              why);
                    rows = reader.run(sqlSearchRosterMembersByNameWithoutIndexV2(), {rid, pattern});
                }
                while (rows->next()) {
                    // The reference stays valid only until the next emplace_back, which may move
                    // the vector's content, so it is used within this turn of the loop and not
                    // kept.
                    RRosterMemberNew_t &m = found.emplace_back();
                    const bool numbered = readMember(*rows, kFoundMembers, noGroup, m);
                    order.emplace_back(numbered, m.options.orderno);
                    int gid = 0;
                    if (rows->readInt(kFoundMemberGid, gid)) {
                        auto g = groups.find(gid);
                        // A link to the root, group 0, is not listed as a group, and neither is a
                        // link whose group is not stored. The member is still part of the answer.
                        if (g != groups.end() && g->first > 0)
                            m.groups.push_back(g->second);
                    }
                }
                if (!rows->ok()) {
                    failedLine = "RDataBaseDictionaryForRosterV2: "
                                 "searchMembers::selectRosterMemberTableByName failed!!!, err:{0}";
                    error = rows->error();
                    return;
                }
                if (!std::is_sorted(order.begin(), order.end())) {
                    // Positions are sorted and not the records, so each record is moved just once.
                    // For the order (true, 3), (false, 0), (true, 1) the positions become {1, 2,
                    // 0}. stable_sort keeps rows of equal rank in the order they were read.
                    std::vector<std::size_t> place(found.size());
                    for (std::size_t i = 0; i < place.size(); ++i)
                        place[i] = i;
                    std::stable_sort(place.begin(), place.end(), [&](std::size_t x, std::size_t y) {
                        return order[x] < order[y];
                    });
                    std::vector<RRosterMemberNew_t> sorted;
                    sorted.reserve(found.size());
                    // Moves the records out of `found`, which leaves empty shells there until the
                    // swap puts the sorted vector in their place.
                    for (std::size_t i : place)
                        sorted.push_back(std::move(found[i]));
                    found.swap(sorted);
                }
            }
        });
        if (!failedLine.empty()) {
            // An answer is whole or empty: books read before the failure give theirs up too,
            // so that a failed search never looks like a short one.
            for (RSearchMemberInfo_t &info : result.searchInfos)
                info.members.clear();
            failRead(s.connection, failedLine, error);
            return result;
        }
        if (!s.connection->r_commit()) {
            rtraceLog(4, "RRtcDataBaseTableForRosterV2::searchMembers r_commit failed!!!, err: {0}",
                      q->r_lastError());
            s.connection->r_rollback();
        }
    }
    rtraceLog(4, "RDataBaseDictionaryForRosterV2: searchMembers:: totalmapsize:{0}",
              result.searchInfos.size());
    return result;
}

// ---- tree and walks --------------------------------------------------------------------------

RRostersTreeData_t RRtcDataBaseTableForRosterV2::getRostersTreeData()
{
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::getRostersTreeData:begin");
    RRecursiveMutexLocker lock(_lock);
    RRostersTreeData_t tree;
    const RRosterListNew_t rosters = getRostersLocked();
    // Stores the children of each group of the book in the sub-group cache. The scoped member walk
    // below reads sub-groups as well, so this has to come first.
    for (const RRosterOptionsNew_t &roster : rosters.list)
        prefillSubGroups(std::to_string(roster.id));
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::getRostersTreeData::getAllMembers_V2::begin");
    // Needed for its side effect of filling _groupMembersCache, from which the walk takes the
    // members; the returned map is not used. With scope 1 or 2 only the branches below the user's
    // upper group are loaded.
    if (_limitOptions.scope == 1 || _limitOptions.scope == 2)
        getAllMembers_V4();
    else
        getAllMembers_V2(false);
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::getRostersTreeData::getAllMembers_V2::end");
    tree.rosters = rosters;
    for (const RRosterOptionsNew_t &roster : rosters.list) {
        const std::string T = std::to_string(roster.id);
        RRosterGroupsMembers_treeData_t node;
        // With the own path {0, 3, 8, 15} and the upper index 2, upper is 8 and top is 3. Without
        // an own group, or when the upper group is the root, both stay 0 and the whole book is
        // shown.
        int upper = 0;
        int top = 0;
        auto own = _myGroups.find(T);
        if (own != _myGroups.end() && !own->second.empty()) {
            const std::string k = groupKey(T, own->second.front());
            const UpperMaxGroupInfo info = getUpperMaxGroupId(k);
            if (info.upperIndex > 0 && info.upperMaxGid > 0) {
                upper = info.upperMaxGid;
                auto path = _myGroupPaths.find(k);
                const int i = info.upperIndex - 1;
                if (path != _myGroupPaths.end() && i >= 0 && i < int(path->second.paths.size()))
                    top = path->second.paths[i];
            }
        }
        const bool onlyUpper = upper >= 1;
        // Here top is still the parent, so that the upper group can be found among its children.
        // Only afterwards does top become the upper group itself, from which the walk starts.
        node.groups = subGroupsNoMemberLocked(T, top, upper, onlyUpper);
        if (onlyUpper)
            top = upper;
        // A new set for each book, since group ids are only looked at within one book and the same
        // number may occur in another.
        std::set<int> visited;
        getSubGroupsAndMembers(T, top, node.child, visited);
        tree.datas.emplace(T, std::move(node));
    }
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::getRostersTreeData:end");
    return tree;
}

// Reads the groups of a book with one statement and sorts them under their parents, in place of
// one statement per group. On a failure the cache is left as it was, and subGroupsNoMemberLocked
// then reads the groups one parent at a time.
void RRtcDataBaseTableForRosterV2::prefillSubGroups(const std::string &rid)
{
    Sql s = sql();
    if (!s || _haveRealse.load())
        return;
    RDbQuery *q = s.query;
    if (!s.connection->r_transaction())
        return;
    std::map<int, RGroupMapNew_t> byParent;
    // Creates the root's entry even for a book without groups, so that the later question for its
    // children is answered from the cache.
    byParent[0];
    bool failed = false;
    std::string error;
    readRows(s.connection, q, [&](RRtcReader &reader) {
        usePageCache(reader);
        const std::unique_ptr<RRtcRows> rows = reader.run(sqlSelectRosterGroupsByRidV2(), {rid});
        while (rows->next()) {
            const RRosterGroupNew_t g = groupFromRow(*rows, kGroupsOfRoster, 0);
            byParent[g.id]; // a group without children is answered too
            // The reference remains valid while further groups are added, because a std::map does
            // not move its entries.
            RGroupMapNew_t &children = byParent[g.parentId];
            children.group_list.push_back(g);
            children.group_map.emplace(std::to_string(g.id), g);
        }
        failed = !rows->ok();
        error = rows->error();
    });
    if (failed) {
        failRead(s.connection,
                 "RRtcDataBaseTableForRosterV2::prefillSubGroups failed!!!, rid: {0}, err: {1}",
                 rid, error);
        return;
    }
    if (!s.connection->r_commit()) {
        s.connection->r_rollback();
        return;
    }
    for (auto &entry : byParent) {
        sortGroups(entry.second.group_list);
        // The key must have the form that subGroupsNoMemberLocked builds, for example "12-3" for
        // the children of group 3 in book 12. An entry that is already cached is kept, since
        // emplace does not replace it.
        _subGroupsNoMemberCache.emplace(rid + "-" + idText(entry.first), std::move(entry.second));
    }
}

// Adds the node of gid to `nodes` and goes on with its children, depth first. The root gets no
// node of its own: its children are placed directly into the map that was passed in. Besides the
// depth limit, a walk covers no more than about 4096 * 16 = 65536 groups.
void RRtcDataBaseTableForRosterV2::getSubGroupsAndMembers(
    const std::string &rid, int &gid,
    boost::container::map<std::string, RRosterGroupsMembers_treeData_t> &nodes,
    std::set<int> &visited, int depth)
{
    if (_haveRealse.load()) {
        rtraceLog(2, "RRtcDataBaseTableForRosterV2::getSubGroupsAndMembers::_haveRealse:{0}", true);
        return;
    }
    // A group met twice on one walk closes a cycle of parent ids; the walk goes no further.
    if (!visited.insert(gid).second || int(visited.size()) > kMaxGroupDepth * 16)
        return;
    if (depth > kMaxWalkDepth) {
        rtraceLog(4,
                  "RRtcDataBaseTableForRosterV2::getSubGroupsAndMembers tree deeper than {0} "
                  "levels, rid: {1}, gid: {2}",
                  kMaxWalkDepth, rid, gid);
        return;
    }
    // With a limit of 5, a group at level 4 still gets its children and one at level 5 does not,
    // though its own members are shown in either case. Without a limit the level is not computed,
    // which saves the climb to the root.
    bool readSub = true;
    if (_subMaxLevel >= 0)
        readSub = findGroupLevelByRidGid(rid, gid) < _subMaxLevel;
    // The node is filled once and moved into the tree; its own children are walked from the
    // copy the tree holds.
    RRosterGroupsMembers_treeData_t node;
    if (readSub)
        node.groups = subGroupsNoMemberLocked(rid, gid, -1, false);
    node.members = getMembersByRosterIdAndGroupIdFromCache(rid, gid);
    if (gid != 0) {
        const std::string key = std::to_string(gid);
        // The node is moved, so `node` must not be read after this line; sizes and children are
        // taken through the iterator. The entry keeps its place in the map while nodes are added
        // below it.
        auto it = nodes.emplace(key, std::move(node)).first;
        const RGroupMapNew_t &groups = it->second.groups;
        rtraceLog(2,
                  "RRtcDataBaseTableForRosterV2::getSubGroupsAndMembers :begin  gid = {0}, "
                  "subgroupsize: {1}, membersize: {2}",
                  gid, groups.group_map.size(), it->second.members.member_list.size());
        for (const auto &entry : groups.group_map) {
            if (_haveRealse.load())
                break;
            // A local copy, because the gid parameter is a non-const reference and cannot bind to
            // the constant entry of the map.
            int child = entry.second.id;
            getSubGroupsAndMembers(rid, child, it->second.child, visited, depth + 1);
            rtraceLog(2,
                      "RRtcDataBaseTableForRosterV2::getSubGroupsAndMembers : end gid = {0}, "
                      "childsize: {1}",
                      child, it->second.child.size());
        }
    } else {
        for (const auto &entry : node.groups.group_map) {
            if (_haveRealse.load())
                break;
            int child = entry.second.id;
            getSubGroupsAndMembers(rid, child, nodes, visited, depth + 1);
        }
    }
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::getSubGroupsAndMembers end---- rid: {0}, gid: {1}",
              rid, gid);
}

// Flattens a branch into the book's single member list: the members of a group come before those
// of the groups below it. A member linked to two visited groups appears twice, once for each link.
void RRtcDataBaseTableForRosterV2::getSubMembers(const std::string &rid, int &gid,
                                                 std::map<std::string, RMemberListNew_t> &members,
                                                 std::set<int> &visited, int depth)
{
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::getSubMembers begin------- rid: {0}, gid: {1}", rid,
              gid);
    if (!visited.insert(gid).second || int(visited.size()) > kMaxGroupDepth * 16)
        return;
    if (depth > kMaxWalkDepth) {
        rtraceLog(4,
                  "RRtcDataBaseTableForRosterV2::getSubMembers tree deeper than {0} levels, "
                  "rid: {1}, gid: {2}",
                  kMaxWalkDepth, rid, gid);
        return;
    }
    bool readSub = true;
    if (_subMaxLevel >= 0)
        readSub = findGroupLevelByRidGid(rid, gid) < _subMaxLevel;
    // A copy and not a reference into the cache, so the loop below does not depend on what the
    // recursive calls do to the cache in the meantime.
    RGroupMapNew_t groups;
    if (readSub)
        groups = subGroupsNoMemberLocked(rid, gid, -1, false);
    const RMemberListNew_t own = membersOfGroupLocked(rid, gid);
    auto it = members.find(rid);
    if (it != members.end())
        it->second.member_list.insert(it->second.member_list.end(), own.member_list.begin(),
                                      own.member_list.end());
    else
        members.emplace(rid, own);
    // Keeps the list for the tree walk even if the read's commit failed and membersOfGroupLocked
    // therefore did not cache it.
    _groupMembersCache[groupKey(rid, gid)] = own;
    for (const auto &entry : groups.group_map) {
        int child = entry.second.id;
        getSubMembers(rid, child, members, visited, depth + 1);
    }
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::getSubMembers end---- rid: {0}, gid: {1}", rid,
              gid);
}

// ---- all-member lists ------------------------------------------------------------------------

std::map<std::string, RMemberListNew_t> RRtcDataBaseTableForRosterV2::getAllMembers()
{
    RRecursiveMutexLocker lock(_lock);
    if (_limitOptions.scope == 1 || _limitOptions.scope == 2) {
        if (_allMemberMap.empty())
            for (const RRosterOptionsNew_t &roster : getRostersLocked().list)
                prefillSubGroups(std::to_string(roster.id));
        return getAllMembers_V4();
    }
    return getAllMembers_V2();
}

// Reads each book's members and links with one joined statement and splits the rows by group on
// the way, so the group-member cache is filled at the same time. With `answer` false the caller
// wants just the caches, and copying a large map is avoided.
std::map<std::string, RMemberListNew_t> RRtcDataBaseTableForRosterV2::getAllMembers_V2(bool answer)
{
    rtraceLog(2,
              "RRtcDataBaseTableForRosterV2::getAllMembers_V2: begin, "
              "allMemberMapSize----:{0},_haveRealse{1}",
              _allMemberMap.size(), _haveRealse.load());
    if (_haveRealse.load() || !_allMemberMap.empty())
        return answer ? _allMemberMap : std::map<std::string, RMemberListNew_t>();
    _groupMembersCache.clear();
    std::map<std::string, RMemberListNew_t> result;
    Sql s = sql();
    if (!s)
        return result;
    RDbQuery *q = s.query;
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::getAllMembers_V2:r_transaction____________");
    if (_haveRealse.load() || !s.connection->r_transaction()) {
        rtraceLog(
            4, "RRtcDataBaseTableForRosterV2::getAllMembers_V2 r_transaction failed!!!, err: {0}",
            q->r_lastError());
        return result;
    }
    if (!q->r_exec(sqlSelectAllRosters())) {
        rtraceLog(4,
                  "RDataBaseDictionaryForRosterV2: getAllMembers_V2::selectRosterTable::failed!!!, "
                  "err:{0}",
                  q->r_lastError());
        s.connection->r_rollback();
        return std::map<std::string, RMemberListNew_t>();
    }
    std::vector<int> rids;
    while (!_haveRealse.load() && q->r_next())
        rids.push_back(q->r_valueInt("rid"));
    // The group lists are gathered apart from the cache and handed over only after the rows of the
    // books were read without an error. Otherwise a group cut short by a failure would later be
    // served as complete.
    std::map<std::string, RMemberListNew_t> groupLists;
    bool failed = false;
    std::string error;
    readRows(s.connection, q, [&](RRtcReader &reader) {
        usePageCache(reader);
        for (int rid : rids) {
            if (_haveRealse.load())
                break;
            const std::string key = std::to_string(rid);
            const std::unique_ptr<RRtcRows> rows =
                reader.run(sqlSelectRosterMembersJoinedV2(), {key});
            RMemberListNew_t list;
            // The group caches filled from here serve the group-member query too, so they
            // carry every field that query gives.
            while (!_haveRealse.load() && rows->next()) {
                // The -1 has no effect, because this layout takes the group from the row.
                RRosterMemberNew_t m = memberFromRow(*rows, kMembersOfRoster, -1);
                // The copy for the group list has to come before the move in the next statement,
                // which empties the record.
                groupLists[groupKey(key, m.options.groupId)].member_list.push_back(m);
                list.member_list.push_back(std::move(m));
            }
            if (!rows->ok()) {
                failed = true;
                error = rows->error();
                return;
            }
            rtraceLog(2, "RRtcDataBaseTableForRosterV2::getAllMembers_V2: allMemberSize----{0}",
                      list.member_list.size());
            result.emplace(key, std::move(list));
        }
    });
    if (failed) {
        failRead(s.connection,
                 "RDataBaseDictionaryForRosterV2: getAllMembers_V2 search table failed!!!, err:{0}",
                 error);
        return result;
    }
    for (auto &entry : groupLists)
        _groupMembersCache[entry.first] = std::move(entry.second);
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::getAllMembers_V2:r_commit");
    bool keep = true;
    if (_haveRealse.load()) {
        s.connection->r_rollback();
    } else if (!s.connection->r_commit()) {
        keep = false;
        rtraceLog(4, "RRtcDataBaseTableForRosterV2::getAllMembers_V2 r_commit failed!!!, err: {0}",
                  q->r_lastError());
        s.connection->r_rollback();
    }
    // A caller that wants the answer gets its own copy. Otherwise the map is moved into the cache,
    // and what is returned below is then the moved-from remainder, which getRostersTreeData
    // ignores.
    if (keep && answer)
        _allMemberMap = result;
    else if (keep)
        _allMemberMap = std::move(result);
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::getAllMembers_V2: end, allMemberMapSize----{0}",
              _allMemberMap.size());
    return result;
}

// The all-member read for scope 1 and 2; the caller holds _lock. It takes only books in which the
// user has a group and walks down from the upper group. With the upper group 8, the list has the
// members of 8 and of the groups below it, as far as the depth limit allows.
std::map<std::string, RMemberListNew_t> RRtcDataBaseTableForRosterV2::getAllMembers_V4()
{
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::getAllMembers_V4: begin, allMemberMapSize:{0}----",
              _allMemberMap.size());
    if (_allMemberMap.empty()) {
        _groupMembersCache.clear();
        getRostersLocked();
        // A copy of the list, so the loop is independent of _rosterList while the walk runs other
        // methods of this object.
        const std::vector<RRosterOptionsNew_t> rosters = _rosterList.list;
        for (const RRosterOptionsNew_t &roster : rosters) {
            const std::string key = std::to_string(roster.id);
            auto own = _myGroups.find(key);
            if (own == _myGroups.end() || own->second.empty())
                continue;
            const UpperMaxGroupInfo info = getUpperMaxGroupId(groupKey(key, own->second.front()));
            int gid = info.upperMaxGid;
            // Guards against cycles within one book; it starts empty for each one because group
            // ids are told apart only inside a book.
            std::set<int> visited;
            getSubMembers(key, gid, _allMemberMap, visited);
        }
        rtraceLog(2,
                  "RRtcDataBaseTableForRosterV2::getAllMembers_V4: end, allMemberMapSize:{0}----",
                  _allMemberMap.size());
    }
    return _allMemberMap;
}

// Works in two steps per book: it reads the links first and then looks up the details of each
// linked member with a statement of its own. A book with 300 links thus takes 301 statements,
// where getAllMembers_V2 uses one.
std::map<std::string, RMemberListNew_t> RRtcDataBaseTableForRosterV2::getAllMembers_V3()
{
    if (!_allMemberMap.empty())
        return _allMemberMap;
    // The loop below appends to the cached group lists and does not replace them, so entries left
    // from an earlier read would make members appear twice.
    _groupMembersCache.clear();
    std::map<std::string, RMemberListNew_t> result;
    Sql s = sql();
    if (!s)
        return result;
    RDbQuery *q = s.query;
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::getAllMembers_V3:r_transaction____________");
    if (!s.connection->r_transaction()) {
        rtraceLog(
            4, "RRtcDataBaseTableForRosterV2::getAllMembers_V3 r_transaction failed!!!, err: {0}",
            q->r_lastError());
        rtraceLog(2, "RRtcDataBaseTableForRosterV2::getAllMembers_V3: end____________");
        return result;
    }
    if (!q->r_exec(sqlSelectAllRosters())) {
        rtraceLog(4,
                  "RDataBaseDictionaryForRosterV2: getAllMembers_V3::selectRosterTable::failed!!!, "
                  "err:{0}",
                  q->r_lastError());
        s.connection->r_rollback();
        return result;
    }
    std::vector<int> rids;
    while (q->r_next())
        rids.push_back(q->r_valueInt("rid"));
    for (int rid : rids) {
        const std::string key = std::to_string(rid);
        auto failed = [&]() {
            rtraceLog(
                4,
                "RDataBaseDictionaryForRosterV2: getAllMembers_V3 search table failed!!!, err:{0}",
                q->r_lastError());
            s.connection->r_rollback();
        };
        if (!RRtcStatement(q, sqlSelectRosterGroupMemberLinksByRidV2()).bind(key).exec()) {
            failed();
            return result;
        }
        RMemberListNew_t list;
        while (q->r_next()) {
            RRosterMemberNew_t m;
            m.options.groupId = q->r_valueInt("gid");
            // One entry per link is created here with the fields the link row holds. The remaining
            // details are filled in by the next loop, which can run its statements because these
            // rows have been read to the end.
            m.id = m.options.id = q->r_valueInt("mid");
            m.options.orderno = q->r_valueInt("orderno");
            m.options.invisible = q->r_valueInt("visibility");
            list.member_list.push_back(m);
        }
        for (RRosterMemberNew_t &m : list.member_list) {
            if (!RRtcStatement(q, sqlSelectRosterMemberDetailsByRidAndMidV2())
                     .bind(key)
                     .bind(m.id)
                     .exec()) {
                failed();
                return result;
            }
            // A link whose member is not stored gives no row, and the entry then stays in the list
            // with its default details.
            while (q->r_next()) {
                m.options.name = q->r_value("name");
                m.options.account = q->r_value("account");
                m.options.type = q->r_valueInt("type");
                m.options.phone = q->r_value("phone");
                m.options.email = q->r_value("email");
                m.options.timestamp = q->r_valueInt64("timestamp");
            }
            _groupMembersCache[groupKey(key, m.options.groupId)].member_list.push_back(m);
        }
        result.emplace(key, list);
    }
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::getAllMembers_V3:r_commit");
    if (s.connection->r_commit()) {
        _allMemberMap = result;
    } else {
        rtraceLog(4, "RRtcDataBaseTableForRosterV2::getAllMembers_V3 r_commit failed!!!, err: {0}",
                  q->r_lastError());
        s.connection->r_rollback();
    }
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::getAllMembers_V3: end____________");
    return result;
}

// Reads the member table without the links. Its key is book and member, so somebody who belongs to
// three groups appears once here and three times in a list built from links. The entries therefore
// keep the default group id and order number.
std::map<std::string, RMemberListNew_t> RRtcDataBaseTableForRosterV2::getAllMembersNoDuplicates()
{
    RRecursiveMutexLocker lock(_lock);
    // An empty map counts as not loaded, so the tables are read again until there is at least one
    // book.
    if (!_allMemberNoDuplicatesMap.empty())
        return _allMemberNoDuplicatesMap;
    std::map<std::string, RMemberListNew_t> result;
    Sql s = sql();
    if (!s)
        return result;
    RDbQuery *q = s.query;
    if (!s.connection->r_transaction()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForRosterV2::getAllMembers r_transaction failed!!!, err: {0}",
                  q->r_lastError());
        rtraceLog(4, "RDataBaseDictionaryForRosterV2: getAllMembers:: totalmapsize:{0}", 0);
        return result;
    }
    rtraceLog(2, "RRtcDataBaseTableForRosterV2::getAllMembers: begin");
    if (!q->r_exec(sqlSelectAllRosters())) {
        rtraceLog(4,
                  "RDataBaseDictionaryForRosterV2: getAllMembers::selectRosterTable::failed!!!, "
                  "err:{0}",
                  q->r_lastError());
        s.connection->r_rollback();
        return result;
    }
    std::vector<int> rids;
    while (q->r_next())
        rids.push_back(q->r_valueInt("rid"));
    for (int rid : rids) {
        const std::string key = std::to_string(rid);
        if (!RRtcStatement(q, sqlSelectRosterMemberByRid()).bind(key).exec()) {
            rtraceLog(4,
                      "RDataBaseDictionaryForRosterV2: getAllMembers::selectRosterMemberTableByRid "
                      "failed!!!, err:{0}",
                      q->r_lastError());
            s.connection->r_rollback();
            return result;
        }
        RMemberListNew_t list;
        while (q->r_next()) {
            RRosterMemberNew_t m;
            m.id = m.options.id = q->r_valueInt("mid");
            m.options.name = q->r_value("name");
            m.options.account = q->r_value("account");
            m.options.type = q->r_valueInt("type");
            m.options.phone = q->r_value("phone");
            m.options.email = q->r_value("email");
            m.options.timestamp = q->r_valueInt64("timestamp");
            m.options.sculptureUrl = q->r_value("sculptureUrl");
            m.options.createdata = q->r_value("createdata");
            m.options.currentPage = q->r_value("currentPage");
            m.options.status = std::to_string(q->r_valueInt("status"));
            list.member_list.push_back(m);
        }
        // A book without members still gets its entry, so callers can tell it from a book that is
        // not stored.
        result.emplace(key, list);
    }
    // The result is remembered only after the commit; when that fails, the caller still gets what
    // was read and the next call starts again from the tables.
    if (s.connection->r_commit()) {
        _allMemberNoDuplicatesMap = result;
    } else {
        rtraceLog(4, "RRtcDataBaseTableForRosterV2::getAllMembers r_commit failed!!!, err: {0}",
                  q->r_lastError());
        s.connection->r_rollback();
    }
    rtraceLog(4, "RDataBaseDictionaryForRosterV2: getAllMembers:: totalmapsize:{0}", result.size());
    return result;
}

} // namespace RAppBusiness
} // namespace Zq
