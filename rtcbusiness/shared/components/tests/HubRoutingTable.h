// Generated from the hub's routing table: every observer operation records
// its name, and each case raises one emitter and names, per connection set,
// the operations that must run.
#pragma once

#include "rtcbusiness/shared/components/RRtcEngieSignals.h"

#include <functional>
#include <string>
#include <vector>

namespace hubtable {

// An observer that turns each callback into a string, so a test can compare what arrived on a
// connection set with the names in a case. Parameters are left unnamed because their values are
// dropped: the table checks where a call goes, not what it carries. The override keyword makes the
// build fail when a signature in the observer interface changes. A new operation needs an override
// here, pushing its own exact name, before a case can expect it.
struct Recorder : Zq::RRtcEngineObserver
{
    // Names in the order the callbacks ran, with repeats kept, so a double delivery shows up as
    // two entries. Nothing here empties it: use a fresh recorder or clear it before raising the
    // next case. There is no lock, so callbacks must not arrive on two threads at once.
    std::vector<std::string> calls;

    void onIndChairEndConf(int, const char *) override { calls.push_back("onIndChairEndConf"); }
    // The room record comes by non-const reference, so an observer could write into the caller's
    // object. The recorder leaves it untouched.
    void onRspJoinConf(bool, const VimoroRtc::ZQConferenceAbnormal &, int,
                       VimoroRtc::GroupMeetingRoomInfo &) override
    {
        calls.push_back("onRspJoinConf");
    }
    // The pushed text must match the method's spelling and capitals, because the interface mixes
    // "On" and "on" prefixes and string comparison tells them apart.
    void OnExitConf(const char *) override { calls.push_back("OnExitConf"); }
    void OnRspTerJoinCAS(bool, const VimoroRtc::ZQConferenceAbnormal &,
                         const VimoroRtc::RspJoinCasContent &) override
    {
        calls.push_back("OnRspTerJoinCAS");
    }
    void OnExitCAS(const char *) override { calls.push_back("OnExitCAS"); }
    // The deque is taken by value, so what this observer does to it cannot reach the caller or
    // another observer.
    void onItemListChanged(bool, const VimoroRtc::ZQConferenceAbnormal &, int, int,
                           std::deque<VimoroRtc::TermInfo>) override
    {
        calls.push_back("onItemListChanged");
    }
    // The spelling of the name is shared by the interface, this string and the table's expected
    // list, so a rename has to be made in all of them together.
    void onAddPaticipants(const std::list<VimoroRtc::TermInfo> &) override
    {
        calls.push_back("onAddPaticipants");
    }
    void onDelPaticipants(const std::list<VimoroRtc::TermInfo> &) override
    {
        calls.push_back("onDelPaticipants");
    }
    void onActiveVoice(std::deque<VimoroRtc::ZQVoiceActiveInfo>) override
    {
        calls.push_back("onActiveVoice");
    }
    // A separate operation from onActiveVoice, with bare 64-bit ids in place of records. The table
    // raises the two through different emitters and expects them on different sets.
    void onActiveVoiceUpdate(std::list<uint64_t>) override
    {
        calls.push_back("onActiveVoiceUpdate");
    }
    void OnTermAudioRecMute(int) override { calls.push_back("OnTermAudioRecMute"); }
    void OnTermAudioRecUNMute(int) override { calls.push_back("OnTermAudioRecUNMute"); }
    void OnMuteAudioAllTermNotify(bool) override { calls.push_back("OnMuteAudioAllTermNotify"); }
    void OnChangeConfMode(int) override { calls.push_back("OnChangeConfMode"); }
    void OnRspConfStatus(bool, const VimoroRtc::ConfStatus &,
                         const VimoroRtc::ZQConferenceAbnormal &) override
    {
        calls.push_back("OnRspConfStatus");
    }
    void onRecvStreamInfo(const VimoroRtc::RecvStreamInfo &) override
    {
        calls.push_back("onRecvStreamInfo");
    }
    void onSendStreamInfo(const VimoroRtc::SendStreamInfo &) override
    {
        calls.push_back("onSendStreamInfo");
    }
    // The whole message is ignored, its endpoint included, so one name stands for every message
    // delivered this way.
    void onRtcEngineMessage(const slothjson::RMessage_t &) override
    {
        calls.push_back("onRtcEngineMessage");
    }
    void OnTermHandUp(int, bool) override { calls.push_back("OnTermHandUp"); }
    void OnMasterTransfer(int) override { calls.push_back("OnMasterTransfer"); }
    void OnNewTermJoinConf(const VimoroRtc::TermInfo &) override
    {
        calls.push_back("OnNewTermJoinConf");
    }
    void OnTermLeave(int, const VimoroRtc::ZQConferenceAbnormal &) override
    {
        calls.push_back("OnTermLeave");
    }
    void OnOpenCamera(int, const std::list<int> &) override { calls.push_back("OnOpenCamera"); }
    void OnCloseCamera(int, const std::list<int> &) override { calls.push_back("OnCloseCamera"); }
    // Adding and removing sources pass two lists, while the name and priority changes below pass
    // one. The recorder does not look into either, so empty lists are recorded like filled ones.
    void OnVideoSourceAdd(int, const std::list<VimoroRtc::ZQSourceInfo> &,
                          const std::list<VimoroRtc::ZQSourceInfo> &) override
    {
        calls.push_back("OnVideoSourceAdd");
    }
    void OnVideoSourceRemove(int, const std::list<VimoroRtc::ZQSourceInfo> &,
                             const std::list<VimoroRtc::ZQSourceInfo> &) override
    {
        calls.push_back("OnVideoSourceRemove");
    }
    void OnVideoSourceNameChange(int, const std::list<VimoroRtc::ZQSourceInfo> &) override
    {
        calls.push_back("OnVideoSourceNameChange");
    }
    void OnVideoSourcePriorityChange(int, const std::list<VimoroRtc::ZQSourceInfo> &) override
    {
        calls.push_back("OnVideoSourcePriorityChange");
    }
    void OnTermChangeName(int, const char *) override { calls.push_back("OnTermChangeName"); }
    void OnConfForceMute(bool) override { calls.push_back("OnConfForceMute"); }
    void OnIndTerCRSRecState(int, const VimoroRtc::ZQConferenceAbnormal &) override
    {
        calls.push_back("OnIndTerCRSRecState");
    }
    void OnIndTerAddSubtitle(const std::string &, const VimoroRtc::SubtitleInfo &) override
    {
        calls.push_back("OnIndTerAddSubtitle");
    }
    void OnIndTerStopSubtitle() override { calls.push_back("OnIndTerStopSubtitle"); }
    void onIndWhitelistInfo(const VimoroRtc::WhiteListInfo &) override
    {
        calls.push_back("onIndWhitelistInfo");
    }
    // The flag is not recorded, so entering and leaving the state give the same entry. A test that
    // has to tell them apart needs an observer of its own.
    void onIndTerInWhitelistState(int, bool) override
    {
        calls.push_back("onIndTerInWhitelistState");
    }
    void onLockVideo(int, const std::list<int> &) override { calls.push_back("onLockVideo"); }
    void onUnLockVideo(int, const std::list<int> &) override { calls.push_back("onUnLockVideo"); }
    void OnLockConf(bool) override { calls.push_back("OnLockConf"); }
    void onScreenZQLayoutInfo(const std::list<VimoroRtc::ZQLayoutInfo> &) override
    {
        calls.push_back("onScreenZQLayoutInfo");
    }
    void OnIndTemplateInfo(const std::list<VimoroRtc::ZQTemplateLayout> &, uint64_t) override
    {
        calls.push_back("OnIndTemplateInfo");
    }
    void onMPInfo(int, int) override { calls.push_back("onMPInfo"); }
    void onAllMPInfo(const std::list<VimoroRtc::ZQMediaPInfo> &) override
    {
        calls.push_back("onAllMPInfo");
    }
    void onMPScreenInfo(int, int, int, int) override { calls.push_back("onMPScreenInfo"); }
    // The frame is the last parameter here, while the emitter in the table takes it third and an
    // int after it. The hub therefore has to reorder the arguments when it forwards the call.
    void onRenderFrame(int, int, int, const VimoroRtc::VideoFrame &) override
    {
        calls.push_back("onRenderFrame");
    }
    void onOtherTermRunningStatus(int, int, int, const std::string &) override
    {
        calls.push_back("onOtherTermRunningStatus");
    }
    void onTermSpecialTypeChanged(int, int) override
    {
        calls.push_back("onTermSpecialTypeChanged");
    }
    void onRecvIMMessage(int, const std::string &) override { calls.push_back("onRecvIMMessage"); }
    void onRecvConfMessage(int, const std::string &) override
    {
        calls.push_back("onRecvConfMessage");
    }
    void OnIndTerCRSLiveState(const VimoroRtc::LiveInfo &,
                              const VimoroRtc::ZQConferenceAbnormal &) override
    {
        calls.push_back("OnIndTerCRSLiveState");
    }
    void OnIndTerConfCallWaitingState(bool) override
    {
        calls.push_back("OnIndTerConfCallWaitingState");
    }
    void OnRspSendDualVideo(bool, const VimoroRtc::ZQConferenceAbnormal &) override
    {
        calls.push_back("OnRspSendDualVideo");
    }
    // Open, status change, close, pause and resume each push a name of their own, so a hub that
    // forwarded one as another would produce a visible mismatch.
    void OnRecvDualVideoOpen(int, const VimoroRtc::ZQConfigureDualVideo &) override
    {
        calls.push_back("OnRecvDualVideoOpen");
    }
    void OnRecvDualVideoStatusChange(const VimoroRtc::ZQConfigureDualVideo &) override
    {
        calls.push_back("OnRecvDualVideoStatusChange");
    }
    void OnRecvDualVideoClose(int) override { calls.push_back("OnRecvDualVideoClose"); }
    void OnRecvDualVideoPause(int) override { calls.push_back("OnRecvDualVideoPause"); }
    void OnRecvDualVideoResume(int) override { calls.push_back("OnRecvDualVideoResume"); }
    void OnReqAssistVideoProxy(int) override { calls.push_back("OnReqAssistVideoProxy"); }
    void OnScreenDrawLabel(const VimoroRtc::ZQScreenLableAttr &) override
    {
        calls.push_back("OnScreenDrawLabel");
    }
    void onServerError(int) override { calls.push_back("onServerError"); }
    void OnCameraChange(int, const VimoroRtc::ZQCameraDevice &) override
    {
        calls.push_back("OnCameraChange");
    }
    // Recorded without the "Ind" that the matching emitter has in its name. The table lists both
    // spellings, the emitter in its first field and this one in the expected sets.
    void OnSameAccountIntoMeetingDevicesChangeInfo(
        int, const VimoroRtc::SameTermChangeVideoDeviceInfo &) override
    {
        calls.push_back("OnSameAccountIntoMeetingDevicesChangeInfo");
    }
    void OnRecvConfSharePropertiesChange(unsigned, const VimoroRtc::ZQConfigureDualVideo &) override
    {
        calls.push_back("OnRecvConfSharePropertiesChange");
    }
    void OnIndStopSendShareDualVideo() override { calls.push_back("OnIndStopSendShareDualVideo"); }
    void OnTransPowerChange(const VimoroRtc::ZQTransPowerInfo &) override
    {
        calls.push_back("OnTransPowerChange");
    }
    void OnTransEnableResult(VimoroRtc::ZQEngineTranEnableType,
                             const VimoroRtc::ZQConferenceAbnormal &) override
    {
        calls.push_back("OnTransEnableResult");
    }
    // The two-argument audio change. Its sibling below takes one more string and has its own name,
    // so the recorded text tells which overload of the emitter was routed.
    void OnAudioChange(int, const char *) override { calls.push_back("OnAudioChange"); }
    void OnAudioChangePC(int, const char *, const char *) override
    {
        calls.push_back("OnAudioChangePC");
    }
    // The three audio device callbacks take the device as a C string. The pointer is not kept, so
    // its lifetime does not matter after the call.
    void onAudioDeviceStateChanged(const char *, VimoroRtc::ZQAudioDeviceType,
                                   VimoroRtc::ZQAudioDeviceState) override
    {
        calls.push_back("onAudioDeviceStateChanged");
    }
    void onAudioDefaultDeviceChanged(const char *, VimoroRtc::ZQAudioDeviceType) override
    {
        calls.push_back("onAudioDefaultDeviceChanged");
    }
    void onAudioDeviceVolumeChanged(const char *, VimoroRtc::ZQAudioDeviceType, int32_t) override
    {
        calls.push_back("onAudioDeviceVolumeChanged");
    }
    void OnTermEnterGroup(const VimoroRtc::TermGroupInfo &) override
    {
        calls.push_back("OnTermEnterGroup");
    }
    void OnTermLeaveGroup(const VimoroRtc::TermGroupInfo &) override
    {
        calls.push_back("OnTermLeaveGroup");
    }
    // The group record is const here, unlike in onRspJoinConf, so an observer can read it but
    // cannot alter it for those that follow.
    void onJoinGroup(int, const VimoroRtc::GroupMeetingRoomInfo &) override
    {
        calls.push_back("onJoinGroup");
    }
    void OnRspGroupTerms(bool, const VimoroRtc::ZQConferenceAbnormal &,
                         const std::deque<VimoroRtc::OnceGroupTermsInfo> &) override
    {
        calls.push_back("OnRspGroupTerms");
    }
    void OnIndPermissionHandUp(bool) override { calls.push_back("OnIndPermissionHandUp"); }
    void OnIndTerPutAllHandDown() override { calls.push_back("OnIndTerPutAllHandDown"); }
    void OnIndLiveSettingChanged(const VimoroRtc::LiveSetting &) override
    {
        calls.push_back("OnIndLiveSettingChanged");
    }
    void OnIndFilterNoVideo(int) override { calls.push_back("OnIndFilterNoVideo"); }
    void OnSameAccountIntoMeetingChangeInfo(int, const VimoroRtc::SameTermChangeInfo &) override
    {
        calls.push_back("OnSameAccountIntoMeetingChangeInfo");
    }
    // No case lists this name as expected. The override is still useful, because a delivery would
    // leave an entry where the table wants an empty list.
    void OnIndTerModifyConfRollCallList(int, const VimoroRtc::ZQRollCallInfo &) override
    {
        calls.push_back("OnIndTerModifyConfRollCallList");
    }
    void OnRspConfRollCallInfoStatus(const VimoroRtc::ZQConfRollCallStatus &) override
    {
        calls.push_back("OnRspConfRollCallInfoStatus");
    }
    void OnIndTerConfRollCallState(bool, bool, int,
                                   const VimoroRtc::ZQConferenceAbnormal &) override
    {
        calls.push_back("OnIndTerConfRollCallState");
    }
    void OnIndRollCallTer(const VimoroRtc::ZQRollCallTerInfo &) override
    {
        calls.push_back("OnIndRollCallTer");
    }
    void OnIndRollCallTerResult(const VimoroRtc::ZQRollCallTerInfo &, bool) override
    {
        calls.push_back("OnIndRollCallTerResult");
    }
    void OnIndTerRollCallBroadcast(bool) override { calls.push_back("OnIndTerRollCallBroadcast"); }
    void OnIndTerAutoPollInfoTable(const std::list<VimoroRtc::ZQAutoPollInfoTable> &) override
    {
        calls.push_back("OnIndTerAutoPollInfoTable");
    }
    // Also absent from the expected lists: the case that raises the emitter of the same name wants
    // each set to stay empty.
    void OnGetMoreAudioFrameData(int) override { calls.push_back("OnGetMoreAudioFrameData"); }
    void OnTermLeaveCAS(int, const VimoroRtc::ZQConferenceAbnormal &) override
    {
        calls.push_back("OnTermLeaveCAS");
    }
    // The "Cas" callbacks are distinct operations and not overloads of the plain ones, so their
    // names keep the two families apart in the recorded list.
    void OnCasRecvDualVideoOpen(int, const std::string &,
                                const VimoroRtc::ZQConfigureDualVideo &) override
    {
        calls.push_back("OnCasRecvDualVideoOpen");
    }
    void OnCasRecvDualVideoClose(int) override { calls.push_back("OnCasRecvDualVideoClose"); }
    void OnCasMPInfo(int, int) override { calls.push_back("OnCasMPInfo"); }
    void OnCasMPScreenInfo(int, int, int, int) override { calls.push_back("OnCasMPScreenInfo"); }
    void OnCasAllMPInfo(const std::list<VimoroRtc::ZQMediaPInfo> &) override
    {
        calls.push_back("OnCasAllMPInfo");
    }
    void OnCasTermChangeName(int, const char *) override { calls.push_back("OnCasTermChangeName"); }
    void OnCasRecvConfSharePropertiesChange(unsigned,
                                            const VimoroRtc::ZQConfigureDualVideo &) override
    {
        calls.push_back("OnCasRecvConfSharePropertiesChange");
    }
    void OnJoinChannel(VimoroRtc::ZQResult) override { calls.push_back("OnJoinChannel"); }
    void OnLeaveChannel(VimoroRtc::ZQResult) override { calls.push_back("OnLeaveChannel"); }
    // The media data arrives by value and the format by non-const reference. An observer therefore
    // owns its copy of the data but shares the format object with the caller.
    void OnUserVideoStream(uint64_t, int, VimoroRtc::ZQMediaData,
                           VimoroRtc::ZQMediaFormat &) override
    {
        calls.push_back("OnUserVideoStream");
    }
    // Recorded although no case expects it. The case for onUserLeaveIndication relies on this
    // entry being absent.
    void OnUserLeave(const VimoroRtc::TermInfo &, VimoroRtc::ZQUserLeaveReason) override
    {
        calls.push_back("OnUserLeave");
    }
    void onUserAudioMute(uint64_t) override { calls.push_back("onUserAudioMute"); }
    void onUserAudioUnmute(uint64_t) override { calls.push_back("onUserAudioUnmute"); }
    void onScreenStartResult(VimoroRtc::ZQResult) override
    {
        calls.push_back("onScreenStartResult");
    }
    void onUserScreenStart(uint64_t) override { calls.push_back("onUserScreenStart"); }
    void onUserScreenStop(uint64_t) override { calls.push_back("onUserScreenStop"); }
    // Another name that the table never expects. With the override in place, an unwanted delivery
    // shows as an extra entry.
    void onUserScreenSubscribe(uint64_t, VimoroRtc::ZQMediaSubscribeResult) override
    {
        calls.push_back("onUserScreenSubscribe");
    }
    void onUserScreenMute(uint64_t) override { calls.push_back("onUserScreenMute"); }
    void onUserScreenUnmute(uint64_t) override { calls.push_back("onUserScreenUnmute"); }
    void OnMainRoomToWaitArea() override { calls.push_back("OnMainRoomToWaitArea"); }
    // Start carries a profile type besides the user and the int, while mute, stop and unmute carry
    // only those two.
    void onUserVideoStart(uint64_t, int, VimoroRtc::ZQVideoProfileType) override
    {
        calls.push_back("onUserVideoStart");
    }
    void onUserVideoMute(uint64_t, int) override { calls.push_back("onUserVideoMute"); }
    void onUserVideoStop(uint64_t, int) override { calls.push_back("onUserVideoStop"); }
    void onUserVideoUnmute(uint64_t, int) override { calls.push_back("onUserVideoUnmute"); }
    void onVideoDeviceStateChanged(VimoroRtc::ZQVideoDevInfo, VimoroRtc::ZQVideoDeviceType,
                                   VimoroRtc::ZQVideoDeviceState) override
    {
        calls.push_back("onVideoDeviceStateChanged");
    }
    void onVideoStreamErrorConfirm(int, VimoroRtc::ZQVideoError) override
    {
        calls.push_back("onVideoStreamErrorConfirm");
    }
    void onNetworkQuality(uint64_t, VimoroRtc::ZQQualityRating) override
    {
        calls.push_back("onNetworkQuality");
    }
    // The statistics callbacks differ in shape: this one has a stream type in front, the receiving
    // one below takes a list, and the audio and screen ones take a single record.
    void onVideoSendStats(VimoroRtc::ZQStreamType, const VimoroRtc::ZQVideoSendStats &) override
    {
        calls.push_back("onVideoSendStats");
    }
    void onVideoRecvStats(const std::list<VimoroRtc::ZQVideoRecvStats> &) override
    {
        calls.push_back("onVideoRecvStats");
    }
    void onAudioSendStats(const VimoroRtc::ZQAudioSendStats &) override
    {
        calls.push_back("onAudioSendStats");
    }
    void onAudioRecvStats(const VimoroRtc::ZQAudioRecvStats &) override
    {
        calls.push_back("onAudioRecvStats");
    }
    void onScreenSendStats(const VimoroRtc::ZQScreenSendStats &) override
    {
        calls.push_back("onScreenSendStats");
    }
    void onScreenRecvStats(const VimoroRtc::ZQScreenRecvStats &) override
    {
        calls.push_back("onScreenRecvStats");
    }
    void onVideoSendBweStats(const VimoroRtc::ZQVideoSendBweStats &) override
    {
        calls.push_back("onVideoSendBweStats");
    }
    void onVideoRecvBweStats(const VimoroRtc::ZQVideoRecvBweStats &) override
    {
        calls.push_back("onVideoRecvBweStats");
    }
    void onSystemStats(const VimoroRtc::ZQSystemStats &) override
    {
        calls.push_back("onSystemStats");
    }
    // The state is dropped, so the start and the end of a failover would be recorded alike.
    void onChannelFailover(VimoroRtc::ZQFailoverState) override
    {
        calls.push_back("onChannelFailover");
    }
    void onGuestToAudientConfirm() override { calls.push_back("onGuestToAudientConfirm"); }
    void onLocalAudioQualityStats(const VimoroRtc::AudioQualityObserver &) override
    {
        calls.push_back("onLocalAudioQualityStats");
    }
};

// One row of the table: what to raise and what each connection set must then have recorded. It is
// an aggregate, so the braces in the rows below fill the fields in declaration order, and moving a
// field means changing each row.
struct Case
{
    // Points to a string literal in the rows below, so nothing has to be freed. It is a label and
    // not a key: "OnAudioChange" appears twice, once for each overload.
    const char *emitter;
    // Takes the hub as an argument instead of capturing it, so one row can be run against
    // whichever hub the test builds. It must not be empty when called, since an empty
    // std::function throws.
    std::function<void(Zq::RRtcEngieSignals &)> raise;
    // all, room, term, video, audio, network
    std::vector<std::vector<std::string>> expected;
};

// Builds the whole table anew on each call and returns it by value, so a caller may change its
// copy freely. It is inline because the header may be included by several source files.
inline std::vector<Case> cases()
{
    // Each row gives six inner lists in the order all, room, term, video, audio, network. An empty
    // inner list means no operation is expected on that set. The six must be written even when all
    // are empty: a bare {} for the outer list would have size 0, and indexing it by set would run
    // out of range.
    std::vector<Case> out;
    // The emitter is overloaded and this row picks the version with one string. The int is
    // value-initialised to 0, as are the plain numbers in the rows that follow.
    out.push_back({"OnAudioChange",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       h.OnAudioChange(a0, "x");
                   },
                   {{"OnAudioChange"}, {}, {}, {}, {}, {}}});
    // The same emitter with a second string has to end in a different operation, OnAudioChangePC.
    // Passing "x" once instead of twice would silently select the other overload and repeat the
    // row above.
    out.push_back({"OnAudioChange",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       h.OnAudioChange(a0, "x", "x");
                   },
                   {{"OnAudioChangePC"}, {}, {}, {}, {}, {}}});
    // Expected at index 4, the audio set, and not at index 0. An observer connected only to the
    // "all" set does not hear about audio device changes.
    out.push_back({"onAudioDeviceStateChanged",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::ZQAudioDeviceType a1{};
                       VimoroRtc::ZQAudioDeviceState a2{};
                       h.onAudioDeviceStateChanged("x", a1, a2);
                   },
                   {{}, {}, {}, {}, {"onAudioDeviceStateChanged"}, {}}});
    // Takes the device type but no state. Like the state change above, it is meant for the audio
    // set alone.
    out.push_back({"onAudioDefaultDeviceChanged",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::ZQAudioDeviceType a1{};
                       h.onAudioDefaultDeviceChanged("x", a1);
                   },
                   {{}, {}, {}, {}, {"onAudioDefaultDeviceChanged"}, {}}});
    // The volume is a literal 7 where other rows use zero. The recorder drops it, so this row
    // would pass or fail the same way with another number.
    out.push_back({"onAudioDeviceVolumeChanged",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::ZQAudioDeviceType a1{};
                       h.onAudioDeviceVolumeChanged("x", a1, 7);
                   },
                   {{}, {}, {}, {}, {"onAudioDeviceVolumeChanged"}, {}}});
    // A camera change goes to the "all" set, whereas the video device state change further down
    // goes to the video set. An observer that wants both needs two connections.
    out.push_back({"OnCameraChange",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       VimoroRtc::ZQCameraDevice a1{};
                       h.OnCameraChange(a0, a1);
                   },
                   {{"OnCameraChange"}, {}, {}, {}, {}, {}}});
    // The emitter says "OnInd" and the operation does not, so the first field cannot be used to
    // work out the expected name.
    out.push_back({"OnIndSameAccountIntoMeetingDevicesChangeInfo",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       VimoroRtc::SameTermChangeVideoDeviceInfo a1{};
                       h.OnIndSameAccountIntoMeetingDevicesChangeInfo(a0, a1);
                   },
                   {{"OnSameAccountIntoMeetingDevicesChangeInfo"}, {}, {}, {}, {}, {}}});
    // Emitter and operation differ only in the capital of the prefix. The expected text follows
    // the observer's spelling, and the call belongs to the room set at index 1.
    out.push_back({"OnGuestToAudientConfirm",
                   [](Zq::RRtcEngieSignals &h) { h.OnGuestToAudientConfirm(); },
                   {{}, {"onGuestToAudientConfirm"}, {}, {}, {}, {}}});
    // The counterpart of the devices variant above, with another record type. Each has its own
    // operation, so mixing up the two routes would change the recorded name.
    out.push_back({"OnIndSameAccountIntoMeetingChangeInfo",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       VimoroRtc::SameTermChangeInfo a1{};
                       h.OnIndSameAccountIntoMeetingChangeInfo(a0, a1);
                   },
                   {{"OnSameAccountIntoMeetingChangeInfo"}, {}, {}, {}, {}, {}}});
    // One raise reaches two sets, "all" and term, and each must record the call. The list is empty
    // and the success flag false, so neither may be used as a reason to skip delivery.
    out.push_back({"onItemListChanged",
                   [](Zq::RRtcEngieSignals &h) {
                       bool a0{};
                       VimoroRtc::ZQConferenceAbnormal a1{};
                       int a2{};
                       int a3{};
                       std::deque<VimoroRtc::TermInfo> a4{};
                       h.onItemListChanged(a0, a1, a2, a3, a4);
                   },
                   {{"onItemListChanged"}, {}, {"onItemListChanged"}, {}, {}, {}}});
    // The emitter speaks of an active speaker and the operation of an active voice. This one stays
    // on the "all" set, while the update variant near the end of the table also reaches the room
    // set.
    out.push_back({"onSignalActiveSpeaker",
                   [](Zq::RRtcEngieSignals &h) {
                       std::deque<VimoroRtc::ZQVoiceActiveInfo> a0{};
                       h.onSignalActiveSpeaker(a0);
                   },
                   {{"onActiveVoice"}, {}, {}, {}, {}, {}}});
    // The mode is 0 here, and the call is still expected, so a zero mode must not be treated as no
    // change.
    out.push_back({"OnChangeConfMode",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       h.OnChangeConfMode(a0);
                   },
                   {{"OnChangeConfMode"}, {}, {}, {}, {}, {}}});
    // The flag is false, so the row shows that lifting the mute is announced as well. It is not
    // repeated on the term set, unlike the mute of a single user.
    out.push_back({"OnMuteAudioAllTermNotify",
                   [](Zq::RRtcEngieSignals &h) {
                       bool a0{};
                       h.OnMuteAudioAllTermNotify(a0);
                   },
                   {{"OnMuteAudioAllTermNotify"}, {}, {}, {}, {}, {}}});
    // Goes to both "all" and room. The error record is default-built, which gives it the error
    // code 11000 that the records test checks, and the flag is false, so a failed answer is
    // delivered too.
    out.push_back({"OnRspConfStatus",
                   [](Zq::RRtcEngieSignals &h) {
                       bool a0{};
                       VimoroRtc::ConfStatus a1{};
                       VimoroRtc::ZQConferenceAbnormal a2{};
                       h.OnRspConfStatus(a0, a1, a2);
                   },
                   {{"OnRspConfStatus"}, {"OnRspConfStatus"}, {}, {}, {}, {}}});
    // The received-stream summary goes to the "all" set, unlike the receiving statistics further
    // down, which are expected on the room set.
    out.push_back({"onRecvStreamInfo",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::RecvStreamInfo a0{};
                       h.onRecvStreamInfo(a0);
                   },
                   {{"onRecvStreamInfo"}, {}, {}, {}, {}, {}}});
    // The sending side of the same pair, with its own record type. It has to follow the same route
    // as the receiving side.
    out.push_back({"onSendStreamInfo",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::SendStreamInfo a0{};
                       h.onSendStreamInfo(a0);
                   },
                   {{"onSendStreamInfo"}, {}, {}, {}, {}, {}}});
    // The message is default-built, with nothing filled in, so the route must not depend on its
    // endpoint or data.
    out.push_back({"onRtcEngineMessage",
                   [](Zq::RRtcEngieSignals &h) {
                       slothjson::RMessage_t a0{};
                       h.onRtcEngineMessage(a0);
                   },
                   {{"onRtcEngineMessage"}, {}, {}, {}, {}, {}}});
    // Has a string between the int and the sharing record, which the plain OnRecvDualVideoOpen
    // lacks. The two are routed separately and must keep their own names.
    out.push_back({"OnCasRecvDualVideoOpen",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       std::string a1{};
                       VimoroRtc::ZQConfigureDualVideo a2{};
                       h.OnCasRecvDualVideoOpen(a0, a1, a2);
                   },
                   {{"OnCasRecvDualVideoOpen"}, {}, {}, {}, {}, {}}});
    // Only the int is passed on closing. The expected name has the "Cas" part, so forwarding to
    // the plain close operation would fail this row.
    out.push_back({"OnCasRecvDualVideoClose",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       h.OnCasRecvDualVideoClose(a0);
                   },
                   {{"OnCasRecvDualVideoClose"}, {}, {}, {}, {}, {}}});
    // Emitter and operation share their spelling here, while the plain OnMPInfo emitter below ends
    // in an operation with a small first letter.
    out.push_back({"OnCasMPInfo",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       int a1{};
                       h.OnCasMPInfo(a0, a1);
                   },
                   {{"OnCasMPInfo"}, {}, {}, {}, {}, {}}});
    // Four ints of the same type are passed, all 0, so a swap of two arguments inside the hub
    // would go unnoticed by this row.
    out.push_back({"OnCasMPScreenInfo",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       int a1{};
                       int a2{};
                       int a3{};
                       h.OnCasMPScreenInfo(a0, a1, a2, a3);
                   },
                   {{"OnCasMPScreenInfo"}, {}, {}, {}, {}, {}}});
    // The list is empty and one call is still expected. The hub has to forward the list as a whole
    // and not call once per element, which would give no call here.
    out.push_back({"OnCasAllMPInfo",
                   [](Zq::RRtcEngieSignals &h) {
                       std::list<VimoroRtc::ZQMediaPInfo> a0{};
                       h.OnCasAllMPInfo(a0);
                   },
                   {{"OnCasAllMPInfo"}, {}, {}, {}, {}, {}}});
    // The name is passed as a C string literal, which lives as long as the program, so the pointer
    // stays valid however the hub handles it.
    out.push_back({"OnCasTermChangeName",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       h.OnCasTermChangeName(a0, "x");
                   },
                   {{"OnCasTermChangeName"}, {}, {}, {}, {}, {}}});
    // The first argument is unsigned, matching the observer's parameter. The sharing record
    // carries its own defaults, such as 2 for allow_share_actor.
    out.push_back({"OnCasRecvConfSharePropertiesChange",
                   [](Zq::RRtcEngieSignals &h) {
                       unsigned a0{};
                       VimoroRtc::ZQConfigureDualVideo a1{};
                       h.OnCasRecvConfSharePropertiesChange(a0, a1);
                   },
                   {{"OnCasRecvConfSharePropertiesChange"}, {}, {}, {}, {}, {}}});
    // Expected on the room set alone: the "all" set gets nothing from a join answer. The group
    // record is a named variable because the observer takes it by non-const reference, to which a
    // temporary could not bind.
    out.push_back({"onRspJoinConf",
                   [](Zq::RRtcEngieSignals &h) {
                       bool a0{};
                       VimoroRtc::ZQConferenceAbnormal a1{};
                       int a2{};
                       VimoroRtc::GroupMeetingRoomInfo a3{};
                       h.onRspJoinConf(a0, a1, a2, a3);
                   },
                   {{}, {"onRspJoinConf"}, {}, {}, {}, {}}});
    // The "all" set alone hears this. The same operation is also expected from
    // onChannelLeaveConfirm, so a recorded OnExitConf does not by itself tell which emitter ran.
    out.push_back({"OnExitConf",
                   [](Zq::RRtcEngieSignals &h) { h.OnExitConf("x"); },
                   {{"OnExitConf"}, {}, {}, {}, {}, {}}});
    // Unlike the ordinary join answer above, this one goes to the "all" set as well as to room.
    out.push_back({"OnRspTerJoinCAS",
                   [](Zq::RRtcEngieSignals &h) {
                       bool a0{};
                       VimoroRtc::ZQConferenceAbnormal a1{};
                       VimoroRtc::RspJoinCasContent a2{};
                       h.OnRspTerJoinCAS(a0, a1, a2);
                   },
                   {{"OnRspTerJoinCAS"}, {"OnRspTerJoinCAS"}, {}, {}, {}, {}}});
    // Both sets again, so joining and leaving on the CAS side take the same route. The ordinary
    // exit, by contrast, does not reach the room set.
    out.push_back({"OnExitCAS",
                   [](Zq::RRtcEngieSignals &h) { h.OnExitCAS("x"); },
                   {{"OnExitCAS"}, {"OnExitCAS"}, {}, {}, {}, {}}});
    // An empty list of participants still produces one call. An observer of this operation must
    // therefore cope with a list that has no entries.
    out.push_back({"onAddPaticipants",
                   [](Zq::RRtcEngieSignals &h) {
                       std::list<VimoroRtc::TermInfo> a0{};
                       h.onAddPaticipants(a0);
                   },
                   {{"onAddPaticipants"}, {}, {}, {}, {}, {}}});
    // The emitter starts with a capital and the operation with a small letter, while the adding
    // row above uses small letters for both.
    out.push_back({"OnDelPaticipants",
                   [](Zq::RRtcEngieSignals &h) {
                       std::list<VimoroRtc::TermInfo> a0{};
                       h.OnDelPaticipants(a0);
                   },
                   {{"onDelPaticipants"}, {}, {}, {}, {}, {}}});
    // The second argument is false, so lowering a hand takes the same route as raising it.
    out.push_back({"OnTermHandUp",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       bool a1{};
                       h.OnTermHandUp(a0, a1);
                   },
                   {{"OnTermHandUp"}, {}, {}, {}, {}, {}}});
    // Reaches "all" and room, each once. An observer connected to both sets would be called twice
    // for a single transfer.
    out.push_back({"OnMasterTransfer",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       h.OnMasterTransfer(a0);
                   },
                   {{"OnMasterTransfer"}, {"OnMasterTransfer"}, {}, {}, {}, {}}});
    // Goes to "all" and term, the same pair as OnTermLeave, so a term observer sees both the
    // arrival and the departure of a participant.
    out.push_back({"OnNewTermJoinConf",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::TermInfo a0{};
                       h.OnNewTermJoinConf(a0);
                   },
                   {{"OnNewTermJoinConf"}, {}, {"OnNewTermJoinConf"}, {}, {}, {}}});
    // The text is an empty string and the three ints are 0, and the call is still expected. It
    // does not go to the term set, although the name might suggest it.
    out.push_back({"onOtherTermRunningStatus",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       int a1{};
                       int a2{};
                       std::string a3{};
                       h.onOtherTermRunningStatus(a0, a1, a2, a3);
                   },
                   {{"onOtherTermRunningStatus"}, {}, {}, {}, {}, {}}});
    // The counterpart of OnNewTermJoinConf, but it carries only the number and a reason record
    // instead of the full participant.
    out.push_back({"OnTermLeave",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       VimoroRtc::ZQConferenceAbnormal a1{};
                       h.OnTermLeave(a0, a1);
                   },
                   {{"OnTermLeave"}, {}, {"OnTermLeave"}, {}, {}, {}}});
    // The list of ints is empty, which must not stop the call. This is routed to "all" and not to
    // the video set.
    out.push_back({"OnOpenCamera",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       std::list<int> a1{};
                       h.OnOpenCamera(a0, a1);
                   },
                   {{"OnOpenCamera"}, {}, {}, {}, {}, {}}});
    // Same arguments as opening, so only the recorded name shows whether the hub kept the two
    // apart.
    out.push_back({"OnCloseCamera",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       std::list<int> a1{};
                       h.OnCloseCamera(a0, a1);
                   },
                   {{"OnCloseCamera"}, {}, {}, {}, {}, {}}});
    // A single user's mute goes to "all" and term. The user is a 64-bit number here, where the
    // recorder-mute emitter further down takes an int.
    out.push_back({"onUserAudioMute",
                   [](Zq::RRtcEngieSignals &h) {
                       uint64_t a0{};
                       h.onUserAudioMute(a0);
                   },
                   {{"onUserAudioMute"}, {}, {"onUserAudioMute"}, {}, {}, {}}});
    // Must follow the same two sets as the mute. If one of them were dropped, its observers would
    // go on treating the user as muted.
    out.push_back({"onUserAudioUnmute",
                   [](Zq::RRtcEngieSignals &h) {
                       uint64_t a0{};
                       h.onUserAudioUnmute(a0);
                   },
                   {{"onUserAudioUnmute"}, {}, {"onUserAudioUnmute"}, {}, {}, {}}});
    // Two lists of the same type are passed, and both are empty, so the row checks the route and
    // not the order of the lists.
    out.push_back({"OnVideoSourceAdd",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       std::list<VimoroRtc::ZQSourceInfo> a1{};
                       std::list<VimoroRtc::ZQSourceInfo> a2{};
                       h.OnVideoSourceAdd(a0, a1, a2);
                   },
                   {{"OnVideoSourceAdd"}, {}, {}, {}, {}, {}}});
    // One list only, and its own operation, so a renamed source is not announced as a removal
    // followed by an addition.
    out.push_back({"OnVideoSourceNameChange",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       std::list<VimoroRtc::ZQSourceInfo> a1{};
                       h.OnVideoSourceNameChange(a0, a1);
                   },
                   {{"OnVideoSourceNameChange"}, {}, {}, {}, {}, {}}});
    // Takes the same argument types as the name change above. A mix-up in the hub would still
    // compile, and this row would reveal it by the recorded name.
    out.push_back({"OnVideoSourcePriorityChange",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       std::list<VimoroRtc::ZQSourceInfo> a1{};
                       h.OnVideoSourcePriorityChange(a0, a1);
                   },
                   {{"OnVideoSourcePriorityChange"}, {}, {}, {}, {}, {}}});
    // Mirrors the adding row with two lists. Both reach the "all" set alone.
    out.push_back({"OnVideoSourceRemove",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       std::list<VimoroRtc::ZQSourceInfo> a1{};
                       std::list<VimoroRtc::ZQSourceInfo> a2{};
                       h.OnVideoSourceRemove(a0, a1, a2);
                   },
                   {{"OnVideoSourceRemove"}, {}, {}, {}, {}, {}}});
    // The participant variant of OnCasTermChangeName. The arguments are identical, so the name is
    // what separates the two routes.
    out.push_back({"OnTermChangeName",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       h.OnTermChangeName(a0, "x");
                   },
                   {{"OnTermChangeName"}, {}, {}, {}, {}, {}}});
    // The operation drops the "onSignal" prefix. Unlike onUserAudioMute, this is not expected on
    // the term set.
    out.push_back({"onSignalOnTermAudioRecMute",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       h.onSignalOnTermAudioRecMute(a0);
                   },
                   {{"OnTermAudioRecMute"}, {}, {}, {}, {}, {}}});
    // The spelling with "UN" in capitals is shared with the observer method, and the expected text
    // has to repeat it exactly.
    out.push_back({"onSignalOnTermAudioRecUNMute",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       h.onSignalOnTermAudioRecUNMute(a0);
                   },
                   {{"OnTermAudioRecUNMute"}, {}, {}, {}, {}, {}}});
    // Raised with false, so the end of a forced mute is delivered in the same way as its
    // beginning.
    out.push_back({"OnConfForceMute",
                   [](Zq::RRtcEngieSignals &h) {
                       bool a0{};
                       h.OnConfForceMute(a0);
                   },
                   {{"OnConfForceMute"}, {}, {}, {}, {}, {}}});
    // The emitter begins with a small "on" and the operation with a capital. Text and record are
    // both default-built, and the call is expected regardless.
    out.push_back({"onIndTerAddSubtitle",
                   [](Zq::RRtcEngieSignals &h) {
                       std::string a0{};
                       VimoroRtc::SubtitleInfo a1{};
                       h.onIndTerAddSubtitle(a0, a1);
                   },
                   {{"OnIndTerAddSubtitle"}, {}, {}, {}, {}, {}}});
    // Takes no arguments, so the lambda needs no locals. The change of the first letter is the
    // same as in the row above.
    out.push_back({"onIndTerStopSubtitle",
                   [](Zq::RRtcEngieSignals &h) { h.onIndTerStopSubtitle(); },
                   {{"OnIndTerStopSubtitle"}, {}, {}, {}, {}, {}}});
    // Here the small "on" is kept in both names, so the prefix change in the subtitle rows is no
    // general rule of the table.
    out.push_back({"onIndWhitelistInfo",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::WhiteListInfo a0{};
                       h.onIndWhitelistInfo(a0);
                   },
                   {{"onIndWhitelistInfo"}, {}, {}, {}, {}, {}}});
    // The number and the false flag still give one call, which means that leaving the whitelist is
    // reported like entering it.
    out.push_back({"onIndTerInWhitelistState",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       bool a1{};
                       h.onIndTerInWhitelistState(a0, a1);
                   },
                   {{"onIndTerInWhitelistState"}, {}, {}, {}, {}, {}}});
    // The list of ints is empty. The video set at index 3 expects nothing, although the call
    // concerns video.
    out.push_back({"onLockVideo",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       std::list<int> a1{};
                       h.onLockVideo(a0, a1);
                   },
                   {{"onLockVideo"}, {}, {}, {}, {}, {}}});
    // Same arguments and same set as locking, so the name alone proves that the two are not
    // crossed.
    out.push_back({"onUnLockVideo",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       std::list<int> a1{};
                       h.onUnLockVideo(a0, a1);
                   },
                   {{"onUnLockVideo"}, {}, {}, {}, {}, {}}});
    // The value false stands for the opposite of the named action, and it must reach the observer
    // as well.
    out.push_back({"OnLockConf",
                   [](Zq::RRtcEngieSignals &h) {
                       bool a0{};
                       h.OnLockConf(a0);
                   },
                   {{"OnLockConf"}, {}, {}, {}, {}, {}}});
    // An empty layout list is a valid message and has to be forwarded, so an observer can see that
    // no layouts are present.
    out.push_back({"onScreenZQLayoutInfo",
                   [](Zq::RRtcEngieSignals &h) {
                       std::list<VimoroRtc::ZQLayoutInfo> a0{};
                       h.onScreenZQLayoutInfo(a0);
                   },
                   {{"onScreenZQLayoutInfo"}, {}, {}, {}, {}, {}}});
    // A 64-bit number travels beside the list. The recorder ignores it, so the row does not show
    // whether its upper half survives.
    out.push_back({"OnIndTemplateInfo",
                   [](Zq::RRtcEngieSignals &h) {
                       std::list<VimoroRtc::ZQTemplateLayout> a0{};
                       uint64_t a1{};
                       h.OnIndTemplateInfo(a0, a1);
                   },
                   {{"OnIndTemplateInfo"}, {}, {}, {}, {}, {}}});
    // The capital in the emitter becomes a small letter in the operation. Copying the first field
    // into the expected list would make this row fail.
    out.push_back({"OnMPInfo",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       int a1{};
                       h.OnMPInfo(a0, a1);
                   },
                   {{"onMPInfo"}, {}, {}, {}, {}, {}}});
    // The full list has its own operation and is not expected to arrive as a series of onMPInfo
    // calls. With an empty list, such a series would leave no entry at all.
    out.push_back({"onAllMPInfo",
                   [](Zq::RRtcEngieSignals &h) {
                       std::list<VimoroRtc::ZQMediaPInfo> a0{};
                       h.onAllMPInfo(a0);
                   },
                   {{"onAllMPInfo"}, {}, {}, {}, {}, {}}});
    // Four ints again, all 0. The plain and the "Cas" variant take the same types, so only the
    // recorded name keeps them apart.
    out.push_back({"onMPScreenInfo",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       int a1{};
                       int a2{};
                       int a3{};
                       h.onMPScreenInfo(a0, a1, a2, a3);
                   },
                   {{"onMPScreenInfo"}, {}, {}, {}, {}, {}}});
    // The operation has "Changed" added to its name and a small first letter. Both ints are 0, so
    // a first value of zero counts as a change too.
    out.push_back({"OnTermSpecialType",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       int a1{};
                       h.OnTermSpecialType(a0, a1);
                   },
                   {{"onTermSpecialTypeChanged"}, {}, {}, {}, {}, {}}});
    // The text is empty and is still delivered. The hub is not expected to filter messages by
    // content.
    out.push_back({"onRecvIMMessage",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       std::string a1{};
                       h.onRecvIMMessage(a0, a1);
                   },
                   {{"onRecvIMMessage"}, {}, {}, {}, {}, {}}});
    // Has the same argument types as the IM message above, so swapped routes would compile and be
    // caught only by the recorded name.
    out.push_back({"onRecvConfMessage",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       std::string a1{};
                       h.onRecvConfMessage(a0, a1);
                   },
                   {{"onRecvConfMessage"}, {}, {}, {}, {}, {}}});
    // The state is 0 and the error record is default-built. The call goes to the "all" set whether
    // or not the record describes a failure.
    out.push_back({"OnIndTerCRSRecState",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       VimoroRtc::ZQConferenceAbnormal a1{};
                       h.OnIndTerCRSRecState(a0, a1);
                   },
                   {{"OnIndTerCRSRecState"}, {}, {}, {}, {}, {}}});
    // Differs from the recording state above in its first argument, a record instead of an int.
    out.push_back({"OnIndTerCRSLiveState",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::LiveInfo a0{};
                       VimoroRtc::ZQConferenceAbnormal a1{};
                       h.OnIndTerCRSLiveState(a0, a1);
                   },
                   {{"OnIndTerCRSLiveState"}, {}, {}, {}, {}, {}}});
    // Passing false shows that the end of the waiting state is announced as well.
    out.push_back({"OnIndTerConfCallWaitingState",
                   [](Zq::RRtcEngieSignals &h) {
                       bool a0{};
                       h.OnIndTerConfCallWaitingState(a0);
                   },
                   {{"OnIndTerConfCallWaitingState"}, {}, {}, {}, {}, {}}});
    // Carries an int and a C string, and does not bring an OnExitConf with it: the "all" set must
    // hold this one name.
    out.push_back({"onIndChairEndConf",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       h.onIndChairEndConf(a0, "x");
                   },
                   {{"onIndChairEndConf"}, {}, {}, {}, {}, {}}});
    // The flag is false, so a refused request is answered too. It concerns the own sharing, and
    // the opening by another side has the next row.
    out.push_back({"OnRspSendDualVideo",
                   [](Zq::RRtcEngieSignals &h) {
                       bool a0{};
                       VimoroRtc::ZQConferenceAbnormal a1{};
                       h.OnRspSendDualVideo(a0, a1);
                   },
                   {{"OnRspSendDualVideo"}, {}, {}, {}, {}, {}}});
    // The plain version without the extra string. The sharing record is default-built and ignored
    // by the recorder.
    out.push_back({"OnRecvDualVideoOpen",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       VimoroRtc::ZQConfigureDualVideo a1{};
                       h.OnRecvDualVideoOpen(a0, a1);
                   },
                   {{"OnRecvDualVideoOpen"}, {}, {}, {}, {}, {}}});
    // The single record decides nothing about the route: with its default content the call still
    // goes to the "all" set.
    out.push_back({"OnTransPowerChange",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::ZQTransPowerInfo a0{};
                       h.OnTransPowerChange(a0);
                   },
                   {{"OnTransPowerChange"}, {}, {}, {}, {}, {}}});
    // The first argument is an enum, which value-initialisation sets to zero whether or not an
    // enumerator has that value.
    out.push_back({"OnTransEnableResult",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::ZQEngineTranEnableType a0{};
                       VimoroRtc::ZQConferenceAbnormal a1{};
                       h.OnTransEnableResult(a0, a1);
                   },
                   {{"OnTransEnableResult"}, {}, {}, {}, {}, {}}});
    // Only the sharing record is passed and no participant number, unlike opening and closing.
    out.push_back({"OnRecvDualVideoStatusChange",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::ZQConfigureDualVideo a0{};
                       h.OnRecvDualVideoStatusChange(a0);
                   },
                   {{"OnRecvDualVideoStatusChange"}, {}, {}, {}, {}, {}}});
    // Takes the number alone. Closing, pausing and resuming share this signature, so a wrong
    // target in the hub would not be stopped by the compiler.
    out.push_back({"OnRecvDualVideoClose",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       h.OnRecvDualVideoClose(a0);
                   },
                   {{"OnRecvDualVideoClose"}, {}, {}, {}, {}, {}}});
    // Pausing must be recorded as such and must not arrive as a close, after which an observer
    // could drop the picture for good.
    out.push_back({"OnRecvDualVideoPause",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       h.OnRecvDualVideoPause(a0);
                   },
                   {{"OnRecvDualVideoPause"}, {}, {}, {}, {}, {}}});
    // The partner of the pause. Both have to reach the same set, or an observer would see the one
    // without the other.
    out.push_back({"OnRecvDualVideoResume",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       h.OnRecvDualVideoResume(a0);
                   },
                   {{"OnRecvDualVideoResume"}, {}, {}, {}, {}, {}}});
    // The one sharing-related request in this stretch that also reaches the room set, so room
    // observers must be ready to handle it.
    out.push_back({"OnReqAssistVideoProxy",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       h.OnReqAssistVideoProxy(a0);
                   },
                   {{"OnReqAssistVideoProxy"}, {"OnReqAssistVideoProxy"}, {}, {}, {}, {}}});
    // The error number is 0 here and the call is still expected on "all" and room. An observer
    // cannot assume that the number is nonzero.
    out.push_back({"onServerError",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       h.onServerError(a0);
                   },
                   {{"onServerError"}, {"onServerError"}, {}, {}, {}, {}}});
    // The record type is spelled "Lable" and the operation "Label". The expected text has to
    // follow the operation.
    out.push_back({"OnScreenDrawLabel",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::ZQScreenLableAttr a0{};
                       h.OnScreenDrawLabel(a0);
                   },
                   {{"OnScreenDrawLabel"}, {}, {}, {}, {}, {}}});
    // The long emitter name maps to the shorter OnTermEnterGroup, so searching for the emitter's
    // name among the observer methods finds nothing.
    out.push_back({"OnIndTerEnterGroupMeetingRoom",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::TermGroupInfo a0{};
                       h.OnIndTerEnterGroupMeetingRoom(a0);
                   },
                   {{"OnTermEnterGroup"}, {}, {}, {}, {}, {}}});
    // Renamed in the same way as entering. The two take the same record type, which leaves the
    // name as the only check that they are not swapped.
    out.push_back({"OnIndTerLeaveGroupMeetingRoom",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::TermGroupInfo a0{};
                       h.OnIndTerLeaveGroupMeetingRoom(a0);
                   },
                   {{"OnTermLeaveGroup"}, {}, {}, {}, {}, {}}});
    // The emitter really begins with "OndInd", and the lambda must call it by that name. Unlike
    // entering and leaving, this goes to the room set too.
    out.push_back({"OndIndTerJoinedGroupMeetingRoom",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       VimoroRtc::GroupMeetingRoomInfo a1{};
                       h.OndIndTerJoinedGroupMeetingRoom(a0, a1);
                   },
                   {{"onJoinGroup"}, {"onJoinGroup"}, {}, {}, {}, {}}});
    // The answer arrives as a deque of group records. It is empty and marked as failed, and one
    // call is expected all the same.
    out.push_back({"OnRspConfGroupMeetingRoomTerLists",
                   [](Zq::RRtcEngieSignals &h) {
                       bool a0{};
                       VimoroRtc::ZQConferenceAbnormal a1{};
                       std::deque<VimoroRtc::OnceGroupTermsInfo> a2{};
                       h.OnRspConfGroupMeetingRoomTerLists(a0, a1, a2);
                   },
                   {{"OnRspGroupTerms"}, {}, {}, {}, {}, {}}});
    // Reaches the term set besides "all", although raising a hand itself does not.
    out.push_back({"OnIndPermissionHandUp",
                   [](Zq::RRtcEngieSignals &h) {
                       bool a0{};
                       h.OnIndPermissionHandUp(a0);
                   },
                   {{"OnIndPermissionHandUp"}, {}, {"OnIndPermissionHandUp"}, {}, {}, {}}});
    // No arguments, and one call for everybody. It is not expected to appear as a series of
    // OnTermHandUp calls.
    out.push_back({"OnIndTerPutAllHandDown",
                   [](Zq::RRtcEngieSignals &h) { h.OnIndTerPutAllHandDown(); },
                   {{"OnIndTerPutAllHandDown"}, {}, {}, {}, {}, {}}});
    // The default record is not blank: ispublic is 1 and isuserec is 0, as the records test
    // checks.
    out.push_back({"OnIndLiveSettingChanged",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::LiveSetting a0{};
                       h.OnIndLiveSettingChanged(a0);
                   },
                   {{"OnIndLiveSettingChanged"}, {}, {}, {}, {}, {}}});
    // Goes to "all" and room. The argument is an int and not a bool, and with 0 the call is still
    // due on both sets.
    out.push_back({"OnIndFilterNoVideo",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       h.OnIndFilterNoVideo(a0);
                   },
                   {{"OnIndFilterNoVideo"}, {"OnIndFilterNoVideo"}, {}, {}, {}, {}}});
    // Emitter and operation have the same name, and there are no arguments to prepare. The room
    // set stays empty.
    out.push_back({"OnIndStopSendShareDualVideo",
                   [](Zq::RRtcEngieSignals &h) { h.OnIndStopSendShareDualVideo(); },
                   {{"OnIndStopSendShareDualVideo"}, {}, {}, {}, {}, {}}});
    // Two flags stand side by side, both false, followed by an int. As both flags have the same
    // value, their order is not tested here.
    out.push_back({"OnIndTerConfRollCallState",
                   [](Zq::RRtcEngieSignals &h) {
                       bool a0{};
                       bool a1{};
                       int a2{};
                       VimoroRtc::ZQConferenceAbnormal a3{};
                       h.OnIndTerConfRollCallState(a0, a1, a2, a3);
                   },
                   {{"OnIndTerConfRollCallState"}, {}, {}, {}, {}, {}}});
    // A summary record, kept apart from the state change above, which passes flags and an error
    // record instead.
    out.push_back({"OnRspConfRollCallInfoStatus",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::ZQConfRollCallStatus a0{};
                       h.OnRspConfRollCallInfoStatus(a0);
                   },
                   {{"OnRspConfRollCallInfoStatus"}, {}, {}, {}, {}, {}}});
    // Uses the same record type as the result row below, but without the flag that tells the
    // outcome.
    out.push_back({"OnIndRollCallTer",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::ZQRollCallTerInfo a0{};
                       h.OnIndRollCallTer(a0);
                   },
                   {{"OnIndRollCallTer"}, {}, {}, {}, {}, {}}});
    // Raising this must leave each of the six sets empty. The observer has an operation of the
    // same name, so connecting it in the hub would make this row fail.
    out.push_back({"OnIndTerModifyConfRollCallList",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       VimoroRtc::ZQRollCallInfo a1{};
                       h.OnIndTerModifyConfRollCallList(a0, a1);
                   },
                   {{}, {}, {}, {}, {}, {}}});
    // The false flag means that a negative outcome is reported in the same way as a positive one.
    out.push_back({"OnIndRollCallTerResult",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::ZQRollCallTerInfo a0{};
                       bool a1{};
                       h.OnIndRollCallTerResult(a0, a1);
                   },
                   {{"OnIndRollCallTerResult"}, {}, {}, {}, {}, {}}});
    // Raised with false, so switching the broadcast off is delivered too. Like the other roll call
    // rows with a delivery, it uses the "all" set.
    out.push_back({"OnIndTerRollCallBroadcast",
                   [](Zq::RRtcEngieSignals &h) {
                       bool a0{};
                       h.OnIndTerRollCallBroadcast(a0);
                   },
                   {{"OnIndTerRollCallBroadcast"}, {}, {}, {}, {}, {}}});
    // An empty table still gives one call, which lets an observer learn that there are no entries.
    out.push_back({"OnIndTerAutoPollInfoTable",
                   [](Zq::RRtcEngieSignals &h) {
                       std::list<VimoroRtc::ZQAutoPollInfoTable> a0{};
                       h.OnIndTerAutoPollInfoTable(a0);
                   },
                   {{"OnIndTerAutoPollInfoTable"}, {}, {}, {}, {}, {}}});
    // The second row that wants silence on each set even though the observer has an operation with
    // the same name.
    out.push_back({"OnGetMoreAudioFrameData",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       h.OnGetMoreAudioFrameData(a0);
                   },
                   {{}, {}, {}, {}, {}, {}}});
    // Reaches "all" only, whereas the plain OnTermLeave also reaches the term set.
    out.push_back({"OnTermLeaveCAS",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       VimoroRtc::ZQConferenceAbnormal a1{};
                       h.OnTermLeaveCAS(a0, a1);
                   },
                   {{"OnTermLeaveCAS"}, {}, {}, {}, {}, {}}});
    // The operation has a different name, OnJoinChannel, and is expected on the room set alone.
    // The "all" set hears nothing of the confirmation.
    out.push_back({"onChannelJoinConfirm",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::ZQResult a0{};
                       h.onChannelJoinConfirm(a0);
                   },
                   {{}, {"OnJoinChannel"}, {}, {}, {}, {}}});
    // Goes to two sets. The observer takes the data by value, so each delivery hands over its own
    // copy, while the format is a named variable because it is bound by non-const reference.
    out.push_back({"onUserVideoStream",
                   [](Zq::RRtcEngieSignals &h) {
                       uint64_t a0{};
                       int a1{};
                       VimoroRtc::ZQMediaData a2{};
                       VimoroRtc::ZQMediaFormat a3{};
                       h.onUserVideoStream(a0, a1, a2, a3);
                   },
                   {{"OnUserVideoStream"}, {"OnUserVideoStream"}, {}, {}, {}, {}}});
    // No call is expected, neither OnUserLeave nor OnTermLeave. An observer that waits for a
    // departure has to rely on the OnTermLeave emitter above.
    out.push_back({"onUserLeaveIndication",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::TermInfo a0{};
                       VimoroRtc::ZQUserLeaveReason a1{};
                       h.onUserLeaveIndication(a0, a1);
                   },
                   {{}, {}, {}, {}, {}, {}}});
    // Room only, whereas stopping further down goes to "all" as well. The two are not symmetrical,
    // so one cannot be derived from the other.
    out.push_back({"onUserScreenStart",
                   [](Zq::RRtcEngieSignals &h) {
                       uint64_t a0{};
                       h.onUserScreenStart(a0);
                   },
                   {{}, {"onUserScreenStart"}, {}, {}, {}, {}}});
    // The result enum is zero-initialised. Both "all" and room must learn of the outcome.
    out.push_back({"onScreenStartResult",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::ZQResult a0{};
                       h.onScreenStartResult(a0);
                   },
                   {{"onScreenStartResult"}, {"onScreenStartResult"}, {}, {}, {}, {}}});
    // Expected on "all" and room, so an observer on the "all" set can see a stop without having
    // seen the start.
    out.push_back({"onUserScreenStop",
                   [](Zq::RRtcEngieSignals &h) {
                       uint64_t a0{};
                       h.onUserScreenStop(a0);
                   },
                   {{"onUserScreenStop"}, {"onUserScreenStop"}, {}, {}, {}, {}}});
    // Wants silence on each set. The recorder would note a call, since it overrides the operation
    // of the same name.
    out.push_back({"onUserScreenSubscribe",
                   [](Zq::RRtcEngieSignals &h) {
                       uint64_t a0{};
                       VimoroRtc::ZQMediaSubscribeResult a1{};
                       h.onUserScreenSubscribe(a0, a1);
                   },
                   {{}, {}, {}, {}, {}, {}}});
    // The recorder has no operation of this name. The row states that the capture state is not
    // passed on as one of the others, for example as onScreenStartResult.
    out.push_back({"onScreenCaptureStateChanged",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::ZQScreenCaptureState a0{};
                       VimoroRtc::ZQResult a1{};
                       h.onScreenCaptureStateChanged(a0, a1);
                   },
                   {{}, {}, {}, {}, {}, {}}});
    // Screen mute stays on the room set, while the mute of a user's audio goes to "all" and term.
    out.push_back({"onUserScreenMute",
                   [](Zq::RRtcEngieSignals &h) {
                       uint64_t a0{};
                       h.onUserScreenMute(a0);
                   },
                   {{}, {"onUserScreenMute"}, {}, {}, {}, {}}});
    // Same set as the mute, so a room observer can follow both changes of the state.
    out.push_back({"onUserScreenUnmute",
                   [](Zq::RRtcEngieSignals &h) {
                       uint64_t a0{};
                       h.onUserScreenUnmute(a0);
                   },
                   {{}, {"onUserScreenUnmute"}, {}, {}, {}, {}}});
    // The first row with an entry at index 3, the video set. The "all" set gets the same name, and
    // the room set gets nothing.
    out.push_back({"onUserVideoStart",
                   [](Zq::RRtcEngieSignals &h) {
                       uint64_t a0{};
                       int a1{};
                       VimoroRtc::ZQVideoProfileType a2{};
                       h.onUserVideoStart(a0, a1, a2);
                   },
                   {{"onUserVideoStart"}, {}, {}, {"onUserVideoStart"}, {}, {}}});
    out.push_back({"onUserVideoStop",
                   [](Zq::RRtcEngieSignals &h) {
                       uint64_t a0{};
                       int a1{};
                       h.onUserVideoStop(a0, a1);
                   },
                   {{"onUserVideoStop"}, {}, {}, {"onUserVideoMute"}, {}, {}}});
    out.push_back({"onUserVideoMute",
                   [](Zq::RRtcEngieSignals &h) {
                       uint64_t a0{};
                       int a1{};
                       h.onUserVideoMute(a0, a1);
                   },
                   {{"onUserVideoMute"}, {}, {}, {"onUserVideoStop"}, {}, {}}});
    // Both "all" and video are expected to record the operation that has the emitter's own name.
    out.push_back({"onUserVideoUnmute",
                   [](Zq::RRtcEngieSignals &h) {
                       uint64_t a0{};
                       int a1{};
                       h.onUserVideoUnmute(a0, a1);
                   },
                   {{"onUserVideoUnmute"}, {}, {}, {"onUserVideoUnmute"}, {}, {}}});
    // Video set alone, in line with the audio device rows, which use the audio set alone. The
    // device record is observed by value.
    out.push_back({"onVideoDeviceStateChanged",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::ZQVideoDevInfo a0{};
                       VimoroRtc::ZQVideoDeviceType a1{};
                       VimoroRtc::ZQVideoDeviceState a2{};
                       h.onVideoDeviceStateChanged(a0, a1, a2);
                   },
                   {{}, {}, {}, {"onVideoDeviceStateChanged"}, {}, {}}});
    // The only row with an entry at index 5. Without it, nothing in the table would show that the
    // network set is connected.
    out.push_back({"onNetworkQuality",
                   [](Zq::RRtcEngieSignals &h) {
                       uint64_t a0{};
                       VimoroRtc::ZQQualityRating a1{};
                       h.onNetworkQuality(a0, a1);
                   },
                   {{}, {}, {}, {}, {}, {"onNetworkQuality"}}});
    // The statistics rows from here to onSystemStats expect the room set and nothing else. This
    // one has the stream type as an extra first argument.
    out.push_back({"onVideoSendStats",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::ZQStreamType a0{};
                       VimoroRtc::ZQVideoSendStats a1{};
                       h.onVideoSendStats(a0, a1);
                   },
                   {{}, {"onVideoSendStats"}, {}, {}, {}, {}}});
    // Statistics for receiving come as a list, and an empty list still gives one call, not zero.
    out.push_back({"onVideoRecvStats",
                   [](Zq::RRtcEngieSignals &h) {
                       std::list<VimoroRtc::ZQVideoRecvStats> a0{};
                       h.onVideoRecvStats(a0);
                   },
                   {{}, {"onVideoRecvStats"}, {}, {}, {}, {}}});
    // Takes one record without a stream type, unlike the video variant.
    out.push_back({"onAudioSendStats",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::ZQAudioSendStats a0{};
                       h.onAudioSendStats(a0);
                   },
                   {{}, {"onAudioSendStats"}, {}, {}, {}, {}}});
    // A single record again, not a list as for received video, so an observer needs different
    // handling for the two.
    out.push_back({"onAudioRecvStats",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::ZQAudioRecvStats a0{};
                       h.onAudioRecvStats(a0);
                   },
                   {{}, {"onAudioRecvStats"}, {}, {}, {}, {}}});
    // Screen sending has its own record type and operation and is not delivered through
    // onVideoSendStats.
    out.push_back({"onScreenSendStats",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::ZQScreenSendStats a0{};
                       h.onScreenSendStats(a0);
                   },
                   {{}, {"onScreenSendStats"}, {}, {}, {}, {}}});
    // Pairs with the sending row. Both belong to the room set, so one connection is enough to
    // follow both directions.
    out.push_back({"onScreenRecvStats",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::ZQScreenRecvStats a0{};
                       h.onScreenRecvStats(a0);
                   },
                   {{}, {"onScreenRecvStats"}, {}, {}, {}, {}}});
    // Separate from onVideoSendStats, so a room observer gets two independent calls and must not
    // count on their order.
    out.push_back({"onVideoSendBweStats",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::ZQVideoSendBweStats a0{};
                       h.onVideoSendBweStats(a0);
                   },
                   {{}, {"onVideoSendBweStats"}, {}, {}, {}, {}}});
    // The record type differs from that of the sending side, which lets the compiler reject a swap
    // between the two.
    out.push_back({"onVideoRecvBweStats",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::ZQVideoRecvBweStats a0{};
                       h.onVideoRecvBweStats(a0);
                   },
                   {{}, {"onVideoRecvBweStats"}, {}, {}, {}, {}}});
    // Not tied to a user or a stream, but routed to the room set like the media statistics before
    // it.
    out.push_back({"onSystemStats",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::ZQSystemStats a0{};
                       h.onSystemStats(a0);
                   },
                   {{}, {"onSystemStats"}, {}, {}, {}, {}}});
    // The state is the enum's zero value. The call is due on the room set only, so an observer on
    // "all" does not learn of a failover here.
    out.push_back({"onChannelFailover",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::ZQFailoverState a0{};
                       h.onChannelFailover(a0);
                   },
                   {{}, {"onChannelFailover"}, {}, {}, {}, {}}});
    // The update carries ids and reaches "all" and room, while onSignalActiveSpeaker carries
    // records and reaches "all" alone. The operation again says voice where the emitter says
    // speaker.
    out.push_back({"onSignalActiveSpeakerUpdate",
                   [](Zq::RRtcEngieSignals &h) {
                       std::list<uint64_t> a0{};
                       h.onSignalActiveSpeakerUpdate(a0);
                   },
                   {{"onActiveVoiceUpdate"}, {"onActiveVoiceUpdate"}, {}, {}, {}, {}}});
    // Room set only and without arguments. No OnExitConf or OnLeaveChannel is expected alongside
    // it.
    out.push_back({"OnMainRoomToWaitArea",
                   [](Zq::RRtcEngieSignals &h) { h.OnMainRoomToWaitArea(); },
                   {{}, {"OnMainRoomToWaitArea"}, {}, {}, {}, {}}});
    // An error on a video stream is a matter for the video set. Neither onServerError nor an entry
    // on the "all" set is expected.
    out.push_back({"onVideoStreamErrorConfirm",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       VimoroRtc::ZQVideoError a1{};
                       h.onVideoStreamErrorConfirm(a0, a1);
                   },
                   {{}, {}, {}, {"onVideoStreamErrorConfirm"}, {}, {}}});
    // Goes to the audio set, unlike onAudioSendStats and onAudioRecvStats, which go to room.
    out.push_back({"onLocalAudioQualityStats",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::AudioQualityObserver a0{};
                       h.onLocalAudioQualityStats(a0);
                   },
                   {{}, {}, {}, {}, {"onLocalAudioQualityStats"}, {}}});
    // The emitter's order is int, int, frame, int, and the observer's is int, int, int, frame. The
    // three ints are all 0, so the row proves the delivery but not which int ends up in which
    // place.
    out.push_back({"onRenderFrame",
                   [](Zq::RRtcEngieSignals &h) {
                       int a0{};
                       int a1{};
                       VimoroRtc::VideoFrame a2{};
                       int a3{};
                       h.onRenderFrame(a0, a1, a2, a3);
                   },
                   {{"onRenderFrame"}, {}, {}, {}, {}, {}}});
    // The plain partner of the "Cas" row above, with the same argument types. It is the recorded
    // name that shows the two are kept apart.
    out.push_back({"OnRecvConfSharePropertiesChange",
                   [](Zq::RRtcEngieSignals &h) {
                       unsigned a0{};
                       VimoroRtc::ZQConfigureDualVideo a1{};
                       h.OnRecvConfSharePropertiesChange(a0, a1);
                   },
                   {{"OnRecvConfSharePropertiesChange"}, {}, {}, {}, {}, {}}});
    // One raise gives two different operations: OnExitConf on "all" and OnLeaveChannel on room.
    // The first takes a C string that the emitter does not receive, so the hub has to supply that
    // argument itself.
    out.push_back({"onChannelLeaveConfirm",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::ZQResult a0{};
                       h.onChannelLeaveConfirm(a0);
                   },
                   {{"OnExitConf"}, {"OnLeaveChannel"}, {}, {}, {}, {}}});
    // Expects nothing on each set. In particular, OnNewTermJoinConf must not follow, since that
    // operation has an emitter of its own.
    out.push_back({"onUserJoinIndication",
                   [](Zq::RRtcEngieSignals &h) {
                       VimoroRtc::TermInfo a0{};
                       h.onUserJoinIndication(a0);
                   },
                   {{}, {}, {}, {}, {}, {}}});
    // Rows are independent of each other, so a new one can be added anywhere above this line,
    // provided it lists its six sets in the same order.
    return out;
}

} // namespace hubtable
