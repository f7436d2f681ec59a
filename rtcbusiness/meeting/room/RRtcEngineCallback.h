#pragma once

#include "corvend_export.h"
#include "rtcbusiness/shared/components/RRtcEngineObserver.h"

#include <atomic>
#include <string>

namespace slothjson {
struct RMessageHeader_t;
}

namespace Zq::RRtc {

class RRazUvodaCache;
class RRtcControl;

// The control core's observer of every engine event: connected to the
// engine wrapper's hub through its full set, it turns events into cache
// changes and bus messages ("rtcengine" to "razuvoda") handed synchronously
// to the control core. It keeps no state beyond its control, and runs on
// the engine thread that raised the event. The control core makes it first
// and deletes it only after the engine is released.
class CORVEND_EXPORT RRtcEngineCallback : public Zq::RRtcEngineObserver
{
public:
    explicit RRtcEngineCallback(RRtcControl *control);
    ~RRtcEngineCallback() override;
    RRtcEngineCallback(const RRtcEngineCallback &) = delete;
    RRtcEngineCallback &operator=(const RRtcEngineCallback &) = delete;

    RRtcControl *control() const { return m_control; }

    // The conference lifecycle.
    void onRspJoinConf(bool ok, const VimoroRtc::ZQConferenceAbnormal &error, int stermid,
                       VimoroRtc::GroupMeetingRoomInfo &groupInfo) override;
    void OnRspConfStatus(bool ok, const VimoroRtc::ConfStatus &status,
                         const VimoroRtc::ZQConferenceAbnormal &error) override;
    void onItemListChanged(bool ok, const VimoroRtc::ZQConferenceAbnormal &error, int masterId,
                           int projectId, std::deque<VimoroRtc::TermInfo> terms) override;
    void onAddPaticipants(const std::list<VimoroRtc::TermInfo> &terms) override;
    void onDelPaticipants(const std::list<VimoroRtc::TermInfo> &terms) override;
    void OnNewTermJoinConf(const VimoroRtc::TermInfo &info) override;
    void OnTermLeave(int termId, const VimoroRtc::ZQConferenceAbnormal &error) override;
    void OnUserLeave(const VimoroRtc::TermInfo &info, VimoroRtc::ZQUserLeaveReason reason) override;
    void OnExitConf(const char *reason) override;
    void OnExitCAS(const char *reason) override;
    void onIndChairEndConf(int chairId, const char *name) override;
    void OnMasterTransfer(int newMasterId) override;
    void onRtcEngineMessage(const slothjson::RMessage_t &msg) override;
    void onServerError(int code) override;
    void OnUserVideoStream(uint64_t userId, int streamId, VimoroRtc::ZQMediaData data,
                           VimoroRtc::ZQMediaFormat &format) override;
    void onRenderFrame(int termId, int streamId, int mediaType,
                       const VimoroRtc::VideoFrame &frame) override;

    // Terminal and media states.
    void OnTermAudioRecMute(int termId) override;
    void OnTermAudioRecUNMute(int termId) override;
    void OnOpenCamera(int userId, const std::list<int> &cameras) override;
    void OnCloseCamera(int termId, const std::list<int> &cameras) override;
    void OnTermChangeName(int termId, const char *name) override;
    void OnTermHandUp(int termId, bool handUp) override;
    void onTermSpecialTypeChanged(int termId, int specialType) override;
    void onActiveVoice(std::deque<VimoroRtc::ZQVoiceActiveInfo> voices) override;
    void onActiveVoiceUpdate(std::list<uint64_t> userIds) override;
    // The newer engine events, keyed by user id: mutes and cameras become
    // the terminal events above, a share's end the share's close.
    void onUserAudioMute(uint64_t userId) override;
    void onUserAudioUnmute(uint64_t userId) override;
    void onUserVideoStart(uint64_t userId, int streamId,
                          VimoroRtc::ZQVideoProfileType profile) override;
    void onUserVideoStop(uint64_t userId, int streamId) override;
    void onUserVideoMute(uint64_t userId, int streamId) override;
    void onUserVideoUnmute(uint64_t userId, int streamId) override;
    void onUserScreenStop(uint64_t userId) override;

    // Recording state: posted; a recording the service lost is started again
    // by a chair or co-host, at most kMaxRecordRestarts times in a row (a
    // report without that loss starts the count afresh).
    void OnIndTerCRSRecState(int recState, const VimoroRtc::ZQConferenceAbnormal &error) override;
    static constexpr int kRecordLostCode = 262183;
    static constexpr int kMaxRecordRestarts = 3;

    // Messages from other terminals: a chat text, and a control text that
    // may carry a bus envelope. Only terminals the cache holds are heard; an
    // envelope is only pushed to the user interface, on an allow-listed topic,
    // under our own header and naming the peer's terminal as the sender: it
    // never reaches the hub's processes, which act for this client.
    void onRecvIMMessage(int fromTermId, const std::string &message) override;
    void onRecvConfMessage(int fromTermId, const std::string &text) override;
    // The topics a peer's envelope may be pushed to the user interface on.
    static bool isPeerTopicAllowed(const std::string &endpoint);

    // Sharing.
    void OnRspSendDualVideo(bool ok, const VimoroRtc::ZQConferenceAbnormal &error) override;
    void OnRecvDualVideoOpen(int termId, const VimoroRtc::ZQConfigureDualVideo &config) override;
    void OnRecvDualVideoClose(int termId) override;
    void OnRecvDualVideoPause(int termId) override;
    void OnRecvDualVideoResume(int termId) override;
    // The chair's share settings changed, and the chair ended our share
    // (RRtcEngineCallbackSharePermissions.cpp).
    void OnRecvConfSharePropertiesChange(unsigned changeId,
                                         const VimoroRtc::ZQConfigureDualVideo &config) override;
    void OnIndStopSendShareDualVideo() override;
    // Another terminal asks to share, and the newer interface's start of a
    // user's share, which only the room group carries: called directly it
    // opens the share of the terminal the cache holds for the user
    // (RRtcEngineCallbackShareRequests.cpp).
    void OnReqAssistVideoProxy(int termId) override;
    void onUserScreenStart(uint64_t userId) override;

    // The render-frame entry bound into the engine wrapper.
    void renderFrame(int termId, int streamId, int mediaType, const VimoroRtc::VideoFrame &frame);
    void onShareMarkChanged(bool allowed);
    // Another terminal's mark on a shared screen (RRtcScreenMarks.cpp).
    void OnScreenDrawLabel(const VimoroRtc::ZQScreenLableAttr &label) override;

    // Groups and the audience (their own source file): the group events
    // become the group topics' bus messages; the end of the own cascade
    // membership goes straight to the audience manager.
    void OnTermEnterGroup(const VimoroRtc::TermGroupInfo &info) override;
    void OnTermLeaveGroup(const VimoroRtc::TermGroupInfo &info) override;
    void onJoinGroup(int stermid, const VimoroRtc::GroupMeetingRoomInfo &room) override;
    void OnRspGroupTerms(bool ok, const VimoroRtc::ZQConferenceAbnormal &error,
                         const std::deque<VimoroRtc::OnceGroupTermsInfo> &groups) override;
    void OnTermLeaveCAS(int termId, const VimoroRtc::ZQConferenceAbnormal &error) override;
    // The waiting area switched on or off by the chair (ours or another's).
    void OnIndTerConfCallWaitingState(bool waiting) override;
    // The chair's caption set or taken away by any terminal, ours included
    // (RRtcEngineCallbackSubtitle.cpp): kept in the conference status and
    // announced to the room's subscribers.
    void OnIndTerAddSubtitle(const std::string &text, const VimoroRtc::SubtitleInfo &info) override;
    void OnIndTerStopSubtitle() override;

    // Conference-wide states the chair or the service changes
    // (RRtcEngineCallbackConferenceControl.cpp).
    void OnChangeConfMode(int mode) override;
    void OnLockConf(bool locked) override;
    void OnConfForceMute(bool forced) override;
    void OnMuteAudioAllTermNotify(bool muted) override;
    void OnIndPermissionHandUp(bool granted) override;
    void OnIndTerPutAllHandDown() override;
    void OnIndFilterNoVideo(int state) override;
    void OnIndTerRollCallBroadcast(bool broadcast) override;
    void OnIndTerModifyConfRollCallList(int id, const VimoroRtc::ZQRollCallInfo &info) override;
    void OnIndRollCallTer(const VimoroRtc::ZQRollCallTerInfo &terminal) override;
    void OnIndTerConfRollCallState(bool isRollCall, bool isBroadcast, int mainTermId,
                                   const VimoroRtc::ZQConferenceAbnormal &error) override;
    void OnRspConfRollCallInfoStatus(const VimoroRtc::ZQConfRollCallStatus &status) override;
    void OnIndRollCallTerResult(const VimoroRtc::ZQRollCallTerInfo &terminal, bool passed) override;
    void
    OnIndTerAutoPollInfoTable(const std::list<VimoroRtc::ZQAutoPollInfoTable> &tables) override;
    void onLockVideo(int termId, const std::list<int> &videoIds) override;
    void onUnLockVideo(int termId, const std::list<int> &videoIds) override;

    // A share's status change, the shares and names of a cascaded
    // conference's terminals, the media processors and their screens, kept
    // in the control core's table where the recording and live requests find
    // them (RRtcEngineCallbackCascade.cpp).
    void OnRecvDualVideoStatusChange(const VimoroRtc::ZQConfigureDualVideo &config) override;
    void OnCasRecvDualVideoOpen(int termId, const std::string &name,
                                const VimoroRtc::ZQConfigureDualVideo &config) override;
    void OnCasRecvDualVideoClose(int termId) override;
    void OnCasTermChangeName(int termId, const char *name) override;
    void OnCasRecvConfSharePropertiesChange(unsigned changeId,
                                            const VimoroRtc::ZQConfigureDualVideo &config) override;
    void onAllMPInfo(const std::list<VimoroRtc::ZQMediaPInfo> &infos) override;
    void onMPScreenInfo(int mpId, int screenId, int value, int op) override;

    // Other terminals' video sources and reported running status
    // (RRtcEngineCallbackTerminalDevices.cpp).
    void OnVideoSourceAdd(int termId, const std::list<VimoroRtc::ZQSourceInfo> &added,
                          const std::list<VimoroRtc::ZQSourceInfo> &all) override;
    void OnVideoSourceRemove(int termId, const std::list<VimoroRtc::ZQSourceInfo> &all,
                             const std::list<VimoroRtc::ZQSourceInfo> &removed) override;
    void OnVideoSourceNameChange(int termId,
                                 const std::list<VimoroRtc::ZQSourceInfo> &sources) override;
    void OnVideoSourcePriorityChange(int termId,
                                     const std::list<VimoroRtc::ZQSourceInfo> &sources) override;
    void onOtherTermRunningStatus(int termId, int kind, int type, const std::string &text) override;

    // The answer to our own entry as an audience member of a cascaded
    // conference (RRtcEngineCallbackAudience.cpp).
    void OnRspTerJoinCAS(bool ok, const VimoroRtc::ZQConferenceAbnormal &error,
                         const VimoroRtc::RspJoinCasContent &content) override;

    // Live transcription (RRtcEngineCallbackTranscription.cpp): who may use
    // it, and its switch; switched on, the service's transcription notices
    // are subscribed to before the user interface hears of it.
    void OnTransPowerChange(const VimoroRtc::ZQTransPowerInfo &info) override;
    void OnTransEnableResult(VimoroRtc::ZQEngineTranEnableType type,
                             const VimoroRtc::ZQConferenceAbnormal &error) override;

    // The live broadcast's state and settings (RRtcEngineCallbackLive.cpp):
    // posted as the conference's live information; a broadcast the service
    // lost is started again by a chair or co-host, at most kMaxLiveRestarts
    // times in a row. The hub's full set does not carry the settings event.
    void OnIndTerCRSLiveState(const VimoroRtc::LiveInfo &info,
                              const VimoroRtc::ZQConferenceAbnormal &error) override;
    void OnIndLiveSettingChanged(const VimoroRtc::LiveSetting &setting) override;
    static constexpr int kLiveLostCode = 262195;
    static constexpr int kMaxLiveRestarts = 3;

    // Another terminal that uses our account changed its kind or its
    // cameras (RRtcEngineCallbackSameAccount.cpp).
    void OnSameAccountIntoMeetingChangeInfo(int termId,
                                            const VimoroRtc::SameTermChangeInfo &info) override;
    void OnSameAccountIntoMeetingDevicesChangeInfo(
        int termId, const VimoroRtc::SameTermChangeVideoDeviceInfo &info) override;

    // The media processors' layouts and the layout templates on offer, as
    // the conference server announces them (RRtcEngineCallbackLayouts.cpp);
    // templates without a default template are not posted.
    void onScreenZQLayoutInfo(const std::list<VimoroRtc::ZQLayoutInfo> &layouts) override;
    void OnIndTemplateInfo(const std::list<VimoroRtc::ZQTemplateLayout> &templates,
                           uint64_t defaultTemplateId) override;

protected:
    // Asks the engine to start the meeting recording again; its result.
    virtual int restartRecording(const VimoroRtc::ZQConferenceCtrlMeetingRecord &parameters);
    // Asks the engine to start the live broadcast again; its result.
    virtual int restartLive(const VimoroRtc::ZQConferenceCtrlStartMeetingLive &parameters);

private:
    // Posts a body on a topic with a header of the given sign, through the
    // control core's engine entry (the sender stays "rtcengine"); false
    // without control.
    bool post(const char *sign, const std::string &endpoint, int action, const std::string &data);
    // The master control's conference state cache; null without control,
    // master or cache.
    RRazUvodaCache *cache() const;
    // The terminal id the cache holds for a user id; 0 for an unknown user
    // or an id wider than the engine's 32-bit user ids.
    uint32_t termIdOfUser(uint64_t userId) const;
    // The terminal is one the cache holds.
    bool isKnownTerminal(int termId) const;
    // Hands a message to the user interface through the master control.
    void pushToUi(const slothjson::RMessage_t &msg);
    static bool userIdInRange(uint64_t userId);
    void openCameraOfUser(uint64_t userId, const std::list<int> &cameras);

    RRtcControl *const m_control;
    std::atomic<int> m_recordRestarts{0};
    std::atomic<int> m_liveRestarts{0};
    int m_frameListener = 0;
};

} // namespace Zq::RRtc
