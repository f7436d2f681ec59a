/*
 * Declares the abstract face of conference control: a class of operations that an application
 * calls and, nested in it, a listener through which the engine answers. An application registers a
 * listener with setCallBack and then calls operations, which return at once; what the conference
 * makes of a request is reported through a notification. Both classes consist of virtual
 * functions, so with the usual C++ binary layout the declaration order fixes the position of each
 * function in its table. Inserting, removing or swapping one would make separately built callers
 * reach the wrong function. Neither class holds data, so state belongs to the implementing
 * classes.
 */
#pragma once

#include "rtcengine/managers/ZQJoinOptions.h"
#include "rtcengine/managers/ZQRoomControlRecords.h"

#include <deque>
#include <list>
#include <string>

namespace VimoroRtc {

// A forward declaration is enough because the type is used here by pointer alone; code that reads
// its fields needs the full definition.
struct ZQAudioCallbackFormat;

// The room-control manager's interface: everything a participant or the
// chair does to the running conference. The order of the operations is
// part of the interface.
class ZQRoomControlMgr
{
public:
    // How the engine reports conference control to the application. Every
    // operation does nothing by default (onNeedAudioData clears the fourth
    // value); an implementation overrides what it needs. Called on the
    // engine's worker thread, or on a media thread for the media
    // notifications, and only while registered.
    class ZQCallBack
    {
    public:
        // Virtual, so an implementation deleted through a ZQCallBack pointer runs its own
        // destructor too. It also takes the first place in the declaration order, which puts
        // OnRspJoinConf at position 1.
        virtual ~ZQCallBack() = default;
        // The room record comes as a non-const reference, here and in
        // OndIndTerJoinedGroupMeetingRoom, so an override can change the caller's object; the
        // empty default leaves it as it was. A reference does not promise that the object outlives
        // the call, so copy what is needed later.
        virtual void OnRspJoinConf(bool, const ZQConferenceAbnormal &, int, GroupMeetingRoomInfo &)
        {}
        virtual void OnRspConfStatus(bool, const ConfStatus &, const ZQConferenceAbnormal &) {}
        virtual void OnNewTermJoinConf(const TermInfo &) {}
        virtual void OnTermLeave(int, const ZQConferenceAbnormal &) {}
        virtual void OnRspConfTermList(bool, const ZQConferenceAbnormal &, int, int,
                                       std::deque<TermInfo> &)
        {}
        virtual void OnMasterTransfer(int) {}
        virtual void OnTermHandUp(int, bool) {}
        virtual void OnIndPermissionHandUp(bool) {}
        virtual void OnIndTerPutAllHandDown() {}
        virtual void OnConfForceMute(bool) {}
        virtual void OnMuteAudioAllTermNotify(bool) {}
        virtual void OnIndTerCRSRecState(int, const ZQConferenceAbnormal &) {}
        virtual void OnIndTerCRSLiveState(const LiveInfo &, const ZQConferenceAbnormal &) {}
        virtual void OnIndLiveSettingChanged(const LiveSetting &) {}
        virtual void OnChangeConfMode(int) {}
        virtual void OnAllMPInfo(const std::list<ZQMediaPInfo> &) {}
        virtual void OnMPInfo(int, int) {}
        virtual void OnMPScreenInfo(int, int, int, int) {}
        virtual void OnScreenZQLayoutInfo(const std::list<ZQLayoutInfo> &) {}
        virtual void OnLockConf(bool) {}
        virtual void OnRecvConfMessage(int, const std::string &) {}
        virtual void OnRecvIMMessage(int, const std::string &) {}
        virtual void onServerError(int) {}
        virtual void onServerOk(int) {}
        virtual void OnReqAssistVideoProxy(int) {}
        virtual void OnRecvDualVideoOpen(int, const ZQConfigureDualVideo &) {}
        virtual void OnRecvDualVideoStatusChange(const ZQConfigureDualVideo &) {}
        virtual void OnRecvConfSharePropertiesChange(unsigned int, const ZQConfigureDualVideo &) {}
        virtual void OnScreenDrawLabel(const ZQScreenLableAttr &) {}
        virtual void OnScreenClearLabel(int) {}
        virtual void OnIndTerConfCallWaitingState(bool) {}
        virtual void OnRspConfGroupMeetingRoomTerLists(bool, const ZQConferenceAbnormal &,
                                                       std::deque<OnceGroupTermsInfo> &)
        {}
        virtual void OnIndTerEnterGroupMeetingRoom(const TermGroupInfo &) {}
        virtual void OnIndTerLeaveGroupMeetingRoom(const TermGroupInfo &) {}
        virtual void OndIndTerJoinedGroupMeetingRoom(int, GroupMeetingRoomInfo &) {}
        virtual void OnRspTerJoinCAS(bool, const ZQConferenceAbnormal &, const RspJoinCasContent &)
        {}
        virtual void OnExitCAS(const char *) {}
        virtual void OnGuestToAudientConfirm() {}
        virtual void OnTermLeaveCAS(int, const ZQConferenceAbnormal &) {}
        virtual void OnCasRecvDualVideoOpen(int, const std::string &, const ZQConfigureDualVideo &)
        {}
        virtual void OnCasRecvDualVideoClose(int) {}
        virtual void OnCasMPInfo(int, int) {}
        virtual void OnCasMPScreenInfo(int, int, int, int) {}
        virtual void OnCasAllMPInfo(const std::list<ZQMediaPInfo> &) {}
        virtual void OnCasTermChangeName(int, const char *) {}
        virtual void OnCasRecvConfSharePropertiesChange(unsigned int, const ZQConfigureDualVideo &)
        {}
        virtual void OnTermChangeName(int, const char *) {}
        virtual void OnLockVideo(int, const std::list<int> &) {}
        virtual void OnUnLockVideo(int, const std::list<int> &) {}
        virtual void OnIndTerAddSubtitle(const std::string &, const SubtitleInfo &) {}
        virtual void OnIndTerStopSubtitle() {}
        virtual void OnIndTerDisplayOtherTername(const SubtitleInfo &) {}
        virtual void OnIndTerHideOtherTername() {}
        virtual void OnIndTerModifyConfRollCallList(int, const ZQRollCallInfo &) {}
        virtual void OnRspConfRollCallInfoStatus(const ZQConfRollCallStatus &) {}
        virtual void OnIndTerConfRollCallState(bool, bool, int, const ZQConferenceAbnormal &) {}
        virtual void OnIndRollCallTer(const ZQRollCallTerInfo &) {}
        virtual void OnIndRollCallTerResult(const ZQRollCallTerInfo &, bool) {}
        virtual void OnIndTerRollCallBroadcast(bool) {}
        virtual void OnOtherTermRunningStatus(int, int, int, const std::string &) {}
        virtual void OnIndFilterNoVideo(int) {}
        virtual void OnVideoSourceAdd(int, const std::list<ZQSourceInfo> &,
                                      const std::list<ZQSourceInfo> &)
        {}
        virtual void OnVideoSourceRemove(int, const std::list<ZQSourceInfo> &,
                                         const std::list<ZQSourceInfo> &)
        {}
        virtual void OnVideoSourceNameChange(int, const std::list<ZQSourceInfo> &) {}
        virtual void OnVideoSourcePriorityChange(int, const std::list<ZQSourceInfo> &) {}
        virtual void OnIndStopSendShareDualVideo() {}
        virtual void OnMainRoomToWaitArea() {}
        virtual void OnRspSendDualVideo(bool, const ZQConferenceAbnormal &) {}
        // Holds position 69, counting the destructor as 0 and OnRspJoinConf as 1. Dropping it
        // would move OnUpdateAddPaticipants from 70 to 69 and shift each later notification with
        // it.
        virtual void OnReserved69(int) {}
        virtual void OnUpdateAddPaticipants(const std::list<TermInfo> &) {}
        virtual void OnUpdateDelPaticipants(const std::list<TermInfo> &) {}
        virtual void OnIndTerAutoPollInfoTable(const std::list<ZQAutoPollInfoTable> &) {}
        virtual void OnMediaPlugEvent(int, bool, const ZQMediaPlugInfo &) {}
        // The one notification whose default acts. It sets values[3] to 0 and leaves the other
        // values alone, so a request that starts 4, 8, 15, 16 then starts 4, 8, 15, 0; a null
        // request is ignored. An override replaces this body, so the clearing is lost unless the
        // override does it itself or calls the base.
        virtual void onNeedAudioData(ZQAudioDataRequest *request)
        {
            if (request)
                request->values[3] = 0;
        }
        virtual void OnTestAudioResult(int) {}
        virtual void onLocalAudioQualityStats(const AudioQualityObserver &) {}
        // Position 77 by the same count, with onNeedAudioData at 74. It keeps the later
        // notifications in place, so OnGetMoreAudioFrameData stays at 78.
        virtual void OnReserved77(int) {}
        virtual void OnGetMoreAudioFrameData(int) {}
        virtual void OnIndSameAccountIntoMeetingChangeInfo(int, const SameTermChangeInfo &) {}
        virtual void
        OnIndSameAccountIntoMeetingDevicesChangeInfo(int, const SameTermChangeVideoDeviceInfo &)
        {}
        virtual void OnIndChangePreset(int, const std::list<CameraPresetInfo> &) {}
        virtual void OnIndTemplateInfo(const std::list<ZQTemplateLayout> &,
                                       const unsigned long long &)
        {}
        virtual void OnIndWhitelistInfo(const WhiteListInfo &) {}
        virtual void OnIndTerInWhitelistState(int, bool) {}
        virtual void OnIndTerSpecialtypeTransfer(int, int) {}
        virtual void OnTransPowerChange(const ZQTransPowerInfo &) {}
        virtual void OnTransEnableResult(ZQEngineTranEnableType, const ZQConferenceAbnormal &) {}
        virtual void OnIndParticipantsOrder(const ZQParticipantOrder &) {}
        virtual void OnIndSetCoHosts(int, const std::list<unsigned int> &, int) {}
        virtual void OnIndSetCoHostsFaild(int, const std::list<unsigned int> &,
                                          const ZQConferenceAbnormal &)
        {}
        virtual void OnIndBytesToOtherTer(unsigned int, const ZQTermMessage &) {}
        virtual void OnIndBytesToTers(unsigned int, const ZQTermMessage &) {}
        virtual void OnIndReConnectRoomInfo(bool, const ZQConferenceAbnormal &,
                                            const ZQReConnectRoomInfo &, std::deque<TermInfo> &)
        {}
    };

    // Slot 0.
    virtual ~ZQRoomControlMgr() = default;

    // Each operation checks the engine's state and the caller's rights on
    // the caller's thread and, when they allow it, posts one job to the
    // engine's worker; 0 means posted (or done), never that the call server
    // has acted. Refusals: -1 no rights, -3 bad argument, -4 wrong state,
    // -11 no engine state at all.
    virtual int setCallBack(ZQCallBack *callback) = 0;                                       // 1
    virtual int ReqZQConfStatus(const int &request) = 0;                                     // 2
    virtual int EnableReqConfTermList() = 0;                                                 // 3
    // The target has to be a terminal the engine already knows, and the caller has to be the
    // chair; co-host rights are not enough. In ZQRoomControlMgrImp an unknown target and a caller
    // who is not the chair both get -3.
    virtual int MasterTransfer(const ZQConferenceCtrlMasterTransfer &ctrl) = 0;              // 4
    virtual int RspWhoHandUp(const ZQConferenceCtrlRspWhoHandUp &ctrl) = 0;                  // 5
    virtual int PutAllHandDown() = 0;                                                        // 6
    virtual int HandUp(bool handUp) = 0;                                                     // 7
    virtual int ForceMuteAudio(const ZQConferenceCtrlForceMuteAudio &ctrl) = 0;              // 8
    virtual int MuteAudioAllTerm(const ZQConferenceCtrlMuteAudioAllTerm &ctrl) = 0;          // 9
    virtual int StartMeetingRecord(const ZQConferenceCtrlMeetingRecord &ctrl) = 0;           // 10
    virtual int StopMeetingRecord(const ZQConferenceCtrlMeetingRecord &ctrl) = 0;            // 11
    virtual int StartMeetingLive(const ZQConferenceCtrlStartMeetingLive &ctrl) = 0;          // 12
    virtual int StopMeetingLive(const ZQConferenceCtrlStopMeetingLive &ctrl) = 0;            // 13
    virtual int ChangeLiveSetting(const ZQConferenceCtrlChangeLiveSetting &ctrl) = 0;        // 14
    // Operations 15 and 16 are the chair's alone in ZQRoomControlMgrImp: a co-host, who may use 17
    // to ask for the layout, gets -1 from them.
    virtual int ChangeConfMode(const ZQConferenceCtrlChangeConfMode &ctrl) = 0;              // 15
    virtual int SetScreenZQLayout(const ZQConferenceCtrlSetScreenLayout &ctrl) = 0;          // 16
    virtual int ReqZQLayoutInfo(const ZQConferenceCtrlReqLayoutInfo &ctrl) = 0;              // 17
    virtual int LockConf(const ZQConferenceCtrlLockConf &ctrl) = 0;                          // 18
    // With the caller's own terminal id this needs no rights, but audio must have been started,
    // else the result is -4. Another terminal's id must be known to the engine and needs chair or
    // co-host rights. UnMuteAudio keeps the same rules.
    virtual int MuteAudio(int termId) = 0;                                                   // 19
    virtual int UnMuteAudio(int termId) = 0;                                                 // 20
    // Needs chair or co-host rights, which SendIMMessage does not. Both refuse an empty text with
    // -3, and one unusable terminal id refuses the whole message.
    virtual int SendConfMessage(const std::list<int> &termIds, const std::string &text) = 0; // 21
    virtual int SendIMMessage(const std::list<int> &termIds, const std::string &text) = 0;   // 22
    virtual int StartSendDualVideo(int shareType, bool isShareVideo,
                                   const ZQConfigureDualVideo &av) = 0;                        // 23
    virtual int RspSendDualVideoProxy(int termId, bool isOk, const char *token) = 0;           // 24
    // For times when no share is running: ZQRoomControlMgrImp returns -4 while the share status is
    // not 0. ChangeSendDualVideoStatus wants status 1 instead, the state of the terminal that is
    // sending the share.
    virtual int ChangeConfShareProperties(int changeMask, const ZQConfigureDualVideo &av) = 0; // 25
    virtual int ChangeSendDualVideoStatus(const ZQConfigureDualVideo &av) = 0;                 // 26
    virtual int AddScreenLabel(const ZQScreenLableAttr &label) = 0;                            // 27
    virtual int SetCallWaitingState(const ZQConferenceCtrlCallWaitingState &ctrl) = 0;         // 28
    virtual int
    ReqConfGroupMeetingRoomTerLists(const ZQConferenceCtrlGroupMeetingRoomList &ctrl) = 0; // 29
    virtual int
    SetTerJoinGroupMeetingRoom(const ZQConferenceCtrlGroupMeetingRoomMove &ctrl) = 0; // 30
    virtual int
    CtrlTerExitGroupMeetingRoom(const ZQConferenceCtrlExitGroupMeetingRoom &ctrl) = 0; // 31
    virtual int
    TermSelfExitGroupMeetingRoom(const ZQConferenceCtrlSelfExitGroupMeetingRoom &ctrl) = 0;   // 32
    // The reason is more than a message: one exact wording turns off the notify flag that is
    // handed to the work centre. A null reason counts as an empty one, and reserved is not read.
    virtual int ExitConf(const char *reason, int reserved) = 0;                               // 33
    virtual int ExitCAS(const char *reason) = 0;                                              // 34
    virtual int DelParticipants(const ZQConferenceCtrlDelParticipants &ctrl) = 0;             // 35
    virtual int SelectVideo(const std::list<RequestVideoParam> &params) = 0;                  // 36
    virtual int SetIsAutoReqTerm(bool autoRequest) = 0;                                       // 37
    virtual int ChangeTermName(const char *newName) = 0;                                      // 38
    // Accepts no source id or one and refuses more with -3, while UnLockVideo needs exactly one.
    virtual int LockVideo(const ZQConferenceCtrlLockVideo &ctrl) = 0;                         // 39
    virtual int UnLockVideo(const ZQConferenceCtrlLockVideo &ctrl) = 0;                       // 40
    virtual int AddSubtitle(const ZQConferenceCtrlAddSubtitle &ctrl) = 0;                     // 41
    virtual int StopSubtitle(const int &sponsortype) = 0;                                     // 42
    virtual int DisplayTername(const ZQConferenceCtrlDisplayTername &ctrl) = 0;               // 43
    virtual int HideTername(const int &sponsortype) = 0;                                      // 44
    // Operations 45 to 49 and 64 belong to the chair; co-host rights do not open them.
    virtual int ReqConfRollCallInfoStatus() = 0;                                              // 45
    virtual int CmdMCSetConfRollCallState(const ZQConferenceCtrlSetRollCallState &ctrl) = 0;  // 46
    virtual int CmdMCRollCallTer(const ZQConferenceCtrlRollCallTer &ctrl) = 0;                // 47
    virtual int CmdMCRollCallTerResult(const ZQConferenceCtrlRollCallTerResult &ctrl) = 0;    // 48
    virtual int CmdMCSetRollCallBroadcast(const ZQConferenceCtrlRollCallBroadcast &ctrl) = 0; // 49
    virtual int RunningStatusNotify(int statusClass, int statusSubClass,
                                    const char *data) = 0;                          // 50
    virtual int ChangeFilterNoVideo(const ZQConferenceCtrlFilterNoVideo &ctrl) = 0; // 51
    virtual int CmdStopSendShareDualVideo(const int &duovideoterid) = 0;            // 52
    // The engine's debug command line: argv[1] is the command.
    virtual int SetUserCmdToEngine(int argc, char **argv) = 0;                          // 53
    virtual int SetRoomPreInfo(const ZQRoomPreInfo &preInfo) = 0;                       // 54
    // Acting on another terminal needs the chair here, where MuteAudio also lets a co-host act.
    // The caller's own id passes without rights.
    virtual int MutePlayOutAudio(int termId) = 0;                                       // 55
    virtual int UnMutePlayOutAudio(int termId) = 0;                                     // 56
    virtual int SetPhoneInfo(int dbm, int asu) = 0;                                     // 57
    virtual int ResetAudioDevice() = 0;                                                 // 58
    virtual int SetAudioNsStatus(int status) = 0;                                       // 59
    virtual int NotifyNetworkChanged() = 0;                                             // 60
    virtual int RequestKeyFrame(int stermid, int srcid) = 0;                            // 61
    // Returns nothing, so a call made without a work centre shows up in the log alone.
    virtual void setEnabledUserUse(bool enable) = 0;                                    // 62
    // The cpu and the network part are taken separately, each by its own set flag. Outside a
    // conference the cpu part is ignored while a network part is still passed on; the result is 0
    // in both cases.
    virtual int SetUsrNotify(const ZQUsrNotifyParam &param) = 0;                        // 63
    virtual int CmdMCSetConfRollCallList(const ZQConferenceCtrlRollCallList &ctrl) = 0; // 64
    virtual int AddNewVideoSource(const std::list<ZQSourceInfo> &addSrcinfos,
                                  const std::list<ZQSourceInfo> &allSrcinfos) = 0; // 65
    // An empty allSrcinfos is accepted here and logged as no video source being left;
    // AddNewVideoSource refuses one with -3.
    virtual int RemoveNewVideoSource(const std::list<ZQSourceInfo> &removeSrcinfos,
                                     const std::list<ZQSourceInfo> &allSrcinfos) = 0; // 66
    virtual int ChangeTransPower(int transPowerType) = 0;                             // 67
    // Returns 0 in each case, even when the engine state led to no job, so the return value says
    // nothing about the outcome.
    virtual int SetTransEnable(int type) = 0;                                         // 68
    virtual void setNativeCallbackEnable(bool enable) = 0;                            // 69
    virtual int MuteVideo(int stermid, const std::list<int> &srcids) = 0;             // 70
    virtual int UnMuteVideo(int stermid, const std::list<int> &srcids) = 0;           // 71
    // A changeType of 0 changes names and 1 changes priorities. Another value returns 0 with
    // nothing posted.
    virtual int ChangeVideoSourceNameOrPriority(int changeType,
                                                const std::list<ZQSourceInfo> &srcinfos) = 0; // 72
    virtual int CmdSetCoHosts(int opttype, const std::list<unsigned int> &cohostsSuids) = 0;  // 73
    virtual int CmdBytesToOtherTer(const std::list<unsigned int> &distSuids,
                                   const ZQTermMessage &msg) = 0; // 74
    // Has no chair or co-host test, unlike CmdBytesToOtherTer, so a plain participant can use it.
    virtual int IndMCBytesToTers(const std::list<unsigned int> &rspSuids,
                                 const ZQTermMessage &msg) = 0;   // 75
    virtual void getRoomInfo(GroupMeetingRoomInfo &roomInfo) = 0; // 76
    // want must point to a format even when toSet is false, since the implementation reads it
    // either way; null gives -3. The same holds for the playout form below.
    virtual int SetLocalRecordAudioCallbackStatus(bool toSet,
                                                  ZQAudioCallbackFormat *want) = 0; // 77
    virtual int SetLocalPlayOutAudioCallbackStatus(bool toSet,
                                                   ZQAudioCallbackFormat *want) = 0; // 78
    // Accepted in the ready state alone: a terminal in a conference or in call waiting gets -4 and
    // has to leave first.
    virtual int ReqJoinCAS(const ZentrolJoinCASContext &context) = 0;                // 79
    virtual int SetIsDefaultVideoDev(ZQDefaultVideoDev dev) = 0;                     // 80
};

} // namespace VimoroRtc
