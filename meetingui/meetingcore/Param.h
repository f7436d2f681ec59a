#pragma once

class ZQPaasEngineCallBack;
class RIMainWindowView;
class RIAudioView;
class RIVideoView;
class RIHnadupView;
class RIParticipantView;
class RIMeetingShareControlView;
class RIMeetingShareView;
class RIAudioSwitchView;
class RISmallVideoView;
class RIChatView;
class RIAudientView;
class RIDeviceSettingView;
class RISignView;
class RIStaticspageView;
class RIRecordView;
class RIRealtimesubtitleView;
class RIVoteView;
class RIModeratorManageView;
class RILayoutView;
class RIInviteView;
class RIApplicationView;

namespace rudvane {
class RRoomControlMgr;
class RVideoStreamMgr;
class RVideoDeviceMgr;
class RRScreenShareMgr;
class RAudioDeviceMgr;
class RRazUvodaEngine;
} // namespace rudvane

namespace Zq::RDaveVOPresenter {

class RRtcFacade;
class RRtcRoomCallBack;
class RRtcScreenShareCallBack;
class RRtcAudioDevCallBack;
class RRazUvodaDevCallBack;
class RRtcNetWorkCallback;
class RRtcStaticsPageCallBack;
class ZQPaasEngineImpl;
class RMeetingLayoutSource;

// What one initialisation shares with every presenter: the engine, the
// facade and its room adapter, the engine's callback, the facade's managers
// and the views. Nothing here is owned by the record; any pointer may be
// null (a view or manager not made yet), and presenters skip what is null.
struct Param
{
    ZQPaasEngineImpl *engine = nullptr;
    RRtcFacade *rtcEngine = nullptr;
    RRtcRoomCallBack *roomCallBack = nullptr;
    ZQPaasEngineCallBack *engineCallBack = nullptr;
    // The adapters of the facade's other reports (share, devices, network):
    // presenters connect to their signals.
    RRtcScreenShareCallBack *shareCallBack = nullptr;
    RRtcAudioDevCallBack *audioDevCallBack = nullptr;
    RRazUvodaDevCallBack *videoDevCallBack = nullptr;
    RRtcNetWorkCallback *netWorkCallBack = nullptr;
    // The media statistics, while the statistics page has them switched on.
    RRtcStaticsPageCallBack *staticsPageCallBack = nullptr;

    // The facade root of the RTC library and its managers.
    rudvane::RRazUvodaEngine *rtcRoot = nullptr;
    rudvane::RRoomControlMgr *roomControlMgr = nullptr;
    rudvane::RVideoStreamMgr *videoStreamMgr = nullptr;
    rudvane::RVideoDeviceMgr *videoDeviceMgr = nullptr;
    rudvane::RRScreenShareMgr *screenShareMgr = nullptr;
    rudvane::RAudioDeviceMgr *audioDeviceMgr = nullptr;
    RMeetingLayoutSource *layoutSource = nullptr;

    RIMainWindowView *mainWindowView = nullptr;
    RIAudioView *audioView = nullptr;
    RIVideoView *videoView = nullptr;
    RIHnadupView *handupView = nullptr;
    RIParticipantView *participantView = nullptr;
    RIMeetingShareControlView *shareControlView = nullptr;
    RIMeetingShareView *meetingShareView = nullptr;
    RIAudioSwitchView *audioSwitchView = nullptr;
    RISmallVideoView *smallVideoView = nullptr;
    RIChatView *chatView = nullptr;
    RIAudientView *audientView = nullptr;
    RIDeviceSettingView *deviceSettingView = nullptr;
    RISignView *signView = nullptr;
    RIVoteView *voteView = nullptr;
    RIStaticspageView *staticsPageView = nullptr;
    RIRecordView *recordView = nullptr;
    RIRealtimesubtitleView *subtitleView = nullptr;
    // The moderator's "More" menu, and the layout window the engine makes.
    RIModeratorManageView *moderatorView = nullptr;
    RILayoutView *layoutView = nullptr;
    // The tool bar's invitation button and menu.
    RIInviteView *inviteView = nullptr;
    // Asked for by name like the other components; no library makes one,
    // and no presenter reads it.
    RIApplicationView *applicationView = nullptr;
};

} // namespace Zq::RDaveVOPresenter
