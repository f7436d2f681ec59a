// Every signal of every view interface, and who hears it once Jolvern is set
// up as main() sets it up (the program's views, the real engine over the
// library's facade, its presenters) and joined to a loopback meeting. The
// table below names, for each signal, the presenters (or, for a few, the
// window) that the program's design makes hear it; a signal nobody is to
// hear says why. The signals are read from the interfaces' own headers and
// from the size reports' meta-object, so a signal added without its row, or
// a row left for a signal that went, fails here; and a signal whose hearers
// the table names must have at least that many connections on the real
// views after the real set-up.
#include "meetingui/video/RSmallVideoWidget.h"
#include "programs/meeting/tests/JoinedMeeting.h"
#include "qtcore/views/QZuvidScreenSignals.h"
#include "qtcore/views/RIAudientView.h"
#include "qtcore/views/RIAudioSwitchView.h"
#include "qtcore/views/RIAudioView.h"
#include "qtcore/views/RIChatView.h"
#include "qtcore/views/RIDeviceSettingView.h"
#include "qtcore/views/RIHnadupView.h"
#include "qtcore/views/RIInviteView.h"
#include "qtcore/views/RILayoutView.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIMeetingShareView.h"
#include "qtcore/views/RIModeratorManageView.h"
#include "qtcore/views/RIParticipantView.h"
#include "qtcore/views/RIRealtimesubtitleView.h"
#include "qtcore/views/RIRecordView.h"
#include "qtcore/views/RISignView.h"
#include "qtcore/views/RISmallVideoView.h"
#include "qtcore/views/RIStaticspageView.h"
#include "qtcore/views/RIVideoView.h"
#include "qtcore/views/RIVoteView.h"

#include <QDir>
#include <QFile>
#include <QMetaMethod>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using meetingtest::JoinedMeeting;

// Qt's offscreen platform plugin keeps its screen objects past the
// application's end; that is the plugin's, not ours.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

namespace {

// One signal: the interface that declares it (for the two signals every view
// inherits, the interface of the view that carries them), its name, who
// hears it (space-separated; empty: nobody is to hear it, `why` says so) and
// how many slots the real view holds for it.
struct Row
{
    const char *view;
    const char *signal;
    const char *heardBy;
    const char *why;
    std::function<std::size_t(RIView *)> slotCount;
};

// A signal declared by the interface I, heard by BY; or by nobody (BY
// empty), for the reason WHY.
#define OWN_ROW(I, S, BY, WHY)                                                                     \
    Row                                                                                            \
    {                                                                                              \
#I, #S, BY, WHY, [](RIView * v) { return dynamic_cast<I *>(v)->S.num_slots(); }            \
    }
// One of RIView's two signals on the view whose interface is I.
#define BASE_ROW(I, S, BY, WHY)                                                                    \
    Row                                                                                            \
    {                                                                                              \
#I, #S, BY, WHY, [](RIView * v) { return v->S.num_slots(); }                               \
    }
#define OWN(I, S, BY) OWN_ROW(I, S, BY, "")
#define OWN_UNHEARD(I, S, WHY) OWN_ROW(I, S, "", WHY)
#define BASE(I, S, BY) BASE_ROW(I, S, BY, "")
#define BASE_UNHEARD(I, S, WHY) BASE_ROW(I, S, "", WHY)

constexpr const char *kMain = "RMainScreenBusiness";
constexpr const char *kShare = "PelmarkShareBusiness";
constexpr const char *kAudio = "RAudioBusiness";
constexpr const char *kVideo = "RVideoBusiness";
constexpr const char *kParticipants = "RParticipantBusiness";
constexpr const char *kModerator = "RModeratorManageBusiness";
constexpr const char *kLayout = "LurmontBusiness";
constexpr const char *kDevice = "RDeviceSettingBusiness";
constexpr const char *kRender = "RRenderBusiness";
constexpr const char *kNotShown = "declared; no view of the program shows or emits it, and no "
                                  "presenter is to hear it";
constexpr const char *kNoBaseHearer = "no presenter hears this view's";

const std::vector<Row> &table()
{
    static const std::vector<Row> rows = {
        // The meeting window.
        OWN(RIMainWindowView, signal_leaveMeet,
            "RMainScreenBusiness RModeratorManageBusiness RSmallVideoBusiness"),
        OWN(RIMainWindowView, signal_endMeet,
            "RMainScreenBusiness RModeratorManageBusiness RRealTimeSubTitleBusiness "
            "RSmallVideoBusiness"),
        OWN(RIMainWindowView, signal_connectTimeOut, kMain),
        OWN(RIMainWindowView, signal_changeLayoutModel, "RMainScreenBusiness LurmontBusiness"),
        OWN(RIMainWindowView, signal_smallVideoShow, "RSmallVideoBusiness"),
        OWN(RIMainWindowView, signal_smallVideoHide, "RSmallVideoBusiness"),
        OWN(RIMainWindowView, signal_plugHide,
            "PelmarkShareBusiness RModeratorManageBusiness RRealTimeSubTitleBusiness"),
        OWN(RIMainWindowView, signal_plugMove, "RRealTimeSubTitleBusiness"),
        OWN(RIMainWindowView, signal_rejoinMeeting, kMain),
        OWN(RIMainWindowView, signal_reconnect, kMain),
        OWN(RIMainWindowView, signal_beginMark, kShare),
        OWN(RIMainWindowView, signal_updateMarkRect, kShare),
        OWN(RIMainWindowView, signal_leaveWaitGroup, kMain),
        OWN(RIMainWindowView, signal_getIsChair, kMain),
        OWN(RIMainWindowView, signal_showStaticspageWidget, "RStaticsPageBusiness"),
        OWN(RIMainWindowView, signal_showContextMenu, kMain),
        OWN(RIMainWindowView, signal_getUserInfo, kMain),
        OWN(RIMainWindowView, signal_changeAudioState, kAudio),
        OWN(RIMainWindowView, signal_renameUser, kMain),
        OWN(RIMainWindowView, signal_setLockFocusVideo, kMain),
        OWN(RIMainWindowView, signal_selectUserVideo, kMain),
        OWN(RIMainWindowView, signal_cancelUserVideo, kMain),
        OWN(RIMainWindowView, signal_transferMasterTo, kMain),
        OWN(RIMainWindowView, signal_dropUser, kMain),
        OWN(RIMainWindowView, signal_upToGuestRsp, kMain),
        OWN(RIMainWindowView, signal_getRollCallState, kMain),
        OWN(RIMainWindowView, signal_getOwnIsRollCall, kMain),
        OWN(RIMainWindowView, signal_startSubtitle, kMain),
        OWN(RIMainWindowView, signal_stopSubtitle, kMain),
        OWN(RIMainWindowView, signal_getIsLectureMode, kMain),
        OWN(RIMainWindowView, signal_getIsSharing, kMain),
        OWN(RIMainWindowView, signal_setWatermarkCbVisible, kMain),
        OWN(RIMainWindowView, signal_getShareWaterMark, kMain),
        OWN(RIMainWindowView, signal_getRoomInfo, kMain),
        OWN(RIMainWindowView, signal_getLoginInfo, kMain),
        OWN(RIMainWindowView, signal_getConfInviteTemplate, kMain),
        OWN(RIMainWindowView, signal_getTranscription, kMain),
        OWN(RIMainWindowView, signal_callWaitStateUpdate, kModerator),
        OWN(RIMainWindowView, signal_getLayoutFilter, kMain),
        OWN(RIMainWindowView, signal_enterPwdConfirm, kMain),
        // The password dialog closed without a password: the join it asked
        // for ends.
        OWN(RIMainWindowView, signal_enterPwdCancel, kMain),
        OWN(RIMainWindowView, signal_getIsProjector, kMain),
        OWN(RIMainWindowView, signal_getLayoutConfigType, kMain),
        OWN(RIMainWindowView, signal_getIsProScreenUser, kMain),
        OWN(RIMainWindowView, signal_casRecvScreenShare, kShare),
        OWN(RIMainWindowView, signal_audienceSizeChanged, "RScreenControlBusiness"),
        OWN(RIMainWindowView, signal_cancelWaitToRoom, kMain),
        OWN(RIMainWindowView, signal_leaveRoom, "RMainScreenBusiness RModeratorManageBusiness"),
        OWN(RIMainWindowView, signal_cancelAppQuit, kMain),
        OWN(RIMainWindowView, signal_mainWindowShow, kRender),
        OWN(RIMainWindowView, signal_masterChanged, kMain),
        OWN(RIMainWindowView, signal_meetingRemindJoin, kMain),
        OWN(RIMainWindowView, signal_getVideoWaterMarkInfo, kMain),
        OWN(RIMainWindowView, signal_closeCameraControl, kMain),
        OWN(RIMainWindowView, signal_reqVideoControl, kMain),
        OWN(RIMainWindowView, signal_setVideoControlState, kMain),
        OWN(RIMainWindowView, signal_setCoHost, kMain),
        OWN(RIMainWindowView, signal_getIsSupPTZ, kMain),
        OWN(RIMainWindowView, signal_changeMeetSkin, kRender),
        BASE(RIMainWindowView, signal_excludedWindowListChanged, kShare),
        BASE_UNHEARD(RIMainWindowView, signal_showReconnectWidget, kNoBaseHearer),

        // The share window: the bar of a running share.
        OWN(RIMeetingShareControlView, signal_pauseShare, kShare),
        OWN(RIMeetingShareControlView, signal_recoverShare, kShare),
        OWN(RIMeetingShareControlView, signal_stopShare, kShare),
        OWN(RIMeetingShareControlView, signal_changeAudioState, kAudio),
        OWN(RIMeetingShareControlView, signal_changeVideoState, kVideo),
        OWN(RIMeetingShareControlView, signal_showAttendeeWidget, kShare),
        OWN(RIMeetingShareControlView, signal_showLeaveWidget, kShare),
        OWN(RIMeetingShareControlView, signal_allowAttendeeMark, kShare),
        OWN(RIMeetingShareControlView, signal_sendMarkInfo, kShare),
        OWN(RIMeetingShareControlView, signal_stopWatchMark, kMain),
        OWN(RIMeetingShareControlView, signal_showChatWidget, kShare),
        OWN(RIMeetingShareControlView, signal_agreeShare, kShare),
        OWN(RIMeetingShareControlView, signal_getRoomInfo, kShare),
        OWN(RIMeetingShareControlView, signal_showStaticspageWidget, "RStaticsPageBusiness"),
        OWN(RIMeetingShareControlView, signal_isSpecialType, kShare),
        OWN(RIMeetingShareControlView, signal_handup, kAudio),
        OWN(RIMeetingShareControlView, signal_handDown, kAudio),
        OWN(RIMeetingShareControlView, signal_setSmallVideoWidgetRect, kMain),
        OWN(RIMeetingShareControlView, signal_noticeNoOutPutDeviceAudio, kShare),
        OWN(RIMeetingShareControlView, signal_captureResolutionChange, kShare),
        OWN(RIMeetingShareControlView, signal_showMinShareApp, kShare),
        OWN(RIMeetingShareControlView, signal_meetingShareControlState, kModerator),
        OWN(RIMeetingShareControlView, signal_getRoomDetailInfo, kShare),
        OWN(RIMeetingShareControlView, signal_getIsChair, kShare),
        OWN(RIMeetingShareControlView, signal_audientToRoomIsEnable, kShare),
        OWN(RIMeetingShareControlView, signal_stopShareProScreenLeaveRoom, kShare),
        OWN(RIMeetingShareControlView, signal_hideMark, kShare),
        OWN(RIMeetingShareControlView, signal_showConnectAudioWidget, kAudio),
        OWN(RIMeetingShareControlView, signal_showSignWidget, kShare),
        OWN(RIMeetingShareControlView, signal_showAudioDeviceMenu, kAudio),
        OWN(RIMeetingShareControlView, signal_showVideoDeviceMenu, kVideo),
        OWN(RIMeetingShareControlView, signal_hideMoreWidget, kMain),
        OWN(RIMeetingShareControlView, signal_selectInviteType, kMain),
        OWN(RIMeetingShareControlView, signal_getIsCallWaitOpen, kShare),
        BASE(RIMeetingShareControlView, signal_excludedWindowListChanged, kShare),
        BASE_UNHEARD(RIMeetingShareControlView, signal_showReconnectWidget, kNoBaseHearer),

        // The Share button, its chooser, settings and media player.
        OWN(RIMeetingShareView, signal_startShare, kShare),
        OWN(RIMeetingShareView, signal_joinMeetingByProScreen, kMain),
        OWN(RIMeetingShareView, signal_setScreenSharePower, kShare),
        OWN(RIMeetingShareView, signal_setScreenShareLimitTimes, kShare),
        OWN(RIMeetingShareView, signal_setScreenShareWaterMark, kShare),
        OWN(RIMeetingShareView, signal_getIsChair, kShare),
        OWN(RIMeetingShareView, signal_getRollCallState, kShare),
        OWN(RIMeetingShareView, signal_getScreenConfig, kShare),
        OWN(RIMeetingShareView, signal_getShareStateAndUserId, kShare),
        OWN(RIMeetingShareView, signal_getShareOutputDev, kShare),
        OWN(RIMeetingShareView, signal_playOneFrameYuv, kShare),
        OWN(RIMeetingShareView, signal_stopShare, kShare),
        OWN(RIMeetingShareView, signal_pauseShareVideo, kShare),
        OWN(RIMeetingShareView, signal_boolVisbleShareWidget, kShare),
        OWN(RIMeetingShareView, signal_stopScreenByChair, kShare),
        OWN(RIMeetingShareView, signal_stopShareProScreenLeaveRoom, kShare),
        BASE_UNHEARD(RIMeetingShareView, signal_excludedWindowListChanged, kNoBaseHearer),
        BASE(RIMeetingShareView, signal_showReconnectWidget, kMain),

        // The layout button and chooser (the engine's own component).
        OWN(RILayoutView, signal_layoutClicked, kLayout),
        OWN(RILayoutView, signal_layoutChanged, kLayout),
        OWN(RILayoutView, signal_participantLayout, kLayout),
        OWN(RILayoutView, signal_selectItem, kLayout),
        OWN(RILayoutView, signal_cancleLayoutChange, kLayout),
        OWN(RILayoutView, signal_filteClicked, kLayout),
        OWN(RILayoutView, signal_getRollCallState, kMain),
        OWN(RILayoutView, signal_getRoomInfo, kLayout),
        OWN(RILayoutView, signal_getRoomDetailInfo, kLayout),
        OWN(RILayoutView, signal_getIsChair, kLayout),
        OWN(RILayoutView, signal_hostClicked, kLayout),
        OWN(RILayoutView, signal_sysClicked, kLayout),
        OWN(RILayoutView, signal_viewContentChanged, kMain),
        BASE(RILayoutView, signal_excludedWindowListChanged, kShare),
        BASE(RILayoutView, signal_showReconnectWidget, kMain),

        // The cloud-record button.
        OWN_UNHEARD(RIRecordView, signal_recordState, kNotShown),
        OWN_UNHEARD(RIRecordView, signal_getIsChair, kNotShown),
        OWN_UNHEARD(RIRecordView, signal_getRoomInfo, kNotShown),
        OWN(RIRecordView, signal_recordClicked, kModerator),
        BASE_UNHEARD(RIRecordView, signal_excludedWindowListChanged, kNoBaseHearer),
        BASE_UNHEARD(RIRecordView, signal_showReconnectWidget, kNoBaseHearer),

        // The participants panel.
        OWN(RIParticipantView, signal_getUserList, kParticipants),
        OWN(RIParticipantView, signal_getOnlineUserList, kParticipants),
        OWN(RIParticipantView, signal_changeAudioState, kAudio),
        OWN(RIParticipantView, signal_allMuteAudio, kAudio),
        OWN(RIParticipantView, signal_forceMuteAudio, kAudio),
        OWN(RIParticipantView, signal_forceUnMuteAudio, kAudio),
        OWN(RIParticipantView, signal_Rename, kParticipants),
        OWN(RIParticipantView, signal_getIsChair, kParticipants),
        OWN(RIParticipantView, signal_getUserId, kParticipants),
        OWN(RIParticipantView, signal_getUserInfo, kParticipants),
        OWN(RIParticipantView, signal_getRoomInfo, kParticipants),
        OWN(RIParticipantView, signal_getRoomDetailInfo, kParticipants),
        OWN(RIParticipantView, signal_setLockFocusVideo, kParticipants),
        OWN(RIParticipantView, signal_selectUserVideo, kParticipants),
        OWN(RIParticipantView, signal_handup, kAudio),
        OWN(RIParticipantView, signal_handDown, kAudio),
        OWN(RIParticipantView, signal_replyHandup, kAudio),
        OWN(RIParticipantView, signal_getSelectUserId, kParticipants),
        OWN(RIParticipantView, signal_agreeUsersFromCallWaitToRoom, kParticipants),
        OWN(RIParticipantView, signal_dropUser, kParticipants),
        OWN(RIParticipantView, signal_moveUserToCallWait, kParticipants),
        OWN(RIParticipantView, signal_inviteUser, kParticipants),
        OWN(RIParticipantView, signal_getAttendeeCountByType, kParticipants),
        OWN(RIParticipantView, signal_transferMasterTo, kMain),
        OWN(RIParticipantView, signal_getAudientList, kParticipants),
        OWN(RIParticipantView, signal_upToGuestRsp, kParticipants),
        OWN(RIParticipantView, signal_upToRoomRsp, kParticipants),
        OWN(RIParticipantView, signal_getRollCallState, kMain),
        OWN(RIParticipantView, signal_getIsShareing, kParticipants),
        OWN(RIParticipantView, signal_getStreamInfo, kParticipants),
        OWN(RIParticipantView, signal_showInviteWgt, kParticipants),
        OWN(RIParticipantView, signal_hideInviteWgt, kParticipants),
        OWN(RIParticipantView, signal_initeCallOn, kParticipants),
        OWN(RIParticipantView, signal_getDialUpInvitedInfo, kMain),
        OWN(RIParticipantView, signal_inviteOnLine, kParticipants),
        OWN(RIParticipantView, signal_inviteGateWayData, kParticipants),
        OWN(RIParticipantView, signal_getGateWayIsEnable, kParticipants),
        OWN(RIParticipantView, signal_sendDictionaryInfo, kParticipants),
        OWN(RIParticipantView, signal_reqVideoControl, kMain),
        OWN(RIParticipantView, signal_sendLayoutChanged, kMain),
        OWN(RIParticipantView, signal_setCtrPTZCarmeraVisible, kMain),
        OWN(RIParticipantView, signal_setCoHost, kParticipants),
        OWN(RIParticipantView, signal_getIsSupPTZ, kMain),
        OWN(RIParticipantView, signal_userVideoStateUpdate, kMain),
        BASE(RIParticipantView, signal_excludedWindowListChanged, kShare),
        BASE(RIParticipantView, signal_showReconnectWidget, kMain),

        // The microphone button, its arrow and device menu.
        OWN(RIAudioView, signal_changeAudioState, kAudio),
        OWN(RIAudioView, signal_getRecordDevList, kAudio),
        OWN(RIAudioView, signal_getPlayDevList, kAudio),
        OWN(RIAudioView, signal_getRecordDevice, kAudio),
        OWN(RIAudioView, signal_getPlayoutDevice, kAudio),
        OWN(RIAudioView, signal_setRecordDevice, kAudio),
        OWN(RIAudioView, signal_setPlayoutDevice, kAudio),
        OWN(RIAudioView, signal_getIsChair, kAudio),
        OWN(RIAudioView, signal_getUserId, kAudio),
        OWN(RIAudioView, signal_getUserInfo, kAudio),
        OWN(RIAudioView, signal_getRoomInfo, kAudio),
        OWN(RIAudioView, signal_getRoomDetailInfo, kAudio),
        OWN(RIAudioView, signal_noOutPutDeviceAudio, kAudio),
        OWN(RIAudioView, signal_disconnectAudio, kAudio),
        BASE(RIAudioView, signal_excludedWindowListChanged, kShare),
        BASE(RIAudioView, signal_showReconnectWidget, kMain),

        // "Connect Audio".
        OWN(RIAudioSwitchView, signal_connectAudio, kAudio),
        BASE_UNHEARD(RIAudioSwitchView, signal_excludedWindowListChanged, kNoBaseHearer),
        BASE_UNHEARD(RIAudioSwitchView, signal_showReconnectWidget, kNoBaseHearer),

        // The raise-hand button and its arrow.
        OWN(RIHnadupView, signal_handup, kAudio),
        OWN(RIHnadupView, signal_handDown, kAudio),
        OWN(RIHnadupView, signal_showAudioDeviceMenu, kAudio),
        BASE_UNHEARD(RIHnadupView, signal_excludedWindowListChanged, kNoBaseHearer),
        BASE(RIHnadupView, signal_showReconnectWidget, kMain),

        // The camera button, its arrow and device menu.
        OWN(RIVideoView, signal_changeVideoState, kVideo),
        OWN(RIVideoView, signal_getDevList, kVideo),
        OWN(RIVideoView, signal_getCurrentDevice, kVideo),
        OWN(RIVideoView, signal_setCurrentDevice, kVideo),
        OWN_UNHEARD(RIVideoView, signal_getCameraState, kNotShown),
        BASE(RIVideoView, signal_excludedWindowListChanged, kShare),
        BASE_UNHEARD(RIVideoView, signal_showReconnectWidget, kNoBaseHearer),

        // The chat.
        OWN(RIChatView, signal_sendMsg, "RChatBusiness"),
        OWN(RIChatView, signal_chatStyleChanged, kShare),
        BASE(RIChatView, signal_excludedWindowListChanged, kShare),
        BASE(RIChatView, signal_showReconnectWidget, kMain),

        // Live subtitles, sign-in, votes, statistics.
        OWN(RIRealtimesubtitleView, signal_getIsChair, "RRealTimeSubTitleBusiness"),
        OWN(RIRealtimesubtitleView, signal_showTip, "RRealTimeSubTitleBusiness"),
        OWN(RIRealtimesubtitleView, signal_setRealTimeSubTitleLimit, "RRealTimeSubTitleBusiness"),
        OWN(RIRealtimesubtitleView, signal_setTransEnable, "RRealTimeSubTitleBusiness"),
        BASE_UNHEARD(RIRealtimesubtitleView, signal_excludedWindowListChanged, kNoBaseHearer),
        BASE_UNHEARD(RIRealtimesubtitleView, signal_showReconnectWidget, kNoBaseHearer),
        OWN(RISignView, signal_getSignStartRequest, "RSignBusiness"),
        OWN(RISignView, signal_getSignStopRequest, "RSignBusiness"),
        OWN(RISignView, signal_getSignListRequest, "RSignBusiness"),
        OWN(RISignView, signal_getSignDetailRequest, "RSignBusiness"),
        OWN(RISignView, signal_getSignAddRequest, "RSignBusiness"),
        OWN(RISignView, signal_getSignStateRequest, "RSignBusiness"),
        OWN(RISignView, signal_setSignState, "RSignBusiness"),
        BASE_UNHEARD(RISignView, signal_excludedWindowListChanged, kNoBaseHearer),
        BASE_UNHEARD(RISignView, signal_showReconnectWidget, kNoBaseHearer),
        OWN(RIVoteView, signal_createVoteUrl, "RVoteBusiness"),
        OWN(RIVoteView, signal_updateVoteList, "RVoteBusiness"),
        BASE_UNHEARD(RIVoteView, signal_excludedWindowListChanged, kNoBaseHearer),
        BASE_UNHEARD(RIVoteView, signal_showReconnectWidget, kNoBaseHearer),
        OWN(RIStaticspageView, signal_staticsPageState, "RStaticsPageBusiness"),
        BASE(RIStaticspageView, signal_excludedWindowListChanged, kShare),
        BASE_UNHEARD(RIStaticspageView, signal_showReconnectWidget, kNoBaseHearer),

        // The host's "More" menu, and an audience member's request.
        OWN(RIModeratorManageView, signal_moderatorManageRoomLiveState, kModerator),
        OWN(RIModeratorManageView, signal_moderatorManageLockRoomState, kModerator),
        OWN(RIModeratorManageView, signal_moderatorManageRoomRecordState, kModerator),
        OWN(RIModeratorManageView, signal_btnCallWaitClicked, kModerator),
        OWN(RIModeratorManageView, signal_getIsCallWaitOpen, kModerator),
        OWN(RIModeratorManageView, signal_RoomMode, kModerator),
        OWN(RIModeratorManageView, signal_RRoomDetailInfo, kModerator),
        OWN(RIModeratorManageView, signal_getIsChair, kModerator),
        OWN(RIModeratorManageView, signal_getRoomInfo, kModerator),
        OWN(RIModeratorManageView, signal_AudientToRoomIsEnable, kModerator),
        OWN(RIModeratorManageView, signal_setAudientToRoomEnable, kModerator),
        OWN(RIModeratorManageView, signal_getRollCallState, kModerator),
        OWN(RIModeratorManageView, signal_SubtitleClicked, kMain),
        OWN(RIModeratorManageView, signal_LayoutWidgetVisible, kModerator),
        BASE(RIModeratorManageView, signal_excludedWindowListChanged, kShare),
        BASE(RIModeratorManageView, signal_showReconnectWidget, kMain),
        OWN(RIAudientView, signal_askForGuest, "RAudientBusiness"),
        BASE_UNHEARD(RIAudientView, signal_excludedWindowListChanged, kNoBaseHearer),
        BASE(RIAudientView, signal_showReconnectWidget, kMain),

        // The settings dialog and the device detection.
        OWN(RIDeviceSettingView, signal_setAudioOutputDeviceLevel, kDevice),
        OWN(RIDeviceSettingView, signal_setAudioInputDeviceLevel, kDevice),
        OWN(RIDeviceSettingView, signal_audioCaptureDeviceSelected, kAudio),
        OWN(RIDeviceSettingView, signal_testAudioOutputDevice, kAudio),
        OWN(RIDeviceSettingView, signal_testAudioInputDevice, kAudio),
        OWN(RIDeviceSettingView, signal_audioOutputDeviceSelected, kAudio),
        OWN_UNHEARD(RIDeviceSettingView, signal_getOutputDeviceVolume,
                    "the speaker level display's start and stop need nothing of a presenter"),
        OWN(RIDeviceSettingView, signal_audioNsStateChanged, kDevice),
        OWN(RIDeviceSettingView, signal_changeCurrentCarmers, kVideo),
        OWN(RIDeviceSettingView, signal_getPlayDevList, kAudio),
        OWN(RIDeviceSettingView, signal_getRecordDevList, kAudio),
        OWN(RIDeviceSettingView, signal_getAudioNsState, kDevice),
        OWN(RIDeviceSettingView, signal_getPlayoutDeviceVolume, kDevice),
        OWN(RIDeviceSettingView, signal_getRecordDeviceVolume, kDevice),
        OWN(RIDeviceSettingView, signal_getRecordDevice, kAudio),
        OWN(RIDeviceSettingView, signal_getPlayoutDevice, kAudio),
        OWN(RIDeviceSettingView, signal_getVideoDevList, kVideo),
        OWN(RIDeviceSettingView, signal_getCurrentVideoDevice, kVideo),
        OWN(RIDeviceSettingView, signal_setCurrentVideoDevice, kVideo),
        OWN(RIDeviceSettingView, signal_getTestAudioInputDevice, kDevice),
        OWN(RIDeviceSettingView, signal_getTestAudioOutputDevice, kDevice),
        OWN(RIDeviceSettingView, signal_setPollTime, kDevice),
        OWN(RIDeviceSettingView, signal_setFontSize, kRender),
        OWN(RIDeviceSettingView, signal_setNikenameColor, kRender),
        OWN(RIDeviceSettingView, signal_setBackgroudColor, kRender),
        OWN(RIDeviceSettingView, signal_mirrorFlip, kVideo),
        OWN(RIDeviceSettingView, signal_farmirrorFlip, kVideo),
        OWN(RIDeviceSettingView, signal_farmirrorEnable, kVideo),
        OWN(RIDeviceSettingView, signal_getMirrorFlip, kVideo),
        OWN(RIDeviceSettingView, signal_getFarmirrorFlip, kVideo),
        OWN(RIDeviceSettingView, signal_getFarmirrorEnable, kVideo),
        OWN(RIDeviceSettingView, signal_getPtzCtrAuthority, kVideo),
        OWN(RIDeviceSettingView, signal_addRenderCallback, kRender),
        OWN(RIDeviceSettingView, signal_removeRenderCallback, kRender),
        OWN(RIDeviceSettingView, signal_startVideoPreview, kVideo),
        OWN(RIDeviceSettingView, signal_stopVideoPreview, kVideo),
        OWN(RIDeviceSettingView, signal_isAudioOutputTest, kAudio),
        OWN(RIDeviceSettingView, signal_isAudioInputTest, kAudio),
        OWN(RIDeviceSettingView, signal_inviteJoinMeetting, kMain),
        OWN(RIDeviceSettingView, signal_inviteLeaveMeeting, kMain),
        OWN(RIDeviceSettingView, signal_cameraPtzAuthority, kVideo),
        OWN(RIDeviceSettingView, signal_currentCameraChanged, kMain),
        OWN(RIDeviceSettingView, signal_changeMeetSkin, "RMainScreenBusiness PelmarkShareBusiness"),
        BASE_UNHEARD(RIDeviceSettingView, signal_excludedWindowListChanged, kNoBaseHearer),
        BASE_UNHEARD(RIDeviceSettingView, signal_showReconnectWidget, kNoBaseHearer),

        // The small-video component, and the window it makes (which the
        // meeting window takes over: the window's own Qt signals tell it
        // of the windows a share leaves out and of the clicks on it).
        BASE_UNHEARD(RISmallVideoView, signal_excludedWindowListChanged, kNoBaseHearer),
        BASE_UNHEARD(RISmallVideoView, signal_showReconnectWidget, kNoBaseHearer),
        BASE_UNHEARD(RIRenderView, signal_excludedWindowListChanged,
                     "the meeting window hears the small window's own exclusion signal"),
        BASE_UNHEARD(RIRenderView, signal_showReconnectWidget, kNoBaseHearer),

        // The invitation button: the program makes no component for it (the
        // share bar's and the participants panel's invitation menus stand in).
        OWN(RIInviteView, signal_inviteItemClicked, kMain),
    };
    return rows;
}

// The interfaces the program makes no view of: their rows cannot be
// checked, and one made later must be added to the views below.
const std::set<std::string> kNotMade = {"RIInviteView", "RIApplicationView"};

// The size reports of a render view: who hears each of its Qt signals.
struct SizeRow
{
    const char *view;
    const char *signal;
    const char *heardBy;
};
const std::vector<SizeRow> kSizeReports = {
    {"the meeting window", "signal_sizeChanged(int,int)", "RScreenControlBusiness"},
    {"the meeting window", "signal_closeBtnClicked()", ""},
    {"the meeting window", "signal_itemFixedSize(int,int)", ""},
    {"the meeting window", "signal_setWidgetVisble(bool)", ""},
    {"the small-video window", "signal_sizeChanged(int,int)", "RScreenControlBusiness"},
    {"the small-video window", "signal_closeBtnClicked()", ""},
    {"the small-video window", "signal_itemFixedSize(int,int)", ""},
    {"the small-video window", "signal_setWidgetVisble(bool)", ""},
};

// The signals each interface header declares, by interface.
std::map<std::string, std::vector<std::string>> declaredSignals()
{
    std::map<std::string, std::vector<std::string>> out;
    const QDir folder(QStringLiteral(QUENLOR_VIEW_HEADERS));
    const QStringList headers = folder.entryList({QStringLiteral("RI*.h")}, QDir::Files);
    EXPECT_FALSE(headers.isEmpty()) << "no interface headers in " << QUENLOR_VIEW_HEADERS;
    const QRegularExpression comment(QStringLiteral("//[^\n]*"));
    const QRegularExpression classes(QStringLiteral("class\\s+WENDRILL_EXPORT\\s+(\\w+)"));
    const QRegularExpression signal(QStringLiteral("signals2::signal<[^;]*>\\s*(\\w+)\\s*;"));
    for (const QString &name : headers) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QString text = QString::fromUtf8(file.readAll());
        text.remove(comment);
        std::vector<std::pair<int, QString>> starts;
        for (auto it = classes.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            starts.emplace_back(m.capturedStart(), m.captured(1));
            out[m.captured(1).toStdString()];
        }
        for (auto it = signal.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            QString owner;
            for (const auto &[at, cls] : starts)
                if (at < m.capturedStart())
                    owner = cls;
            EXPECT_FALSE(owner.isEmpty()) << name.toStdString() << ": a signal outside a class";
            out[owner.toStdString()].push_back(m.captured(1).toStdString());
        }
    }
    return out;
}

int hearerCount(const char *heardBy)
{
    std::istringstream words(heardBy);
    int n = 0;
    for (std::string w; words >> w;)
        ++n;
    return n;
}

// QObject's protected connection query, through a member pointer of the
// base (the derived name only grants the access).
struct SignalPeek : QObject
{
    using IsConnected = bool (QObject::*)(const QMetaMethod &) const;
    static constexpr IsConnected isConnected = &SignalPeek::isSignalConnected;
};

} // namespace

TEST(ViewSignalTable, EverySignalHasItsRowAndEveryNamedHearerIsConnected)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    const std::shared_ptr<Zq::RDaveVOPresenter::Param> p = m.engine->param();
    ASSERT_NE(p, nullptr);
    auto *smallWindow = m.ui->smallVideo.window();
    ASSERT_NE(smallWindow, nullptr);
    // The views the presenters reach, by the interface each carries.
    const std::map<std::string, RIView *> views = {
        {"RIMainWindowView", p->mainWindowView},
        {"RIMeetingShareControlView", p->shareControlView},
        {"RIMeetingShareView", p->meetingShareView},
        {"RILayoutView", p->layoutView},
        {"RIRecordView", p->recordView},
        {"RIParticipantView", p->participantView},
        {"RIAudioView", p->audioView},
        {"RIAudioSwitchView", p->audioSwitchView},
        {"RIHnadupView", p->handupView},
        {"RIVideoView", p->videoView},
        {"RIChatView", p->chatView},
        {"RIRealtimesubtitleView", p->subtitleView},
        {"RISignView", p->signView},
        {"RIVoteView", p->voteView},
        {"RIStaticspageView", p->staticsPageView},
        {"RIModeratorManageView", p->moderatorView},
        {"RIAudientView", p->audientView},
        {"RIDeviceSettingView", p->deviceSettingView},
        {"RISmallVideoView", p->smallVideoView},
        {"RIRenderView", smallWindow},
    };
    for (const auto &[name, view] : views)
        EXPECT_NE(view, nullptr) << name << " is not made";

    // Every declared signal has its row, and every row a declared signal.
    const auto declared = declaredSignals();
    std::set<std::pair<std::string, std::string>> wanted;
    for (const auto &[cls, names] : declared) {
        if (cls == "RIView")
            continue;
        for (const std::string &s : names)
            wanted.emplace(cls, s);
    }
    for (const auto &[view, object] : views)
        for (const std::string &s : declared.at("RIView"))
            wanted.emplace(view, s);
    std::set<std::pair<std::string, std::string>> rows;
    for (const Row &r : table()) {
        EXPECT_TRUE(rows.emplace(r.view, r.signal).second)
            << r.view << "::" << r.signal << " has two rows";
        EXPECT_TRUE(wanted.count({r.view, r.signal}))
            << r.view << "::" << r.signal << " has a row but no such signal";
    }
    for (const auto &w : wanted)
        EXPECT_TRUE(rows.count(w)) << w.first << "::" << w.second << " has no row";

    // Each signal whose hearers are named has them on the real view.
    std::vector<std::string> unconnected;
    for (const Row &r : table()) {
        const int named = hearerCount(r.heardBy);
        if (kNotMade.count(r.view)) {
            EXPECT_EQ(views.count(r.view), 0u);
            continue;
        }
        ASSERT_TRUE(views.count(r.view)) << r.view << " has rows but no view";
        RIView *view = views.at(r.view);
        if (!view)
            continue;
        const std::size_t slotsHeld = r.slotCount(view);
        if (named == 0) {
            EXPECT_STRNE(r.why, "") << r.view << "::" << r.signal;
            continue;
        }
        if (slotsHeld < static_cast<std::size_t>(named))
            unconnected.push_back(std::string(r.view) + "::" + r.signal + " (" +
                                  std::to_string(slotsHeld) + " of " + std::to_string(named) +
                                  ": " + r.heardBy + ")");
    }
    std::string list;
    for (const std::string &u : unconnected)
        list += "\n  " + u;
    EXPECT_TRUE(unconnected.empty()) << unconnected.size() << " signals want hearers:" << list;

    // The render views' size reports, read from their meta-object.
    const std::map<std::string, QObject *> reporters = {
        {"the meeting window", p->mainWindowView->screenSignals()},
        {"the small-video window", smallWindow->screenSignals()},
    };
    std::set<std::pair<std::string, std::string>> sizeRows;
    for (const SizeRow &r : kSizeReports)
        sizeRows.emplace(r.view, r.signal);
    const QMetaObject &meta = QZuvidScreenSignals::staticMetaObject;
    for (const auto &[name, reporter] : reporters) {
        ASSERT_NE(reporter, nullptr) << name << " reports no sizes";
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            const std::string signature = method.methodSignature().toStdString();
            EXPECT_TRUE(sizeRows.count({name, signature}))
                << name << " " << signature << " has no row";
        }
    }
    for (const SizeRow &r : kSizeReports) {
        const int index = meta.indexOfSignal(r.signal);
        ASSERT_GE(index, 0) << r.signal << " has a row but no such signal";
        if (hearerCount(r.heardBy) == 0)
            continue;
        EXPECT_TRUE((reporters.at(r.view)->*SignalPeek::isConnected)(meta.method(index)))
            << r.view << " " << r.signal << " wants " << r.heardBy;
    }
}
