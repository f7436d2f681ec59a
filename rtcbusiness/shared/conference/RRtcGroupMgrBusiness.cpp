#include "rtcbusiness/shared/conference/RRtcGroupMgrBusiness.h"

#include "messages/RExistGroup_t.h"
#include "messages/RExitTermInfo_t.h"
#include "messages/RGroupRooms_t.h"
#include "messages/RGroupTermList_t.h"
#include "messages/RJoinGroupReq_t.h"
#include "messages/RMessageKeyValueType_t.h"
#include "messages/RMoveTerms_t.h"
#include "messages/RRtcRspJoinConf_t.h"
#include "messages/RStateError_t.h"
#include "messages/RTermGroupInfo_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/cache/RRazUvodaItem.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcExitReasons.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/hub/RMessageProcess.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace Zq::RRtc {

using RMessage::RMessageTool;

namespace {

constexpr int kRequest = 1;
const char kDefaultExitReason[] = "existwaitgroup";

slothjson::RMessageResponse_t fromError(const slothjson::RMessage_t &msg)
{
    return RMessageTool::make_code_response(msg, RMessage::eParamError, "from error");
}

slothjson::RMessageResponse_t badBody(const slothjson::RMessage_t &msg)
{
    return RMessageTool::make_code_response(msg, RMessage::eParamError, std::string());
}

slothjson::RMessageResponse_t refused(const slothjson::RMessage_t &msg, const char *operation)
{
    return RMessageTool::make_error_response(msg, RMessage::eRtcEngine, 1, operation,
                                             std::string());
}

slothjson::RMessageResponse_t wrongRole(const slothjson::RMessage_t &msg, const char *text)
{
    return RMessageTool::make_error_response(msg, RMessage::eRazUvoda, 2, text, std::string());
}

// The decimal number at the start of the text, as the C library's atoll
// reads it, kept within the 64-bit range instead of overflowing.
std::int64_t leadingNumber(const std::string &text)
{
    return static_cast<std::int64_t>(std::strtoll(text.c_str(), nullptr, 10));
}

// A user id text of the join answer; 0 when it names no 32-bit number.
std::uint32_t userIdOf(const std::string &text)
{
    if (text.empty())
        return 0;
    char *end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0' ||
        value > std::numeric_limits<std::uint32_t>::max() || text[0] == '-')
        return 0;
    return static_cast<std::uint32_t>(value);
}

// A member leaves a group: out of its list, and out of the waiting area's
// terminals or the conference's.
void dropMember(RRazUvodaCache &c, int suid, int groupId)
{
    c.removeTermSuid2Group(suid, groupId);
    if (groupId == RRtcGroupMgrBusiness::kWaitAreaGroupId)
        c.removeWaitTerm(suid);
    else
        c.removeItemBySuid(suid);
}

VimoroRtc::TermOnlyInfo engineTerm(const slothjson::RTermOnlyInfo_t &term)
{
    VimoroRtc::TermOnlyInfo out;
    out.userid = term.suid;
    out.tername = term.termName;
    out.userdomain = term.userDomain;
    return out;
}

} // namespace

const char *RRtcGroupMgrBusiness::waitAreaName()
{
    return "等候区";
}

RRtcGroupMgrBusiness::RRtcGroupMgrBusiness(RRtcBusinessConfig config)
    : RRtcBusiness(config)
{}

RRtcGroupMgrBusiness::~RRtcGroupMgrBusiness() = default;

std::string RRtcGroupMgrBusiness::sign()
{
    return "RRtcGroupMgrBusiness";
}

void RRtcGroupMgrBusiness::setEngine(RRtcConferenceEngine *engine)
{
    m_engine.store(engine);
}

RRtcConferenceEngine *RRtcGroupMgrBusiness::engine() const
{
    return RRtcEnginePort::conferenceEngineOr(m_engine.load());
}

std::string RRtcGroupMgrBusiness::cutOnCharacter(const std::string &text, std::size_t limit)
{
    if (text.size() <= limit)
        return text;
    std::size_t end = limit;
    // Step back over continuation bytes (10xxxxxx) so that the cut falls
    // before the lead byte of a character that would not fit whole.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

std::uint64_t RRtcGroupMgrBusiness::getConferenceId(const std::string &confId)
{
    if (!confId.empty())
        return static_cast<std::uint64_t>(leadingNumber(confId));
    RRazUvodaCache *c = cache();
    return c ? static_cast<std::uint64_t>(leadingNumber(c->selectRestfulJoinMeetingRsp().subject))
             : 0;
}

void RRtcGroupMgrBusiness::getConferenceDomain(std::string &out, const std::string &confDomain)
{
    if (!confDomain.empty()) {
        out = confDomain;
        return;
    }
    RRazUvodaCache *c = cache();
    out = c ? c->selectRestfulJoinMeetingReq().domains : std::string();
}

void RRtcGroupMgrBusiness::getConferenceDomain(char *out, std::size_t size,
                                               const std::string &confDomain)
{
    if (!out || size == 0)
        return;
    std::string domain;
    getConferenceDomain(domain, confDomain);
    domain = cutOnCharacter(domain, size - 1);
    std::memcpy(out, domain.data(), domain.size());
    out[domain.size()] = '\0';
}

namespace {
// The engine's record of a group, with the conference identity the rules
// of the manager give it.
template <typename Manager>
VimoroRtc::GroupMeetingRoomInfo engineGroup(Manager &mgr,
                                            const slothjson::RGroupMeetingRoomInfo_t &group)
{
    VimoroRtc::GroupMeetingRoomInfo out;
    mgr.getConferenceDomain(out.roomText, group.confDomain);
    out.confId = mgr.getConferenceId(group.confId);
    out.groupId = static_cast<std::int32_t>(group.groupId);
    out.groupType = static_cast<std::int32_t>(group.groupType);
    out.groupName = group.groupName;
    return out;
}
} // namespace

void RRtcGroupMgrBusiness::storeGroup(const slothjson::RGroupMeetingRoomInfo_t &group)
{
    if (RRazUvodaCache *c = cache())
        c->updateOrCreatorGroupItem(RRtcGroupItem(static_cast<int>(group.groupId),
                                                  static_cast<int>(group.groupType),
                                                  group.groupName, group.confId, group.confDomain));
}

void RRtcGroupMgrBusiness::reset()
{
    if (RRazUvodaCache *c = cache())
        c->clearGroups();
}

int RRtcGroupMgrBusiness::getGroups(const std::string &json)
{
    slothjson::RGroupRooms_t body;
    if (!slothjson::load_from_string(json, body))
        return -1;
    std::list<VimoroRtc::GroupMeetingRoomInfo> groups;
    for (const auto &group : body.groups)
        groups.push_back(engineGroup(*this, group));
    const int result = engine()->ReqConfGroupMeetingRoomsTerLists(groups);
    rtraceLog(2, "RRtcGroupMgrBusiness::getGroups:ReqConfGroupMeetingRoomTerLists:result:{0}",
              result);
    return result == 0 ? 0 : -1;
}

int RRtcGroupMgrBusiness::joinGroup(const std::string &json)
{
    RRazUvodaCache *c = cache();
    slothjson::RJoinGroupReq_t body;
    if (!c || !slothjson::load_from_string(json, body))
        return -1;
    const auto termId = static_cast<std::uint32_t>(body.stermid);
    if (!c->isMaster() && body.groupInfo.groupType == 0) {
        // Back from a group into the main room: the own terminal comes in
        // muted and asks for the conference's status and terminal list.
        c->setIsFromGroup(true);
        setMySelf(termId);
        engine()->MuteAudio(termId, true);
        engine()->ReqZQConfStatus(kRequest);
        rtraceLog(2, "RRtcEngineCallback::onRspJoinConf::EnableReqConfTermList");
        engine()->EnableReqConfTermList();
    }
    return updateTermGroupInfo(termId, body.groupInfo);
}

void RRtcGroupMgrBusiness::setMySelf(std::uint32_t termId)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    const std::uint32_t previous = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    if (previous == termId)
        return;
    c->updateConfTermIdByType(Zq::eTerminalType_Own, termId);
    slothjson::RMessageKeyValueType_t body;
    body.kvalue = static_cast<int>(termId);
    body.vvalue = static_cast<int>(previous);
    body.type = 0;
    std::string data;
    slothjson::dump_to_string(body, data);
    const slothjson::RMessage_t push = RMessageTool::make_msg(
        RMessageTool::make_conference_msg_header(RTopic::kConferencesIdIndexMyself, "rtcengine"),
        data);
    push_msg_to_davevo(&push);
}

int RRtcGroupMgrBusiness::updateTermGroupInfo(std::uint32_t termId,
                                              const slothjson::RGroupMeetingRoomInfo_t &group)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return 0;
    storeGroup(group);
    const int suid = c->termState(termId).suid();
    const auto groupId = static_cast<int>(group.groupId);
    removeTermInOtherGroup(suid, groupId);
    c->addTermSuid2Group(suid, groupId);
    c->modifyTermStateBySuid(suid, [&group](Zq::RRazUvodaItemState &state) {
        state.setGroupType(static_cast<int>(group.groupType));
        return true;
    });
    return 0;
}

void RRtcGroupMgrBusiness::removeTermInOtherGroup(int suid, int groupId)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    for (const RRtcGroupItem &group : c->selectGroupList())
        if (group.id() != groupId)
            c->removeTermSuid2Group(suid, group.id());
}

int RRtcGroupMgrBusiness::updateAllGroup(const std::string &json)
{
    RRazUvodaCache *c = cache();
    slothjson::RGroupTermList_t body;
    slothjson::load_from_string(json, body);
    if (!c || !body.result.isok)
        return -1;
    c->clearGroups();
    for (const auto &entry : body.groupList) {
        storeGroup(entry.userGroup);
        for (const auto &member : entry.termInfos) {
            c->addTermSuid2Group(static_cast<int>(member.suid),
                                 static_cast<int>(entry.userGroup.groupId));
            updateTermInfoAutoCreate(member, static_cast<int>(entry.userGroup.groupType));
        }
    }
    return 0;
}

void RRtcGroupMgrBusiness::updateTermInfoAutoCreate(const slothjson::RTermOnlyInfo_t &term,
                                                    int groupType)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    const auto suid = static_cast<int>(term.suid);
    std::uint32_t itemId = c->getItemId(suid);
    Zq::RRazUvodaItemState state = c->waitItemState(suid);
    if (itemId == 0)
        itemId = (groupType != 0 || state.isOnline()) ? RRazUvodaCache::getNewItemId()
                                                      : RRazUvodaCache::getNewOutlineItemId();
    const auto regroup = [&term, groupType, suid](Zq::RRazUvodaItemState &s) {
        s.setNickName(term.termName);
        s.setDomain(term.userDomain);
        s.setGroupType(groupType);
        s.setSuid(suid);
        return true;
    };
    if (groupType == kWaitAreaGroupType) {
        regroup(state);
        c->updateWaitTerm(Zq::RRazUvodaItem(itemId, state));
        c->removeItem(itemId);
        return;
    }
    // A member the terminal table holds keeps its record: only what the group
    // list says of it changes, in one step under the table's lock. Written
    // whole from the waiting area's copy (empty for a member never there), it
    // lost its online, mute and hand states, and any change landing between
    // the read and the write.
    if (c->modifyTermStateBySuid(suid, regroup) >= 0)
        return;
    regroup(state);
    c->updateItemAutoCreate(itemId, state);
}

int RRtcGroupMgrBusiness::termEnterGroup(const std::string &json)
{
    RRazUvodaCache *c = cache();
    slothjson::RTermGroupInfo_t body;
    if (!c || !slothjson::load_from_string(json, body))
        return -1;
    const auto suid = static_cast<int>(body.termInfo.suid);
    const auto groupId = static_cast<int>(body.userGroup.groupId);
    storeGroup(body.userGroup);
    c->addTermSuid2Group(suid, groupId);
    updateTermInfoAutoCreate(body.termInfo, static_cast<int>(body.userGroup.groupType));
    removeTermInOtherGroup(suid, groupId);
    return 0;
}

int RRtcGroupMgrBusiness::termLeaveGroup(const std::string &json)
{
    RRazUvodaCache *c = cache();
    slothjson::RTermGroupInfo_t body;
    if (!c || !slothjson::load_from_string(json, body))
        return -1;
    dropMember(*c, static_cast<int>(body.termInfo.suid), static_cast<int>(body.userGroup.groupId));
    return 0;
}

slothjson::RMessageResponse_t RRtcGroupMgrBusiness::termChangeGroup(slothjson::RMessage_t *msg)
{
    const slothjson::RMessage_t req = msg ? *msg : slothjson::RMessage_t();
    if (!RMessageTool::from_user_or_window(req))
        return fromError(req);
    if (!RRtcPluginMgr::instance()->getIsChariAndCo())
        return wrongRole(req, "notmaster");
    RRazUvodaCache *c = cache();
    slothjson::RMoveTerms_t body;
    if (!c || !slothjson::load_from_string(req.data, body))
        return badBody(req);
    VimoroRtc::ZQConferenceCtrlGroupMeetingRoomMove request;
    request.value = kRequest;
    for (const auto &move : body.moveTerms) {
        VimoroRtc::GroupMeetingRoomMoveInfo info;
        info.source = engineGroup(*this, move.fromGroup);
        info.target = engineGroup(*this, move.toGroup);
        const auto fromId = static_cast<int>(move.fromGroup.groupId);
        const auto toId = static_cast<int>(move.toGroup.groupId);
        for (const auto &term : move.terms) {
            const auto suid = static_cast<int>(term.suid);
            c->removeTermSuid2Group(suid, fromId);
            c->addTermSuid2Group(suid, toId);
            const auto regroup = [&term, &move](Zq::RRazUvodaItemState &s) {
                s.setGroupType(static_cast<int>(move.toGroup.groupType));
                s.setNickName(term.termName);
                s.setDomain(term.userDomain);
                return true;
            };
            // The record changes in one step under the table's lock, also
            // when it moves into or out of the waiting area: a mute or a
            // hand landing meanwhile is not written over with an older copy.
            // Into the waiting area the changed record is kept there beside
            // the main-room one, which goes with the engine's leave.
            if (fromId != kWaitAreaGroupId &&
                static_cast<int>(move.toGroup.groupType) == kWaitAreaGroupType)
                c->copyIntoWaitTerm(suid, regroup);
            else
                c->modifyTermStateBySuid(suid, regroup);
            rtraceLog(2,
                      "RRtcGroupMgrBusiness::termChangeGroup:SetTerJoinGroupMeetingRoom:suid:{0},"
                      "nickname:{1}",
                      suid, term.termName);
            info.terms.push_back(engineTerm(term));
        }
        request.moves.push_back(info);
    }
    const int result = engine()->SetTerJoinGroupMeetingRoom(request);
    rtraceLog(2, "RRtcGroupMgrBusiness::termChangeGroup:SetTerJoinGroupMeetingRoom:result:{0}",
              result);
    if (result != 0)
        return refused(req, "SetTerJoinGroupMeetingRoom");
    return RMessage::RMessageProcess::success_result(req);
}

slothjson::RMessageResponse_t RRtcGroupMgrBusiness::removeTermFromGroup(slothjson::RMessage_t *msg)
{
    const slothjson::RMessage_t req = msg ? *msg : slothjson::RMessage_t();
    RRazUvodaCache *c = cache();
    if (!c || !c->isMaster())
        return wrongRole(req, "notmaster");
    slothjson::RExistGroup_t body;
    if (!slothjson::load_from_string(req.data, body))
        return badBody(req);
    VimoroRtc::ZQConferenceCtrlExitGroupMeetingRoom request;
    request.value = kRequest;
    request.room.room_info = engineGroup(*this, body.existGroup.userGroup);
    const auto groupId = static_cast<int>(body.existGroup.userGroup.groupId);
    for (const auto &term : body.existGroup.termInfos) {
        dropMember(*c, static_cast<int>(term.suid), groupId);
        request.room.terms.push_back(engineTerm(term));
    }
    const int result = engine()->CtrlTerExitGroupMeetingRoom(request);
    rtraceLog(2, "RRtcGroupMgrBusiness::removeTermFromGroup:CtrlTerExitGroupMeetingRoom:result:{0}",
              result);
    if (result != 0)
        return refused(req, "CtrlTerExitGroupMeetingRoom");
    return RMessage::RMessageProcess::success_result(req);
}

slothjson::RMessageResponse_t RRtcGroupMgrBusiness::leaveGroup(slothjson::RMessage_t *msg)
{
    const slothjson::RMessage_t req = msg ? *msg : slothjson::RMessage_t();
    if (!RMessageTool::from_user_or_window(req))
        return fromError(req);
    RRazUvodaCache *c = cache();
    if (!c)
        return badBody(req);
    if (c->isMaster())
        return wrongRole(req, "ismaster");
    slothjson::RExitTermInfo_t body;
    if (!slothjson::load_from_string(req.data, body))
        return badBody(req);
    slothjson::RTermOnlyInfo_t term = body.exitTerm.termInfo;
    const slothjson::RGroupMeetingRoomInfo_t &group = body.exitTerm.userGroup;
    if (term.suid == 0)
        term.suid = userIdOf(c->selectRestfulJoinMeetingRsp().davevod);
    if (term.termName.empty())
        term.termName = c->selectRestfulJoinMeetingRsp().paasnickname;
    if (term.userDomain.empty())
        term.userDomain = c->selectRestfulLoginDomain();
    dropMember(*c, static_cast<int>(term.suid), static_cast<int>(group.groupId));

    VimoroRtc::ZQConferenceCtrlSelfExitGroupMeetingRoom request;
    request.value = kRequest;
    request.userid = term.suid;
    request.tername = term.termName;
    request.userdomain = term.userDomain;
    request.groupId = static_cast<std::int32_t>(group.groupId);
    request.groupType = static_cast<std::int32_t>(group.groupType);
    // The engine takes at most 127 bytes; the cut keeps whole characters.
    const std::string reason =
        cutOnCharacter(body.exitreason.empty() ? std::string(kDefaultExitReason) : body.exitreason,
                       kMaxExitReason);
    request.text = reason;
    std::memcpy(request.reason, reason.data(), reason.size());
    request.reason[reason.size()] = '\0';
    const int result = engine()->TermSelfExitGroupMeetingRoom(request);
    rtraceLog(2,
              "RRtcGroupMgrBusiness::leaveGroup:TermSelfExitGroupMeetingRoom:result:{0}, "
              "groupType:{1}",
              result, group.groupType);
    if (result != 0)
        return refused(req, "TermSelfExitGroupMeetingRoom");
    return RMessage::RMessageProcess::success_result(req);
}

slothjson::RMessageResponse_t RRtcGroupMgrBusiness::updateRspJoinConf(slothjson::RMessage_t *msg)
{
    const slothjson::RMessage_t req = msg ? *msg : slothjson::RMessage_t();
    slothjson::RRtcRspJoinConf_t body;
    slothjson::load_from_string(req.data, body);
    RRazUvodaCache *c = cache();
    if (c && body.result.isok && static_cast<int>(body.groupInfo.groupType) == kWaitAreaGroupType &&
        !c->isMaster())
        updateTermGroupInfo(static_cast<std::uint32_t>(body.stermid), body.groupInfo);
    return RMessage::RMessageProcess::success_result(req);
}

slothjson::RMessageResponse_t RRtcGroupMgrBusiness::termLeave(slothjson::RMessage_t *msg)
{
    const slothjson::RMessage_t req = msg ? *msg : slothjson::RMessage_t();
    const slothjson::RMessageResponse_t answer = badBody(req);
    RRazUvodaCache *c = cache();
    if (!c || req.header.from != "rtcengine")
        return answer;
    slothjson::RStateError_t body;
    slothjson::load_from_string(req.data, body);
    if (body.error.brief_reason != kReasonToWaitingRoom)
        return answer;
    c->updateOrCreatorGroupItem(RRtcGroupItem(kWaitAreaGroupId, kWaitAreaGroupType, waitAreaName(),
                                              c->selectRestfulJoinMeetingRsp().subject,
                                              c->selectRestfulJoinMeetingReq().domains));
    const int suid = c->termState(static_cast<std::uint32_t>(body.istate)).suid();
    c->removeTermSuid2Group(suid, 0);
    c->addTermSuid2Group(suid, kWaitAreaGroupId);
    const std::string domain = c->selectRestfulLoginDomain();
    c->modifyTermStateBySuid(suid, [&domain](Zq::RRazUvodaItemState &state) {
        state.setGroupType(kWaitAreaGroupType);
        state.setDomain(domain);
        state.setOnline(false);
        return true;
    });
    return answer;
}

int RRtcGroupMgrBusiness::getWaitMembers()
{
    RRtcMasterControl *ctrl = masterCtrl();
    RRtcConfStateMgrBusiness *conf = ctrl ? ctrl->getConfMgr() : nullptr;
    return conf ? conf->getWaitMembers() : -1;
}

} // namespace Zq::RRtc
