/*
 * Keeps the records of REST exchanges in one struct and gives them locked writes and reads. One
 * macro table is expanded twice, into the fields of Records and into the accessor pairs, so a new
 * row adds both the field and its operations. A read followed by a write is two separate locked
 * steps and can lose a change made in between, so a change that depends on the stored value
 * belongs in modify or in one of the merging updates. Address book operations either take a source
 * that chooses between two stored books or work on rosters alone.
 */
#pragma once

#include "rtcshared_export.h"

#include "messages/PelmarkLists_t.h"
#include "messages/RCheckVersion_t.h"
#include "messages/RDialUpInvitedInfo_t.h"
#include "messages/RDictionaryInfo_t.h"
#include "messages/RGroupList_t.h"
#include "messages/RLiveOptionNew_t.h"
#include "messages/RLives_Response_t.h"
#include "messages/RMemberList_t.h"
#include "messages/RRosterGroupMember_Response_t.h"
#include "messages/RRosterList_t.h"
#include "messages/RRosterOptionsNew_t.h"
#include "messages/RRostersMapData_t.h"
#include "messages/RRosters_Response_t.h"
#include "messages/RRtcClientConfigRsp_t.h"
#include "messages/RRtcCompanyConfigInMeetingRsp_t.h"
#include "messages/RRtcConfPersonalInfoRsp_t.h"
#include "messages/RRtcUpdateConferenceInfoReq_t.h"
#include "messages/RSandripDoamins_t.h"
#include "messages/RSandripGetCertCodeReq_t.h"
#include "messages/RSandripGetClientConfigReq_t.h"
#include "messages/RSandripGetClientConfigRsp_t.h"
#include "messages/RSandripGetPasswordCheckConfigRsp_t.h"
#include "messages/RSandripGetSystemConfigRsp_t.h"
#include "messages/RSandripJoinMeetingReq_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "messages/RSandripLoginRsp_t.h"
#include "messages/RSandripMeetingDaveVOInfo_t.h"
#include "messages/RVideoWaterMarkInfo_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/cache/RRazUvodaItemState.h"

#include <list>
#include <string>

namespace Zq::RRtc {

// REST API generation of a service domain: 0 none, 1, 2, 3.
using eRestfulVersion = int;

// The REST requests and answers later steps need again, and the address
// books in the form the answers bring them. Every operation runs whole under
// the table's lock and hands out copies.
class RTCSHARED_EXPORT RRazuvodarRestfulTable
{
public:
// type, member, write operation, read operation
#define ZQ_RESTFUL_ITEMS(X)                                                                        \
    X(slothjson::RSandripDoamins_t, domains, updateDomains, selectDomains)                         \
    X(std::string, loginDomain, updateLoginDomain, selectLoginDomain)                              \
    X(slothjson::RSandripDoamins_t, conferenceDomain, updateRestfulConferenceDomain,               \
      selectRestfulConferenceDomain)                                                               \
    X(slothjson::RSandripDoamins_t, domainsForUrl, updateDomainsForUrl, selectDomainsForUrl)       \
    X(std::string, loginDomainForUrl, updateLoginDomainForUrl, selectLoginDomainForUrl)            \
    X(slothjson::RSandripMeetingDaveVOInfo_t, daveVoInfoForUrl,                                    \
      updateRestfulMeetingDaveVOInfoForUrl, selectRestfulMeetingDaveVOInfoForUrl)                  \
    X(slothjson::RSandripGetClientConfigReq_t, clientConfigReq, updateClientConfigReq,             \
      selectClientConfigReq)                                                                       \
    X(slothjson::RSandripGetClientConfigRsp_t, clientConfigRsp, updateClientConfigRsp,             \
      selectClientConfigRsp)                                                                       \
    X(slothjson::RSandripGetCertCodeReq_t, certCodeReq, updateCertCodeReq, selectCertCodeReq)      \
    X(slothjson::RSandripLoginReq_t, loginReq, updateLoginReq, selectLoginReq)                     \
    X(slothjson::RSandripLoginRsp_t, loginRsp, updateLoginRsp, selectLoginRsp)                     \
    X(slothjson::RSandripLoginReq_t, simpleLoginReq, updateLoginReqForSingleSimpleLogin,           \
      selectLoginReqForSingleSimpleLogin)                                                          \
    X(slothjson::RSandripLoginRsp_t, simpleLoginRsp, updateLoginRspForSingleSimpleLogin,           \
      selectLoginRspForSingleSimpleLogin)                                                          \
    X(eRestfulVersion, meetingVersion, updateMeetingRestfulVersion, selectMeetingRestfulVersion)   \
    X(slothjson::RSandripMeetingDaveVOInfo_t, daveVoInfo, updateRestfulMeetingDaveVOInfo,          \
      selectRestfulMeetingDaveVOInfo)                                                              \
    X(slothjson::RSandripJoinMeetingReq_t, joinReq, updateRestfulJoinMeetingReq,                   \
      selectRestfulJoinMeetingReq)                                                                 \
    X(slothjson::RSandripJoinMeetingRsp_t, joinRsp, updateRestfulJoinMeetingRsp,                   \
      selectRestfulJoinMeetingRsp)                                                                 \
    X(slothjson::RRtcConfPersonalInfoRsp_t, personalInfo, updateRestfulConfPersonalInfoRsp,        \
      selectRestfulConfPersonalInfo)                                                               \
    X(slothjson::RLives_Response_t, liveList, updateLiveList, selectLiveList)                      \
    X(slothjson::PelmarkLists_t, meetingLists, updateMeetingLists, selectMeetingLists)             \
    X(slothjson::RRosters_Response_t, rosters, updateRosters, selectRosters)                       \
    X(slothjson::RRosters_Response_t, termitss, updateTermitss, selectTermitss)                    \
    X(slothjson::RSandripGetPasswordCheckConfigRsp_t, passwordCheckConfig,                         \
      updatePasswordCheckConfigRsp, selectPasswordCheckConfigRsp)                                  \
    X(slothjson::RSandripGetSystemConfigRsp_t, systemConfig, updateSystemConfigRsp,                \
      selectSystemConfigRsp)                                                                       \
    X(slothjson::RVideoWaterMarkInfo_t, waterMark, updateWaterMarkInfoRsp, selectWaterMarkInfoRsp) \
    X(std::list<slothjson::RRosterOptionsNew_t>, rostersV2, updateRostersV2, selectRostersV2)      \
    X(slothjson::RRostersMapData_t, termitssV2, updateTermitsss_V2, selectTermitss_V2)             \
    X(slothjson::RDialUpInvitedInfo_t, dialUpInfo, updateDialUpInvitedInfoRsp,                     \
      selectDialUpInvitedInfoRsp)                                                                  \
    X(slothjson::RDictionaryInfo_t, dictionaryInfo, updateDictionaryInfoRsp,                       \
      selectDictionaryInfoRsp)                                                                     \
    X(slothjson::RRosterGroupMember_Response_t, groupMember, updateRosterGroupMemberRsp,           \
      selectRosterGroupMemberRsp)                                                                  \
    X(slothjson::RRtcCompanyConfigInMeetingRsp_t, companyInfo, updateCompanyInfoRsp,               \
      selectCompanyInfoRsp)                                                                        \
    X(slothjson::RRtcClientConfigRsp_t, clientCompanyConfig, updateClientConfigRsp_t,              \
      selectClientConfigRsp_t)

    // Every stored item; `modify` hands them to a change made under the lock.
    struct Records
    {
        // This item is not a row of the table, so its accessors, checkVersion and setCheckVersion,
        // are written by hand.
        slothjson::RCheckVersion_t checkVersion;
// The braces give plain values a defined start: meetingVersion, an int, begins at 0, which stands
// for none.
#define ZQ_RESTFUL_MEMBER(Type, member, write, read) Type member{};
        ZQ_RESTFUL_ITEMS(ZQ_RESTFUL_MEMBER)
#undef ZQ_RESTFUL_MEMBER
        slothjson::RRosterList_t rosterList;
    };

    RRazuvodarRestfulTable();
    ~RRazuvodarRestfulTable() = default;
    RRazuvodarRestfulTable(const RRazuvodarRestfulTable &) = delete;
    RRazuvodarRestfulTable &operator=(const RRazuvodarRestfulTable &) = delete;

// The row for loginRsp becomes updateLoginRsp, which stores a copy of its argument, and
// selectLoginRsp, which returns one. The return value is copied while the lock is still held, so a
// reader cannot get a half-written record. The parameters must keep the order of the rows.
#define ZQ_RESTFUL_ACCESSORS(Type, member, write, read)                                            \
    void write(const Type &value)                                                                  \
    {                                                                                              \
        Zq::RRecursiveMutexLocker lock(m_lock);                                                    \
        m_records.member = value;                                                                  \
    }                                                                                              \
    Type read() const                                                                              \
    {                                                                                              \
        Zq::RRecursiveMutexLocker lock(m_lock);                                                    \
        return m_records.member;                                                                   \
    }
    // This also generates an updateRosters that takes an RRosters_Response_t and replaces the
    // whole book, while the overload for an RRosterList_t merges. The argument type alone decides
    // which one runs.
    ZQ_RESTFUL_ITEMS(ZQ_RESTFUL_ACCESSORS)
#undef ZQ_RESTFUL_ACCESSORS

    // A read-change-store step made whole under the table's lock (the
    // exclusive conference of the login answer, the cached meeting list):
    // `change` gets the stored items and must not call back into the table.
    template <typename Change> void modify(Change &&change)
    {
        // The lock is recursive, so a nested table call from change would not block; it could
        // replace records that change is still working on. The reference is meant for the duration
        // of the call, as keeping it would bypass the lock.
        Zq::RRecursiveMutexLocker lock(m_lock);
        change(m_records);
    }

    // Stores a query answer only when it reports success; a failed or empty
    // answer leaves the good record in place. 0 stored, -1 kept.
    int updateSystemConfigRspIfSuccess(const slothjson::RSandripGetSystemConfigRsp_t &rsp);
    int updatePasswordCheckConfigRspIfSuccess(
        const slothjson::RSandripGetPasswordCheckConfigRsp_t &rsp);
    // Success alone is not enough here: the answer must also hold at least one dictionary entry.
    int updateDictionaryInfoRspIfSuccess(const slothjson::RDictionaryInfo_t &rsp);
    int updateCompanyInfoRspIfSuccess(const slothjson::RRtcCompanyConfigInMeetingRsp_t &rsp);
    // The answer must also name a member; with an empty member_id it is refused even when it
    // reports success.
    int updateRosterGroupMemberRspIfSuccess(const slothjson::RRosterGroupMember_Response_t &rsp);
    static bool isSuccess(const slothjson::RSandripResult_t &result);

    slothjson::RCheckVersion_t checkVersion() const;
    void setCheckVersion(const slothjson::RCheckVersion_t &value);
    // Resets the version check record alone and then sets its version text to "v2". The other
    // records, address books included, stay.
    void clear();
    // From the stored domains' version text: "v3" 3, "v2" 2, else 0.
    eRestfulVersion selectLoginRestfulVersion() const;
    // The number goes to the meetingVersion record and is read back with
    // selectMeetingRestfulVersion. selectLoginRestfulVersion is not affected, as it works from the
    // domains.
    void updateLoginRestfulVersion(eRestfulVersion version)
    {
        updateMeetingRestfulVersion(version);
    }
    std::string selectRestfulConferenceUrl() const;
    // Changes only the address and keeps the other fields of the conference domain, whereas
    // updateRestfulConferenceDomain replaces the whole record, address included.
    void updateRestfulConferenceUrl(const std::string &url);
    slothjson::RLiveOptionNew_t selectLiveOption(const std::string &watchAddr) const;
    void updateRestfulConfPersonalInfo(const slothjson::RRtcUpdateConferenceInfoReq_t &request);

    // Address books.
    void updateRosters(const slothjson::RRosterList_t &list);
    // Gives the list as the merging updateRosters last stored it. It is not rebuilt from the book,
    // so rosters that came in with a whole book do not show up here.
    slothjson::RRosterList_t selectRostersList() const;
    // The roster must already be in the rosters book; otherwise the groups are dropped with no
    // sign to the caller.
    void updateRosterGroups(const std::string &rosterId,
                            const std::list<slothjson::RRosterGroup_t> &groups);
    // Call this after updateRosterGroups for the same roster, because group details are filled in
    // from the stored groups at the moment a member is added.
    void updateRosterMembers(const std::string &rosterId, const slothjson::RMemberList_t &members);
    // Does nothing when either id is empty or the chosen book lacks the roster. The member's
    // options.status can also make this call delete the stored entry.
    void updateMember(const std::string &rosterId, const slothjson::RRosterMember_t &member,
                      int source);
    void removeMember(const std::string &rosterId, const std::string &memberId, int source);
    slothjson::RGroupList_t selectAllGroups() const;
    slothjson::RMemberList_t selectAllMembers() const;
    // Needs no lock, as it works on a roster passed by value. The list ids is both the result and
    // the record of visited groups, so a full walk needs it empty at the start.
    static void selectAllSubGroupId(std::string groupId, std::list<std::string> &ids,
                                    slothjson::RRoster_t roster);
    // Includes the members of subgroups at every depth, and the same member can occur several
    // times.
    std::list<slothjson::RRosterMember_t>
    selectAllMembersByGroupId(std::string rosterId, std::string groupId, int source) const;
    // The groupId has no effect: the result is the roster's complete member list, or an empty one
    // for an unknown roster.
    std::list<slothjson::RRosterMember_t>
    selectAllMembersByGroupIdTop(std::string rosterId, std::string groupId, int source) const;
    slothjson::RMemberList_t selectMembersByGroupId(std::string rosterId, std::string groupId,
                                                    int source) const;
    // The result carries only the id, the name and the groups from the member's own upwards. An
    // unknown id gives a record with just the id set.
    slothjson::RRosterMember_t selectMemebeGroupByMemberId(std::string memberId) const;
    static void selectParentGroupIdBygroupid(std::string groupId,
                                             const std::list<slothjson::RRosterGroup_t> &groups,
                                             std::list<slothjson::RRosterGroup_t> &chain);
    // Gives a copy of the rosters book without the members whose id, read as a number, equals an
    // attendee's suid. Rosters left without members stay in it.
    slothjson::RRosters_Response_t
    selectRostersRemoveAttendees(std::list<Zq::RRazUvodaItemState> attendees) const;

private:
    // The template's body is in the .cpp file, so a call from an inline function in this header
    // would leave other users of the header without a definition to link.
    template <typename T> int storeIfSuccess(T Records::*member, const T &rsp, bool ok);
    // Both forms return a reference into m_records, so the caller must hold m_lock for as long as
    // it uses the result, not just for the call.
    slothjson::RRosters_Response_t &rostersBySource(int source) ZQ_REQUIRES(m_lock);
    const slothjson::RRosters_Response_t &rostersBySource(int source) const ZQ_REQUIRES(m_lock);

    mutable Zq::RRecursiveMutex m_lock;
    // One lock covers all the items, so an update that touches several of them, such as the merge
    // into rosterList and rosters, is seen whole.
    Records m_records ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq::RRtc
