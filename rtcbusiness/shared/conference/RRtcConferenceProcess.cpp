/*
 * Answers conference and device messages by looking up the topic in one of three tables (get,
 * update, remove) and calling the member function found there; topics without a row are offered to
 * three further processes. Handlers check who sent the message: a user's request goes to the
 * engine or a manager, while an engine report is written to the cache and passed on to the other
 * listeners. The cache behind the master control is the shared state, and handlers read old values
 * from it before a manager changes them. Leaving runs in two steps: the user's request only asks
 * for the exit, and the engine's removal report leads to clearConferenceStatus(), which picks the
 * waiting room, a rejoin, an audience join or a plain end.
 */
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

// Compared in full with the des text of a leave message in clearConferenceStatus(). The wording
// has to stay exactly what the sender writes: one changed letter and the terminal no longer takes
// the waiting-room branch but one of the other ways of leaving.
const char kToWaitingRoom[] = "exit main room then to waiting room";

// Turns a slothjson record into its JSON text, the form that message bodies and reply data have in
// this process.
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
    // The control pointer is used unchecked, so callers test it first, or test the cache they got
    // through it. A missing mode manager is allowed and leaves nothing to reset.
    if (RRtcModeManagerSeam *modes = ctrl->getModeMgr())
        modes->reset();
}

// The end of a leave once the managers are reset: the groups and the
// cache's records of the meeting go.
void forgetMeeting(RRtcMasterControl *ctrl)
{
    // The groups go before the cache, so a group reset that looks something up still finds the
    // meeting's records. As in resetModes(), the caller guarantees a control that is not null,
    // while either of the two objects may be missing.
    if (RRtcGroupMgrBusiness *groups = ctrl->groupMgrBusiness())
        groups->reset();
    if (RRazUvodaCache *c = ctrl->cache())
        c->leaveMeeting();
}

// The engine's join requests carry one text member as JSON; a value with
// quotes or control characters in it is escaped, not spliced in.
std::string textObject(const char *key, const std::string &value)
{
    // For the key confid and the value a"b the result is {"confid":"a\"b"}. The length is handed
    // over explicitly, so a zero byte inside the value does not cut it short: the writer escapes
    // it, and the finished text holds no raw zero byte that could end GetString() early.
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
    // Each row holds the topic, a name and the handler. Only topic and handler take part in
    // dispatch; the name is what handlerName() returns and need not be unique, as the rows called
    // empty_success show. A topic may stand in several tables with different handlers:
    // kActionConferenceEnter is answered with unable here, joins the meeting in the update table
    // and is nonsupport in the remove table.
    static const std::vector<Row> rows = {
        {RTopic::kActionConferencesInfo, "getConferenceInfo", &P::conference_info},
        {RTopic::kConferencesIdStatesAivideocfg, "getAIVideoConfig", &P::meeting_feature},
        {RTopic::kConferencesIdStatesWorkshopIdentity, "workshop_identity", &P::workshop_identity},
        {RTopic::kConferencesIdStatesAistatus, "getAiStatus", &P::meeting_feature},
        {RTopic::kConferencesIdStatesTableCards, "getTableCards", &P::meeting_feature},
        {RTopic::kActionDeviceCamerasModel, "getCamerasModel", &P::camera_topic},
        {RTopic::kActionConferencesSharepermissions, "sharepermissions", &P::share_permissions_read},
        {RTopic::kActionDeviceCamerasIdCard, "empty_success", &P::empty_success},
        {RTopic::kActionDeviceCamerasIdCardView, "empty_success", &P::empty_success},
        {RTopic::kActionDeviceCamerasIdChange, "empty_success", &P::empty_success},
        {RTopic::kActionDeviceAudiosin, "audioDeviceNamesInput", &P::device_request},
        {RTopic::kConferencesIdStatesRole, "getMyRole", &P::my_role},
        {RTopic::kActionDeviceAudiosout, "audioDeviceNamesOutput", &P::device_request},
        {RTopic::kActionDeviceCameras, "videoDeviceNamesList", &P::device_request},
        {RTopic::kActionDeviceCamerasstatus, "getvideoDeviceStatus", &P::device_request},
        {RTopic::kActionDeviceAudiosoutId, "currentAudioDeviceOutput", &P::device_request},
        {RTopic::kActionDeviceAudiosinId, "currentAudioDeviceInput", &P::device_request},
        {RTopic::kActionDeviceAudiosoutIdVolume, "currentAudioDeviceOutputVolume", &P::device_request},
        {RTopic::kActionDeviceAudiosinIdVolume, "currentAudioDeviceInputVolume", &P::device_request},
        {RTopic::kConferencesIdInfosRecvstreams, "get_recv_stream_infos", &P::stream_infos_switch},
        {RTopic::kConferencesIdInfosSendstreams, "get_send_stream_infos", &P::stream_infos_switch},
        {RTopic::kConferencesIdSdkstatus, "get_conference_sdkstatus", &P::get_conference_sdkstatus},
        {RTopic::kConferencesIdStates, "get_conference_states", &P::get_conference_states},
        {RTopic::kConferencesIdIndex, "get_conference_index", &P::get_conference_index},
        {RTopic::kConferencesIdIndexFocus, "get_conference_focus", &P::get_conference_focus},
        {RTopic::kConferencesIdStatesIsmaster, "is_master", &P::is_master},
        {RTopic::kRect2terms, "rect2terms", &P::rect2terms},
        {RTopic::kRect2termsId, "rect2terms:id", &P::rect2terms_id},
        {RTopic::kActionConferenceEnter, "unableprocess", &P::unable},
        {RTopic::kActionDeviceMictest, "nonsupport", &P::nonsupport},
        {RTopic::kActionDeviceSpeaktest, "nonsupport", &P::nonsupport},
        {RTopic::kConferencesIdCtrlMasterDropterm, "nonsupport", &P::nonsupport},
        {RTopic::kConferencesIdStatesNetworkquality, "netWorkStatus", &P::device_request},
        {RTopic::kConferencesShareaddressAddress, "shareaddress", &P::share_address},
        {RTopic::kEpExtenderGetinfo, "getInfo", &P::extender_info},
        {RTopic::kEpExtenderHeartbeat, "heartBeat", &P::extender_heartbeat},
        {RTopic::kActionDeviceCaneraIdPresetposition, "getPresetposition", &P::camera_topic},
        {RTopic::kConferencesIdRollcallstates, "rollcallstates", &P::roll_call_read},
        {RTopic::kConferencesIdStatesSharevideoneedaudioframe, "getMoreAudioFrameData", &P::getMoreAudioFrameData},
    };
    return rows;
}

const std::vector<P::Row> &P::updateTable()
{
    // Several topics share one handler, which then has to tell them apart by the endpoint in the
    // message header: the camera rows lead to camera_topic, the roll call rows to roll_call. The
    // shared name "share" does not mean a shared handler; its rows lead to share_state,
    // cascade_share_state, mark_info and mark_changed. If a topic is entered twice, the earlier
    // row is the one that counts.
    static const std::vector<Row> rows = {
        {RTopic::kConferencesIdInitStatesAivideocfg, "initAIVideoConfig", &P::meeting_feature},
        {RTopic::kConferencesIdStatesAivideocfg, "updateAIVideoConfig", &P::meeting_feature},
        {RTopic::kConferencesIdStatesFaceRecognitionSo, "updateFaceRecognition", &P::meeting_feature},
        {RTopic::kConferencesIdStatesTableCards, "updateTableCards", &P::meeting_feature},
        {RTopic::kConferencesIdStart, "startMeeting", &P::start_meeting},
        {RTopic::kConferencesIdJoin, "joinMeting", &P::join_meeting},
        {RTopic::kActionDeviceCamerasModel, "setCamerasModel", &P::camera_topic},
        {RTopic::kActionDeviceCamerasIdCard, "success", &P::plain_success},
        {RTopic::kActionDeviceCamerasIdCardView, "changeCardCamerasSource", &P::camera_topic},
        {RTopic::kActionDeviceCamerasIdChange, "setCameraInfo", &P::camera_topic},
        {RTopic::kStartSharecard, "handle_message_to_davevo", &P::share_card},
        {RTopic::kStatesGetsharecardlist, "handle_message_to_davevo", &P::share_card},
        {RTopic::kRrazuvodaRappActionVideovisiblechanged, "opCameraNottoConference", &P::camera_topic},
        {RTopic::kConferencesVideoState, "opCameratoConference", &P::camera_topic},
        {RTopic::kActionDeviceCamerasClose, "quitConferencd", &P::camera_topic},
        {RTopic::kActionDeviceChangeCarmerMirror, "setCameraMirror", &P::camera_topic},
        {RTopic::kActionDeviceCaneraIdPresetposition, "updataPresetposition", &P::camera_topic},
        {RTopic::kActionDeviceCameraIdPtz, "cameraPTZ", &P::camera_topic},
        {RTopic::kActionDeviceCamerasIdRegister, "cameraRegister", &P::camera_topic},
        {RTopic::kActionDeviceCamerasInit, "cameraInit", &P::camera_init},
        {RTopic::kActionDeviceCamerasId, "update_device_camera", &P::update_device_camera},
        {RTopic::kConferencesInviteCallonline, "setMeetingCallInvite", &P::call_invite},
        {RTopic::kActionDeviceCamerasIdCurrentchanged, "unableprocess", &P::unable},
        {RTopic::kActionDeviceCamerasPriority, "camerasPriority", &P::camera_topic},
        {RTopic::kActionDeviceCarmerJoinmeetingInit, "joinConfSuccess", &P::camera_joinmeeting_init},
        {RTopic::kActionDeviceCamerasIdMirror, "setCameraMirror", &P::camera_topic},
        {RTopic::kActionDeviceCamerasIdName, "setCameraName", &P::rename_camera},
        {RTopic::kActionDeviceScreensExchanged, "exchangedScreen", &P::exchange_screens},
        {RTopic::kActionDeviceExtenderId, "extender", &P::extender_id},
        {RTopic::kEpExtenderInit, "initExtender", &P::extender_init},
        {RTopic::kEpExtenderIdFinished, "extenderFinished", &P::extender_finished},
        {RTopic::kActionDeviceMictest, "micTest", &P::device_request},
        {RTopic::kActionDeviceSpeaktest, "speakTest", &P::device_request},
        {RTopic::kActionDeviceAudiosinId, "changeCurrentAudioDeviceInput", &P::device_request},
        {RTopic::kActionDeviceCameraIdPreview, "cameraPreview", &P::camera_topic},
        {RTopic::kActionDeviceCamerasopen, "camerasopen", &P::open_own_camera},
        {RTopic::kActionDeviceCameraIdClosePreview, "videoDeviceClose", &P::camera_topic},
        {RTopic::kActionDeviceCamerasclose, "camerasclose", &P::close_own_camera},
        {RTopic::kActionDeviceCamerasstatus, "changevideoDeviceStatus", &P::device_request},
        {RTopic::kActionDeviceAudiosoutId, "changeCurrentAudioDeviceOutput", &P::device_request},
        {RTopic::kActionDeviceAudiosinIdVolume, "changeCurrentAudioDeviceInputVolume", &P::device_request},
        {RTopic::kActionDeviceAudiosoutIdVolume, "changeCurrentAudioDeviceOutputVolume", &P::device_request},
        {RTopic::kConferencesIdInfosRecvstreams, "updateRecvStreamInfos", &P::recv_stream_infos},
        {RTopic::kConferencesIdInfosSendstreams, "sendstreams", &P::send_stream_infos},
        {RTopic::kActionConferenceEnter, "update_conference_enter", &P::update_conference_enter},
        {RTopic::kActionConferenceApplyshare, "update_conference_apply_share", &P::update_conference_apply_share},
        {RTopic::kActionConferencesSharepermissionsActor, "update_conference_share_permission", &P::update_conference_share_permission},
        {RTopic::kActionConferencesSharepermissionsTimes, "update_conference_share_permission", &P::update_conference_share_permission},
        {RTopic::kActionConferencesSubtitleStart, "start_conference_subtitle", &P::start_subtitle},
        {RTopic::kActionConferencesSubtitleStop, "stop_conference_subtitle", &P::stop_subtitle},
        {RTopic::kActionConferencesSharepermissions, "sharepermissions", &P::share_permissions_report},
        {RTopic::kActionConferencesRealtimesubtitlepermissions, "realtimesubtitlepermissions", &P::subtitle_permissions},
        {RTopic::kActionConferencesRealtimesubtitleTransenableResult, "transenable", &P::subtitle_transenable},
        {RTopic::kActionConferencesSharepermissionsTermination, "termin_conference_share_permission", &P::termin_conference_share_permission},
        {RTopic::kActionShareStop, "update_conference_stop_share", &P::update_conference_stop_share},
        {RTopic::kActionSharePause, "update_conference_pause_share", &P::update_conference_pause_share},
        {RTopic::kActionShareMark, "update_conference_mark_share", &P::update_conference_mark_share},
        {RTopic::kActionShareReplay, "update_conference_repaly_share", &P::update_conference_repaly_share},
        {RTopic::kConferencesIdStatesApplyshare, "share", &P::share_state},
        {RTopic::kConferencesIdStatesOtherapplyshare, "share", &P::share_state},
        {RTopic::kConferencesIdStatesApplyshareToPad, "share", &P::cascade_share_state},
        {RTopic::kConferencesIdStatesOthershare, "share", &P::share_state},
        {RTopic::kConferencesIdStatesOtherstopshare, "share", &P::share_state},
        {RTopic::kConferencesIdStatesCasshare, "share", &P::cascade_share_state},
        {RTopic::kConferencesIdStatesCasprojector, "share", &P::share_state},
        {RTopic::kConferencesIdStatesCasstopshare, "share", &P::cascade_share_state},
        {RTopic::kConferencesIdStatesMark, "share", &P::mark_info},
        {RTopic::kConferencesIdStatesMarkChanged, "share", &P::mark_changed},
        {RTopic::kConferencesIdSdkstatus, "update_conference_all_status", &P::update_conference_all_status},
        {RTopic::kConferencesIdStates, "updateConfStatus", &P::conf_status},
        {RTopic::kConferencesIdIndexMaster, "update_master", &P::update_master},
        {RTopic::kConferencesIdStatesProjector, "projector", &P::projector_state},
        {RTopic::kConferencesIdIndexSpeaker, "speaker", &P::speaker_update},
        {RTopic::kConferencesIdIndexSharer, "sharer", &P::sharer_index},
        {RTopic::kConferencesIdIndexFocus, "focus", &P::update_focus},
        {RTopic::kConferencesId, "updateRspJoinConf", &P::join_answer},
        {RTopic::kConferencesIdAudience, "updateRspJoinCASConf", &P::audience_join_answer},
        {RTopic::kConferencesIdStatesForcemute, "forcemute", &P::update_conference_force_mute},
        {RTopic::kConferencesIdStatesAllmute, "update_conference_all_mute", &P::update_conference_all_mute},
        {RTopic::kConferencesIdCtrlMasterDropterm, "dropTerminal", &P::drop_terminal},
        {RTopic::kConferencesIdStatesConfmode, "update_confMode", &P::update_confMode},
        {RTopic::kConferencesIdStatesServererror, "update_server_error", &P::update_server_error},
        {RTopic::kActionDeviceAudiochange, "update_audiochanged", &P::update_audiochanged},
        {RTopic::kConferencesIdRollcallstates, "rollcall", &P::roll_call},
        {RTopic::kConferencesIdRollcallstatesStartup, "rollcall", &P::roll_call},
        {RTopic::kConferencesIdRollcallstatesTerminal, "rollcall", &P::roll_call},
        {RTopic::kConferencesIdRollcallstatesTerminalResult, "rollcall", &P::roll_call},
        {RTopic::kConferencesIdRollcallstatesBroadcast, "rollcall", &P::roll_call},
        {RTopic::kActionDeviceCameras, "update_term_cameras", &P::update_term_cameras},
    };
    return rows;
}

const std::vector<P::Row> &P::removeTable()
{
    // kConferencesId goes through remove_conference(), which looks at the audience flag first,
    // while kActionConferencesExistapp and kConferencesIdAudience go straight to
    // remove_conference_id(). Rows with nonsupport give a refusal at once, so dispatch() does not
    // offer these topics to the further processes.
    static const std::vector<Row> rows = {
        {RTopic::kActionDeviceCamerasIdRegister, "cameraUnRegister", &P::camera_topic},
        {RTopic::kConferencesIdStatesRejoin, "stopRejoinConference", &P::stop_rejoin},
        {RTopic::kActionDeviceCamerasId, "remove_device_camera", &P::remove_device_camera},
        {RTopic::kActionConferenceEnter, "nonsupport", &P::nonsupport},
        {RTopic::kActionConferencesExistapp, "remove_conference_id", &P::remove_conference_id},
        {RTopic::kGroupsIdTerminal, "remove_group_terminal", &P::remove_group_terminal},
        {RTopic::kActionDeviceCameraIdPreview, "cameraPreview", &P::camera_topic},
        {RTopic::kConferencesId, "remove_conference", &P::remove_conference},
        {RTopic::kConferencesIdAudience, "remove_conference_id", &P::remove_conference_id},
        {RTopic::kConferencesIdChairend, "remove_conference_chairend", &P::remove_conference_chairend},
        {RTopic::kActionDeviceExtenderId, "extender", &P::extender_id},
        {RTopic::kActionDeviceExtenderDisworked, "extenderDiswork", &P::extender_diswork},
        {RTopic::kActionDeviceExtenderDisconnect, "extenderDisconnect_v2", &P::extender_disconnect},
        {RTopic::kConferencesIdInfosSendstreams, "nonsupport", &P::nonsupport},
        {RTopic::kConferencesIdInfosRecvstreams, "nonsupport", &P::nonsupport},
        {RTopic::kConferencesIdCtrlMasterDropterm, "nonsupport", &P::nonsupport},
    };
    return rows;
}
// clang-format on

const P::Index &P::indexOf(int action)
{
    // Built once from the tables; the first row of a topic wins, as the
    // ordered comparison would have it.
    auto build = [](const std::vector<Row> &rows) {
        // emplace() leaves an existing key alone, which is what makes the first row of a topic
        // win; assigning through the index operator would let the last one win and would no longer
        // agree with handlerName(), which stops at the first match.
        Index index;
        for (const Row &row : rows)
            index.emplace(row.topic, row.handler);
        return index;
    };
    // Function-local statics are initialised once, on first use, and the language makes other
    // threads wait until that is done. Afterwards the maps are only read. An action outside get,
    // update and remove receives the empty map, so dispatch() finds no row and goes on to the
    // further processes.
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

// Looks up the name of the row that would serve a topic, with the action given as 0 for get, 1 for
// update and 2 for remove. The scan runs in table order and stops at the first match, so it agrees
// with the index. An unknown action, or a topic without a row, gives an empty string; that
// includes topics which one of the further processes would answer.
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

// Registers the topics and creates the further processes that dispatch() falls back on. The call
// of init_endpoints() runs this class's own version even if a subclass overrides it, because a
// virtual call inside a constructor does not reach a derived class.
RRtcConferenceProcess::RRtcConferenceProcess(RRtcMasterControl *ctrl)
    : RRtcRoutedProcess(ctrl, "RRtcConferenceProcess")
{
    init_endpoints();
    // Owned by the base, which destroys them with this process.
    for (RMessageProcess *further : std::initializer_list<RMessageProcess *>{
             new RRtcConferenceCtrlProcess(ctrl), new RRtcVTableProcess(ctrl),
             new RBeforeJoiningInfosProcess(ctrl)}) {
        // m_further keeps a second, non-owning pointer to each process, in the order in which
        // dispatch() asks them: conference controls, then the V table, then the infos before
        // joining. A process put ahead of another gets the first chance at a topic that both would
        // answer.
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
    // This list is kept apart from the three tables, so a new topic may need an entry in both
    // places. The two differ on purpose where a topic belongs to a further process:
    // kConferencesIdStatesRecord is registered here but has no row, so dispatch() passes it on.
    static const char *const topics[] = {RTopic::kConferences,
                                         RTopic::kConferencesId,
                                         RTopic::kConferencesIdAudience,
                                         RTopic::kConferencesIdChairend,
                                         RTopic::kConferencesIdSdkstatus,
                                         RTopic::kConferencesIdIndex,
                                         RTopic::kConferencesIdIndexSharer,
                                         RTopic::kConferencesIdIndexSpeaker,
                                         RTopic::kConferencesIdIndexMaster,
                                         RTopic::kConferencesIdIndexFocus,
                                         RTopic::kConferencesIdStates,
                                         RTopic::kConferencesIdStatesActivity,
                                         RTopic::kConferencesIdStatesForcemute,
                                         RTopic::kConferencesIdStatesIsdisplaytername,
                                         RTopic::kConferencesIdStatesNetworkquality,
                                         RTopic::kConferencesIdStatesRecord,
                                         RTopic::kConferencesIdStatesConfmode,
                                         RTopic::kConferencesIdStatesProjector,
                                         RTopic::kConferencesIdStatesAllmute,
                                         RTopic::kConferencesIdStatesApplyshare,
                                         RTopic::kConferencesIdStatesOtherapplyshare,
                                         RTopic::kConferencesIdStatesOthershare,
                                         RTopic::kConferencesIdStatesOtherstopshare,
                                         RTopic::kConferencesIdStatesSharevideoneedaudioframe,
                                         RTopic::kConferencesIdStatesMark,
                                         RTopic::kConferencesIdStatesServererror,
                                         RTopic::kConferencesIdStatesMarkChanged,
                                         RTopic::kConferencesIdInfosRecvstreams,
                                         RTopic::kConferencesIdInfosSendstreams,
                                         RTopic::kRect2terms,
                                         RTopic::kRect2termsId,
                                         RTopic::kActionConferenceEnter,
                                         RTopic::kActionConferenceApplyshare,
                                         RTopic::kActionShareStop,
                                         RTopic::kActionSharePause,
                                         RTopic::kActionShareReplay,
                                         RTopic::kActionShareMark,
                                         RTopic::kActionConferencesExistapp,
                                         RTopic::kConferencesIdCtrlMasterDropterm,
                                         RTopic::kActionDeviceChangeCarmerMirror,
                                         RTopic::kActionDeviceCameras,
                                         RTopic::kActionDeviceCamerasPriority,
                                         RTopic::kActionDeviceCamerasId,
                                         RTopic::kActionDeviceCamerasIdName,
                                         RTopic::kActionDeviceExtenderId,
                                         RTopic::kActionDeviceCamerasstatus,
                                         RTopic::kActionDeviceCamerasopen,
                                         RTopic::kActionDeviceCamerasclose,
                                         RTopic::kConferencesVideoState,
                                         RTopic::kActionDeviceCamerasIdCurrentchanged,
                                         RTopic::kActionDeviceCarmerJoinmeetingInit,
                                         RTopic::kActionDeviceCamerasIdMirror,
                                         RTopic::kActionDeviceCameraIdClosePreview,
                                         RTopic::kActionDeviceAudiosin,
                                         RTopic::kActionDeviceAudiosinId,
                                         RTopic::kActionDeviceAudiosoutId,
                                         RTopic::kActionDeviceAudiosout,
                                         RTopic::kActionDeviceAudiosoutIdVolume,
                                         RTopic::kActionDeviceAudiosinIdVolume,
                                         RTopic::kActionDeviceAudiochange,
                                         RTopic::kActionDeviceSpeaktest,
                                         RTopic::kActionDeviceMictest,
                                         RTopic::kActionDeviceCamerasIdRegister,
                                         RTopic::kActionDeviceCamerasInit,
                                         RTopic::kActionDeviceCameraIdPtz,
                                         RTopic::kActionDeviceCaneraIdPresetposition,
                                         RTopic::kActionDeviceCamerasClose,
                                         RTopic::kConferencesShareaddressAddress,
                                         RTopic::kConferencesInviteCallonline,
                                         RTopic::kRegesterNetcamera,
                                         RTopic::kRrazuvodaRappActionVideovisiblechanged,
                                         RTopic::kStartSharecard,
                                         RTopic::kStatesGetsharecardlist,
                                         RTopic::kStopSharecard,
                                         RTopic::kConferencesIdStatesOtherapplyshare,
                                         RTopic::kConferencesIdStatesOtherapplyshareToPad,
                                         RTopic::kConferencesIdStatesApplyshareToPad,
                                         RTopic::kStatesGetsharecardErrorinfo,
                                         RTopic::kStatesSharecardlist,
                                         RTopic::kStatesSharecardstatus,
                                         RTopic::kStatesGetsharecardstatus,
                                         RTopic::kConferencesIdRollcallstates,
                                         RTopic::kActionDeviceAudiosinDenoiseGetlist,
                                         RTopic::kActionDeviceAudiosinDenoise,
                                         RTopic::kConferencesIdStatesAistatus,
                                         RTopic::kConferencesIdStatesCasshare,
                                         RTopic::kConferencesIdStatesCasstopshare,
                                         RTopic::kConferencesIdStatesCasprojector,
                                         RTopic::kActionConferencesInfo};
    for (const char *topic : topics)
        add_can_process_endpoint(topic);
}

// Finds the handler for one message. A row in the table settles the matter: its answer is returned
// even when it says that the message cannot be processed, and the further processes are not asked.
// Without a row they are asked in turn, and the first answer that counts as processed is returned.
// A null message is answered with an empty message as its base, and an empty endpoint is not
// offered to the further processes.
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

// Null when there is no master control or when it has no conference state manager. Handlers test
// the result before use; a result that is not null also proves that masterControl() is set, which
// several of them rely on.
RRtcConfStateMgrBusiness *P::confMgr() const
{
    return masterControl() ? masterControl()->getConfMgr() : nullptr;
}

RRtcTerminalMgrBusiness *P::termMgr() const
{
    return masterControl() ? masterControl()->terminalMgrBusiness() : nullptr;
}

// Sends a new message through the master control, from this side to the facade's name davevo.
// Without a master control the message is dropped silently, and the caller is not told.
void P::post(const char *endpoint, int action, const std::string &data)
{
    if (RRtcMasterControl *ctrl = masterControl())
        ctrl->push_msg(RMessageTool::make_msg(
            RMessageTool::make_msg_header("conference", endpoint, "davevo", "razuvoda",
                                          RMessage::eSchemaV1, action),
            data));
}

// Passes a received message on as it stands, header included, so listeners see the original sender
// and endpoint. Handlers use it after they have updated the cache and the managers. Without a
// master control nothing is sent.
void P::postRequest(const slothjson::RMessage_t &msg)
{
    if (RRtcMasterControl *ctrl = masterControl())
        ctrl->push_msg(msg);
}

// Builds an update with a success code and hands it directly to the subscribers of the topic.
// Unlike post() it does not go through the master control and so works without one, and it uses
// the second schema version instead of the first.
void P::notify_davevo_subscribers(const std::string &topic, const std::string &data)
{
    slothjson::RMessageResponse_t response;
    response.header =
        RMessageTool::make_davevo_msg_header(topic, RMessage::eActionUpdate, RMessage::eSchemaV2);
    response.header.traces.push_back("RRtcConferenceProcess");
    response.result.code = RMessage::eNoError;
    response.result.des.clear();
    response.data = data;
    // The response lives on this function's stack, so the pointer is valid only during the call;
    // whoever wants the data later has to copy it.
    RMessageSubscriberRegistry::instance().notifySubscribers(&response);
}

// Builds the removal message for a conference, with the code and text in the form
// clearConferenceStatus() decodes. The text matters there: only the waiting-room phrase in des
// selects that branch, so the empty text given by remove_group_terminal() leads to one of the
// other ways of leaving.
slothjson::RMessage_t P::make_conference_leave_msg(unsigned code, const std::string &text)
{
    slothjson::RMessageResult_t body;
    body.code = code;
    body.des = text;
    return RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference", RTopic::kConferencesId, "razuvoda", "rtcengine",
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
    // The answer of the join request decides the route: "1" in isAudience leads to ReqJoinCAS,
    // another value to ReqJoinConf. That answer must therefore be in the cache before this message
    // arrives.
    const slothjson::RSandripJoinMeetingRsp_t answer = c->selectRestfulJoinMeetingRsp();
    if (answer.isAudience == "1")
        return update_conference_enter_audience(msg);
    rtraceLog(2, "RRtcConferenceProcess::update_conference_enter():domain:{0}",
              c->selectRestfulJoinMeetingReq().domains);
    RRtcConferenceEngine *engine = masterControl()->conferenceEngine();
    // The key content goes to the engine before the join request, and a failure here ends the
    // attempt, so no join is sent without it. A missing engine is reported in the same way as a
    // refused call.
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
    // Success means only that the engine accepted the request. Whether the terminal is in the
    // conference is known later, when the engine's answer arrives on kConferencesId and
    // join_answer() handles it.
    return success_result(*msg);
}

// The audience counterpart of update_conference_enter(): the same key step first, then a join by
// the list of CAS entries instead of by conference id. Its outcome arrives separately in
// audience_join_answer(), which is what sets the audience flag in the cache.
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
    // The entries become one comma-separated text: a and b give "a,b", sent as {"casList":"a,b"}.
    // An empty list gives an empty text, and the request is still made.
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
    // Call waiting is switched on before the group manager and the state manager get the answer,
    // so both of them already work with the new status.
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
    // The state manager sees the answer whether or not the join succeeded. The cache is marked
    // only for a join that succeeded, and the activity changes last, once the audience flag, the
    // stream id and the answer are stored.
    conf->updateRspJoinCASConf(msg);
    if (answer.result.isok) {
        c->setAudience("1");
        c->setLiveStreamId(answer.stermid);
        c->updateAudienceRspJoinCASConf(answer);
        c->updateConfActivity(eRtcConfActivity_InMeeting);
    }
    // The code is eNoError even when the engine refused the join: it says that the report was
    // handled. Whoever needs the outcome has to read result.isok in the data, which is returned
    // unchanged.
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
    // The cached audience flag decides which leave is used, so it has to stay set until the
    // engine's removal report has come through here. remove_conference_id_audience() clears it
    // itself when it handles that report.
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    if (c && c->isAudience()) {
        rtraceLog(2, "RRtcConferenceProcess::conference::id::remove :{0}", c->isAudience());
        return remove_conference_id_audience(msg);
    }
    return remove_conference_id(msg);
}

// Handles both halves of a participant's leave. The engine's report means that the conference is
// over for this terminal, and its state is cleared. A user's request only starts the exit: it
// lowers a raised hand, stops the selection thread and calls exitConf(), without clearing the
// conference state here. Another sender gets a parameter error and changes nothing.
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
        // The hand is lowered while the conference still exists, before exitConf() is called. If
        // the own terminal's hand is not up, or there is no engine, this step is skipped and the
        // leave goes on.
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

// The same two halves for an audience member. On the engine's report the audience flag, the raised
// hand and the layouts are reset first, whatever comes next; then the activity decides between a
// move into the conference proper and an ordinary end of the meeting. A user's request stops the
// selection thread and asks for the exit, with no engine call to lower a hand.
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
        // In a move to the presidium the meeting goes on for this user, so clearConferenceStatus()
        // is skipped and the cached login and join data survive. Running it here would clear the
        // data that the new join may need.
        if (c && c->selectConfActivity() == eRtcConfActivity_ToPresidium) {
            // Both engine versions go back to idle here; the meeting is
            // joined again by whoever moved the audience member.
            c->updateConfActivity(eRtcConfActivity_Idle);
            return success_result(*msg);
        }
        rtraceLog(2, "RRtcConferenceProcess::remove_conference_id_audience::id::remove :{0}",
                  c ? c->isAudience() : false);
        clearConferenceStatus(msg);
        // A copy is re-addressed because the reply below is built from *msg, which must keep the
        // engine as its sender. The copy is handed to handleRMessage() directly, after the state
        // has been cleared, so its receiver finds the meeting already gone.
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

// Clears up after the engine has ended a conference, then takes the first branch that fits: the
// waiting room, a requested rejoin, a change to audience member, or a plain end. The order of the
// tests matters: a terminal sent to the waiting room goes there even if a rejoin was requested
// too. Without a cache only the extender state is reset.
void P::clearConferenceStatus(slothjson::RMessage_t *msg)
{
    // Nothing waits for the extenders of a conference that is over.
    stopExtrInitThread();
    {
        // The thread has been stopped before the lock is taken, so it can no longer set these
        // flags again after the reset. The entries of m_extrModeFinished stay and only go back to
        // false, so the next conference waits for the same set of modes from the start.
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
    // The result of the decode is not tested. Without the exact phrase in des the first branch
    // does not apply, and the cached flags choose among the others. The chair does not take the
    // waiting-room branch, even with that phrase.
    slothjson::RMessageResult_t body;
    slothjson::load_from_string(msg->data, body);
    if (!c->isMaster() && body.des == kToWaitingRoom) {
        rtraceLog(2, "RRtcConferenceProcess::clearConferenceStatus 1");
        // The own terminal id and its suid are read before the leave, which ends with the cache
        // dropping the meeting's records. The suid is needed afterwards for the notice to the
        // subscribers.
        const std::uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
        const int suid = c->selectSuidByTerminalId(own);
        leave_meeting_to_wait_area();
        rtraceLog(2, "RRtcConferenceProcess::clearConferenceStatus 2");
        post(RTopic::kActionConferenceEnterwait, RMessage::eActionRemove, msg->data);
        rtraceLog(2, "RRtcConferenceProcess::clearConferenceStatus 3");
        slothjson::RStateError_t notice;
        notice.istate = suid;
        notify_davevo_subscribers(RTopic::kRoomEnterWait, encoded(notice));
    } else if (c->selectRequestRejoin()) {
        // The state is cleared before the rejoin request is posted, so whoever acts on the request
        // starts without the old meeting's terminals and layouts.
        leave_meeting_for_rejoin();
        rtraceLog(2, "RRtcConferenceProcess::clearConferenceStatus 10");
        post(RTopic::kActionConferencesRequestrejoin, RMessage::eActionUpdate, std::string());
        rtraceLog(2, "RRtcConferenceProcess::clearConferenceStatus 11");
    } else if (c->selectConfActivity() == eRtcConfActivity_ToAudience) {
        if (!c->selectCancelReJoin())
            leave_meeting();
        // The join as audience member reuses the stored join request, which is read only after
        // leave_meeting(); the cache therefore has to keep that request when it drops the meeting.
        // If there is no REST thread, or it refuses the request, only a log line is written and no
        // join follows.
        c->setAudience("1");
        // The ordinary REST thread: the program's own, or the meeting's.
        RRestfulThread *rest = audienceRestThread(ctrl, false);
        const slothjson::RMessage_t join = RMessageTool::make_msg(
            RMessageTool::make_msg_header("conference", RTopic::kRestfulsJoinmeeting, "razuvoda",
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
            // Asked before the clear, so the answer does not depend on what the clear leaves in
            // the proxy. It decides who resets the managers: with the proxy's own control only the
            // groups and the cache's meeting records are left to do, with another one the full
            // leave_meeting() is needed.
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
        // Options that do not decode count as if file transfer were present, and the leave message
        // itself is passed on. Only options that decode and have isFileTransfer false lead to
        // kActionConferencesExistapp instead, so listeners get one of the two messages, not both.
        slothjson::RControlbarOptions_t options;
        if (!slothjson::load_from_string(c->selectControlbarOptions(), options) ||
            options.existBtn.isFileTransfer) {
            rtraceLog(2, "RRtcConferenceProcess::clearConferenceStatus 6");
            postRequest(*msg);
        } else {
            rtraceLog(2, "RRtcConferenceProcess::clearConferenceStatus 7");
            post(RTopic::kActionConferencesExistapp, RMessage::eActionRemove, std::string());
            rtraceLog(2, "RRtcConferenceProcess::clearConferenceStatus 8");
        }
    }
    c->setAudience("0");
}

// The full leave: terminals, conference state, selection thread, layouts, groups and last the
// cache. With the cache at the end, a manager that looks something up during its reset still finds
// the meeting's records. The selection thread is told that the meeting is over but is not stopped
// here, and a missing manager is simply passed over.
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
// Gives the engine the list of the own terminal's video sources, so that it outlives the reset of
// the managers. It has to run before the cache forgets the meeting, because the own terminal id
// comes from there. With own id 7 and sources 1 and 2 the call is setVideoSources(7, {1, 2}); with
// an empty list or own id 0 there is no call, and the engine keeps what it had.
void keepVideoSources(RRtcMasterControl *ctrl, const std::list<int> &sources)
{
    RRazUvodaCache *c = ctrl->cache();
    RRtcConferenceEngine *engine = ctrl->conferenceEngine();
    const std::uint32_t own = c ? c->selectConfTermIdByType(Zq::eTerminalType_Own) : 0;
    if (engine && own > 0 && !sources.empty())
        engine->setVideoSources(own, std::vector<int>(sources.begin(), sources.end()));
}
} // namespace

// The leave before a rejoin. It differs from leave_meeting() in three ways: the sources from
// selectCloseVideoSrcIds() are given to the engine first, the selection thread is stopped as well
// as told, and the groups are not reset.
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

// The leave into the waiting area. It hands over the sources from selectOpenVideoSrcIds(), where
// the rejoin uses the closed ones, and calls reset_enter_wait() instead of reset(). The groups are
// left alone, and the selection thread is stopped without a call to updateMeetingState().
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

// Ends the conference for everybody. The client's request goes to exitConf(); the engine's report
// is passed on and clears no state here, since that is done by the removal handled in
// remove_conference_id().
slothjson::RMessageResponse_t P::remove_conference_chairend(slothjson::RMessage_t *msg)
{
    RRtcMasterControl *ctrl = masterControl();
    RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    if (msg->header.from == "rtcengine") {
        // If live broadcasting is still marked as running, its listeners get a status change with
        // the conference id before the end itself is passed on. The id comes from the cached join
        // answer, so this has to happen while the cache still holds it.
        if (c && c->selectConfStatus().liveState() != 0) {
            slothjson::RPlatformConf_t live;
            live.platformId = "0";
            live.confid = c->selectRestfulJoinMeetingRsp().confid;
            post(RTopic::kRrazuvodaLiveLivesIdStatusChange, RMessage::eActionUpdate, encoded(live));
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

// Removes a terminal from a group. A user's or window's request is left to the group manager. An
// engine report about the own terminal can mean leaving the whole conference; a report about
// another terminal is applied to the group and passed on only if termLeaveGroup() returned 0.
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
    // The tests have to stay in this order, because RapidJSON requires that a member exists before
    // it is indexed and that it is an integer before GetInt(). Whatever fails a test leaves
    // existGroup at 0: {"userGroup":{"existGroup":1}} gives 1, while the string "1" in its place
    // gives 0.
    rapidjson::Document doc;
    doc.Parse(msg->data.c_str());
    if (!doc.HasParseError() && doc.IsObject() && doc.HasMember("userGroup") &&
        doc["userGroup"].IsObject() && doc["userGroup"].HasMember("existGroup") &&
        doc["userGroup"]["existGroup"].IsInt())
        existGroup = doc["userGroup"]["existGroup"].GetInt();
    // Both conditions are needed. With the own suid but existGroup 0 the report is an ordinary
    // group change and goes on to termLeaveGroup(). With existGroup 1 a leave message with code 3
    // and no text is made and handled at once, without going through the message queue.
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
    // The reply reports success even when there is no state manager, since there is then no rejoin
    // to stop.
    if (RRtcConfStateMgrBusiness *conf = confMgr())
        conf->stopRejoinConference();
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

// ---- rejoin and server errors ---------------------------------------------------------

slothjson::RMessageResponse_t P::updateTimeOutRejoin(slothjson::RMessage_t *msg)
{
    // Prepares a rejoin after the server errors 51 and 102. Other values, a body that does not
    // decode, a missing cache and a special entry into the meeting change nothing. The reply is
    // success on each path, so a caller cannot tell from it whether a rejoin was started; that
    // goes out with kActionConferenceStateChange.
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
        // The result is taken before resetRejoinInfo(), so the posted state tells what the first
        // call returned with the rejoin data as it stood. The result of the second call, made
        // after the reset, is not used.
        const bool started = c->bStartRejoin();
        c->resetRejoinInfo();
        c->bStartRejoin();
        slothjson::RSingleValue_bool_t state;
        state.value = started;
        post(RTopic::kActionConferenceStateChange, RMessage::eActionUpdate, encoded(state));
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
    // For these two values the rejoin is prepared before the state manager and the listeners hear
    // of the error. If a rejoin has already been requested, a repeated report ends here with
    // success and is not passed on. Other values skip this block and go straight to the state
    // manager.
    if (body.value == 51 || body.value == 102) {
        if (c->selectRequestRejoin())
            return success_result(*msg);
        updateTimeOutRejoin(msg);
        c->updateMeetingRequestTerms(false);
        // The own camera and microphone states are noted now, while the terminal is still in the
        // cache; leave_meeting_for_rejoin() later resets the terminals. The last argument is true
        // only if the microphone state is Mute.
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
    // Without a cache the answer is 0 with a success code, so a caller cannot tell "not the chair"
    // from "no conference data".
    value.value = c && c->isMaster() ? 1 : 0;
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, encoded(value));
}

slothjson::RMessageResponse_t P::workshop_identity(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    // The flag is sent as the text "1" or "0", not as a truth value. A missing cache gives "0".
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

// Copies the cached conference status into the record that is sent out. The request's data is
// parsed as the list of wanted fields, and the adapter fills the record by that list, so what a
// reply contains depends on what was asked for. The cache must not be null.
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
    // The activity and the projector state are kept in the cache outside the conference status, so
    // they are added here by hand. They are set whatever fields were asked for, which is the
    // difference from get_conference_sdkstatus().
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
    // The sharer is read before updateConfStatus() can change the cache, so that the comparison
    // below is with the earlier one. With no sharer before and 7 in the report, the mode manager
    // is told; with 7 before and 7 now it is not, nor with 0 in the report, which names no sharer.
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

// Builds the replies of update_confMode(). Detail 0 is success, 1 a failed engine or layout step,
// 2 a caller who is not the chair, 3 a mode that is already set. The body has the same form in
// each case, and its confmode is the mode the caller names: the old one for a refusal, the new one
// for success.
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

// Switches the conference mode. The checks come first: the new mode has to differ, and the sender
// must be the chair as a user or else the engine. A user's switch is put to the engine and reaches
// the state manager only after the engine has returned 0. A switch reported by the engine is
// applied without calling the engine again.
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
    // The engine is used below without a null test, so conferenceEngineOr() is relied on to give a
    // usable object even when the master control has no engine.
    RRtcConferenceEngine *engine = RRtcEnginePort::conferenceEngineOr(ctrl->conferenceEngine());
    // The local choice against the conference's filter of terminals
    // without video.
    const auto filterDiffers = [c] {
        return c->selectSelectVideoOptions().isfilterNoVideo !=
               (c->selectConfStatus().filterNoVideoState() == 1);
    };
    if (user) {
        if (newMode == 1) {
            // The layout on display is read before the engine switches, so it is the one the chair
            // had chosen. The type starts at -1 and keeps that value without a mode manager, which
            // the test for -1 further down recognises. Type 1 with thumbnail setting 2 becomes
            // 104; other combinations keep their type.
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
            // The chair's own filter setting becomes that of the conference, but only after the
            // mode switch was accepted. The cached status follows only if the engine takes the
            // filter; a failure is logged, the status keeps its value, and the mode switch still
            // goes on.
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
                // The style is set before the layout that uses it. The id 10001 belongs together
                // with cancelMasterLayout(10001) in the other branches: whoever changes it has to
                // change it there too, or the layout set here is not the one cancelled later.
                modes->setMasterStyle(style);
                modes->setMasterLayout(10001, style, layout.rectList, true, false, false);
            }
        } else {
            // A user's switch to a mode other than 1. The engine is asked first, and a refusal
            // leaves the state manager and the layouts as they were. Then the chair's layout is
            // withdrawn. Here a differing filter only refreshes the layouts; it is not sent to the
            // engine as in mode 1.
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
        // The filter is noted before the state manager applies the report and compared afterwards,
        // so the layouts are refreshed only if the report changed it.
        const bool filtered = c->isFilterNoVideo();
        conf->updateConfMode(msg);
        // For a mode other than 0 the terminal gives up its local layout and local focus. For mode
        // 0 the chair's layout is cancelled instead.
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
    // Reached after a switch from either side, but not after a refusal, so the poll interval of
    // the selection thread starts again with the new mode.
    if (RRtcSelectionThreadSeam *thread = ctrl->getVideoThread())
        thread->resetPollTimer();
    return modeResult(*msg, 0, newMode, "success");
}

// Leaves chair mode before the chair is handed to a terminal that is neither of type PC nor
// Pendix. It acts only while this terminal is the chair and chair mode is on. It sends mode 0
// through update_confMode(), so the engine, the state and the layouts change just as when the user
// does it. The answer is not used: the hand-over goes on even if the switch fails.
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
    slothjson::RMessage_t leave =
        RMessageTool::make_msg(RMessageTool::make_msg_header(
                                   "conference", RTopic::kConferencesIdStatesConfmode, "razuvoda",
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
    // The old chair is noted before a manager can change it. It serves twice: to see whether the
    // request names somebody new, and at the end to see whether the layouts have to move.
    const std::uint32_t oldMaster = c->selectConfTermIdByType(Zq::eTerminalType_Chair);
    // Chair mode is left only for a hand-over that will be tried: not for a
    // sender the business refuses, nor for the chair named again.
    if (RMessageTool::from_user(*msg)) {
        // This has to come before the managers change the chair, because both
        // reset_conf_mode_for_master() and update_confMode() act only while this terminal still is
        // the chair. If the body does not decode, chair mode stays and the state manager decides
        // about the request.
        slothjson::RSingleValue_int_t body;
        if (slothjson::load_from_string(msg->data, body) &&
            static_cast<std::uint32_t>(body.value) != oldMaster)
            reset_conf_mode_for_master(static_cast<std::uint32_t>(body.value));
    }
    if (RRtcTerminalMgrBusiness *terms = termMgr())
        terms->updateMaster(msg);
    // The terminal manager is updated before the state manager, whose answer is the reply. An
    // engine report is passed on only if that answer is without error.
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
    // The number is tried first. Each value other than 0 means on, so 2 mutes just as 1 does. If
    // neither form decodes, the caller's variable is left untouched, and the result false makes
    // the handlers answer with a parameter error.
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

// The chair is known from the cache, the co-host from the plugin manager.
// update_conference_all_mute() and update_conference_force_mute() use this test for a user's
// request only, not for the engine's reports.
bool chairOrCoHost(const RRazUvodaCache &c)
{
    return c.isMaster() || RRtcPluginMgr::instance()->getIsChariAndCo();
}

} // namespace

// Mutes or unmutes all terminals. A user's request goes to the engine, and the status is changed
// only when the engine returns 0; a missing engine counts as a failure with -1. A message that is
// not from the user is taken as the new state itself: it is stored, applied to the terminals and
// passed on, with no call to the engine.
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

// Two directions meet here. The facade's change goes to updateAllowedMark(), whose answer is the
// reply. The engine's report is passed on to the listeners and then given to the state manager.
// Another sender gets success although nothing was done.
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
    // The master control needs no test here, because confMgr() gives a manager only when there is
    // one. The cache may still be missing; the request is then handled, but the layouts are not
    // told.
    RRazUvodaCache *c = masterControl()->cache();
    // A copy of the lock as it was before the manager works on it. Comparing states instead of
    // looking at the answer means that a refused request, or one that names the lock already set,
    // does not disturb the layouts.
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

// The counterpart of update_conference_all_mute() for the forced mute, with the same split: a
// user's request is stored only once the engine has taken it, another sender's message is stored
// and passed on. The roll call exception is tested before this split and so holds for both.
slothjson::RMessageResponse_t P::update_conference_force_mute(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    bool mute = false;
    if (!c || !muteSwitch(msg->data, mute))
        return RMessageTool::paramerror_result(*msg);
    // The terminal a roll call has called speaks: a forced mute does not
    // silence it, unless it is the chair's own.
    if (mute && !c->isMaster()) {
        // Only switching the mute on is held back; its end passes. The test for own id 0 keeps an
        // unknown own terminal from matching a roll call whose maintermid is 0. With own id 7, a
        // running roll call and maintermid 7 the mute is refused; with maintermid 8 it goes
        // through.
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
