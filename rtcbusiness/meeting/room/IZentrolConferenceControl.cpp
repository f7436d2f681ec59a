/*
 * Passes conference-control commands to the room-control manager of the bound engine and returns
 * its code, or -1 when either is missing. The manager is fetched through room() on each call, so
 * no manager pointer is kept that could go stale after a new bind(). A few short overloads build
 * the control record from a plain value and then call the overload that takes the record, so both
 * forms share one path. Operations without a counterpart in the engine answer -1 and touch
 * nothing.
 */
#include "rtcbusiness/meeting/room/IZentrolConferenceControl.h"

#include "rtcengine/managers/ZQRoomControlMgr.h"
#include "rtcenginesdk/Zentrol.h"

namespace ZQ {

using namespace VimoroRtc;

// Both a missing engine and a missing manager come out as null, which ZQ_ROOM_CALL turns into -1.
// The engine pointer is read once, so the test and the use agree even while bind() runs elsewhere.
ZQRoomControlMgr *IZentrolConferenceControl::room() const
{
    Zentrol *engine = m_engine.load();
    return engine ? engine->getRoomControlMgr() : nullptr;
}

// The argument is pasted behind `r->`, so LockVideo(ctrl) inside LockVideo() is the manager's
// member and not a recursion. The macro returns on both paths and therefore has to end the method.
// It evaluates its arguments only when there is a manager.
#define ZQ_ROOM_CALL(call)                                                                         \
    do {                                                                                           \
        ZQRoomControlMgr *r = room();                                                              \
        return r ? r->call : -1;                                                                   \
    } while (0)

int IZentrolConferenceControl::EnableReqConfTermList()
{
    ZQ_ROOM_CALL(EnableReqConfTermList());
}

int IZentrolConferenceControl::MasterTransfer(const ZQConferenceCtrlMasterTransfer &ctrl)
{
    ZQ_ROOM_CALL(MasterTransfer(ctrl));
}

// Shorthand that fills the record and calls the record overload: MasterTransfer(7) sends
// newchairtermid 7 with value 1. That overload is virtual, so a derived class that overrides it
// also receives the calls made through this one.
int IZentrolConferenceControl::MasterTransfer(int termId)
{
    ZQConferenceCtrlMasterTransfer ctrl;
    ctrl.newchairtermid = termId;
    ctrl.value = 1;
    return MasterTransfer(ctrl);
}

int IZentrolConferenceControl::LockVideo(const ZQConferenceCtrlLockVideo &ctrl)
{
    ZQ_ROOM_CALL(LockVideo(ctrl));
}

int IZentrolConferenceControl::UnLockVideo(const ZQConferenceCtrlLockVideo &ctrl)
{
    ZQ_ROOM_CALL(UnLockVideo(ctrl));
}

int IZentrolConferenceControl::ChairEndConf()
{
    return -1;
}

int IZentrolConferenceControl::MuteAudioAllTerm(const ZQConferenceCtrlMuteAudioAllTerm &ctrl)
{
    ZQ_ROOM_CALL(MuteAudioAllTerm(ctrl));
}

// The flag becomes the number the record holds, true 1 and false 0, while value is 1 in both
// cases. Unmuting everyone is therefore the same command with is_mute 0, not a separate one.
int IZentrolConferenceControl::MuteAudioAllTerm(bool mute)
{
    ZQConferenceCtrlMuteAudioAllTerm ctrl;
    ctrl.is_mute = mute ? 1 : 0;
    ctrl.value = 1;
    return MuteAudioAllTerm(ctrl);
}

int IZentrolConferenceControl::LockConf(const ZQConferenceCtrlLockConf &ctrl)
{
    ZQ_ROOM_CALL(LockConf(ctrl));
}

// One command serves both directions: is_lock tells locking from unlocking, and value stays 1 for
// either.
int IZentrolConferenceControl::LockConf(bool lock)
{
    ZQConferenceCtrlLockConf ctrl;
    ctrl.is_lock = lock;
    ctrl.value = 1;
    return LockConf(ctrl);
}

int IZentrolConferenceControl::RspWhoHandUp(const ZQConferenceCtrlRspWhoHandUp &ctrl)
{
    ZQ_ROOM_CALL(RspWhoHandUp(ctrl));
}

int IZentrolConferenceControl::PutAllHandDown()
{
    ZQ_ROOM_CALL(PutAllHandDown());
}

// Raising and lowering the hand share this call; the flag alone tells which. PutAllHandDown() is a
// separate manager operation and takes no flag.
int IZentrolConferenceControl::HandUp(bool up)
{
    ZQ_ROOM_CALL(HandUp(up));
}

// The manager sees the name as a C string, so a name with an embedded zero byte ends there for it,
// and the pointer is good only while the caller's string lives.
int IZentrolConferenceControl::ChangeTermName(const std::string &name)
{
    ZQ_ROOM_CALL(ChangeTermName(name.c_str()));
}

int IZentrolConferenceControl::SendIMMessage(const std::list<int> &termIds, const std::string &text)
{
    ZQ_ROOM_CALL(SendIMMessage(termIds, text));
}

int IZentrolConferenceControl::CmdSetCoHosts(int op, const std::list<unsigned> &userIds)
{
    ZQ_ROOM_CALL(CmdSetCoHosts(op, userIds));
}

// Reaches the same manager operation as the method of this name in IZentrolConference, so a change
// of its arguments has to be made in both classes.
int IZentrolConferenceControl::ChangeConfShareProperties(int mask,
                                                         const ZQConfigureDualVideo &config)
{
    ZQ_ROOM_CALL(ChangeConfShareProperties(mask, config));
}

int IZentrolConferenceControl::ChangeConfMode(const ZQConferenceCtrlChangeConfMode &ctrl)
{
    ZQ_ROOM_CALL(ChangeConfMode(ctrl));
}

int IZentrolConferenceControl::SetScreenZQLayout(const ZQConferenceCtrlSetScreenLayout &ctrl)
{
    ZQ_ROOM_CALL(SetScreenZQLayout(ctrl));
}

int IZentrolConferenceControl::RequestKeyFrame(int termId, int srcId)
{
    ZQ_ROOM_CALL(RequestKeyFrame(termId, srcId));
}

int IZentrolConferenceControl::ReqZQLayoutInfo(const ZQConferenceCtrlReqLayoutInfo &ctrl)
{
    ZQ_ROOM_CALL(ReqZQLayoutInfo(ctrl));
}

int IZentrolConferenceControl::ReqZQConfStatus(int request)
{
    ZQ_ROOM_CALL(ReqZQConfStatus(request));
}

int IZentrolConferenceControl::ForceMuteAudio(const ZQConferenceCtrlForceMuteAudio &ctrl)
{
    ZQ_ROOM_CALL(ForceMuteAudio(ctrl));
}

int IZentrolConferenceControl::ChangeFilterNoVideo(const ZQConferenceCtrlFilterNoVideo &ctrl)
{
    ZQ_ROOM_CALL(ChangeFilterNoVideo(ctrl));
}

int IZentrolConferenceControl::AddSubtitle(const ZQConferenceCtrlAddSubtitle &ctrl)
{
    ZQ_ROOM_CALL(AddSubtitle(ctrl));
}

int IZentrolConferenceControl::StopSubtitle(int sponsorType)
{
    ZQ_ROOM_CALL(StopSubtitle(sponsorType));
}

int IZentrolConferenceControl::DelParticipants(const ZQConferenceCtrlDelParticipants &ctrl)
{
    ZQ_ROOM_CALL(DelParticipants(ctrl));
}

int IZentrolConferenceControl::StartMeetingRecord(const ZQConferenceCtrlMeetingRecord &ctrl)
{
    ZQ_ROOM_CALL(StartMeetingRecord(ctrl));
}

int IZentrolConferenceControl::StopMeetingRecord(const ZQConferenceCtrlMeetingRecord &ctrl)
{
    ZQ_ROOM_CALL(StopMeetingRecord(ctrl));
}

int IZentrolConferenceControl::StartMeetingLive(const ZQConferenceCtrlStartMeetingLive &ctrl)
{
    ZQ_ROOM_CALL(StartMeetingLive(ctrl));
}

int IZentrolConferenceControl::StopMeetingLive(const ZQConferenceCtrlStopMeetingLive &ctrl)
{
    ZQ_ROOM_CALL(StopMeetingLive(ctrl));
}

int IZentrolConferenceControl::ChangeLiveSetting(const ZQConferenceCtrlChangeLiveSetting &ctrl)
{
    ZQ_ROOM_CALL(ChangeLiveSetting(ctrl));
}

// The terminal id is ignored and the answer is the same with or without an engine bound.
int IZentrolConferenceControl::transferSpecialType(int)
{
    return -1;
}

int IZentrolConferenceControl::SetCallWaitingState(const ZQConferenceCtrlCallWaitingState &ctrl)
{
    ZQ_ROOM_CALL(SetCallWaitingState(ctrl));
}

int IZentrolConferenceControl::SetTerJoinGroupMeetingRoom(
    const ZQConferenceCtrlGroupMeetingRoomMove &ctrl)
{
    ZQ_ROOM_CALL(SetTerJoinGroupMeetingRoom(ctrl));
}

int IZentrolConferenceControl::TermSelfExitGroupMeetingRoom(
    const ZQConferenceCtrlSelfExitGroupMeetingRoom &ctrl)
{
    ZQ_ROOM_CALL(TermSelfExitGroupMeetingRoom(ctrl));
}

int IZentrolConferenceControl::CtrlTerExitGroupMeetingRoom(
    const ZQConferenceCtrlExitGroupMeetingRoom &ctrl)
{
    ZQ_ROOM_CALL(CtrlTerExitGroupMeetingRoom(ctrl));
}

int IZentrolConferenceControl::ReqConfGroupMeetingRoomTerLists(
    const ZQConferenceCtrlGroupMeetingRoomList &ctrl)
{
    ZQ_ROOM_CALL(ReqConfGroupMeetingRoomTerLists(ctrl));
}

int IZentrolConferenceControl::CmdStopSendShareDualVideo(int shareTermId)
{
    ZQ_ROOM_CALL(CmdStopSendShareDualVideo(shareTermId));
}

// Sends no request, so a caller must not wait for a roll-call answer after this -1.
int IZentrolConferenceControl::ReqConfRollCallInfoStatus()
{
    return -1;
}

int IZentrolConferenceControl::SelectVideo(const std::list<RequestVideoParam> &params)
{
    ZQ_ROOM_CALL(SelectVideo(params));
}

} // namespace ZQ
