#include "rtcbusiness/shared/hub/RRtcTerminalStatusProcess.h"

#include "messages/REncodeParameter_t.h"
#include "messages/RHandOper_t.h"
#include "messages/RMessageIntString_t.h"
#include "messages/RMessageKeyValueType_t.h"
#include "messages/RRazUvodaItemState_t.h"
#include "messages/RTermDevices_t.h"
#include "messages/RTermVideoState_t.h"
#include "messages/RUserDeviceState_t.h"
#include "messages/RUserOper_t.h"
#include "messages/RVideoRspInfo_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcTermStateHelper.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberRegistry.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <algorithm>

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

namespace {

const char *const kEndpoints[] = {RTopic::kTerminalsIdStates,
                                  RTopic::kTerminalsIdStatesAudio,
                                  RTopic::kTerminalsIdStatesNickname,
                                  RTopic::kTerminalsIdStatesCasnickname,
                                  RTopic::kTerminalsIdStatesVideo,
                                  RTopic::kTerminalsIdStatesControlvideo,
                                  RTopic::kTerminalsIdStatesHandup,
                                  RTopic::kTerminalsIdStatesVideoparameter,
                                  RTopic::kTerminalsIdStatesSpecialtype,
                                  RTopic::kTerminalsIdStatesHandupRespones,
                                  RTopic::kTerminalsIdStatesAllhanddown,
                                  RTopic::kTerminalsIdDevicesVideos,
                                  RTopic::kTerminalsIdInfo};

bool fromEngine(const slothjson::RMessage_t &msg)
{
    return msg.header.from == "rtcengine";
}

template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

slothjson::RMessageResponse_t paramErrorText(const slothjson::RMessage_t &msg)
{
    return RMessageTool::make_code_response(msg, RMessage::eParamError, "param error");
}

} // namespace

RRtcTerminalStatusProcess::RRtcTerminalStatusProcess(RRtcMasterControl *ctrl)
    : RRtcRoutedProcess(ctrl, "RRtcTerminalStatusProcess")
{
    RRtcTerminalStatusProcess::init_endpoints();
}

RRtcTerminalStatusProcess::~RRtcTerminalStatusProcess() = default;

void RRtcTerminalStatusProcess::init_endpoints()
{
    for (const char *e : kEndpoints)
        add_can_process_endpoint(e);
}

void RRtcTerminalStatusProcess::publish_status_notice(const std::string &topic,
                                                      const std::string &data)
{
    slothjson::RMessageResponse_t response;
    response.header =
        RMessageTool::make_davevo_msg_header(topic, RMessage::eActionUpdate, RMessage::eSchemaV2);
    response.header.traces.push_back("RRtcSelectvideo");
    response.result.code = 0;
    response.result.des = std::string();
    response.data = data;
    RMessageSubscriberRegistry::instance().notifySubscribers(&response);
}

void RRtcTerminalStatusProcess::flagSelection()
{
    RRtcSelectionThreadSeam *thread = masterControl() ? masterControl()->getVideoThread() : nullptr;
    if (thread && thread->isRunning())
        thread->setSendMessageFlag();
}

int RRtcTerminalStatusProcess::suidOf(int termId)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    return c ? c->selectSuidByTerminalId(static_cast<std::uint32_t>(termId)) : 0;
}

slothjson::RMessageResponse_t RRtcTerminalStatusProcess::get(slothjson::RMessage_t *msg)
{
    return RMessageTool::nonsupport_result(msg ? *msg : slothjson::RMessage_t());
}

slothjson::RMessageResponse_t RRtcTerminalStatusProcess::update(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::nonsupport_result(slothjson::RMessage_t());
    RRtcMasterControl *ctrl = masterControl();
    RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    RRtcTerminalManagerSeam *terms = ctrl ? ctrl->getTermMgr() : nullptr;
    const std::string &e = msg->header.endpoint;
    if (!ctrl || !c || !terms) {
        if (e == RTopic::kTerminalsIdStates || e == RTopic::kTerminalsIdStatesControlvideo)
            return RMessageTool::nonsupport_result(*msg);
        return RMessageTool::paramerror_result(*msg);
    }
    const bool engine = fromEngine(*msg);
    const std::uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);

    if (e == RTopic::kTerminalsIdInfo) {
        slothjson::RRazUvodaItemState_t body;
        if (!slothjson::load_from_string(msg->data, body) || body.termid < 1)
            return RMessageTool::invalid_terminal_result(*msg);
        terms->updateItemInfo(body.termid, body.fromType, body.termType);
        if (engine) {
            ctrl->push_msg(*msg);
            publish_status_notice(RTopic::kTermsSameInRoomInfoChange, msg->data);
        }
        return success_result(*msg, std::string());
    }
    if (e == RTopic::kTerminalsIdStatesAudio) {
        slothjson::RMessageKeyValueType_t body;
        slothjson::load_from_string(msg->data, body);
        if (body.kvalue < 1)
            return RMessageTool::invalid_terminal_result(*msg);
        terms->itemAudioStateChanged(msg);
        if (engine) {
            ctrl->push_msg(*msg);
            slothjson::RUserDeviceState_t notice;
            notice.code = 0;
            notice.userid = static_cast<std::uint64_t>(suidOf(body.kvalue));
            notice.deviceId.clear();
            notice.state = body.vvalue;
            publish_status_notice(RTopic::kAudiosId, encoded(notice));
        }
        if (msg->header.from == "client" && static_cast<std::uint32_t>(body.kvalue) == own)
            ctrl->push_msg(*msg);
        flagSelection();
        return success_result(*msg, std::string());
    }
    if (e == RTopic::kTerminalsIdStatesVideoparameter)
        return updateVideoParams(msg);
    if (e == RTopic::kTerminalsIdStatesNickname || e == RTopic::kTerminalsIdStatesCasnickname) {
        slothjson::RMessageIntString_t body;
        slothjson::load_from_string(msg->data, body);
        const bool cas = e == RTopic::kTerminalsIdStatesCasnickname;
        if (body.ivalue < 1) {
            if (cas)
                return RMessageTool::invalid_terminal_result(*msg);
            body.ivalue = static_cast<int>(own);
            msg->data = encoded(body);
        }
        if (!cas)
            terms->itemNicknameChanged(msg);
        ctrl->push_msg(*msg);
        slothjson::RUserOper_t notice;
        notice.userId = suidOf(body.ivalue);
        notice.userName = body.svalue;
        publish_status_notice(RTopic::kTermsName, encoded(notice));
        if (!cas)
            flagSelection();
        return success_result(*msg, std::string());
    }
    if (e == RTopic::kTerminalsIdStatesSpecialtype) {
        slothjson::RMessageKeyValueType_t body;
        slothjson::load_from_string(msg->data, body);
        if (body.kvalue < 1)
            return RMessageTool::invalid_terminal_result(*msg);
        terms->itemSpecialTypeChanged(msg);
        ctrl->push_msg(*msg);
        return success_result(*msg, std::string());
    }
    if (e == RTopic::kTerminalsIdStatesVideo) {
        slothjson::RTermVideoState_t body;
        if (!slothjson::load_from_string(msg->data, body))
            return RMessageTool::paramerror_result(*msg);
        // Negative ids are no terminals either.
        if (body.termid < 1)
            return RMessageTool::invalid_terminal_result(*msg);
        slothjson::RMessageResponse_t r = terms->itemVideoStateChanged_multiVideo(msg);
        if (RRtcModeManagerSeam *modes = ctrl->getModeMgr())
            modes->terminalVideoStateChanged(body.termid);
        if (engine) {
            ctrl->push_msg(*msg);
            slothjson::RVideoRspInfo_t notice;
            notice.code = 0;
            notice.userid = static_cast<std::uint64_t>(
                c->termState(static_cast<std::uint32_t>(body.termid)).suid());
            notice.streamid = 0;
            notice.state = RRtcTermStateHelper::toCacheState(body.state);
            publish_status_notice(RTopic::kVideosId, encoded(notice));
        }
        if (r.result.code == RMessage::eNoError)
            flagSelection();
        return r;
    }
    if (e == RTopic::kTerminalsIdStatesHandup) {
        slothjson::RHandOper_t body;
        slothjson::load_from_string(msg->data, body);
        if (body.ivalue < 1) {
            body.ivalue = static_cast<int>(own);
            msg->data = encoded(body);
            terms->itemHandUpStateChanged(msg);
            return success_result(*msg, std::string());
        }
        terms->itemHandUpStateChanged(msg);
        if (engine) {
            body.ivalue = suidOf(body.ivalue);
            publish_status_notice(RTopic::kTermsHandup, encoded(body));
        }
        return success_result(*msg, std::string());
    }
    if (e == RTopic::kTerminalsIdStatesHandupRespones) {
        // The manager hears a reply once, whoever sends it.
        slothjson::RHandOper_t body;
        slothjson::load_from_string(msg->data, body);
        // The engine names no terminal when the answer is to the own hand.
        if (engine && body.ivalue < 1 && own > 0) {
            body.ivalue = static_cast<int>(own);
            msg->data = encoded(body);
        }
        if (body.ivalue > 0) {
            terms->itemHandStateChanged(msg);
            if (engine) {
                ctrl->push_msg(*msg);
                body.ivalue = suidOf(body.ivalue);
                publish_status_notice(RTopic::kTermsHandupResponse, encoded(body));
            }
        }
        return success_result(*msg, std::string());
    }
    if (e == RTopic::kTerminalsIdStatesAllhanddown) {
        terms->allItemHandDown(msg);
        if (engine) {
            ctrl->push_msg(*msg);
            publish_status_notice(RTopic::kTermsHandDown, std::string());
        }
        return success_result(*msg, std::string());
    }
    if (e == RTopic::kTerminalsIdDevicesVideos) {
        slothjson::RTermDevices_t body;
        if (!slothjson::load_from_string(msg->data, body))
            return paramErrorText(*msg);
        if (body.termid < 1) {
            if (RRtcModeManagerSeam *modes = ctrl->getModeMgr())
                modes->updateVideos();
            return RMessageTool::invalid_terminal_result(*msg);
        }
        terms->updateTermVideos(body);
        if (engine) {
            body.devices = c->termState(static_cast<std::uint32_t>(body.termid)).videos();
            msg->data = encoded(body);
            ctrl->push_msg(*msg);
            publish_status_notice(RTopic::kTermsSameInRoomDevicesInfoChange, msg->data);
        }
        return success_result(*msg, std::string());
    }
    return RMessageTool::nonsupport_result(*msg);
}

slothjson::RMessageResponse_t
RRtcTerminalStatusProcess::updateVideoParams(slothjson::RMessage_t *msg)
{
    RRtcMasterControl *ctrl = masterControl();
    RRazUvodaCache *c = ctrl->cache();
    if (c->selectConfActivity() != 2)
        return RMessageTool::make_error_response(*msg, RMessage::eRazUvoda, 1, "updateVideoParams",
                                                 std::string());
    slothjson::REncodeParameter_t params;
    RRtcVideoProcessSeam *video = ctrl->getVideoProcess();
    if (slothjson::load_from_string(msg->data, params) &&
        !RRtcJsonAdapter::isEqual(params, c->infoTable()->encodeParam()) && video) {
        if (video->setVideoEncodeParameter(params) != 0)
            return RMessageTool::make_error_response(*msg, RMessage::eRtcEngine, 1,
                                                     "SetVideoEncodeParameter", std::string());
        rtraceLog(2, "RRtcTerminalStatusProcess::updateVideoParams success ");
        return success_result(*msg, std::string());
    }
    return RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
}

slothjson::RMessageResponse_t RRtcTerminalStatusProcess::remove(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::nonsupport_result(slothjson::RMessage_t());
    if (msg->header.endpoint != RTopic::kTerminalsIdDevicesVideos)
        return RMessageTool::nonsupport_result(*msg);
    RRtcMasterControl *ctrl = masterControl();
    RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    RRtcTerminalManagerSeam *terms = ctrl ? ctrl->getTermMgr() : nullptr;
    slothjson::RTermDevices_t body;
    if (!slothjson::load_from_string(msg->data, body))
        return paramErrorText(*msg);
    if (body.termid < 1)
        return RMessageTool::invalid_terminal_result(*msg);
    if (!c || !terms)
        return RMessageTool::paramerror_result(*msg);
    const auto t = static_cast<std::uint32_t>(body.termid);
    terms->removeTermVideos(body);
    if (fromEngine(*msg)) {
        slothjson::RTermDevices_t current = body;
        current.devices = c->termState(t).videos();
        msg->data = encoded(current);
        ctrl->push_msg(*msg);
    }
    slothjson::RLockVideoOptions_t lock = c->selectLockVideo();
    if (lock.termid == body.termid && !lock.videoids.empty()) {
        std::vector<int> kept;
        for (int id : lock.videoids)
            if (std::any_of(body.devices.begin(), body.devices.end(),
                            [id](const slothjson::RDevice_t &d) { return d.options.id == id; }))
                kept.push_back(id);
        const bool master = c->selectConfTermIdByType(Zq::eTerminalType_Own) ==
                            c->selectConfTermIdByType(Zq::eTerminalType_Chair);
        if (!master) {
            lock.videoids = kept;
            c->updateLockVideo(lock);
        } else if (kept.empty()) {
            terms->setFocusVideo(t, c->termState(t).selectPrimryVideoId());
        }
    }
    if (RRtcModeManagerSeam *modes = ctrl->getModeMgr())
        modes->updateVideos();
    return success_result(*msg, std::string());
}

} // namespace RRtc
} // namespace Zq
