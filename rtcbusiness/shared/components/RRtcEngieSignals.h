/*
 * Fans engine events out to observers through signals whose argument lists the compiler checks. An
 * adapter calls an emitter method, the hub raises a signal, and the slots connected to it run on
 * the calling thread before the call returns. The hub stores no events, so an observer sees only
 * what is raised after it was connected. Its own state is the slot lists and one flag, which has
 * to be set before the group connections are asked for because they depend on it. Emitters and
 * signals are declared separately, so a changed argument has to be changed in both places.
 */
#pragma once

#include "rtcbusiness/shared/components/RRtcEngineObserver.h"

#include "platform/corelib/RAbstractSubject.h"
#include "rtcshared_export.h"

#include <boost/signals2/signal.hpp>

#include <atomic>
#include <string>

namespace Zq {

// The signal hub: every engine event the callback adapters pass on is raised
// here as a signal and reaches, synchronously and in connection order, the
// engine observers connected for it. An observer joins either the full set
// (addObserver, which runs connect: the control core's engine callback) or
// one component group (connectRoom, connectTerm, connectVideo, connectAudio,
// connectNetWork: the components' callbacks). Each signal guards its own
// slot list, so observers may be connected while events are raised; the hub
// adds no lock, queue or thread of its own.
class RTCSHARED_EXPORT RRtcEngieSignals : public Zq::RAbstractSubject
{
public:
    // A new hub starts with empty slot lists and the new-version sign cleared. Raising a signal
    // that has no slots is valid: nothing runs and the call returns normally, so events may arrive
    // before any observer does, but they are not kept for it.
    RRtcEngieSignals();
    // The override shows that the base destructor is virtual, so deleting the hub through a
    // subject pointer runs this one. Destroying a signals2 signal disconnects its slots, so the
    // hub has to outlive every adapter that still calls it.
    ~RRtcEngieSignals() override;
    // Observers are connected to the signals of one particular hub, and a copy could not take
    // those connections along. Deleting the copy operations also keeps the compiler from
    // generating move operations, so adapters may hold the hub's address for its whole life.
    RRtcEngieSignals(const RRtcEngieSignals &) = delete;
    RRtcEngieSignals &operator=(const RRtcEngieSignals &) = delete;

    // The group connections are made only while the new-version sign is set
    // (the engine wrapper sets it before it creates the engine); otherwise
    // they connect nothing and answer 0. -1 for an object that is not an
    // engine observer.
    int connectRoom(Zq::RAbstractObserver *observer);
    // Signals2 does not merge duplicates: if the same slot is connected to a signal twice, one
    // event calls it twice. Each signal also has its own list, so a group is not joined in a
    // single step, and an event raised meanwhile can reach an observer through one signal before
    // another is connected.
    int connectTerm(Zq::RAbstractObserver *observer);
    int connectVideo(Zq::RAbstractObserver *observer);
    int connectAudio(Zq::RAbstractObserver *observer);
    int connectNetWork(Zq::RAbstractObserver *observer);
    // Only stores the flag; it neither connects nor disconnects anything. An observer whose group
    // connection was asked for while the sign was false therefore stays unconnected after
    // setNewVerSign(true), until the connection is asked for again. Clearing the sign later leaves
    // existing connections in place.
    void setNewVerSign(bool sign) { m_newVerSign.store(sign); }
    // Tells apart the two meanings of a 0 from the group connections: with the sign false, 0 means
    // that nothing was connected.
    bool getNewVerSign() const { return m_newVerSign.load(); }

    // The exit reason of a channel-leave code: the engine's own reasons for
    // the codes it reports, "defult" for every other code.
    static std::string leaveReason(int code);

    // The emitters from here to onUserJoinIndication are virtual, so a subclass can intercept an
    // event, and an override that does not call this version keeps the event from the observers.
    // Overriding only one of the two OnAudioChange overloads hides the other in the subclass
    // unless a using declaration brings it back.
    virtual void OnAudioChange(int change, const char *device);
    // The argument count picks the overload: a call with one device string goes to the method
    // above, and a call with separate record and playout strings comes here. The two shapes need
    // two signals, because a signal has exactly one argument list.
    virtual void OnAudioChange(int change, const char *record, const char *playout);
    // The device id is a bare pointer and the signal passes on the pointer, not the text. An
    // observer that needs the id after its slot returns has to copy the string.
    virtual void onAudioDeviceStateChanged(const char *deviceId, VimoroRtc::ZQAudioDeviceType type,
                                           VimoroRtc::ZQAudioDeviceState state);
    virtual void onAudioDefaultDeviceChanged(const char *deviceId,
                                             VimoroRtc::ZQAudioDeviceType type);
    virtual void onAudioDeviceVolumeChanged(const char *deviceId, VimoroRtc::ZQAudioDeviceType type,
                                            int32_t volume);
    virtual void OnCameraChange(int change, const VimoroRtc::ZQCameraDevice &device);
    virtual void OnIndSameAccountIntoMeetingDevicesChangeInfo(
        int changeId, const VimoroRtc::SameTermChangeVideoDeviceInfo &info);
    virtual void OnIndSameAccountIntoMeetingChangeInfo(int changeId,
                                                       const VimoroRtc::SameTermChangeInfo &info);
    // The terms arrive by value and may be large; passing them on with std::move saves one copy
    // here, though each slot that takes a deque by value still gets its own.
    virtual void onItemListChanged(bool ok, const VimoroRtc::ZQConferenceAbnormal &error,
                                   int masterId, int projectId,
                                   std::deque<VimoroRtc::TermInfo> terms);
    virtual void onSignalActiveSpeaker(std::deque<VimoroRtc::ZQVoiceActiveInfo> voices);
    virtual void OnChangeConfMode(int mode);
    virtual void OnMuteAudioAllTermNotify(bool mute);
    // The status comes before the error here, while OnRspTerJoinCAS and onRspJoinConf put the
    // error second. The types differ, so a mix-up fails to compile rather than reaching the
    // observers.
    virtual void OnRspConfStatus(bool ok, const VimoroRtc::ConfStatus &status,
                                 const VimoroRtc::ZQConferenceAbnormal &error);
    virtual void onRecvStreamInfo(const VimoroRtc::RecvStreamInfo &info);
    virtual void onSendStreamInfo(const VimoroRtc::SendStreamInfo &info);
    virtual void onRtcEngineMessage(const slothjson::RMessage_t &msg);
    // Unlike OnRecvDualVideoOpen, this event also carries a name, so the two need signals of
    // different shapes. The matching close events both carry just the termId.
    virtual void OnCasRecvDualVideoOpen(int termId, const std::string &name,
                                        const VimoroRtc::ZQConfigureDualVideo &config);
    virtual void OnCasRecvDualVideoClose(int termId);
    // addOrDel is an int, not a bool, and both arguments have the same type, so swapping them
    // would compile without complaint. The same holds for the four ints of OnCasMPScreenInfo.
    virtual void OnCasMPInfo(int channelId, int addOrDel);
    virtual void OnCasMPScreenInfo(int channelId, int screenId, int screenType, int addOrDel);
    virtual void OnCasAllMPInfo(const std::list<VimoroRtc::ZQMediaPInfo> &infos);
    virtual void OnCasTermChangeName(int termId, const char *name);
    virtual void OnCasRecvConfSharePropertiesChange(unsigned changeId,
                                                    const VimoroRtc::ZQConfigureDualVideo &config);
    // groupInfo is a non-const reference, so the observers work on the caller's object and not on
    // a copy. What one slot changes is seen by the slots after it and by the caller once this
    // returns.
    virtual void onRspJoinConf(bool ok, const VimoroRtc::ZQConferenceAbnormal &error, int stermid,
                               VimoroRtc::GroupMeetingRoomInfo &groupInfo);
    // The reason has to stay valid only for the duration of the call, because the slots run inside
    // it. Passing leaveReason(code).c_str() directly works, since the temporary string lives until
    // the full call expression ends; a pointer kept from it for later would dangle.
    virtual void OnExitConf(const char *reason);
    virtual void OnRspTerJoinCAS(bool ok, const VimoroRtc::ZQConferenceAbnormal &error,
                                 const VimoroRtc::RspJoinCasContent &content);
    virtual void OnExitCAS(const char *reason);
    // The list is passed by reference and belongs to the caller. An observer that handles it
    // later, for instance on another thread, has to copy it inside its slot.
    virtual void onAddPaticipants(const std::list<VimoroRtc::TermInfo> &terms);
    virtual void OnDelPaticipants(const std::list<VimoroRtc::TermInfo> &terms);
    // One event covers both directions: handUp tells a raised hand from a lowered one.
    // OnIndTerPutAllHandDown carries no termId, so an observer that tracks hands has to clear all
    // of them itself on that event.
    virtual void OnTermHandUp(int termId, bool handUp);
    virtual void OnMasterTransfer(int newMasterId);
    virtual void OnNewTermJoinConf(const VimoroRtc::TermInfo &info);
    virtual void onOtherTermRunningStatus(int termId, int statusClass, int statusSubClass,
                                          const std::string &text);
    virtual void OnTermLeave(int termId, const VimoroRtc::ZQConferenceAbnormal &error);
    virtual void OnOpenCamera(int termId, const std::list<int> &cameras);
    virtual void OnCloseCamera(int termId, const std::list<int> &cameras);
    // User ids are 64 bits wide here, while term ids are plain ints. Passing a user id through a
    // 32-bit int would keep only its low half, so 4294967297 would turn into 1 and could match
    // another user.
    virtual void onUserAudioMute(uint64_t userId);
    virtual void onUserAudioUnmute(uint64_t userId);
    // Both lists have the same type, so the compiler cannot catch a swap: the entries that changed
    // come first, the full list second. OnVideoSourceRemove uses the same order.
    virtual void OnVideoSourceAdd(int termId, const std::list<VimoroRtc::ZQSourceInfo> &changed,
                                  const std::list<VimoroRtc::ZQSourceInfo> &all);
    virtual void OnVideoSourceNameChange(int termId,
                                         const std::list<VimoroRtc::ZQSourceInfo> &sources);
    virtual void OnVideoSourcePriorityChange(int termId,
                                             const std::list<VimoroRtc::ZQSourceInfo> &sources);
    virtual void OnVideoSourceRemove(int termId, const std::list<VimoroRtc::ZQSourceInfo> &changed,
                                     const std::list<VimoroRtc::ZQSourceInfo> &all);
    virtual void OnTermChangeName(int termId, const char *name);
    virtual void onSignalOnTermAudioRecMute(int termId);
    virtual void onSignalOnTermAudioRecUNMute(int termId);
    virtual void OnConfForceMute(bool mute);
    virtual void onIndTerAddSubtitle(const std::string &text, const VimoroRtc::SubtitleInfo &info);
    // Carries no arguments, so an observer can tell which subtitle ends only from what it kept
    // from onIndTerAddSubtitle.
    virtual void onIndTerStopSubtitle();
    virtual void onIndWhitelistInfo(const VimoroRtc::WhiteListInfo &info);
    virtual void onIndTerInWhitelistState(int termId, bool in);
    virtual void onLockVideo(int termId, const std::list<int> &ids);
    virtual void onUnLockVideo(int termId, const std::list<int> &ids);
    virtual void OnLockConf(bool lock);
    virtual void onScreenZQLayoutInfo(const std::list<VimoroRtc::ZQLayoutInfo> &layouts);
    virtual void OnIndTemplateInfo(const std::list<VimoroRtc::ZQTemplateLayout> &templates,
                                   uint64_t value);
    virtual void OnMPInfo(int channelId, int addOrDel);
    virtual void onAllMPInfo(const std::list<VimoroRtc::ZQMediaPInfo> &infos);
    virtual void onMPScreenInfo(int channelId, int screenId, int screenType, int addOrDel);
    virtual void OnTermSpecialType(int termId, int specialType);
    virtual void onRecvIMMessage(int fromTermId, const std::string &text);
    virtual void onRecvConfMessage(int fromTermId, const std::string &text);
    virtual void OnIndTerCRSRecState(int state, const VimoroRtc::ZQConferenceAbnormal &error);
    virtual void OnIndTerCRSLiveState(const VimoroRtc::LiveInfo &info,
                                      const VimoroRtc::ZQConferenceAbnormal &error);
    virtual void OnIndTerConfCallWaitingState(bool waiting);
    virtual void onIndChairEndConf(int chairId, const char *name);
    virtual void OnRspSendDualVideo(bool ok, const VimoroRtc::ZQConferenceAbnormal &error);
    virtual void OnRecvDualVideoOpen(int termId, const VimoroRtc::ZQConfigureDualVideo &config);
    virtual void OnTransPowerChange(const VimoroRtc::ZQTransPowerInfo &info);
    virtual void OnTransEnableResult(VimoroRtc::ZQEngineTranEnableType type,
                                     const VimoroRtc::ZQConferenceAbnormal &error);
    virtual void OnRecvDualVideoStatusChange(const VimoroRtc::ZQConfigureDualVideo &config);
    virtual void OnRecvDualVideoClose(int termId);
    virtual void OnRecvDualVideoPause(int termId);
    virtual void OnRecvDualVideoResume(int termId);
    virtual void OnReqAssistVideoProxy(int termId);
    virtual void onServerError(int code);
    virtual void OnScreenDrawLabel(const VimoroRtc::ZQScreenLableAttr &label);
    virtual void OnIndTerEnterGroupMeetingRoom(const VimoroRtc::TermGroupInfo &info);
    virtual void OnIndTerLeaveGroupMeetingRoom(const VimoroRtc::TermGroupInfo &info);
    // The userId is an int here, unlike the uint64_t ids of the audio, video and screen events, so
    // comparing it with those needs a deliberate conversion.
    virtual void OndIndTerJoinedGroupMeetingRoom(int userId,
                                                 const VimoroRtc::GroupMeetingRoomInfo &info);
    virtual void
    OnRspConfGroupMeetingRoomTerLists(bool ok, const VimoroRtc::ZQConferenceAbnormal &error,
                                      const std::deque<VimoroRtc::OnceGroupTermsInfo> &groups);
    virtual void OnIndPermissionHandUp(bool allowed);
    virtual void OnIndTerPutAllHandDown();
    virtual void OnIndLiveSettingChanged(const VimoroRtc::LiveSetting &setting);
    virtual void OnIndFilterNoVideo(int filter);
    virtual void OnIndStopSendShareDualVideo();
    // on and broadcast are neighbouring bools, so a swapped pair compiles unnoticed; the names in
    // this declaration are the guide to their order.
    virtual void OnIndTerConfRollCallState(bool on, bool broadcast, int termId,
                                           const VimoroRtc::ZQConferenceAbnormal &error);
    virtual void OnRspConfRollCallInfoStatus(const VimoroRtc::ZQConfRollCallStatus &status);
    virtual void OnIndRollCallTer(const VimoroRtc::ZQRollCallTerInfo &info);
    virtual void OnIndTerModifyConfRollCallList(int op, const VimoroRtc::ZQRollCallInfo &info);
    virtual void OnIndRollCallTerResult(const VimoroRtc::ZQRollCallTerInfo &info, bool ok);
    virtual void OnIndTerRollCallBroadcast(bool on);
    virtual void OnIndTerAutoPollInfoTable(const std::list<VimoroRtc::ZQAutoPollInfoTable> &tables);
    virtual void OnGetMoreAudioFrameData(int value);
    virtual void OnTermLeaveCAS(int termId, const VimoroRtc::ZQConferenceAbnormal &error);
    virtual void onChannelJoinConfirm(VimoroRtc::ZQResult result);
    // format is a non-const reference shared by the caller and every slot, so a change made by one
    // observer is seen by the next. data is passed by value, which gives each slot that takes it
    // by value its own ZQMediaData object.
    virtual void onUserVideoStream(uint64_t userId, int streamId, VimoroRtc::ZQMediaData data,
                                   VimoroRtc::ZQMediaFormat &format);
    virtual void onUserLeaveIndication(const VimoroRtc::TermInfo &info,
                                       VimoroRtc::ZQUserLeaveReason reason);
    // Video events name a stream by userId together with streamId, whereas the screen events carry
    // the userId alone. Bookkeeping keyed by user only would mix up two streams of the same user.
    virtual void onUserVideoStart(uint64_t userId, int streamId,
                                  VimoroRtc::ZQVideoProfileType profile);
    virtual void onUserVideoStop(uint64_t userId, int streamId);
    virtual void onUserVideoMute(uint64_t userId, int streamId);
    virtual void onUserVideoUnmute(uint64_t userId, int streamId);
    virtual void onVideoDeviceStateChanged(VimoroRtc::ZQVideoDevInfo info,
                                           VimoroRtc::ZQVideoDeviceType type,
                                           VimoroRtc::ZQVideoDeviceState state);
    virtual void onNetworkQuality(uint64_t userId, VimoroRtc::ZQQualityRating rating);
    virtual void onVideoSendStats(VimoroRtc::ZQStreamType type,
                                  const VimoroRtc::ZQVideoSendStats &stats);
    // Carries a list of receive statistics in one event, while the audio and screen counterparts
    // carry a single object each.
    virtual void onVideoRecvStats(const std::list<VimoroRtc::ZQVideoRecvStats> &stats);
    virtual void onAudioSendStats(const VimoroRtc::ZQAudioSendStats &stats);
    virtual void onAudioRecvStats(const VimoroRtc::ZQAudioRecvStats &stats);
    virtual void onScreenSendStats(const VimoroRtc::ZQScreenSendStats &stats);
    virtual void onScreenRecvStats(const VimoroRtc::ZQScreenRecvStats &stats);
    virtual void onVideoSendBweStats(const VimoroRtc::ZQVideoSendBweStats &stats);
    virtual void onVideoRecvBweStats(const VimoroRtc::ZQVideoRecvBweStats &stats);
    virtual void onSystemStats(const VimoroRtc::ZQSystemStats &stats);
    virtual void onChannelFailover(VimoroRtc::ZQFailoverState state);
    virtual void onSignalActiveSpeakerUpdate(std::list<uint64_t> userIds);
    virtual void onVideoStreamErrorConfirm(int streamId, VimoroRtc::ZQVideoError error);
    virtual void onLocalAudioQualityStats(const VimoroRtc::AudioQualityObserver &stats);
    // The frame is passed by reference and the slots run before this returns, so a slow observer
    // holds up the thread that delivers frames. The argument order differs from sigRenderFrame,
    // which takes its three ints first and the frame last, so the arguments cannot be forwarded in
    // the order they arrive.
    virtual void onRenderFrame(int termId, int mediaType, const VimoroRtc::VideoFrame &frame,
                               int streamId);
    virtual void OnRecvConfSharePropertiesChange(unsigned changeId,
                                                 const VimoroRtc::ZQConfigureDualVideo &config);
    // Takes a result and not a reason text; leaveReason is the separate step that turns a leave
    // code into a string.
    virtual void onChannelLeaveConfirm(VimoroRtc::ZQResult result);
    virtual void onUserJoinIndication(const VimoroRtc::TermInfo &info);

    // From here on the emitters are not virtual. A subclass can hide them but not override them,
    // so calls made through a hub pointer or reference always run the hub's own version.
    void OnGuestToAudientConfirm();
    void onUserScreenStart(uint64_t userId);
    void onScreenStartResult(VimoroRtc::ZQResult result);
    void onUserScreenStop(uint64_t userId);
    void onUserScreenSubscribe(uint64_t userId, VimoroRtc::ZQMediaSubscribeResult result);
    void onScreenCaptureStateChanged(VimoroRtc::ZQScreenCaptureState state,
                                     VimoroRtc::ZQResult result);
    void onUserScreenMute(uint64_t userId);
    void onUserScreenUnmute(uint64_t userId);
    void OnMainRoomToWaitArea();

    // The signals, in their fixed order; only the connect operations above
    // connect them. The AI-service status has no emitter: its adapter raises
    // it directly.
    boost::signals2::signal<void(int, const char *)> sigAudioChange;
    // The three-argument counterpart of sigAudioChange. An observer connected to just one of the
    // two misses the events raised on the other.
    boost::signals2::signal<void(int, const char *, const char *)> sigAudioChangePC;
    boost::signals2::signal<void(const char *, VimoroRtc::ZQAudioDeviceType,
                                 VimoroRtc::ZQAudioDeviceState)>
        sigAudioDeviceStateChanged;
    boost::signals2::signal<void(const char *, VimoroRtc::ZQAudioDeviceType)>
        sigAudioDefaultDeviceChanged;
    boost::signals2::signal<void(const char *, VimoroRtc::ZQAudioDeviceType, int32_t)>
        sigAudioDeviceVolumeChanged;
    boost::signals2::signal<void(int, const VimoroRtc::ZQCameraDevice &)> sigCameraChange;
    boost::signals2::signal<void(int, const VimoroRtc::SameTermChangeVideoDeviceInfo &)>
        sigSameAccountDevicesChange;
    // Public so that the adapter can raise it without an emitter. Such a call bypasses every
    // virtual method of the hub, so a subclass cannot intercept this event by overriding.
    boost::signals2::signal<void(const VimoroRtc::ZQAISrvStatusParameter &)> sigAISrvStatus;
    boost::signals2::signal<void()> sigGuestToAudientConfirm;
    boost::signals2::signal<void(int, const VimoroRtc::SameTermChangeInfo &)> sigSameAccountChange;
    // The two ints are unnamed in the signal type, so a slot has to follow the emitter's
    // declaration, where masterId comes before projectId. The deque is copied for each slot that
    // takes it by value, so one observer may alter its copy without affecting the others.
    boost::signals2::signal<void(bool, const VimoroRtc::ZQConferenceAbnormal &, int, int,
                                 std::deque<VimoroRtc::TermInfo>)>
        sigItemListChanged;
    boost::signals2::signal<void(std::deque<VimoroRtc::ZQVoiceActiveInfo>)> sigActiveSpeaker;
    boost::signals2::signal<void(int)> sigChangeConfMode;
    boost::signals2::signal<void(bool)> sigMuteAudioAllTermNotify;
    boost::signals2::signal<void(bool, const VimoroRtc::ConfStatus &,
                                 const VimoroRtc::ZQConferenceAbnormal &)>
        sigRspConfStatus;
    boost::signals2::signal<void(const VimoroRtc::RecvStreamInfo &)> sigRecvStreamInfo;
    boost::signals2::signal<void(const VimoroRtc::SendStreamInfo &)> sigSendStreamInfo;
    boost::signals2::signal<void(const slothjson::RMessage_t &)> sigRtcEngineMessage;
    boost::signals2::signal<void(int, const std::string &, const VimoroRtc::ZQConfigureDualVideo &)>
        sigCasRecvDualVideoOpen;
    boost::signals2::signal<void(int)> sigCasRecvDualVideoClose;
    boost::signals2::signal<void(int, int)> sigCasMPInfo;
    boost::signals2::signal<void(int, int, int, int)> sigCasMPScreenInfo;
    boost::signals2::signal<void(const std::list<VimoroRtc::ZQMediaPInfo> &)> sigCasAllMPInfo;
    boost::signals2::signal<void(int, const char *)> sigCasTermChangeName;
    boost::signals2::signal<void(unsigned, const VimoroRtc::ZQConfigureDualVideo &)>
        sigCasRecvConfSharePropertiesChange;
    // This signal and sigUserVideoStream are the only ones with a non-const reference argument. As
    // every signal returns void, such an argument is the one direct way for a slot to hand
    // something back to whoever raised the event.
    boost::signals2::signal<void(bool, const VimoroRtc::ZQConferenceAbnormal &, int,
                                 VimoroRtc::GroupMeetingRoomInfo &)>
        sigRspJoinConf;
    boost::signals2::signal<void(const char *)> sigExitConf;
    boost::signals2::signal<void(bool, const VimoroRtc::ZQConferenceAbnormal &,
                                 const VimoroRtc::RspJoinCasContent &)>
        sigRspTerJoinCAS;
    boost::signals2::signal<void(const char *)> sigExitCAS;
    boost::signals2::signal<void(const std::list<VimoroRtc::TermInfo> &)> sigAddPaticipants;
    boost::signals2::signal<void(const std::list<VimoroRtc::TermInfo> &)> sigDelPaticipants;
    boost::signals2::signal<void(int, bool)> sigTermHandUp;
    boost::signals2::signal<void(int)> sigMasterTransfer;
    boost::signals2::signal<void(const VimoroRtc::TermInfo &)> sigNewTermJoinConf;
    boost::signals2::signal<void(int, int, int, const std::string &)> sigOtherTermRunningStatus;
    boost::signals2::signal<void(int, const VimoroRtc::ZQConferenceAbnormal &)> sigTermLeave;
    boost::signals2::signal<void(int, const std::list<int> &)> sigOpenCamera;
    boost::signals2::signal<void(int, const std::list<int> &)> sigCloseCamera;
    // A uint64_t carries the user id unshortened from emitter to slot; a slot that declares an int
    // parameter instead would still connect and would silently narrow the value.
    boost::signals2::signal<void(uint64_t)> sigUserAudioMute;
    boost::signals2::signal<void(uint64_t)> sigUserAudioUnmute;
    boost::signals2::signal<void(int, const std::list<VimoroRtc::ZQSourceInfo> &,
                                 const std::list<VimoroRtc::ZQSourceInfo> &)>
        sigVideoSourceAdd;
    // Has the same type as sigVideoSourcePriorityChange below, so connecting or raising the wrong
    // one of the two compiles. Only the name keeps them apart.
    boost::signals2::signal<void(int, const std::list<VimoroRtc::ZQSourceInfo> &)>
        sigVideoSourceNameChange;
    boost::signals2::signal<void(int, const std::list<VimoroRtc::ZQSourceInfo> &)>
        sigVideoSourcePriorityChange;
    boost::signals2::signal<void(int, const std::list<VimoroRtc::ZQSourceInfo> &,
                                 const std::list<VimoroRtc::ZQSourceInfo> &)>
        sigVideoSourceRemove;
    // Same argument list as sigNewTermJoinConf but a separate slot list: connecting to one does
    // not deliver what is raised on the other.
    boost::signals2::signal<void(const VimoroRtc::TermInfo &)> sigNewTermJoinConfSecond;
    boost::signals2::signal<void(int, const char *)> sigTermChangeName;
    boost::signals2::signal<void(int)> sigTermAudioRecMute;
    boost::signals2::signal<void(int)> sigTermAudioRecUNMute;
    boost::signals2::signal<void(bool)> sigConfForceMute;
    boost::signals2::signal<void(const std::string &, const VimoroRtc::SubtitleInfo &)>
        sigAddSubtitle;
    boost::signals2::signal<void()> sigStopSubtitle;
    boost::signals2::signal<void(const VimoroRtc::WhiteListInfo &)> sigWhitelistInfo;
    boost::signals2::signal<void(int, bool)> sigInWhitelistState;
    boost::signals2::signal<void(int, const std::list<int> &)> sigLockVideo;
    boost::signals2::signal<void(int, const std::list<int> &)> sigUnLockVideo;
    boost::signals2::signal<void(bool)> sigLockConf;
    boost::signals2::signal<void(const std::list<VimoroRtc::ZQLayoutInfo> &)> sigScreenLayoutInfo;
    boost::signals2::signal<void(const std::list<VimoroRtc::ZQTemplateLayout> &, uint64_t)>
        sigTemplateInfo;
    boost::signals2::signal<void(int, int)> sigMPInfo;
    boost::signals2::signal<void(const std::list<VimoroRtc::ZQMediaPInfo> &)> sigAllMPInfo;
    boost::signals2::signal<void(int, int, int, int)> sigMPScreenInfo;
    // Any order of the three ints compiles, so the code that raises this signal and the slots that
    // receive it have to agree on the order. The frame is a reference that is guaranteed only
    // while the slots run.
    boost::signals2::signal<void(int, int, int, const VimoroRtc::VideoFrame &)> sigRenderFrame;
    boost::signals2::signal<void(int, int)> sigTermSpecialType;
    boost::signals2::signal<void(int, const std::string &)> sigRecvIMMessage;
    boost::signals2::signal<void(int, const std::string &)> sigRecvConfMessage;
    boost::signals2::signal<void(int, const VimoroRtc::ZQConferenceAbnormal &)> sigCRSRecState;
    boost::signals2::signal<void(const VimoroRtc::LiveInfo &,
                                 const VimoroRtc::ZQConferenceAbnormal &)>
        sigCRSLiveState;
    boost::signals2::signal<void(bool)> sigCallWaitingState;
    boost::signals2::signal<void(int, const char *)> sigChairEndConf;
    boost::signals2::signal<void(bool, const VimoroRtc::ZQConferenceAbnormal &)>
        sigRspSendDualVideo;
    boost::signals2::signal<void(int, const VimoroRtc::ZQConfigureDualVideo &)>
        sigRecvDualVideoOpen;
    // The change id is an int here, while the emitter and the Cas counterpart use unsigned. With
    // 32-bit ints, 4294967295 travels as -1, and a slot that takes an unsigned gets 4294967295
    // back.
    boost::signals2::signal<void(int, const VimoroRtc::ZQConfigureDualVideo &)>
        sigRecvConfSharePropertiesChange;
    boost::signals2::signal<void(const VimoroRtc::ZQTransPowerInfo &)> sigTransPowerChange;
    boost::signals2::signal<void(VimoroRtc::ZQEngineTranEnableType,
                                 const VimoroRtc::ZQConferenceAbnormal &)>
        sigTransEnableResult;
    boost::signals2::signal<void(const VimoroRtc::ZQConfigureDualVideo &)>
        sigRecvDualVideoStatusChange;
    boost::signals2::signal<void(int)> sigRecvDualVideoClose;
    boost::signals2::signal<void(int)> sigRecvDualVideoPause;
    boost::signals2::signal<void(int)> sigRecvDualVideoResume;
    boost::signals2::signal<void(int)> sigReqAssistVideoProxy;
    boost::signals2::signal<void(int)> sigServerError;
    boost::signals2::signal<void(const VimoroRtc::ZQScreenLableAttr &)> sigScreenDrawLabel;
    boost::signals2::signal<void(const VimoroRtc::TermGroupInfo &)> sigEnterGroup;
    boost::signals2::signal<void(const VimoroRtc::TermGroupInfo &)> sigLeaveGroup;
    boost::signals2::signal<void(int, const VimoroRtc::GroupMeetingRoomInfo &)> sigJoinedGroup;
    boost::signals2::signal<void(bool, const VimoroRtc::ZQConferenceAbnormal &,
                                 const std::deque<VimoroRtc::OnceGroupTermsInfo> &)>
        sigGroupTerms;
    boost::signals2::signal<void(bool)> sigPermissionHandUp;
    boost::signals2::signal<void()> sigPutAllHandDown;
    boost::signals2::signal<void(const VimoroRtc::LiveSetting &)> sigLiveSettingChanged;
    boost::signals2::signal<void(int)> sigFilterNoVideo;
    boost::signals2::signal<void()> sigStopSendShareDualVideo;
    boost::signals2::signal<void(bool, bool, int, const VimoroRtc::ZQConferenceAbnormal &)>
        sigRollCallState;
    boost::signals2::signal<void(const VimoroRtc::ZQConfRollCallStatus &)> sigRollCallInfoStatus;
    boost::signals2::signal<void(const VimoroRtc::ZQRollCallTerInfo &)> sigRollCallTer;
    boost::signals2::signal<void(int, const VimoroRtc::ZQRollCallInfo &)> sigModifyRollCallList;
    boost::signals2::signal<void(const VimoroRtc::ZQRollCallTerInfo &, bool)> sigRollCallTerResult;
    boost::signals2::signal<void(bool)> sigRollCallBroadcast;
    boost::signals2::signal<void(const std::list<VimoroRtc::ZQAutoPollInfoTable> &)>
        sigAutoPollInfoTable;
    boost::signals2::signal<void(int)> sigGetMoreAudioFrameData;
    boost::signals2::signal<void(int, const VimoroRtc::ZQConferenceAbnormal &)> sigTermLeaveCAS;
    // Has the same type as sigLeaveChannel and sigScreenStartResult, and the ZQResult alone does
    // not say which request it answers. A slot shared by several of them could not tell the events
    // apart.
    boost::signals2::signal<void(VimoroRtc::ZQResult)> sigJoinChannel;
    boost::signals2::signal<void(VimoroRtc::ZQResult)> sigLeaveChannel;
    boost::signals2::signal<void(uint64_t, int, VimoroRtc::ZQMediaData, VimoroRtc::ZQMediaFormat &)>
        sigUserVideoStream;
    boost::signals2::signal<void(const VimoroRtc::TermInfo &, VimoroRtc::ZQUserLeaveReason)>
        sigUserLeave;
    boost::signals2::signal<void(uint64_t)> sigUserScreenStart;
    boost::signals2::signal<void(VimoroRtc::ZQResult)> sigScreenStartResult;
    boost::signals2::signal<void(uint64_t)> sigUserScreenStop;
    boost::signals2::signal<void(uint64_t, VimoroRtc::ZQMediaSubscribeResult)>
        sigUserScreenSubscribe;
    boost::signals2::signal<void(VimoroRtc::ZQScreenCaptureState, VimoroRtc::ZQResult)>
        sigScreenCaptureStateChanged;
    boost::signals2::signal<void(uint64_t)> sigUserScreenMute;
    boost::signals2::signal<void(uint64_t)> sigUserScreenUnmute;
    boost::signals2::signal<void(uint64_t, int, VimoroRtc::ZQVideoProfileType)> sigUserVideoStart;
    boost::signals2::signal<void(uint64_t, int)> sigUserVideoStop;
    boost::signals2::signal<void(uint64_t, int)> sigUserVideoMute;
    boost::signals2::signal<void(uint64_t, int)> sigUserVideoUnmute;
    boost::signals2::signal<void(VimoroRtc::ZQVideoDevInfo, VimoroRtc::ZQVideoDeviceType,
                                 VimoroRtc::ZQVideoDeviceState)>
        sigVideoDeviceStateChanged;
    boost::signals2::signal<void(uint64_t, VimoroRtc::ZQQualityRating)> sigNetworkQuality;
    boost::signals2::signal<void(VimoroRtc::ZQStreamType, const VimoroRtc::ZQVideoSendStats &)>
        sigVideoSendStats;
    boost::signals2::signal<void(const std::list<VimoroRtc::ZQVideoRecvStats> &)> sigVideoRecvStats;
    boost::signals2::signal<void(const VimoroRtc::ZQAudioSendStats &)> sigAudioSendStats;
    boost::signals2::signal<void(const VimoroRtc::ZQAudioRecvStats &)> sigAudioRecvStats;
    boost::signals2::signal<void(const VimoroRtc::ZQScreenSendStats &)> sigScreenSendStats;
    boost::signals2::signal<void(const VimoroRtc::ZQScreenRecvStats &)> sigScreenRecvStats;
    boost::signals2::signal<void(const VimoroRtc::ZQVideoSendBweStats &)> sigVideoSendBweStats;
    boost::signals2::signal<void(const VimoroRtc::ZQVideoRecvBweStats &)> sigVideoRecvBweStats;
    boost::signals2::signal<void(const VimoroRtc::ZQSystemStats &)> sigSystemStats;
    boost::signals2::signal<void(VimoroRtc::ZQFailoverState)> sigChannelFailover;
    // Taken by value, so each slot that accepts the list by value owns its copy and may keep or
    // change it. sigActiveSpeaker does the same with its deque of voice entries.
    boost::signals2::signal<void(std::list<uint64_t>)> sigActiveSpeakerUpdate;
    boost::signals2::signal<void()> sigMainRoomToWaitArea;
    boost::signals2::signal<void(int, VimoroRtc::ZQVideoError)> sigVideoStreamErrorConfirm;
    boost::signals2::signal<void(const VimoroRtc::AudioQualityObserver &)>
        sigLocalAudioQualityStats;

protected:
    // The full set, run by addObserver. -1 for an object that is not an
    // engine observer.
    int connect(Zq::RAbstractObserver *observer) override;

private:
    // Atomic so that one thread may set the sign while another reads it without a data race. That
    // covers the flag alone: a group connection that has already read false is not affected by a
    // later store, so the sign must be set before the connection is asked for.
    std::atomic<bool> m_newVerSign{false};
};

} // namespace Zq
