#include "rtcbusiness/shared/conference/RRtcConferenceCtrlProcess.h"

#include "messages/RLiveInfo_t.h"
#include "messages/RMessageIntString_t.h"
#include "messages/RMessageKeyValueType_t.h"
#include "messages/RRoomLiveParam_t.h"
#include "messages/RSendFtpMsg_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <list>

namespace Zq::RRtc {

using RMessage::RMessageTool;

namespace {

constexpr int kRecordScreenType = 4;

// The record and live requests name the last media processor and the
// recording screens of them all.
void fillMediaProcessors(RRazUvodaCache *c, VimoroRtc::ZQConferenceCtrlMeetingRecord &request)
{
    request.value = 1;
    request.mpmode = 1;
    for (const VimoroRtc::ZQMediaPInfo &mp : c->selectAllMPInfo()) {
        request.mpinfo.channelid = mp.channelid;
        for (const VimoroRtc::ZQMediaPScreenInfo &screen : mp.screens)
            if (screen.screentype == kRecordScreenType)
                request.mpinfo.screens.push_back(screen);
    }
}

slothjson::RMessageResponse_t notMaster(const slothjson::RMessage_t &msg)
{
    return RMessageTool::make_error_response(msg, RMessage::eRazUvoda, 5, "notmaster",
                                             std::string());
}

} // namespace

RRtcConferenceCtrlProcess::RRtcConferenceCtrlProcess(RRtcMasterControl *ctrl)
    : RRtcRoutedProcess(ctrl, "RRtcConferenceCtrlProcess")
{
    init_endpoints();
}

RRtcConferenceCtrlProcess::~RRtcConferenceCtrlProcess() = default;

void RRtcConferenceCtrlProcess::init_endpoints()
{
    for (const char *topic :
         {RTopic::kConferencesIdCtrlSendimmsg, RTopic::kConferencesIdCtrlSendftpmsg,
          RTopic::kConferencesIdStatesLive, RTopic::kConferencesIdStatesRecord,
          RTopic::kConferencesIdStatesLockconf, RTopic::kConferencesIdStatesCallwait,
          // Registered as well, so that the rejoin limits the conference
          // process passes on are taken here.
          RTopic::kConferencesIdRejoinInfo})
        add_can_process_endpoint(topic);
}

RRtcConferenceEngine *RRtcConferenceCtrlProcess::engine() const
{
    return RRtcEnginePort::conferenceEngineOr(masterControl() ? masterControl()->conferenceEngine()
                                                              : nullptr);
}

bool RRtcConferenceCtrlProcess::chairOrCoHost() const
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    return (c && c->isMaster()) || RRtcPluginMgr::instance()->getIsChariAndCo();
}

slothjson::RMessageResponse_t RRtcConferenceCtrlProcess::get(slothjson::RMessage_t *msg)
{
    if (!msg)
        return be_unable_to_process_result(slothjson::RMessage_t());
    const std::string &endpoint = msg->header.endpoint;
    if (endpoint == RTopic::kConferencesIdCtrlSendimmsg)
        return RMessageTool::make_code_response(*msg, RMessage::eNonSupport, std::string());
    // This library holds no audio manager yet.
    if (endpoint == RTopic::kActionDeviceAudioState)
        return RMessageTool::make_code_response(*msg, RMessage::eNonSupport, std::string());
    // Nor a camera manager.
    if (endpoint == RTopic::kActionDeviceCamerasIdMirror)
        return RMessageTool::paramerror_result(*msg);
    return RMessageTool::make_code_response(*msg, RMessage::eUnableProcess, std::string());
}

slothjson::RMessageResponse_t RRtcConferenceCtrlProcess::remove(slothjson::RMessage_t *msg)
{
    if (msg && msg->header.endpoint == RTopic::kConferencesIdCtrlSendimmsg)
        return RMessageTool::make_code_response(*msg, RMessage::eNonSupport, std::string());
    return be_unable_to_process_result(msg ? *msg : slothjson::RMessage_t());
}

slothjson::RMessageResponse_t RRtcConferenceCtrlProcess::update(slothjson::RMessage_t *msg)
{
    if (!msg)
        return be_unable_to_process_result(slothjson::RMessage_t());
    const std::string &endpoint = msg->header.endpoint;
    if (endpoint == RTopic::kConferencesIdCtrlSendimmsg)
        return sendImMessage(msg);
    if (endpoint == RTopic::kConferencesIdRejoinInfo)
        return rejoinInfo(msg);
    if (endpoint == RTopic::kConferencesIdCtrlSendftpmsg)
        return sendFtpMessage(msg);
    if (endpoint == RTopic::kConferencesIdStatesRecord)
        return record(msg);
    if (endpoint == RTopic::kConferencesIdStatesLive)
        return live(msg);
    RRtcConfStateMgrBusiness *conf = masterControl() ? masterControl()->getConfMgr() : nullptr;
    if (endpoint == RTopic::kConferencesIdStatesLockconf)
        return conf ? conf->updateLockConf(msg) : RMessageTool::nonsupport_result(*msg);
    if (endpoint == RTopic::kConferencesIdStatesCallwait)
        return conf ? conf->updateCallWait(msg) : RMessageTool::nonsupport_result(*msg);
    return be_unable_to_process_result(*msg);
}

slothjson::RMessageResponse_t RRtcConferenceCtrlProcess::sendImMessage(slothjson::RMessage_t *msg)
{
    // Sent in this client's name: only its own user interface asks for it,
    // never an engine report or a relayed peer text.
    if (!RMessageTool::from_user_or_window(*msg))
        return be_unable_to_process_result(*msg);
    slothjson::RMessageIntString_t body;
    if (!slothjson::load_from_string(msg->data, body))
        return RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    std::list<int> terms;
    if (body.ivalue != -1)
        terms.push_back(body.ivalue);
    if (engine()->SendTermsMessage(terms, body.svalue) != 0)
        return RMessageTool::make_error_response(*msg, RMessage::eRtcEngine, 1, "sendimmessage",
                                                 std::string());
    return success_result(*msg);
}

slothjson::RMessageResponse_t RRtcConferenceCtrlProcess::sendFtpMessage(slothjson::RMessage_t *msg)
{
    if (msg->header.from != "davevo" || msg->header.to != "razuvoda")
        return be_unable_to_process_result(*msg);
    slothjson::RSendFtpMsg_t body;
    if (!slothjson::load_from_string(msg->data, body))
        return RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    const std::list<int> terms(body.termids.begin(), body.termids.end());
    if (engine()->SendTermsMessage(terms, body.message.data) != 0)
        return RMessageTool::make_error_response(*msg, RMessage::eRtcEngine, 1, "sendftpmessage",
                                                 std::string());
    return success_result(*msg);
}

slothjson::RMessageResponse_t RRtcConferenceCtrlProcess::rejoinInfo(slothjson::RMessage_t *msg)
{
    // How often and how long this client tries to get back into the meeting
    // is its user's setting: an engine report or a peer's text never sets it.
    if (!RMessageTool::from_user_or_window(*msg))
        return be_unable_to_process_result(*msg);
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    slothjson::RMessageKeyValueType_t body;
    if (!c || !slothjson::load_from_string(msg->data, body))
        return RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    c->updateReJoinCount(body.kvalue);
    c->updateWaitReJoinMin(body.vvalue);
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t RRtcConferenceCtrlProcess::record(slothjson::RMessage_t *msg)
{
    const std::string &from = msg->header.from;
    if (from == "rtcengine")
        return updateRecordStatus(msg);
    if (from != "client")
        return be_unable_to_process_result(*msg);
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    slothjson::RSingleValue_bool_t body;
    if (!c || !slothjson::load_from_string(msg->data, body))
        return RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    if (!chairOrCoHost())
        return notMaster(*msg);
    VimoroRtc::ZQConferenceCtrlMeetingRecord request;
    fillMediaProcessors(c, request);
    int result = 0;
    if (body.value) {
        // Kept whatever the engine answers: a recording the service loses
        // later is started again with it.
        c->setRecordStartParameters(request);
        result = engine()->StartMeetingRecord(request);
        rtraceLog(1, "RRtcConferenceProcess::update:StartMeetingRecord:result:{0}", result);
    } else {
        result = engine()->StopMeetingRecord(request);
        rtraceLog(1, "RRtcConferenceProcess::update:StopMeetingRecord:result:{0}", result);
        // A stopped recording is not started again when the service reports
        // one lost.
        if (result == 0)
            c->setRecordStartParameters(VimoroRtc::ZQConferenceCtrlMeetingRecord());
    }
    // A refused start is named as the start it was.
    if (result != 0)
        return RMessageTool::make_error_response(
            *msg, RMessage::eRtcEngine, 1, body.value ? "StartMeetingRecord" : "StopMeetingRecord",
            std::string());
    c->modifyConfStatus(
        [&body](Zq::RRtcConfStatus &status) { status.setRecordState(body.value ? 1 : 0); });
    return success_result(*msg);
}

slothjson::RMessageResponse_t RRtcConferenceCtrlProcess::live(slothjson::RMessage_t *msg)
{
    if (msg->header.from == "rtcengine")
        return updateLiveStatus(msg);
    if (!RMessageTool::from_user_or_window(*msg))
        return be_unable_to_process_result(*msg);
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    slothjson::RRoomLiveParam_t body;
    if (!c || !slothjson::load_from_string(msg->data, body))
        return RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    if (!chairOrCoHost())
        return notMaster(*msg);
    int result = 0;
    if (body.isstart) {
        VimoroRtc::ZQConferenceCtrlStartMeetingLive request;
        fillMediaProcessors(c, request);
        request.setting.subject = body.subject;
        request.setting.digest = body.digest;
        request.setting.chairman = body.chairmanid;
        request.setting.ispublic = body.ispublic;
        request.setting.livepwd = body.livepwd;
        request.setting.isuserec = body.isuserec;
        const slothjson::RSandripJoinMeetingRsp_t joined = c->selectRestfulJoinMeetingRsp();
        request.pullAddrPrefix = joined.pulladdrprefix;
        request.playAddrPrefix = joined.playaddrprefix;
        // Kept whatever the engine answers: a broadcast the service loses
        // later is started again with it.
        c->setLiveStartParameters(request);
        result = engine()->StartMeetingLive(request);
    } else {
        VimoroRtc::ZQConferenceCtrlStopMeetingLive request;
        fillMediaProcessors(c, request);
        result = engine()->StopMeetingLive(request);
        if (result == 0)
            c->setLiveStartParameters(VimoroRtc::ZQConferenceCtrlStartMeetingLive());
    }
    if (result != 0)
        return RMessageTool::make_error_response(*msg, RMessage::eRtcEngine, 1, "setMeetingLive",
                                                 std::string());
    c->modifyConfStatus([&body](Zq::RRtcConfStatus &status) {
        slothjson::RLiveInfo_t info = status.status().liveinfo;
        info.result.istate = body.isstart ? 1 : 0;
        info.livesetinfo.subject = body.subject;
        info.livesetinfo.digest = body.digest;
        info.livesetinfo.chairman = body.chairmanid;
        info.livesetinfo.isPublic = body.ispublic;
        info.livesetinfo.livePwd = body.livepwd;
        info.livesetinfo.isuserec = body.isuserec;
        status.setLiveinfo(info);
    });
    return success_result(*msg);
}

slothjson::RMessageResponse_t
RRtcConferenceCtrlProcess::updateRecordStatus(slothjson::RMessage_t *msg)
{
    RRtcConfStateMgrBusiness *conf = masterControl() ? masterControl()->getConfMgr() : nullptr;
    if (!msg || !conf)
        return RMessageTool::make_code_response(msg ? *msg : slothjson::RMessage_t(),
                                                RMessage::eNonSupport, std::string());
    return conf->updateconferencerecordstatus(msg);
}

slothjson::RMessageResponse_t
RRtcConferenceCtrlProcess::updateLiveStatus(slothjson::RMessage_t *msg)
{
    RRtcConfStateMgrBusiness *conf = masterControl() ? masterControl()->getConfMgr() : nullptr;
    if (!msg || !conf)
        return RMessageTool::make_code_response(msg ? *msg : slothjson::RMessage_t(),
                                                RMessage::eNonSupport, std::string());
    return conf->updateconferencelivestatus(msg);
}

} // namespace Zq::RRtc
