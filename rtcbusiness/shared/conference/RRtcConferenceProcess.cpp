#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"

#include "messages/RConfContent_t.h"
#include "messages/RConfModeResult_t.h"
#include "messages/RConferences_t.h"
#include "messages/RLockVideoOptions_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RPlatformConf_t.h"
#include "messages/RRtcRollCallStateOption_t.h"
#include "messages/RRtcRspJoinCASConf_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RStateError_t.h"
#include "messages/RTermGroupInfo_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/conference/RBeforeJoiningInfosProcess.h"
#include "rtcbusiness/shared/conference/RRoomTmrDataProxy.h"
#include "rtcbusiness/shared/conference/RRtcAudienceRequests.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/conference/RRtcConferenceCtrlProcess.h"
#include "rtcbusiness/shared/conference/RRtcGroupMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcTerminalMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcVTableProcess.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberRegistry.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace Zq::RRtc {

using RMessage::RMessageTool;
using P = RRtcConferenceProcess;
using RMessage::RMessageProcess;

namespace {

const char kToWaitingRoom[] = "exit main room then to waiting room";

template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// A left conference takes its layouts with it: the next one starts from
// the mode manager's defaults, not from this one's screens and selections.
void resetModes(RRtcMasterControl *ctrl)
{
    if (RRtcModeManagerSeam *modes = ctrl->getModeMgr())
        modes->reset();
}

// The end of a leave once the managers are reset: the groups and the
// cache's records of the meeting go.
void forgetMeeting(RRtcMasterControl *ctrl)
{
    if (RRtcGroupMgrBusiness *groups = ctrl->groupMgrBusiness())
        groups->reset();
    if (RRazUvodaCache *c = ctrl->cache())
        c->leaveMeeting();
}

// The engine's join requests carry one text member as JSON; a value with
// quotes or control characters in it is escaped, not spliced in.
std::string textObject(const char *key, const std::string &value)
{
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> w(out);
    w.StartObject();
    w.Key(key);
    w.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
    w.EndObject();
    return out.GetString();
}

} // namespace

// clang-format off
const std::vector<P::Row> &P::getTable()
{
    static const std::vector<Row> rows = {
        {"action:conferences:info", "getConferenceInfo", &P::conference_info},
        {"conferences:id:states:aivideocfg", "getAIVideoConfig", &P::meeting_feature},
        {"conferences:id:states:workshop:identity", "workshop_identity", &P::workshop_identity},
        {"conferences:id:states:aistatus", "getAiStatus", &P::meeting_feature},
        {"conferences:id:states:table:cards", "getTableCards", &P::meeting_feature},
        {"action:device:cameras:model", "getCamerasModel", &P::camera_topic},
        {"action:conferences:sharepermissions", "sharepermissions", &P::share_permissions_read},
        {"action:device:cameras:id:card", "empty_success", &P::empty_success},
        {"action:device:cameras:id:card:view", "empty_success", &P::empty_success},
        {"action:device:cameras:id:change", "empty_success", &P::empty_success},
        {"action:device:audiosin", "audioDeviceNamesInput", &P::device_request},
        {"conferences:id:states:role", "getMyRole", &P::my_role},
        {"action:device:audiosout", "audioDeviceNamesOutput", &P::device_request},
        {"action:device:cameras", "videoDeviceNamesList", &P::device_request},
        {"action:device:camerasstatus", "getvideoDeviceStatus", &P::device_request},
        {"action:device:audiosout:id", "currentAudioDeviceOutput", &P::device_request},
        {"action:device:audiosin:id", "currentAudioDeviceInput", &P::device_request},
        {"action:device:audiosout:id:volume", "currentAudioDeviceOutputVolume", &P::device_request},
        {"action:device:audiosin:id:volume", "currentAudioDeviceInputVolume", &P::device_request},
        {"conferences:id:infos:recvstreams", "get_recv_stream_infos", &P::stream_infos_switch},
        {"conferences:id:infos:sendstreams", "get_send_stream_infos", &P::stream_infos_switch},
        {"conferences:id:sdkstatus", "get_conference_sdkstatus", &P::get_conference_sdkstatus},
        {"conferences:id:states", "get_conference_states", &P::get_conference_states},
        {"conferences:id:index", "get_conference_index", &P::get_conference_index},
        {"conferences:id:index:focus", "get_conference_focus", &P::get_conference_focus},
        {"conferences:id:states:ismaster", "is_master", &P::is_master},
        {"rect2terms", "rect2terms", &P::rect2terms},
        {"rect2terms:id", "rect2terms:id", &P::rect2terms_id},
        {"action:conference:enter", "unableprocess", &P::unable},
        {"action:device:mictest", "nonsupport", &P::nonsupport},
        {"action:device:speaktest", "nonsupport", &P::nonsupport},
        {"conferences:id:ctrl:master:dropterm", "nonsupport", &P::nonsupport},
        {"conferences:id:states:networkquality", "netWorkStatus", &P::device_request},
        {"conferences:shareaddress:address", "shareaddress", &P::share_address},
        {"zq:rmessage:endpoint:razuvoda:extender:getinfo", "getInfo", &P::extender_info},
        {"zq:rmessage:endpoint:razuvoda:extender:heartbeat", "heartBeat", &P::extender_heartbeat},
        {"action:device:canera:id:presetposition", "getPresetposition", &P::camera_topic},
        {"conferences:id:rollcallstates", "rollcallstates", &P::roll_call_read},
        {"conferences:id:states:sharevideoneedaudioframe", "getMoreAudioFrameData", &P::getMoreAudioFrameData},
    };
    return rows;
}

const std::vector<P::Row> &P::updateTable()
{
    static const std::vector<Row> rows = {
        {"conferences:id:init:states:aivideocfg", "initAIVideoConfig", &P::meeting_feature},
        {"conferences:id:states:aivideocfg", "updateAIVideoConfig", &P::meeting_feature},
        {"conferences:id:states:face:recognition:so", "updateFaceRecognition", &P::meeting_feature},
        {"conferences:id:states:table:cards", "updateTableCards", &P::meeting_feature},
        {"conferences:id:start", "startMeeting", &P::start_meeting},
        {"conferences:id:join", "joinMeting", &P::join_meeting},
        {"action:device:cameras:model", "setCamerasModel", &P::camera_topic},
        {"action:device:cameras:id:card", "success", &P::plain_success},
        {"action:device:cameras:id:card:view", "changeCardCamerasSource", &P::camera_topic},
        {"action:device:cameras:id:change", "setCameraInfo", &P::camera_topic},
        {"start:sharecard", "handle_message_to_davevo", &P::share_card},
        {"states:getsharecardlist", "handle_message_to_davevo", &P::share_card},
        {"rrazuvoda:rapp:action:videovisiblechanged", "opCameraNottoConference", &P::camera_topic},
        {"conferences:video:state", "opCameratoConference", &P::camera_topic},
        {"action:device:cameras:close", "quitConferencd", &P::camera_topic},
        {"action:device:change:carmer:mirror", "setCameraMirror", &P::camera_topic},
        {"action:device:canera:id:presetposition", "updataPresetposition", &P::camera_topic},
        {"action:device:camera:id:ptz", "cameraPTZ", &P::camera_topic},
        {"action:device:cameras:id:register", "cameraRegister", &P::camera_topic},
        {"action:device:cameras:init", "cameraInit", &P::camera_init},
        {"action:device:cameras:id", "update_device_camera", &P::update_device_camera},
        {"conferences:invite:callonline", "setMeetingCallInvite", &P::call_invite},
        {"action:device:cameras:id:currentchanged", "unableprocess", &P::unable},
        {"action:device:cameras:priority", "camerasPriority", &P::camera_topic},
        {"action:device:carmer:joinmeeting:init", "joinConfSuccess", &P::camera_joinmeeting_init},
        {"action:device:cameras:id:mirror", "setCameraMirror", &P::camera_topic},
        {"action:device:cameras:id:name", "setCameraName", &P::rename_camera},
        {"action:device:screens:exchanged", "exchangedScreen", &P::exchange_screens},
        {"action:device:extender:id", "extender", &P::extender_id},
        {"zq:rmessage:endpoint:razuvoda:extender:init", "initExtender", &P::extender_init},
        {"zq:rmessage:endpoint:razuvoda:extender:id:finished", "extenderFinished", &P::extender_finished},
        {"action:device:mictest", "micTest", &P::device_request},
        {"action:device:speaktest", "speakTest", &P::device_request},
        {"action:device:audiosin:id", "changeCurrentAudioDeviceInput", &P::device_request},
        {"action:device:camera:id:preview", "cameraPreview", &P::camera_topic},
        {"action:device:camerasopen", "camerasopen", &P::open_own_camera},
        {"action:device:camera:id:close:preview", "videoDeviceClose", &P::camera_topic},
        {"action:device:camerasclose", "camerasclose", &P::close_own_camera},
        {"action:device:camerasstatus", "changevideoDeviceStatus", &P::device_request},
        {"action:device:audiosout:id", "changeCurrentAudioDeviceOutput", &P::device_request},
        {"action:device:audiosin:id:volume", "changeCurrentAudioDeviceInputVolume", &P::device_request},
        {"action:device:audiosout:id:volume", "changeCurrentAudioDeviceOutputVolume", &P::device_request},
        {"conferences:id:infos:recvstreams", "updateRecvStreamInfos", &P::recv_stream_infos},
        {"conferences:id:infos:sendstreams", "sendstreams", &P::send_stream_infos},
        {"action:conference:enter", "update_conference_enter", &P::update_conference_enter},
        {"action:conference:applyshare", "update_conference_apply_share", &P::update_conference_apply_share},
        {"action:conferences:sharepermissions:actor", "update_conference_share_permission", &P::update_conference_share_permission},
        {"action:conferences:sharepermissions:times", "update_conference_share_permission", &P::update_conference_share_permission},
        {"action:conferences:subtitle:start", "start_conference_subtitle", &P::start_subtitle},
        {"action:conferences:subtitle:stop", "stop_conference_subtitle", &P::stop_subtitle},
        {"action:conferences:sharepermissions", "sharepermissions", &P::share_permissions_report},
        {"action:conferences:realtimesubtitlepermissions", "realtimesubtitlepermissions", &P::subtitle_permissions},
        {"action:conferences:realtimesubtitle:transenable:result", "transenable", &P::subtitle_transenable},
        {"action:conferences:sharepermissions:termination", "termin_conference_share_permission", &P::termin_conference_share_permission},
        {"action:share:stop", "update_conference_stop_share", &P::update_conference_stop_share},
        {"action:share:pause", "update_conference_pause_share", &P::update_conference_pause_share},
        {"action:share:mark", "update_conference_mark_share", &P::update_conference_mark_share},
        {"action:share:replay", "update_conference_repaly_share", &P::update_conference_repaly_share},
        {"conferences:id:states:applyshare", "share", &P::share_state},
        {"conferences:id:states:otherapplyshare", "share", &P::share_state},
        {"conferences:id:states:applyshare:to:pad", "share", &P::cascade_share_state},
        {"conferences:id:states:othershare", "share", &P::share_state},
        {"conferences:id:states:otherstopshare", "share", &P::share_state},
        {"conferences:id:states:casshare", "share", &P::cascade_share_state},
        {"conferences:id:states:casprojector", "share", &P::share_state},
        {"conferences:id:states:casstopshare", "share", &P::cascade_share_state},
        {"conferences:id:states:mark", "share", &P::mark_info},
        {"conferences:id:states:mark:changed", "share", &P::mark_changed},
        {"conferences:id:sdkstatus", "update_conference_all_status", &P::update_conference_all_status},
        {"conferences:id:states", "updateConfStatus", &P::conf_status},
        {"conferences:id:index:master", "update_master", &P::update_master},
        {"conferences:id:states:projector", "projector", &P::projector_state},
        {"conferences:id:index:speaker", "speaker", &P::speaker_update},
        {"conferences:id:index:sharer", "sharer", &P::sharer_index},
        {"conferences:id:index:focus", "focus", &P::update_focus},
        {"conferences:id", "updateRspJoinConf", &P::join_answer},
        {"conferences:id:audience", "updateRspJoinCASConf", &P::audience_join_answer},
        {"conferences:id:states:forcemute", "forcemute", &P::update_conference_force_mute},
        {"conferences:id:states:allmute", "update_conference_all_mute", &P::update_conference_all_mute},
        {"conferences:id:ctrl:master:dropterm", "dropTerminal", &P::drop_terminal},
        {"conferences:id:states:confmode", "update_confMode", &P::update_confMode},
        {"conferences:id:states:servererror", "update_server_error", &P::update_server_error},
        {"action:device:audiochange", "update_audiochanged", &P::update_audiochanged},
        {"conferences:id:rollcallstates", "rollcall", &P::roll_call},
        {"conferences:id:rollcallstates:startup", "rollcall", &P::roll_call},
        {"conferences:id:rollcallstates:terminal", "rollcall", &P::roll_call},
        {"conferences:id:rollcallstates:terminal:result", "rollcall", &P::roll_call},
        {"conferences:id:rollcallstates:broadcast", "rollcall", &P::roll_call},
        {"action:device:cameras", "update_term_cameras", &P::update_term_cameras},
    };
    return rows;
}

const std::vector<P::Row> &P::removeTable()
{
    static const std::vector<Row> rows = {
        {"action:device:cameras:id:register", "cameraUnRegister", &P::camera_topic},
        {"conferences:id:states:rejoin", "stopRejoinConference", &P::stop_rejoin},
        {"action:device:cameras:id", "remove_device_camera", &P::remove_device_camera},
        {"action:conference:enter", "nonsupport", &P::nonsupport},
        {"action:conferences:existapp", "remove_conference_id", &P::remove_conference_id},
        {"groups:id:terminal", "remove_group_terminal", &P::remove_group_terminal},
        {"action:device:camera:id:preview", "cameraPreview", &P::camera_topic},
        {"conferences:id", "remove_conference", &P::remove_conference},
        {"conferences:id:audience", "remove_conference_id", &P::remove_conference_id},
        {"conferences:id:chairend", "remove_conference_chairend", &P::remove_conference_chairend},
        {"action:device:extender:id", "extender", &P::extender_id},
        {"action:device:extender:disworked", "extenderDiswork", &P::extender_diswork},
        {"action:device:extender:disconnect", "extenderDisconnect_v2", &P::extender_disconnect},
        {"conferences:id:infos:sendstreams", "nonsupport", &P::nonsupport},
        {"conferences:id:infos:recvstreams", "nonsupport", &P::nonsupport},
        {"conferences:id:ctrl:master:dropterm", "nonsupport", &P::nonsupport},
    };
    return rows;
}
// clang-format on

const P::Index &P::indexOf(int action)
{
    // Built once from the tables; the first row of a topic wins, as the
    // ordered comparison would have it.
    auto build = [](const std::vector<Row> &rows) {
        Index index;
        for (const Row &row : rows)
            index.emplace(row.topic, row.handler);
        return index;
    };
    static const Index gets = build(getTable());
    static const Index updates = build(updateTable());
    static const Index removes = build(removeTable());
    static const Index none;
    switch (action) {
    case RMessage::eActionGet:
        return gets;
    case RMessage::eActionUpdate:
        return updates;
    case RMessage::eActionRemove:
        return removes;
    default:
        return none;
    }
}

std::string P::handlerName(int action, const std::string &topic)
{
    const std::vector<Row> *rows = action == 0   ? &getTable()
                                   : action == 1 ? &updateTable()
                                   : action == 2 ? &removeTable()
                                                 : nullptr;
    if (rows)
        for (const Row &row : *rows)
            if (topic == row.topic)
                return row.name;
    return std::string();
}

RRtcConferenceProcess::RRtcConferenceProcess(RRtcMasterControl *ctrl)
    : RRtcRoutedProcess(ctrl, "RRtcConferenceProcess")
{
    init_endpoints();
    // Owned by the base, which destroys them with this process.
    for (RMessageProcess *further : std::initializer_list<RMessageProcess *>{
             new RRtcConferenceCtrlProcess(ctrl), new RRtcVTableProcess(ctrl),
             new RBeforeJoiningInfosProcess(ctrl)}) {
        addProcessHandler(further);
        m_further.push_back(further);
    }
}

RRtcConferenceProcess::~RRtcConferenceProcess()
{
    // The extender-init thread reaches this process: it ends first.
    stopExtrInitThread();
}

void RRtcConferenceProcess::init_endpoints()
{
    static const char *const topics[] = {"conferences",
                                         "conferences:id",
                                         "conferences:id:audience",
                                         "conferences:id:chairend",
                                         "conferences:id:sdkstatus",
                                         "conferences:id:index",
                                         "conferences:id:index:sharer",
                                         "conferences:id:index:speaker",
                                         "conferences:id:index:master",
                                         "conferences:id:index:focus",
                                         "conferences:id:states",
                                         "conferences:id:states:activity",
                                         "conferences:id:states:forcemute",
                                         "conferences:id:states:isdisplaytername",
                                         "conferences:id:states:networkquality",
                                         "conferences:id:states:record",
                                         "conferences:id:states:confmode",
                                         "conferences:id:states:projector",
                                         "conferences:id:states:allmute",
                                         "conferences:id:states:applyshare",
                                         "conferences:id:states:otherapplyshare",
                                         "conferences:id:states:othershare",
                                         "conferences:id:states:otherstopshare",
                                         "conferences:id:states:sharevideoneedaudioframe",
                                         "conferences:id:states:mark",
                                         "conferences:id:states:servererror",
                                         "conferences:id:states:mark:changed",
                                         "conferences:id:infos:recvstreams",
                                         "conferences:id:infos:sendstreams",
                                         "rect2terms",
                                         "rect2terms:id",
                                         "action:conference:enter",
                                         "action:conference:applyshare",
                                         "action:share:stop",
                                         "action:share:pause",
                                         "action:share:replay",
                                         "action:share:mark",
                                         "action:conferences:existapp",
                                         "conferences:id:ctrl:master:dropterm",
                                         "action:device:change:carmer:mirror",
                                         "action:device:cameras",
                                         "action:device:cameras:priority",
                                         "action:device:cameras:id",
                                         "action:device:cameras:id:name",
                                         "action:device:extender:id",
                                         "action:device:camerasstatus",
                                         "action:device:camerasopen",
                                         "action:device:camerasclose",
                                         "conferences:video:state",
                                         "action:device:cameras:id:currentchanged",
                                         "action:device:carmer:joinmeeting:init",
                                         "action:device:cameras:id:mirror",
                                         "action:device:camera:id:close:preview",
                                         "action:device:audiosin",
                                         "action:device:audiosin:id",
                                         "action:device:audiosout:id",
                                         "action:device:audiosout",
                                         "action:device:audiosout:id:volume",
                                         "action:device:audiosin:id:volume",
                                         "action:device:audiochange",
                                         "action:device:speaktest",
                                         "action:device:mictest",
                                         "action:device:cameras:id:register",
                                         "action:device:cameras:init",
                                         "action:device:camera:id:ptz",
                                         "action:device:canera:id:presetposition",
                                         "action:device:cameras:close",
                                         "conferences:shareaddress:address",
                                         "conferences:invite:callonline",
                                         "regester:netcamera",
                                         "rrazuvoda:rapp:action:videovisiblechanged",
                                         "start:sharecard",
                                         "states:getsharecardlist",
                                         "stop:sharecard",
                                         "conferences:id:states:otherapplyshare",
                                         "conferences:id:states:otherapplyshare:to:pad",
                                         "conferences:id:states:applyshare:to:pad",
                                         "states:getsharecard:errorinfo",
                                         "states:sharecardlist",
                                         "states:sharecardstatus",
                                         "states:getsharecardstatus",
                                         "conferences:id:rollcallstates",
                                         "action:device:audiosin:denoise:getlist",
                                         "action:device:audiosin:denoise",
                                         "conferences:id:states:aistatus",
                                         "conferences:id:states:casshare",
                                         "conferences:id:states:casstopshare",
                                         "conferences:id:states:casprojector",
                                         "action:conferences:info"};
    for (const char *topic : topics)
        add_can_process_endpoint(topic);
}

slothjson::RMessageResponse_t P::dispatch(int action, slothjson::RMessage_t *msg)
{
    if (!msg)
        return be_unable_to_process_result(slothjson::RMessage_t());
    const Index &index = indexOf(action);
    const auto it = index.find(msg->header.endpoint);
    if (it != index.end())
        return (this->*(it->second))(msg);
    // The further processes, in order, each for the topics it registered.
    if (!msg->header.endpoint.empty())
        for (RMessageProcess *further : m_further) {
            slothjson::RMessageResponse_t answer = further->handle_msg(msg);
            if (be_able_to_process(answer))
                return answer;
        }
    return be_unable_to_process_result(*msg);
}

slothjson::RMessageResponse_t P::get(slothjson::RMessage_t *msg)
{
    return dispatch(RMessage::eActionGet, msg);
}
slothjson::RMessageResponse_t P::update(slothjson::RMessage_t *msg)
{
    return dispatch(RMessage::eActionUpdate, msg);
}
slothjson::RMessageResponse_t P::remove(slothjson::RMessage_t *msg)
{
    return dispatch(RMessage::eActionRemove, msg);
}

RRtcConfStateMgrBusiness *P::confMgr() const
{
    return masterControl() ? masterControl()->getConfMgr() : nullptr;
}

RRtcTerminalMgrBusiness *P::termMgr() const
{
    return masterControl() ? masterControl()->terminalMgrBusiness() : nullptr;
}

void P::post(const char *endpoint, int action, const std::string &data)
{
    if (RRtcMasterControl *ctrl = masterControl())
        ctrl->push_msg(RMessageTool::make_msg(
            RMessageTool::make_msg_header("conference", endpoint, "davevo", "razuvoda",
                                          RMessage::eSchemaV1, action),
            data));
}

void P::postRequest(const slothjson::RMessage_t &msg)
{
    if (RRtcMasterControl *ctrl = masterControl())
        ctrl->push_msg(msg);
}

void P::notify_davevo_subscribers(const std::string &topic, const std::string &data)
{
    slothjson::RMessageResponse_t response;
    response.header =
        RMessageTool::make_davevo_msg_header(topic, RMessage::eActionUpdate, RMessage::eSchemaV2);
    response.header.traces.push_back("RRtcConferenceProcess");
    response.result.code = RMessage::eNoError;
    response.result.des.clear();
    response.data = data;
    RMessageSubscriberRegistry::instance().notifySubscribers(&response);
}

slothjson::RMessage_t P::make_conference_leave_msg(unsigned code, const std::string &text)
{
    slothjson::RMessageResult_t body;
    body.code = code;
    body.des = text;
    return RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference", "conferences:id", "razuvoda", "rtcengine",
                                      RMessage::eSchemaV1, RMessage::eActionRemove),
        encoded(body));
}

// ---- joining ----------------------------------------------------------------------

slothjson::RMessageResponse_t P::update_conference_enter(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    RRtcConfStateMgrBusiness *conf = confMgr();
    if (!c || !conf)
        return RMessageTool::paramerror_result(*msg);
    const slothjson::RSandripJoinMeetingRsp_t answer = c->selectRestfulJoinMeetingRsp();
    if (answer.isAudience == "1")
        return update_conference_enter_audience(msg);
    rtraceLog(2, "RRtcConferenceProcess::update_conference_enter():domain:{0}",
              c->selectRestfulJoinMeetingReq().domains);
    RRtcConferenceEngine *engine = masterControl()->conferenceEngine();
    if (!engine || engine->SetApmKeyContent(answer.tak) != 0)
        return RMessageTool::make_error_response(*msg, RMessage::eRtcEngine, 1, "SetApmKeyContent",
                                                 std::string());
    const std::string context = textObject("confid", answer.confid);
    const int result = engine->ReqJoinConf(context);
    if (result != 0) {
        rtraceLog(2, "rtcengine function_call: ReqJoinConf:{0}", result);
        return RMessageTool::make_error_response(*msg, RMessage::eRtcEngine, 1, "ReqJoinConf",
                                                 std::string());
    }
    return success_result(*msg);
}

slothjson::RMessageResponse_t P::update_conference_enter_audience(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    RRtcConferenceEngine *engine = masterControl() ? masterControl()->conferenceEngine() : nullptr;
    if (!c)
        return RMessageTool::paramerror_result(*msg);
    const slothjson::RSandripJoinMeetingRsp_t answer = c->selectRestfulJoinMeetingRsp();
    if (!engine || engine->SetApmKeyContent(answer.tak) != 0)
        return RMessageTool::make_error_response(*msg, RMessage::eRtcEngine, 1, "SetApmKeyContent",
                                                 std::string());
    std::string cas;
    for (const auto &one : answer.casList)
        cas += (cas.empty() ? "" : ",") + one;
    if (engine->ReqJoinCAS(textObject("casList", cas)) != 0)
        return RMessageTool::make_error_response(*msg, RMessage::eRtcEngine, 1, "ReqJoinCAS",
                                                 std::string());
    return success_result(*msg);
}

slothjson::RMessageResponse_t P::join_answer(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    RRtcConfStateMgrBusiness *conf = confMgr();
    // Only the engine answers a join: from anyone else the answer would
    // name the own terminal and put it into a group of the sender's choice.
    if (!c || !conf || msg->header.from != "rtcengine")
        return RMessageTool::paramerror_result(*msg);
    c->modifyConfStatus([](Zq::RRtcConfStatus &status) { status.setCallWait(true); });
    rtraceLog(2, "RRtcConferenceProcess::update, endpoint CONFERENCES_ID, update callwait is true");
    // The group manager keeps the waiting area's membership; its answer is
    // not the reply.
    if (RRtcGroupMgrBusiness *groups = masterControl()->groupMgrBusiness())
        groups->updateRspJoinConf(msg);
    return conf->updateRspJoinConf(msg);
}

slothjson::RMessageResponse_t P::audience_join_answer(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    RRtcConfStateMgrBusiness *conf = confMgr();
    slothjson::RRtcRspJoinCASConf_t answer;
    // As the participant's join answer: only the engine gives it, or anyone
    // could make the user an audience member with a terminal of his choice.
    if (!c || !conf || msg->header.from != "rtcengine" ||
        !slothjson::load_from_string(msg->data, answer))
        return RMessageTool::paramerror_result(*msg);
    conf->updateRspJoinCASConf(msg);
    if (answer.result.isok) {
        c->setAudience("1");
        c->setLiveStreamId(answer.stermid);
        c->updateAudienceRspJoinCASConf(answer);
        c->updateConfActivity(eRtcConfActivity_InMeeting);
    }
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, msg->data);
}

slothjson::RMessageResponse_t P::start_meeting(slothjson::RMessage_t *msg)
{
    RRtcConfStateMgrBusiness *conf = confMgr();
    return conf ? conf->startMeeting(msg) : RMessageTool::nonsupport_result(*msg);
}

slothjson::RMessageResponse_t P::join_meeting(slothjson::RMessage_t *msg)
{
    RRtcConfStateMgrBusiness *conf = confMgr();
    return conf ? conf->joinMeting(msg) : RMessageTool::nonsupport_result(*msg);
}

// ---- leaving ------------------------------------------------------------------------

slothjson::RMessageResponse_t P::remove_conference(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    if (c && c->isAudience()) {
        rtraceLog(2, "RRtcConferenceProcess::conference::id::remove :{0}", c->isAudience());
        return remove_conference_id_audience(msg);
    }
    return remove_conference_id(msg);
}

slothjson::RMessageResponse_t P::remove_conference_id(slothjson::RMessage_t *msg)
{
    rtraceLog(2, "RRtcConferenceProcess::remove_conference_id::");
    RRtcMasterControl *ctrl = masterControl();
    if (msg->header.from == "rtcengine") {
        clearConferenceStatus(msg);
        return success_result(*msg);
    }
    if (RMessageTool::from_user(*msg)) {
        RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
        if (c && c->termState(c->selectConfTermIdByType(Zq::eTerminalType_Own)).isHandup())
            if (RRtcConferenceEngine *engine = ctrl->conferenceEngine())
                engine->HandUp(false);
        if (RRtcSelectionThreadSeam *thread = ctrl ? ctrl->getVideoThread() : nullptr)
            thread->stop();
        RRtcConfStateMgrBusiness *conf = confMgr();
        return conf ? conf->exitConf(msg) : RMessageTool::paramerror_result(*msg);
    }
    return RMessageTool::paramerror_result(*msg);
}

slothjson::RMessageResponse_t P::remove_conference_id_audience(slothjson::RMessage_t *msg)
{
    RRtcMasterControl *ctrl = masterControl();
    RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    if (msg->header.from == "rtcengine") {
        if (c) {
            c->setAudience("0");
            c->updateAudientHandupState(false);
        }
        if (ctrl)
            resetModes(ctrl);
        if (c && c->selectConfActivity() == eRtcConfActivity_ToPresidium) {
            // Both engine versions go back to idle here; the meeting is
            // joined again by whoever moved the audience member.
            c->updateConfActivity(eRtcConfActivity_Idle);
            return success_result(*msg);
        }
        rtraceLog(2, "RRtcConferenceProcess::remove_conference_id_audience::id::remove :{0}",
                  c ? c->isAudience() : false);
        clearConferenceStatus(msg);
        slothjson::RMessage_t forward = *msg;
        forward.header.from = "razuvoda";
        forward.header.to = "client";
        if (ctrl)
            ctrl->handleRMessage(forward);
        return success_result(*msg);
    }
    if (RMessageTool::from_user(*msg)) {
        if (RRtcSelectionThreadSeam *thread = ctrl ? ctrl->getVideoThread() : nullptr)
            thread->stop();
        RRtcConfStateMgrBusiness *conf = confMgr();
        return conf ? conf->exitConf(msg) : RMessageTool::paramerror_result(*msg);
    }
    return RMessageTool::paramerror_result(*msg);
}

void P::clearConferenceStatus(slothjson::RMessage_t *msg)
{
    // Nothing waits for the extenders of a conference that is over.
    stopExtrInitThread();
    {
        RMutexLocker hold(m_lock);
        for (auto &mode : m_extrModeFinished)
            mode.second = false;
        m_extrWaiting = false;
        m_extrWaitTicks = 0;
        m_extrScreensFinished = false;
        m_extrScreenIds.clear();
    }
    RRtcMasterControl *ctrl = masterControl();
    RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    if (!c)
        return;
    slothjson::RMessageResult_t body;
    slothjson::load_from_string(msg->data, body);
    if (!c->isMaster() && body.des == kToWaitingRoom) {
        rtraceLog(2, "RRtcConferenceProcess::clearConferenceStatus 1");
        const std::uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
        const int suid = c->selectSuidByTerminalId(own);
        leave_meeting_to_wait_area();
        rtraceLog(2, "RRtcConferenceProcess::clearConferenceStatus 2");
        post("action:conference:enterwait", RMessage::eActionRemove, msg->data);
        rtraceLog(2, "RRtcConferenceProcess::clearConferenceStatus 3");
        slothjson::RStateError_t notice;
        notice.istate = suid;
        notify_davevo_subscribers(RTopic::kRoomEnterWait, encoded(notice));
    } else if (c->selectRequestRejoin()) {
        leave_meeting_for_rejoin();
        rtraceLog(2, "RRtcConferenceProcess::clearConferenceStatus 10");
        post("action:conferences:requestrejoin", RMessage::eActionUpdate, std::string());
        rtraceLog(2, "RRtcConferenceProcess::clearConferenceStatus 11");
    } else if (c->selectConfActivity() == eRtcConfActivity_ToAudience) {
        if (!c->selectCancelReJoin())
            leave_meeting();
        c->setAudience("1");
        // The ordinary REST thread: the program's own, or the meeting's.
        RRestfulThread *rest = audienceRestThread(ctrl, false);
        const slothjson::RMessage_t join = RMessageTool::make_msg(
            RMessageTool::make_msg_header("conference", "restfuls:joinmeeting", "razuvoda",
                                          "razuvoda", RMessage::eSchemaV1, RMessage::eActionUpdate),
            encoded(c->selectRestfulJoinMeetingReq()));
        if (!rest || rest->addRequst(join) != 0)
            rtraceLog(3, "RRtcConferenceProcess::clearConferenceStatus:audience join not queued");
    } else {
        rtraceLog(2, "RRtcConferenceProcess::clearConferenceStatus 4");
        if (!c->selectCancelReJoin()) {
            // The meeting is over for this process: its login (the token,
            // the application's secret) goes with it. Cleared here, in the
            // same step as the leave, so that the leave leaves the cache
            // ready for the next join.
            RRoomTmrDataProxy *proxy = RRoomTmrDataProxy::instance();
            const bool ownControl = proxy->masterControl() == ctrl;
            proxy->clearConferenceInfo();
            // The clear has reset the managers of the master control it
            // serves; resetting them again would push the idle activity a
            // second time and rewrite the screen file. Another master
            // control's managers are reset here.
            if (ownControl)
                forgetMeeting(ctrl);
            else
                leave_meeting();
        }
        rtraceLog(2, "RRtcConferenceProcess::clearConferenceStatus 5");
        slothjson::RControlbarOptions_t options;
        if (!slothjson::load_from_string(c->selectControlbarOptions(), options) ||
            options.existBtn.isFileTransfer) {
            rtraceLog(2, "RRtcConferenceProcess::clearConferenceStatus 6");
            postRequest(*msg);
        } else {
            rtraceLog(2, "RRtcConferenceProcess::clearConferenceStatus 7");
            post("action:conferences:existapp", RMessage::eActionRemove, std::string());
            rtraceLog(2, "RRtcConferenceProcess::clearConferenceStatus 8");
        }
    }
    c->setAudience("0");
}

void P::leave_meeting()
{
    RRtcMasterControl *ctrl = masterControl();
    if (!ctrl)
        return;
    if (RRtcTerminalMgrBusiness *terms = termMgr())
        terms->reset();
    if (RRtcConfStateMgrBusiness *conf = confMgr())
        conf->reset();
    if (RRtcSelectionThreadSeam *thread = ctrl->getVideoThread())
        thread->updateMeetingState(false);
    resetModes(ctrl);
    forgetMeeting(ctrl);
}

namespace {
void keepVideoSources(RRtcMasterControl *ctrl, const std::list<int> &sources)
{
    RRazUvodaCache *c = ctrl->cache();
    RRtcConferenceEngine *engine = ctrl->conferenceEngine();
    const std::uint32_t own = c ? c->selectConfTermIdByType(Zq::eTerminalType_Own) : 0;
    if (engine && own > 0 && !sources.empty())
        engine->setVideoSources(own, std::vector<int>(sources.begin(), sources.end()));
}
} // namespace

void P::leave_meeting_for_rejoin()
{
    RRtcMasterControl *ctrl = masterControl();
    RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    if (!c)
        return;
    keepVideoSources(ctrl, c->selectCloseVideoSrcIds());
    if (RRtcTerminalMgrBusiness *terms = termMgr())
        terms->reset();
    if (RRtcConfStateMgrBusiness *conf = confMgr())
        conf->reset();
    if (RRtcSelectionThreadSeam *thread = ctrl->getVideoThread())
        thread->updateMeetingState(false);
    resetModes(ctrl);
    if (RRtcSelectionThreadSeam *thread = ctrl->getVideoThread())
        thread->stop();
    c->leaveMeeting();
}

void P::leave_meeting_to_wait_area()
{
    RRtcMasterControl *ctrl = masterControl();
    RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    if (!c)
        return;
    keepVideoSources(ctrl, c->selectOpenVideoSrcIds());
    if (RRtcTerminalMgrBusiness *terms = termMgr())
        terms->reset();
    if (RRtcConfStateMgrBusiness *conf = confMgr())
        conf->reset_enter_wait();
    resetModes(ctrl);
    if (RRtcSelectionThreadSeam *thread = ctrl->getVideoThread())
        thread->stop();
    c->leaveMeeting();
}

slothjson::RMessageResponse_t P::remove_conference_chairend(slothjson::RMessage_t *msg)
{
    RRtcMasterControl *ctrl = masterControl();
    RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    if (msg->header.from == "rtcengine") {
        if (c && c->selectConfStatus().liveState() != 0) {
            slothjson::RPlatformConf_t live;
            live.platformId = "0";
            live.confid = c->selectRestfulJoinMeetingRsp().confid;
            post("rrazuvoda:live:lives:id:status_change", RMessage::eActionUpdate, encoded(live));
        }
        postRequest(*msg);
        return success_result(*msg);
    }
    if (msg->header.from == "client") {
        RRtcConfStateMgrBusiness *conf = confMgr();
        return conf ? conf->exitConf(msg) : RMessageTool::paramerror_result(*msg);
    }
    return RMessageTool::paramerror_result(*msg);
}

slothjson::RMessageResponse_t P::remove_group_terminal(slothjson::RMessage_t *msg)
{
    RRtcMasterControl *ctrl = masterControl();
    RRtcGroupManagerSeam *groups = ctrl ? ctrl->getGroupMgr() : nullptr;
    RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    const std::string &from = msg->header.from;
    if (RMessageTool::from_user_or_window(*msg))
        return groups ? groups->removeTermFromGroup(msg) : RMessageTool::nonsupport_result(*msg);
    if (from != "rtcengine" || !c)
        return RMessageTool::nonsupport_result(*msg);
    slothjson::RTermGroupInfo_t body;
    slothjson::load_from_string(msg->data, body);
    const int ownSuid = c->selectSuidByTerminalId(c->selectConfTermIdByType(Zq::eTerminalType_Own));
    // The group record names no "existGroup"; it is read from the text.
    int existGroup = 0;
    rapidjson::Document doc;
    doc.Parse(msg->data.c_str());
    if (!doc.HasParseError() && doc.IsObject() && doc.HasMember("userGroup") &&
        doc["userGroup"].IsObject() && doc["userGroup"].HasMember("existGroup") &&
        doc["userGroup"]["existGroup"].IsInt())
        existGroup = doc["userGroup"]["existGroup"].GetInt();
    if (static_cast<int>(body.termInfo.suid) == ownSuid && existGroup == 1) {
        slothjson::RMessage_t leave = make_conference_leave_msg(3, std::string());
        return remove_conference_id(&leave);
    }
    if (groups && groups->termLeaveGroup(msg->data) == 0) {
        postRequest(*msg);
        return success_result(*msg);
    }
    return RMessageTool::nonsupport_result(*msg);
}

slothjson::RMessageResponse_t P::stop_rejoin(slothjson::RMessage_t *msg)
{
    if (RRtcConfStateMgrBusiness *conf = confMgr())
        conf->stopRejoinConference();
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

// ---- rejoin and server errors ---------------------------------------------------------

slothjson::RMessageResponse_t P::updateTimeOutRejoin(slothjson::RMessage_t *msg)
{
    rtraceLog(2, "RRtcConferenceProcess::updateTimeOutRejoin enter");
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    if (!c)
        return success_result(*msg);
    if (c->isSpecialEnterMeet()) {
        rtraceLog(2, "RRtcConferenceProcess::updateTimeOutRejoin:isSpecialType:{0}",
                  c->isSpecialType());
        return success_result(*msg);
    }
    slothjson::RSingleValue_int_t body;
    if (slothjson::load_from_string(msg->data, body) && (body.value == 51 || body.value == 102)) {
        c->updateMeetingRequestTerms(false);
        const bool started = c->bStartRejoin();
        c->resetRejoinInfo();
        c->bStartRejoin();
        slothjson::RSingleValue_bool_t state;
        state.value = started;
        post("action:conference:state:change", RMessage::eActionUpdate, encoded(state));
    }
    return success_result(*msg);
}

slothjson::RMessageResponse_t P::update_server_error(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    RRtcConfStateMgrBusiness *conf = confMgr();
    slothjson::RSingleValue_int_t body;
    if (!c || !conf || !slothjson::load_from_string(msg->data, body))
        return RMessageTool::paramerror_result(*msg);
    // Server errors are the engine's reports: from anyone else a 51 or 102
    // would take the terminal out of the meeting.
    if (msg->header.from != "rtcengine")
        return RMessageTool::make_code_response(*msg, RMessage::eRazUvoda, "from error");
    if (body.value == 51 || body.value == 102) {
        if (c->selectRequestRejoin())
            return success_result(*msg);
        updateTimeOutRejoin(msg);
        c->updateMeetingRequestTerms(false);
        const Zq::RRazUvodaItemState own =
            c->termState(c->selectConfTermIdByType(Zq::eTerminalType_Own));
        c->updateVideoAndAudioState(true, own.videoState(), own.audioState() == Zq::Mute);
    }
    rtraceLog(2, "RRtcConferenceProcess::update_server_error 1");
    conf->updateServerError(msg);
    rtraceLog(2, "RRtcConferenceProcess::update_server_error 2");
    postRequest(*msg);
    rtraceLog(2, "RRtcConferenceProcess::update_server_error 3");
    return success_result(*msg);
}

// ---- states -----------------------------------------------------------------------------

slothjson::RMessageResponse_t P::conference_info(slothjson::RMessage_t *msg)
{
    RRtcConfStateMgrBusiness *conf = confMgr();
    return conf ? conf->getConferenceInfo(msg) : RMessageTool::nonsupport_result(*msg);
}

slothjson::RMessageResponse_t P::my_role(slothjson::RMessage_t *msg)
{
    RRtcConfStateMgrBusiness *conf = confMgr();
    return conf ? conf->getMyRole(msg) : RMessageTool::nonsupport_result(*msg);
}

slothjson::RMessageResponse_t P::is_master(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    slothjson::RSingleValue_int_t value;
    value.value = c && c->isMaster() ? 1 : 0;
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, encoded(value));
}

slothjson::RMessageResponse_t P::workshop_identity(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    slothjson::RConfContent_t content;
    content.content.askForPresidiumStatus =
        c && c->selectRestfulJoinMeetingRsp().askForPresidiumStatus ? "1" : "0";
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, encoded(content));
}

slothjson::RMessageResponse_t P::drop_terminal(slothjson::RMessage_t *msg)
{
    RRtcConfStateMgrBusiness *conf = confMgr();
    return conf ? conf->dropTerminal(msg) : RMessageTool::nonsupport_result(*msg);
}

slothjson::RMessageResponse_t P::conf_status(slothjson::RMessage_t *msg)
{
    RRtcConfStateMgrBusiness *conf = confMgr();
    return conf ? conf->updateConfStatus(msg) : RMessageTool::nonsupport_result(*msg);
}

// ---- conference states, modes and indexes ------------------------------------------

namespace {

slothjson::RConferences_t statusFields(RRazUvodaCache *c, const std::string &fields)
{
    slothjson::RConferences_t conferences;
    RRtcJsonAdapter::make_json_t_from_r_type(
        c->selectConfStatus(), RMessage::RMessageProcess::parse_get_fields(fields), conferences);
    return conferences;
}

} // namespace

slothjson::RMessageResponse_t P::get_conference_sdkstatus(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    if (!c)
        return RMessageTool::paramerror_result(*msg);
    return RMessageTool::make_code_response(*msg, RMessage::eNoError,
                                            encoded(statusFields(c, msg->data)));
}

slothjson::RMessageResponse_t P::get_conference_states(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    if (!c)
        return RMessageTool::paramerror_result(*msg);
    slothjson::RConferences_t conferences = statusFields(c, msg->data);
    conferences.states.activity = c->selectConfActivity();
    conferences.states.projectorState = c->selectProjectorState();
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, encoded(conferences));
}

slothjson::RMessageResponse_t P::get_conference_index(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    if (!c)
        return RMessageTool::paramerror_result(*msg);
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, encoded(c->slectConfIndex()));
}

slothjson::RMessageResponse_t P::get_conference_focus(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    if (!c)
        return RMessageTool::paramerror_result(*msg);
    return RMessageTool::make_code_response(*msg, RMessage::eNoError,
                                            encoded(c->selectLockVideo()));
}

slothjson::RMessageResponse_t P::update_conference_all_status(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    RRtcConfStateMgrBusiness *conf = confMgr();
    slothjson::RConferences_t conferences;
    if (!c || !conf || !slothjson::load_from_string(msg->data, conferences))
        return RMessageTool::paramerror_result(*msg);
    // The whole status is the engine's report: from anyone else it would
    // rewrite the conference's modes, lock and recording.
    if (msg->header.from != "rtcengine")
        return RMessageTool::make_code_response(*msg, RMessage::eRazUvoda, "from error");
    const std::uint32_t sharer = c->selectConfTermIdByType(Zq::eTerminalType_Sharer);
    rtraceLog(2, "RRtcConferenceProcess::update_conference_all_status():isWaterMark:{0}",
              conferences.states.share_properties.isWaterMark);
    conf->updateConfStatus(conferences);
    const auto shared = static_cast<std::uint32_t>(conferences.states.duovideoterid);
    if (shared != 0 && shared != sharer)
        if (RRtcModeManagerSeam *modes = masterControl()->getModeMgr())
            modes->updateShareState(msg->data, true);
    postRequest(*msg);
    return success_result(*msg);
}

slothjson::RMessageResponse_t P::modeResult(const slothjson::RMessage_t &msg, int detail, int mode,
                                            const std::string &text)
{
    slothjson::RConfModeResult_t result;
    result.op = "changeConfMode";
    result.status = detail == 0;
    result.confmode = mode;
    result.msg = text;
    if (detail == 0)
        return RMessageTool::make_code_response(msg, RMessage::eNoError, encoded(result));
    return RMessageTool::make_error_response(msg, RMessage::eRazUvoda, detail, text,
                                             encoded(result));
}

slothjson::RMessageResponse_t P::update_confMode(slothjson::RMessage_t *msg)
{
    RRtcMasterControl *ctrl = masterControl();
    RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    RRtcConfStateMgrBusiness *conf = confMgr();
    slothjson::RSingleValue_int_t body;
    rtraceLog(2, "RRtcConferenceProcess::update_confMode:start::data:{0}", msg->data);
    if (!c || !conf || !slothjson::load_from_string(msg->data, body))
        return RMessageTool::paramerror_result(*msg);
    const int oldMode = c->selectConfStatus().confMode();
    const int newMode = body.value;
    if (newMode == oldMode)
        return modeResult(*msg, 3, oldMode, "newconfmode equal oldconfmode");
    const std::string &from = msg->header.from;
    const bool user = RMessageTool::from_user_or_window(*msg);
    // A caller refused here changes nothing, not even the engine's layout
    // data.
    if (user && !c->isMaster())
        return modeResult(*msg, 2, oldMode, "not master");
    if (!user && from != "rtcengine")
        return RMessageTool::make_code_response(*msg, RMessage::eRazUvoda, "from error");
    RRtcModeManagerSeam *modes = ctrl->getModeMgr();
    if (modes)
        modes->setSdkLayoutData(slothjson::RRtcSDKZQLayoutInfo_t());
    RRtcConferenceEngine *engine = RRtcEnginePort::conferenceEngineOr(ctrl->conferenceEngine());
    // The local choice against the conference's filter of terminals
    // without video.
    const auto filterDiffers = [c] {
        return c->selectSelectVideoOptions().isfilterNoVideo !=
               (c->selectConfStatus().filterNoVideoState() == 1);
    };
    if (user) {
        if (newMode == 1) {
            slothjson::RRtcLayoutInfo_t layout;
            layout.layouttype = -1;
            if (modes)
                layout = modes->getCurrentDisplaylayouts();
            int style = layout.layouttype;
            if (style == 1 && modes && modes->getLayoutThumbnail() == 2)
                style = 104;
            const int result = engine->ChangeConfMode(1, 1);
            rtraceLog(2,
                      "RRtcConferenceProcess::update_confMode:ChangeConfMode_1:modeType:{0}, "
                      "sendType:{1}, result:{2}",
                      1, 1, result);
            if (result != 0)
                return modeResult(*msg, 1, oldMode, "call ChangeConfMode error");
            conf->updateConfMode(msg);
            if (filterDiffers()) {
                const bool local = c->selectSelectVideoOptions().isfilterNoVideo;
                if (engine->ChangeFilterNoVideo(local) != 0) {
                    rtraceLog(2,
                              "RRtcConferenceProcess::update_confMode:ChangeFilterNoVideo:"
                              "localFilter:{0}, confFilter:{1}",
                              local, c->selectConfStatus().filterNoVideoState());
                } else {
                    c->modifyConfStatus([local](Zq::RRtcConfStatus &status) {
                        status.setFilterNoVideoState(local ? 1 : 0);
                    });
                    if (modes)
                        modes->updateLayoutFilterState();
                }
            }
            if (style == -1) {
                c->updateIsShowLocalLayout(false);
                return modeResult(*msg, 1, oldMode, "call SetScreenZQLayout error");
            }
            if (modes) {
                modes->setMasterStyle(style);
                modes->setMasterLayout(10001, style, layout.rectList, true, false, false);
            }
        } else {
            const int result = engine->ChangeConfMode(newMode, 1);
            rtraceLog(2,
                      "RRtcConferenceProcess::update_confMode:ChangeConfMode_2:modeType:{0}, "
                      "sendType:{1}, result:{2}",
                      newMode, 1, result);
            if (result != 0)
                return modeResult(*msg, 1, oldMode, "call ChangeConfMode error");
            conf->updateConfMode(msg);
            if (modes) {
                modes->cancelMasterLayout(10001);
                if (filterDiffers())
                    modes->updateLayoutFilterState();
            }
        }
    } else {
        const bool filtered = c->isFilterNoVideo();
        conf->updateConfMode(msg);
        if (newMode != 0) {
            c->updateIsShowLocalLayout(false);
            if (modes)
                modes->cancelLocalFouse(false, true);
        } else if (modes) {
            modes->cancelMasterLayout(10001);
        }
        if (modes && filtered != c->isFilterNoVideo())
            modes->updateLayoutFilterState();
    }
    rtraceLog(2, "RRtcConferenceProcess::update_confMode::ChangeConfMode_2::resetPollTimer");
    if (RRtcSelectionThreadSeam *thread = ctrl->getVideoThread())
        thread->resetPollTimer();
    return modeResult(*msg, 0, newMode, "success");
}

void P::reset_conf_mode_for_master(std::uint32_t newMaster)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    if (!c || !c->selectConfStatus().isChairMode() || !c->isMaster())
        return;
    const Zq::eTermType type = c->termState(newMaster).termType();
    if (type == Zq::TermType_PC || type == Zq::TermType_Pendix)
        return;
    slothjson::RSingleValue_int_t value;
    value.value = 0;
    slothjson::RMessage_t leave = RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference", "conferences:id:states:confmode", "razuvoda",
                                      "client", RMessage::eSchemaV1, RMessage::eActionUpdate),
        encoded(value));
    update_confMode(&leave);
}

slothjson::RMessageResponse_t P::update_master(slothjson::RMessage_t *msg)
{
    RRtcConfStateMgrBusiness *conf = confMgr();
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    if (!conf || !c)
        return RMessageTool::nonsupport_result(*msg);
    const std::uint32_t oldMaster = c->selectConfTermIdByType(Zq::eTerminalType_Chair);
    // Chair mode is left only for a hand-over that will be tried: not for a
    // sender the business refuses, nor for the chair named again.
    if (RMessageTool::from_user(*msg)) {
        slothjson::RSingleValue_int_t body;
        if (slothjson::load_from_string(msg->data, body) &&
            static_cast<std::uint32_t>(body.value) != oldMaster)
            reset_conf_mode_for_master(static_cast<std::uint32_t>(body.value));
    }
    if (RRtcTerminalMgrBusiness *terms = termMgr())
        terms->updateMaster(msg);
    slothjson::RMessageResponse_t answer = conf->updateMaster(msg);
    const std::uint32_t newMaster = c->selectConfTermIdByType(Zq::eTerminalType_Chair);
    // A chair a terminal list named first has moved the layouts already.
    if (RRtcModeManagerSeam *modes = masterControl()->getModeMgr(); modes && newMaster != oldMaster)
        modes->updateMaster(oldMaster, newMaster);
    if (msg->header.from == "rtcengine" && answer.result.code == RMessage::eNoError)
        postRequest(*msg);
    return answer;
}

// Who may use live subtitles and whether transcription switched are the
// engine's reports alone; from anyone else they would mislead the window.
slothjson::RMessageResponse_t P::subtitle_permissions(slothjson::RMessage_t *msg)
{
    if (msg->header.from != "rtcengine")
        return RMessageTool::make_code_response(*msg, RMessage::eParamError, "from error");
    notify_davevo_subscribers(RTopic::kRoomStatesRealTimeSubtitlePermissons, msg->data);
    return success_result(*msg);
}

slothjson::RMessageResponse_t P::subtitle_transenable(slothjson::RMessage_t *msg)
{
    if (msg->header.from != "rtcengine")
        return RMessageTool::make_code_response(*msg, RMessage::eParamError, "from error");
    notify_davevo_subscribers(RTopic::kRoomStatesRealTimeSubtitleTransEnableResult, msg->data);
    return success_result(*msg);
}

namespace {

// The switch of the mute requests: the facade sends it as a number, the
// engine's events as a truth value; anything else does not decode.
bool muteSwitch(const std::string &data, bool &on)
{
    slothjson::RSingleValue_int_t number;
    if (slothjson::load_from_string(data, number)) {
        on = number.value != 0;
        return true;
    }
    slothjson::RSingleValue_bool_t flag;
    if (!slothjson::load_from_string(data, flag))
        return false;
    on = flag.value;
    return true;
}

bool chairOrCoHost(const RRazUvodaCache &c)
{
    return c.isMaster() || RRtcPluginMgr::instance()->getIsChariAndCo();
}

} // namespace

slothjson::RMessageResponse_t P::update_conference_all_mute(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    bool mute = false;
    if (!c || !muteSwitch(msg->data, mute))
        return RMessageTool::paramerror_result(*msg);
    if (RMessageTool::from_user(*msg)) {
        // Muting everybody is the chair's or a co-host's decision.
        if (!chairOrCoHost(*c))
            return RMessageTool::make_error_response(*msg, RMessage::eRazUvoda, 5, "notmaster",
                                                     std::string());
        RRtcConferenceEngine *engine = masterControl()->conferenceEngine();
        const int result = engine ? engine->MuteAudioAllTerm(mute) : -1;
        rtraceLog(2, "RRtcConferenceProcess::update_conference_all_mute:MuteAudioAllTerm:{0}",
                  result);
        // Kept only once the engine took it.
        if (result != 0)
            return RMessageTool::make_error_response(*msg, RMessage::eRtcEngine, 1,
                                                     "MuteAudioAllTerm", std::string());
        c->modifyConfStatus([mute](Zq::RRtcConfStatus &status) { status.setAllMute(mute); });
        return success_result(*msg);
    }
    c->modifyConfStatus([mute](Zq::RRtcConfStatus &status) { status.setAllMute(mute); });
    if (RRtcTerminalMgrBusiness *terms = termMgr())
        terms->updateAllMute(msg);
    postRequest(*msg);
    // The meeting's views hear it on their own topic.
    notify_davevo_subscribers(RTopic::kRoomStatesAllMute, msg->data);
    return success_result(*msg);
}

slothjson::RMessageResponse_t P::mark_changed(slothjson::RMessage_t *msg)
{
    RRtcConfStateMgrBusiness *conf = confMgr();
    if (!conf)
        return RMessageTool::nonsupport_result(*msg);
    if (msg->header.from == "davevo")
        return conf->updateAllowedMark(msg);
    if (msg->header.from == "rtcengine") {
        postRequest(*msg);
        conf->update_state_markChanged(msg);
    }
    return success_result(*msg);
}

slothjson::RMessageResponse_t P::update_focus(slothjson::RMessage_t *msg)
{
    RRtcConfStateMgrBusiness *conf = confMgr();
    if (!conf)
        return RMessageTool::nonsupport_result(*msg);
    RRazUvodaCache *c = masterControl()->cache();
    const slothjson::RLockVideoOptions_t before =
        c ? c->selectLockVideo() : slothjson::RLockVideoOptions_t();
    slothjson::RMessageResponse_t answer = conf->updateFocusVideoState(msg);
    // The layouts hear of a lock that changed, whoever asked for it.
    if (c) {
        const slothjson::RLockVideoOptions_t now = c->selectLockVideo();
        if (now.termid != before.termid || now.islock != before.islock ||
            now.videoids != before.videoids)
            if (RRtcModeManagerSeam *modes = masterControl()->getModeMgr())
                modes->updateLockVideoState(msg->data);
    }
    return answer;
}

slothjson::RMessageResponse_t P::update_conference_force_mute(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    bool mute = false;
    if (!c || !muteSwitch(msg->data, mute))
        return RMessageTool::paramerror_result(*msg);
    // The terminal a roll call has called speaks: a forced mute does not
    // silence it, unless it is the chair's own.
    if (mute && !c->isMaster()) {
        const slothjson::RRollCallStateOption_t roll = c->selectRollCallStatus().rollcalloption;
        const std::uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
        if (roll.isrollcall && own != 0 && roll.maintermid == static_cast<int>(own))
            return RMessageTool::nonsupport_result(*msg);
    }
    if (RMessageTool::from_user(*msg)) {
        if (!chairOrCoHost(*c))
            return RMessageTool::make_error_response(*msg, RMessage::eRazUvoda, 5, "notmaster",
                                                     std::string());
        RRtcConferenceEngine *engine = masterControl()->conferenceEngine();
        const int result = engine ? engine->ForceMuteAudio(mute) : -1;
        rtraceLog(2, "RRtcConferenceProcess::update_conference_force_mute:ForceMuteAudio:{0}",
                  result);
        if (result != 0)
            return RMessageTool::make_error_response(*msg, RMessage::eRtcEngine, 1,
                                                     "ForceMuteAudio", std::string());
        c->modifyConfStatus([mute](Zq::RRtcConfStatus &status) { status.setForceMute(mute); });
        return success_result(*msg);
    }
    c->modifyConfStatus([mute](Zq::RRtcConfStatus &status) { status.setForceMute(mute); });
    if (RRtcTerminalMgrBusiness *terms = termMgr())
        terms->updateForceMute(msg);
    postRequest(*msg);
    // The meeting's views hear it on their own topic: the microphone and
    // hand buttons follow the chair's forced mute and its end.
    notify_davevo_subscribers(RTopic::kRoomStatesForceMute, msg->data);
    return success_result(*msg);
}

slothjson::RMessageResponse_t P::camera_joinmeeting_init(slothjson::RMessage_t *msg)
{
    // The camera manager reports the own video state; its reply is not the
    // process's, which says what it always said.
    camera_topic(msg);
    return RMessageTool::make_code_response(*msg, RMessage::eParamError, msg->data);
}

slothjson::RMessageResponse_t P::empty_success(slothjson::RMessage_t *msg)
{
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t P::plain_success(slothjson::RMessage_t *msg)
{
    return success_result(*msg);
}

slothjson::RMessageResponse_t P::unable(slothjson::RMessage_t *msg)
{
    return be_unable_to_process_result(*msg);
}

slothjson::RMessageResponse_t P::nonsupport(slothjson::RMessage_t *msg)
{
    return RMessageTool::nonsupport_result(*msg);
}

} // namespace Zq::RRtc
