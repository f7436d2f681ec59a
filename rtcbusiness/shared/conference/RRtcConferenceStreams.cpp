// Another terminal's cameras as the engine reports them, and the stream
// statistics: the switches of the engine's reports, and the reports
// themselves, kept in the cache for the meeting window.

#include "messages/RRecvStream_t.h"
#include "messages/RSendStream_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RTermDevices_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/conference/RRtcTerminalMgrBusiness.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq::RRtc {

using P = RRtcConferenceProcess;
using RMessage::RMessageTool;

slothjson::RMessageResponse_t P::update_term_cameras(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    slothjson::RTermDevices_t devices;
    if (!c || !slothjson::load_from_string(msg->data, devices) || devices.termid < 1)
        return RMessageTool::paramerror_result(*msg);
    // The own cameras are the camera manager's; only another terminal's
    // list is taken over.
    if (static_cast<std::uint32_t>(devices.termid) !=
        c->selectConfTermIdByType(Zq::eTerminalType_Own))
        if (RRtcTerminalMgrBusiness *terms = termMgr())
            terms->updateTermVideos(devices);
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t P::stream_infos_switch(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    slothjson::RSingleValue_int_t value;
    if (!c || !slothjson::load_from_string(msg->data, value))
        return RMessageTool::paramerror_result(*msg);
    const bool receive = msg->header.endpoint == RTopic::kConferencesIdInfosRecvstreams;
    if (receive && c->selectConfActivity() == 0)
        return RMessageTool::make_error_response(*msg, RMessage::eParamError, 1,
                                                 "not in conference", std::string());
    RRtcConferenceEngine *engine = masterControl()->conferenceEngine();
    const int result = !engine   ? -1
                       : receive ? engine->EnableRecvStreamInfoIndication(value.value)
                                 : engine->EnableSendStreamInfoIndication(value.value);
    if (result != 0)
        return RMessageTool::make_error_response(*msg, RMessage::eRtcEngine, 1,
                                                 "EnableRecvStreamInfoIndication", std::string());
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t P::send_stream_infos(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    slothjson::RSendStream_t streams;
    if (!c || !slothjson::load_from_string(msg->data, streams))
        return RMessageTool::paramerror_result(*msg);
    c->updateSendStreamInfos(streams);
    postRequest(*msg);
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t P::recv_stream_infos(slothjson::RMessage_t *msg)
{
    RRtcConfStateMgrBusiness *conf = confMgr();
    return conf ? conf->updateRecvStreamInfos(msg) : RMessageTool::nonsupport_result(*msg);
}

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::updateRecvStreamInfos(slothjson::RMessage_t *msg)
{
    const slothjson::RMessage_t req = msg ? *msg : slothjson::RMessage_t();
    if (!msg || req.header.from != "rtcengine")
        return RMessageTool::make_code_response(req, RMessage::eParamError, "from error");
    RRazUvodaCache *c = cache();
    slothjson::RRecvStream_t streams;
    if (!c || !slothjson::load_from_string(req.data, streams))
        return RMessageTool::paramerror_result(req);
    for (const auto &audio : streams.audiostream)
        rtraceLog(1, "RRtcConfStateMgrBusiness::updateRecvStreamInfos audio niakname::{0}",
                  c->termState(static_cast<std::uint32_t>(audio.id)).nickName());
    for (const auto &video : streams.videostream)
        rtraceLog(1, "RRtcConfStateMgrBusiness::updateRecvStreamInfos video niakname:{0}",
                  c->termState(static_cast<std::uint32_t>(video.id)).nickName());
    c->updateRecvStreamInfos(streams);
    push_msg_to_davevo(&req);
    return RMessageTool::make_code_response(req, RMessage::eNoError, req.data);
}

} // namespace Zq::RRtc
