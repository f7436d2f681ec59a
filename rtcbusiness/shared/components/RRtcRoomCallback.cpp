/*
 * Applies what the engine reports about joining, leaving, reconnecting and screen sharing to the
 * room component, then tells the subscribers. Join and exit results go out through pushRoomReply,
 * which dumps the room record at the moment of the call, so a handler sets the room action first
 * and pushes after. The action doubles as memory between events: 13 keeps the wait for the host
 * going over several refusals, and 1 makes a later leave event rejoin. The sharer noted when a
 * fail-over starts is compared with the next conference status to find a share that did not
 * survive.
 */
#include "rtcbusiness/shared/components/RRtcRoomCallback.h"

#include "messages/RActionValue_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RUserShareOperate_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/components/RRazUvodaComponent.h"
#include "rtcbusiness/shared/components/RRoomCallBack.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/components/RRtcTermStateHelper.h"
#include "rtcbusiness/shared/conference/RRtcExitReasons.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberRegistry.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

namespace {

// The engine's refusal while the host has not started the meeting.
constexpr int kHostNotStarted = 0xd0000;

// The terminal and video components forget the meeting.
void clearComponents(bool term = true)
{
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    // The fail-over handler passes term as false: it has cleared the terminals itself and then
    // stored the own audio and video states, and a second clear would come after that storing.
    if (RRtcTermComponent *t = mgr->getTermComponet(); t && term)
        t->clearCacheData();
    if (RRazUvodaComponent *v = mgr->getVideoComponet())
        v->clearCacheData();
}

} // namespace

RRtcRoomCallback::~RRtcRoomCallback() = default;

RRtcRoomComponent *RRtcRoomCallback::room()
{
    return RRtcPluginMgr::instance()->getRoomComponet();
}

void RRtcRoomCallback::observerPush(const std::string &topic, const std::string &data,
                                    const std::string &sign)
{
    slothjson::RMessageHeader_t header =
        RMessageTool::make_davevo_msg_header(topic, RMessage::eActionUpdate, RMessage::eSchemaV2);
    header.traces.push_back(sign);
    slothjson::RMessageResponse_t response =
        RMessageTool::make_msg_response(header, RMessage::eNoError, std::string(), data);
    // The response lives on this stack frame, so the pointer handed to the subscribers is good
    // only during the call.
    RMessageSubscriberRegistry::instance().notifySubscribers(&response);
}

void RRtcRoomCallback::pushShareEvent(uint64_t userId, int operate, int code)
{
    slothjson::RUserShareOperate_t event;
    // The event takes the low 32 bits of the id as a signed number: 1001 stays 1001, while
    // 3000000000 shows as -1294967296.
    event.userId = static_cast<int>(static_cast<uint32_t>(userId));
    event.shareoperate = operate;
    event.code = code;
    std::string data;
    slothjson::dump_to_string(event, data);
    observerPush(RTopic::kRoomShare, data, getSignName());
}

void RRtcRoomCallback::onRspJoinConf(bool ok, const VimoroRtc::ZQConferenceAbnormal &abnormal,
                                     int termId, VimoroRtc::GroupMeetingRoomInfo &roomInfo)
{
    const int error = static_cast<int>(abnormal.errorcode);
    const std::string &errorText = abnormal.reason;
    RRtcRoomComponent *component = room();
    if (!component)
        return;
    RRtcRoomCache *cache = component->getRoomCache();
    const std::string sign = getSignName();
    if (ok) {
        // setApiRoomInfo writes the same id into the record, but setOwerSuId also passes it to
        // RRoomTmrDataProxy.
        component->setOwerSuId(roomInfo.ownUserId);
        component->setApiRoomInfo(roomInfo);
        // Action 6 goes with a successful join and with a refused one; the code of the reply tells
        // them apart.
        component->setRoomAction(6);
        component->setAudience(false);
        // The local camera is bound for the meeting's video.
        if (RRazUvodaComponent *video = RRtcPluginMgr::instance()->getVideoComponet()) {
            video->init();
            video->setConfigUserDev();
        }
        // A group of type 1 is the waiting area; a professional room enters
        // whatever the group.
        const bool waiting = roomInfo.groupType == 1;
        // With groupType 1 an ordinary room goes to the waiting branch, while a room flagged as
        // professional takes this one. Any other groupType enters directly.
        if (!waiting || cache->isProRoom()) {
            // Let in (from the waiting room too): no longer waiting.
            component->setRoomIsWait(false);
            component->setOwerTermId(termId);
            // The engine was told not to ask for them by itself: the
            // conference status and the terminal list (which starts the
            // video selection and the layout) are asked for here, except
            // while a reconnect brings them anyway.
            if (component->getRoomState() != RoomReconnecting) {
                // This check has to come before setRoomState(RoomInMeeting) below; after it the
                // reconnecting state could no longer be seen and the requests would go out on a
                // reconnect too.
                RRtcMasterControl *ctrl = RRtcPluginMgr::instance()->masterCtrl();
                if (RRtcConferenceEngine *engine = ctrl ? ctrl->conferenceEngine() : nullptr) {
                    engine->ReqZQConfStatus(1);
                    engine->EnableReqConfTermList();
                }
            }
            component->setRoomState(RoomInMeeting);
            pushRoomReply(0, std::string(), sign);
        } else {
            // The room state is left as it was, and the terminal id is not stored. Being let in
            // comes as a further event, which takes the branch above or onJoinGroup.
            component->setRoomIsWait(true);
            pushRoomReply(0, "wait join meeting", sign);
        }
        return;
    }
    const std::string text = errorText.empty() ? std::string() : errorText;
    if (error == kHostNotStarted) {
        // The first refusal turns the action to 13, which marks the wait, and sends a single
        // reply. Later refusals find 13 already set and fall through to the branches below, where
        // plain retries stay silent.
        if (component->getRoomAction() != 13) {
            component->setRoomAction(13);
            // A cancel mark or a count left from an earlier wait would end this one too soon, so
            // both start afresh before the first retry is scheduled.
            component->setCancelWaitSign(false);
            component->setCurrentWaitIndex(1);
            pushRoomReply(error, text, sign);
            component->scheduleWaitToRoom();
        } else if (component->getCancelWaitSign()) {
            // The cancel came while an attempt was already with the engine, where
            // setCancelWaitSign had no pending job to remove. It left its mark set, and the wait
            // ends here with action 15.
            component->setRoomAction(15);
            pushRoomReply(error, text, sign);
            component->setCancelWaitSign(false);
            component->setCurrentWaitIndex(1);
            component->setRoomState(RoomIdle);
        } else if (component->getCurrentWaitIndex() > component->getWaitToRoomCount()) {
            // Giving up sends two replies: action 14 with the engine's code, then action 6 with
            // -1, whose empty text makes pushRoomReply look one up.
            component->setRoomAction(14);
            pushRoomReply(error, text, sign);
            component->setRoomAction(6);
            pushRoomReply(-1, std::string(), sign);
            component->setRoomState(RoomIdle);
        } else {
            // With a count of 3 and this refusal each time, the first refusal sets the index to 1,
            // and the next three raise it to 2, 3 and 4, each scheduling a retry. The fifth finds
            // 4 > 3 and gives up.
            component->setCurrentWaitIndex(component->getCurrentWaitIndex() + 1);
            component->scheduleWaitToRoom();
        }
        return;
    }
    // A refusal during a reconnect is not reported and does not move the room to idle;
    // ReAutoConnect and onChannelFailover rely on the reconnecting state staying in place.
    if (component->getRoomState() == RoomReconnecting)
        return;
    component->setRoomState(RoomIdle);
    component->setRoomAction(6);
    pushRoomReply(error, text, sign);
}

void RRtcRoomCallback::OnExitConf(const char *text)
{
    // Building a std::string from a null pointer is undefined, so a missing reason becomes an
    // empty text.
    const std::string reason = text ? text : "";
    RRtcRoomComponent *component = room();
    if (!component)
        return;
    // The record is reset before the action is chosen; in the other order the reset would wipe the
    // action that the reply has to carry.
    component->clearRoomInfo();
    component->setRoomState(RoomIdle);
    // Action 1 is read again in OnLeaveChannel: a leave event that still finds it there rejoins
    // the room instead of reporting an end.
    if (reason == kReasonChairDelAndJoinCas)
        component->setRoomAction(1);
    else if (reason == kReasonCcsDelAndJoinCas)
        ; // stays at the cleared record's 0
    else if (reason == kReasonToWaitingRoom)
        component->setRoomAction(2);
    else if (reason == kReasonHeartBeatStopped)
        component->setRoomAction(4);
    else
        component->setRoomAction(7);
    pushRoomReply(0, reason, getSignName());
}

void RRtcRoomCallback::OnExitCAS(const char *text)
{
    const std::string reason = text ? text : "";
    RRtcRoomComponent *component = room();
    if (!component)
        return;
    // rejoinRoom does nothing unless the room is idle, so the state has to change before the two
    // rejoin cases below.
    component->setRoomState(RoomIdle);
    component->setAudience(false);
    const std::string sign = getSignName();
    // Both rejoin cases return without a reply of their own: the new join's answer reports the
    // outcome, or rejoinRoom does if the engine refuses at once. This one also resets the action
    // to 0, while the next leaves it as it stood.
    if (reason == kReasonAudientToGuest) {
        component->setRoomAction(0);
        component->rejoinRoom();
        return;
    }
    if (reason == kReasonMasterAudientToGuest) {
        component->rejoinRoom();
        return;
    }
    if (reason == kReasonChairDelParticipants) {
        component->setRoomAction(7);
        pushRoomReply(0, reason, sign);
        return;
    }
    if (reason == kReasonSameTerminalEnterCas) {
        component->setRoomAction(12);
        // For a code above 0 pushRoomReply replaces the given text by the description of the code,
        // so the reason reaches the subscribers only with the replies that use code 0.
        pushRoomReply(0x20429, reason, sign);
        return;
    }
    if (reason == kReasonJoinRepeatedly) {
        component->setRoomAction(12);
        pushRoomReply(0xE0012, reason, sign);
        return;
    }
    component->setRoomAction(7);
    // A reason that matches none of the cases below keeps code 0 and is passed on word for word.
    int code = 0;
    if (reason == kReasonChairCloseConf)
        code = 0x4004E;
    else if (reason == kReasonConfIsEmpty)
        code = 0x4005C;
    else if (reason == kReasonCcsCloseConf)
        code = 0x4004C;
    pushRoomReply(code, reason, sign);
}

void RRtcRoomCallback::OnLeaveChannel(VimoroRtc::ZQResult reason)
{
    RRtcRoomComponent *component = room();
    // The old channel may close while a reconnect is under way. Going on here would clear the
    // record and set the room to idle, and the reconnect would lose its state.
    if (component && component->getRoomState() == RoomReconnecting)
        return;
    if (component) {
        // The action is read before clearRoomInfo resets it. For an ended room 8 is read, the
        // record is cleared, and 8 is put back below; read afterwards, it would no longer be 8 and
        // the end would be reported as 7.
        const int action = component->getRoomAction();
        component->clearRoomInfo();
        component->setRoomState(RoomIdle);
        // The room has just been set to idle, as rejoinRoom requires. The return skips the
        // component clearing and the reply, so the subscribers are not told of an end.
        if (action == 1) {
            component->rejoinRoom();
            return;
        }
        // The end of a room ended for everyone is reported as an end.
        component->setRoomAction(action == 8 ? 8 : 7);
    }
    clearComponents();
    std::string text;
    if (reason == 0x4004B)
        text = kReasonTerJoinConfTwice;
    else if (reason == 0x40048)
        text = kReasonChairDelParticipants;
    else
        text = RRtcPluginMgr::instance()->getErrorDes(reason);
    pushRoomReply(reason, text, getSignName());
}

void RRtcRoomCallback::onChannelFailover(VimoroRtc::ZQFailoverState failover)
{
    const int state = static_cast<int>(failover);
    rtraceLog(2, "RRtcRoomCallback::onChannelFailover {0}", state);
    RRtcRoomComponent *component = room();
    if (!component)
        return;
    rudvane::RRoomCallBack *ui = component->roomCallBack();
    if (state == 1 || state == 2) {
        // Reconnected: the user is in the meeting again (the engine's join
        // indication came first), and the window's controls answer again;
        // a reconnection that failed leaves the room reconnecting until the
        // user rejoins or leaves.
        component->setRoomState(state == 1 ? RoomInMeeting : RoomReconnecting);
        if (ui)
            ui->onRoomReConnectConfirm(state);
        return;
    }
    // Any state other than 1 and 2 starts a reconnection: the values needed after the rejoin are
    // saved first, then the media components are cleared.
    RRtcRoomCache *cache = component->getRoomCache();
    component->setReConnectCurrentNumLocal(0);
    component->setRoomState(RoomReconnecting);
    // This drops just the audio-started mark. If it stayed set, startAudio would return 0 after
    // the reconnect without asking the engine.
    component->clearData();
    cache->update([](slothjson::RRoomInfo_t &record) {
        record.restoreAudioState = record.audioState;
        record.restoreVideoState = record.videoState;
    });
    const slothjson::RRoomInfo_t record = cache->snapshot();
    // OnRspConfStatus and OnRspTerJoinCAS read this id later to decide whether the share has to be
    // reported as ended.
    cache->setPreFailoverSharerId(record.shareUserId);
    cache->setPreFailoverForceMute(record.isForceMute);
    if (RRtcTermComponent *term = RRtcPluginMgr::instance()->getTermComponet()) {
        // The clear comes before the storing, so that it cannot take away the states kept for the
        // rejoin. An audience member has none stored.
        term->clearCacheData();
        // The own states (1 on, 2 off) kept for the rejoin.
        if (!record.isAudience)
            term->updateVideoAndAudioStateBeforeRejoin(true, record.videoState, record.audioState);
    }
    clearComponents(false);
    if (ui)
        ui->onRoomReConnectConfirm(state);
}

void RRtcRoomCallback::OnRspConfStatus(bool ok, const VimoroRtc::ConfStatus &status,
                                       const VimoroRtc::ZQConferenceAbnormal &error)
{
    (void)ok;
    (void)error;
    if (RRtcRoomComponent *component = room()) {
        component->setSdkRoomInfo(status);
        component->setRoomAction(9);
        RRtcRoomCache *cache = component->getRoomCache();
        // If 42 is the own id and was sharing before the fail-over, a status that names 42 as
        // sharer sends nothing, while one that names 0 or another user tells the subscribers that
        // the share is over. Another participant's lost share is not reported here.
        const int64_t sharer = cache->preFailoverSharerId();
        if (sharer != 0 && sharer == component->getOwerSuId() &&
            static_cast<int64_t>(status.duovideosuid) != sharer)
            observerPush(RTopic::kRoomStatesSharePermissonsTermination, std::string(),
                         getSignName());
        // The id is used up by the first status after the fail-over; kept, it would report the
        // same ended share again with a later status.
        cache->setPreFailoverSharerId(0);
    }
    if (RRtcTermComponent *term = RRtcPluginMgr::instance()->getTermComponet())
        term->replaceCoHosts(std::list<unsigned>(status.cohosts.begin(), status.cohosts.end()));
    pushRoomReply(0, std::string(), getSignName());
}

void RRtcRoomCallback::OnMasterTransfer(int termId)
{
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    RRtcTermComponent *term = mgr->getTermComponet();
    RRtcPublicCache *pub = mgr->getPublicCache();
    // The test for termId below 1 also keeps a negative id from turning into a huge unsigned one
    // in the calls below.
    if (!term || !pub || termId < 1)
        return;
    const int64_t newChair = RRtcTermStateHelper::suidOfTerm(static_cast<unsigned>(termId));
    const std::string own = pub->getUserId();
    // The public cache holds the user id as decimal text, written by enterRoom with
    // std::to_string, so the new chair's id is compared in the same form: 1001 against "1001".
    if (newChair < 1 || own != std::to_string(newChair))
        return;
    RRtcRoomComponent *component = room();
    if (component &&
        RRtcTermStateHelper::isHandUp(static_cast<unsigned>(component->getOwerTermId())))
        term->setHandUp(false);
}

void RRtcRoomCallback::OnLockConf(bool lock)
{
    // The record is updated when there is a room component, but the notice below goes out in
    // either case.
    if (RRtcRoomComponent *component = room())
        component->getRoomCache()->setIsLock(lock);
    slothjson::RActionValue_t value;
    value.action = lock ? 1 : 0;
    std::string data;
    slothjson::dump_to_string(value, data);
    observerPush(RTopic::kRoomLock, data, getSignName());
}

void RRtcRoomCallback::OnIndFilterNoVideo(int value)
{
    slothjson::RSingleValue_int_t body;
    body.value = value;
    std::string data;
    slothjson::dump_to_string(body, data);
    observerPush(RTopic::kLayoutsFilter, data, getSignName());
}

void RRtcRoomCallback::onServerError(int code)
{
    if (code != 52)
        return;
    if (RRtcRoomComponent *component = room())
        component->getRoomCache()->setIsErrorRequestTerms(true);
}

void RRtcRoomCallback::onJoinGroup(int termId, const VimoroRtc::GroupMeetingRoomInfo &roomInfo)
{
    if (RRtcRoomComponent *component = room()) {
        component->setRoomAction(3);
        component->setRoomState(RoomInMeeting);
        component->setApiRoomInfo(roomInfo);
        component->setOwerTermId(termId);
        // The push stands inside the condition and comes last: without a room component nothing is
        // sent, and with one the record already holds action 3 and the new room's data.
        pushRoomReply(0, std::string(), getSignName());
    }
}

void RRtcRoomCallback::onScreenStartResult(VimoroRtc::ZQResult result)
{
    RRtcRoomComponent *component = room();
    uint64_t own = 0;
    if (component) {
        // The id is the one enterRoom stored for the join. On a failed start it is not reported:
        // user 77 with result 0 gives an event for 77 with code 0, and result -5 gives one for
        // user 0 with code -5.
        own = static_cast<uint64_t>(component->enteredUserId());
        if (result != 0) {
            component->getRoomCache()->setShareState(0);
        } else {
            component->getRoomCache()->setShareState(2);
            component->getRoomCache()->setShareUserId(static_cast<int64_t>(own));
        }
    }
    pushShareEvent(result == 0 ? own : 0, 1, result);
}

void RRtcRoomCallback::onUserScreenStart(uint64_t userId)
{
    if (RRtcRoomComponent *component = room()) {
        // Share state 2 means running, 4 muted and 0 none; getShareState translates them for
        // callers. The user id stored next is what a fail-over saves as the sharer.
        component->getRoomCache()->setShareState(2);
        component->getRoomCache()->setShareUserId(static_cast<int64_t>(userId));
    }
    // The engine reports the same start to the conference process too, which
    // tells it once the conference status holds the share's configuration:
    // a second notice here would start the peer's share twice in every view.
}

void RRtcRoomCallback::onUserScreenStop(uint64_t userId)
{
    // -1 stands for no room component. The test for own >= 0 below is needed because -1 cast to 64
    // bits unsigned would be a very large id rather than no id.
    int own = -1;
    if (RRtcRoomComponent *component = room()) {
        component->getRoomCache()->setShareState(0);
        component->getRoomCache()->setShareUserId(0);
        own = component->getOwerSuId();
    }
    rtraceLog(2, "RRtcRoomCallback::onUserScreenStop own:{0} stop:{1}", own, userId);
    // Another participant's stop is told by the conference process, which
    // hears it from the engine as well; only our own share's end is ours.
    if (own >= 0 && userId == static_cast<uint64_t>(own))
        observerPush(RTopic::kRoomStatesSharePermissonsTermination, std::string(), getSignName());
}

void RRtcRoomCallback::onUserScreenMute(uint64_t userId)
{
    if (RRtcRoomComponent *component = room())
        component->getRoomCache()->setShareState(4);
    // The operate numbers are not the share states: muting is operate 3 with state 4, unmuting is
    // operate 4 with state 2.
    pushShareEvent(userId, 3, 0);
}

void RRtcRoomCallback::onUserScreenUnmute(uint64_t userId)
{
    if (RRtcRoomComponent *component = room())
        component->getRoomCache()->setShareState(2);
    pushShareEvent(userId, 4, 0);
}

void RRtcRoomCallback::OnMainRoomToWaitArea()
{
    RRtcRoomComponent *component = room();
    if (component) {
        // clearData keeps the room record, unlike clearRoomInfo, so the room password is still
        // there for the rejoin.
        component->clearData();
        component->setRoomAction(1);
        component->setRoomState(RoomIdle);
        component->setAudience(false);
    }
    clearComponents();
    // The subscribers get a default record with just the action set, sent on the room topic
    // instead of the cached record that pushRoomReply would dump.
    slothjson::RRoomInfo_t fresh;
    fresh.roomOper = 1;
    std::string data;
    slothjson::dump_to_string(fresh, data);
    observerPush(RTopic::kRoom, data, getSignName());
    if (component)
        component->rejoinRoom();
}

} // namespace RRtc
} // namespace Zq
