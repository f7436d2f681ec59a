// The conference process's share rows: the own dual-video share (start,
// pause and resume, stop), the answer to another terminal's request, and the
// share states the engine reports for other terminals. Every change of a
// share state is told to the facade on the room's share topic.

#include "messages/RMessageBoolString_t.h"
#include "messages/RMessageKeyValueType_t.h"
#include "messages/ROtherTermShare_t.h"
#include "messages/RResult_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RStartScreenShare_t.h"
#include "messages/RUserShareOperate_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq::RRtc {

using P = RRtcConferenceProcess;
using RMessage::RMessageTool;

namespace {

// Own share states of the cache.
constexpr int kNoShare = 0;
// Sharing and paused are the two states the pause handler acts on; it moves the share from one to
// the other.
constexpr int kSharing = 2;
// Written when the engine does not accept the start call, before any answer from the room.
constexpr int kStartRefused = 3;
constexpr int kPaused = 4;

template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

slothjson::RMessageResponse_t engineError(const slothjson::RMessage_t &msg, const char *call)
{
    return RMessageTool::make_error_response(msg, RMessage::eRtcEngine, 1, call, std::string());
}

slothjson::RMessageResponse_t ok(const slothjson::RMessage_t &msg)
{
    return RMessageTool::make_code_response(msg, RMessage::eNoError, std::string());
}

// Fills only the three fields common to share events. Callers that need a description or the
// share's configuration set them on the returned record before sending it.
slothjson::RUserShareOperate_t shareEvent(int userId, int operate, int code)
{
    slothjson::RUserShareOperate_t event;
    event.userId = userId;
    event.shareoperate = operate;
    event.code = code;
    return event;
}

} // namespace

void P::notifyShare(const slothjson::RUserShareOperate_t &event)
{
    notify_davevo_subscribers(RTopic::kRoomShare, encoded(event));
}

// Records who shares, with 0 meaning nobody, and passes the raw message body to the mode manager
// only if the sharer differs from before. Setting terminal 7 twice therefore updates the mode
// once. The master control and its cache are used unchecked, so callers must have tested both
// first.
void P::changeSharer(std::uint32_t termId, const std::string &data)
{
    RRazUvodaCache *c = masterControl()->cache();
    const std::uint32_t before = c->selectConfTermIdByType(Zq::eTerminalType_Sharer);
    if (termId == 0)
        c->removeConfTermIdByType(Zq::eTerminalType_Sharer);
    else
        c->updateConfTermIdByType(Zq::eTerminalType_Sharer, termId);
    if (before != termId)
        if (RRtcModeManagerSeam *modes = masterControl()->getModeMgr())
            modes->updateShareState(data, false);
}

// Goes through the conference-state manager when there is one and writes the cache directly
// otherwise, so the state is kept in either case.
void P::setProjector(int state)
{
    if (RRtcConfStateMgrBusiness *conf = confMgr())
        conf->setProjectorState(state, false);
    else if (RRazUvodaCache *c = masterControl()->cache())
        c->updateProjectorState(state);
}

// ---- requests of the facade -----------------------------------------------------

slothjson::RMessageResponse_t P::update_conference_apply_share(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    slothjson::RStartScreenShare_t request;
    // A body that does not decode starts nothing.
    if (!c || !slothjson::load_from_string(msg->data, request))
        return RMessageTool::paramerror_result(*msg);
    RRtcConferenceEngine *engine = masterControl()->conferenceEngine();
    VimoroRtc::ZQConfigureDualVideo config;
    config.avtype = static_cast<std::uint32_t>(request.configure.avtype);
    config.sharedaudio = static_cast<std::uint32_t>(request.configure.sharedaudio);
    const bool video = request.screenname == "video";
    // A missing engine counts as a failed call through the -1, so both cases take the error path
    // below.
    const int result = engine ? engine->StartSendDualVideo(0, video, config) : -1;
    rtraceLog(2,
              "RRtcConferenceProcess::update_conference_apply_share:StartSendDualVideo:result:{0}, "
              "avtype:{1}, sharedaudio:{2}",
              result, config.avtype, config.sharedaudio);
    if (result != 0) {
        // On failure only the state changes; the share mode, screen name and sound settings of an
        // earlier share stay as they were.
        c->updateProjectorState(kStartRefused);
        return engineError(*msg, "StartSendDualVideo");
    }
    c->updateShareMode(static_cast<Zq::eRtcMode>(request.mode));
    c->updateShareScreenName(request.screenname);
    c->modifyConfStatus([&request](Zq::RRtcConfStatus &status) {
        status.setAvType(request.configure.avtype);
        status.setSharedAudio(request.configure.sharedaudio);
    });
    // A share with video or its sound goes at a film's rate, a still
    // screen's at a lower one.
    if (RRtcVideoProcessSeam *video = masterControl()->getVideoProcess())
        video->setSecondTargetFrameRate(
            request.configure.avtype == 1 || request.configure.sharedaudio == 1 ? 24 : 10);
    // Success means only that the engine took the request. The sharer and the sharing state are
    // set later, when the applyshare answer reaches share_state.
    return ok(*msg);
}

slothjson::RMessageResponse_t P::update_conference_stop_share(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    if (!c)
        return RMessageTool::paramerror_result(*msg);
    // With no own share running, a stop is answered as done without calling the engine, so
    // repeating it does no harm.
    if (!c->isProjector())
        return ok(*msg);
    RRtcConferenceEngine *engine = masterControl()->conferenceEngine();
    const int result = engine ? engine->StopSendDualVideo() : -1;
    rtraceLog(2, "RRtcConferenceProcess::update_conference_stop_share:StopSendDualVideo:result:{0}",
              result);
    if (result != 0)
        return engineError(*msg, "StopSendDualVideo");
    // The cached share is cleared only after the engine has accepted the stop. On an error the
    // sharer, state, mode and name all remain.
    changeSharer(0, msg->data);
    setProjector(kNoShare);
    c->updateMeetingShareMarkState(false);
    c->updateShareMode(static_cast<Zq::eRtcMode>(-1));
    c->updateShareScreenName(std::string());
    return ok(*msg);
}

slothjson::RMessageResponse_t P::update_conference_pause_share(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    if (!c)
        return RMessageTool::paramerror_result(*msg);
    const int state = c->selectProjectorState();
    // In states other than sharing or paused there is nothing to toggle, and the request is
    // answered as done.
    if (state != kSharing && state != kPaused)
        return ok(*msg);
    RRtcConferenceEngine *engine = masterControl()->conferenceEngine();
    if (!engine)
        return engineError(*msg, state == kSharing ? "PauseSendDualVideo" : "ResumeSendDualVideo");
    // One handler serves both directions: state 2 leads to a pause and state 4 to a resume. The
    // request's body is not read.
    const bool pause = state == kSharing;
    // Sent before the change itself, and not taken back if the change then fails.
    engine->RunningStatusNotify(1, pause ? 4 : 3, "11");
    VimoroRtc::ZQConfigureDualVideo config;
    // The configuration is rebuilt from the cache, so the type kept at the start and the current
    // mark setting go along with the pause flag.
    config.avtype = static_cast<std::uint32_t>(c->selectConfStatus().avType());
    config.isPauseSendDualVideo = pause;
    config.isAllowMark = c->selectMeetingShareMarkState();
    const int result = engine->ChangeSendDualVideoStatus(config);
    rtraceLog(2,
              pause ? "RRtcConferenceProcess::update_conference_pause_share:PauseSendDualVideo:"
                      "result:{0}"
                    : "RRtcConferenceProcess::update_conference_pause_share:ResumeSendDualVideo:"
                      "result:{0}",
              result);
    if (result != 0)
        return engineError(*msg, pause ? "PauseSendDualVideo" : "ResumeSendDualVideo");
    // The state may have moved during the engine call, so it is written only if it is still the
    // one read at the start. If a stop has set it to 0 meanwhile, a late pause does not turn it
    // into 4.
    if (c->selectProjectorState() == state)
        setProjector(pause ? kPaused : kSharing);
    return ok(*msg);
}

slothjson::RMessageResponse_t P::update_conference_repaly_share(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    slothjson::RMessageBoolString_t answer;
    if (!c || !slothjson::load_from_string(msg->data, answer))
        return RMessageTool::paramerror_result(*msg);
    RRtcConferenceEngine *engine = masterControl()->conferenceEngine();
    // This terminal was stored by share_state when the other terminal's request came in. The
    // facade's answer does not name it, so a newer request replaces the one being answered.
    const std::uint32_t asking = c->selectConfTermIdByType(Zq::eTerminalType_ShareApplicant);
    const int result =
        engine ? engine->RspSendDualVideoProxy(asking, answer.kvalue, answer.vvalue) : -1;
    rtraceLog(2,
              "RRtcConferenceProcess::update_conference_repaly_share:RspSendDualVideoProxy:"
              "result:{0}",
              result);
    if (result != 0)
        return engineError(*msg, "RspSendDualVideoProxy");
    return ok(*msg);
}

// ---- share states the engine reports ------------------------------------------

slothjson::RMessageResponse_t P::share_state(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    if (!c)
        return RMessageTool::paramerror_result(*msg);
    // The endpoint picks the branch. A branch decodes its body before it changes anything, so a
    // bad body gets a parameter error and leaves the cache as it was.
    const std::string &e = msg->header.endpoint;
    if (e == RTopic::kConferencesIdStatesApplyshare) {
        slothjson::RResult_t answer;
        if (!slothjson::load_from_string(msg->data, answer))
            return RMessageTool::paramerror_result(*msg);
        const std::uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
        // Events to the facade name users while the cache tracks terminals, hence the lookup. The
        // code comes from the answer and may be corrected below.
        slothjson::RUserShareOperate_t event =
            shareEvent(c->selectSuidByTerminalId(own), 1, answer.error.cur_error);
        const int state = c->selectProjectorState();
        if (answer.isok) {
            changeSharer(own, msg->data);
            setProjector(kSharing);
        } else {
            // The refused start goes back to where it was.
            const int back = state == 1               ? kNoShare
                             : state == 5             ? kPaused
                             : state == kStartRefused ? kSharing
                                                      : state;
            setProjector(back);
            // A refusal that carries code 0 would read as a success, so it is sent as -1 with the
            // brief reason. A nonzero code goes out unchanged and without the description.
            if (event.code == 0) {
                event.code = -1;
                event.des = answer.error.brief_reason;
            }
        }
        notifyShare(event);
        postRequest(*msg);
        return ok(*msg);
    }
    if (e == RTopic::kConferencesIdStatesOtherapplyshare) {
        slothjson::RSingleValue_int_t asking;
        // Ids below 1 are refused, which also keeps the cast below from wrapping a negative
        // number.
        if (!slothjson::load_from_string(msg->data, asking) || asking.value < 1)
            return RMessageTool::paramerror_result(*msg);
        c->updateConfTermIdByType(Zq::eTerminalType_ShareApplicant,
                                  static_cast<std::uint32_t>(asking.value));
        notifyShare(shareEvent(asking.value, 6, 100));
        postRequest(*msg);
        return ok(*msg);
    }
    if (e == RTopic::kConferencesIdStatesOthershare) {
        slothjson::ROtherTermShare_t share;
        if (!slothjson::load_from_string(msg->data, share) || share.termId < 1)
            return RMessageTool::paramerror_result(*msg);
        // The share's type, sound and watermark are stored before the state and sharer change, so
        // that whatever those changes set off finds the new values in the cache.
        c->modifyConfStatus([&share](Zq::RRtcConfStatus &status) {
            status.setAvType(share.configure.avtype);
            status.setSharedAudio(share.configure.sharedaudio);
            status.setWaterMarkValue(share.isWaterMark);
        });
        c->updateROtherTermShareInfo(share);
        setProjector(kSharing);
        changeSharer(static_cast<std::uint32_t>(share.termId), msg->data);
        postRequest(*msg);
        // Built separately from the report because the facade needs the user's id, plus the type,
        // sound and watermark copied in below.
        slothjson::RUserShareOperate_t event =
            shareEvent(c->selectSuidByTerminalId(static_cast<std::uint32_t>(share.termId)), 7, 100);
        event.configure.avtype = share.configure.avtype;
        event.configure.sharedaudio = share.configure.sharedaudio;
        event.configure.isWaterMark = share.isWaterMark;
        notifyShare(event);
        return ok(*msg);
    }
    if (e == RTopic::kConferencesIdStatesOtherstopshare) {
        slothjson::RSingleValue_int_t stopped;
        if (!slothjson::load_from_string(msg->data, stopped))
            return RMessageTool::paramerror_result(*msg);
        setProjector(kNoShare);
        // Clears the sharer whoever the report names. The id in the report matters only for the
        // event further down.
        changeSharer(0, msg->data);
        postRequest(*msg);
        c->updateMeetingShareMarkState(false);
        // The engine names the terminal; the views know the user. Our own
        // share's end is told by the engine's termination report.
        const auto term = static_cast<std::uint32_t>(stopped.value);
        // With own terminal 7, a report of 7 sends no event and one of 9 does. A value of 0 or
        // less names no terminal and is sent too.
        if (stopped.value <= 0 || term != c->selectConfTermIdByType(Zq::eTerminalType_Own)) {
            // If no user is found for the terminal, the terminal's number goes out instead: 9 with
            // no known user is reported as 9.
            const int user = stopped.value > 0 ? c->selectSuidByTerminalId(term) : 0;
            notifyShare(shareEvent(user > 0 ? user : stopped.value, 2, 100));
        }
        return ok(*msg);
    }
    if (e == RTopic::kConferencesIdStatesCasprojector) {
        slothjson::RMessageKeyValueType_t change;
        if (!slothjson::load_from_string(msg->data, change))
            return RMessageTool::paramerror_result(*msg);
        // Writes the cache directly instead of calling setProjector, so the conference-state
        // manager is not involved and the sharer stays the same.
        c->updateProjectorState(change.kvalue);
        postRequest(*msg);
        // State 2 is told as operation 4, state 4 as operation 3 and other states as 0. No user is
        // named, so the id is 0.
        notifyShare(shareEvent(0, change.kvalue == 2 ? 4 : change.kvalue == 4 ? 3 : 0, 0));
        return ok(*msg);
    }
    // Every topic the tables give this handler is taken above.
    return unable(msg);
}

} // namespace Zq::RRtc
