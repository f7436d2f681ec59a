#include "rtcbusiness/meeting/room/RRtcRoomRefulMsgSubscriber.h"

#include "messages/RRoomParam_t.h"
#include "messages/RSandripJoinMeetingReq_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"
#include "rtcbusiness/shared/rest/RRtcMeetingRestful.h"

#include <cstdlib>

namespace Zq::RRtc {

namespace {

const char kName[] = "RRtcRoomRefulMsgSubscriber";

// "0" for a switch that is on, "1" for one that is off, as the service
// reads the enable switches.
std::string offText(bool on)
{
    return on ? "0" : "1";
}

// "1" for a choice that holds, "0" for one that does not: the microphone's
// switch asks for it muted on joining and the camera's for it opened, as the
// join's own audio and camera decisions read them back from the stored
// request (and as the meeting's start and join ask them).
std::string choiceText(bool holds)
{
    return holds ? "1" : "0";
}

} // namespace

RRtcRoomRefulMsgSubscriber::RRtcRoomRefulMsgSubscriber()
{
    addTopic(RTopic::kRoom);
}

std::string RRtcRoomRefulMsgSubscriber::name() const
{
    return kName;
}

void RRtcRoomRefulMsgSubscriber::handleMessage(const slothjson::RMessage_t &msg)
{
    slothjson::RMessage_t request = msg;
    request.header.traces.push_back(kName);
    if (request.header.endpoint != RTopic::kRoom) {
        pushRoomReply(101, "unable process", std::string());
        return;
    }
    slothjson::RRoomParam_t room;
    if (!slothjson::load_from_string(request.data, room)) {
        pushRoomReply(104, "slothjson::decode fail", std::string());
        return;
    }
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    RRtcRoomComponent *component = mgr->getRoomComponet(std::string());
    if (component)
        component->setRoomState(RoomIdle);
    RRtcPublicCache *pub = mgr->getPublicCache();
    slothjson::RSandripJoinMeetingReq_t join;
    join.token = room.token;
    join.companyid = room.companyid;
    join.thirdconfid = room.roomId;
    join.domains = room.domains;
    join.cameraautoenable = choiceText(room.isCameraOn);
    join.micautoenable = choiceText(room.isMute);
    join.videoenable = offText(room.enableVideo);
    join.audioenable = offText(room.enableAudio);
    int apiVersion = 0;
    if (pub) {
        if (join.appid.empty())
            join.appid = pub->getAppid();
        if (join.serviceid.empty())
            join.serviceid = pub->getServerid();
        if (join.domains.empty())
            join.domains = pub->getDomain();
        if (join.secretkey.empty())
            join.secretkey = pub->getSecretkey();
        pub->setDomin(join.domains);
        pub->setTempHeader(request.header);
        apiVersion = pub->getApiVer();
        if (apiVersion == 3) {
            join.isReconnect = "0";
            join.supportAudientMode = "1";
        }
    }

    // The service is asked through the meeting's REST business, on this
    // thread; without one the answer stays empty and reads as a failure.
    slothjson::RSandripJoinMeetingRsp_t answer;
    RRtcMasterControl *ctrl = mgr->masterCtrl();
    if (RRtcMeetingRestful *restful = ctrl ? ctrl->meetingRestful() : nullptr) {
        std::string body;
        slothjson::dump_to_string(join, body);
        slothjson::RMessage_t ask = RMessage::RMessageTool::make_msg(
            RMessage::RMessageTool::make_msg_header("razuvoda", RTopic::kRestfulsJoinmeeting,
                                                    "razuvoda", kName, 0, 1),
            body);
        const slothjson::RMessageResponse_t reply = restful->business()->update(&ask);
        if (!slothjson::load_from_string(reply.data, answer))
            answer = slothjson::RSandripJoinMeetingRsp_t();
    }
    const int code = static_cast<int>(std::strtol(answer.result.code.c_str(), nullptr, 10));
    if (code != 200) {
        rtraceLog(3, "RRtcRoomRefulMsgSubscriber::handleMessage: join refused, code:{0}", code);
        pushRoomReply(code, answer.result.des, std::string());
        return;
    }
    answer.companyid = join.companyid;
    if (component)
        component->setApiRoomInfo(answer);
    if (pub)
        pub->setUserId(answer.userId);
    RRtcConferenceEngine *conference = ctrl ? ctrl->conferenceEngine() : nullptr;
    if (!conference || conference->SetApmKeyContent(answer.tak) != 0) {
        pushRoomReply(106, "SetApmKeyContent fail", std::string());
        return;
    }
    if (pub)
        pub->setTempHeader(request.header);
}

} // namespace Zq::RRtc
