/*
 * Turns the engine's callbacks into messages for the program: each event is packed into a record,
 * encoded and handed by post() to the control's handleEngineMessage. Events that name a user id
 * are first mapped to a terminal id through the cache. Video frames skip the messages and go
 * straight to the master control. Texts from other terminals take a third path, pushToUi(), so
 * that they are displayed and not carried out. Without a control, nothing is posted or pushed.
 */
#include "rtcbusiness/meeting/room/RRtcEngineCallback.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallbackBodies.h"

#include "messages/RConferences_t.h"
#include "messages/RDeviceStateOptions_t.h"
#include "messages/RHandOper_t.h"
#include "messages/RMessageIntString_t.h"
#include "messages/RMessageKeyValueType_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/ROtherTermShare_t.h"
#include "messages/RRecordState_t.h"
#include "messages/RResult_t.h"
#include "messages/RRtcRspJoinConf_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RStateError_t.h"
#include "messages/RVoiceActives_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/room/IZentrolConferenceControl.h"
#include "rtcbusiness/meeting/room/ZQSdk.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRazUvodaComponent.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/components/RRtcEngineMsgTool.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <limits>
#include <sstream>
#include <thread>

namespace Zq::RRtc {

namespace {

using namespace EngineCallbackBodies;

using RMessage::RMessageTool;

// A std::thread::id has no direct conversion to text, only a stream operator, hence the detour
// through a string stream.
std::string threadId()
{
    std::ostringstream out;
    out << std::this_thread::get_id();
    return out.str();
}

} // namespace

// Registers twice with the wrapper: as an observer for events and with a lambda for decoded
// frames. The lambda captures this, so the returned listener handle has to be kept for the
// destructor to remove it; otherwise a later frame would call into a destroyed object.
RRtcEngineCallback::RRtcEngineCallback(RRtcControl *control)
    : m_control(control)
{
    rtraceLog(2, "RRtcEngineCallback::RRtcEngineCallback::addObserver");
    ZQ::ZQSdk *sdk = ZQ::ZQSdk::instance();
    sdk->addObserver(this);
    m_frameListener = sdk->addFrameDataListener(
        [this](int termId, int streamId, int mediaType, const VimoroRtc::VideoFrame &frame) {
            renderFrame(termId, streamId, mediaType, frame);
        });
}

RRtcEngineCallback::~RRtcEngineCallback()
{
    // No frame may reach this callback once it is gone. The wrapper is
    // normally released already, its listeners with it: a fresh wrapper (and
    // its hub) made only to be told would outlive everything.
    if (ZQ::ZQSdk *sdk = ZQ::ZQSdk::current())
        sdk->removeFrameDataListener(m_frameListener);
}

// The one way out for engine events. The sign names the receiving group, the endpoint the topic;
// in the calls here action 2 goes with leaving, removal and ending, action 1 with the other
// reports. Returns false only when there is no control, and then the message is dropped.
bool RRtcEngineCallback::post(const char *sign, const std::string &endpoint, int action,
                              const std::string &data)
{
    if (!m_control)
        return false;
    // "rtcengine" is the name that onRtcEngineMessage also writes into header.from: it marks the
    // message as the engine's report and not a request of the user.
    const slothjson::RMessageHeader_t header =
        RMessageTool::make_msg_header(sign, endpoint.c_str(), "razuvoda", "rtcengine", 0, action);
    m_control->handleEngineMessage(RMessageTool::make_msg(header, data));
    return true;
}

bool RRtcEngineCallback::userIdInRange(uint64_t userId)
{
    // The engine's terminal records carry 32-bit user ids: a wider id is no
    // terminal of ours, and cutting it would name someone else.
    if (userId <= std::numeric_limits<uint32_t>::max())
        return true;
    rtraceLog(3, "RRtcEngineCallback: user id out of range:{0}", userId);
    return false;
}

// Null when the control, its master control or the cache is missing. Callers have to test it,
// since events can arrive in any of these states.
RRazUvodaCache *RRtcEngineCallback::cache() const
{
    RRtcMasterControl *master = m_control ? m_control->masterCtrl() : nullptr;
    return master ? master->cache() : nullptr;
}

// Answers 0 without a cache or for an id beyond 32 bits, and most callers take 0 as "no such
// terminal" and stay silent.
uint32_t RRtcEngineCallback::termIdOfUser(uint64_t userId) const
{
    RRazUvodaCache *c = cache();
    if (!c || !userIdInRange(userId))
        return 0;
    // The cache takes the id as a signed int. Going through uint32_t keeps the bit pattern: user
    // 3000000000 is looked up as -1294967296, which is right only if it was stored by the same
    // conversion.
    return c->selectItemBySuid(static_cast<int>(static_cast<uint32_t>(userId))).state().terId();
}

// ---- conference lifecycle --------------------------------------------------

void RRtcEngineCallback::onRspJoinConf(bool ok, const VimoroRtc::ZQConferenceAbnormal &error,
                                       int stermid, VimoroRtc::GroupMeetingRoomInfo &groupInfo)
{
    rtraceLog(2, "RRtcEngineCallback::onRspJoinConf::isok:{0}, groupType:{1}", ok,
              groupInfo.groupType);
    if (!m_control)
        return;
    // Success in the main conference (group type 0), or in any group for a special type, sets the
    // join-request state, which OnMasterTransfer clears later. Success in another group leaves it
    // as it is. Failure resets the conference activity to 0.
    if (ok) {
        if (groupInfo.groupType == 0 || m_control->isSpecialType()) {
            m_control->updateIsJoinMeetReqConfState(true);
            ZQ::ZQSdk *sdk = ZQ::ZQSdk::live();
            if (sdk && !sdk->getNewVerSign())
                rtraceLog(2, "RRtcEngineCallback::onRspJoinConf::EnableReqConfTermList");
        }
    } else {
        m_control->updateConfActivity(0);
    }
    rtraceLog(2,
              "RRtcEngineCallback::onRspJoinConf::isok:{0}, errbrif:{1},errdetail:{2},error_cur{3}",
              ok, error.reason, error.reason2, error.errorcode);
    // Posted for success and failure alike; the receiver tells them apart by result.isok and reads
    // the cause from result.error.
    slothjson::RRtcRspJoinConf_t body;
    body.stermid = stermid;
    body.result.isok = ok;
    body.result.error = RRtcEngineMsgTool::sdkChange_ZQConferenceAbnormal(error);
    body.groupInfo = RRtcEngineMsgTool::sdkChange__GroupRoomInfo(groupInfo);
    post(kConference, RTopic::kConferencesId, 1, encodedBody(body));
}

void RRtcEngineCallback::OnRspConfStatus(bool, const VimoroRtc::ConfStatus &status,
                                         const VimoroRtc::ZQConferenceAbnormal &)
{
    if (!m_control)
        return;
    // The whole status goes out first, whatever the engine's ok flag and error say, since both
    // parameters are ignored here.
    post(kTerminals, RTopic::kConferencesIdSdkstatus, 1,
         encodedBody(Zq::RRtcJsonAdapter::make_json_t_from_r_type(status)));
    // A share already running is replayed as a pause or resume event, so that a client joining
    // late catches up. The 0 stands in for the terminal id, which those two handlers only log.
    // They also check the projector state themselves, so a repeated status does not post the same
    // change again.
    if (status.isduovideostart) {
        if (status.shareProperties.isPauseSendDualVideo)
            OnRecvDualVideoPause(0);
        else
            OnRecvDualVideoResume(0);
        onShareMarkChanged(status.shareProperties.isAllowMark);
    }
}

void RRtcEngineCallback::onItemListChanged(bool ok, const VimoroRtc::ZQConferenceAbnormal &error,
                                           int masterId, int projectId,
                                           std::deque<VimoroRtc::TermInfo> terms)
{
    rtraceLog(2,
              "RRtcEngineCallback::onItemListChanged start:termListCount:{0}, masterId:{1}, "
              "projectId:{2}",
              terms.size(), masterId, projectId);
    if (m_control) {
        // The list is handed over before the control is told that it is complete. In the reverse
        // order, code that waits for the flag could look at terminals not yet delivered.
        post(kTerminals, RTopic::kTerminals, 1,
             RRtcEngineMsgTool::OnRspConfTermList(ok, error, masterId, projectId, terms));
        m_control->setItemListBeAllSet();
    }
    rtraceLog(2, "RRtcEngineCallback::onItemListChanged end");
}

void RRtcEngineCallback::onAddPaticipants(const std::list<VimoroRtc::TermInfo> &terms)
{
    rtraceLog(2, "RRtcEngineCallback::onAddPaticipants start");
    // Action 1 adds the listed terminals and action 2, in onDelPaticipants, removes them; both use
    // the same topic. The closing log line appears only if the message really went out.
    if (post(kTerminals, RTopic::kTerminalsPaticipants, 1,
             RRtcEngineMsgTool::OnUpdateAddPaticipants(terms)))
        rtraceLog(2, "RRtcEngineCallback::onAddPaticipants end");
}

void RRtcEngineCallback::onDelPaticipants(const std::list<VimoroRtc::TermInfo> &terms)
{
    rtraceLog(2, "RRtcEngineCallback::onDelPaticipants start");
    post(kTerminals, RTopic::kTerminalsPaticipants, 2,
         RRtcEngineMsgTool::OnUpdateDelPaticipants(terms));
}

void RRtcEngineCallback::OnNewTermJoinConf(const VimoroRtc::TermInfo &info)
{
    Zq::RRazUvodaItemState state(info);
    if (!m_control)
        return;
    RRazUvodaCache *c = cache();
    // With engine version 2 a terminal may arrive without a terminal id. If it is online, has
    // termid -1 and its item id is above 50000, it gets a fresh local id: item 50001 does, item
    // 50000 keeps -1. With other versions, or without a cache, an id below 1 is no usable terminal
    // and the event is dropped.
    if (c && c->getZQengineVersion() == 2) {
        const uint32_t itemId = c->getItemId(static_cast<int>(info.suid));
        if (itemId > 50000 && state.isOnline() && info.termid == -1)
            state.setTerId(RRazUvodaCache::getNewItemId());
    } else if (info.termid < 1) {
        return;
    }
    // Stored in the control before the message goes out, so that a receiver can already find the
    // terminal.
    m_control->addItem(state);
    slothjson::RRazUvodaItemState_t body = RRtcEngineMsgTool::sdkChange__TermInfo(info);
    // The body is built from the engine's record, which may still hold -1. Copying the id from the
    // stored state keeps the message and the cached item on the same terminal.
    body.termid = static_cast<int>(state.terId());
    post(kTerminals, RTopic::kTerminalsId, 1, encodedBody(body));
}

void RRtcEngineCallback::OnTermLeave(int termId, const VimoroRtc::ZQConferenceAbnormal &error)
{
    // The thread is logged as well because a leave can be traced to the engine thread that
    // reported it.
    rtraceLog(2, "RRtcEngineCallback::OnTermLeave: termId:{0}, threadId:{1}", termId, threadId());
    // The record has no field of its own for a terminal: istate carries the terminal id here, and
    // the error tells why it left.
    slothjson::RStateError_t body;
    body.istate = termId;
    body.error = RRtcEngineMsgTool::sdkChange_ZQConferenceAbnormal(error);
    post(kTerminals, RTopic::kTerminalsId, 2, encodedBody(body));
}

// Rewrites a leave told by user into the leave told by terminal, so both end in one message. The
// terminal id comes from the cache by suid, not from info.termid. The code is 11000 for each
// reason; only the two reasons named below add a text.
void RRtcEngineCallback::OnUserLeave(const VimoroRtc::TermInfo &info,
                                     VimoroRtc::ZQUserLeaveReason reason)
{
    VimoroRtc::ZQConferenceAbnormal error;
    error.errorcode = 11000;
    if (reason == VimoroRtc::kZQUserLeaveChairDeleted)
        error.reason = "chair del participants";
    else if (reason == VimoroRtc::kZQUserLeaveJoinedTwice)
        error.reason = "ter Join Conf twice";
    OnTermLeave(static_cast<int>(termIdOfUser(info.suid)), error);
}

namespace {

// The code depends on whether a reason came along: null or "" gives code 3 with an empty text,
// while "timeout" gives code 0 with that text. Null has to be replaced first, since a std::string
// cannot be built from it.
std::string exitBody(const char *reason)
{
    slothjson::RMessageResult_t body;
    body.des = reason ? reason : "";
    body.code = body.des.empty() ? 3 : 0;
    return encodedBody(body);
}

} // namespace

void RRtcEngineCallback::OnExitConf(const char *reason)
{
    rtraceLog(2, "RRtcEngineCallback::OnExitConf:exit_reason:{0}", reason ? reason : "");
    post(kConference, RTopic::kConferencesId, 2, exitBody(reason));
}

// Posts the same topic, action and body as OnExitConf, so receivers treat both exits alike; only
// the log line tells them apart.
void RRtcEngineCallback::OnExitCAS(const char *reason)
{
    rtraceLog(2, "RRtcEngineCallback::OnExitCAS:exit_reason:{0}", reason ? reason : "");
    post(kConference, RTopic::kConferencesId, 2, exitBody(reason));
}

void RRtcEngineCallback::onIndChairEndConf(int chairId, const char *name)
{
    rtraceLog(2, "RRtcEngineCallback::onIndChairEndConf:chair_stermid:{0}, name:{1}", chairId,
              name ? name : "");
    // Code 2 sets this end apart from the codes 0 and 3 of exitBody(). The chair's id and name go
    // to the log only.
    slothjson::RMessageResult_t body;
    body.code = 2;
    body.des = "chair end conf";
    post(kConference, RTopic::kConferencesIdChairend, 2, encodedBody(body));
}

void RRtcEngineCallback::OnMasterTransfer(int newMasterId)
{
    // Ids below 1 name no terminal, so a conference that has just lost its chair changes nothing
    // here.
    if (newMasterId < 1 || !m_control)
        return;
    // Cleared before the requests below, so that the state set by a successful join no longer
    // holds when the engine answers them.
    m_control->updateIsJoinMeetReqConfState(false);
    // The new chair's layout and status are asked of the engine unless it
    // is going.
    if (ZQ::ZQSdk *sdk = ZQ::ZQSdk::live()) {
        ZQ::IZentrolConferenceControl *ctrl = sdk->ConferenceControlInterface();
        VimoroRtc::ZQConferenceCtrlReqLayoutInfo layout;
        layout.layouttype = 1;
        layout.sponsortype = 1;
        ctrl->ReqZQLayoutInfo(layout);
        ctrl->ReqZQConfStatus(0);
    }
    slothjson::RSingleValue_int_t body;
    body.value = newMasterId;
    // Posted as the engine's report of the new chair, not as the user's
    // request to hand the chair over (which would send the transfer again).
    post(kTerminals, RTopic::kConferencesIdIndexMaster, 1, encodedBody(body));
}

void RRtcEngineCallback::onRtcEngineMessage(const slothjson::RMessage_t &msg)
{
    if (!m_control)
        return;
    // The engine's message enters as the engine's report, whatever sender it
    // names: through the outside entry it was taken for the user's own
    // request, and a text relayed from another terminal acted in our name.
    slothjson::RMessage_t reported = msg;
    reported.header.from = "rtcengine";
    m_control->handleEngineMessage(reported);
}

void RRtcEngineCallback::onServerError(int code)
{
    slothjson::RSingleValue_int_t body;
    body.value = code;
    post(kConference, RTopic::kConferencesIdStatesServererror, 1, encodedBody(body));
}

void RRtcEngineCallback::OnUserVideoStream(uint64_t userId, int streamId,
                                           VimoroRtc::ZQMediaData data,
                                           VimoroRtc::ZQMediaFormat &format)
{
    if (!m_control)
        return;
    // Raw frames are passed on directly: encoding each picture into a message would cost far too
    // much. The format goes on as the engine's own reference, so changes made to it reach the
    // engine.
    if (RRtcMasterControl *master = m_control->masterCtrl())
        master->OnUserVideoStream(userId, streamId, data, format);
}

void RRtcEngineCallback::onRenderFrame(int termId, int streamId, int mediaType,
                                       const VimoroRtc::VideoFrame &frame)
{
    renderFrame(termId, streamId, mediaType, frame);
}

// Both the observer callback onRenderFrame and the listener registered in the constructor end
// here, so a change of the frame path is made once.
void RRtcEngineCallback::renderFrame(int termId, int streamId, int mediaType,
                                     const VimoroRtc::VideoFrame &frame)
{
    if (!m_control)
        return;
    // The master takes pointers to non-const bytes, hence the casts. No pixels are copied here, so
    // the planes are good only as long as the engine's frame.
    if (RRtcMasterControl *master = m_control->masterCtrl())
        master->onVideoDataRecieved(
            static_cast<uint32_t>(termId), streamId, mediaType,
            const_cast<unsigned char *>(frame.y), const_cast<unsigned char *>(frame.u),
            const_cast<unsigned char *>(frame.v), frame.width, frame.height);
}

// ---- terminal and media states ---------------------------------------------

void RRtcEngineCallback::OnTermAudioRecMute(int termId)
{
    // A key and value pair: kvalue is the terminal, vvalue the audio state, 1 for muted and 2 for
    // unmuted. Terminal 7 muting itself becomes 7 and 1.
    slothjson::RMessageKeyValueType_t body;
    body.kvalue = termId;
    body.vvalue = 1;
    post(kTerminals, RTopic::kTerminalsIdStatesAudio, 1, encodedBody(body));
}

void RRtcEngineCallback::OnTermAudioRecUNMute(int termId)
{
    slothjson::RMessageKeyValueType_t body;
    body.kvalue = termId;
    body.vvalue = 2;
    post(kTerminals, RTopic::kTerminalsIdStatesAudio, 1, encodedBody(body));
}

void RRtcEngineCallback::OnOpenCamera(int userId, const std::list<int> &cameras)
{
    // The engine's int is widened through uint32_t. A direct conversion would extend the sign, so
    // that -1294967296 would become a huge 64-bit id and fail userIdInRange() in place of meaning
    // user 3000000000.
    openCameraOfUser(static_cast<uint32_t>(userId), cameras);
}

// Shared by the camera, stream start and stream unmute events. It takes a user id, unlike
// OnCloseCamera, which expects a terminal id, so callers must not swap the two. An unknown user
// posts nothing.
void RRtcEngineCallback::openCameraOfUser(uint64_t userId, const std::list<int> &cameras)
{
    rtraceLog(2, "RRtcEngineCallback::OnOpenCamera: termId:{0}", userId);
    const uint32_t termId = termIdOfUser(userId);
    if (termId == 0)
        return;
    slothjson::RDeviceStateOptions_t body;
    body.termid = static_cast<int>(termId);
    body.videoids.assign(cameras.begin(), cameras.end());
    // State 2 means open and 1, in OnCloseCamera, closed; videoids lists the sources concerned,
    // not all the cameras the terminal has.
    body.state = 2;
    post(kTerminals, RTopic::kTerminalsIdStatesVideo, 1, encodedBody(body));
}

void RRtcEngineCallback::OnCloseCamera(int termId, const std::list<int> &cameras)
{
    rtraceLog(2, "RRtcEngineCallback::OnCloseCamera: termId:{0}", termId);
    slothjson::RDeviceStateOptions_t body;
    body.termid = termId;
    body.videoids.assign(cameras.begin(), cameras.end());
    body.state = 1;
    post(kTerminals, RTopic::kTerminalsIdStatesVideo, 1, encodedBody(body));
}

void RRtcEngineCallback::OnTermChangeName(int termId, const char *name)
{
    slothjson::RMessageIntString_t body;
    body.ivalue = termId;
    // A null name becomes an empty one, since assigning a null pointer to a string is undefined.
    body.svalue = name ? name : "";
    post(kTerminals, RTopic::kTerminalsIdStatesNickname, 1, encodedBody(body));
}

void RRtcEngineCallback::OnTermHandUp(int termId, bool handUp)
{
    if (!m_control)
        return;
    // Only the hand changes, in one step under the terminal table's lock: the
    // record written back whole lost a mute or a name another thread stored
    // between the read and the write.
    if (RRazUvodaCache *c = cache())
        c->setTermHandup(static_cast<uint32_t>(termId), handUp);
    // Posted even without a cache, but after the cache was updated, so a receiver that looks the
    // terminal up finds the new hand.
    slothjson::RHandOper_t body;
    body.ivalue = termId;
    body.bvalue = handUp;
    // A peer's hand stays the engine's report: taken for the user's own
    // request it would raise the own hand, which the call echoes, for ever.
    post(kTerminals, RTopic::kTerminalsIdStatesHandup, 1, encodedBody(body));
}

void RRtcEngineCallback::onTermSpecialTypeChanged(int termId, int specialType)
{
    rtraceLog(2, "RRtcEngineCallback::onTermSpecialTypeChanged: termId:{0}, specialType:{1}",
              termId, specialType);
    slothjson::RMessageKeyValueType_t body;
    body.kvalue = termId;
    body.vvalue = specialType;
    post(kTerminals, RTopic::kTerminalsIdStatesSpecialtype, 1, encodedBody(body));
}

// These voices already carry terminal ids and an energy, so they are copied without a lookup. An
// empty list is posted too and tells receivers that nobody speaks.
void RRtcEngineCallback::onActiveVoice(std::deque<VimoroRtc::ZQVoiceActiveInfo> voices)
{
    slothjson::RVoiceActives_t body;
    for (const VimoroRtc::ZQVoiceActiveInfo &v : voices) {
        slothjson::RVoiceActive_t one;
        one.talk_id = v.termId;
        one.energy = v.energy;
        body.voice_acives.push_back(one);
    }
    post(kConference, RTopic::kConferencesIdIndexSpeaker, 1, encodedBody(body));
}

// Same message as onActiveVoice, but from user ids and without loudness, so energy is 0
// throughout.
void RRtcEngineCallback::onActiveVoiceUpdate(std::list<uint64_t> userIds)
{
    RRazUvodaCache *c = cache();
    slothjson::RVoiceActives_t body;
    for (uint64_t id : userIds) {
        slothjson::RVoiceActive_t one;
        // An id that cannot be mapped keeps its place with talk_id 0, so the output has as many
        // entries as the input: of the users 5 and 5000000000, the second exceeds 32 bits and
        // becomes 0.
        one.talk_id = c && userIdInRange(id) ? static_cast<int>(c->selectTermIdBySuid(
                                                   static_cast<int>(static_cast<uint32_t>(id))))
                                             : 0;
        one.energy = 0;
        body.voice_acives.push_back(one);
    }
    post(kConference, RTopic::kConferencesIdIndexSpeaker, 1, encodedBody(body));
}

// The user-based audio events are translated and then take the terminal-based path, so both kinds
// produce identical messages. Users the cache cannot place are skipped.
void RRtcEngineCallback::onUserAudioMute(uint64_t userId)
{
    const uint32_t termId = termIdOfUser(userId);
    if (termId != 0)
        OnTermAudioRecMute(static_cast<int>(termId));
}

void RRtcEngineCallback::onUserAudioUnmute(uint64_t userId)
{
    const uint32_t termId = termIdOfUser(userId);
    if (termId != 0)
        OnTermAudioRecUNMute(static_cast<int>(termId));
}

// The profile is ignored: a started stream is reported just as an unmuted one, as an open camera
// whose only source is the stream id.
void RRtcEngineCallback::onUserVideoStart(uint64_t userId, int streamId,
                                          VimoroRtc::ZQVideoProfileType)
{
    openCameraOfUser(userId, {streamId});
}

void RRtcEngineCallback::onUserVideoUnmute(uint64_t userId, int streamId)
{
    openCameraOfUser(userId, {streamId});
}

void RRtcEngineCallback::onUserVideoMute(uint64_t userId, int streamId)
{
    OnCloseCamera(static_cast<int>(termIdOfUser(userId)), {streamId});
}

void RRtcEngineCallback::onUserVideoStop(uint64_t userId, int streamId)
{
    // A closed camera reports as the mute of its stream did.
    const uint32_t termId = termIdOfUser(userId);
    if (termId != 0)
        OnCloseCamera(static_cast<int>(termId), {streamId});
}

void RRtcEngineCallback::onUserScreenStop(uint64_t userId)
{
    // Only a share of a terminal the cache holds can end.
    const uint32_t termId = termIdOfUser(userId);
    if (termId != 0)
        OnRecvDualVideoClose(static_cast<int>(termId));
}

// ---- recording ---------------------------------------------------------------

void RRtcEngineCallback::OnIndTerCRSRecState(int recState,
                                             const VimoroRtc::ZQConferenceAbnormal &error)
{
    // The cache supplies the display name and the start parameters, so without it the state is
    // neither reported nor acted on.
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    slothjson::RRecordState_t body;
    body.recstate = recState;
    body.display = c->selectCompanyInfoRsp().display;
    body.error = RRtcEngineMsgTool::sdkChange_ZQConferenceAbnormal(error);
    post(kTerminals, RTopic::kConferencesIdStatesRecord, 1, encodedBody(body));
    // Any report without the loss code clears the count, so the limit applies to losses in a row
    // and not to the whole conference.
    if (error.errorcode != kRecordLostCode) {
        m_recordRestarts = 0;
        return;
    }
    // Tested before the counter is touched, so a terminal without this role neither restarts the
    // recording nor uses up an attempt.
    if (!RRtcPluginMgr::instance()->getIsChariAndCo())
        return;
    // A service that keeps losing the recording is not asked forever.
    if (m_recordRestarts.fetch_add(1) >= kMaxRecordRestarts) {
        rtraceLog(3, "RRtcEngineCallback::OnIndTerCRSRecState: recording lost again, not "
                     "restarted");
        return;
    }
    // Uses the parameters the cache kept from the start, so the recording resumes with the same
    // settings. The result is not looked at; a further loss comes back as a new report.
    restartRecording(c->recordStartParameters());
}

int RRtcEngineCallback::restartRecording(const VimoroRtc::ZQConferenceCtrlMeetingRecord &parameters)
{
    // A loss reported while the engine goes is not answered with a new
    // wrapper (nor through the one going).
    ZQ::ZQSdk *sdk = ZQ::ZQSdk::live();
    return sdk ? sdk->ConferenceControlInterface()->StartMeetingRecord(parameters) : -1;
}

// ---- messages from other terminals -----------------------------------------

namespace {} // namespace

// The record found must carry the id that was asked for: a blank or different record returned for
// an unknown id does not match and counts as unknown. Both message handlers below use this to drop
// senders that are not in the terminal table.
bool RRtcEngineCallback::isKnownTerminal(int termId) const
{
    if (termId < 1 || !m_control)
        return false;
    RRazUvodaCache *c = cache();
    return c &&
           c->termState(static_cast<unsigned>(termId)).terId() == static_cast<uint32_t>(termId);
}

// Goes to the master control's push and not through handleEngineMessage, which keeps a peer's text
// out of the processing of engine reports.
void RRtcEngineCallback::pushToUi(const slothjson::RMessage_t &msg)
{
    if (RRtcMasterControl *master = m_control ? m_control->masterCtrl() : nullptr)
        master->push_msg(msg);
}

// A list of what is permitted, compared as whole strings: a topic that merely begins like one of
// these is refused, and so is each new topic until it is added here.
bool RRtcEngineCallback::isPeerTopicAllowed(const std::string &endpoint)
{
    // Peers talk to peers: their texts, shown to the user, nothing that
    // sends, sets state, asks the service or configures this program.
    return endpoint == RTopic::kConferencesIdCtrlSendimmsg ||
           endpoint == RTopic::kConferencesIdCtrlSendftpmsg;
}

void RRtcEngineCallback::onRecvIMMessage(int fromTermId, const std::string &message)
{
    // A peer's words are never logged, only their size.
    rtraceLog(2, "RRtcEngineCallback::onRecvIMMessage::start::from_stermid::{0},message:{1} bytes",
              fromTermId, message.size());
    if (m_control) {
        if (isKnownTerminal(fromTermId)) {
            // The body is built here, with the sender id reported by the engine, so the text
            // cannot pass itself off as another terminal's.
            slothjson::RMessageIntString_t body;
            body.ivalue = fromTermId;
            body.svalue = message;
            pushToUi(RMessageTool::make_sdkcallback_msg(RTopic::kConferencesIdCtrlSendimmsg, 1,
                                                        encodedBody(body)));
        } else {
            rtraceLog(3, "RRtcEngineCallback::onRecvIMMessage: unknown sender:{0}", fromTermId);
        }
    }
    rtraceLog(2, "RRtcEngineCallback::onRecvIMMessage::end::fromtermId:{0},message:{1} bytes",
              fromTermId, message.size());
}

// A text takes one of three ways: an envelope with a permitted topic is shown under that topic, an
// envelope with another topic or an unreadable body is logged and not shown, and anything else is
// shown as plain text. "hello" goes the third way, as does JSON without an endpoint.
void RRtcEngineCallback::onRecvConfMessage(int fromTermId, const std::string &text)
{
    if (!m_control)
        return;
    if (!isKnownTerminal(fromTermId)) {
        rtraceLog(3, "RRtcEngineCallback::onRecvConfMessage: unknown sender:{0}, {1} bytes",
                  fromTermId, text.size());
        return;
    }
    slothjson::RMessage_t envelope;
    // The search for a brace is a cheap test that spares ordinary chat lines the parser. The
    // endpoint must be present and not empty, since it decides on the topic afterwards.
    const bool isEnvelope = text.find('{') != std::string::npos &&
                            slothjson::load_from_string(text, envelope) &&
                            envelope.header.has_endpoint && !envelope.header.endpoint.empty();
    if (isEnvelope) {
        slothjson::RMessageIntString_t body;
        if (isPeerTopicAllowed(envelope.header.endpoint) &&
            slothjson::load_from_string(envelope.data, body)) {
            // A peer only informs. Its envelope is shown to the user interface
            // as the push of its topic, naming the peer as the sender whatever
            // the body claims; it never enters the processes that carry out
            // this client's own requests (there the chat topic sends to the
            // whole meeting in our name).
            body.ivalue = fromTermId;
            // Only the topic and the decoded body are reused; the message gets a new header, so
            // nothing else in the peer's header has an effect.
            pushToUi(
                RMessageTool::make_sdkcallback_msg(envelope.header.endpoint, 1, encodedBody(body)));
        } else {
            rtraceLog(3, "RRtcEngineCallback::onRecvConfMessage: topic refused from:{0}, {1} bytes",
                      fromTermId, text.size());
        }
    } else {
        slothjson::RMessageIntString_t body;
        body.ivalue = fromTermId;
        body.svalue = text;
        pushToUi(RMessageTool::make_sdkcallback_msg(RTopic::kConferencesIdCtrlSendftpmsg, 1,
                                                    encodedBody(body)));
    }
    // Reached after each of the three ways above, and with the raw text, not the rebuilt body. The
    // component is optional, hence the test.
    if (RRazUvodaComponent *video = RRtcPluginMgr::instance()->getVideoComponet())
        video->changeCurrentVideoControlCmd(fromTermId, text);
}

// ---- sharing ---------------------------------------------------------------

void RRtcEngineCallback::OnRspSendDualVideo(bool ok, const VimoroRtc::ZQConferenceAbnormal &error)
{
    // The engine's answer to our own start: the conference process moves the
    // own share state on it (running, or back where it was), which the stop
    // and the pause read.
    slothjson::RResult_t body;
    body.isok = ok;
    body.error = RRtcEngineMsgTool::sdkChange_ZQConferenceAbnormal(error);
    post(kConference, RTopic::kConferencesIdStatesApplyshare, 1, encodedBody(body));
}

// Only the kind of share, its audio setting and the watermark flag are carried over; other
// settings in the engine's record do not reach the receivers.
void RRtcEngineCallback::OnRecvDualVideoOpen(int termId,
                                             const VimoroRtc::ZQConfigureDualVideo &config)
{
    slothjson::ROtherTermShare_t body;
    body.termId = termId;
    body.configure.avtype = static_cast<int>(config.avtype);
    body.configure.sharedaudio = static_cast<int>(config.sharedaudio);
    body.isWaterMark = config.isWaterMark;
    post(kConference, RTopic::kConferencesIdStatesOthershare, 1, encodedBody(body));
}

void RRtcEngineCallback::OnRecvDualVideoClose(int termId)
{
    slothjson::RSingleValue_int_t body;
    body.value = termId;
    post(kConference, RTopic::kConferencesIdStatesOtherstopshare, 1, encodedBody(body));
}

// Acts only in projector state 2 and asks for state 4. In the message kvalue is the new state and
// vvalue the one just found, here 4 and 2. A second pause finds state 4 once the first has been
// applied, and posts nothing.
void RRtcEngineCallback::OnRecvDualVideoPause(int termId)
{
    rtraceLog(2, "RRtcEngineCallback::OnRecvDualVideoPause:dualvideo_pause_stermid:{0}", termId);
    RRazUvodaCache *c = cache();
    if (!c || c->infoTable()->selectProjectorState() != 2)
        return;
    slothjson::RMessageKeyValueType_t body;
    body.kvalue = 4;
    body.vvalue = 2;
    post(kConference, RTopic::kConferencesIdStatesProjector, 1, encodedBody(body));
}

// The mirror of the pause: only state 4 goes back to 2, so a resume without a pause before it has
// no effect. OnRspConfStatus relies on this when it replays a running share.
void RRtcEngineCallback::OnRecvDualVideoResume(int termId)
{
    rtraceLog(2, "RRtcEngineCallback::OnRecvDualVideoResume:dualvideo_resume_stermid:{0}", termId);
    RRazUvodaCache *c = cache();
    if (!c || c->infoTable()->selectProjectorState() != 4)
        return;
    slothjson::RMessageKeyValueType_t body;
    body.kvalue = 2;
    body.vvalue = 4;
    post(kConference, RTopic::kConferencesIdStatesProjector, 1, encodedBody(body));
}

// Posted without comparing it to an earlier value, so receivers have to accept the same permission
// more than once.
void RRtcEngineCallback::onShareMarkChanged(bool allowed)
{
    slothjson::RSingleValue_bool_t body;
    body.value = allowed;
    post(kConference, RTopic::kConferencesIdStatesMarkChanged, 1, encodedBody(body));
}

} // namespace Zq::RRtc
