/*
 * Carries out the room operations in one of three ways: a JSON record sent under a topic through
 * the hub to the master control, a direct call on the room, terminal or video component, or a read
 * of the conference cache. Many commands pass guards first, on the engine path, the room's state
 * or the caller's role, and a failed guard answers without sending anything. The second engine
 * path has its own topics and operation numbers for a few commands and refuses many others. Hub,
 * components and cache are looked up anew in each call; this code itself stores only the root
 * pointer, the callback and the last logged room record.
 */
#include "rtcbusiness/meeting/facade/RRoomControlMgrImp.h"

#include "messages/AcceptToPresidium_t.h"
#include "messages/RActionValue_t.h"
#include "messages/RAskForPresidiumReq_t.h"
#include "messages/RCancelForPresidiumReq_t.h"
#include "messages/RConfStatus_t.h"
#include "messages/RConferenceCallInvite_t.h"
#include "messages/RDialUpInvitedInfo_t.h"
#include "messages/RDictionaryInfo_t.h"
#include "messages/RHandOper_t.h"
#include "messages/RInviteMembers_t.h"
#include "messages/RLockVideoOptions_t.h"
#include "messages/RMessageIntString_t.h"
#include "messages/RMessageKeyValueType_t.h"
#include "messages/RRoomInfo_t.h"
#include "messages/RRoomLiveParam_t.h"
#include "messages/RRosterGroupMember_Response_t.h"
#include "messages/RRtcCompanyConfigInMeetingRsp_t.h"
#include "messages/RRtcRollCallStateOption_t.h"
#include "messages/RSandripInviteOnLineReq_t.h"
#include "messages/RSetAskForPresidiumStatusReq_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RUserOper_t.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RSecretMask.h"
#include "rtcbusiness/meeting/facade/RNonsupport.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRazUvodaComponent.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/tables/RRtcRoomCache.h"

namespace RTopic = Zq::RRtc::RTopic;

namespace rudvane {

namespace {

// The int answer of a reconnection operation without its room component:
// a failure, under the code the other operations refuse with.
constexpr int kNoComponent = 103;

// Null while the library is not initialised or after it was released, so callers test it each
// time. The pointer is fetched for each operation and not kept, because a kept one could outlive
// the component.
Zq::RRtc::RRtcRoomComponent *roomComponent()
{
    return Zq::RRtc::RRtcPluginMgr::instance()->getRoomComponet(std::string());
}

// The hub is created on first use, so the callers below use the pointer without a test. It also
// means that an operation called early brings the hub into being.
RRazUvodasEngineImp *hub()
{
    return RRazUvodasEngineImp::instance();
}

// Asked again in each operation instead of being remembered, because the version is what the
// conference cache reports at that moment.
bool enginePath2()
{
    return hub()->engineVersion() == 2;
}

// Null when the hub has no master control or the master control has no cache. Queries then leave
// the caller's record alone or return their default, and commands that depend on the cache are
// refused.
Zq::RRtc::RRazUvodaCache *cache()
{
    Zq::RRtc::RRtcMasterControl *ctrl = hub()->masterCtrl();
    return ctrl ? ctrl->cache() : nullptr;
}

// Works for each message record that slothjson can write. A default-constructed record is a valid
// argument too: ReqUserAudientToRoom sends two such records, where the topic alone tells what is
// wanted.
template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// Work this library does not carry out in the present state (the other
// engine path, no room, a reconnecting room): the caller learns that nothing
// was done instead of a success.
RResult skipped()
{
    return nonsupport();
}

// The room is there to act on: a room component that is not reconnecting.
bool roomUsable()
{
    // False both without a room component and during a reconnection. Locking, mode switching,
    // recording and live broadcast ask this first, so that no change of room state is requested
    // while the connection is being restored.
    Zq::RRtc::RRtcRoomComponent *room = roomComponent();
    return room && room->getRoomState() != Zq::RRtc::RoomReconnecting;
}

// The refusal of the library itself (level 107, "notmaster"), as the
// conference handlers answer it, folded into a facade result.
RResult notMaster(const std::string &topic)
{
    // This request is never sent. It exists so that the refusal can be built for the topic that
    // the real request would have used.
    slothjson::RMessage_t request;
    request.header.endpoint = topic;
    RResult result;
    RRazUvodasEngineImp::toResult(Zq::RMessage::RMessageTool::notmaster_result(request), result);
    return result;
}

// Room-wide controls are the chair's or a co-host's; asked before anything
// reaches a handler or the engine.
bool chairOrCoHost()
{
    return Zq::RRtc::RRtcPluginMgr::instance()->getIsChariAndCo();
}

// The terminal id of a user, -1 for a user id of 0 or less (the cache is not
// asked for those).
int termIdOrNone(int userId)
{
    // User id 0 gives -1 without a lookup. For a positive id the answer is whatever the hub finds,
    // which is why SendIMMessage tests for 0 or less and not just for -1.
    return userId <= 0 ? -1 : hub()->termIdOfUser(userId);
}

// The room as its record tells it; false when there is none to read.
bool roomRecord(slothjson::RRoomInfo_t &room)
{
    // The data is decoded only after the reply's code reports no error, so an error text is never
    // taken for a room. Callers may read the record only when the answer is true.
    const slothjson::RMessageResponse_t reply =
        hub()->sendMessageRsp(Zq::RRtc::RTopic::kRoom, std::string(), Zq::RMessage::eActionGet);
    return reply.result.code == Zq::RMessage::eNoError &&
           slothjson::load_from_string(reply.data, room);
}

// The list 7, 9 becomes "7,9": the text is empty before the 7, so no comma is written, and no
// longer empty before the 9. An empty list gives an empty text.
std::string joined(const std::list<int> &values)
{
    std::string text;
    for (int v : values)
        text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
}

// The value 0 stands for no room component. Callers that must not send a "0" in that case test
// roomComponent() first, as AgreeUserAudientToRoom does.
int ownerTermId()
{
    Zq::RRtc::RRtcRoomComponent *room = roomComponent();
    return room ? room->getOwerTermId() : 0;
}

// The online invitation of the service. The meeting's password is the
// room's own; the account's login password never goes into an invitation.
slothjson::RSandripInviteOnLineReq_t onlineInvitation(const slothjson::RRoomInfo_t &room)
{
    // Fills what is the same for each online invitation of this meeting. The two inviteUser forms
    // add the participants and the message types, and the single-user form also adds the call
    // option.
    slothjson::RSandripInviteOnLineReq_t body;
    Zq::RRtc::RRazUvodaCache *c = cache();
    if (!c)
        return body;
    // The application id comes from the login request and the token from its answer. Together with
    // the meeting password and the secret key they make this record confidential, so the encoded
    // text must not be written to the log.
    body.appid = c->selectRestfulLoginReq().appid;
    body.token = c->selectRestfulLoginRsp().token;
    body.confId = room.confId;
    body.confPws = room.roomPwd;
    if (Zq::RRtc::RRtcPublicCache *pub = Zq::RRtc::RRtcPluginMgr::instance()->getPublicCache())
        body.secretKey = pub->getSecretkey();
    const int owner = ownerTermId();
    body.terName = c->termState(static_cast<uint32_t>(owner)).nickName();
    // The signed id is widened to 64 bits before it is read as unsigned. Terminal 1001 gives
    // "1001", while -1 would give "18446744073709551615" and not "4294967295".
    body.terId = std::to_string(static_cast<uint64_t>(static_cast<int64_t>(owner)));
    body.companyId = room.companyid;
    return body;
}

} // namespace

using Zq::RRtc::RTopic::kRoomAudio;
using Zq::RRtc::RTopic::kRoomLock;
using Zq::RRtc::RTopic::kTermsAudio;
using Zq::RRtc::RTopic::kTermsId;
using Zq::RRtc::RTopic::kTermsName;

RRoomControlMgrImp::RRoomControlMgrImp(RRazUvodaEngineImp *root)
    : m_root(root)
{}

RRoomControlMgrImp::~RRoomControlMgrImp() = default;

void RRoomControlMgrImp::setCallBack(RRoomCallBack *callBack)
{
    rtraceLog(2, "RRoomControlMgr::setCallBack");
    // Stored before the component is looked up, so getCallBack answers with this pointer even when
    // there is no room component to hand it to.
    m_callBack.store(callBack);
    if (Zq::RRtc::RRtcRoomComponent *room = roomComponent())
        room->setRoomCallBack(callBack);
}

RRoomCallBack *RRoomControlMgrImp::getCallBack()
{
    return m_callBack.load();
}

// The user and audience queries are in RRoomControlMgrUserQueries.cpp.

RResult RRoomControlMgrImp::getRoomInfo(RRoomInfo &info)
{
    // The request is answered synchronously. The caller's record is written only after the reply
    // reported no error and its data was decoded, so a failed call leaves it as it was.
    const slothjson::RMessageResponse_t reply = RRazUvodasEngineImp::instance()->sendMessageRsp(
        Zq::RRtc::RTopic::kRoom, std::string(), Zq::RMessage::eActionGet);
    RResult result;
    if (reply.result.code != Zq::RMessage::eNoError) {
        RRazUvodasEngineImp::toResult(reply, result);
        return result;
    }
    slothjson::RRoomInfo_t room;
    // The error code is 0 here although the call failed: callers must go by bSuccess and not by
    // the code.
    if (!slothjson::load_from_string(reply.data, room))
        return RResult{false, 0, "slothjson::decode fail"};
    // The room record carries the room password and the invitation code:
    // it goes to the log masked, and never to the standard output, which
    // is the meeting program's message channel. It is written when it
    // differs from the record written last.
    {
        // The lock covers the comparison and the update together, so two threads that read the
        // same new record do not both log it. The flag makes sure that the first record is written
        // whatever the remembered text holds.
        Zq::RMutexLocker lock(m_roomInfoLogLock);
        if (!m_roomInfoWasLogged || m_roomInfoLogged != reply.data) {
            // The unmasked reply is what is remembered and compared. A change in a masked field
            // alone, such as a new password, therefore still gives a new log line, although that
            // line may look like the one before.
            m_roomInfoLogged = reply.data;
            m_roomInfoWasLogged = true;
            rtraceLog(2, "roominfo____{0}", Zq::RSecretMask::maskJson(reply.data));
        }
    }
    info.roomId = room.roomId;
    info.roomName = room.roomName;
    info.startTime = room.startTime;
    info.endTime = room.endTime;
    info.companyId = room.companyid;
    info.roomPwd = room.roomPwd;
    info.roomType = room.roomType;
    info.isAudience = room.isAudience;
    info.isWaitArea = room.isWaitArea;
    info.userId = room.owerSuid;
    info.audioState = room.audioState;
    info.videoState = room.videoState;
    info.roomState = room.roomState;
    info.bHaveEncrypt = room.bHaveEncrypt;
    info.confId = room.confId;
    info.inviteCode = room.inviteCode;
    info.isProRoom = room.isProRoom;
    // The domain is the one field that does not come from the room record. Without a room
    // component it keeps what the caller had in it.
    if (Zq::RRtc::RRtcRoomComponent *component = roomComponent())
        info.domain = component->probeDomains();
    return result;
}

RResult RRoomControlMgrImp::getRLoginInfo(RLoginInfo &info)
{
    // The login user's entry as the address book's member answer left it;
    // the record stays as it was while there is no cache.
    if (Zq::RRtc::RRazUvodaCache *c = cache()) {
        // The member is copied first, so the fields below all come from one answer even if the
        // cache is updated meanwhile.
        const slothjson::RRosterMember_t member = c->selectRosterGroupMemberRsp().member;
        info.memberId = member.member_id;
        info.name = member.options.name;
        info.account = member.options.account;
        info.type = member.options.type;
        info.phone = member.options.phone;
        info.email = member.options.email;
    }
    // Success is answered with or without a cache. A caller that must tell the two apart can
    // preset the record and see whether it changed.
    return RResult();
}

RResult RRoomControlMgrImp::getRoomDetailInfo(RRoomDetailInfo &info)
{
    // The room id is filled on both engine paths. The other fields need the first path and a
    // cache; without them the call still succeeds and those fields stay as the caller passed them.
    if (Zq::RRtc::RRtcRoomComponent *room = roomComponent())
        info.roomId = room->getRoomId();
    Zq::RRtc::RRazUvodaCache *c = enginePath2() ? nullptr : cache();
    if (!c)
        return RResult();
    // The conference's state as the engine last reported it: what the
    // meeting window shows of a forced mute, a running recording or live
    // broadcast, the lock, the mode, the chair and the sharer.
    const Zq::RRtcConfStatus status = c->selectConfStatus();
    // The fields taken from status describe one moment, because it is a local copy. The mark
    // permission, the company display and the sharer's user are separate cache reads and may be
    // slightly newer.
    info.isForceMute = status.isForceMute();
    info.isDisplayRoomName = status.status().isdisplaytername;
    info.isRollTitiles = status.status().issubtitlestart;
    // Only the state 1 counts as running, here and for the live broadcast; each other value shows
    // as off.
    info.isEnableRecord = status.recordState() == 1;
    info.isEnablelive = status.liveState() == 1;
    info.isLock = status.isLocked();
    info.roomMode = status.confMode();
    info.chairSuid = status.status().chairmansuid;
    // The sharer is the projecting terminal; its user is who shares.
    info.shareSuid = status.projectId() == 0
                         ? 0
                         : c->termState(static_cast<uint32_t>(status.projectId())).suid();
    // Derived from the user found above, not from the projecting terminal. With project id 0 the
    // sharer is 0 and sharing reads as off; with terminal 12 belonging to user 305 the sharer is
    // 305 and sharing reads as on. A terminal whose user is 0 also reads as off.
    info.isEnableShare = info.shareSuid != 0;
    info.placeType = status.placeHolderState();
    info.isAllowMark = c->selectMeetingShareMarkState();
    info.companyDisplay = c->selectCompanyInfoRsp().display;
    return RResult();
}

int RRoomControlMgrImp::getExclusiveUserId()
{
    // The absence of a room component is told by -1, as in getUserId, while the reconnection
    // counters below use 0 for it.
    Zq::RRtc::RRtcRoomComponent *room = roomComponent();
    return room ? room->getUserExId() : -1;
}

int RRoomControlMgrImp::getUserId(eRUserIdType role)
{
    // The user of the terminal that holds the role (the roles are the
    // cache's terminal roles).
    Zq::RRtc::RRazUvodaCache *c = enginePath2() ? nullptr : cache();
    if (!c)
        return -1;
    // Two lookups follow each other: role to terminal, then terminal to user. The role is
    // converted by its number alone, so the values of eRUserIdType must stay equal to those of
    // Zq::eTerminalType; the compiler does not notice when they drift apart.
    return c->selectSuidByTerminalId(
        c->selectConfTermIdByType(static_cast<Zq::eTerminalType>(static_cast<int>(role))));
}

RResult RRoomControlMgrImp::changeUserName(const std::string &name)
{
    rtraceLog(2, "RRoomControlMgr::changeUserName UserName {0}", name);
    // The second path uses one record for several user operations and tells them apart by
    // userOper: 4 with a name here, 5 with a user id in dropUser. The first path has a topic for
    // the nickname alone and needs just the text.
    if (enginePath2()) {
        slothjson::RUserOper_t oper;
        oper.userName = name;
        oper.userOper = 4;
        return hub()->sendMessage(kTermsName, encoded(oper), Zq::RMessage::eActionUpdate);
    }
    slothjson::RMessageIntString_t body;
    body.svalue = name;
    return hub()->routeClientMessage(RTopic::kTerminalsIdStatesNickname, encoded(body),
                                     Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::lockState(bool lock)
{
    // On the second path this topic carries more than the lock. The action number selects the
    // operation: 10 locks, 11 unlocks, and handUp and handDown send 6 and 7 on the same topic, so
    // a new action needs a number of its own.
    if (enginePath2()) {
        slothjson::RActionValue_t action;
        action.action = lock ? 10 : 11;
        return hub()->sendMessage(kRoomLock, encoded(action), Zq::RMessage::eActionUpdate);
    }
    // Checked only on the first path; the second path's request has already gone out above without
    // regard to the room's state.
    if (!roomUsable())
        return skipped();
    slothjson::RSingleValue_bool_t body;
    body.value = lock;
    return hub()->routeClientMessage(RTopic::kConferencesIdStatesLockconf, encoded(body),
                                     Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::lockRoom()
{
    rtraceLog(2, "RRoomControlMgr::lockRoom");
    return lockState(true);
}

RResult RRoomControlMgrImp::unLockRoom()
{
    rtraceLog(2, "RRoomControlMgr::unLockRoom");
    return lockState(false);
}

RResult RRoomControlMgrImp::chairTransfter(int userId)
{
    rtraceLog(2, "RRoomControlMgr::chairTransfter userId {0}", userId);
    if (enginePath2())
        return skipped();
    // The request names the new chair by terminal, so the user id is translated first. An id of 0
    // or less goes out as -1.
    slothjson::RSingleValue_int_t body;
    body.value = termIdOrNone(userId);
    return hub()->routeClientMessage(RTopic::kConferencesIdIndexMaster, encoded(body),
                                     Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::dropUser(int userId)
{
    rtraceLog(2, "RRoomControlMgr::dropUser userId {0}", userId);
    if (enginePath2()) {
        slothjson::RUserOper_t oper;
        oper.userId = userId;
        oper.userOper = 5;
        return hub()->sendMessage(kTermsId, encoded(oper), Zq::RMessage::eActionUpdate);
    }
    // The request carries the user id itself, not a terminal id. The kvalue tells two operations
    // on this topic apart: 0 drops the user, while MoveUserRoomToAudient sends 1 to move the user
    // to the audience.
    slothjson::RMessageKeyValueType_t body;
    body.kvalue = 0;
    body.vvalue = userId;
    return hub()->routeMessage(RTopic::kConferencesIdCtrlMasterDropterm, encoded(body),
                               Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::inviteUser(eInviteType type, int userId, const std::string &callOption)
{
    rtraceLog(2, "RRoomControlMgr::inviteUser type {0} UserId {1} callOption {2}",
              static_cast<int>(type), userId, callOption);
    slothjson::RRoomInfo_t room;
    // The engine path is tested first, so on the second path the room is not even asked for. On
    // the first path an unreadable room record ends the call, because the invitation needs its
    // meeting id and password.
    if (enginePath2() || !roomRecord(room))
        return skipped();
    slothjson::RSandripInviteOnLineReq_t body = onlineInvitation(room);
    body.participants = std::to_string(userId);
    body.msgType = std::to_string(static_cast<int>(type));
    body.callOption = callOption;
    return hub()->routeMessage(RTopic::kRestfulsInviteonline, encoded(body),
                               Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::inviteUser(const std::list<int> &userIds, eInviteMode mode,
                                       std::list<eInviteType> types)
{
    rtraceLog(2, "RRoomControlMgr::inviteUser listUserId {0} inviteMode {1}", joined(userIds),
              static_cast<int>(mode));
    slothjson::RRoomInfo_t room;
    // The room record is demanded for each mode, although only mode 0 puts its contents into the
    // request. Modes 1 and 2 are therefore refused as well when there is no readable room.
    if (enginePath2() || !roomRecord(room))
        return skipped();
    std::list<int> kinds;
    for (eInviteType t : types)
        kinds.push_back(static_cast<int>(t));
    // One request covers all users and all kinds. Users 7 and 9 with kinds 1 and 3 give the
    // participants "7,9" and the message type "1,3".
    if (mode == 0) {
        slothjson::RSandripInviteOnLineReq_t body = onlineInvitation(room);
        body.participants = joined(userIds);
        body.msgType = joined(kinds);
        return hub()->routeMessage(RTopic::kRestfulsInviteonline, encoded(body),
                                   Zq::RMessage::eActionUpdate);
    }
    // Mode 0 has returned above, so only 1 and 2 go on. Another number is refused before a request
    // is built.
    if (mode != 1 && mode != 2)
        return skipped();
    slothjson::RInviteMembers_t body;
    // Each user becomes one participant entry that holds nothing but the id. The order and any
    // duplicates of the caller's list are kept.
    for (int id : userIds) {
        slothjson::RParticipant_t one;
        one.id = id;
        body.memberlist_t.rparticipants_t.participants.push_back(one);
    }
    body.invite_type = joined(kinds);
    body.isCallOnLine = true;
    // The two numberings run opposite ways: mode 1 is sent as 2 and mode 2 as 1.
    // moveUserAudientToRoom sends the 2 directly.
    body.memberlist_t.invitationuioption_t.parorter = mode == 1 ? 2 : 1;
    return hub()->routeMessage(RTopic::kConferencesInviteTerminalsinvite, encoded(body),
                               Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::dialInviteUser(const RDialInfo &info)
{
    // The unit's password stays out of the log.
    rtraceLog(2, "RRoomControlMgr::dialInviteUser dialInfo {0}", info.strDialAddr);
    slothjson::RConferenceCallInvite_t body;
    slothjson::RConferenceCallTermInfo_t &term = body.calltermInfo;
    term.protocoltype = info.dialType;
    term.videoprotocoltype = info.strVideoProtocol;
    term.audioprotocoltype = info.strAudioProtocol;
    term.deviceType = info.termType;
    term.bandwidth = info.dialSpeed;
    term.ip = info.strDialAddr;
    term.mcuconfrenceid = info.strMcuConfId;
    term.mcuconferencepwd = info.strMcuConfPwd;
    term.gateway = info.strGateway;
    term.transport = std::to_string(info.commType);
    slothjson::RRoomInfo_t room;
    // What the caller gave has precedence, and only blank fields are filled from the current room.
    // For termType 4 the room is not asked and blanks stay blank. An unreadable room record does
    // not stop the call; the request then goes out with what the caller supplied.
    if (info.termType != 4 && roomRecord(room)) {
        if (term.mcuconfrenceid.empty())
            term.mcuconfrenceid = room.confId;
        // The meeting's own password, never the account's.
        if (term.mcuconferencepwd.empty())
            term.mcuconferencepwd = room.roomPwd;
    }
    return hub()->routeMessage(RTopic::kConferencesInviteCallonline, encoded(body),
                               Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::handUp()
{
    rtraceLog(2, "RRoomControlMgr::handUp");
    // The second path sends the raised hand as action 6 and the lowered one as 7 on the room-lock
    // topic; lockState describes that shared numbering.
    if (enginePath2()) {
        slothjson::RActionValue_t action;
        action.action = 6;
        return hub()->sendMessage(kRoomLock, encoded(action), Zq::RMessage::eActionUpdate);
    }
    // Only the flag is set, because the request concerns the caller's own hand. handDown sends the
    // same record on the same topic with false.
    slothjson::RHandOper_t body;
    body.bvalue = true;
    return hub()->routeClientMessage(RTopic::kTerminalsIdStatesHandup, encoded(body),
                                     Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::handDown()
{
    rtraceLog(2, "RRoomControlMgr::handDown");
    if (enginePath2()) {
        slothjson::RActionValue_t action;
        action.action = 7;
        return hub()->sendMessage(kRoomLock, encoded(action), Zq::RMessage::eActionUpdate);
    }
    slothjson::RHandOper_t body;
    body.bvalue = false;
    return hub()->routeClientMessage(RTopic::kTerminalsIdStatesHandup, encoded(body),
                                     Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::replyHandUp(int userId, bool agree)
{
    rtraceLog(2, "RRoomControlMgr::replyHandUp userId {0} bAgeree {1}", userId, agree);
    if (enginePath2())
        return skipped();
    // The same record as for one's own hand, but here ivalue names the terminal whose hand is
    // answered and bvalue holds the decision.
    slothjson::RHandOper_t body;
    body.ivalue = termIdOrNone(userId);
    body.bvalue = agree;
    return hub()->routeMessage(RTopic::kTerminalsIdStatesHandupRespones, encoded(body),
                               Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::putAllHandDown()
{
    rtraceLog(2, "RRoomControlMgr::putAllHandDown");
    if (enginePath2())
        return skipped();
    // The body is empty because the topic itself says that all hands go down.
    return hub()->routeMessage(RTopic::kTerminalsIdStatesAllhanddown, std::string(),
                               Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::switchRoomMode(eRoomMode mode)
{
    rtraceLog(2, "RRoomControlMgr::switchRoomMode roomMode {0}", static_cast<int>(mode));
    // Refused while the room reconnects, as the lock and the recording are.
    if (enginePath2() || !roomUsable())
        return skipped();
    slothjson::RSingleValue_int_t body;
    // The enumerator's number goes out unchanged, so renumbering eRoomMode would change the
    // request.
    body.value = static_cast<int>(mode);
    return hub()->routeClientMessage(RTopic::kConferencesIdStatesConfmode, encoded(body),
                                     Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::allMute(bool mute)
{
    // One string serves both the refusal and the request, so a caller without the role is refused
    // under the topic that would have been used. forceMuteAudio, userAudio, focusVideo and the
    // subtitle operations follow the same pattern.
    static const std::string topic = RTopic::kConferencesIdStatesAllmute;
    if (!chairOrCoHost())
        return notMaster(topic);
    // Lifting the mute of everyone is the same request with 0: the handlers
    // read the value as a truth value.
    slothjson::RSingleValue_int_t body;
    body.value = mute ? 1 : 0;
    return hub()->routeClientMessage(topic, encoded(body), Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::allMuteAudio()
{
    rtraceLog(2, "RRoomControlMgr::allMuteAudio");
    return allMute(true);
}

RResult RRoomControlMgrImp::allUnMuteAudio()
{
    rtraceLog(2, "RRoomControlMgr::allUnMuteAudio");
    return allMute(false);
}

RResult RRoomControlMgrImp::forceMuteAudio()
{
    rtraceLog(2, "RRoomControlMgr::forceMuteAudio");
    // A forced mute has its own topic and travels as a bool, whereas allMute sends an int.
    // getRoomDetailInfo shows the resulting state as isForceMute.
    static const std::string topic = RTopic::kConferencesIdStatesForcemute;
    if (!chairOrCoHost())
        return notMaster(topic);
    slothjson::RSingleValue_bool_t body;
    body.value = true;
    return hub()->routeClientMessage(topic, encoded(body), Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::forceUnMuteAudio()
{
    rtraceLog(2, "RRoomControlMgr::forceUnMuteAudio");
    static const std::string topic = RTopic::kConferencesIdStatesForcemute;
    if (!chairOrCoHost())
        return notMaster(topic);
    slothjson::RSingleValue_bool_t body;
    body.value = false;
    return hub()->routeClientMessage(topic, encoded(body), Zq::RMessage::eActionUpdate);
}

// Decides in a fixed order what a mute by user id does. An unknown user is refused, the caller's
// own id goes to the local microphone without a role check, and anyone else needs the chair or
// co-host role.
RResult RRoomControlMgrImp::userAudio(int userId, bool mute)
{
    static const std::string topic = RTopic::kTerminalsIdStatesAudio;
    if (enginePath2())
        return skipped();
    Zq::RRtc::RRazUvodaCache *c = cache();
    if (!c)
        return skipped();
    // User ids of 0 or less are not looked up and become terminal 0, the value that the next test
    // refuses as unknown.
    const auto termId = userId > 0 ? c->selectTermIdBySuid(userId) : 0u;
    // A user the conference does not know is nobody to mute: without this the
    // unknown id (terminal 0) would match a missing own terminal and mute the
    // local microphone.
    if (termId == 0) {
        rtraceLog(2, "RRoomControlMgr::userAudio unknown userId {0}", userId);
        return RResult{false, static_cast<int>(Zq::RMessage::eParamError), "unknown user"};
    }
    // This must come before the role check: a participant without a role may mute and unmute
    // themselves, and would otherwise be refused as not being the chair.
    if (termId == c->selectConfTermIdByType(Zq::eTerminalType_Own))
        return mute ? muteAudio() : unMuteAudio();
    if (!chairOrCoHost())
        return notMaster(topic);
    slothjson::RMessageKeyValueType_t body;
    // The request takes the terminal as key and the operation as value: muting a user on terminal
    // 12 sends 12 and 1, unmuting sends 12 and 2. The unmute value is 2 here, not the 0 that
    // allMute uses.
    body.kvalue = static_cast<int>(termId);
    body.vvalue = mute ? 1 : 2;
    return hub()->routeClientMessage(topic, encoded(body), Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::muteAudio(int userId)
{
    rtraceLog(2, "RRoomControlMgr::muteAudio userId {0}", userId);
    return userAudio(userId, true);
}

RResult RRoomControlMgrImp::muteAudio()
{
    rtraceLog(2, "RRoomControlMgr::muteAudio");
    slothjson::RSingleValue_int_t body;
    // The local microphone is muted with 3 and unmuted with 4 on this topic. startAudio and
    // stopAudio send 1 and 2, but on the room's audio topic, so the two pairs cannot stand in for
    // each other.
    body.value = 3;
    return hub()->sendMessage(kTermsAudio, encoded(body), Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::unMuteAudio(int userId)
{
    rtraceLog(2, "RRoomControlMgr::unMuteAudio userId {0}", userId);
    return userAudio(userId, false);
}

RResult RRoomControlMgrImp::unMuteAudio()
{
    rtraceLog(2, "RRoomControlMgr::unMuteAudio");
    slothjson::RSingleValue_int_t body;
    body.value = 4;
    return hub()->sendMessage(kTermsAudio, encoded(body), Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::startAudio()
{
    rtraceLog(2, "RRoomControlMgr::startAudio");
    slothjson::RSingleValue_int_t body;
    // The room's audio starts with 1 and stops with 2. No role or engine path is checked, as in
    // the muteAudio and unMuteAudio forms without an argument.
    body.value = 1;
    return hub()->sendMessage(kRoomAudio, encoded(body), Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::stopAudio()
{
    rtraceLog(2, "RRoomControlMgr::stopAudio");
    slothjson::RSingleValue_int_t body;
    body.value = 2;
    return hub()->sendMessage(kRoomAudio, encoded(body), Zq::RMessage::eActionUpdate);
}

// Shared by lockFocusVideo and unlockFocusVideo, which differ only in the flag. The engine path is
// tested before the role, so on the second path the chair too gets the unsupported answer and not
// a refusal for the role.
RResult RRoomControlMgrImp::focusVideo(int userId, const std::list<int> &streamIds, bool lock)
{
    static const std::string topic = RTopic::kConferencesIdIndexFocus;
    if (enginePath2())
        return skipped();
    if (!chairOrCoHost())
        return notMaster(topic);
    slothjson::RLockVideoOptions_t body;
    // The request names the user's terminal, looked up in the cache. Without a cache the terminal
    // id keeps the record's default.
    if (Zq::RRtc::RRazUvodaCache *c = cache())
        body.termid = static_cast<int>(c->termStatefromSuid(userId).terId());
    body.islock = lock;
    for (int id : streamIds)
        body.videoids.push_back(id);
    return hub()->routeClientMessage(topic, encoded(body), Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::lockFocusVideo(int userId, std::list<int> streamIds)
{
    // This text is for the log line only; the request is built from the list itself. Streams 3 and
    // 5 are logged as "3,5".
    std::string ids;
    for (int id : streamIds)
        ids += (ids.empty() ? "" : ",") + std::to_string(id);
    rtraceLog(2, "RRoomControlMgr::lockFocusVideo userId {0} streamids {1}", userId, ids);
    return focusVideo(userId, streamIds, true);
}

RResult RRoomControlMgrImp::unlockFocusVideo(int userId, std::list<int> streamIds)
{
    std::string ids;
    for (int id : streamIds)
        ids += (ids.empty() ? "" : ",") + std::to_string(id);
    rtraceLog(2, "RRoomControlMgr::unlockFocusVideo userId {0} streamids {1}", userId, ids);
    return focusVideo(userId, streamIds, false);
}

RResult RRoomControlMgrImp::startRoomRecord()
{
    rtraceLog(2, "RRoomControlMgr::startRoomRecord");
    // Both starting and stopping are refused while the room reconnects. Success means that the
    // request was taken; whether a recording runs is shown by isEnableRecord in getRoomDetailInfo,
    // which follows the engine's report.
    if (enginePath2() || !roomUsable())
        return skipped();
    slothjson::RSingleValue_bool_t body;
    body.value = true;
    return hub()->routeClientMessage(RTopic::kConferencesIdStatesRecord, encoded(body),
                                     Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::stopRoomRecord()
{
    rtraceLog(2, "RRoomControlMgr::stopRoomRecord");
    if (enginePath2() || !roomUsable())
        return skipped();
    slothjson::RSingleValue_bool_t body;
    body.value = false;
    return hub()->routeClientMessage(RTopic::kConferencesIdStatesRecord, encoded(body),
                                     Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::setRoomReConnectInfo(const RReConnectInfo &info)
{
    Zq::RRtc::RRtcRoomComponent *room = roomComponent();
    if (!room)
        return nonsupport();
    // The facade's record is translated into the engine's own type, so the user interface does not
    // depend on the engine's headers. Only the number of attempts and the interval are passed on.
    VimoroRtc::ZQReConnectInfo engine;
    engine.countNum = info.reConnectCount;
    engine.interval = info.reConnectInterval;
    // Each nonzero answer becomes the same failure with code 0, so the component's own code does
    // not reach the caller.
    if (room->setRoomReConnectInfo(engine) != 0)
        return RResult{false, 0, "setRoomReConnectInfo fail"};
    return RResult();
}

int RRoomControlMgrImp::getReConnectCountNum()
{
    Zq::RRtc::RRtcRoomComponent *room = roomComponent();
    // A 0 can mean that the component reports 0 or that there is no component;
    // getReConnectCurrentNum answers the same way.
    return room ? room->getReConnectCountNum() : 0;
}

int RRoomControlMgrImp::getReConnectCurrentNum()
{
    Zq::RRtc::RRtcRoomComponent *room = roomComponent();
    return room ? room->getReConnectCurrentNum() : 0;
}

int RRoomControlMgrImp::CancelReConnect()
{
    Zq::RRtc::RRtcRoomComponent *room = roomComponent();
    // The component's own code is passed through. Without a component the answer is 103 and not 0,
    // so that the caller does not take it for a cancelled reconnection.
    return room ? room->CancelReConnect() : kNoComponent;
}

int RRoomControlMgrImp::GotoReConnect()
{
    Zq::RRtc::RRtcRoomComponent *room = roomComponent();
    return room ? room->GotoReConnect() : kNoComponent;
}

RResult RRoomControlMgrImp::startRoomLive(const RLiveInfo &info)
{
    // The live password stays out of the log.
    rtraceLog(2, "RRoomControlMgr::startRoomLive liveInfo {0}", info.subject);
    if (enginePath2() || !roomUsable())
        return skipped();
    // Start and stop share this record and topic, and isstart tells them apart. The two yes-or-no
    // settings are sent as numbers, 1 for true and 0 for false.
    slothjson::RRoomLiveParam_t body;
    body.isstart = true;
    body.subject = info.subject;
    body.digest = info.digest;
    body.chairmanid = info.chairName;
    body.ispublic = info.isPublic ? 1 : 0;
    body.livepwd = info.livePwd;
    body.isuserec = info.isRecrod ? 1 : 0;
    return hub()->routeMessage(RTopic::kConferencesIdStatesLive, encoded(body),
                               Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::stopRoomLive()
{
    rtraceLog(2, "RRoomControlMgr::stopRoomLive");
    if (enginePath2() || !roomUsable())
        return skipped();
    // Only isstart is set; the subject, password and other details stay at the record's defaults.
    slothjson::RRoomLiveParam_t body;
    body.isstart = false;
    return hub()->routeMessage(RTopic::kConferencesIdStatesLive, encoded(body),
                               Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::SendIMMessage(const std::list<int> &userIds, const std::string &message)
{
    // The size only: a chat line is the participants' own words.
    rtraceLog(2, "RRoomControlMgr::SendIMMessage to {0} users, {1} bytes", userIds.size(),
              message.size());
    if (enginePath2())
        return skipped();
    // One record serves all addressees: the text is set once and only ivalue changes from one
    // request to the next.
    slothjson::RMessageIntString_t body;
    body.svalue = message;
    // An empty list is not an error but means the whole room. It takes a single request with -1,
    // where a list takes one request for each user.
    if (userIds.empty()) {
        body.ivalue = -1; // everyone
        return hub()->routeMessage(RTopic::kConferencesIdCtrlSendimmsg, encoded(body),
                                   Zq::RMessage::eActionUpdate);
    }
    // Each addressee by its terminal; one that is not in the room gets
    // nothing and fails the whole, so the sender learns of it.
    RResult result;
    for (const int userId : userIds) {
        const int termId = termIdOrNone(userId);
        if (termId <= 0) {
            // The loop goes on after an unknown user, so the others still receive the line. With
            // users 7, 8 and 9, of whom 8 has no terminal, 7 and 9 are sent to and the answer is a
            // failure with code 104.
            rtraceLog(3, "RRoomControlMgr::SendIMMessage no terminal for user {0}", userId);
            result.bSuccess = false;
            result.iErrorCode = 104;
            result.strErrorReason = "no such user";
            continue;
        }
        body.ivalue = termId;
        const RResult sent = hub()->routeMessage(RTopic::kConferencesIdCtrlSendimmsg, encoded(body),
                                                 Zq::RMessage::eActionUpdate);
        // Only a failure replaces the result, so a later success never hides an earlier failure.
        // When several fail, the caller sees the last one.
        if (!sent.bSuccess)
            result = sent;
    }
    return result;
}

// The waiting area is in RRoomControlMgrWaitingArea.cpp.

RResult RRoomControlMgrImp::MoveUserRoomToAudient(int userId)
{
    rtraceLog(2, "RRoomControlMgr::MoveUserRoomToAudient iUserId {0}", userId);
    slothjson::RMessageKeyValueType_t body;
    // The value 1 moves the user to the audience, where dropUser sends 0 on the same topic to
    // remove the user from the meeting. The user is named by user id and not by terminal.
    body.kvalue = 1;
    body.vvalue = userId;
    return hub()->routeMessage(RTopic::kConferencesIdCtrlMasterDropterm, encoded(body),
                               Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::AgreeUserAudientToRoom(int userId, bool agree)
{
    rtraceLog(2, "RRoomControlMgr::AgreeUserAudientToRoom iUserId {0}, bAgree {1}", userId, agree);
    slothjson::AcceptToPresidium_t body;
    body.bAccept = agree;
    body.userIds = std::to_string(userId);
    // Tested here because ownerTermId gives 0 without a component, and a "0" would then be sent as
    // the terminal. Skipping the assignment leaves the field at its default.
    if (roomComponent())
        body.terId = std::to_string(ownerTermId());
    return hub()->routeMessage(RTopic::kAudienceIdHandupMaster, encoded(body),
                               Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::startSubtitle(RSubtitleInfo info)
{
    rtraceLog(2, "RRoomControlMgr::startSubtitle subtitleInfo {0}", info.strSubtitleMsg);
    static const std::string topic = RTopic::kActionConferencesSubtitleStart;
    if (enginePath2())
        return skipped();
    if (!chairOrCoHost())
        return notMaster(topic);
    // The request borrows the conference status record, but only its subtitle fields are set. The
    // text sits on the record itself, while position, colours, size and scrolling go into the
    // nested subtitle part.
    slothjson::RConfStatus_t body;
    body.subtitlemsg = info.strSubtitleMsg;
    body.subtitle.msgpos = info.iPos;
    body.subtitle.msgcolor = info.strColor;
    body.subtitle.msgfontsize = info.iFontSize;
    body.subtitle.enableMsgBg = info.bEnableMsgBg;
    body.subtitle.msgbgcolor = info.strMsgBgColor;
    body.subtitle.enablemsgroll = info.bEnableMsgRoll;
    body.subtitle.rollspeed = info.iRollSpeed;
    return hub()->routeMessage(topic, encoded(body), Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::stopSubtitle()
{
    rtraceLog(2, "RRoomControlMgr::stopSubtitle");
    static const std::string topic = RTopic::kActionConferencesSubtitleStop;
    if (enginePath2())
        return skipped();
    if (!chairOrCoHost())
        return notMaster(topic);
    // No body is needed: the topic alone ends the subtitle.
    return hub()->routeMessage(topic, std::string(), Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::ReqUserAudientToRoom(bool apply)
{
    rtraceLog(2, "RRoomControlMgr::ReqUserAudientToRoom bAgree {0}", apply);
    // Applying and withdrawing use different topics, each with a record left at its defaults.
    // Neither the engine path nor a role is checked, since the request comes from a member of the
    // audience.
    if (apply)
        return hub()->routeMessage(RTopic::kAudienceIdHandup,
                                   encoded(slothjson::RAskForPresidiumReq_t()),
                                   Zq::RMessage::eActionUpdate);
    return hub()->routeMessage(RTopic::kAudienceIdCancelhandup,
                               encoded(slothjson::RCancelForPresidiumReq_t()),
                               Zq::RMessage::eActionUpdate);
}

bool RRoomControlMgrImp::getAudientToRoomIsEnable()
{
    // Reads the topic that setEnableAudientToRoom updates; the action, get or update, makes the
    // difference.
    const slothjson::RMessageResponse_t reply = hub()->routeMessageRsp(
        RTopic::kAudienceIdAskforpresidiumstatus,
        encoded(slothjson::RSetAskForPresidiumStatusReq_t()), Zq::RMessage::eActionGet);
    slothjson::RSingleValue_int_t value;
    // A reply that cannot be decoded counts as not enabled, and value is read only after the
    // decoding succeeded. Each number other than 0 means enabled.
    return slothjson::load_from_string(reply.data, value) && value.value != 0;
}

RResult RRoomControlMgrImp::setEnableAudientToRoom(bool enable)
{
    rtraceLog(2, "RRoomControlMgr::setEnableAudientToRoom bEnable {0}", enable);
    if (enginePath2())
        return skipped();
    slothjson::RSetAskForPresidiumStatusReq_t body;
    // The field is a text, so the switch goes out as "1" or "0". The terminal id below is left at
    // its default without a room component, for the reason given in AgreeUserAudientToRoom.
    body.askForPresidiumStatus = enable ? "1" : "0";
    if (roomComponent())
        body.terId = std::to_string(ownerTermId());
    return hub()->routeMessage(RTopic::kAudienceIdAskforpresidiumstatus, encoded(body),
                               Zq::RMessage::eActionUpdate);
}

bool RRoomControlMgrImp::getIsRollCallIng()
{
    Zq::RRtc::RRazUvodaCache *c = enginePath2() ? nullptr : cache();
    // False without a cache or on the second engine path, so a false answer does not prove that
    // the conference has no roll call.
    return c && c->selectRollCallStatus().rollcalloption.isrollcall;
}

bool RRoomControlMgrImp::getOwnIsRollCall()
{
    Zq::RRtc::RRazUvodaCache *c = enginePath2() ? nullptr : cache();
    if (!c)
        return false;
    // Copied so that the running flag and the main terminal come from the same roll-call state.
    const slothjson::RRollCallStateOption_t rollCall = c->selectRollCallStatus().rollcalloption;
    // The roll call's main terminal is this one; without an own terminal
    // (id 0) nobody is called on this side.
    const uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    // With a roll call running, main terminal 12 and own terminal 12 give true. If both were 0 the
    // ids would match as well, and the test of own keeps that case false.
    return rollCall.isrollcall && own != 0 && rollCall.maintermid == static_cast<int>(own);
}

bool RRoomControlMgrImp::getIsProScreenUser()
{
    Zq::RRtc::RRazUvodaCache *c = enginePath2() ? nullptr : cache();
    return c && c->isSpecialType();
}

std::list<RStreamInfo> RRoomControlMgrImp::getStreamInfo(int userId)
{
    std::list<RStreamInfo> streams;
    Zq::RRtc::RRazUvodaCache *c = enginePath2() ? nullptr : cache();
    if (!c)
        return streams;
    const Zq::RRazUvodaItemState state = c->termStatefromSuid(userId);
    // Each video device of the user is listed, whether it is sending or not. The flag is true only
    // for state 2, so a device in state 1 appears with false.
    for (const slothjson::RDevice_t &source : state.videos())
        streams.push_back(RStreamInfo{source.options.id, source.options.state == 2});
    return streams;
}

RResult RRoomControlMgrImp::setPolldurationTime(int seconds)
{
    rtraceLog(2, "RRoomControlMgr::setPolldurationTime iTime {0}", seconds);
    // The cache is reached through the plugin manager here and not through hub(), so this
    // operation does not itself create the hub.
    Zq::RRtc::RRtcMasterControl *ctrl = Zq::RRtc::RRtcPluginMgr::instance()->masterCtrl();
    Zq::RRtc::RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    if (!c)
        return nonsupport();
    c->setPollduration(seconds);
    return RResult();
}

RResult RRoomControlMgrImp::moveUserAudientToRoom(int userId)
{
    rtraceLog(2, "RRoomControlMgr::MoveUserAudientToRoom iUserId {0}", userId);
    slothjson::RInviteMembers_t body;
    // Uses the same topic as the list form of inviteUser in modes 1 and 2, with a fixed kind of
    // "6" and one participant. The order value 2 is the one that mode 1 produces there.
    body.invite_type = "6";
    body.isCallOnLine = true;
    body.memberlist_t.invitationuioption_t.parorter = 2;
    slothjson::RParticipant_t one;
    one.id = userId;
    body.memberlist_t.rparticipants_t.participants.push_back(one);
    return hub()->routeMessage(RTopic::kConferencesInviteTerminalsinvite, encoded(body),
                               Zq::RMessage::eActionUpdate);
}

RResult RRoomControlMgrImp::getDialUpInvitedCapabilitys(RDialUpInvitedCapabilitysInfo &info)
{
    Zq::RRtc::RRazUvodaCache *c = cache();
    if (!c)
        return RResult{false, 0, "slothjson::decode fail"};
    // The protocols the service offers for calling a device out, as its
    // last answer that held them listed them.
    const slothjson::RDialUpInvitedData_t offered = c->selectDialUpInvitedInfo().data;
    // The entries are appended to what the caller's record already holds, so passing the same
    // record twice lists each protocol twice. The loops run over a local copy, which stays
    // unchanged if a new answer arrives.
    for (const auto &item : offered.audiolist)
        info.audioProtocols.push_back(RDialUpCapability{item.label, item.value, item.status});
    for (const auto &item : offered.videolist)
        info.videoProtocols.push_back(RDialUpCapability{item.label, item.value, item.status});
    return RResult();
}

// The caller's list is replaced and not extended, unlike in getDialUpInvitedCapabilitys and
// sendDictionaryInfo. Success is answered even when the list is empty.
RResult RRoomControlMgrImp::getDialGatEWayListInfo(std::list<RGateWayInfo> &list)
{
    // The gateways of the service's last gateway answer, in its order.
    list = Zq::RRtc::RRtcPluginMgr::instance()->gateWayList();
    return RResult();
}

bool RRoomControlMgrImp::getGateWayIsEnable()
{
    Zq::RRtc::RRtcRoomComponent *room = roomComponent();
    // Without a room component the gateway counts as not enabled.
    return room && room->getGatWayEnable();
}

RResult RRoomControlMgrImp::sendDictionaryInfo(RDictionaryInfoList &list)
{
    rtraceLog(2, "RRoomControlMgr::sendDictionaryInfo");
    // Despite its name nothing is sent: the company's dictionary as the
    // service answered it is appended to the caller's list.
    if (Zq::RRtc::RRazUvodaCache *c = cache()) {
        // Existing entries of the list are kept and the new ones go behind them, so a repeated
        // call with the same list adds them again. Without a cache nothing is added and the answer
        // is still a success.
        for (const auto &item : c->selectDictionaryInfoRsp().dictionaryinfo) {
            RDictionaryInfo entry;
            entry.syncName = item.syncName;
            entry.isDefault = item.isDefault;
            entry.sourceType = item.sourceType;
            entry.compId = item.compId;
            entry.id = item.id;
            entry.dataStatus = item.dataStatus;
            entry.isDisplay = item.isDisplay;
            list.dictionaryInfos.push_back(entry);
        }
    }
    return RResult();
}

RResult RRoomControlMgrImp::setVideoCtrlPower(eRVideoPower power)
{
    Zq::RRtc::RRazUvodaComponent *video = Zq::RRtc::RRtcPluginMgr::instance()->getVideoComponet();
    if (!video)
        return nonsupport();
    // The component's result is returned unchanged. The enumerator is passed by its number, so the
    // values of eRVideoPower must match what the video component expects.
    return video->setVideoCtrlPower(static_cast<int>(power));
}

RResult RRoomControlMgrImp::reqVideoControl(uint64_t userId, eRVideoCtrlOp op)
{
    Zq::RRtc::RRtcTermComponent *term = Zq::RRtc::RRtcPluginMgr::instance()->getTermComponet();
    // Camera control requests and their answers go through the terminal component, while the
    // permission above and the steering commands go through the video component.
    return term ? term->reqVideoControl(userId, static_cast<int>(op)) : nonsupport();
}

RResult RRoomControlMgrImp::rspVideoControlApply(uint64_t userId, bool agree)
{
    Zq::RRtc::RRtcTermComponent *term = Zq::RRtc::RRtcPluginMgr::instance()->getTermComponet();
    return term ? term->rspVideoControlApply(userId, agree) : nonsupport();
}

// The company's settings the service answered for the meeting; both
// untouched while the cache holds none.
RResult RRoomControlMgrImp::gettranscription(int &state)
{
    if (Zq::RRtc::RRazUvodaCache *c = cache())
        state = c->selectCompanyInfoRsp().transcription.display;
    return RResult{true, 0, std::string()};
}

RResult RRoomControlMgrImp::getConfInviteTemplate(bool &enabled, std::string &text)
{
    if (Zq::RRtc::RRazUvodaCache *c = cache()) {
        // Copied so that the template text and its switch belong to the same company record.
        const slothjson::RRtcCompanyConfigInMeetingRsp_t company = c->selectCompanyInfoRsp();
        text = company.confInviteTemplate;
        // Despite its name, a confDis other than 0 means that the template is enabled. The text is
        // filled in either case, so the caller must look at enabled before using it.
        enabled = company.confDis != 0;
    }
    return RResult{true, 0, std::string()};
}

} // namespace rudvane
