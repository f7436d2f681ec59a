#pragma once

#include <boost/signals2/signal.hpp>

#include <string>

#include "qtcore/views/RIRenderView.h"
#include "qtcore/views/RViewFacadeTypes.h"
#include "qtcore/views/RViewStates.h"
#include "wendrill_export.h"

// The sharing window: its control bar, top bar, more menu, annotation layer
// and the prompts of a running share. A non-const reference argument is a
// question the presenter answers before the emission returns. Names and
// reasons from peers are shown as plain text.
class WENDRILL_EXPORT RIMeetingShareControlView : public RIRenderView
{
public:
    // A host item of the sharing window's more menu (also the moderator
    // view's menu entries).
    enum eMeetingShareControlViewState {
        eShareControl_WaitingRoom = 5,
        eShareControl_LockMeeting = 6,
        eShareControl_CloudRecord = 7,
        eShareControl_Reserved8 = 8,
        eShareControl_Live = 9,
        eShareControl_LiveLink = 10,
        eShareControl_Reserved11 = 11,
        eShareControl_Reserved12 = 12,
        eShareControl_ChairmanMode = 13,
        eShareControl_FreeMode = 14,
        eShareControl_Subtitles = 15,
        eShareControl_AllowVisitorToGuest = 16,
        eShareControl_ForbidVisitorToGuest = 17,
        eShareControl_Reserved18 = 18
    };

    RIMeetingShareControlView();
    ~RIMeetingShareControlView() override;

    virtual void startShare(bool fluency, const unsigned long long &shareStreamId,
                            const std::string &shareName) = 0;
    // The screen capture failed: "Sharing failed, please try again".
    virtual void shareError() = 0;
    virtual void stopShare() = 0;
    virtual void slot_stop_share() = 0;
    virtual void updateAudioState(const zqview::eMicState &state) = 0;
    virtual void updateAudioStateLevel(const int &level) = 0;
    virtual void updateVideoState(const zqview::eCameraState &state) = 0;
    virtual void beginMark(const rudvane::RtcRect &rect, const unsigned long long &userId,
                           int markType) = 0;
    virtual void updateMarkRect(const rudvane::RtcRect &rect, bool stop) = 0;
    virtual void setShareUserId(const unsigned long long &userId) = 0;
    virtual void updateOtherMark(const rudvane::RAnnotationInfo &info) = 0;
    virtual void updateNotReadMessage(bool unread) = 0;
    virtual void otherApplyShare(int userId, const std::string &name) = 0;
    virtual void stopOtherApplyTimer() = 0;
    virtual void setAttendeeCount(const int &count) = 0;
    virtual void hideAllWidget() = 0;
    virtual void resetData() = 0;
    virtual void setApplySpeechBtnState(bool handUp) = 0;
    virtual void setConfId(const std::string &conferenceId) = 0;
    virtual void setWebsocketErrorVisible(bool visible) = 0;
    virtual void startShareCountdown(int seconds) = 0;
    virtual void showShareCountdown() = 0;
    virtual void hideShareCountdown() = 0;
    virtual void onStopMarkClicked() = 0;
    virtual void updateHnadupStyle(zqview::eHnadupState state) = 0;
    virtual void setApplySpeechBtnVisible(bool visible) = 0;
    virtual void setInviteBtnVisible(bool visible) = 0;
    virtual void setAudioBtnVisible(bool visible) = 0;
    virtual void setDisconnectAudioBtnVisible(bool visible) = 0;
    virtual void setAudioMoreBtnVisible(bool visible) = 0;
    virtual void setRecordBtnVisible(bool visible) = 0;
    virtual void updateShareControlBarSty() = 0;
    virtual void closeShareWidget() = 0;
    virtual void setHideShareWidget(bool visible) = 0;
    virtual void noticeNoOutPutDeviceAudio() = 0;
    virtual void hideShareMarkControl(bool hide) = 0;
    virtual void shareStopMark(bool withdrawn) = 0;
    virtual void showSpeicalTip(bool unused) = 0;
    virtual bool hasShareApply() = 0;
    virtual void setScreenResolution(int width, int height) = 0;
    virtual void setShareRect(int width, int height) = 0;
    virtual void
    updateShareMorebarWidget(RIMeetingShareControlView::eMeetingShareControlViewState item,
                             bool flag) = 0;
    virtual void updateShareMoreMenu() = 0;
    virtual void hideShareMoreMenu() = 0;
    virtual void clear() = 0;
    virtual void setIsShareMainScreen(bool mainScreen) = 0;
    virtual void setsignstate(const bool &waiting) = 0;
    virtual void setAudioMoreEnable(bool enable) = 0;
    virtual void setVideoMoreEnable(bool enable) = 0;
    virtual void closeMark() = 0;
    virtual void setChangeMeetSkin() = 0;
    virtual bool isShareing() = 0;
    virtual void updateRoomReConnectConfirm(rudvane::eFailoverState state) = 0;

    boost::signals2::signal<void()> signal_pauseShare;
    boost::signals2::signal<void()> signal_recoverShare;
    boost::signals2::signal<void()> signal_stopShare;
    boost::signals2::signal<void(zqview::eMicState)> signal_changeAudioState;
    boost::signals2::signal<void(zqview::eCameraState)> signal_changeVideoState;
    boost::signals2::signal<void()> signal_showAttendeeWidget;
    boost::signals2::signal<void()> signal_showLeaveWidget;
    boost::signals2::signal<void(bool allow)> signal_allowAttendeeMark;
    boost::signals2::signal<void(rudvane::RAnnotationInfo)> signal_sendMarkInfo;
    boost::signals2::signal<void()> signal_stopWatchMark;
    boost::signals2::signal<void()> signal_showChatWidget;
    boost::signals2::signal<void(bool agree, const std::string &reason)> signal_agreeShare;
    boost::signals2::signal<void(rudvane::RRoomInfo &)> signal_getRoomInfo;
    boost::signals2::signal<void()> signal_showStaticspageWidget;
    boost::signals2::signal<void(bool &)> signal_isSpecialType;
    boost::signals2::signal<void()> signal_handup;
    boost::signals2::signal<void()> signal_handDown;
    boost::signals2::signal<void(int x, int y, int width, int height)>
        signal_setSmallVideoWidgetRect;
    boost::signals2::signal<void()> signal_noticeNoOutPutDeviceAudio;
    boost::signals2::signal<void()> signal_captureResolutionChange;
    boost::signals2::signal<void()> signal_showMinShareApp;
    boost::signals2::signal<void(RIMeetingShareControlView::eMeetingShareControlViewState)>
        signal_meetingShareControlState;
    boost::signals2::signal<void(rudvane::RRoomDetailInfo &)> signal_getRoomDetailInfo;
    boost::signals2::signal<void(bool &)> signal_getIsChair;
    boost::signals2::signal<void(bool &)> signal_audientToRoomIsEnable;
    boost::signals2::signal<void()> signal_stopShareProScreenLeaveRoom;
    boost::signals2::signal<void()> signal_hideMark;
    boost::signals2::signal<void()> signal_showConnectAudioWidget;
    boost::signals2::signal<void()> signal_showSignWidget;
    boost::signals2::signal<void(const std::string &anchorName)> signal_showAudioDeviceMenu;
    boost::signals2::signal<void(const std::string &anchorName)> signal_showVideoDeviceMenu;
    boost::signals2::signal<void()> signal_hideMoreWidget;
    boost::signals2::signal<void(int type)> signal_selectInviteType;
    boost::signals2::signal<void(bool &)> signal_getIsCallWaitOpen;
};
