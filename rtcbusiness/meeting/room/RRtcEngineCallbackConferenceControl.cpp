// The engine callback's conference-wide states that the chair or the
// service changes: conference mode, lock, forced and global mute, the
// hand-up permission and the lowering of every hand, the filter of
// terminals without video, roll call and its results, the automatic
// polling lists, and the lock of a terminal's videos.
// Each becomes the message of its topic; the conference processors keep the
// state in the cache and tell the user interface.

#include "messages/RFilterNoVideo_t.h"
#include "messages/RHandOper_t.h"
#include "messages/RLockVideoOptions_t.h"
#include "messages/RRollCallTermResult_t.h"
#include "messages/RRtcRollCallStateOption_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RSingleValue_int_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallback.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallbackBodies.h"
#include "rtcbusiness/shared/components/RRtcEngineMsgTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

namespace Zq::RRtc {

namespace {

using namespace EngineCallbackBodies;

// Encodes a lone flag, so that the lock, both mutes and the roll call broadcast share one body
// shape and differ only in topic and header kind.
std::string boolBody(bool value)
{
    slothjson::RSingleValue_bool_t body;
    body.value = value;
    return encodedBody(body);
}

// Serves both lock and unlock. They go out on the same topic, so islock is what tells a receiver
// which of the two happened.
slothjson::RLockVideoOptions_t lockOptions(int termId, const std::list<int> &videoIds, bool lock)
{
    slothjson::RLockVideoOptions_t body;
    body.termid = termId;
    body.videoids.assign(videoIds.begin(), videoIds.end());
    body.islock = lock;
    return body;
}

} // namespace

// The mode number is passed on as given; what it means is left to the receivers of the topic.
void RRtcEngineCallback::OnChangeConfMode(int mode)
{
    rtraceLog(2, "RRtcEngineCallback::OnChangeConfMode:newconfmode:{0}", mode);
    slothjson::RSingleValue_int_t body;
    body.value = mode;
    post(kConference, RTopic::kConferencesIdStatesConfmode, 1, encodedBody(body));
}

void RRtcEngineCallback::OnLockConf(bool locked)
{
    post(kConference, RTopic::kConferencesIdStatesLockconf, 1, boolBody(locked));
}

// The header kind is terminals although the topic belongs to the conferences, as for the mute of
// all terminals below. Kind and topic are chosen separately, so one must not be derived from the
// other.
void RRtcEngineCallback::OnConfForceMute(bool forced)
{
    post(kTerminals, RTopic::kConferencesIdStatesForcemute, 1, boolBody(forced));
}

void RRtcEngineCallback::OnMuteAudioAllTermNotify(bool muted)
{
    post(kTerminals, RTopic::kConferencesIdStatesAllmute, 1, boolBody(muted));
}

void RRtcEngineCallback::OnIndPermissionHandUp(bool granted)
{
    rtraceLog(2, "RRtcEngineCallback::OnIndPermissionHandUp isok:{0}", granted);
    slothjson::RHandOper_t body;
    // The integer half of the record is fixed at 0 here; the permission itself travels in bvalue.
    body.ivalue = 0;
    body.bvalue = granted;
    post(kTerminals, RTopic::kTerminalsIdStatesHandupRespones, 1, encodedBody(body));
}

void RRtcEngineCallback::OnIndTerPutAllHandDown()
{
    rtraceLog(2, "RRtcEngineCallback::OnIndTerPutAllHandDown ");
    // The event has no parameters, so the message carries no record and receivers have to act on
    // the topic alone.
    post(kTerminals, RTopic::kTerminalsIdStatesAllhanddown, 1, std::string());
}

void RRtcEngineCallback::OnIndFilterNoVideo(int state)
{
    rtraceLog(2, "RRtcEngineCallback::OnIndFilterNoVideo, state:{0}", state);
    slothjson::RFilterNoVideo_t body;
    // Only state 1 turns the filter on. With 0, 2 or a negative number the message says false, so
    // an unknown state switches the filter off.
    body.isfilterNoVideo = state == 1;
    post(kConference, RTopic::kLayoutsIdFilter, 1, encodedBody(body));
}

void RRtcEngineCallback::OnIndTerRollCallBroadcast(bool broadcast)
{
    rtraceLog(2, "RRtcEngineCallback::OnIndTerRollCallBroadcast::isbroadcast:{0}", broadcast);
    post(kConference, RTopic::kConferencesIdRollcallstatesBroadcast, 1, boolBody(broadcast));
}

void RRtcEngineCallback::OnIndTerModifyConfRollCallList(int, const VimoroRtc::ZQRollCallInfo &) {}

// Goes through the same conversion as OnIndRollCallTerResult, so a terminal has the same shape
// when it is called and when its result arrives.
void RRtcEngineCallback::OnIndRollCallTer(const VimoroRtc::ZQRollCallTerInfo &terminal)
{
    rtraceLog(2, "RRtcEngineCallback::OnIndRollCallTer::termid:{0},tername:{1}",
              terminal.terinfo.termid, terminal.terinfo.term_name);
    post(kConference, RTopic::kConferencesIdRollcallstatesTerminal, 1,
         encodedBody(RRtcEngineMsgTool::sdkChange__RollCallTermOption(terminal)));
}

// Reports a roll call's start or stop together with its outcome. A failure is posted too, with the
// flags as received, so receivers must look at the result before they rely on the options.
void RRtcEngineCallback::OnIndTerConfRollCallState(bool isRollCall, bool isBroadcast,
                                                   int mainTermId,
                                                   const VimoroRtc::ZQConferenceAbnormal &error)
{
    rtraceLog(2,
              "RRtcEngineCallback::OnIndTerConfRollCallState::isrollcall:{0},isbroadcast:{1},"
              "maintermid{2},error:{3}",
              isRollCall, isBroadcast, mainTermId, error.errorcode);
    slothjson::RRtcRollCallStateOption_t body;
    body.rollcalloption.isrollcall = isRollCall;
    body.rollcalloption.isbroadcast = isBroadcast;
    body.rollcalloption.maintermid = mainTermId;
    // Success is not reported separately and is derived from the error code: 0 gives isok true,
    // any other code gives false. The converted error is attached in both cases.
    body.result.isok = error.errorcode == 0;
    body.result.error = RRtcEngineMsgTool::sdkChange_ZQConferenceAbnormal(error);
    post(kConference, RTopic::kConferencesIdRollcallstatesStartup, 1, encodedBody(body));
}

// Unlike the startup message this one has no result part: the body is just the converted status,
// on a topic of its own.
void RRtcEngineCallback::OnRspConfRollCallInfoStatus(const VimoroRtc::ZQConfRollCallStatus &status)
{
    rtraceLog(2,
              "RRtcEngineCallback::OnRspConfRollCallInfoStatus::isrollcall:{0},isbroadcast:{1},"
              "maintermid:{2}",
              status.isrollcall, status.isbroadcast, status.maintermid);
    post(kConference, RTopic::kConferencesIdRollcallstates, 1,
         encodedBody(RRtcEngineMsgTool::sdkChange__RollCallStatusInfo(status)));
}

void RRtcEngineCallback::OnIndRollCallTerResult(const VimoroRtc::ZQRollCallTerInfo &terminal,
                                                bool passed)
{
    rtraceLog(2, "RRtcEngineCallback::OnIndRollCallTerResult::termid:{0},tername:{1},ispass:{2}",
              terminal.terinfo.termid, terminal.terinfo.term_name, passed);
    slothjson::RRollCallTermResult_t body;
    // A pass is sent as 1 and a miss as 2. The record holds a list of terminals, but each report
    // fills it with exactly one.
    body.type = passed ? 1 : 2;
    body.rollcallterms.push_back(RRtcEngineMsgTool::sdkChange__RollCallTermOption(terminal));
    post(kConference, RTopic::kConferencesIdRollcallstatesTerminalResult, 1, encodedBody(body));
}

// All tables travel in one message. An empty list is posted as well, so receivers have to cope
// with a poll list without entries.
void RRtcEngineCallback::OnIndTerAutoPollInfoTable(
    const std::list<VimoroRtc::ZQAutoPollInfoTable> &tables)
{
    rtraceLog(2, "RRtcEngineCallback::OnIndTerAutoPollInfoTable::size:{0}", tables.size());
    post(kConference, RTopic::kEpLayoutLayoutsPollList, 1,
         encodedBody(RRtcEngineMsgTool::sdkChange__PollList(tables)));
}

// The ids are sent as given, and an empty video list is posted too, with an empty videoids.
void RRtcEngineCallback::onLockVideo(int termId, const std::list<int> &videoIds)
{
    post(kConference, RTopic::kConferencesIdIndexFocus, 1,
         encodedBody(lockOptions(termId, videoIds, true)));
}

void RRtcEngineCallback::onUnLockVideo(int termId, const std::list<int> &videoIds)
{
    // An unlock needs a real terminal: ids of 0 or below are dropped without a message. For
    // example, terminal 5 with videos 1 and 2 posts termid 5, videoids 1 and 2, and islock false,
    // while terminal 0 posts nothing.
    if (termId < 1)
        return;
    post(kConference, RTopic::kConferencesIdIndexFocus, 1,
         encodedBody(lockOptions(termId, videoIds, false)));
}

} // namespace Zq::RRtc
