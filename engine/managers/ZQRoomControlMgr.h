/*
 * Gives the room-control manager a virtual base and, nested in it, the callback interface that
 * carries conference events to the application. The events are virtual calls without a result, so
 * an implementation cannot refuse one or return a code. Anything it hands back has to go through
 * an argument it may write to, such as the request of onNeedAudioData.
 */
#pragma once

#include "engine/managers/ZQRoomControlRecords.h"

#include <deque>
#include <list>
#include <string>

namespace VimoroRtc {

// The room-control manager's interface. Its operations come with the
// room-control manager; the engine keeps the callback pointer meanwhile.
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
        // Virtual, so that an implementation can be deleted through a pointer to this interface.
        virtual ~ZQCallBack() = default;
        // The order of parameters differs between the responses: the ZQConferenceAbnormal is
        // second here and third in OnRspConfStatus. Writing override on each implementation turns
        // a mismatch into a compile error; without it the method would merely hide this one and
        // the empty default would run.
        virtual void OnRspJoinConf(bool, const ZQConferenceAbnormal &, int, GroupMeetingRoomInfo &)
        {}
        virtual void OnRspConfStatus(bool, const ConfStatus &, const ZQConferenceAbnormal &) {}
        virtual void OnNewTermJoinConf(const TermInfo &) {}
        virtual void OnTermLeave(int, const ZQConferenceAbnormal &) {}
        // The list is passed by non-const reference, so an override may take the entries out
        // instead of copying them.
        virtual void OnRspConfTermList(bool, const ZQConferenceAbnormal &, int, int,
                                       std::deque<TermInfo> &)
        {}
        // Carries the terminal id of the new chair: after a transfer to terminal 2 the argument is
        // 2.
        virtual void OnMasterTransfer(int) {}
        // Terminal id first, then whether the hand is up: HandUp(true) sent by terminal 1 comes
        // back as (1, true).
        virtual void OnTermHandUp(int, bool) {}
        virtual void OnIndPermissionHandUp(bool) {}
        virtual void OnIndTerPutAllHandDown() {}
        virtual void OnConfForceMute(bool) {}
        virtual void OnMuteAudioAllTermNotify(bool) {}
        // Also reports a recording that was accepted and then refused by its job: mpmode 1 without
        // a channel arrives as error 851974.
        virtual void OnIndTerCRSRecState(int, const ZQConferenceAbnormal &) {}
        // A live start that returned 0 can still fail here: without a pull address the job reports
        // error 851973.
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
        // While the application is sharing, the engine leaves the answer to it; the reply goes
        // through RspSendDualVideoProxy with the id given here.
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
        // Overrides have to repeat the spelling Ond, or they declare a new method that the engine
        // does not call.
        virtual void OndIndTerJoinedGroupMeetingRoom(int, GroupMeetingRoomInfo &) {}
        virtual void OnRspTerJoinCAS(bool, const ZQConferenceAbnormal &, const RspJoinCasContent &)
        {}
        virtual void OnExitCAS(const char *) {}
        virtual void OnGuestToAudientConfirm() {}
        virtual void OnTermLeaveCAS(int, const ZQConferenceAbnormal &) {}
        // The OnCas events are methods of their own, so handling OnRecvDualVideoOpen does not
        // cover this one, which also has an extra string argument.
        virtual void OnCasRecvDualVideoOpen(int, const std::string &, const ZQConfigureDualVideo &)
        {}
        virtual void OnCasRecvDualVideoClose(int) {}
        virtual void OnCasMPInfo(int, int) {}
        virtual void OnCasMPScreenInfo(int, int, int, int) {}
        virtual void OnCasAllMPInfo(const std::list<ZQMediaPInfo> &) {}
        virtual void OnCasTermChangeName(int, const char *) {}
        virtual void OnCasRecvConfSharePropertiesChange(unsigned int, const ZQConfigureDualVideo &)
        {}
        // The local terminal's own rename comes back here too, as (1, "me again") for terminal 1.
        // The name is a plain pointer, and nothing here promises that it outlives the call, so
        // copy it if it is needed later.
        virtual void OnTermChangeName(int, const char *) {}
        // Terminal id, then the ids of its videos: locking video 0 of terminal 2 arrives as (2,
        // [0]).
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
        // The order of the virtual methods fixes the layout of the virtual table. Adding, removing
        // or moving one, the reserved ones included, shifts those after it and breaks an
        // application built against the earlier layout.
        virtual void OnReserved69(int) {}
        virtual void OnUpdateAddPaticipants(const std::list<TermInfo> &) {}
        virtual void OnUpdateDelPaticipants(const std::list<TermInfo> &) {}
        virtual void OnIndTerAutoPollInfoTable(const std::list<ZQAutoPollInfoTable> &) {}
        virtual void OnMediaPlugEvent(int, bool, const ZQMediaPlugInfo &) {}
        virtual void onNeedAudioData(ZQAudioDataRequest *request)
        {
            // The request may be null. An override replaces this body entirely, so it has to make
            // the null check itself and set the fourth value if the caller is to find 0 there.
            if (request)
                request->values[3] = 0;
        }
        virtual void OnTestAudioResult(int) {}
        virtual void onLocalAudioQualityStats(const AudioQualityObserver &) {}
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

    // Lets a manager be deleted through this interface.
    virtual ~ZQRoomControlMgr() = default;
};

} // namespace VimoroRtc
