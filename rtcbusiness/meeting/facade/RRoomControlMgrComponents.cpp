// The room-control manager's operations that the library's components
// carry out: the terminal component attaches and detaches the local audio
// devices, the room component switches the statistics reports and the
// live-subtitle permission and transcription, the video component steers a
// camera. Each folds the component's answer into the facade's result.
// Without its component (the library not initialised, its init failed, or
// released) nothing is done and the operation says so: 103 "nonsupport",
// never a success the caller would take for a change made.

#include "messages/RConfNoticeUnSubscribeReq_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/facade/RNonsupport.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgrImp.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRazUvodaComponent.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/conference/RRtcAudienceRequests.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"

namespace RTopic = Zq::RRtc::RTopic;

namespace rudvane {

namespace {

Zq::RRtc::RRtcRoomComponent *roomPart()
{
    return Zq::RRtc::RRtcPluginMgr::instance()->getRoomComponet(std::string());
}

Zq::RRtc::RRtcTermComponent *termPart()
{
    return Zq::RRtc::RRtcPluginMgr::instance()->getTermComponet();
}

// An int answer of a component: 0 is success.
RResult fromCode(int code, const std::string &failure)
{
    return code == 0 ? RResult() : RResult{false, 0, failure};
}

} // namespace

RResult RRoomControlMgrImp::connectAudio(bool on)
{
    rtraceLog(2, "RRoomControlMgrImp::connectAudio Start:{0}", on);
    Zq::RRtc::RRtcTermComponent *term = termPart();
    if (!term)
        return nonsupport();
    const bool done = term->connectAudio(on);
    rtraceLog(2, "RRoomControlMgrImp::connectAudio End");
    return RResult{done, 0, std::string()};
}

RResult RRoomControlMgrImp::disConnectAudio()
{
    rtraceLog(2, "RRoomControlMgrImp::disConnectAudio Start");
    Zq::RRtc::RRtcTermComponent *term = termPart();
    if (!term)
        return nonsupport();
    const bool done = term->disConnectAudio();
    rtraceLog(2, "RRoomControlMgrImp::disConnectAudio End");
    return RResult{done, 0, std::string()};
}

bool RRoomControlMgrImp::getIsDisConnectAudio()
{
    Zq::RRtc::RRtcTermComponent *term = termPart();
    return term && term->getIsDisConnectAudio();
}

RResult RRoomControlMgrImp::startMediaStats()
{
    rtraceLog(2, "RRoomControlMgr::startMediaStats");
    Zq::RRtc::RRtcRoomComponent *room = roomPart();
    if (!room)
        return nonsupport();
    return fromCode(room->startMediaStats(), "startMediaStats fail");
}

RResult RRoomControlMgrImp::stopMediaStats()
{
    rtraceLog(2, "RRoomControlMgr::stopMediaStats");
    Zq::RRtc::RRtcRoomComponent *room = roomPart();
    if (!room)
        return nonsupport();
    return fromCode(room->stopMediaStats(), "stopMediaStats fail");
}

RResult RRoomControlMgrImp::setRealTimeSubTitlePower(int power)
{
    rtraceLog(2, "RRoomControlMgrImp::setRealTimeSubTitlePower");
    Zq::RRtc::RRtcRoomComponent *room = roomPart();
    if (!room)
        return nonsupport();
    const int code = room->setRealTimeSubTitlePower(power);
    return RResult{code == 0, code, std::string()};
}

RResult RRoomControlMgrImp::setTransEnable(int enable)
{
    rtraceLog(2, "RRoomControlMgrImp::SetTransEnable");
    RResult result = nonsupport();
    if (Zq::RRtc::RRtcRoomComponent *room = roomPart()) {
        const int code = room->setTransEnable(enable);
        result = RResult{code == 0, code, std::string()};
    }
    // Switched off, the service's transcription notices end whatever the
    // engine said. The unsubscription goes on the meeting's REST thread, as
    // the other service requests do; its answer is not waited for.
    if (enable == 2) {
        slothjson::RConfNoticeUnSubscribeReq_t body;
        body.type = "audioToText";
        Zq::RRtc::RRtcMasterControl *ctrl = RRazUvodasEngineImp::instance()->masterCtrl();
        // The same meeting number as the subscription named.
        if (Zq::RRtc::RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr) {
            const auto join = c->selectRestfulJoinMeetingRsp();
            body.confId = join.confid.empty() ? join.thirdconfid : join.confid;
        }
        std::string text;
        slothjson::dump_to_string(body, text);
        const slothjson::RMessage_t msg = Zq::RMessage::RMessageTool::make_msg(
            Zq::RMessage::RMessageTool::make_msg_header(
                "conference", RTopic::kRestfulsConfnoticeunsubscribe, "razuvoda", "client", 0,
                Zq::RMessage::eActionUpdate),
            text);
        Zq::RRtc::RRestfulThread *rest = Zq::RRtc::audienceRestThread(ctrl, false);
        if (!rest || rest->addRequst(msg) != 0)
            rtraceLog(3, "RRoomControlMgrImp::setTransEnable:unsubscription not queued");
    }
    return result;
}

RResult RRoomControlMgrImp::setVideoControlCmd(uint64_t userId, eRVideoCtrlCmd cmd)
{
    Zq::RRtc::RRazUvodaComponent *video = Zq::RRtc::RRtcPluginMgr::instance()->getVideoComponet();
    if (!video)
        return nonsupport();
    return video->setVideoControlCmd(userId, static_cast<int>(cmd));
}

} // namespace rudvane
