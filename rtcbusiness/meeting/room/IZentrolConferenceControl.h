#pragma once

#include "corvend_export.h"
#include "rtcengine/managers/ZQRoomControlRecords.h"

#include <atomic>
#include <list>
#include <string>

namespace VimoroRtc {
class Zentrol;
class ZQRoomControlMgr;
} // namespace VimoroRtc

namespace ZQ {

// Conference control as the library was written against it: every
// operation goes to the engine's room-control manager operation of the same
// name with its arguments and answers its code; -1 without engine or
// room-control manager.
class CORVEND_EXPORT IZentrolConferenceControl
{
public:
    IZentrolConferenceControl() = default;
    virtual ~IZentrolConferenceControl() = default;
    IZentrolConferenceControl(const IZentrolConferenceControl &) = delete;
    IZentrolConferenceControl &operator=(const IZentrolConferenceControl &) = delete;

    void bind(VimoroRtc::Zentrol *engine) { m_engine.store(engine); }

    // The room-control manager's code (the terminal list is requested).
    virtual int EnableReqConfTermList();
    virtual int MasterTransfer(const VimoroRtc::ZQConferenceCtrlMasterTransfer &ctrl);
    virtual int MasterTransfer(int termId);
    virtual int LockVideo(const VimoroRtc::ZQConferenceCtrlLockVideo &ctrl);
    virtual int UnLockVideo(const VimoroRtc::ZQConferenceCtrlLockVideo &ctrl);
    // The engine offers no chair's end of the conference: -1.
    virtual int ChairEndConf();
    virtual int MuteAudioAllTerm(const VimoroRtc::ZQConferenceCtrlMuteAudioAllTerm &ctrl);
    virtual int MuteAudioAllTerm(bool mute);
    virtual int LockConf(const VimoroRtc::ZQConferenceCtrlLockConf &ctrl);
    virtual int LockConf(bool lock);
    virtual int RspWhoHandUp(const VimoroRtc::ZQConferenceCtrlRspWhoHandUp &ctrl);
    virtual int PutAllHandDown();
    virtual int HandUp(bool up);
    virtual int ChangeTermName(const std::string &name);
    // An instant message (a chat line) to the terminals; none: everyone.
    virtual int SendIMMessage(const std::list<int> &termIds, const std::string &text);
    virtual int CmdSetCoHosts(int op, const std::list<unsigned> &userIds);
    virtual int ChangeConfShareProperties(int mask, const VimoroRtc::ZQConfigureDualVideo &config);
    virtual int ChangeConfMode(const VimoroRtc::ZQConferenceCtrlChangeConfMode &ctrl);
    virtual int SetScreenZQLayout(const VimoroRtc::ZQConferenceCtrlSetScreenLayout &ctrl);
    // The terminal's video source is asked for a key frame.
    virtual int RequestKeyFrame(int termId, int srcId);
    virtual int ReqZQLayoutInfo(const VimoroRtc::ZQConferenceCtrlReqLayoutInfo &ctrl);
    virtual int ReqZQConfStatus(int request);
    virtual int ForceMuteAudio(const VimoroRtc::ZQConferenceCtrlForceMuteAudio &ctrl);
    virtual int ChangeFilterNoVideo(const VimoroRtc::ZQConferenceCtrlFilterNoVideo &ctrl);
    virtual int AddSubtitle(const VimoroRtc::ZQConferenceCtrlAddSubtitle &ctrl);
    virtual int StopSubtitle(int sponsorType);
    virtual int DelParticipants(const VimoroRtc::ZQConferenceCtrlDelParticipants &ctrl);
    virtual int StartMeetingRecord(const VimoroRtc::ZQConferenceCtrlMeetingRecord &ctrl);
    virtual int StopMeetingRecord(const VimoroRtc::ZQConferenceCtrlMeetingRecord &ctrl);
    virtual int StartMeetingLive(const VimoroRtc::ZQConferenceCtrlStartMeetingLive &ctrl);
    virtual int StopMeetingLive(const VimoroRtc::ZQConferenceCtrlStopMeetingLive &ctrl);
    virtual int ChangeLiveSetting(const VimoroRtc::ZQConferenceCtrlChangeLiveSetting &ctrl);
    // The engine offers no special-type transfer: -1.
    virtual int transferSpecialType(int termId);
    virtual int SetCallWaitingState(const VimoroRtc::ZQConferenceCtrlCallWaitingState &ctrl);
    virtual int
    SetTerJoinGroupMeetingRoom(const VimoroRtc::ZQConferenceCtrlGroupMeetingRoomMove &ctrl);
    virtual int
    TermSelfExitGroupMeetingRoom(const VimoroRtc::ZQConferenceCtrlSelfExitGroupMeetingRoom &ctrl);
    virtual int
    CtrlTerExitGroupMeetingRoom(const VimoroRtc::ZQConferenceCtrlExitGroupMeetingRoom &ctrl);
    virtual int
    ReqConfGroupMeetingRoomTerLists(const VimoroRtc::ZQConferenceCtrlGroupMeetingRoomList &ctrl);
    virtual int CmdStopSendShareDualVideo(int shareTermId);
    virtual int ReqConfRollCallInfoStatus();
    virtual int SelectVideo(const std::list<VimoroRtc::RequestVideoParam> &params);

protected:
    VimoroRtc::ZQRoomControlMgr *room() const;

private:
    std::atomic<VimoroRtc::Zentrol *> m_engine{nullptr};
};

} // namespace ZQ
