// The room-control manager's waiting area: switching it on and off, moving
// participants between the main room and the waiting area, refusing the
// waiting, leaving it, and asking for the list of those who wait. Each
// request goes to the conference or group handler behind its topic and
// comes back as that handler's answer; what the conference does afterwards
// reaches the user interface through the room callback.

#include "messages/RExistGroup_t.h"
#include "messages/RExitTermInfo_t.h"
#include "messages/RMessageBoolBool_t.h"
#include "messages/RMoveTerms_t.h"
#include "messages/RSandripMeetingDaveVOInfo_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/facade/RNonsupport.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgrImp.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <cstdlib>

namespace RTopic = Zq::RRtc::RTopic;

namespace rudvane {

namespace {

constexpr int kActionGet = 0;
constexpr int kActionUpdate = 1;
constexpr int kActionRemove = 2;

RRazUvodasEngineImp *waitHub()
{
    return RRazUvodasEngineImp::instance();
}

Zq::RRtc::RRazUvodaCache *waitCache()
{
    Zq::RRtc::RRtcMasterControl *ctrl = waitHub()->masterCtrl();
    return ctrl ? ctrl->cache() : nullptr;
}

template <typename T> std::string encodedGroupBody(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

std::string userIdsText(const std::list<int> &ids)
{
    std::string text;
    for (int id : ids)
        text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

// The two groups a participant moves between, with the conference they
// belong to: the stored join request's domains and the join answer's
// subject, read as a number and written back as decimal text (what the
// group manager also takes for a group that names no conference).
slothjson::RGroupMeetingRoomInfo_t group(const Zq::RRtc::RRazUvodaCache &cache, bool waitingArea)
{
    slothjson::RGroupMeetingRoomInfo_t g;
    g.confDomain = cache.selectRestfulJoinMeetingReq().domains;
    const std::string subject = cache.selectRestfulJoinMeetingRsp().subject;
    g.confId = std::to_string(std::strtoll(subject.c_str(), nullptr, 10));
    g.groupId = waitingArea ? 1 : 0;
    g.groupType = waitingArea ? 1 : 0;
    g.groupName = waitingArea ? "等候区" : "主会场";
    return g;
}

// One participant as the group records name it: its user id, the nickname
// of its terminal state and the login domain.
slothjson::RTermOnlyInfo_t term(const Zq::RRtc::RRazUvodaCache &cache, int userId)
{
    slothjson::RTermOnlyInfo_t t;
    t.suid = static_cast<unsigned>(userId);
    t.termName = cache.termStatefromSuid(userId).nickName();
    t.userDomain = cache.selectRestfulLoginDomain();
    return t;
}

slothjson::RTermMoveInfo_t move(const Zq::RRtc::RRazUvodaCache &cache, int userId, bool toWaiting)
{
    slothjson::RTermMoveInfo_t m;
    m.fromGroup = group(cache, !toWaiting);
    m.toGroup = group(cache, toWaiting);
    m.terms.push_back(term(cache, userId));
    return m;
}

// The switch as the log shows it.
std::string describe(const RWaitAreaState &state)
{
    return std::string("RWaitAreaState(bEnableWaiting:") + (state.bEnableWaiting ? "1" : "0") +
           ",bAllowEnter:" + (state.bAllowEnter ? "1" : "0") + ")";
}

} // namespace

RResult RRoomControlMgrImp::SetWaitAreaEnable(RWaitAreaState state)
{
    rtraceLog(2, "RRoomControlMgr::SetWaitAreaEnable waitAreaState {0}", describe(state));
    slothjson::RMessageBoolBool_t body;
    body.kvalue = state.bEnableWaiting;
    body.bvalue = state.bAllowEnter;
    return waitHub()->routeClientMessage(RTopic::kConferencesIdStatesCallwait,
                                         encodedGroupBody(body), kActionUpdate);
}

bool RRoomControlMgrImp::getEnableWaitArea()
{
    Zq::RRtc::RRazUvodaCache *c = waitHub()->engineVersion() == 2 ? nullptr : waitCache();
    return c && c->selectConfStatus().isCallWait();
}

RResult RRoomControlMgrImp::MoveUserRoomToWaitArea(int userId)
{
    rtraceLog(2, "RRoomControlMgr::MoveUserRoomToWaitArea iUserId {0}", userId);
    Zq::RRtc::RRazUvodaCache *c = waitCache();
    if (!c)
        return nonsupport();
    slothjson::RMoveTerms_t body;
    body.moveTerms.push_back(move(*c, userId, true));
    return waitHub()->routeClientMessage(RTopic::kGroupsIdChange, encodedGroupBody(body),
                                         kActionUpdate);
}

RResult RRoomControlMgrImp::AgreeUserWaitAreaToRoom(std::list<int> userIds, bool agree)
{
    rtraceLog(2, "RRoomControlMgr::AgreeUserWaitAreaToRoom listUser {0} bAgree {1}",
              userIdsText(userIds), agree);
    Zq::RRtc::RRazUvodaCache *c = waitCache();
    if (!c)
        return nonsupport();
    if (agree) {
        // One move per admitted user, in the order given.
        slothjson::RMoveTerms_t body;
        for (int userId : userIds)
            body.moveTerms.push_back(move(*c, userId, false));
        return waitHub()->routeClientMessage(RTopic::kGroupsIdChange, encodedGroupBody(body),
                                             kActionUpdate);
    }
    // Refused: one leave message naming every refused user.
    slothjson::RExistGroup_t body;
    body.existGroup.userGroup = group(*c, true);
    for (int userId : userIds)
        body.existGroup.termInfos.push_back(term(*c, userId));
    return waitHub()->routeClientMessage(RTopic::kGroupsIdTerminal, encodedGroupBody(body),
                                         kActionRemove);
}

RResult RRoomControlMgrImp::ExitWaitArea()
{
    rtraceLog(2, "RRoomControlMgr::ExitWaitArea");
    Zq::RRtc::RRazUvodaCache *c = waitHub()->engineVersion() == 2 ? nullptr : waitCache();
    if (!c)
        return nonsupport();
    slothjson::RExitTermInfo_t body;
    const int suid = c->selectRestfulLoginRsp().suid;
    body.exitTerm.termInfo.suid = static_cast<unsigned>(suid);
    body.exitTerm.termInfo.termName = c->termStatefromSuid(suid).nickName();
    body.exitTerm.termInfo.userDomain = c->selectRestfulLoginDomain();
    const slothjson::RSandripMeetingDaveVOInfo_t meeting = c->selectRestfulMeetingDaveVOInfo();
    body.exitTerm.userGroup = group(*c, true);
    body.exitTerm.userGroup.confDomain = meeting.addr;
    body.exitTerm.userGroup.confId = meeting.confid;
    body.exitreason = "取消等候";
    return waitHub()->routeClientMessage(RTopic::kGroupsId, encodedGroupBody(body), kActionRemove);
}

RResult RRoomControlMgrImp::ReqWaitAreaUserList()
{
    rtraceLog(2, "RRoomControlMgr::ReqWaitAreaUserList");
    // The list itself arrives through the room callback; the answer says
    // only whether the request was taken.
    const slothjson::RMessageResponse_t reply =
        waitHub()->routeMessageRsp(RTopic::kGroupsIdTerminals, std::string(), kActionGet);
    return RResult{reply.result.code == Zq::RMessage::eNoError, 0, std::string()};
}

} // namespace rudvane
