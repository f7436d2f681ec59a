/*
 * Stores service answers and two address books in one set of records behind one lock, and answers
 * queries by searching lists by id. Writes replace a whole record, some only after a success
 * check, or merge into a stored book. Groups are merged into a roster that must already exist, and
 * new members take their group details from it, so the order is rosters, then groups, then
 * members. The longer queries copy what they need under the lock and work on the copy afterwards.
 */
#include "rtcbusiness/shared/tables/RRazuvodarRestfulTable.h"

#include "platform/corelib/RStringUtil.h"

#include <algorithm>

namespace Zq::RRtc {

using slothjson::RRoster_t;
using slothjson::RRosterGroup_t;
using slothjson::RRosterMember_t;

namespace {

// Gives the first roster with this id, or null. The pointer leads into the caller's list, so for
// the stored books it may be used only while the lock is held.
RRoster_t *findRoster(slothjson::RRosters_Response_t &rosters, const std::string &id)
{
    for (auto &r : rosters.rosters.rosters) {
        if (r.roster_options.roster_id == id)
            return &r;
    }
    return nullptr;
}

const RRoster_t *findRoster(const slothjson::RRosters_Response_t &rosters, const std::string &id)
{
    for (const auto &r : rosters.rosters.rosters) {
        if (r.roster_options.roster_id == id)
            return &r;
    }
    return nullptr;
}

bool holds(const std::list<std::string> &ids, const std::string &id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

RRazuvodarRestfulTable::RRazuvodarRestfulTable()
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_records.liveList.data.list.clear();
    // With this text selectLoginRestfulVersion gives 3 until other domains are stored.
    m_records.domains.version = "v3";
    // No watermark until the service's answer says so: an enabled one with
    // no columns would lay an empty mark over every page.
    m_records.waterMark.watermarkinfo.isEnable = 0;
}

bool RRazuvodarRestfulTable::isSuccess(const slothjson::RSandripResult_t &result)
{
    // Either sign is enough: an answer with the flag unset but the code "200" counts as success.
    return result.isSuccess || result.code == "200";
}

// The member pointer picks the record to fill, so one body serves the checked updates. The caller
// works out ok beforehand, and a refused answer returns before the lock is taken.
template <typename T>
int RRazuvodarRestfulTable::storeIfSuccess(T Records::*member, const T &rsp, bool ok)
{
    if (!ok)
        return -1;
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_records.*member = rsp;
    return 0;
}

int RRazuvodarRestfulTable::updateSystemConfigRspIfSuccess(
    const slothjson::RSandripGetSystemConfigRsp_t &rsp)
{
    return storeIfSuccess(&Records::systemConfig, rsp, isSuccess(rsp.result));
}

int RRazuvodarRestfulTable::updatePasswordCheckConfigRspIfSuccess(
    const slothjson::RSandripGetPasswordCheckConfigRsp_t &rsp)
{
    return storeIfSuccess(&Records::passwordCheckConfig, rsp, isSuccess(rsp.result));
}

int RRazuvodarRestfulTable::updateDictionaryInfoRspIfSuccess(
    const slothjson::RDictionaryInfo_t &rsp)
{
    return storeIfSuccess(&Records::dictionaryInfo, rsp,
                          isSuccess(rsp.result) && !rsp.dictionaryinfo.empty());
}

int RRazuvodarRestfulTable::updateCompanyInfoRspIfSuccess(
    const slothjson::RRtcCompanyConfigInMeetingRsp_t &rsp)
{
    return storeIfSuccess(&Records::companyInfo, rsp, isSuccess(rsp.result));
}

int RRazuvodarRestfulTable::updateRosterGroupMemberRspIfSuccess(
    const slothjson::RRosterGroupMember_Response_t &rsp)
{
    return storeIfSuccess(&Records::groupMember, rsp,
                          isSuccess(rsp.result) && !rsp.member.member_id.empty());
}

slothjson::RCheckVersion_t RRazuvodarRestfulTable::checkVersion() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_records.checkVersion;
}

void RRazuvodarRestfulTable::setCheckVersion(const slothjson::RCheckVersion_t &value)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_records.checkVersion = value;
}

void RRazuvodarRestfulTable::clear()
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_records.checkVersion = slothjson::RCheckVersion_t();
    m_records.checkVersion.version = "v2";
}

eRestfulVersion RRazuvodarRestfulTable::selectLoginRestfulVersion() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    // This is a reference into the record, so the lock has to last through the comparisons. An
    // empty text or another one such as "v1" gives 0.
    const std::string &v = m_records.domains.version;
    return v == "v3" ? 3 : v == "v2" ? 2 : 0;
}

std::string RRazuvodarRestfulTable::selectRestfulConferenceUrl() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_records.conferenceDomain.addr;
}

void RRazuvodarRestfulTable::updateRestfulConferenceUrl(const std::string &url)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_records.conferenceDomain.addr = url;
}

slothjson::RLiveOptionNew_t
RRazuvodarRestfulTable::selectLiveOption(const std::string &watchAddr) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    for (const auto &l : m_records.liveList.data.list) {
        if (l.watchAddr == watchAddr)
            return l;
    }
    // Without a match the caller gets a default option carrying the address it asked for, so the
    // address alone does not tell whether an entry was found.
    slothjson::RLiveOptionNew_t none;
    none.watchAddr = watchAddr;
    return none;
}

void RRazuvodarRestfulTable::updateRestfulConfPersonalInfo(
    const slothjson::RRtcUpdateConferenceInfoReq_t &)
{
    // Which entry such a request changes is not settled: the stored personal
    // conference information stays as it is.
}

// ---- address books ----------------------------------------------------

slothjson::RRosters_Response_t &RRazuvodarRestfulTable::rostersBySource(int source)
{
    // Source 1 picks termitss; each other value picks rosters.
    return source == 1 ? m_records.termitss : m_records.rosters;
}

const slothjson::RRosters_Response_t &RRazuvodarRestfulTable::rostersBySource(int source) const
{
    return source == 1 ? m_records.termitss : m_records.rosters;
}

// Merges a list into the rosters book. A known id gets the new name and keeps its groups and
// members; an unknown one is added with just its id and name. Rosters missing from the list stay
// in the book, while rosterList is replaced whole.
void RRazuvodarRestfulTable::updateRosters(const slothjson::RRosterList_t &list)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_records.rosterList = list;
    for (const auto &r : list.roster_list) {
        if (RRoster_t *s = findRoster(m_records.rosters, r.roster_id)) {
            s->roster_options.roster_name = r.roster_name;
        } else {
            RRoster_t added;
            added.roster_options.roster_id = r.roster_id;
            added.roster_options.roster_name = r.roster_name;
            m_records.rosters.rosters.rosters.push_back(added);
        }
    }
}

slothjson::RRosterList_t RRazuvodarRestfulTable::selectRostersList() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_records.rosterList;
}

void RRazuvodarRestfulTable::updateRosterGroups(const std::string &rosterId,
                                                const std::list<RRosterGroup_t> &groups)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    RRoster_t *roster = findRoster(m_records.rosters, rosterId);
    if (!roster)
        return;
    // New entries are compared with the groups held before the call. A group already present is
    // left as it is, even when the new entry carries another name or parent.
    const auto before = roster->groups;
    for (const auto &g : groups) {
        const bool known = std::any_of(before.begin(), before.end(), [&](const RRosterGroup_t &b) {
            return b.groupId == g.groupId;
        });
        if (!known)
            roster->groups.push_back(g);
    }
}

void RRazuvodarRestfulTable::updateRosterMembers(const std::string &rosterId,
                                                 const slothjson::RMemberList_t &members)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    RRoster_t *roster = findRoster(m_records.rosters, rosterId);
    if (!roster)
        return;
    const auto before = roster->members;
    for (const auto &m : members.member_list) {
        const bool known = std::any_of(before.begin(), before.end(), [&](const RRosterMember_t &b) {
            return b.member_id == m.member_id;
        });
        if (known)
            continue;
        RRosterMember_t copy = m;
        // Each group entry of a new member is replaced by the roster's record with the same id. An
        // entry whose group is not stored stays as it came, and a later call does not fill it in,
        // because the member is then known and skipped.
        for (auto &entry : copy.groups) {
            for (const auto &g : roster->groups) {
                if (g.groupId == entry.groupId) {
                    entry = g;
                    break;
                }
            }
        }
        roster->members.push_back(copy);
    }
}

void RRazuvodarRestfulTable::updateMember(const std::string &rosterId,
                                          const RRosterMember_t &member, int source)
{
    if (rosterId.empty() || member.member_id.empty())
        return;
    Zq::RRecursiveMutexLocker lock(m_lock);
    RRoster_t *roster = findRoster(rostersBySource(source), rosterId);
    if (!roster)
        return;
    auto it =
        std::find_if(roster->members.begin(), roster->members.end(),
                     [&](const RRosterMember_t &m) { return m.member_id == member.member_id; });
    const int status = member.options.status;
    // The status decides: -1, 1 and 2 add or replace the member, and each other value removes it.
    // With status 0 a stored member is erased, and one that is not there is ignored.
    if (status == -1 || status == 1 || status == 2) {
        if (it != roster->members.end())
            *it = member;
        else
            roster->members.push_back(member);
    } else if (it != roster->members.end()) {
        roster->members.erase(it);
    }
}

void RRazuvodarRestfulTable::removeMember(const std::string &rosterId, const std::string &memberId,
                                          int source)
{
    if (rosterId.empty() || memberId.empty())
        return;
    Zq::RRecursiveMutexLocker lock(m_lock);
    RRoster_t *roster = findRoster(rostersBySource(source), rosterId);
    if (!roster)
        return;
    auto it = std::find_if(roster->members.begin(), roster->members.end(),
                           [&](const RRosterMember_t &m) { return m.member_id == memberId; });
    if (it != roster->members.end())
        roster->members.erase(it);
}

slothjson::RGroupList_t RRazuvodarRestfulTable::selectAllGroups() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    slothjson::RGroupList_t out;
    for (const auto &r : m_records.rosters.rosters.rosters)
        out.group_list.insert(out.group_list.end(), r.groups.begin(), r.groups.end());
    return out;
}

slothjson::RMemberList_t RRazuvodarRestfulTable::selectAllMembers() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    slothjson::RMemberList_t out;
    for (const auto &r : m_records.rosters.rosters.rosters)
        out.member_list.insert(out.member_list.end(), r.members.begin(), r.members.end());
    return out;
}

// Collects groupId and the groups below it, depth first. For g1, g2 with pid g1 and g3 with pid
// g2, a start at g1 gives g1, g2, g3. A group already in ids is not entered again, which ends the
// walk when the pids form a loop.
void RRazuvodarRestfulTable::selectAllSubGroupId(std::string groupId, std::list<std::string> &ids,
                                                 RRoster_t roster)
{
    std::list<RRosterGroup_t> work(roster.groups.begin(), roster.groups.end());
    for (auto it = work.begin(); it != work.end();) {
        if (it->groupId == groupId) {
            if (!holds(ids, groupId))
                ids.push_back(groupId);
            it = work.erase(it);
        } else {
            ++it;
        }
    }
    // A matching pid is enough here, so children are found even when groupId itself has no entry
    // in the roster.
    for (auto it = work.begin(); it != work.end();) {
        if (it->pid == groupId) {
            if (!holds(ids, it->groupId)) {
                ids.push_back(it->groupId);
                selectAllSubGroupId(it->groupId, ids, roster);
            }
            it = work.erase(it);
        } else {
            ++it;
        }
    }
}

std::list<RRosterMember_t> RRazuvodarRestfulTable::selectAllMembersByGroupId(std::string rosterId,
                                                                             std::string groupId,
                                                                             int source) const
{
    // The roster is copied so that the tree walk and the nested loops run without the lock and see
    // one state throughout.
    RRoster_t roster;
    {
        Zq::RRecursiveMutexLocker lock(m_lock);
        const RRoster_t *r = findRoster(rostersBySource(source), rosterId);
        if (!r)
            return {};
        roster = *r;
    }
    std::list<std::string> ids;
    selectAllSubGroupId(groupId, ids, roster);
    std::list<RRosterMember_t> out;
    for (const auto &id : ids) {
        // A member is added once per matching group entry: one that is in both g1 and g2 appears
        // twice when ids holds both. The result follows the order of ids, then that of the
        // members.
        for (const auto &m : roster.members) {
            for (const auto &g : m.groups) {
                if (g.groupId == id)
                    out.push_back(m);
            }
        }
    }
    return out;
}

std::list<RRosterMember_t>
RRazuvodarRestfulTable::selectAllMembersByGroupIdTop(std::string rosterId, std::string,
                                                     int source) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    const RRoster_t *r = findRoster(rostersBySource(source), rosterId);
    return r ? std::list<RRosterMember_t>(r->members.begin(), r->members.end())
             : std::list<RRosterMember_t>();
}

slothjson::RMemberList_t RRazuvodarRestfulTable::selectMembersByGroupId(std::string rosterId,
                                                                        std::string groupId,
                                                                        int source) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    slothjson::RMemberList_t out;
    for (const auto &r : rostersBySource(source).rosters.rosters) {
        if (r.roster_options.roster_id != rosterId)
            continue;
        for (const auto &m : r.members) {
            // Only a member's first group counts: one with the groups g1 and g2 is found for g1
            // but not for g2. Subgroups are not searched.
            if (!m.groups.empty() && m.groups.front().groupId == groupId)
                out.member_list.push_back(m);
        }
    }
    return out;
}

// Walks from a group up through its parents and appends each step to chain, the start group first.
// For g3 under g2 under g1 it adds g3, g2, g1 and stops when g1's pid has no entry. The chain is
// not cleared, so several walks can share one list.
void RRazuvodarRestfulTable::selectParentGroupIdBygroupid(std::string groupId,
                                                          const std::list<RRosterGroup_t> &groups,
                                                          std::list<RRosterGroup_t> &chain)
{
    std::list<RRosterGroup_t> work = groups;
    for (;;) {
        auto it = std::find_if(work.begin(), work.end(),
                               [&](const RRosterGroup_t &g) { return g.groupId == groupId; });
        if (it == work.end())
            return;
        RRosterGroup_t entry;
        entry.groupId = groupId;
        entry.pid = it->pid;
        entry.name = it->name;
        chain.push_back(entry);
        // The search lambda holds groupId by reference, so the next round looks for the parent.
        // The pid must be read before the erase invalidates the iterator. Erasing the visited
        // group also ends the loop when the pids form a circle.
        groupId = it->pid;
        work.erase(it);
    }
}

RRosterMember_t RRazuvodarRestfulTable::selectMemebeGroupByMemberId(std::string memberId) const
{
    slothjson::RRosters_Response_t rosters;
    {
        Zq::RRecursiveMutexLocker lock(m_lock);
        rosters = m_records.rosters;
    }
    RRosterMember_t result;
    result.member_id = memberId;
    std::list<RRosterGroup_t> chain;
    for (const auto &r : rosters.rosters.rosters) {
        auto m = std::find_if(r.members.begin(), r.members.end(),
                              [&](const RRosterMember_t &x) { return x.member_id == memberId; });
        if (m == r.members.end())
            continue;
        // When several rosters hold the member, the name from the last one is kept, while the
        // group chains from each are added to the same list. Ancestors shared by two groups
        // therefore appear more than once.
        result.options.name = m->options.name;
        const std::list<RRosterGroup_t> groups(r.groups.begin(), r.groups.end());
        for (const auto &e : m->groups)
            selectParentGroupIdBygroupid(e.groupId, groups, chain);
    }
    if (!chain.empty())
        result.groups.assign(chain.begin(), chain.end());
    return result;
}

slothjson::RRosters_Response_t RRazuvodarRestfulTable::selectRostersRemoveAttendees(
    std::list<Zq::RRazUvodaItemState> attendees) const
{
    slothjson::RRosters_Response_t out;
    {
        Zq::RRecursiveMutexLocker lock(m_lock);
        out = m_records.rosters;
    }
    const auto isInAttendees = [&](const std::string &memberId) {
        const int id = Zq::RStringUtil::stringToint(memberId);
        return std::any_of(attendees.begin(), attendees.end(),
                           [&](const Zq::RRazUvodaItemState &s) { return s.suid() == id; });
    };
    for (auto &r : out.rosters.rosters) {
        // remove_if only moves the kept members forward, and the erase cuts off the rest. This
        // works on the copy, so the stored book keeps its members.
        r.members.erase(
            std::remove_if(r.members.begin(), r.members.end(),
                           [&](const RRosterMember_t &m) { return isInAttendees(m.member_id); }),
            r.members.end());
    }
    return out;
}

} // namespace Zq::RRtc
