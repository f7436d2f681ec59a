/*
 * Turns the engine's terminal events into changes of the terminal, room and video components and
 * into JSON messages for the subscribers. Handlers look the components up through RRtcPluginMgr
 * and skip the steps whose component is absent, or return early. Where a handler both updates and
 * publishes, the update comes first, so a subscriber that queries on hearing the message finds the
 * new state. OnTermLeave and OnIndPermissionHandUp publish nothing themselves, and OnUserLeave
 * ends in OnTermLeave.
 */
#include "rtcbusiness/shared/components/RRtcTermCallback.h"

#include "messages/RMessageKeyValueType_t.h"
#include "messages/RRoomInfo_t.h"
#include "messages/RUserOper_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/components/RRazUvodaComponent.h"
#include "rtcbusiness/shared/components/RRtcAudioComponent.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/components/RRtcTermStateHelper.h"
#include "rtcbusiness/shared/conference/RRoomTmrDataProxy.h"
#include "rtcbusiness/shared/conference/RRtcExitReasons.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberRegistry.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <json/json.h>

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

void RRtcTermCallback::sendAsynRspMessage(const std::string &topic, const std::string &data,
                                          const std::string &sign)
{
    slothjson::RMessageHeader_t header =
        RMessageTool::make_davevo_msg_header(topic, RMessage::eActionUpdate, RMessage::eSchemaV2);
    header.traces.push_back(sign);
    slothjson::RMessageResponse_t response =
        RMessageTool::make_msg_response(header, RMessage::eNoError, std::string(), data);
    // The response is a local object handed over by pointer, so a subscriber that wants it after
    // notifySubscribers returns has to copy it.
    RMessageSubscriberRegistry::instance().notifySubscribers(&response);
}

// Three sources are tried in order: the special type, the engine's user type, then the terminal
// type. A user type not listed, such as 5, falls through to the terminal type. For example (0, 4,
// 0x9022) gives 5, because user type 4 decides first, while (0, 5, 0x9022) gives 1.
int RRtcTermCallback::userType(int specialType, int userType, int termType)
{
    if (specialType == 0x10009)
        return 10;
    switch (userType) {
    case 2:
        return 2;
    case 3:
        return 3;
    case 4:
        return 5;
    case 6:
        return 4;
    case 7:
        return 6;
    default:
        break;
    }
    switch (termType) {
    case 0:
        return 0;
    case 2:
    case 0x112:
    case 0x312:
    case 0x512:
    case 0x4012:
    case 0x4112:
    case 0x4322:
    case 0x9022:
        return 1;
    case 1:
    case 0x111:
    case 0x311:
    case 0x9021:
    case 0x4011:
    case 0x4111:
    case 0x4321:
    case 0x8121:
        return 7;
    case 0x8012:
    case 0x8022:
        return 8;
    case 0x9023:
        return 4;
    default:
        // A terminal type not listed is judged by its low four bits alone: 0x125 ends in 5 and
        // gives 9, 0x126 gives 0.
        return (termType & 0xf) == 5 ? 9 : 0;
    }
}

slothjson::RTerminalInfo_t RRtcTermCallback::terminalInfo(const VimoroRtc::TermInfo &info)
{
    slothjson::RTerminalInfo_t t;
    t.termid = info.termid;
    t.termname = info.term_name;
    t.ishandup = info.ishandup;
    t.isonline = info.isonline;
    t.ispro = info.specialtype;
    t.suid = static_cast<int>(info.suid);
    t.ip = info.ip;
    t.fromtype = info.fromtype;
    t.termtype = info.termtype;
    t.devicetype = info.devicetype;
    t.protocoltype = info.protocoltype != 0;
    t.bandwidth = info.bandwidth != 0;
    t.usertype = userType(info.specialtype, info.usertype, info.termtype);
    // Declared outside both loops, so just the first video source over all groups sets videostate.
    // With two cameras, the first off and the second live, videostate is 2; with no video source
    // it stays 0.
    bool firstVideo = true;
    t.videostate = 0;
    for (const VimoroRtc::TermDeviceInfo &group : info.devices) {
        for (const VimoroRtc::ZQSourceInfo &src : group.sources) {
            slothjson::RTermDevInfo_t dev;
            dev.id = std::to_string(src.srcid);
            dev.pri = src.priority;
            dev.name = src.name;
            dev.state = src.isOnLive ? 1 : 2;
            if (group.kind == 0) {
                t.audioDev.push_back(dev);
            } else {
                if (firstVideo)
                    t.videostate = dev.state;
                firstVideo = false;
                t.videoDev.push_back(dev);
            }
        }
    }
    t.audiostate = info.ismuted ? 2 : 1;
    return t;
}

// Of the event's arguments only the chair's terminal id is used; with a negative id the stored
// chair stays as it was.
void RRtcTermCallback::onItemListChanged(bool, const VimoroRtc::ZQConferenceAbnormal &,
                                         int chairTermId, int, std::deque<VimoroRtc::TermInfo>)
{
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    if (chairTermId >= 0)
        RRoomTmrDataProxy::instance()->setConfTermIdByType(Zq::eTerminalType_Chair,
                                                           static_cast<std::uint32_t>(chairTermId));
    if (RRtcTermComponent *term = mgr->getTermComponet()) {
        // The local user's record, before anything reports his states.
        if (RRtcRoomComponent *room = mgr->getRoomComponet()) {
            term->initLocalTermInfo(room->getOwerTermId());
            // Then the local camera as the join chose (before the states
            // kept for a rejoin go).
            const slothjson::RRoomInfo_t info = room->getRoomCache()->snapshot();
            if (!info.isErrorRequestTerms)
                term->initLocalTermDeviceState(info.enableAudio, info.enableVideo);
        }
        // The error flag was read from the snapshot above before it is reset below; the other
        // order would run initLocalTermDeviceState even when the flag had been set.
        term->clearVideoAndAudioStateBeforeRejoin();
        if (RRtcRoomComponent *room = mgr->getRoomComponet())
            room->getRoomCache()->setIsErrorRequestTerms(false);
    }
    // A new roster starts with nobody steering the local camera; the user
    // interface gives its stored choice again once it hears of the roster.
    if (RRazUvodaComponent *video = mgr->getVideoComponet())
        video->setVideoCtrlPower(RRazUvodaComponent::kNoCameraControl);
    // The data is empty: the message only says that the roster changed, and the records themselves
    // come from getTermList.
    sendAsynRspMessage(RTopic::kTerms, std::string(), getSignName());
}

void RRtcTermCallback::OnTermHandUp(int termId, bool up)
{
    RRtcTermComponent *term = RRtcPluginMgr::instance()->getTermComponet();
    // The terms record answers the queries of a terminal's hand.
    if (term && termId >= 0)
        term->updateHandUpState(static_cast<unsigned>(termId), up);
    slothjson::RUserOper_t oper;
    // getUserId gives all bits set for a terminal without a record, which the cast turns into -1.
    // Without a terminal component the terminal id itself is sent as the user id.
    oper.userId = term ? static_cast<int>(term->getUserId(static_cast<unsigned>(termId))) : termId;
    oper.userOper = up ? 6 : 7;
    std::string data;
    slothjson::dump_to_string(oper, data);
    sendAsynRspMessage(RTopic::kTermsId, data, getSignName());
}

void RRtcTermCallback::OnNewTermJoinConf(const VimoroRtc::TermInfo &info)
{
    rtraceLog(2, "[RRtcTermCallback::OnNewTermJoinConf begin]: termid: {0}, tername: {1}",
              info.termid, info.term_name);
    slothjson::RTerminalInfo_t t = terminalInfo(info);
    t.termaction = 0;
    t.videPw = 1;
    RRtcTermComponent *term = RRtcPluginMgr::instance()->getTermComponet();
    // A co-host role can be known before the terminal arrives, since the component keeps the roles
    // by user id and not in the terminal's record.
    t.isCoHost = term && term->getIsCoHost(info.suid);
    if (term)
        term->appendTermInfo(t);
    std::string data;
    slothjson::dump_to_string(t, data);
    sendAsynRspMessage(RTopic::kTermsId, data, getSignName());
}

void RRtcTermCallback::OnTermLeave(int termId, const VimoroRtc::ZQConferenceAbnormal &)
{
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    RRtcRoomComponent *room = mgr->getRoomComponet();
    // Only the own terminal's leave has an effect here: its audio is stopped and its video muted.
    if (!room || termId != room->getOwerTermId())
        return;
    slothjson::RMessage_t stop;
    room->stopAudio(&stop);
    if (RRazUvodaComponent *video = mgr->getVideoComponet())
        video->muteVideo(0);
}

void RRtcTermCallback::OnTermChangeName(int termId, const char *name)
{
    RRtcTermComponent *term = RRtcPluginMgr::instance()->getTermComponet();
    // changeUserName also passes the name to the state helper, so the helper is called directly
    // only without a component. A null name becomes empty text, because a std::string must not be
    // built from a null pointer.
    if (term)
        term->changeUserName(static_cast<unsigned>(termId), name ? name : "");
    else
        RRtcTermStateHelper::setNickName(static_cast<unsigned>(termId), name ? name : "");
    slothjson::RUserOper_t oper;
    oper.userId = term ? static_cast<int>(term->getUserId(static_cast<unsigned>(termId))) : termId;
    oper.userName = name ? name : "";
    oper.userOper = 4;
    std::string data;
    slothjson::dump_to_string(oper, data);
    sendAsynRspMessage(RTopic::kTermsName, data, getSignName());
}

void RRtcTermCallback::OnIndPermissionHandUp(bool allowed)
{
    if (!allowed)
        return;
    // unmuteAudio goes through the common mute path, so the permission opens no microphone while
    // the meeting's audio is disconnected.
    if (RRtcTermComponent *term = RRtcPluginMgr::instance()->getTermComponet())
        term->unmuteAudio();
}

void RRtcTermCallback::OnUserLeave(const VimoroRtc::TermInfo &info,
                                   VimoroRtc::ZQUserLeaveReason reason)
{
    rtraceLog(2,
              "[RRtcTermCallback::OnUserLeave begin]: termid: {0}, tername: {1}, "
              "leave_reason: {2}",
              info.termid, info.term_name, static_cast<int>(reason));
    VimoroRtc::ZQConferenceAbnormal abnormal;
    abnormal.errorcode = 11000;
    if (reason == VimoroRtc::kZQUserLeaveChairDeleted)
        abnormal.reason = kReasonChairDelParticipants;
    else if (reason == VimoroRtc::kZQUserLeaveJoinedTwice)
        abnormal.reason = kReasonTerJoinConfTwice;
    // The helper's terminal id for this suid is preferred; 0 counts as none and falls back to the
    // event's id. If the helper gives 0 and the event says 7, OnTermLeave gets 7.
    const unsigned termId = RRtcTermStateHelper::termIdOfSuid(static_cast<int>(info.suid));
    OnTermLeave(static_cast<int>(termId ? termId : static_cast<unsigned>(info.termid)), abnormal);
}

namespace {

void publishAudio(const char *kvalue, uint64_t userId, const std::string &sign)
{
    Json::Value v;
    v["kvalue"] = kvalue;
    v["vvalue"] = Json::Int64(static_cast<int64_t>(userId));
    Json::StreamWriterBuilder w;
    // Empty indentation makes the writer put the object on one line: a mute of user 42 gives
    // {"kvalue":"mute","vvalue":42}.
    w["indentation"] = "";
    RRtcTermCallback::sendAsynRspMessage(RTopic::kTermsAudio, Json::writeString(w, v), sign);
}

// The user ids compared as 64-bit values.
bool isOwnUser(RRtcRoomComponent &room, uint64_t userId)
{
    // A negative suid is widened with its sign, so -2 matches 0xFFFFFFFFFFFFFFFE, the same form
    // the terminal component gives the suids of its records.
    return static_cast<uint64_t>(static_cast<int64_t>(room.getOwerSuId())) == userId;
}

// The public cache's word that the audio devices were detached at the
// meeting's start.
bool audioDisconnected(RRtcPluginMgr *mgr)
{
    RRtcPublicCache *pub = mgr->getPublicCache();
    return pub && pub->getMeetingIsDisAudioDev();
}

} // namespace

// Another user's state is written straight to the records, while the own mute runs through
// muteAudio, which asks the engine as well. An own terminal without audio devices changes nothing.
// In each of these cases the message still goes out; only a missing terminal component suppresses
// it.
void RRtcTermCallback::onUserAudioMute(uint64_t userId)
{
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    RRtcTermComponent *term = mgr->getTermComponet();
    if (!term)
        return;
    RRtcRoomComponent *room = mgr->getRoomComponet();
    RRtcAudioComponent *audio = mgr->getAudioComponet();
    if (room && audio) {
        if (!isOwnUser(*room, userId)) {
            term->updateUserAudioStateByUserId(userId, 2);
        } else if (audioDisconnected(mgr)) {
            // Detached for the meeting: the own terminal has no microphone,
            // whatever the engine says of its sound.
            term->updateUserAudioStateByUserId(userId, 0);
        } else if (audio->IsHaveAudioDevices()) {
            term->muteAudio();
        }
    }
    publishAudio("mute", userId, getSignName());
}

void RRtcTermCallback::onUserAudioUnmute(uint64_t userId)
{
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    RRtcTermComponent *term = mgr->getTermComponet();
    if (!term)
        return;
    RRtcRoomComponent *room = mgr->getRoomComponet();
    RRtcAudioComponent *audio = mgr->getAudioComponet();
    if (room && audio) {
        if (!isOwnUser(*room, userId)) {
            // 1 is an open microphone, as 2 is a muted one and 0 none at all.
            term->updateUserAudioStateByUserId(userId, 1);
        } else if (!audioDisconnected(mgr) && audio->IsHaveAudioDevices()) {
            // A hand still raised is lowered first, through the engine; the unmute follows
            // whatever that call returns.
            if (RRtcTermStateHelper::isHandUp(static_cast<unsigned>(room->getOwerTermId())))
                term->setHandUp(false);
            term->unmuteAudio();
        }
    }
    publishAudio("unmute", userId, getSignName());
}

} // namespace RRtc
} // namespace Zq
