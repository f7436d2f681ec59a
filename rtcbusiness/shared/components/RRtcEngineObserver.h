/*
 * Turns engine events into virtual calls with empty bodies, so a derived class handles the events
 * it overrides and drops the rest. It adds no state of its own and sets no order between calls;
 * what an observer learns comes through the arguments. The parameters are unnamed, so the
 * converters of RRtcEngineMsgTool, which take many of the same records under named parameters, are
 * the nearest guide to what an argument holds. Since calls are synchronous, an override that
 * blocks holds up the raising thread, and data reached by reference or pointer should be copied if
 * it is needed later.
 */
#pragma once

#include "messages/RMessage_t.h"
#include "platform/corelib/RAbstractObserver.h"
#include "rtcengine/devices/video/ZQCameraRecords.h"
#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/managers/ZQEngineEventRecords.h"
#include "rtcengine/managers/ZQEngineRecords.h"
#include "rtcengine/managers/ZQMediaRecords.h"
#include "rtcengine/managers/ZQMediaStatsObserver.h"
#include "rtcengine/managers/ZQRoomControlRecords.h"
#include "rtcenginesdk/ZQVideoDeviceManager.h"
#include "rtcshared_export.h"

#include <cstdint>
#include <deque>
#include <list>
#include <string>

namespace VimoroRtc {
// The audio-device enumerations, declared with their underlying type so
// that observers need not see the engine's audio-device manager.
enum ZQAudioDeviceType : int32_t;
// The fixed underlying type makes the enumeration complete without its values, which is enough to
// pass it by value below. It must stay the same as in the full definition, or a source that sees
// both will not compile. An observer that names a value needs the full definition.
enum ZQAudioDeviceState : int32_t;
} // namespace VimoroRtc

namespace Zq {

// How business objects hear the RTC engine: one operation per engine event,
// each doing nothing by default, so an observer overrides only what it
// handles. Which events reach an observer is decided by the signal hub's
// connection set it was connected through (RRtcEngieSignals), not here.
// Operations run synchronously on the engine thread that raised the event.
class RTCSHARED_EXPORT RRtcEngineObserver : public Zq::RAbstractObserver
{
public:
    RRtcEngineObserver() = default;
    // Declaring the copy operations and the destructor leaves the class without implicit moves, so
    // moving an observer copies this part of it.
    RRtcEngineObserver(const RRtcEngineObserver &other) = default;
    RRtcEngineObserver &operator=(const RRtcEngineObserver &other) = default;
    ~RRtcEngineObserver() override = default;

    // The text comes as a bare pointer, here and in the other const char * events. Nothing in the
    // signature promises that it outlives the call, so copy it into a std::string to keep it.
    virtual void onIndChairEndConf(int, const char *) {}
    // The room is a non-const reference: an override can change the caller's object, and the
    // caller cannot pass a temporary. The arguments before it line up with
    // RRtcEngineMsgTool::OnRspJoinConf: success, the error, and the terminal id the join gave.
    virtual void onRspJoinConf(bool, const VimoroRtc::ZQConferenceAbnormal &, int,
                               VimoroRtc::GroupMeetingRoomInfo &)
    {}
    virtual void OnExitConf(const char *) {}
    virtual void OnRspTerJoinCAS(bool, const VimoroRtc::ZQConferenceAbnormal &,
                                 const VimoroRtc::RspJoinCasContent &)
    {}
    virtual void OnExitCAS(const char *) {}
    // The arguments line up with RRtcEngineMsgTool::OnRspConfTermList: success, error, chair,
    // sharer, terminals. Both numbers are plain ints, so swapping them still compiles. The list
    // comes by value, so an override owns its copy and may change or move from it.
    virtual void onItemListChanged(bool, const VimoroRtc::ZQConferenceAbnormal &, int, int,
                                   std::deque<VimoroRtc::TermInfo>)
    {}
    // An override must repeat this exact spelling, and the "on" or "On" that varies from event to
    // event. Mark it override: without that keyword a corrected spelling compiles as a new
    // function and the empty body here keeps running.
    virtual void onAddPaticipants(const std::list<VimoroRtc::TermInfo> &) {}
    virtual void onDelPaticipants(const std::list<VimoroRtc::TermInfo> &) {}
    virtual void onActiveVoice(std::deque<VimoroRtc::ZQVoiceActiveInfo>) {}
    virtual void onActiveVoiceUpdate(std::list<uint64_t>) {}
    virtual void OnTermAudioRecMute(int) {}
    virtual void OnTermAudioRecUNMute(int) {}
    virtual void OnMuteAudioAllTermNotify(bool) {}
    virtual void OnChangeConfMode(int) {}
    // The error comes last here, after the status, while most other results have it right after
    // the success flag.
    virtual void OnRspConfStatus(bool, const VimoroRtc::ConfStatus &,
                                 const VimoroRtc::ZQConferenceAbnormal &)
    {}
    virtual void onRecvStreamInfo(const VimoroRtc::RecvStreamInfo &) {}
    virtual void onSendStreamInfo(const VimoroRtc::SendStreamInfo &) {}
    virtual void onRtcEngineMessage(const slothjson::RMessage_t &) {}
    virtual void OnTermHandUp(int, bool) {}
    virtual void OnMasterTransfer(int) {}
    virtual void OnNewTermJoinConf(const VimoroRtc::TermInfo &) {}
    virtual void OnTermLeave(int, const VimoroRtc::ZQConferenceAbnormal &) {}
    virtual void OnOpenCamera(int, const std::list<int> &) {}
    virtual void OnCloseCamera(int, const std::list<int> &) {}
    // Both lists have the same type, so the compiler does not notice when an override or a
    // forwarding call mixes up their order.
    virtual void OnVideoSourceAdd(int, const std::list<VimoroRtc::ZQSourceInfo> &,
                                  const std::list<VimoroRtc::ZQSourceInfo> &)
    {}
    virtual void OnVideoSourceRemove(int, const std::list<VimoroRtc::ZQSourceInfo> &,
                                     const std::list<VimoroRtc::ZQSourceInfo> &)
    {}
    virtual void OnVideoSourceNameChange(int, const std::list<VimoroRtc::ZQSourceInfo> &) {}
    virtual void OnVideoSourcePriorityChange(int, const std::list<VimoroRtc::ZQSourceInfo> &) {}
    virtual void OnTermChangeName(int, const char *) {}
    virtual void OnConfForceMute(bool) {}
    virtual void OnIndTerCRSRecState(int, const VimoroRtc::ZQConferenceAbnormal &) {}
    // RRtcEngineMsgTool::OnIndTerAddSubtitle takes the same pair, the text first and then its
    // display settings. The stop event below carries no argument, so it does not say which
    // subtitle it ends.
    virtual void OnIndTerAddSubtitle(const std::string &, const VimoroRtc::SubtitleInfo &) {}
    virtual void OnIndTerStopSubtitle() {}
    virtual void onIndWhitelistInfo(const VimoroRtc::WhiteListInfo &) {}
    virtual void onIndTerInWhitelistState(int, bool) {}
    virtual void onLockVideo(int, const std::list<int> &) {}
    virtual void onUnLockVideo(int, const std::list<int> &) {}
    virtual void OnLockConf(bool) {}
    virtual void onScreenZQLayoutInfo(const std::list<VimoroRtc::ZQLayoutInfo> &) {}
    virtual void OnIndTemplateInfo(const std::list<VimoroRtc::ZQTemplateLayout> &, uint64_t) {}
    virtual void onMPInfo(int, int) {}
    virtual void onAllMPInfo(const std::list<VimoroRtc::ZQMediaPInfo> &) {}
    virtual void onMPScreenInfo(int, int, int, int) {}
    // The frame is only borrowed for the call. An override that hands it to another thread must
    // pass a copy or its own reference to the data, not the address of this argument.
    virtual void onRenderFrame(int, int, int, const VimoroRtc::VideoFrame &) {}
    virtual void onOtherTermRunningStatus(int, int, int, const std::string &) {}
    virtual void onTermSpecialTypeChanged(int, int) {}
    // The number is the terminal that sent the message, as in RRtcEngineMsgTool::OnRecvIMMessage.
    // The conference message below has the same signature but is a separate event, so overriding
    // one does not receive the other.
    virtual void onRecvIMMessage(int, const std::string &) {}
    virtual void onRecvConfMessage(int, const std::string &) {}
    virtual void OnIndTerCRSLiveState(const VimoroRtc::LiveInfo &,
                                      const VimoroRtc::ZQConferenceAbnormal &)
    {}
    virtual void OnIndTerConfCallWaitingState(bool) {}
    virtual void OnRspSendDualVideo(bool, const VimoroRtc::ZQConferenceAbnormal &) {}
    virtual void OnRecvDualVideoOpen(int, const VimoroRtc::ZQConfigureDualVideo &) {}
    // Unlike the open event this one has no leading number, so an observer has only the
    // configuration record to tell which video changed.
    virtual void OnRecvDualVideoStatusChange(const VimoroRtc::ZQConfigureDualVideo &) {}
    virtual void OnRecvDualVideoClose(int) {}
    virtual void OnRecvDualVideoPause(int) {}
    virtual void OnRecvDualVideoResume(int) {}
    virtual void OnReqAssistVideoProxy(int) {}
    virtual void OnScreenDrawLabel(const VimoroRtc::ZQScreenLableAttr &) {}
    virtual void onServerError(int) {}
    virtual void OnCameraChange(int, const VimoroRtc::ZQCameraDevice &) {}
    // RRtcEngineMsgTool::sdkChange__CameraDevicesInfo turns this record into the full camera list
    // after the change, so its result replaces an earlier list instead of being added to it.
    virtual void
    OnSameAccountIntoMeetingDevicesChangeInfo(int, const VimoroRtc::SameTermChangeVideoDeviceInfo &)
    {}
    virtual void OnRecvConfSharePropertiesChange(unsigned, const VimoroRtc::ZQConfigureDualVideo &)
    {}
    virtual void OnIndStopSendShareDualVideo() {}
    virtual void OnTransPowerChange(const VimoroRtc::ZQTransPowerInfo &) {}
    virtual void OnTransEnableResult(VimoroRtc::ZQEngineTranEnableType,
                                     const VimoroRtc::ZQConferenceAbnormal &)
    {}
    virtual void OnAudioChange(int, const char *) {}
    virtual void OnAudioChangePC(int, const char *, const char *) {}
    virtual void onAudioDeviceStateChanged(const char *, VimoroRtc::ZQAudioDeviceType,
                                           VimoroRtc::ZQAudioDeviceState)
    {}
    virtual void onAudioDefaultDeviceChanged(const char *, VimoroRtc::ZQAudioDeviceType) {}
    virtual void onAudioDeviceVolumeChanged(const char *, VimoroRtc::ZQAudioDeviceType, int32_t) {}
    // The record names the room by id, type and name only. A body converted from it has an empty
    // conference and domain, so code must not look the room up by those two.
    virtual void OnTermEnterGroup(const VimoroRtc::TermGroupInfo &) {}
    virtual void OnTermLeaveGroup(const VimoroRtc::TermGroupInfo &) {}
    virtual void onJoinGroup(int, const VimoroRtc::GroupMeetingRoomInfo &) {}
    virtual void OnRspGroupTerms(bool, const VimoroRtc::ZQConferenceAbnormal &,
                                 const std::deque<VimoroRtc::OnceGroupTermsInfo> &)
    {}
    virtual void OnIndPermissionHandUp(bool) {}
    virtual void OnIndTerPutAllHandDown() {}
    virtual void OnIndLiveSettingChanged(const VimoroRtc::LiveSetting &) {}
    virtual void OnIndFilterNoVideo(int) {}
    // The converter for this record fills only the origin and the kind; the terminal id has to be
    // set separately on the converted body.
    virtual void OnSameAccountIntoMeetingChangeInfo(int, const VimoroRtc::SameTermChangeInfo &) {}
    virtual void OnIndTerModifyConfRollCallList(int, const VimoroRtc::ZQRollCallInfo &) {}
    // Carries the whole roll-call state at once: flags, main terminal, list, the terminal called
    // now and those already called. The neighbouring roll-call events each report a single change,
    // so an observer that keeps its own state can start from this one and apply the others.
    virtual void OnRspConfRollCallInfoStatus(const VimoroRtc::ZQConfRollCallStatus &) {}
    // Two flags stand side by side, so swapping them in an override or a forwarding call still
    // compiles.
    virtual void OnIndTerConfRollCallState(bool, bool, int, const VimoroRtc::ZQConferenceAbnormal &)
    {}
    virtual void OnIndRollCallTer(const VimoroRtc::ZQRollCallTerInfo &) {}
    virtual void OnIndRollCallTerResult(const VimoroRtc::ZQRollCallTerInfo &, bool) {}
    virtual void OnIndTerRollCallBroadcast(bool) {}
    // The tables name neither a list nor an operation, so an observer cannot read from them what
    // was added or removed; it has to compare them with what it held before.
    virtual void OnIndTerAutoPollInfoTable(const std::list<VimoroRtc::ZQAutoPollInfoTable> &) {}
    virtual void OnGetMoreAudioFrameData(int) {}
    virtual void OnTermLeaveCAS(int, const VimoroRtc::ZQConferenceAbnormal &) {}
    // Has a text argument that OnRecvDualVideoOpen lacks, so one handler cannot serve both
    // unchanged. The OnCas events are separate operations: overriding the plain event does not
    // cover its OnCas counterpart.
    virtual void OnCasRecvDualVideoOpen(int, const std::string &,
                                        const VimoroRtc::ZQConfigureDualVideo &)
    {}
    virtual void OnCasRecvDualVideoClose(int) {}
    virtual void OnCasMPInfo(int, int) {}
    virtual void OnCasMPScreenInfo(int, int, int, int) {}
    virtual void OnCasAllMPInfo(const std::list<VimoroRtc::ZQMediaPInfo> &) {}
    virtual void OnCasTermChangeName(int, const char *) {}
    virtual void OnCasRecvConfSharePropertiesChange(unsigned,
                                                    const VimoroRtc::ZQConfigureDualVideo &)
    {}
    virtual void OnJoinChannel(VimoroRtc::ZQResult) {}
    virtual void OnLeaveChannel(VimoroRtc::ZQResult) {}
    // The media data is passed by value but the format by non-const reference, so an override that
    // writes to the format changes the caller's object.
    virtual void OnUserVideoStream(uint64_t, int, VimoroRtc::ZQMediaData,
                                   VimoroRtc::ZQMediaFormat &)
    {}
    // Gives the full terminal record and a reason, where OnTermLeave gives a number and an error
    // record.
    virtual void OnUserLeave(const VimoroRtc::TermInfo &, VimoroRtc::ZQUserLeaveReason) {}
    // The onUser events identify the user by a uint64_t, while the terminal events use an int.
    // Widen the int when comparing the two, because narrowing the other would drop its high bits.
    virtual void onUserAudioMute(uint64_t) {}
    virtual void onUserAudioUnmute(uint64_t) {}
    virtual void onScreenStartResult(VimoroRtc::ZQResult) {}
    virtual void onUserScreenStart(uint64_t) {}
    virtual void onUserScreenStop(uint64_t) {}
    virtual void onUserScreenSubscribe(uint64_t, VimoroRtc::ZQMediaSubscribeResult) {}
    virtual void onUserScreenMute(uint64_t) {}
    virtual void onUserScreenUnmute(uint64_t) {}
    virtual void OnMainRoomToWaitArea() {}
    virtual void onUserVideoStart(uint64_t, int, VimoroRtc::ZQVideoProfileType) {}
    virtual void onUserVideoMute(uint64_t, int) {}
    virtual void onUserVideoStop(uint64_t, int) {}
    virtual void onUserVideoUnmute(uint64_t, int) {}
    virtual void onVideoDeviceStateChanged(VimoroRtc::ZQVideoDevInfo, VimoroRtc::ZQVideoDeviceType,
                                           VimoroRtc::ZQVideoDeviceState)
    {}
    virtual void onVideoStreamErrorConfirm(int, VimoroRtc::ZQVideoError) {}
    virtual void onNetworkQuality(uint64_t, VimoroRtc::ZQQualityRating) {}
    virtual void onVideoSendStats(VimoroRtc::ZQStreamType, const VimoroRtc::ZQVideoSendStats &) {}
    // One call brings a list of receive records, whereas onVideoSendStats brings a single record
    // together with its stream type. An override must therefore cope with an empty list.
    virtual void onVideoRecvStats(const std::list<VimoroRtc::ZQVideoRecvStats> &) {}
    virtual void onAudioSendStats(const VimoroRtc::ZQAudioSendStats &) {}
    virtual void onAudioRecvStats(const VimoroRtc::ZQAudioRecvStats &) {}
    virtual void onScreenSendStats(const VimoroRtc::ZQScreenSendStats &) {}
    virtual void onScreenRecvStats(const VimoroRtc::ZQScreenRecvStats &) {}
    virtual void onVideoSendBweStats(const VimoroRtc::ZQVideoSendBweStats &) {}
    virtual void onVideoRecvBweStats(const VimoroRtc::ZQVideoRecvBweStats &) {}
    virtual void onSystemStats(const VimoroRtc::ZQSystemStats &) {}
    virtual void onChannelFailover(VimoroRtc::ZQFailoverState) {}
    virtual void onGuestToAudientConfirm() {}
    virtual void onLocalAudioQualityStats(const VimoroRtc::AudioQualityObserver &) {}

    // Not virtual and never called by the hub.
    void onScreenCaptureStateChanged(VimoroRtc::ZQScreenCaptureState, VimoroRtc::ZQResult) {}
};

} // namespace Zq
