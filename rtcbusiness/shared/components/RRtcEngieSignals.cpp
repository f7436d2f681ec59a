/*
 * Relays reports made by calls on this class to the observers subscribed to them. A report method
 * hands its arguments to a Boost signal, which runs the attached RRtcEngineObserver handlers one
 * after another on the calling thread before the method returns. The general connect method
 * attaches its wide set of signals unconditionally; five narrower ones attach one group each, and
 * only while getNewVerSign() is true. Some signals belong to both, so the way an observer was
 * connected decides which reports it hears and through which handler. Signals keep nothing for
 * latecomers, so an observer must be connected before the report it needs.
 */
#include "rtcbusiness/shared/components/RRtcEngieSignals.h"

#include <boost/bind/bind.hpp>

namespace Zq {

using namespace boost::placeholders;

RRtcEngieSignals::RRtcEngieSignals() = default;

// The signals are members, and a Boost signal drops its slots when it is destroyed, so no explicit
// disconnecting is needed here.
RRtcEngieSignals::~RRtcEngieSignals() = default;

// Maps a leave result to the short text that onChannelLeaveConfirm sends through sigExitConf.
// Observers receive these texts as data, so one that compares them depends on the exact spelling.
// The string is returned by value; a caller that needs a C pointer from it must keep the string
// alive as long as the pointer is used.
std::string RRtcEngieSignals::leaveReason(int code)
{
    // The cases are in hex, while a result may be printed in decimal: 262216 is 0x40048 and gives
    // "chair del participants", 262219 is 0x4004B and gives "ter Join Conf twice".
    switch (code) {
    case 0x4004B:
        return "ter Join Conf twice";
    case 0x40048:
        return "chair del participants";
    case 0x4004E:
        return "chair close conf";
    case 0x4004C:
        return "mc chair close conf";
    // Every code not listed above ends here, 0 included, so the result is never an empty string.
    // The text does not tell which code it was; the result carried by sigLeaveChannel still does.
    default:
        return "defult";
    }
}

// Attaches one observer to the general set of signals, without asking getNewVerSign(). An observer
// should pass through here once: a signal accepts the same slot a second time and then calls the
// handler twice for each report.
int RRtcEngieSignals::connect(Zq::RAbstractObserver *observer)
{
    // The cast gives null both for a null pointer and for an observer of another kind. Either way
    // -1 is returned before the first connection, so a refused observer is not left half attached.
    RRtcEngineObserver *o = dynamic_cast<RRtcEngineObserver *>(observer);
    if (!o)
        return -1;
    // The slot binds the bare observer pointer, so the signal neither owns nor copies the
    // observer. Boost.Signals2 can look inside a boost::bind object for a trackable argument and
    // drop the slot when that object dies; it cannot look inside a lambda. Keep this form when
    // adding a signal.
    bindConnection(o, sigRspConfStatus.connect(
                          boost::bind(&RRtcEngineObserver::OnRspConfStatus, o, _1, _2, _3)));
    bindConnection(o, sigExitConf.connect(boost::bind(&RRtcEngineObserver::OnExitConf, o, _1)));
    bindConnection(o, sigRspTerJoinCAS.connect(
                          boost::bind(&RRtcEngineObserver::OnRspTerJoinCAS, o, _1, _2, _3)));
    bindConnection(o, sigExitCAS.connect(boost::bind(&RRtcEngineObserver::OnExitCAS, o, _1)));
    // Placeholders count the signal's arguments: _1 is the ok flag, _2 the error, _3 the master
    // id, _4 the project id, _5 the terminal list. Both ids are int when fired, so exchanging _3
    // and _4 could still compile and would swap them for the observer.
    bindConnection(o, sigItemListChanged.connect(boost::bind(&RRtcEngineObserver::onItemListChanged,
                                                             o, _1, _2, _3, _4, _5)));
    bindConnection(
        o, sigActiveSpeaker.connect(boost::bind(&RRtcEngineObserver::onActiveVoice, o, _1)));
    bindConnection(
        o, sigAddPaticipants.connect(boost::bind(&RRtcEngineObserver::onAddPaticipants, o, _1)));
    bindConnection(
        o, sigDelPaticipants.connect(boost::bind(&RRtcEngineObserver::onDelPaticipants, o, _1)));
    bindConnection(
        o, sigChangeConfMode.connect(boost::bind(&RRtcEngineObserver::OnChangeConfMode, o, _1)));
    bindConnection(o, sigMuteAudioAllTermNotify.connect(
                          boost::bind(&RRtcEngineObserver::OnMuteAudioAllTermNotify, o, _1)));
    bindConnection(
        o, sigRecvStreamInfo.connect(boost::bind(&RRtcEngineObserver::onRecvStreamInfo, o, _1)));
    bindConnection(
        o, sigSendStreamInfo.connect(boost::bind(&RRtcEngineObserver::onSendStreamInfo, o, _1)));
    bindConnection(o, sigRtcEngineMessage.connect(
                          boost::bind(&RRtcEngineObserver::onRtcEngineMessage, o, _1)));
    bindConnection(
        o, sigOpenCamera.connect(boost::bind(&RRtcEngineObserver::OnOpenCamera, o, _1, _2)));
    bindConnection(
        o, sigCloseCamera.connect(boost::bind(&RRtcEngineObserver::OnCloseCamera, o, _1, _2)));
    bindConnection(o, sigVideoSourceAdd.connect(
                          boost::bind(&RRtcEngineObserver::OnVideoSourceAdd, o, _1, _2, _3)));
    bindConnection(o, sigVideoSourceRemove.connect(
                          boost::bind(&RRtcEngineObserver::OnVideoSourceRemove, o, _1, _2, _3)));
    bindConnection(o, sigVideoSourceNameChange.connect(
                          boost::bind(&RRtcEngineObserver::OnVideoSourceNameChange, o, _1, _2)));
    bindConnection(o, sigVideoSourcePriorityChange.connect(boost::bind(
                          &RRtcEngineObserver::OnVideoSourcePriorityChange, o, _1, _2)));
    bindConnection(
        o, sigTermHandUp.connect(boost::bind(&RRtcEngineObserver::OnTermHandUp, o, _1, _2)));
    bindConnection(
        o, sigMasterTransfer.connect(boost::bind(&RRtcEngineObserver::OnMasterTransfer, o, _1)));
    bindConnection(
        o, sigNewTermJoinConf.connect(boost::bind(&RRtcEngineObserver::OnNewTermJoinConf, o, _1)));
    bindConnection(o,
                   sigTermLeave.connect(boost::bind(&RRtcEngineObserver::OnTermLeave, o, _1, _2)));
    bindConnection(o, sigTermChangeName.connect(
                          boost::bind(&RRtcEngineObserver::OnTermChangeName, o, _1, _2)));
    bindConnection(o, sigTermAudioRecMute.connect(
                          boost::bind(&RRtcEngineObserver::OnTermAudioRecMute, o, _1)));
    bindConnection(o, sigTermAudioRecUNMute.connect(
                          boost::bind(&RRtcEngineObserver::OnTermAudioRecUNMute, o, _1)));
    bindConnection(
        o, sigConfForceMute.connect(boost::bind(&RRtcEngineObserver::OnConfForceMute, o, _1)));
    bindConnection(o, sigCRSRecState.connect(
                          boost::bind(&RRtcEngineObserver::OnIndTerCRSRecState, o, _1, _2)));
    bindConnection(o, sigAddSubtitle.connect(
                          boost::bind(&RRtcEngineObserver::OnIndTerAddSubtitle, o, _1, _2)));
    // The signal passes nothing, so no placeholder follows the bound observer.
    bindConnection(
        o, sigStopSubtitle.connect(boost::bind(&RRtcEngineObserver::OnIndTerStopSubtitle, o)));
    bindConnection(
        o, sigWhitelistInfo.connect(boost::bind(&RRtcEngineObserver::onIndWhitelistInfo, o, _1)));
    bindConnection(o, sigInWhitelistState.connect(
                          boost::bind(&RRtcEngineObserver::onIndTerInWhitelistState, o, _1, _2)));
    bindConnection(o,
                   sigLockVideo.connect(boost::bind(&RRtcEngineObserver::onLockVideo, o, _1, _2)));
    bindConnection(
        o, sigUnLockVideo.connect(boost::bind(&RRtcEngineObserver::onUnLockVideo, o, _1, _2)));
    bindConnection(o, sigLockConf.connect(boost::bind(&RRtcEngineObserver::OnLockConf, o, _1)));
    bindConnection(o, sigScreenLayoutInfo.connect(
                          boost::bind(&RRtcEngineObserver::onScreenZQLayoutInfo, o, _1)));
    bindConnection(
        o, sigTemplateInfo.connect(boost::bind(&RRtcEngineObserver::OnIndTemplateInfo, o, _1, _2)));
    bindConnection(o, sigMPInfo.connect(boost::bind(&RRtcEngineObserver::onMPInfo, o, _1, _2)));
    bindConnection(o, sigAllMPInfo.connect(boost::bind(&RRtcEngineObserver::onAllMPInfo, o, _1)));
    bindConnection(o, sigMPScreenInfo.connect(
                          boost::bind(&RRtcEngineObserver::onMPScreenInfo, o, _1, _2, _3, _4)));
    // The arguments arrive here in the signal's order: terminal, stream, media type, frame. That
    // differs from the order in which onRenderFrame receives them, so _2 is the stream id and not
    // the media type.
    bindConnection(o, sigRenderFrame.connect(
                          boost::bind(&RRtcEngineObserver::onRenderFrame, o, _1, _2, _3, _4)));
    bindConnection(o, sigOtherTermRunningStatus.connect(boost::bind(
                          &RRtcEngineObserver::onOtherTermRunningStatus, o, _1, _2, _3, _4)));
    bindConnection(o, sigTermSpecialType.connect(
                          boost::bind(&RRtcEngineObserver::onTermSpecialTypeChanged, o, _1, _2)));
    bindConnection(
        o, sigRecvIMMessage.connect(boost::bind(&RRtcEngineObserver::onRecvIMMessage, o, _1, _2)));
    bindConnection(o, sigRecvConfMessage.connect(
                          boost::bind(&RRtcEngineObserver::onRecvConfMessage, o, _1, _2)));
    bindConnection(o, sigCRSLiveState.connect(
                          boost::bind(&RRtcEngineObserver::OnIndTerCRSLiveState, o, _1, _2)));
    bindConnection(o, sigCallWaitingState.connect(
                          boost::bind(&RRtcEngineObserver::OnIndTerConfCallWaitingState, o, _1)));
    bindConnection(
        o, sigChairEndConf.connect(boost::bind(&RRtcEngineObserver::onIndChairEndConf, o, _1, _2)));
    bindConnection(o, sigRspSendDualVideo.connect(
                          boost::bind(&RRtcEngineObserver::OnRspSendDualVideo, o, _1, _2)));
    bindConnection(o, sigRecvDualVideoOpen.connect(
                          boost::bind(&RRtcEngineObserver::OnRecvDualVideoOpen, o, _1, _2)));
    bindConnection(o, sigRecvDualVideoStatusChange.connect(
                          boost::bind(&RRtcEngineObserver::OnRecvDualVideoStatusChange, o, _1)));
    bindConnection(o, sigRecvDualVideoClose.connect(
                          boost::bind(&RRtcEngineObserver::OnRecvDualVideoClose, o, _1)));
    bindConnection(o, sigRecvDualVideoPause.connect(
                          boost::bind(&RRtcEngineObserver::OnRecvDualVideoPause, o, _1)));
    bindConnection(o, sigRecvDualVideoResume.connect(
                          boost::bind(&RRtcEngineObserver::OnRecvDualVideoResume, o, _1)));
    bindConnection(o, sigReqAssistVideoProxy.connect(
                          boost::bind(&RRtcEngineObserver::OnReqAssistVideoProxy, o, _1)));
    bindConnection(
        o, sigScreenDrawLabel.connect(boost::bind(&RRtcEngineObserver::OnScreenDrawLabel, o, _1)));
    bindConnection(o,
                   sigServerError.connect(boost::bind(&RRtcEngineObserver::onServerError, o, _1)));
    bindConnection(
        o, sigCameraChange.connect(boost::bind(&RRtcEngineObserver::OnCameraChange, o, _1, _2)));
    bindConnection(o,
                   sigSameAccountDevicesChange.connect(boost::bind(
                       &RRtcEngineObserver::OnSameAccountIntoMeetingDevicesChangeInfo, o, _1, _2)));
    bindConnection(o, sigRecvConfSharePropertiesChange.connect(boost::bind(
                          &RRtcEngineObserver::OnRecvConfSharePropertiesChange, o, _1, _2)));
    bindConnection(o, sigTransPowerChange.connect(
                          boost::bind(&RRtcEngineObserver::OnTransPowerChange, o, _1)));
    bindConnection(o, sigTransEnableResult.connect(
                          boost::bind(&RRtcEngineObserver::OnTransEnableResult, o, _1, _2)));
    bindConnection(o, sigStopSendShareDualVideo.connect(
                          boost::bind(&RRtcEngineObserver::OnIndStopSendShareDualVideo, o)));
    bindConnection(
        o, sigAudioChange.connect(boost::bind(&RRtcEngineObserver::OnAudioChange, o, _1, _2)));
    // Sound changes have two signals: sigAudioChange carries one device text, this one a record
    // and a playout text. The overload of OnAudioChange that was called decides which fires, and
    // neither overload fires both, so an observer that wants all sound changes needs both
    // handlers.
    bindConnection(o, sigAudioChangePC.connect(
                          boost::bind(&RRtcEngineObserver::OnAudioChangePC, o, _1, _2, _3)));
    bindConnection(
        o, sigEnterGroup.connect(boost::bind(&RRtcEngineObserver::OnTermEnterGroup, o, _1)));
    bindConnection(
        o, sigLeaveGroup.connect(boost::bind(&RRtcEngineObserver::OnTermLeaveGroup, o, _1)));
    bindConnection(
        o, sigJoinedGroup.connect(boost::bind(&RRtcEngineObserver::onJoinGroup, o, _1, _2)));
    bindConnection(
        o, sigGroupTerms.connect(boost::bind(&RRtcEngineObserver::OnRspGroupTerms, o, _1, _2, _3)));
    bindConnection(o, sigPermissionHandUp.connect(
                          boost::bind(&RRtcEngineObserver::OnIndPermissionHandUp, o, _1)));
    bindConnection(
        o, sigPutAllHandDown.connect(boost::bind(&RRtcEngineObserver::OnIndTerPutAllHandDown, o)));
    bindConnection(
        o, sigFilterNoVideo.connect(boost::bind(&RRtcEngineObserver::OnIndFilterNoVideo, o, _1)));
    bindConnection(o, sigSameAccountChange.connect(boost::bind(
                          &RRtcEngineObserver::OnSameAccountIntoMeetingChangeInfo, o, _1, _2)));
    bindConnection(o, sigRollCallState.connect(boost::bind(
                          &RRtcEngineObserver::OnIndTerConfRollCallState, o, _1, _2, _3, _4)));
    bindConnection(
        o, sigRollCallTer.connect(boost::bind(&RRtcEngineObserver::OnIndRollCallTer, o, _1)));
    bindConnection(o, sigRollCallBroadcast.connect(
                          boost::bind(&RRtcEngineObserver::OnIndTerRollCallBroadcast, o, _1)));
    // The roll call's whole status, a called terminal's result, the polling
    // lists and a changed live setting have their handlers in the control
    // core's engine callback, which keeps them for the meeting window.
    bindConnection(o, sigRollCallInfoStatus.connect(
                          boost::bind(&RRtcEngineObserver::OnRspConfRollCallInfoStatus, o, _1)));
    bindConnection(o, sigRollCallTerResult.connect(
                          boost::bind(&RRtcEngineObserver::OnIndRollCallTerResult, o, _1, _2)));
    bindConnection(o, sigAutoPollInfoTable.connect(
                          boost::bind(&RRtcEngineObserver::OnIndTerAutoPollInfoTable, o, _1)));
    bindConnection(o, sigLiveSettingChanged.connect(
                          boost::bind(&RRtcEngineObserver::OnIndLiveSettingChanged, o, _1)));
    bindConnection(
        o, sigTermLeaveCAS.connect(boost::bind(&RRtcEngineObserver::OnTermLeaveCAS, o, _1, _2)));
    bindConnection(o, sigUserVideoStream.connect(
                          boost::bind(&RRtcEngineObserver::OnUserVideoStream, o, _1, _2, _3, _4)));
    // Here the mute signal goes to the mute handler. connectVideo pairs stop and mute the other
    // way round, so the same report reaches a different handler in an observer that was added
    // there.
    bindConnection(
        o, sigUserVideoMute.connect(boost::bind(&RRtcEngineObserver::onUserVideoMute, o, _1, _2)));
    bindConnection(o, sigUserVideoUnmute.connect(
                          boost::bind(&RRtcEngineObserver::onUserVideoUnmute, o, _1, _2)));
    bindConnection(o, sigScreenStartResult.connect(
                          boost::bind(&RRtcEngineObserver::onScreenStartResult, o, _1)));
    bindConnection(
        o, sigUserScreenStop.connect(boost::bind(&RRtcEngineObserver::onUserScreenStop, o, _1)));
    bindConnection(o, sigActiveSpeakerUpdate.connect(
                          boost::bind(&RRtcEngineObserver::onActiveVoiceUpdate, o, _1)));
    // The Cas signals are separate from their plain namesakes, and a report on one does not fire
    // the other. This one also has a different shape: the name stands between terminal id and
    // configuration, while sigRecvDualVideoOpen has no name at all.
    bindConnection(o, sigCasRecvDualVideoOpen.connect(
                          boost::bind(&RRtcEngineObserver::OnCasRecvDualVideoOpen, o, _1, _2, _3)));
    bindConnection(o, sigCasRecvDualVideoClose.connect(
                          boost::bind(&RRtcEngineObserver::OnCasRecvDualVideoClose, o, _1)));
    bindConnection(o,
                   sigCasMPInfo.connect(boost::bind(&RRtcEngineObserver::OnCasMPInfo, o, _1, _2)));
    bindConnection(o, sigCasMPScreenInfo.connect(
                          boost::bind(&RRtcEngineObserver::OnCasMPScreenInfo, o, _1, _2, _3, _4)));
    bindConnection(
        o, sigCasAllMPInfo.connect(boost::bind(&RRtcEngineObserver::OnCasAllMPInfo, o, _1)));
    bindConnection(o, sigCasTermChangeName.connect(
                          boost::bind(&RRtcEngineObserver::OnCasTermChangeName, o, _1, _2)));
    bindConnection(o, sigCasRecvConfSharePropertiesChange.connect(boost::bind(
                          &RRtcEngineObserver::OnCasRecvConfSharePropertiesChange, o, _1, _2)));
    bindConnection(
        o, sigUserAudioMute.connect(boost::bind(&RRtcEngineObserver::onUserAudioMute, o, _1)));
    bindConnection(
        o, sigUserAudioUnmute.connect(boost::bind(&RRtcEngineObserver::onUserAudioUnmute, o, _1)));
    bindConnection(o, sigUserVideoStart.connect(
                          boost::bind(&RRtcEngineObserver::onUserVideoStart, o, _1, _2, _3)));
    bindConnection(
        o, sigUserVideoStop.connect(boost::bind(&RRtcEngineObserver::onUserVideoStop, o, _1, _2)));
    return 0;
}

// Attaches the room group: joining and leaving, screen sharing, statistics and failover. Some of
// its signals, such as sigRspConfStatus and sigMasterTransfer, are attached by connect as well, so
// an observer that used both methods would hear those twice. Others, such as sigRspJoinConf,
// sigLeaveChannel and the statistics, are attached by this connect method alone.
int RRtcEngieSignals::connectRoom(Zq::RAbstractObserver *observer)
{
    RRtcEngineObserver *o = dynamic_cast<RRtcEngineObserver *>(observer);
    if (!o)
        return -1;
    // The type check comes first, so a wrong observer gets -1 even while the flag is off. With the
    // flag off, a right one gets 0 and yet no connection: 0 says that the observer was acceptable,
    // not that it will hear anything. The flag is read at the moment of the call, so it has to be
    // on before the observer is added. The other group methods work the same way.
    if (!getNewVerSign())
        return 0;
    bindConnection(o, sigRspJoinConf.connect(
                          boost::bind(&RRtcEngineObserver::onRspJoinConf, o, _1, _2, _3, _4)));
    bindConnection(o, sigRspConfStatus.connect(
                          boost::bind(&RRtcEngineObserver::OnRspConfStatus, o, _1, _2, _3)));
    bindConnection(o, sigRspTerJoinCAS.connect(
                          boost::bind(&RRtcEngineObserver::OnRspTerJoinCAS, o, _1, _2, _3)));
    bindConnection(o, sigExitCAS.connect(boost::bind(&RRtcEngineObserver::OnExitCAS, o, _1)));
    bindConnection(
        o, sigJoinedGroup.connect(boost::bind(&RRtcEngineObserver::onJoinGroup, o, _1, _2)));
    // A room observer gets the end of the channel, further down, as a raw result. The text form of
    // that event goes out through sigExitConf, which this group does not attach; an observer that
    // wants the text must come in through connect.
    bindConnection(o,
                   sigJoinChannel.connect(boost::bind(&RRtcEngineObserver::OnJoinChannel, o, _1)));
    bindConnection(
        o, sigLeaveChannel.connect(boost::bind(&RRtcEngineObserver::OnLeaveChannel, o, _1)));
    bindConnection(o, sigUserVideoStream.connect(
                          boost::bind(&RRtcEngineObserver::OnUserVideoStream, o, _1, _2, _3, _4)));
    bindConnection(o, sigActiveSpeakerUpdate.connect(
                          boost::bind(&RRtcEngineObserver::onActiveVoiceUpdate, o, _1)));
    bindConnection(
        o, sigMasterTransfer.connect(boost::bind(&RRtcEngineObserver::OnMasterTransfer, o, _1)));
    bindConnection(o, sigScreenStartResult.connect(
                          boost::bind(&RRtcEngineObserver::onScreenStartResult, o, _1)));
    // Start, mute and unmute of a user's screen are attached by this group and not by connect. The
    // stop and the start result are attached by both.
    bindConnection(
        o, sigUserScreenStart.connect(boost::bind(&RRtcEngineObserver::onUserScreenStart, o, _1)));
    bindConnection(
        o, sigUserScreenStop.connect(boost::bind(&RRtcEngineObserver::onUserScreenStop, o, _1)));
    bindConnection(o, sigReqAssistVideoProxy.connect(
                          boost::bind(&RRtcEngineObserver::OnReqAssistVideoProxy, o, _1)));
    bindConnection(
        o, sigUserScreenMute.connect(boost::bind(&RRtcEngineObserver::onUserScreenMute, o, _1)));
    bindConnection(o, sigUserScreenUnmute.connect(
                          boost::bind(&RRtcEngineObserver::onUserScreenUnmute, o, _1)));
    bindConnection(o, sigMainRoomToWaitArea.connect(
                          boost::bind(&RRtcEngineObserver::OnMainRoomToWaitArea, o)));
    bindConnection(o, sigVideoSendStats.connect(
                          boost::bind(&RRtcEngineObserver::onVideoSendStats, o, _1, _2)));
    bindConnection(
        o, sigVideoRecvStats.connect(boost::bind(&RRtcEngineObserver::onVideoRecvStats, o, _1)));
    bindConnection(
        o, sigAudioSendStats.connect(boost::bind(&RRtcEngineObserver::onAudioSendStats, o, _1)));
    bindConnection(
        o, sigAudioRecvStats.connect(boost::bind(&RRtcEngineObserver::onAudioRecvStats, o, _1)));
    bindConnection(
        o, sigScreenSendStats.connect(boost::bind(&RRtcEngineObserver::onScreenSendStats, o, _1)));
    bindConnection(
        o, sigScreenRecvStats.connect(boost::bind(&RRtcEngineObserver::onScreenRecvStats, o, _1)));
    bindConnection(o, sigVideoSendBweStats.connect(
                          boost::bind(&RRtcEngineObserver::onVideoSendBweStats, o, _1)));
    bindConnection(o, sigVideoRecvBweStats.connect(
                          boost::bind(&RRtcEngineObserver::onVideoRecvBweStats, o, _1)));
    bindConnection(o,
                   sigSystemStats.connect(boost::bind(&RRtcEngineObserver::onSystemStats, o, _1)));
    bindConnection(
        o, sigChannelFailover.connect(boost::bind(&RRtcEngineObserver::onChannelFailover, o, _1)));
    bindConnection(
        o, sigFilterNoVideo.connect(boost::bind(&RRtcEngineObserver::OnIndFilterNoVideo, o, _1)));
    bindConnection(o, sigGuestToAudientConfirm.connect(
                          boost::bind(&RRtcEngineObserver::onGuestToAudientConfirm, o)));
    bindConnection(o,
                   sigServerError.connect(boost::bind(&RRtcEngineObserver::onServerError, o, _1)));
    return 0;
}

// Attaches six signals about terminals: joins, leaves, the item list, user audio mute and unmute,
// and the hand-up permission. connect attaches all six to the same handlers, so this method suits
// an observer that wants these reports and no others. One that goes through both would get each of
// them twice.
int RRtcEngieSignals::connectTerm(Zq::RAbstractObserver *observer)
{
    RRtcEngineObserver *o = dynamic_cast<RRtcEngineObserver *>(observer);
    if (!o)
        return -1;
    if (!getNewVerSign())
        return 0;
    bindConnection(
        o, sigNewTermJoinConf.connect(boost::bind(&RRtcEngineObserver::OnNewTermJoinConf, o, _1)));
    bindConnection(o,
                   sigTermLeave.connect(boost::bind(&RRtcEngineObserver::OnTermLeave, o, _1, _2)));
    bindConnection(o, sigItemListChanged.connect(boost::bind(&RRtcEngineObserver::onItemListChanged,
                                                             o, _1, _2, _3, _4, _5)));
    bindConnection(
        o, sigUserAudioMute.connect(boost::bind(&RRtcEngineObserver::onUserAudioMute, o, _1)));
    bindConnection(
        o, sigUserAudioUnmute.connect(boost::bind(&RRtcEngineObserver::onUserAudioUnmute, o, _1)));
    bindConnection(o, sigPermissionHandUp.connect(
                          boost::bind(&RRtcEngineObserver::OnIndPermissionHandUp, o, _1)));
    return 0;
}

// Attaches the camera group. The pairing of stop and mute differs from connect: for the report
// onUserVideoMute(42, 1), an observer added by connect gets onUserVideoMute(42, 1), while one
// added here gets onUserVideoStop(42, 1). Start and unmute are not crossed. Handlers written for
// one way of connecting therefore cannot be moved to the other unchanged.
int RRtcEngieSignals::connectVideo(Zq::RAbstractObserver *observer)
{
    RRtcEngineObserver *o = dynamic_cast<RRtcEngineObserver *>(observer);
    if (!o)
        return -1;
    if (!getNewVerSign())
        return 0;
    bindConnection(o, sigUserVideoStart.connect(
                          boost::bind(&RRtcEngineObserver::onUserVideoStart, o, _1, _2, _3)));
    // The group hears a stop as a mute and a mute as a stop; its observer
    // ends both in the same closing of the camera.
    bindConnection(
        o, sigUserVideoStop.connect(boost::bind(&RRtcEngineObserver::onUserVideoMute, o, _1, _2)));
    bindConnection(
        o, sigUserVideoMute.connect(boost::bind(&RRtcEngineObserver::onUserVideoStop, o, _1, _2)));
    bindConnection(o, sigUserVideoUnmute.connect(
                          boost::bind(&RRtcEngineObserver::onUserVideoUnmute, o, _1, _2)));
    // This signal and the next are not attached by connect, so camera device states and stream
    // errors need an observer added through this group.
    bindConnection(o, sigVideoDeviceStateChanged.connect(boost::bind(
                          &RRtcEngineObserver::onVideoDeviceStateChanged, o, _1, _2, _3)));
    bindConnection(o, sigVideoStreamErrorConfirm.connect(
                          boost::bind(&RRtcEngineObserver::onVideoStreamErrorConfirm, o, _1, _2)));
    return 0;
}

// Attaches four signals about audio devices and local audio quality. connect attaches none of
// them, so an observer may use both methods without hearing a report twice. The OnAudioChange
// reports are not in this group; their signals belong to connect.
int RRtcEngieSignals::connectAudio(Zq::RAbstractObserver *observer)
{
    RRtcEngineObserver *o = dynamic_cast<RRtcEngineObserver *>(observer);
    if (!o)
        return -1;
    if (!getNewVerSign())
        return 0;
    bindConnection(o, sigAudioDeviceStateChanged.connect(boost::bind(
                          &RRtcEngineObserver::onAudioDeviceStateChanged, o, _1, _2, _3)));
    bindConnection(o, sigAudioDefaultDeviceChanged.connect(boost::bind(
                          &RRtcEngineObserver::onAudioDefaultDeviceChanged, o, _1, _2)));
    bindConnection(o, sigAudioDeviceVolumeChanged.connect(boost::bind(
                          &RRtcEngineObserver::onAudioDeviceVolumeChanged, o, _1, _2, _3)));
    bindConnection(o, sigLocalAudioQualityStats.connect(
                          boost::bind(&RRtcEngineObserver::onLocalAudioQualityStats, o, _1)));
    return 0;
}

// Attaches a single signal, which no other connect method here attaches. An observer added while
// getNewVerSign() is false gets 0 back and hears nothing about network quality.
int RRtcEngieSignals::connectNetWork(Zq::RAbstractObserver *observer)
{
    RRtcEngineObserver *o = dynamic_cast<RRtcEngineObserver *>(observer);
    if (!o)
        return -1;
    if (!getNewVerSign())
        return 0;
    bindConnection(o, sigNetworkQuality.connect(
                          boost::bind(&RRtcEngineObserver::onNetworkQuality, o, _1, _2)));
    return 0;
}

// The report methods below share this pattern. Calling the signal runs the connected slots on the
// caller's thread; with no slot it does nothing. A slow handler holds up the caller, and an
// exception from a handler passes through to the caller and leaves the later slots uncalled.
void RRtcEngieSignals::OnAudioChange(int change, const char *device)
{
    sigAudioChange(change, device);
}

// The number of arguments picks the overload: OnAudioChange(1, a) fires sigAudioChange,
// OnAudioChange(1, a, b) fires sigAudioChangePC. The two texts have the same type, so only their
// order, record first and playout second, tells them apart.
void RRtcEngieSignals::OnAudioChange(int change, const char *record, const char *playout)
{
    sigAudioChangePC(change, record, playout);
}

// The device id is the caller's pointer, and no copy is made here. The slots finish before the
// return, so the caller has to keep the text valid just for the call; a handler that needs the id
// later should copy it.
void RRtcEngieSignals::onAudioDeviceStateChanged(const char *deviceId,
                                                 VimoroRtc::ZQAudioDeviceType type,
                                                 VimoroRtc::ZQAudioDeviceState state)
{
    sigAudioDeviceStateChanged(deviceId, type, state);
}

void RRtcEngieSignals::onAudioDefaultDeviceChanged(const char *deviceId,
                                                   VimoroRtc::ZQAudioDeviceType type)
{
    sigAudioDefaultDeviceChanged(deviceId, type);
}

// The volume is passed on as received; no scaling or limit is applied here.
void RRtcEngieSignals::onAudioDeviceVolumeChanged(const char *deviceId,
                                                  VimoroRtc::ZQAudioDeviceType type, int32_t volume)
{
    sigAudioDeviceVolumeChanged(deviceId, type, volume);
}

void RRtcEngieSignals::OnCameraChange(int change, const VimoroRtc::ZQCameraDevice &device)
{
    sigCameraChange(change, device);
}

// Not to be confused with OnIndSameAccountIntoMeetingChangeInfo, which has its own signal. The
// record types differ: this one takes a SameTermChangeVideoDeviceInfo, the other a
// SameTermChangeInfo.
void RRtcEngieSignals::OnIndSameAccountIntoMeetingDevicesChangeInfo(
    int changeId, const VimoroRtc::SameTermChangeVideoDeviceInfo &info)
{
    sigSameAccountDevicesChange(changeId, info);
}

void RRtcEngieSignals::OnGuestToAudientConfirm()
{
    sigGuestToAudientConfirm();
}

void RRtcEngieSignals::OnIndSameAccountIntoMeetingChangeInfo(
    int changeId, const VimoroRtc::SameTermChangeInfo &info)
{
    sigSameAccountChange(changeId, info);
}

// The terminal list comes by value, so the deque belongs to this call and the caller's own list
// may change meanwhile. A report with ok false is relayed like any other, with the list as it
// came, so a handler has to look at ok before it uses the rest.
void RRtcEngieSignals::onItemListChanged(bool ok, const VimoroRtc::ZQConferenceAbnormal &error,
                                         int masterId, int projectId,
                                         std::deque<VimoroRtc::TermInfo> terms)
{
    sigItemListChanged(ok, error, masterId, projectId, terms);
}

// Carries full voice records to onActiveVoice. onSignalActiveSpeakerUpdate is a separate report
// that carries user ids alone and reaches onActiveVoiceUpdate; neither fires the other's signal.
void RRtcEngieSignals::onSignalActiveSpeaker(std::deque<VimoroRtc::ZQVoiceActiveInfo> voices)
{
    sigActiveSpeaker(voices);
}

void RRtcEngieSignals::OnChangeConfMode(int mode)
{
    sigChangeConfMode(mode);
}

void RRtcEngieSignals::OnMuteAudioAllTermNotify(bool mute)
{
    sigMuteAudioAllTermNotify(mute);
}

// The status stands before the error here, whereas onItemListChanged and OnRspTerJoinCAS have the
// error directly after the flag. Mind this when copying one of these methods as a pattern for a
// new one.
void RRtcEngieSignals::OnRspConfStatus(bool ok, const VimoroRtc::ConfStatus &status,
                                       const VimoroRtc::ZQConferenceAbnormal &error)
{
    sigRspConfStatus(ok, status, error);
}

void RRtcEngieSignals::onRecvStreamInfo(const VimoroRtc::RecvStreamInfo &info)
{
    sigRecvStreamInfo(info);
}

void RRtcEngieSignals::onSendStreamInfo(const VimoroRtc::SendStreamInfo &info)
{
    sigSendStreamInfo(info);
}

// The message is relayed whole and its content is not looked at, so telling kinds of message apart
// is up to the handlers.
void RRtcEngieSignals::onRtcEngineMessage(const slothjson::RMessage_t &msg)
{
    sigRtcEngineMessage(msg);
}

void RRtcEngieSignals::OnCasRecvDualVideoOpen(int termId, const std::string &name,
                                              const VimoroRtc::ZQConfigureDualVideo &config)
{
    sigCasRecvDualVideoOpen(termId, name, config);
}

void RRtcEngieSignals::OnCasRecvDualVideoClose(int termId)
{
    sigCasRecvDualVideoClose(termId);
}

void RRtcEngieSignals::OnCasMPInfo(int channelId, int addOrDel)
{
    sigCasMPInfo(channelId, addOrDel);
}

void RRtcEngieSignals::OnCasMPScreenInfo(int channelId, int screenId, int screenType, int addOrDel)
{
    sigCasMPScreenInfo(channelId, screenId, screenType, addOrDel);
}

void RRtcEngieSignals::OnCasAllMPInfo(const std::list<VimoroRtc::ZQMediaPInfo> &infos)
{
    sigCasAllMPInfo(infos);
}

void RRtcEngieSignals::OnCasTermChangeName(int termId, const char *name)
{
    sigCasTermChangeName(termId, name);
}

// The change id goes on as unsigned, while OnRecvConfSharePropertiesChange casts its id to int
// before firing. The two can look different to handlers for ids above 2147483647.
void RRtcEngieSignals::OnCasRecvConfSharePropertiesChange(
    unsigned changeId, const VimoroRtc::ZQConfigureDualVideo &config)
{
    sigCasRecvConfSharePropertiesChange(changeId, config);
}

// The group record is a non-const reference, unlike the error beside it, so the caller must pass
// an object of its own and not a temporary. The signal is attached by connectRoom and not by
// connect.
void RRtcEngieSignals::onRspJoinConf(bool ok, const VimoroRtc::ZQConferenceAbnormal &error,
                                     int stermid, VimoroRtc::GroupMeetingRoomInfo &groupInfo)
{
    sigRspJoinConf(ok, error, stermid, groupInfo);
}

// sigExitConf is fired from two places: here with the caller's text, and in onChannelLeaveConfirm
// with a text from leaveReason. A handler therefore cannot count on getting one of the leaveReason
// texts, and if both reports are made for one leave, it runs twice.
void RRtcEngieSignals::OnExitConf(const char *reason)
{
    sigExitConf(reason);
}

void RRtcEngieSignals::OnRspTerJoinCAS(bool ok, const VimoroRtc::ZQConferenceAbnormal &error,
                                       const VimoroRtc::RspJoinCasContent &content)
{
    sigRspTerJoinCAS(ok, error, content);
}

// Fires its own signal and not sigExitConf. An observer that has to clean up after either kind of
// exit needs both handlers.
void RRtcEngieSignals::OnExitCAS(const char *reason)
{
    sigExitCAS(reason);
}

// Reports a batch of terminals in one call. The single-terminal signals of OnNewTermJoinConf are
// not fired from here, so an observer that counts terminals has to handle both reports.
void RRtcEngieSignals::onAddPaticipants(const std::list<VimoroRtc::TermInfo> &terms)
{
    sigAddPaticipants(terms);
}

void RRtcEngieSignals::OnDelPaticipants(const std::list<VimoroRtc::TermInfo> &terms)
{
    sigDelPaticipants(terms);
}

void RRtcEngieSignals::OnTermHandUp(int termId, bool handUp)
{
    sigTermHandUp(termId, handUp);
}

void RRtcEngieSignals::OnMasterTransfer(int newMasterId)
{
    sigMasterTransfer(newMasterId);
}

void RRtcEngieSignals::OnNewTermJoinConf(const VimoroRtc::TermInfo &info)
{
    sigNewTermJoinConf(info);
    // One join fires two signals. The slots of the first have all finished before any slot of this
    // one starts, so work attached here can build on what the first round did. If a slot of the
    // first throws, this one is not fired. connect and connectTerm attach to the first.
    sigNewTermJoinConfSecond(info);
}

void RRtcEngieSignals::onOtherTermRunningStatus(int termId, int statusClass, int statusSubClass,
                                                const std::string &text)
{
    sigOtherTermRunningStatus(termId, statusClass, statusSubClass, text);
}

void RRtcEngieSignals::OnTermLeave(int termId, const VimoroRtc::ZQConferenceAbnormal &error)
{
    sigTermLeave(termId, error);
}

void RRtcEngieSignals::OnOpenCamera(int termId, const std::list<int> &cameras)
{
    sigOpenCamera(termId, cameras);
}

void RRtcEngieSignals::OnCloseCamera(int termId, const std::list<int> &cameras)
{
    sigCloseCamera(termId, cameras);
}

// Mute reports come with two kinds of id: a 64-bit user id here, an int terminal id in
// onSignalOnTermAudioRecMute. They go out on separate signals, and nothing here translates one id
// into the other.
void RRtcEngieSignals::onUserAudioMute(uint64_t userId)
{
    sigUserAudioMute(userId);
}

void RRtcEngieSignals::onUserAudioUnmute(uint64_t userId)
{
    sigUserAudioUnmute(userId);
}

// Both lists have the same type, so the compiler would not notice a swap. The order is changed
// first, all second, as in OnVideoSourceRemove.
void RRtcEngieSignals::OnVideoSourceAdd(int termId,
                                        const std::list<VimoroRtc::ZQSourceInfo> &changed,
                                        const std::list<VimoroRtc::ZQSourceInfo> &all)
{
    sigVideoSourceAdd(termId, changed, all);
}

void RRtcEngieSignals::OnVideoSourceNameChange(int termId,
                                               const std::list<VimoroRtc::ZQSourceInfo> &sources)
{
    sigVideoSourceNameChange(termId, sources);
}

void RRtcEngieSignals::OnVideoSourcePriorityChange(
    int termId, const std::list<VimoroRtc::ZQSourceInfo> &sources)
{
    sigVideoSourcePriorityChange(termId, sources);
}

void RRtcEngieSignals::OnVideoSourceRemove(int termId,
                                           const std::list<VimoroRtc::ZQSourceInfo> &changed,
                                           const std::list<VimoroRtc::ZQSourceInfo> &all)
{
    sigVideoSourceRemove(termId, changed, all);
}

void RRtcEngieSignals::OnTermChangeName(int termId, const char *name)
{
    sigTermChangeName(termId, name);
}

void RRtcEngieSignals::onSignalOnTermAudioRecMute(int termId)
{
    sigTermAudioRecMute(termId);
}

void RRtcEngieSignals::onSignalOnTermAudioRecUNMute(int termId)
{
    sigTermAudioRecUNMute(termId);
}

void RRtcEngieSignals::OnConfForceMute(bool mute)
{
    sigConfForceMute(mute);
}

void RRtcEngieSignals::onIndTerAddSubtitle(const std::string &text,
                                           const VimoroRtc::SubtitleInfo &info)
{
    sigAddSubtitle(text, info);
}

// The stop carries neither text nor SubtitleInfo, so a handler that needs to know which subtitle
// ended must have kept it from the earlier sigAddSubtitle report.
void RRtcEngieSignals::onIndTerStopSubtitle()
{
    sigStopSubtitle();
}

void RRtcEngieSignals::onIndWhitelistInfo(const VimoroRtc::WhiteListInfo &info)
{
    sigWhitelistInfo(info);
}

void RRtcEngieSignals::onIndTerInWhitelistState(int termId, bool in)
{
    sigInWhitelistState(termId, in);
}

void RRtcEngieSignals::onLockVideo(int termId, const std::list<int> &ids)
{
    sigLockVideo(termId, ids);
}

void RRtcEngieSignals::onUnLockVideo(int termId, const std::list<int> &ids)
{
    sigUnLockVideo(termId, ids);
}

void RRtcEngieSignals::OnLockConf(bool lock)
{
    sigLockConf(lock);
}

void RRtcEngieSignals::onScreenZQLayoutInfo(const std::list<VimoroRtc::ZQLayoutInfo> &layouts)
{
    sigScreenLayoutInfo(layouts);
}

void RRtcEngieSignals::OnIndTemplateInfo(const std::list<VimoroRtc::ZQTemplateLayout> &templates,
                                         uint64_t value)
{
    sigTemplateInfo(templates, value);
}

void RRtcEngieSignals::OnMPInfo(int channelId, int addOrDel)
{
    sigMPInfo(channelId, addOrDel);
}

// One report carries the whole list, and an empty list is relayed too. OnMPInfo, in contrast,
// reports a single channel with its addOrDel value.
void RRtcEngieSignals::onAllMPInfo(const std::list<VimoroRtc::ZQMediaPInfo> &infos)
{
    sigAllMPInfo(infos);
}

// All four arguments are int, so the compiler cannot catch a wrong order. The signal call here and
// the placeholders in connect both use channel, screen, screen type, addOrDel; a change of order
// has to be made in both places.
void RRtcEngieSignals::onMPScreenInfo(int channelId, int screenId, int screenType, int addOrDel)
{
    sigMPScreenInfo(channelId, screenId, screenType, addOrDel);
}

// The handler's name ends in Changed, but the type is not compared with an earlier one here. A
// caller that reports the same type twice makes the handler run twice.
void RRtcEngieSignals::OnTermSpecialType(int termId, int specialType)
{
    sigTermSpecialType(termId, specialType);
}

void RRtcEngieSignals::onRecvIMMessage(int fromTermId, const std::string &text)
{
    sigRecvIMMessage(fromTermId, text);
}

// Has the same argument types as onRecvIMMessage; the signal alone tells a handler which of the
// two kinds of message came.
void RRtcEngieSignals::onRecvConfMessage(int fromTermId, const std::string &text)
{
    sigRecvConfMessage(fromTermId, text);
}

void RRtcEngieSignals::OnIndTerCRSRecState(int state, const VimoroRtc::ZQConferenceAbnormal &error)
{
    sigCRSRecState(state, error);
}

// The error record comes along with each call, so receiving one does not mean a failure; a handler
// has to read it. Live state arrives as a LiveInfo record, where the recording report above has a
// plain int.
void RRtcEngieSignals::OnIndTerCRSLiveState(const VimoroRtc::LiveInfo &info,
                                            const VimoroRtc::ZQConferenceAbnormal &error)
{
    sigCRSLiveState(info, error);
}

void RRtcEngieSignals::OnIndTerConfCallWaitingState(bool waiting)
{
    sigCallWaitingState(waiting);
}

// Tells who ended the conference, but fires no exit signal. The observer's own leaving is a
// separate report through sigExitConf.
void RRtcEngieSignals::onIndChairEndConf(int chairId, const char *name)
{
    sigChairEndConf(chairId, name);
}

void RRtcEngieSignals::OnRspSendDualVideo(bool ok, const VimoroRtc::ZQConferenceAbnormal &error)
{
    sigRspSendDualVideo(ok, error);
}

void RRtcEngieSignals::OnRecvDualVideoOpen(int termId,
                                           const VimoroRtc::ZQConfigureDualVideo &config)
{
    sigRecvDualVideoOpen(termId, config);
}

void RRtcEngieSignals::OnTransPowerChange(const VimoroRtc::ZQTransPowerInfo &info)
{
    sigTransPowerChange(info);
}

// There is no ok flag here, unlike in OnRspSendDualVideo, so a handler has just the error record
// to judge the outcome by.
void RRtcEngieSignals::OnTransEnableResult(VimoroRtc::ZQEngineTranEnableType type,
                                           const VimoroRtc::ZQConferenceAbnormal &error)
{
    sigTransEnableResult(type, error);
}

void RRtcEngieSignals::OnRecvDualVideoStatusChange(const VimoroRtc::ZQConfigureDualVideo &config)
{
    sigRecvDualVideoStatusChange(config);
}

// Close, pause and resume give the terminal id alone. The configuration comes with the open and
// status change reports, so a handler that needs it later must have kept it from there.
void RRtcEngieSignals::OnRecvDualVideoClose(int termId)
{
    sigRecvDualVideoClose(termId);
}

void RRtcEngieSignals::OnRecvDualVideoPause(int termId)
{
    sigRecvDualVideoPause(termId);
}

void RRtcEngieSignals::OnRecvDualVideoResume(int termId)
{
    sigRecvDualVideoResume(termId);
}

void RRtcEngieSignals::OnReqAssistVideoProxy(int termId)
{
    sigReqAssistVideoProxy(termId);
}

// The code is passed on as a number and does not go through leaveReason. The signal is attached by
// both connect and connectRoom.
void RRtcEngieSignals::onServerError(int code)
{
    sigServerError(code);
}

void RRtcEngieSignals::OnScreenDrawLabel(const VimoroRtc::ZQScreenLableAttr &label)
{
    sigScreenDrawLabel(label);
}

void RRtcEngieSignals::OnIndTerEnterGroupMeetingRoom(const VimoroRtc::TermGroupInfo &info)
{
    sigEnterGroup(info);
}

void RRtcEngieSignals::OnIndTerLeaveGroupMeetingRoom(const VimoroRtc::TermGroupInfo &info)
{
    sigLeaveGroup(info);
}

// This report pairs a user id with a GroupMeetingRoomInfo, whereas the enter and leave reports
// above carry a TermGroupInfo. Each of the three has its own signal, so a handler for one does not
// hear the others.
void RRtcEngieSignals::OndIndTerJoinedGroupMeetingRoom(int userId,
                                                       const VimoroRtc::GroupMeetingRoomInfo &info)
{
    sigJoinedGroup(userId, info);
}

void RRtcEngieSignals::OnRspConfGroupMeetingRoomTerLists(
    bool ok, const VimoroRtc::ZQConferenceAbnormal &error,
    const std::deque<VimoroRtc::OnceGroupTermsInfo> &groups)
{
    sigGroupTerms(ok, error, groups);
}

void RRtcEngieSignals::OnIndPermissionHandUp(bool allowed)
{
    sigPermissionHandUp(allowed);
}

void RRtcEngieSignals::OnIndTerPutAllHandDown()
{
    sigPutAllHandDown();
}

void RRtcEngieSignals::OnIndLiveSettingChanged(const VimoroRtc::LiveSetting &setting)
{
    sigLiveSettingChanged(setting);
}

void RRtcEngieSignals::OnIndFilterNoVideo(int filter)
{
    sigFilterNoVideo(filter);
}

void RRtcEngieSignals::OnIndStopSendShareDualVideo()
{
    sigStopSendShareDualVideo();
}

// The two flags are both bool and stand side by side, so a call with them exchanged still
// compiles. The broadcast switch also has a report of its own, OnIndTerRollCallBroadcast, which
// does not fire this signal.
void RRtcEngieSignals::OnIndTerConfRollCallState(bool on, bool broadcast, int termId,
                                                 const VimoroRtc::ZQConferenceAbnormal &error)
{
    sigRollCallState(on, broadcast, termId, error);
}

void RRtcEngieSignals::OnRspConfRollCallInfoStatus(const VimoroRtc::ZQConfRollCallStatus &status)
{
    sigRollCallInfoStatus(status);
}

void RRtcEngieSignals::OnIndRollCallTer(const VimoroRtc::ZQRollCallTerInfo &info)
{
    sigRollCallTer(info);
}

void RRtcEngieSignals::OnIndTerModifyConfRollCallList(int op, const VimoroRtc::ZQRollCallInfo &info)
{
    sigModifyRollCallList(op, info);
}

// Uses the same record type as OnIndRollCallTer and adds the outcome. Here ok comes last, while in
// the Rsp reports it comes first.
void RRtcEngieSignals::OnIndRollCallTerResult(const VimoroRtc::ZQRollCallTerInfo &info, bool ok)
{
    sigRollCallTerResult(info, ok);
}

void RRtcEngieSignals::OnIndTerRollCallBroadcast(bool on)
{
    sigRollCallBroadcast(on);
}

void RRtcEngieSignals::OnIndTerAutoPollInfoTable(
    const std::list<VimoroRtc::ZQAutoPollInfoTable> &tables)
{
    sigAutoPollInfoTable(tables);
}

void RRtcEngieSignals::OnGetMoreAudioFrameData(int value)
{
    sigGetMoreAudioFrameData(value);
}

void RRtcEngieSignals::OnTermLeaveCAS(int termId, const VimoroRtc::ZQConferenceAbnormal &error)
{
    sigTermLeaveCAS(termId, error);
}

// The result is relayed whatever its value, so a handler must check it and not take the call
// itself as proof of having joined. Unlike the leave, a join fires one signal.
void RRtcEngieSignals::onChannelJoinConfirm(VimoroRtc::ZQResult result)
{
    sigJoinChannel(result);
}

// Handlers run inside this call, so the delivery of the next piece of the stream waits for them if
// the caller works on one thread. Long work belongs elsewhere.
void RRtcEngieSignals::onUserVideoStream(uint64_t userId, int streamId, VimoroRtc::ZQMediaData data,
                                         VimoroRtc::ZQMediaFormat &format)
{
    sigUserVideoStream(userId, streamId, data, format);
}

void RRtcEngieSignals::onUserLeaveIndication(const VimoroRtc::TermInfo &info,
                                             VimoroRtc::ZQUserLeaveReason reason)
{
    sigUserLeave(info, reason);
}

void RRtcEngieSignals::onUserScreenStart(uint64_t userId)
{
    sigUserScreenStart(userId);
}

void RRtcEngieSignals::onScreenStartResult(VimoroRtc::ZQResult result)
{
    sigScreenStartResult(result);
}

void RRtcEngieSignals::onUserScreenStop(uint64_t userId)
{
    sigUserScreenStop(userId);
}

void RRtcEngieSignals::onUserScreenSubscribe(uint64_t userId,
                                             VimoroRtc::ZQMediaSubscribeResult result)
{
    sigUserScreenSubscribe(userId, result);
}

void RRtcEngieSignals::onScreenCaptureStateChanged(VimoroRtc::ZQScreenCaptureState state,
                                                   VimoroRtc::ZQResult result)
{
    sigScreenCaptureStateChanged(state, result);
}

void RRtcEngieSignals::onUserScreenMute(uint64_t userId)
{
    sigUserScreenMute(userId);
}

void RRtcEngieSignals::onUserScreenUnmute(uint64_t userId)
{
    sigUserScreenUnmute(userId);
}

void RRtcEngieSignals::onUserVideoStart(uint64_t userId, int streamId,
                                        VimoroRtc::ZQVideoProfileType profile)
{
    sigUserVideoStart(userId, streamId, profile);
}

// Stop and mute are fired here under their own names; the exchange of the two is made in
// connectVideo. Changing the signal here would also change what observers added through connect
// hear.
void RRtcEngieSignals::onUserVideoStop(uint64_t userId, int streamId)
{
    sigUserVideoStop(userId, streamId);
}

void RRtcEngieSignals::onUserVideoMute(uint64_t userId, int streamId)
{
    sigUserVideoMute(userId, streamId);
}

void RRtcEngieSignals::onUserVideoUnmute(uint64_t userId, int streamId)
{
    sigUserVideoUnmute(userId, streamId);
}

void RRtcEngieSignals::onVideoDeviceStateChanged(VimoroRtc::ZQVideoDevInfo info,
                                                 VimoroRtc::ZQVideoDeviceType type,
                                                 VimoroRtc::ZQVideoDeviceState state)
{
    sigVideoDeviceStateChanged(info, type, state);
}

void RRtcEngieSignals::onNetworkQuality(uint64_t userId, VimoroRtc::ZQQualityRating rating)
{
    sigNetworkQuality(userId, rating);
}

void RRtcEngieSignals::onVideoSendStats(VimoroRtc::ZQStreamType type,
                                        const VimoroRtc::ZQVideoSendStats &stats)
{
    sigVideoSendStats(type, stats);
}

// Received streams are reported together as one list, without a stream type argument, whereas
// onVideoSendStats gives one record together with its type.
void RRtcEngieSignals::onVideoRecvStats(const std::list<VimoroRtc::ZQVideoRecvStats> &stats)
{
    sigVideoRecvStats(stats);
}

void RRtcEngieSignals::onAudioSendStats(const VimoroRtc::ZQAudioSendStats &stats)
{
    sigAudioSendStats(stats);
}

void RRtcEngieSignals::onAudioRecvStats(const VimoroRtc::ZQAudioRecvStats &stats)
{
    sigAudioRecvStats(stats);
}

void RRtcEngieSignals::onScreenSendStats(const VimoroRtc::ZQScreenSendStats &stats)
{
    sigScreenSendStats(stats);
}

void RRtcEngieSignals::onScreenRecvStats(const VimoroRtc::ZQScreenRecvStats &stats)
{
    sigScreenRecvStats(stats);
}

void RRtcEngieSignals::onVideoSendBweStats(const VimoroRtc::ZQVideoSendBweStats &stats)
{
    sigVideoSendBweStats(stats);
}

void RRtcEngieSignals::onVideoRecvBweStats(const VimoroRtc::ZQVideoRecvBweStats &stats)
{
    sigVideoRecvBweStats(stats);
}

void RRtcEngieSignals::onSystemStats(const VimoroRtc::ZQSystemStats &stats)
{
    sigSystemStats(stats);
}

void RRtcEngieSignals::onChannelFailover(VimoroRtc::ZQFailoverState state)
{
    sigChannelFailover(state);
}

// The list comes by value and belongs to this call. It is relayed even when empty, so a handler
// must not assume that there is a first speaker.
void RRtcEngieSignals::onSignalActiveSpeakerUpdate(std::list<uint64_t> userIds)
{
    sigActiveSpeakerUpdate(userIds);
}

void RRtcEngieSignals::OnMainRoomToWaitArea()
{
    sigMainRoomToWaitArea();
}

void RRtcEngieSignals::onVideoStreamErrorConfirm(int streamId, VimoroRtc::ZQVideoError error)
{
    sigVideoStreamErrorConfirm(streamId, error);
}

// Despite the name of its type, the argument is not registered as an observer; it is relayed as a
// record of statistics.
void RRtcEngieSignals::onLocalAudioQualityStats(const VimoroRtc::AudioQualityObserver &stats)
{
    sigLocalAudioQualityStats(stats);
}

void RRtcEngieSignals::onRenderFrame(int termId, int mediaType, const VimoroRtc::VideoFrame &frame,
                                     int streamId)
{
    // The order changes here: onRenderFrame(7, 1, f, 3), with media type 1 and stream 3, fires
    // sigRenderFrame(7, 3, 1, f). Stream and media type are both int, so exchanging them would
    // still compile.
    sigRenderFrame(termId, streamId, mediaType, frame);
}

void RRtcEngieSignals::OnRecvConfSharePropertiesChange(
    unsigned changeId, const VimoroRtc::ZQConfigureDualVideo &config)
{
    // Ids up to 2147483647 keep their value, larger ones turn negative on two's complement
    // platforms: 4294967295 arrives as -1. Compare such ids for equality and not by size.
    sigRecvConfSharePropertiesChange(static_cast<int>(changeId), config);
}

// One confirmed leave makes two reports: sigExitConf with a text, then sigLeaveChannel with the
// raw result. connect attaches the first and connectRoom the second, so observers of the text run
// before those of the result. For 0x4004E, OnExitConf gets "chair close conf" and OnLeaveChannel
// then gets the code itself.
void RRtcEngieSignals::onChannelLeaveConfirm(VimoroRtc::ZQResult result)
{
    // The string has to be a named local, because c_str() points into it while the slots run. It
    // ends with this method, so a handler that keeps the reason must copy the text and not the
    // pointer.
    const std::string reason = leaveReason(result);
    sigExitConf(reason.c_str());
    sigLeaveChannel(result);
}

// Fires no signal. Observers learn of a join through OnNewTermJoinConf or onAddPaticipants; the
// cast to void just keeps the compiler from warning about an unused parameter.
void RRtcEngieSignals::onUserJoinIndication(const VimoroRtc::TermInfo &info)
{
    (void)info;
}

} // namespace Zq
