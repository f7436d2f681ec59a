#pragma once

#include <boost/signals2/signal.hpp>

#include <QPoint>
#include <QString>

#include <functional>
#include <string>

#include "qtcore/geometry/RRect.h"
#include "qtcore/views/RIRenderView.h"
#include "qtcore/views/RISmallVideoView.h"
#include "qtcore/views/RViewFacadeTypes.h"
#include "qtcore/views/RViewStates.h"
#include "wendrill_export.h"

// The main meeting window: video area, title, control and status bars, the
// transition pages around the meeting, the small-video window and prompts.
// A non-const reference argument is a question the presenter answers before
// the emission returns. Names, chat text, error reasons and other peer or
// service text reach the window as plain text, never as markup; the meeting
// password of signal_enterPwdConfirm is never logged.
class WENDRILL_EXPORT RIMainWindowView : public RIRenderView
{
public:
    // The page the window shows.
    enum ePageType {
        ePage_Loading = 0,
        ePage_Wait = 1,
        ePage_Rejoin = 2,
        ePage_Main = 3,
        ePage_Audient = 4,
        ePage_AudientWait = 5
    };

    RIMainWindowView();
    ~RIMainWindowView() override;

    virtual void showTransitionPage(RIMainWindowView::ePageType page,
                                    rudvane::eRoomState state) = 0;
    virtual void showMainPage(const std::string &first, const std::string &second, bool flag) = 0;
    virtual void initSmallVideoWidget(RISmallVideoView *smallVideo) = 0;
    virtual void updateSmallVideoVisibleState() = 0;
    virtual void updateNetWorkState(rudvane::RNetWorkQuality quality) = 0;
    virtual void updateReconnectState(rudvane::eFailoverState state, bool flag) = 0;
    virtual void showLeaveWidget(bool byQuitRequest) = 0;
    virtual void updateLockState(bool locked) = 0;
    virtual void updateLiveState(bool live) = 0;
    virtual void updateMeetingInfoState(bool state) = 0;
    virtual void updateRecordState(bool recording) = 0;
    virtual void updateWebsocketErrorVisible(bool visible) = 0;
    virtual void updateAnnotationMarkStatus(bool allowed) = 0;
    virtual void updateShareRenderRectIdex(const int &rectIndex) = 0;
    virtual void stopWatchMark(rudvane::eShareState state) = 0;
    virtual void enterWaitGroup(const std::string &groupName, const std::string &conferenceId) = 0;
    virtual void resetUi() = 0;
    virtual void showShowTipWidget(const std::string &text) = 0;
    virtual void showShowTipWidgetDependMain(const std::string &text) = 0;
    virtual void hideTipWidget() = 0;
    virtual void hideMainWidget(bool alsoHideWindow) = 0;
    virtual bool isMainWidgetFullScreen() = 0;
    virtual void resetData(bool alsoResetSize) = 0;
    virtual void showContextMenu(QPoint position, rudvane::LurmontMenu &menu,
                                 bool fromSmallWindow) = 0;
    virtual void hideContextMenu() = 0;
    virtual void showChairTransfterTipInWaitArea(const std::function<void(bool)> &answer) = 0;
    virtual void showChairTransfterTipToMobile(const std::function<void()> &confirm) = 0;
    virtual void onChairTransfer(int newChairId, int previousChairId, int localUserId, bool first,
                                 bool second) = 0;
    virtual void onCoHostTransfer(bool first, bool second) = 0;
    virtual void renderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                             int width, int height) = 0;
    virtual void audienceRenderFrame(const unsigned char *y, const unsigned char *u,
                                     const unsigned char *v, int width, int height) = 0;
    virtual void setIsAudience(const bool &audience) = 0;
    virtual void clearSmallWidget() = 0;
    virtual void setAudientWaitPageText(zqview::eAudientToGuestState state) = 0;
    virtual void audientApplyToGuest(const rudvane::RAudientInfo &member, bool show) = 0;
    virtual void setsmallVideoWidgetSpeakerName(std::string name) = 0;
    virtual void setVoiceWgtSpeakerName(bool visible, std::string name) = 0;
    virtual void updateLocalStyleState(zqview::eMainTopBarState state) = 0;
    virtual void updateScreenShareConfigConfirm(const rudvane::RScreenConfig &config) = 0;
    virtual void updateScreenShareWaterMark(bool on) = 0;
    virtual void startMeetingIsShowShareWaterMark() = 0;
    virtual void showSubTitleSettingWidget() = 0;
    virtual void showReconnectWidget() = 0;
    virtual void onRoomSubtitleStartConfirm(const rudvane::RSubtitleInfo &info) = 0;
    virtual void onRoomSubtitleStopConfirm() = 0;
    virtual void onReplyStartShare() = 0;
    virtual void onReplyStopShare() = 0;
    virtual RRect getRenderRect() = 0;
    virtual RRect getAudienceRenderRect() = 0;
    virtual void hideWaterMarkWgt() = 0;
    virtual void hideWaterMarkWidget() = 0;
    virtual void showVideoWaterMarkWgtByConf() = 0;
    virtual void hideVideoWaterMarkWgt() = 0;
    virtual bool isMinimizedWdg() = 0;
    virtual void setIsCallWait(bool callWait) = 0;
    virtual void setMinizedshowVideoWaterMarkwgt(const bool &show) = 0;
    virtual void setIsEncrypted(bool encrypted) = 0;
    virtual void hideAllHomePageWidget() = 0;
    virtual void showEnterPwdWidget() = 0;
    // Hides the meeting-password window alone, dropping what was typed
    // there; no cancel is signalled (the join it asked for is over already).
    virtual void hideEnterPwdWidget() = 0;
    virtual void setSmallVideoWidgetRect(int x, int y, int width, int height) = 0;
    virtual void setUserSpeakisVisible(bool visible) = 0;
    virtual void hideMainLeaveWidget() = 0;
    virtual void showShowRoomModeTipWidget(rudvane::eRoomMode mode) = 0;
    virtual void showShowWaitAreaStateChangedTipWidget(const rudvane::RWaitAreaState &state) = 0;
    virtual void rActivateWindow() = 0;
    virtual void setLeaveWidgetVisble(bool visible) = 0;
    virtual void raiseAllCompHomePageWidget() = 0;
    virtual void updateVideoWaterMarkInfo(rudvane::RVideoWaterMarkInfo &info) = 0;
    virtual void setCurrentStateResiveShare(bool receivingShare) = 0;
    virtual void setAudienceDisplay(const std::string &stream, bool visible) = 0;
    virtual void updateCasStreamState(const std::string &stream) = 0;
    virtual void resetSmallVideoWidgetPos() = 0;
    virtual void resetSmallVideoWidgetPosEx() = 0;
    virtual void getCurrentIsAudientPage(bool &audientPage) = 0;
    virtual void shareRectChanged() = 0;
    virtual void rShow() = 0;
    virtual void updateshowLoadorMainWidget(QString text, bool flag) = 0;
    virtual void setControBarVisible(bool visible) = 0;
    virtual void updateSmallVideoWidgetTopMost() = 0;
    virtual void updateShareMarkName() = 0;
    virtual void hideMark() = 0;
    virtual void onConnectAudio(bool muted) = 0;
    virtual void onDisconnectAudio() = 0;
    virtual void setSmallVideoWidgetInit(bool init) = 0;
    virtual void updateMeetingRemindInfo(rudvane::PelmarkRemindInfo info) = 0;
    virtual void onUserVideoControlConfirm(unsigned long long requester,
                                           rudvane::eRVideoCtrlOp operation) = 0;
    virtual void onUserVideoControlApplyConfirm(unsigned long long userId, bool approved) = 0;
    virtual void setCtrPTZCarmeraVisible(unsigned long long userId, bool visible) = 0;
    virtual void userVideoStateUpdate(unsigned long long userId, rudvane::eRDevSate state) = 0;
    // reason 0-6; userId 0 names the controlled user.
    virtual void showCtrPTZAbnormalTip(int reason, unsigned long long userId) = 0;
    virtual void reqVideoCtrResult(unsigned long long userId, int operation,
                                   rudvane::RResult result) = 0;
    virtual void hideSubTitleWidget() = 0;
    virtual unsigned long long getCurPtzCtrUserId() = 0;
    virtual void setChangeMeetSkin() = 0;
    // The Captions button offered or not as the company's captions setting
    // now says (asked again with signal_getTranscription).
    virtual void applyCaptionsSetting() {}

    boost::signals2::signal<void()> signal_leaveMeet;
    boost::signals2::signal<void()> signal_endMeet;
    boost::signals2::signal<void()> signal_connectTimeOut;
    boost::signals2::signal<void(bool)> signal_changeLayoutModel;
    boost::signals2::signal<void()> signal_smallVideoShow;
    boost::signals2::signal<void()> signal_smallVideoHide;
    boost::signals2::signal<void()> signal_plugHide;
    boost::signals2::signal<void(int, int)> signal_plugMove;
    boost::signals2::signal<void()> signal_rejoinMeeting;
    boost::signals2::signal<void()> signal_reconnect;
    boost::signals2::signal<void(const rudvane::RtcRect &)> signal_beginMark;
    boost::signals2::signal<void(const rudvane::RtcRect &, bool)> signal_updateMarkRect;
    boost::signals2::signal<void()> signal_leaveWaitGroup;
    boost::signals2::signal<void(bool &)> signal_getIsChair;
    boost::signals2::signal<void()> signal_showStaticspageWidget;
    boost::signals2::signal<void(const QPoint &, bool)> signal_showContextMenu;
    boost::signals2::signal<void(rudvane::RUserInfo &, int)> signal_getUserInfo;
    boost::signals2::signal<void(int, zqview::eMicState)> signal_changeAudioState;
    boost::signals2::signal<void(const std::string &, int)> signal_renameUser;
    boost::signals2::signal<void(const rudvane::RUserVideoInfo &, bool)> signal_setLockFocusVideo;
    boost::signals2::signal<void(unsigned long long, int)> signal_selectUserVideo;
    boost::signals2::signal<void(unsigned long long, int)> signal_cancelUserVideo;
    boost::signals2::signal<void(int)> signal_transferMasterTo;
    boost::signals2::signal<void(int)> signal_dropUser;
    boost::signals2::signal<void(const int &, bool)> signal_upToGuestRsp;
    boost::signals2::signal<void(bool &)> signal_getRollCallState;
    boost::signals2::signal<void(bool &)> signal_getOwnIsRollCall;
    boost::signals2::signal<void(const rudvane::RSubtitleInfo &)> signal_startSubtitle;
    boost::signals2::signal<void()> signal_stopSubtitle;
    boost::signals2::signal<void(bool &)> signal_getIsLectureMode;
    boost::signals2::signal<void(bool &, int &)> signal_getIsSharing;
    boost::signals2::signal<void(bool &)> signal_setWatermarkCbVisible;
    boost::signals2::signal<void(bool &, int &)> signal_getShareWaterMark;
    boost::signals2::signal<void(rudvane::RRoomInfo &)> signal_getRoomInfo;
    boost::signals2::signal<void(rudvane::RLoginInfo &)> signal_getLoginInfo;
    boost::signals2::signal<void(bool, std::string &)> signal_getConfInviteTemplate;
    boost::signals2::signal<void(int &)> signal_getTranscription;
    boost::signals2::signal<void(bool, bool)> signal_callWaitStateUpdate;
    boost::signals2::signal<void(bool &)> signal_getLayoutFilter;
    // The meeting password the user typed: passed on, never logged.
    boost::signals2::signal<void(const std::string &)> signal_enterPwdConfirm;
    // The user closed the meeting-password dialog without a password.
    boost::signals2::signal<void()> signal_enterPwdCancel;
    boost::signals2::signal<void(bool &)> signal_getIsProjector;
    boost::signals2::signal<void(rudvane::LurmontConfigType &)> signal_getLayoutConfigType;
    boost::signals2::signal<void(bool &)> signal_getIsProScreenUser;
    boost::signals2::signal<void(const std::string &, rudvane::eShareState)>
        signal_casRecvScreenShare;
    boost::signals2::signal<void(int, int, int)> signal_audienceSizeChanged;
    boost::signals2::signal<void(bool &)> signal_cancelWaitToRoom;
    boost::signals2::signal<void()> signal_leaveRoom;
    boost::signals2::signal<void()> signal_cancelAppQuit;
    boost::signals2::signal<void()> signal_mainWindowShow;
    boost::signals2::signal<void()> signal_masterChanged;
    boost::signals2::signal<void(rudvane::PelmarkRemindInfo &)> signal_meetingRemindJoin;
    boost::signals2::signal<void()> signal_getVideoWaterMarkInfo;
    boost::signals2::signal<void(bool)> signal_closeCameraControl;
    boost::signals2::signal<void(unsigned long long, int, int)> signal_reqVideoControl;
    boost::signals2::signal<void(unsigned long long, int)> signal_setVideoControlState;
    boost::signals2::signal<void(rudvane::eRCoHostCtrlOp, unsigned long long)> signal_setCoHost;
    boost::signals2::signal<void(bool &)> signal_getIsSupPTZ;
    boost::signals2::signal<void()> signal_changeMeetSkin;
};
