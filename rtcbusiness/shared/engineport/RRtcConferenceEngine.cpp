/*
 * Supplies the conference engine's default answers for when no engine does the work. Each call
 * ignores its arguments, keeps no state and returns -1, so the calls can come in any order and
 * from any thread with the same result. The arguments are passed by value or as const, so the
 * returned number is the only thing a caller gets back.
 */
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"

namespace Zq::RRtc {

namespace {
// The same value that RRtcEngineBridge's setAudioNsStatus() and networkQuality() return without an
// engine, where 0 means that the engine took the call.
constexpr int kNoEngine = -1;
} // namespace

RRtcConferenceEngine::~RRtcConferenceEngine() = default;

int RRtcConferenceEngine::setMediaControllerInfo(const std::string &)
{
    return kNoEngine;
}
// No join is begun or remembered, so a later ExitConf() answers exactly as it would have without
// this call.
int RRtcConferenceEngine::joinConference(const std::string &, bool)
{
    return kNoEngine;
}
int RRtcConferenceEngine::SetApmKeyContent(const std::string &)
{
    return kNoEngine;
}
int RRtcConferenceEngine::ReqJoinConf(const std::string &)
{
    return kNoEngine;
}
int RRtcConferenceEngine::ReqJoinCAS(const std::string &)
{
    return kNoEngine;
}
int RRtcConferenceEngine::ExitConf(const std::string &)
{
    return kNoEngine;
}
int RRtcConferenceEngine::ExitCAS(const std::string &)
{
    return kNoEngine;
}
// The argument array is not read, so neither its count nor its pointers matter here.
int RRtcConferenceEngine::setCommandLine(int, const char *const *)
{
    return kNoEngine;
}
int RRtcConferenceEngine::setVideoSources(std::uint32_t, const std::vector<int> &)
{
    return kNoEngine;
}
int RRtcConferenceEngine::ChairEndConf()
{
    return kNoEngine;
}
// An empty list and a full one get the same answer, as nothing looks at the ids.
int RRtcConferenceEngine::DropTerm(const std::vector<int> &, int)
{
    return kNoEngine;
}
int RRtcConferenceEngine::MasterTransfer(std::uint32_t)
{
    return kNoEngine;
}
int RRtcConferenceEngine::SetCallWaitingState(bool, bool)
{
    return kNoEngine;
}
// Muting and unmuting both return -1 and record nothing, so a caller cannot take the request as a
// change of state.
int RRtcConferenceEngine::MuteVideo(std::uint32_t, const std::list<int> &)
{
    return kNoEngine;
}
int RRtcConferenceEngine::UnMuteVideo(std::uint32_t, const std::list<int> &)
{
    return kNoEngine;
}
// A request for lists also ends with the returned number; no list is delivered from here.
int RRtcConferenceEngine::ReqConfGroupMeetingRoomsTerLists(
    const std::list<VimoroRtc::GroupMeetingRoomInfo> &)
{
    return kNoEngine;
}
int RRtcConferenceEngine::SetTerJoinGroupMeetingRoom(
    const VimoroRtc::ZQConferenceCtrlGroupMeetingRoomMove &)
{
    return kNoEngine;
}
int RRtcConferenceEngine::CtrlTerExitGroupMeetingRoom(
    const VimoroRtc::ZQConferenceCtrlExitGroupMeetingRoom &)
{
    return kNoEngine;
}
int RRtcConferenceEngine::TermSelfExitGroupMeetingRoom(
    const VimoroRtc::ZQConferenceCtrlSelfExitGroupMeetingRoom &)
{
    return kNoEngine;
}
int RRtcConferenceEngine::ReqConfGroupMeetingRoomTerLists(const std::string &, std::int64_t, int,
                                                          int)
{
    return kNoEngine;
}
// Returns the literal -1 instead of kNoEngine, so a change to the constant does not reach this
// method.
int RRtcConferenceEngine::ReqZQConfStatus(int)
{
    return -1;
}

int RRtcConferenceEngine::EnableReqConfTermList()
{
    return kNoEngine;
}
int RRtcConferenceEngine::LockConf(bool)
{
    return kNoEngine;
}
int RRtcConferenceEngine::HandUp(bool)
{
    return kNoEngine;
}
// The flag makes no difference: true and false both give -1.
int RRtcConferenceEngine::MuteAudio(std::uint32_t, bool)
{
    return kNoEngine;
}
int RRtcConferenceEngine::RspWhoHandUp(std::uint32_t, bool)
{
    return kNoEngine;
}
int RRtcConferenceEngine::PutAllHandDown()
{
    return kNoEngine;
}
int RRtcConferenceEngine::ChangeTermName(const std::string &)
{
    return kNoEngine;
}
int RRtcConferenceEngine::ReqZQLayoutInfo(int, int)
{
    return kNoEngine;
}
int RRtcConferenceEngine::ChangeConfMode(int, int)
{
    return kNoEngine;
}
int RRtcConferenceEngine::ChangeFilterNoVideo(bool)
{
    return kNoEngine;
}
// Starting and stopping a recording, like the live pair below, are independent here: a stop
// without a start gives the same -1 as one after it.
int RRtcConferenceEngine::StartMeetingRecord(const VimoroRtc::ZQConferenceCtrlMeetingRecord &)
{
    return kNoEngine;
}
int RRtcConferenceEngine::StopMeetingRecord(const VimoroRtc::ZQConferenceCtrlMeetingRecord &)
{
    return kNoEngine;
}
int RRtcConferenceEngine::StartMeetingLive(const VimoroRtc::ZQConferenceCtrlStartMeetingLive &)
{
    return kNoEngine;
}
int RRtcConferenceEngine::StopMeetingLive(const VimoroRtc::ZQConferenceCtrlStopMeetingLive &)
{
    return kNoEngine;
}
int RRtcConferenceEngine::SendTermsMessage(const std::list<int> &, const std::string &)
{
    return kNoEngine;
}
int RRtcConferenceEngine::LockVideo(std::uint32_t, const std::list<int> &)
{
    return kNoEngine;
}
int RRtcConferenceEngine::UnLockVideo(std::uint32_t, const std::list<int> &)
{
    return kNoEngine;
}
int RRtcConferenceEngine::MuteAudioAllTerm(bool)
{
    return kNoEngine;
}
int RRtcConferenceEngine::ForceMuteAudio(bool)
{
    return kNoEngine;
}
// The dual-video settings are neither copied nor kept, so the caller's object may go away right
// after the call.
int RRtcConferenceEngine::StartSendDualVideo(int, bool, const VimoroRtc::ZQConfigureDualVideo &)
{
    return kNoEngine;
}
int RRtcConferenceEngine::StopSendDualVideo()
{
    return kNoEngine;
}
int RRtcConferenceEngine::ChangeSendDualVideoStatus(const VimoroRtc::ZQConfigureDualVideo &)
{
    return kNoEngine;
}
int RRtcConferenceEngine::RspSendDualVideoProxy(std::uint32_t, bool, const std::string &)
{
    return kNoEngine;
}
int RRtcConferenceEngine::RunningStatusNotify(int, int, const std::string &)
{
    return kNoEngine;
}

// The list of ids is not stored, so repeated calls do not add up.
int RRtcConferenceEngine::CmdSetCoHosts(int, const std::list<unsigned> &)
{
    return kNoEngine;
}

int RRtcConferenceEngine::ChangeConfShareProperties(int, const VimoroRtc::ZQConfigureDualVideo &)
{
    return kNoEngine;
}

int RRtcConferenceEngine::CmdStopSendShareDualVideo(std::uint32_t)
{
    return kNoEngine;
}

int RRtcConferenceEngine::AddSubtitle(const std::string &, const VimoroRtc::SubtitleInfo &)
{
    return kNoEngine;
}

int RRtcConferenceEngine::StopSubtitle()
{
    return kNoEngine;
}

// Enabling the indication sets nothing up here, and no indication follows from this body; the same
// holds for the sending side below.
int RRtcConferenceEngine::EnableRecvStreamInfoIndication(int)
{
    return kNoEngine;
}

int RRtcConferenceEngine::EnableSendStreamInfoIndication(int)
{
    return kNoEngine;
}

} // namespace Zq::RRtc
