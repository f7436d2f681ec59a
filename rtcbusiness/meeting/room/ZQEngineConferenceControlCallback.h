#pragma once

#include "corvend_export.h"
#include "rtcengine/managers/ZQRoomControlMgr.h"

namespace ZQ {

// The engine's conference-control callback: each event goes on to the
// signal hub of ZQSdk (the join list as a copy, the chair's template layouts
// and special-type transfers included); an audio-data request goes to the
// meeting user interface. Message texts are logged by length only.
class CORVEND_EXPORT ZQEngineConferenceControlCallback
    : public VimoroRtc::ZQRoomControlMgr::ZQCallBack
{
public:
    using ZQConferenceAbnormal = VimoroRtc::ZQConferenceAbnormal;

    void OnRspJoinConf(bool ok, const ZQConferenceAbnormal &error, int stermid,
                       VimoroRtc::GroupMeetingRoomInfo &info) override;
    void OnRspConfStatus(bool ok, const VimoroRtc::ConfStatus &status,
                         const ZQConferenceAbnormal &error) override;
    // The end of a re-join: the own terminal's number, the conference status
    // the engine kept while it was away (the room's data was cleared at the
    // fail-over and is refilled from it) and the room's members, as after a
    // join.
    void OnIndReConnectRoomInfo(bool ok, const ZQConferenceAbnormal &error,
                                const VimoroRtc::ZQReConnectRoomInfo &info,
                                std::deque<VimoroRtc::TermInfo> &terms) override;
    void OnNewTermJoinConf(const VimoroRtc::TermInfo &info) override;
    void OnTermLeave(int termId, const ZQConferenceAbnormal &error) override;
    void OnRspConfTermList(bool ok, const ZQConferenceAbnormal &error, int masterId, int projectId,
                           std::deque<VimoroRtc::TermInfo> &terms) override;
    void OnMasterTransfer(int termId) override;
    void OnTermHandUp(int termId, bool up) override;
    void OnIndPermissionHandUp(bool allowed) override;
    void OnIndTerPutAllHandDown() override;
    void OnConfForceMute(bool mute) override;
    void OnMuteAudioAllTermNotify(bool mute) override;
    void OnIndTerCRSRecState(int state, const ZQConferenceAbnormal &error) override;
    void OnIndTerCRSLiveState(const VimoroRtc::LiveInfo &info,
                              const ZQConferenceAbnormal &error) override;
    void OnIndLiveSettingChanged(const VimoroRtc::LiveSetting &setting) override;
    void OnChangeConfMode(int mode) override;
    void OnAllMPInfo(const std::list<VimoroRtc::ZQMediaPInfo> &infos) override;
    void OnMPInfo(int channelId, int addOrDel) override;
    void OnMPScreenInfo(int channelId, int screenId, int screenType, int addOrDel) override;
    void OnScreenZQLayoutInfo(const std::list<VimoroRtc::ZQLayoutInfo> &layouts) override;
    void OnLockConf(bool lock) override;
    void OnRecvConfMessage(int fromTermId, const std::string &text) override;
    void OnRecvIMMessage(int fromTermId, const std::string &text) override;
    void onServerError(int code) override;
    void OnReqAssistVideoProxy(int termId) override;
    void OnRecvDualVideoOpen(int termId, const VimoroRtc::ZQConfigureDualVideo &config) override;
    void OnRecvDualVideoStatusChange(const VimoroRtc::ZQConfigureDualVideo &config) override;
    void OnRecvConfSharePropertiesChange(unsigned int changeId,
                                         const VimoroRtc::ZQConfigureDualVideo &config) override;
    void OnScreenDrawLabel(const VimoroRtc::ZQScreenLableAttr &label) override;
    void OnIndTerConfCallWaitingState(bool waiting) override;
    void
    OnRspConfGroupMeetingRoomTerLists(bool ok, const ZQConferenceAbnormal &error,
                                      std::deque<VimoroRtc::OnceGroupTermsInfo> &groups) override;
    void OnIndTerEnterGroupMeetingRoom(const VimoroRtc::TermGroupInfo &info) override;
    void OnIndTerLeaveGroupMeetingRoom(const VimoroRtc::TermGroupInfo &info) override;
    void OndIndTerJoinedGroupMeetingRoom(int userId,
                                         VimoroRtc::GroupMeetingRoomInfo &info) override;
    void OnRspTerJoinCAS(bool ok, const ZQConferenceAbnormal &error,
                         const VimoroRtc::RspJoinCasContent &content) override;
    void OnExitCAS(const char *reason) override;
    void OnGuestToAudientConfirm() override;
    void OnTermLeaveCAS(int termId, const ZQConferenceAbnormal &error) override;
    void OnCasRecvDualVideoOpen(int termId, const std::string &name,
                                const VimoroRtc::ZQConfigureDualVideo &config) override;
    void OnCasRecvDualVideoClose(int termId) override;
    void OnCasMPInfo(int channelId, int addOrDel) override;
    void OnCasMPScreenInfo(int channelId, int screenId, int screenType, int addOrDel) override;
    void OnCasAllMPInfo(const std::list<VimoroRtc::ZQMediaPInfo> &infos) override;
    void OnCasTermChangeName(int termId, const char *name) override;
    void OnCasRecvConfSharePropertiesChange(unsigned int changeId,
                                            const VimoroRtc::ZQConfigureDualVideo &config) override;
    void OnTermChangeName(int termId, const char *name) override;
    void OnLockVideo(int termId, const std::list<int> &ids) override;
    void OnUnLockVideo(int termId, const std::list<int> &ids) override;
    void OnIndTerAddSubtitle(const std::string &text, const VimoroRtc::SubtitleInfo &info) override;
    void OnIndTerStopSubtitle() override;
    void OnIndTerModifyConfRollCallList(int op, const VimoroRtc::ZQRollCallInfo &info) override;
    void OnRspConfRollCallInfoStatus(const VimoroRtc::ZQConfRollCallStatus &status) override;
    void OnIndTerConfRollCallState(bool on, bool broadcast, int termId,
                                   const ZQConferenceAbnormal &error) override;
    void OnIndRollCallTer(const VimoroRtc::ZQRollCallTerInfo &info) override;
    void OnIndRollCallTerResult(const VimoroRtc::ZQRollCallTerInfo &info, bool ok) override;
    void OnIndTerRollCallBroadcast(bool on) override;
    void OnOtherTermRunningStatus(int termId, int statusClass, int statusSubClass,
                                  const std::string &text) override;
    void OnIndFilterNoVideo(int filter) override;
    void OnVideoSourceAdd(int termId, const std::list<VimoroRtc::ZQSourceInfo> &changed,
                          const std::list<VimoroRtc::ZQSourceInfo> &all) override;
    void OnVideoSourceRemove(int termId, const std::list<VimoroRtc::ZQSourceInfo> &changed,
                             const std::list<VimoroRtc::ZQSourceInfo> &all) override;
    void OnVideoSourceNameChange(int termId,
                                 const std::list<VimoroRtc::ZQSourceInfo> &sources) override;
    void OnVideoSourcePriorityChange(int termId,
                                     const std::list<VimoroRtc::ZQSourceInfo> &sources) override;
    void OnIndStopSendShareDualVideo() override;
    void OnMainRoomToWaitArea() override;
    void OnRspSendDualVideo(bool ok, const ZQConferenceAbnormal &error) override;
    void OnUpdateAddPaticipants(const std::list<VimoroRtc::TermInfo> &terms) override;
    void OnUpdateDelPaticipants(const std::list<VimoroRtc::TermInfo> &terms) override;
    void
    OnIndTerAutoPollInfoTable(const std::list<VimoroRtc::ZQAutoPollInfoTable> &tables) override;
    void onNeedAudioData(VimoroRtc::ZQAudioDataRequest *request) override;
    void onLocalAudioQualityStats(const VimoroRtc::AudioQualityObserver &stats) override;
    void OnGetMoreAudioFrameData(int value) override;
    void OnIndSameAccountIntoMeetingChangeInfo(int changeId,
                                               const VimoroRtc::SameTermChangeInfo &info) override;
    void OnIndSameAccountIntoMeetingDevicesChangeInfo(
        int changeId, const VimoroRtc::SameTermChangeVideoDeviceInfo &info) override;
    void OnIndTemplateInfo(const std::list<VimoroRtc::ZQTemplateLayout> &templates,
                           const unsigned long long &value) override;
    void OnIndWhitelistInfo(const VimoroRtc::WhiteListInfo &info) override;
    void OnIndTerInWhitelistState(int termId, bool in) override;
    void OnIndTerSpecialtypeTransfer(int termId, int specialType) override;
    void OnTransPowerChange(const VimoroRtc::ZQTransPowerInfo &info) override;
    void OnTransEnableResult(VimoroRtc::ZQEngineTranEnableType type,
                             const ZQConferenceAbnormal &error) override;
    // The co-host role granted, taken back or refused: the terminal
    // component keeps the holders and tells the user interface.
    void OnIndSetCoHosts(int op, const std::list<unsigned int> &userIds, int value) override;
    void OnIndSetCoHostsFaild(int op, const std::list<unsigned int> &userIds,
                              const ZQConferenceAbnormal &error) override;
    void OnIndBytesToOtherTer(unsigned int fromTermId,
                              const VimoroRtc::ZQTermMessage &msg) override;
    void OnIndBytesToTers(unsigned int fromTermId, const VimoroRtc::ZQTermMessage &msg) override;

    // Its own exit report, which the move to the waiting area makes first.
    void OnExitConf(const char *reason);
};

} // namespace ZQ
