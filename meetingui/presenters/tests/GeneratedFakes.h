/*
 * Records which operations a presenter performs on its views and managers, with no real window,
 * room or device behind them. Each fake joins one interface to Recorder: an override notes its
 * bare name, ignores its arguments and returns a value-initialised answer, so pointers are null,
 * numbers 0 and flags false, while output parameters stay as the caller set them. Tests place the
 * objects in Param or behind a derived root, run the presenter, then read calls() or count(), with
 * forget() to start afresh. No state is kept, so a setter never changes what a getter answers. The
 * unused-parameter warning is switched off without a push and pop, so it stays off for the code
 * that includes this header.
 */
#pragma once

// Made from the interfaces by genfakes.py: every operation notes its name and answers
// a default; tests derive and answer what they need.

#include "meetingui/presenters/tests/Recorder.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "qtcore/views/RIAudientView.h"
#include "qtcore/views/RIAudioSwitchView.h"
#include "qtcore/views/RIAudioView.h"
#include "qtcore/views/RIChatView.h"
#include "qtcore/views/RIDeviceSettingView.h"
#include "qtcore/views/RIHnadupView.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIParticipantView.h"
#include "qtcore/views/RIRealtimesubtitleView.h"
#include "qtcore/views/RIRecordView.h"
#include "qtcore/views/RISignView.h"
#include "qtcore/views/RIStaticspageView.h"
#include "qtcore/views/RIVideoView.h"
#include "qtcore/views/RIVoteView.h"
#include "rtcbusiness/meeting/facade/RAudioDeviceMgr.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/meeting/facade/RVideoDeviceMgr.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"

namespace presenterfakes {

using namespace rudvane;

// Stands in for the meeting window in both directions. Presenter calls arrive as overrides and are
// noted, while user actions start from signals such as signal_showContextMenu, which are inherited
// and not declared here; a test emits them on the object itself. A derived window can override a
// few operations to note more and leave the others with their bare names. If the interface gains a
// pure virtual operation, this class stays abstract until an override is added, and the tests that
// create one stop compiling.
class FakeMainWindow : public RIMainWindowView, public Recorder
{
public:
    // The braces make a null pointer here. A test whose presenter connects to the screen signals
    // has to override this and return an object that it owns.
    QZuvidScreenSignals *screenSignals() override
    {
        note("screenSignals");
        return {};
    }
    // Null as well, so there is no surface to draw on. Frames that a presenter passes through
    // renderFrame are still noted, since that path does not use this pointer.
    Zq::RAbstractRender *render() override
    {
        note("render");
        return {};
    }
    bool isExternalReleaseRender() override
    {
        note("isExternalReleaseRender");
        return {};
    }
    // The rectangle is not part of the note, so a move and a first show look the same. Checking a
    // position such as 0, 0, 800, 600 takes an override that writes the four numbers into its
    // note.
    void rtc_show(int x, int y, int width, int height) override { note("rtc_show"); }
    void rtc_hide() override { note("rtc_hide"); }
    void setScreenTilte(const QString &title) override { note("setScreenTilte"); }
    void rtc_hideTitle(bool hide) override { note("rtc_hideTitle"); }
    void setMarkBtnVisible(bool visible) override { note("setMarkBtnVisible"); }
    void rtc_update() override { note("rtc_update"); }
    // The page and the room state are both dropped, so two different transitions give two equal
    // entries. A test about which page appears must override this and keep the page value.
    void showTransitionPage(RIMainWindowView::ePageType page, rudvane::eRoomState state) override
    {
        note("showTransitionPage");
    }
    void showMainPage(const std::string &first, const std::string &second, bool flag) override
    {
        note("showMainPage");
    }
    // The pointer is neither stored nor deleted, so the small video view stays with the caller and
    // may be destroyed at any time as far as this fake is concerned.
    void initSmallVideoWidget(RISmallVideoView *smallVideo) override
    {
        note("initSmallVideoWidget");
    }
    void updateSmallVideoVisibleState() override { note("updateSmallVideoVisibleState"); }
    void updateNetWorkState(rudvane::RNetWorkQuality quality) override
    {
        note("updateNetWorkState");
    }
    // Counts every reconnect step alike, whatever the failover state is. The order against
    // showReconnectWidget can still be read from calls(), since both go to the same recorder.
    void updateReconnectState(rudvane::eFailoverState state, bool flag) override
    {
        note("updateReconnectState");
    }
    void showLeaveWidget(bool byQuitRequest) override { note("showLeaveWidget"); }
    void updateLockState(bool locked) override { note("updateLockState"); }
    void updateLiveState(bool live) override { note("updateLiveState"); }
    void updateMeetingInfoState(bool state) override { note("updateMeetingInfoState"); }
    void updateRecordState(bool recording) override { note("updateRecordState"); }
    void updateWebsocketErrorVisible(bool visible) override { note("updateWebsocketErrorVisible"); }
    void updateAnnotationMarkStatus(bool allowed) override { note("updateAnnotationMarkStatus"); }
    void updateShareRenderRectIdex(const int &rectIndex) override
    {
        note("updateShareRenderRectIdex");
    }
    void stopWatchMark(rudvane::eShareState state) override { note("stopWatchMark"); }
    void enterWaitGroup(const std::string &groupName, const std::string &conferenceId) override
    {
        note("enterWaitGroup");
    }
    void resetUi() override { note("resetUi"); }
    // The text is missing from the note, so a test can prove that a tip appeared but not what it
    // said. The local-view test relies on that: it expects a count of 1 after a refusal and 0
    // otherwise.
    void showShowTipWidget(const std::string &text) override { note("showShowTipWidget"); }
    // Noted under its own name, which lets a test tell a tip bound to the main window from the
    // plain one above.
    void showShowTipWidgetDependMain(const std::string &text) override
    {
        note("showShowTipWidgetDependMain");
    }
    void hideTipWidget() override { note("hideTipWidget"); }
    void hideMainWidget(bool alsoHideWindow) override { note("hideMainWidget"); }
    // Stays false even after rtc_show or rActivateWindow, so presenters see a window that is not
    // full screen. A full-screen case needs a derived window that returns true.
    bool isMainWidgetFullScreen() override
    {
        note("isMainWidgetFullScreen");
        return {};
    }
    void resetData(bool alsoResetSize) override { note("resetData"); }
    // The menu is passed by reference and is neither changed nor kept here. An override that wants
    // to look at its contents after the call must copy it, since the object may belong to the
    // presenter's stack frame.
    void showContextMenu(QPoint position, rudvane::LurmontMenu &menu, bool fromSmallWindow) override
    {
        note("showContextMenu");
    }
    void hideContextMenu() override { note("hideContextMenu"); }
    // The answer function is neither called nor stored, so the chair transfer stops at the
    // question. To follow a yes or a no, override this and call answer(true) or answer(false), or
    // keep a copy and call it later.
    void showChairTransfterTipInWaitArea(const std::function<void(bool)> &answer) override
    {
        note("showChairTransfterTipInWaitArea");
    }
    // As with the wait-area question, nobody confirms. This callback takes no argument, so there
    // is only one way on: an override that calls confirm().
    void showChairTransfterTipToMobile(const std::function<void()> &confirm) override
    {
        note("showChairTransfterTipToMobile");
    }
    // The audio, hand-up, participant and subtitle fakes have an operation of this name too, with
    // other parameters. Each object has its own recorder, so a count taken here tells nothing
    // about whether those views were told.
    void onChairTransfer(int newChairId, int previousChairId, int localUserId, bool first,
                         bool second) override
    {
        note("onChairTransfer");
    }
    void onCoHostTransfer(bool first, bool second) override { note("onCoHostTransfer"); }
    // The planes are not read, so null pointers or buffers smaller than width by height do no harm
    // in this fake. Each frame adds a note: a test that sends 100 frames gets 100 entries, which
    // matters when it compares the whole list from calls().
    void renderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                     int width, int height) override
    {
        note("renderFrame");
    }
    // A separate name from renderFrame, so a test can check which of the two surfaces a frame was
    // routed to without looking at pixels.
    void audienceRenderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                             int width, int height) override
    {
        note("audienceRenderFrame");
    }
    void setIsAudience(const bool &audience) override { note("setIsAudience"); }
    void clearSmallWidget() override { note("clearSmallWidget"); }
    void setAudientWaitPageText(zqview::eAudientToGuestState state) override
    {
        note("setAudientWaitPageText");
    }
    // Showing and withdrawing an application both land here, and show is not noted. Two entries
    // may therefore mean one request that came and went, or two requests.
    void audientApplyToGuest(const rudvane::RAudientInfo &member, bool show) override
    {
        note("audientApplyToGuest");
    }
    void setsmallVideoWidgetSpeakerName(std::string name) override
    {
        note("setsmallVideoWidgetSpeakerName");
    }
    // Both the flag and the name are dropped, so hiding the speaker label counts just like showing
    // it.
    void setVoiceWgtSpeakerName(bool visible, std::string name) override
    {
        note("setVoiceWgtSpeakerName");
    }
    void updateLocalStyleState(zqview::eMainTopBarState state) override
    {
        note("updateLocalStyleState");
    }
    void updateScreenShareConfigConfirm(const rudvane::RScreenConfig &config) override
    {
        note("updateScreenShareConfigConfirm");
    }
    void updateScreenShareWaterMark(bool on) override { note("updateScreenShareWaterMark"); }
    void startMeetingIsShowShareWaterMark() override { note("startMeetingIsShowShareWaterMark"); }
    void showSubTitleSettingWidget() override { note("showSubTitleSettingWidget"); }
    void showReconnectWidget() override { note("showReconnectWidget"); }
    void onRoomSubtitleStartConfirm(const rudvane::RSubtitleInfo &info) override
    {
        note("onRoomSubtitleStartConfirm");
    }
    void onRoomSubtitleStopConfirm() override { note("onRoomSubtitleStopConfirm"); }
    void onReplyStartShare() override { note("onReplyStartShare"); }
    void onReplyStopShare() override { note("onReplyStopShare"); }
    // Answers an RRect made from empty braces, whatever rtc_show was given before. Code that
    // scales or places something by this rectangle needs an override with real sizes.
    RRect getRenderRect() override
    {
        note("getRenderRect");
        return {};
    }
    RRect getAudienceRenderRect() override
    {
        note("getAudienceRenderRect");
        return {};
    }
    void hideWaterMarkWgt() override { note("hideWaterMarkWgt"); }
    void hideWaterMarkWidget() override { note("hideWaterMarkWidget"); }
    void showVideoWaterMarkWgtByConf() override { note("showVideoWaterMarkWgtByConf"); }
    void hideVideoWaterMarkWgt() override { note("hideVideoWaterMarkWgt"); }
    // Reports a window that is not minimised, so presenter branches for the minimised case are
    // reached only with a derived window.
    bool isMinimizedWdg() override
    {
        note("isMinimizedWdg");
        return {};
    }
    void setIsCallWait(bool callWait) override { note("setIsCallWait"); }
    void setMinizedshowVideoWaterMarkwgt(const bool &show) override
    {
        note("setMinizedshowVideoWaterMarkwgt");
    }
    void setIsEncrypted(bool encrypted) override { note("setIsEncrypted"); }
    void hideAllHomePageWidget() override { note("hideAllHomePageWidget"); }
    void showEnterPwdWidget() override { note("showEnterPwdWidget"); }
    void hideEnterPwdWidget() override { note("hideEnterPwdWidget"); }
    void setSmallVideoWidgetRect(int x, int y, int width, int height) override
    {
        note("setSmallVideoWidgetRect");
    }
    void setUserSpeakisVisible(bool visible) override { note("setUserSpeakisVisible"); }
    void hideMainLeaveWidget() override { note("hideMainLeaveWidget"); }
    void showShowRoomModeTipWidget(rudvane::eRoomMode mode) override
    {
        note("showShowRoomModeTipWidget");
    }
    void showShowWaitAreaStateChangedTipWidget(const rudvane::RWaitAreaState &state) override
    {
        note("showShowWaitAreaStateChangedTipWidget");
    }
    void rActivateWindow() override { note("rActivateWindow"); }
    void setLeaveWidgetVisble(bool visible) override { note("setLeaveWidgetVisble"); }
    void raiseAllCompHomePageWidget() override { note("raiseAllCompHomePageWidget"); }
    // The reference allows a real window to change the info, but this fake leaves it alone.
    // Whatever the presenter reads afterwards is what it put in.
    void updateVideoWaterMarkInfo(rudvane::RVideoWaterMarkInfo &info) override
    {
        note("updateVideoWaterMarkInfo");
    }
    void setCurrentStateResiveShare(bool receivingShare) override
    {
        note("setCurrentStateResiveShare");
    }
    void setAudienceDisplay(const std::string &stream, bool visible) override
    {
        note("setAudienceDisplay");
    }
    void updateCasStreamState(const std::string &stream) override { note("updateCasStreamState"); }
    void resetSmallVideoWidgetPos() override { note("resetSmallVideoWidgetPos"); }
    void resetSmallVideoWidgetPosEx() override { note("resetSmallVideoWidgetPosEx"); }
    // The answer goes out through the parameter, and this fake does not write it. The caller's
    // starting value is therefore the answer: with false it goes on as if no audience page were
    // shown, and a test that wants the other branch overrides this and sets true.
    void getCurrentIsAudientPage(bool &audientPage) override { note("getCurrentIsAudientPage"); }
    void shareRectChanged() override { note("shareRectChanged"); }
    void rShow() override { note("rShow"); }
    void updateshowLoadorMainWidget(QString text, bool flag) override
    {
        note("updateshowLoadorMainWidget");
    }
    void setControBarVisible(bool visible) override { note("setControBarVisible"); }
    void updateSmallVideoWidgetTopMost() override { note("updateSmallVideoWidgetTopMost"); }
    void updateShareMarkName() override { note("updateShareMarkName"); }
    void hideMark() override { note("hideMark"); }
    void onConnectAudio(bool muted) override { note("onConnectAudio"); }
    void onDisconnectAudio() override { note("onDisconnectAudio"); }
    void setSmallVideoWidgetInit(bool init) override { note("setSmallVideoWidgetInit"); }
    void updateMeetingRemindInfo(rudvane::PelmarkRemindInfo info) override
    {
        note("updateMeetingRemindInfo");
    }
    // The camera-control test waits until this count is 1. The report starts on another thread, so
    // the note appears only after the window's thread has processed its events.
    void onUserVideoControlConfirm(unsigned long long requester,
                                   rudvane::eRVideoCtrlOp operation) override
    {
        note("onUserVideoControlConfirm");
    }
    // Approval and refusal give the same note, because approved is dropped. The camera-control
    // test sends true and checks only that the report arrived once.
    void onUserVideoControlApplyConfirm(unsigned long long userId, bool approved) override
    {
        note("onUserVideoControlApplyConfirm");
    }
    void setCtrPTZCarmeraVisible(unsigned long long userId, bool visible) override
    {
        note("setCtrPTZCarmeraVisible");
    }
    void userVideoStateUpdate(unsigned long long userId, rudvane::eRDevSate state) override
    {
        note("userVideoStateUpdate");
    }
    void showCtrPTZAbnormalTip(int reason, unsigned long long userId) override
    {
        note("showCtrPTZAbnormalTip");
    }
    // The result arrives by value, so an override may keep it without caring how long the caller's
    // object lives.
    void reqVideoCtrResult(unsigned long long userId, int operation,
                           rudvane::RResult result) override
    {
        note("reqVideoCtrResult");
    }
    void hideSubTitleWidget() override { note("hideSubTitleWidget"); }
    // Answers user 0, even after setCtrPTZCarmeraVisible was called for somebody. A presenter that
    // compares this with the id of a leaving user finds a match only for id 0.
    unsigned long long getCurPtzCtrUserId() override
    {
        note("getCurPtzCtrUserId");
        return {};
    }
    void setChangeMeetSkin() override { note("setChangeMeetSkin"); }
};

// Takes the place of the audio bar. All of its operations return void, so a presenter can push
// state into it but gets nothing back, and no test needs to script an answer. What is left to
// check is which operations came, how often and in which order.
class FakeAudioView : public RIAudioView, public Recorder
{
public:
    // setMicState and updateMicState take the same kind of state but are noted under different
    // names. A test that expects one of them will not be satisfied by the other, so check which of
    // the two the presenter uses.
    void setMicState(zqview::eMicState state) override { note("setMicState"); }
    // Levels can arrive often, and each one is a note. A test that compares the whole list after
    // volume reports must expect one entry for each report or call forget() first.
    void setMicVolume(int level) override { note("setMicVolume"); }
    void updateAudioDevices() override { note("updateAudioDevices"); }
    void onChairTransfer(int newChairUserId) override { note("onChairTransfer"); }
    void onCoHostTransfer() override { note("onCoHostTransfer"); }
    void onAllUserMuteAudio(bool isMute) override { note("onAllUserMuteAudio"); }
    void onUserForceMuteAudio(bool isForceMute) override { note("onUserForceMuteAudio"); }
    void onAllUserHandDown() override { note("onAllUserHandDown"); }
    // Raising and lowering a hand share this note, since handUp is dropped. A test that needs the
    // direction has to override it.
    void onUserHandUp(int userId, bool handUp, const std::string &userName) override
    {
        note("onUserHandUp");
    }
    void onUserReplyHandUp(int userId, bool agree) override { note("onUserReplyHandUp"); }
    void onUserMuteAudio(int userId, bool isMute) override { note("onUserMuteAudio"); }
    void showSpeakerOnly(bool keepState) override { note("showSpeakerOnly"); }
    void updateMicState(zqview::eMicState state) override { note("updateMicState"); }
    void updateMicVolume(int level) override { note("updateMicVolume"); }
    void resetAudioDevices() override { note("resetAudioDevices"); }
    void hideAudioDeviceMenu() override { note("hideAudioDeviceMenu"); }
    // The chosen id is not remembered and no device list exists, so an unknown or empty device id
    // is accepted in the same way as a real one.
    void setCurrentMic(const std::string &deviceId) override { note("setCurrentMic"); }
    void setCurrentSpeaker(const std::string &deviceId) override { note("setCurrentSpeaker"); }
    void setDisconnectAudioVisible(bool visible) override { note("setDisconnectAudioVisible"); }
    void refreshAudioDevices() override { note("refreshAudioDevices"); }
    void showAudioDeviceMenu(const std::string &anchorName) override
    {
        note("showAudioDeviceMenu");
    }
    void closeAudioDeviceMenu() override { note("closeAudioDeviceMenu"); }
    void onRollCall(bool started) override { note("onRollCall"); }
    void changeMeetSkin() override { note("changeMeetSkin"); }
};

// The smallest view among the video fakes: every operation is a one-way push. A camera going on
// and then off leaves two equal setCameraState entries, so a test of the final state needs an
// override that keeps the last value.
class FakeVideoView : public RIVideoView, public Recorder
{
public:
    void setCameraState(zqview::eCameraState state) override { note("setCameraState"); }
    // The anchor name is ignored, so the tip counts even when no control has that name.
    // hideVideoTip is noted whether or not a tip was shown before it.
    void showVideoTip(const std::string &anchorName) override { note("showVideoTip"); }
    void hideVideoTip() override { note("hideVideoTip"); }
    void updateVideoTipStyle() override { note("updateVideoTipStyle"); }
    void hideVideoMenus() override { note("hideVideoMenus"); }
};

// Receives many of the same room events as FakeAudioView, under the same names. When a presenter
// has to tell both views, check both objects: an entry in one recorder does not show that the
// other view was reached.
class FakeHandupView : public RIHnadupView, public Recorder
{
public:
    void onChairTransfer(int newChairUserId) override { note("onChairTransfer"); }
    void onCoHostTransfer() override { note("onCoHostTransfer"); }
    void setHandupState(zqview::eHnadupState state) override { note("setHandupState"); }
    void onAllUserMuteAudio(bool isMute) override { note("onAllUserMuteAudio"); }
    void onUserForceMuteAudio(bool isForceMute) override { note("onUserForceMuteAudio"); }
    void onAllUserHandDown() override { note("onAllUserHandDown"); }
    void onUserHandUp(int userId, bool handUp, const std::string &userName) override
    {
        note("onUserHandUp");
    }
    void onUserReplyHandUp(int userId, bool agree) override { note("onUserReplyHandUp"); }
    void onUserMuteAudio(int userId, bool isMute) override { note("onUserMuteAudio"); }
    // Success and failure look alike in the note. To test that an error reason reaches the user,
    // override this and keep both success and errorReason.
    void onHandUpResult(bool success, const std::string &errorReason) override
    {
        note("onHandUpResult");
    }
    // The lowering result has its own name, so a presenter that mixed up the two results would
    // show in calls() even though the flags are dropped.
    void onHandDownResult(bool success, const std::string &errorReason) override
    {
        note("onHandDownResult");
    }
    void updateMicState(zqview::eMicState state) override { note("updateMicState"); }
    void onRollCall(bool started) override { note("onRollCall"); }
};

// Keeps no attendee list. setUserList, addUser, onUserLeave and removeUserById are independent
// notes, so adding the same user twice or removing one who was never added raises no complaint.
// Tests of the list's contents therefore need a derived view that copies the users it is given.
class FakeParticipantView : public RIParticipantView, public Recorder
{
public:
    // The size of the list is not noted: an empty list and one with ten users give the same entry.
    // The local, chair and focus ids are dropped too, so a wrong id in one of these places is not
    // noticed here.
    void setUserList(const std::list<rudvane::RUserInfo> &users, int localUserId, int chairUserId,
                     int focusUserId) override
    {
        note("setUserList");
    }
    // Noted apart from setUserList, which lets a test tell a single joiner from a full refresh
    // without seeing the user.
    void addUser(const rudvane::RUserInfo &user, int localUserId, int chairUserId,
                 int focusUserId) override
    {
        note("addUser");
    }
    void onUserLeave(const rudvane::RUserInfo &user) override { note("onUserLeave"); }
    void updateUserAudioState(int userId, rudvane::eRDevSate state) override
    {
        note("updateUserAudioState");
    }
    void updateUserAudioVolume(int userId, int level) override { note("updateUserAudioVolume"); }
    void userVideoStateUpdate(int userId, rudvane::eRDevSate state) override
    {
        note("userVideoStateUpdate");
    }
    void setReconnectState(int failoverState) override { note("setReconnectState"); }
    void showAttendeeWidget() override { note("showAttendeeWidget"); }
    void onAllUserMuteAudio(bool muted) override { note("onAllUserMuteAudio"); }
    void onUserForceMuteAudio(bool forced) override { note("onUserForceMuteAudio"); }
    void setCallWaiteState(bool waitAreaEnabled, bool localIsChair, bool seminarRoom) override
    {
        note("setCallWaiteState");
    }
    void onUserHandUp(int userId, bool handUp, const std::string &userName) override
    {
        note("onUserHandUp");
    }
    // The list is passed as a non-const reference but is left untouched, so the caller can go on
    // using it after the call.
    void setWaitAreaUserList(std::list<rudvane::RUserInfo> &users) override
    {
        note("setWaitAreaUserList");
    }
    void onAllUserHandDown() override { note("onAllUserHandDown"); }
    void onUserReplyHandUp(int userId, bool agree) override { note("onUserReplyHandUp"); }
    void onUserMuteAudio(int userId, bool muted) override { note("onUserMuteAudio"); }
    void reservedOperation(bool flag) override { note("reservedOperation"); }
    void onAllMuteAudioResult(bool success) override { note("onAllMuteAudioResult"); }
    // Forced mute and forced unmute have separate result operations, and both drop the success
    // flag. The name tells which request was answered, not how it ended.
    void onForceMuteAudioResult(bool success, const std::string &error) override
    {
        note("onForceMuteAudioResult");
    }
    void onForceUnMuteAudioResult(bool success, const std::string &error) override
    {
        note("onForceUnMuteAudioResult");
    }
    void onHandUpResult(bool success, const std::string &error) override { note("onHandUpResult"); }
    void onHandDownResult(bool success, const std::string &error) override
    {
        note("onHandDownResult");
    }
    // Carries two flags, agree for the decision and success for the outcome of sending it. Neither
    // is noted, so an override should keep both and not take one for the other.
    void onReplyHandUpResult(int userId, bool agree, bool success,
                             const std::string &error) override
    {
        note("onReplyHandUpResult");
    }
    void setRoomDetailInfo(const rudvane::RRoomDetailInfo &detail) override
    {
        note("setRoomDetailInfo");
    }
    void setRoomInfo(const rudvane::RRoomInfo &info) override { note("setRoomInfo"); }
    // The only operation in this view that takes its error as a QString; the others use
    // std::string. An override must keep that type or it will not compile as an override.
    void onDialInviteResult(bool success, int errorCode, const QString &error) override
    {
        note("onDialInviteResult");
    }
    void onChairTransfer(int newChairId, int oldChairId) override { note("onChairTransfer"); }
    void onLockFocusVideo(const rudvane::RUserVideoInfo &video, bool locked) override
    {
        note("onLockFocusVideo");
    }
    void onUserNameChanged(int userId, std::string userName) override { note("onUserNameChanged"); }
    void onSelectUserVideo(unsigned long long userId, int streamId, bool selected) override
    {
        note("onSelectUserVideo");
    }
    void removeWaitAreaUser(int userId) override { note("removeWaitAreaUser"); }
    void removeUserById(int userId) override { note("removeUserById"); }
    void showTip(const std::string &text) override { note("showTip"); }
    // The count comes by const reference and is not kept. The share-control fake has an operation
    // of this name as well, so a test can check that both views were updated by asking both
    // recorders.
    void setAttendeeCount(const int &count) override { note("setAttendeeCount"); }
    void hideAttendeeWidgets() override { note("hideAttendeeWidgets"); }
    void resetAttendeeWidget() override { note("resetAttendeeWidget"); }
    // Left unchanged like the wait-area list. The fake does not compare it with earlier addAudient
    // or removeAudient calls.
    void setAudientList(std::list<rudvane::RAudientInfo> &audience) override
    {
        note("setAudientList");
    }
    void addAudient(const rudvane::RAudientInfo &member) override { note("addAudient"); }
    void removeAudient(const rudvane::RAudientInfo &member) override { note("removeAudient"); }
    void updateAudientHandUp(const int &userId, bool handUp) override
    {
        note("updateAudientHandUp");
    }
    void updateMicState(zqview::eMicState state) override { note("updateMicState"); }
    void hideHandUpTip(int userId) override { note("hideHandUpTip"); }
    void refreshAttendeeList() override { note("refreshAttendeeList"); }
    void onSameUserInRoomInfoChange(int userId, rudvane::RSameUserChangeInfo info) override
    {
        note("onSameUserInRoomInfoChange");
    }
    void showMeetingLinkCopiedTip() override { note("showMeetingLinkCopiedTip"); }
    void excludeAttendeeWidgetFromShare() override { note("excludeAttendeeWidgetFromShare"); }
    void closeAttendeeDialog() override { note("closeAttendeeDialog"); }
    // The list arrives by value, so a derived view may move it into a member without affecting the
    // presenter's copy.
    void setDictionaryInfoList(rudvane::RDictionaryInfoList list) override
    {
        note("setDictionaryInfoList");
    }
    void showInviteMenu(int type) override { note("showInviteMenu"); }
    void reqVideoCtrResult(unsigned long long userId, int operation,
                           rudvane::RResult result) override
    {
        note("reqVideoCtrResult");
    }
    void onUserVideoControlApplyConfirm(unsigned long long userId, bool applying) override
    {
        note("onUserVideoControlApplyConfirm");
    }
    void onUserVideoPowerConfirm(unsigned long long userId, rudvane::eRVideoPower power) override
    {
        note("onUserVideoPowerConfirm");
    }
    void closeCameraControl(bool deselect) override { note("closeCameraControl"); }
    void onUserToCoHost(unsigned long long userId, bool isCoHost) override
    {
        note("onUserToCoHost");
    }
    // Takes a user and an operation here, while the audio and hand-up views have a version without
    // parameters. The note is the same word in all of them, so only the recorder it sits in shows
    // which view was told.
    void onCoHostTransfer(unsigned long long userId, rudvane::eRCoHostCtrlOp operation) override
    {
        note("onCoHostTransfer");
    }
    void onUserVideoControlConfirm(unsigned long long userId,
                                   rudvane::eRVideoCtrlOp operation) override
    {
        note("onUserVideoControlConfirm");
    }
    void changeMeetSkin() override { note("changeMeetSkin"); }
};

// Starts with the same surface operations as FakeMainWindow, from screenSignals to rtc_update, and
// adds those of the share bar. A test that puts both into one Param must therefore look at the
// right object, since an rtc_show in this recorder concerns the share view alone.
class FakeShareControlView : public RIMeetingShareControlView, public Recorder
{
public:
    // Null, as in the main window. The two fakes do not share a signals object, and a test that
    // overrides one has not changed the other.
    QZuvidScreenSignals *screenSignals() override
    {
        note("screenSignals");
        return {};
    }
    Zq::RAbstractRender *render() override
    {
        note("render");
        return {};
    }
    bool isExternalReleaseRender() override
    {
        note("isExternalReleaseRender");
        return {};
    }
    void rtc_show(int x, int y, int width, int height) override { note("rtc_show"); }
    void rtc_hide() override { note("rtc_hide"); }
    void setScreenTilte(const QString &title) override { note("setScreenTilte"); }
    void rtc_hideTitle(bool hide) override { note("rtc_hideTitle"); }
    void setMarkBtnVisible(bool visible) override { note("setMarkBtnVisible"); }
    void rtc_update() override { note("rtc_update"); }
    // Starting is only noted and switches nothing on: isShareing below still answers false
    // afterwards. A test of behaviour during a share has to override that query.
    void startShare(bool fluency, const unsigned long long &shareStreamId,
                    const std::string &shareName) override
    {
        note("startShare");
    }
    void shareError() override { note("shareError"); }
    void stopShare() override { note("stopShare"); }
    void slot_stop_share() override { note("slot_stop_share"); }
    void updateAudioState(const zqview::eMicState &state) override { note("updateAudioState"); }
    void updateAudioStateLevel(const int &level) override { note("updateAudioStateLevel"); }
    void updateVideoState(const zqview::eCameraState &state) override { note("updateVideoState"); }
    // The rectangle, the user and the mark type are all dropped. To check where marking begins,
    // copy rect in an override, because it is passed by reference.
    void beginMark(const rudvane::RtcRect &rect, const unsigned long long &userId,
                   int markType) override
    {
        note("beginMark");
    }
    void updateMarkRect(const rudvane::RtcRect &rect, bool stop) override
    {
        note("updateMarkRect");
    }
    void setShareUserId(const unsigned long long &userId) override { note("setShareUserId"); }
    void updateOtherMark(const rudvane::RAnnotationInfo &info) override { note("updateOtherMark"); }
    void updateNotReadMessage(bool unread) override { note("updateNotReadMessage"); }
    // Notes the request but remembers no applicant, so hasShareApply keeps answering false.
    // stopOtherApplyTimer is likewise just a note, as no timer was started.
    void otherApplyShare(int userId, const std::string &name) override { note("otherApplyShare"); }
    void stopOtherApplyTimer() override { note("stopOtherApplyTimer"); }
    void setAttendeeCount(const int &count) override { note("setAttendeeCount"); }
    void hideAllWidget() override { note("hideAllWidget"); }
    void resetData() override { note("resetData"); }
    void setApplySpeechBtnState(bool handUp) override { note("setApplySpeechBtnState"); }
    void setConfId(const std::string &conferenceId) override { note("setConfId"); }
    void setWebsocketErrorVisible(bool visible) override { note("setWebsocketErrorVisible"); }
    // No timer runs. With 3 seconds given, the note appears at once and nothing follows after 3
    // seconds, so a test must trigger the end of the countdown itself.
    void startShareCountdown(int seconds) override { note("startShareCountdown"); }
    void showShareCountdown() override { note("showShareCountdown"); }
    void hideShareCountdown() override { note("hideShareCountdown"); }
    void onStopMarkClicked() override { note("onStopMarkClicked"); }
    void updateHnadupStyle(zqview::eHnadupState state) override { note("updateHnadupStyle"); }
    void setApplySpeechBtnVisible(bool visible) override { note("setApplySpeechBtnVisible"); }
    void setInviteBtnVisible(bool visible) override { note("setInviteBtnVisible"); }
    void setAudioBtnVisible(bool visible) override { note("setAudioBtnVisible"); }
    void setDisconnectAudioBtnVisible(bool visible) override
    {
        note("setDisconnectAudioBtnVisible");
    }
    void setAudioMoreBtnVisible(bool visible) override { note("setAudioMoreBtnVisible"); }
    void setRecordBtnVisible(bool visible) override { note("setRecordBtnVisible"); }
    void updateShareControlBarSty() override { note("updateShareControlBarSty"); }
    void closeShareWidget() override { note("closeShareWidget"); }
    // The parameter is called visible although the operation's name speaks of hiding. The value is
    // not noted, so an override that checks it should go by what the presenter passes.
    void setHideShareWidget(bool visible) override { note("setHideShareWidget"); }
    void noticeNoOutPutDeviceAudio() override { note("noticeNoOutPutDeviceAudio"); }
    void hideShareMarkControl(bool hide) override { note("hideShareMarkControl"); }
    void shareStopMark(bool withdrawn) override { note("shareStopMark"); }
    void showSpeicalTip(bool unused) override { note("showSpeicalTip"); }
    // Answers that nobody is waiting to share. The branch that deals with a waiting applicant is
    // reached only when a derived view returns true.
    bool hasShareApply() override
    {
        note("hasShareApply");
        return {};
    }
    void setScreenResolution(int width, int height) override { note("setScreenResolution"); }
    void setShareRect(int width, int height) override { note("setShareRect"); }
    // One operation serves all items of the more menu. Since item is dropped, updating two
    // different items gives two equal entries.
    void updateShareMorebarWidget(RIMeetingShareControlView::eMeetingShareControlViewState item,
                                  bool flag) override
    {
        note("updateShareMorebarWidget");
    }
    void updateShareMoreMenu() override { note("updateShareMoreMenu"); }
    void hideShareMoreMenu() override { note("hideShareMoreMenu"); }
    void clear() override { note("clear"); }
    void setIsShareMainScreen(bool mainScreen) override { note("setIsShareMainScreen"); }
    void setsignstate(const bool &waiting) override { note("setsignstate"); }
    void setAudioMoreEnable(bool enable) override { note("setAudioMoreEnable"); }
    void setVideoMoreEnable(bool enable) override { note("setVideoMoreEnable"); }
    void closeMark() override { note("closeMark"); }
    void setChangeMeetSkin() override { note("setChangeMeetSkin"); }
    // Independent of startShare and stopShare, so a presenter that asks before it stops will find
    // no share running. Override it with a flag that both operations set when the sequence
    // matters.
    bool isShareing() override
    {
        note("isShareing");
        return {};
    }
    void updateRoomReConnectConfirm(rudvane::eFailoverState state) override
    {
        note("updateRoomReConnectConfirm");
    }
};

// Covers the tip that offers to connect audio. It holds no visible state, so the query and the
// show and hide operations have to be joined in a derived class if a test follows the tip through
// its life.
class FakeAudioSwitchView : public RIAudioSwitchView, public Recorder
{
public:
    void showConnectAudioTip() override { note("showConnectAudioTip"); }
    void hideConnectAudioTip() override { note("hideConnectAudioTip"); }
    // Still false directly after showConnectAudioTip. A presenter that shows the tip only while it
    // is not visible will therefore ask for it again each time.
    bool isConnectAudioTipVisible() override
    {
        note("isConnectAudioTipVisible");
        return {};
    }
    // Noted at the moment of the call, without waiting msec. showConnectAudioTip is not noted
    // later on, so a test must not wait for it.
    void showConnectAudioTipLater(int msec) override { note("showConnectAudioTipLater"); }
    // Adds a note and nothing more: no click is simulated and no signal is sent from here. To act
    // as the user, a test emits the view's signal itself.
    void clickAudioSwitch() override { note("clickAudioSwitch"); }
    void hideAudioSwitchTips() override { note("hideAudioSwitchTips"); }
};

// Holds neither members nor messages. Messages from a user who was never added are noted like any
// others, and showChatWindow does not affect the rest, so the recorder shows what the presenter
// did and not what a chat window would contain.
class FakeChatView : public RIChatView, public Recorder
{
public:
    // The sender and the text are dropped. Two entries can be two messages or the same one
    // delivered twice; telling them apart takes an override that stores message.
    void onRecvIMMessage(int userId, const std::string &message) override
    {
        note("onRecvIMMessage");
    }
    void updateUserName(int userId, std::string userName) override { note("updateUserName"); }
    void onSendIMMessageResult(bool success, const std::string &errorReason) override
    {
        note("onSendIMMessageResult");
    }
    // Takes the user info by non-const reference and leaves it unchanged, as do the other member
    // operations here that take one.
    void addChatMember(rudvane::RUserInfo &info) override { note("addChatMember"); }
    void onUserLeave(rudvane::RUserInfo &info) override { note("onUserLeave"); }
    void onUserJoinWaitArea(rudvane::RUserInfo &info) override { note("onUserJoinWaitArea"); }
    void showChatWindow() override { note("showChatWindow"); }
    void hideChatWindow() override { note("hideChatWindow"); }
    void onRoomLeave() override { note("onRoomLeave"); }
    // Despite its name this receives one user, the local one, and no list. An override that copies
    // localUser is enough to check who was passed.
    void onUserList(rudvane::RUserInfo &localUser) override { note("onUserList"); }
    void appendExcludedWindow() override { note("appendExcludedWindow"); }
    void removeChatMember(int userId) override { note("removeChatMember"); }
    void activateChatWindow() override { note("activateChatWindow"); }
    void changeMeetSkin() override { note("changeMeetSkin"); }
};

// Covers the audience member's request to become a guest. State set through setUpToGuestState is
// not stored, so the two queries below do not follow it, and a test of a running request must
// script them.
class FakeAudientView : public RIAudientView, public Recorder
{
public:
    void setUpToGuestEnabled(bool enabled) override { note("setUpToGuestEnabled"); }
    void setUpToGuestState(int state) override { note("setUpToGuestState"); }
    void resetUpToGuestApply(bool unused) override { note("resetUpToGuestApply"); }
    void hideUpToGuestTip() override { note("hideUpToGuestTip"); }
    bool isUpToGuestTipVisible() override
    {
        note("isUpToGuestTipVisible");
        return {};
    }
    // Answers that no request is running, whatever setUpToGuestState was given. A second request
    // therefore looks like a first one to a presenter that asks here.
    bool isUpToGuestApplying() override
    {
        note("isUpToGuestApplying");
        return {};
    }
};

// For presenters that need a settings view but whose tests do not look at widgets. There are no
// lists, boxes or pages here, so the camera test places the real RDeviceSettingComponent in Param
// instead, where it can read the combo box and the check boxes.
class FakeDeviceSettingView : public RIDeviceSettingView, public Recorder
{
public:
    void setCurrentRecordDevice(const std::string &deviceId) override
    {
        note("setCurrentRecordDevice");
    }
    void setCurrentPlayoutDevice(const std::string &deviceId) override
    {
        note("setCurrentPlayoutDevice");
    }
    // Added devices are not collected and removed ones are not looked up. A removal without an
    // earlier addition, or the same addition twice, passes without effect.
    void onRecordDeviceAdded(const rudvane::RAudioInfo &info) override
    {
        note("onRecordDeviceAdded");
    }
    void onRecordDeviceRemoved(const rudvane::RAudioInfo &info) override
    {
        note("onRecordDeviceRemoved");
    }
    void onPlayoutDeviceAdded(const rudvane::RAudioInfo &info) override
    {
        note("onPlayoutDeviceAdded");
    }
    void onPlayoutDeviceRemoved(const rudvane::RAudioInfo &info) override
    {
        note("onPlayoutDeviceRemoved");
    }
    void onVideoDeviceAdded(const rudvane::RVideoInfo &info) override
    {
        note("onVideoDeviceAdded");
    }
    void onVideoDeviceRemoved(const rudvane::RVideoInfo &info) override
    {
        note("onVideoDeviceRemoved");
    }
    // The index is a non-const reference, so a real view could correct it. This fake does not, and
    // the presenter gets its own value back: a 3 stays a 3.
    void setCameraCtrlPower(int &index) override { note("setCameraCtrlPower"); }
    void setCurrentCamera(const std::string &deviceId) override { note("setCurrentCamera"); }
    // Answers 0, which names no native window. All four id queries give the same 0, so a presenter
    // that compares them cannot tell the settings windows apart unless a test returns different
    // numbers.
    WId getAudioSettingWindowId() override
    {
        note("getAudioSettingWindowId");
        return {};
    }
    WId getVideoSettingWindowId() override
    {
        note("getVideoSettingWindowId");
        return {};
    }
    WId getDeviceDetectionWindowId() override
    {
        note("getDeviceDetectionWindowId");
        return {};
    }
    WId getSettingWindowId() override
    {
        note("getSettingWindowId");
        return {};
    }
    // Opening and closing share this operation, with show as the difference, and show is not
    // noted. Open then close gives two equal entries.
    void showSettingWindow(int x, int y, int width, int height, bool show) override
    {
        note("showSettingWindow");
    }
    // Null, so there is no place to draw a preview. A test of preview frames returns its own
    // callback object here and keeps it alive for as long as the presenter may use it.
    Zq::RAbstractRenderCallback *videoSettingRender() override
    {
        note("videoSettingRender");
        return {};
    }
    // A second, separate preview surface. Overriding videoSettingRender does not affect this one,
    // so a test with both windows has to supply two callbacks.
    Zq::RAbstractRenderCallback *deviceDetectionRender() override
    {
        note("deviceDetectionRender");
        return {};
    }
    // Answers an empty id even after setCurrentPlayoutDevice. Code that passes this id on to an
    // audio manager will pass an empty string, unless a derived view returns a name.
    std::string getCurrentPlayoutDevice() override
    {
        note("getCurrentPlayoutDevice");
        return {};
    }
    void setSpeakerTestState(bool testing) override { note("setSpeakerTestState"); }
    void setMicTestState(bool testing) override { note("setMicTestState"); }
    void showInviteCall(QString message) override { note("showInviteCall"); }
    void onRoomJoined() override { note("onRoomJoined"); }
    void closeInviteCall() override { note("closeInviteCall"); }
    void onRoomLeft() override { note("onRoomLeft"); }
};

// Receives both the results of sign-in requests and the notices about them. Each has a name of its
// own, so calls() shows whether a presenter used onSignStart or onSignStartState, although the
// contents are dropped.
class FakeSignView : public RISignView, public Recorder
{
public:
    void updateSignChairPower(int newChairUserId) override { note("updateSignChairPower"); }
    void updateSignCoHostPower() override { note("updateSignCoHostPower"); }
    void hideSignWidget() override { note("hideSignWidget"); }
    void requestSignState() override { note("requestSignState"); }
    void onSignStart(rudvane::RResult result) override { note("onSignStart"); }
    void onSignStop(rudvane::RResult result) override { note("onSignStop"); }
    void onSignAdd(rudvane::RResult result) override { note("onSignAdd"); }
    // The list is passed by reference and stays as it is, and result is not examined. A failed
    // request with an empty list is noted just like a full answer.
    void onSignList(rudvane::RResult result, rudvane::RSignList &list) override
    {
        note("onSignList");
    }
    void onSignDetails(rudvane::RResult result, rudvane::RSignDetail &detail) override
    {
        note("onSignDetails");
    }
    // Not to be mixed up with onSignStartState and onSignStopState: this one carries a result
    // together with the state detail, while those take a notice alone.
    void onSignState(rudvane::RResult result, rudvane::RSignStateDetail &state) override
    {
        note("onSignState");
    }
    void onSignStartState(rudvane::RSignSendStart notice) override { note("onSignStartState"); }
    void onSignStopState(rudvane::RSignSendStop notice) override { note("onSignStopState"); }
    void onSignAddState(rudvane::RSignSendAdd notice) override { note("onSignAddState"); }
    void showSignWidget() override { note("showSignWidget"); }
};

// Notes what the presenter passes on about votes, without opening a page. No operation returns
// anything, so the fake cannot steer the presenter; a test drives it from the room side instead.
class FakeVoteView : public RIVoteView, public Recorder
{
public:
    void updateVoteChairPower(int newChairUserId) override { note("updateVoteChairPower"); }
    void updateVoteCoHostPower() override { note("updateVoteCoHostPower"); }
    // The address is a non-const reference but is neither opened, checked nor altered here. An
    // empty one together with a failed result gives the same entry as a good one.
    void onCreateVoteUrl(rudvane::RResult result, std::string &url) override
    {
        note("onCreateVoteUrl");
    }
    void onVoteList(rudvane::RResult result, rudvane::RVoteList &list) override
    {
        note("onVoteList");
    }
    void onVoteStatusChange(rudvane::RVoteStatusChangeInfo &info) override
    {
        note("onVoteStatusChange");
    }
    void hideVoteWidget() override { note("hideVoteWidget"); }
};

// Swallows the media statistics, one operation for each kind. The figures are dropped, so a test
// can show that every kind reaches the right operation but needs an override for the numbers
// themselves. Reports are noted even after closeStaticspageWidget.
class FakeStaticsPageView : public RIStaticspageView, public Recorder
{
public:
    // The stream type is dropped along with the figures, so reports for two kinds of stream add
    // two equal entries.
    void updateVideoSendStats(rudvane::RStreamType type,
                              const rudvane::RVideoSendStats &stats) override
    {
        note("updateVideoSendStats");
    }
    // Takes a list, unlike the audio and screen versions: one entry stands for the whole list, be
    // it empty or with five streams.
    void updateVideoRecvStats(const std::list<rudvane::RVideoRecvStats> &stats) override
    {
        note("updateVideoRecvStats");
    }
    void updateAudioSendStats(const rudvane::RAudioSendStats &stats) override
    {
        note("updateAudioSendStats");
    }
    void updateAudioRecvStats(const rudvane::RAudioRecvStats &stats) override
    {
        note("updateAudioRecvStats");
    }
    void updateScreenSendStats(const rudvane::RScreenSendStats &stats) override
    {
        note("updateScreenSendStats");
    }
    void updateScreenRecvStats(const rudvane::RScreenRecvStats &stats) override
    {
        note("updateScreenRecvStats");
    }
    void updateVideoSendBweStats(const rudvane::RVideoSendBweStats &stats) override
    {
        note("updateVideoSendBweStats");
    }
    void updateVideoRecvBweStats(const rudvane::RVideoRecvBweStats &stats) override
    {
        note("updateVideoRecvBweStats");
    }
    void updateCaptureCapability(const rudvane::RVideoCaptureCapability &capability) override
    {
        note("updateCaptureCapability");
    }
    void closeStaticspageWidget() override { note("closeStaticspageWidget"); }
    void clearStaticspageWidget() override { note("clearStaticspageWidget"); }
    void showStaticspageWidget() override { note("showStaticspageWidget"); }
    void appendExcludedWin() override { note("appendExcludedWin"); }
    void setChangeMeetSkin() override { note("setChangeMeetSkin"); }
};

// Notes the state of the record button and the outcome of requests. As recording is not
// remembered, showRecordingNotice after a stop is accepted too, and only the order in calls()
// would show it.
class FakeRecordView : public RIRecordView, public Recorder
{
public:
    // Two flags arrive together, whether a recording runs and whether the user has host rights. A
    // test that varies one of them must keep both in an override to see which one changed.
    void setRecordState(bool recording, bool hostRights) override { note("setRecordState"); }
    void setRecordButtonVisible(bool visible) override { note("setRecordButtonVisible"); }
    void hideRecordMenus() override { note("hideRecordMenus"); }
    void resetRecordRequest() override { note("resetRecordRequest"); }
    void onRecordResult(rudvane::RResult result) override { note("onRecordResult"); }
    void showRecordingNotice() override { note("showRecordingNotice"); }
};

// Notes the subtitle operations without a window that opens or closes. The two queries do not
// follow the show and close operations, so a presenter that toggles on their answer will choose to
// open each time until a test overrides them.
class FakeSubtitleView : public RIRealtimesubtitleView, public Recorder
{
public:
    void hideRealtimesubtitleMenu() override { note("hideRealtimesubtitleMenu"); }
    void moveWithMainWindow(int x, int y) override { note("moveWithMainWindow"); }
    void closeSubTitle() override { note("closeSubTitle"); }
    // Answers not open, also after showSubTitleWidget. It is a separate question from
    // isSubTitleVisible, so a test of an open but hidden window can answer them differently.
    bool isSubTitleOpen() override
    {
        note("isSubTitleOpen");
        return {};
    }
    void hideSubTitleWidget() override { note("hideSubTitleWidget"); }
    void showSubTitleWidget() override { note("showSubTitleWidget"); }
    void upRoomDetailInfo(rudvane::RRoomDetailInfo &detail) override { note("upRoomDetailInfo"); }
    void onChairTransfer(int newChairUserId) override { note("onChairTransfer"); }
    void closeSubTitleAndMenu() override { note("closeSubTitleAndMenu"); }
    void changeRealTimeSubtitleLimit(int limit) override { note("changeRealTimeSubtitleLimit"); }
    // The text is not parsed, so malformed or empty JSON is noted like a proper subtitle. Checking
    // the content is left to an override.
    void insertSubtitle(QString json) override { note("insertSubtitle"); }
    // Neither the state nor the error code decides anything here: a refusal with a reason and a
    // success give one entry each.
    void onTransEnable(int state, int errorCode, std::string reason) override
    {
        note("onTransEnable");
    }
    bool isSubTitleVisible() override
    {
        note("isSubTitleVisible");
        return {};
    }
    void updateSubtitleForCoHost() override { note("updateSubtitleForCoHost"); }
};

// An empty room that accepts every request. Requests do not change it and none of them leads to a
// callback, so a test plays the room's side itself, as the camera-control test does by calling
// onUserVideoControl on its own RRtcRoomCallBack. The class can be used without deriving, as the
// context-menu tests do, when counting requests is enough.
class NullRoomControlMgr : public rudvane::RRoomControlMgr, public Recorder
{
public:
    // The callback pointer is dropped, so getCallBack stays null after it and no event can come
    // from this object. Overriding both as a pair gives a test the pointer back.
    void setCallBack(RRoomCallBack *callBack) override { note("setCallBack"); }
    RRoomCallBack *getCallBack() override
    {
        note("getCallBack");
        return {};
    }
    // Counts 0 users for every list type, including the local user. Together with getUserList,
    // which adds nothing, this describes an empty room as long as the caller starts with an empty
    // list.
    int getUserListCount(eRUserListType type) override
    {
        note("getUserListCount");
        return {};
    }
    RResult getUserList(std::list<RUserInfo> &list, eRUserListType type) override
    {
        note("getUserList");
        return {};
    }
    // The info is not filled, and the returned result does not depend on userId. A presenter reads
    // back its own default info, so names and states in a test have to come from an override.
    RResult getUserInfo(RUserInfo &info, int userId) override
    {
        note("getUserInfo");
        return {};
    }
    int getAudientListCount(eRUserListType type) override
    {
        note("getAudientListCount");
        return {};
    }
    RResult getAudientList(std::list<RAudientInfo> &list, eRUserListType type) override
    {
        note("getAudientList");
        return {};
    }
    RResult getRoomInfo(RRoomInfo &info) override
    {
        note("getRoomInfo");
        return {};
    }
    RResult getRLoginInfo(RLoginInfo &info) override
    {
        note("getRLoginInfo");
        return {};
    }
    // The detail stays as the caller built it. Any capability that a presenter reads from it
    // therefore has the default of RRoomDetailInfo.
    RResult getRoomDetailInfo(RRoomDetailInfo &info) override
    {
        note("getRoomDetailInfo");
        return {};
    }
    int getExclusiveUserId() override
    {
        note("getExclusiveUserId");
        return {};
    }
    // The local user is not the chair, so chair-only branches are skipped. A test for the chair
    // returns true here and, where the ids are compared too, a matching getUserId.
    bool getIsChair() override
    {
        note("getIsChair");
        return {};
    }
    // The type is ignored, so the local user, the chair or any other role asked for here has the
    // same id 0. Code that compares two of these ids finds them equal, which can look like the
    // local user holding that role although getIsChair says false.
    int getUserId(eRUserIdType type) override
    {
        note("getUserId");
        return {};
    }
    // Changes no stored name, so getUserInfo does not show it afterwards. The rename test counts
    // this note to prove that a request got through, and a count of 0 that it was held back.
    RResult changeUserName(const std::string &name) override
    {
        note("changeUserName");
        return {};
    }
    RResult lockRoom() override
    {
        note("lockRoom");
        return {};
    }
    RResult unLockRoom() override
    {
        note("unLockRoom");
        return {};
    }
    RResult chairTransfter(int userId) override
    {
        note("chairTransfter");
        return {};
    }
    RResult dropUser(int userId) override
    {
        note("dropUser");
        return {};
    }
    // Both forms of inviteUser leave the same note. A count of 1 does not tell whether one user or
    // a list was invited; an override of the form in question can note something else.
    RResult inviteUser(eInviteType type, int userId, const std::string &callOption) override
    {
        note("inviteUser");
        return {};
    }
    // The list form takes several ways of inviting at once. Inviting three users is one call and
    // one note, not three.
    RResult inviteUser(const std::list<int> &userIds, eInviteMode mode,
                       std::list<eInviteType> types) override
    {
        note("inviteUser");
        return {};
    }
    RResult dialInviteUser(const RDialInfo &info) override
    {
        note("dialInviteUser");
        return {};
    }
    RResult handUp() override
    {
        note("handUp");
        return {};
    }
    RResult handDown() override
    {
        note("handDown");
        return {};
    }
    // Agreeing and refusing are the same entry. The hand itself is not tracked, so a reply to a
    // user who raised none is accepted.
    RResult replyHandUp(int userId, bool agree) override
    {
        note("replyHandUp");
        return {};
    }
    RResult putAllHandDown() override
    {
        note("putAllHandDown");
        return {};
    }
    RResult switchRoomMode(eRoomMode mode) override
    {
        note("switchRoomMode");
        return {};
    }
    RResult allMuteAudio() override
    {
        note("allMuteAudio");
        return {};
    }
    RResult allUnMuteAudio() override
    {
        note("allUnMuteAudio");
        return {};
    }
    RResult forceMuteAudio() override
    {
        note("forceMuteAudio");
        return {};
    }
    RResult forceUnMuteAudio() override
    {
        note("forceUnMuteAudio");
        return {};
    }
    // Leaves getIsDisConnectAudio as it is, and disConnectAudio does the same. The audio
    // connection has no state in this fake.
    RResult connectAudio(bool on) override
    {
        note("connectAudio");
        return {};
    }
    RResult disConnectAudio() override
    {
        note("disConnectAudio");
        return {};
    }
    // Answers false, that is, audio not disconnected, even right after disConnectAudio. A test of
    // the disconnected state overrides this one.
    bool getIsDisConnectAudio() override
    {
        note("getIsDisConnectAudio");
        return {};
    }
    // One form takes a user and the other, without parameters, takes none; both note "muteAudio".
    // A test that must know whose microphone was meant has to override them with different notes.
    // The same holds for the two forms of unMuteAudio.
    RResult muteAudio(int userId) override
    {
        note("muteAudio");
        return {};
    }
    RResult muteAudio() override
    {
        note("muteAudio");
        return {};
    }
    RResult unMuteAudio(int userId) override
    {
        note("unMuteAudio");
        return {};
    }
    RResult unMuteAudio() override
    {
        note("unMuteAudio");
        return {};
    }
    // The answer is a value-initialised eRDevSate, and getOwnVideoState gives the same value.
    // Neither follows startAudio, stopAudio or the mute operations.
    eRDevSate getOwnAudioState() override
    {
        note("getOwnAudioState");
        return {};
    }
    eRDevSate getOwnVideoState() override
    {
        note("getOwnVideoState");
        return {};
    }
    RResult startAudio() override
    {
        note("startAudio");
        return {};
    }
    RResult stopAudio() override
    {
        note("stopAudio");
        return {};
    }
    // Takes the stream ids by value; an empty list is accepted. Locking is not remembered, so
    // unlockFocusVideo without an earlier lock is just another note.
    RResult lockFocusVideo(int userId, std::list<int> streamIds) override
    {
        note("lockFocusVideo");
        return {};
    }
    RResult unlockFocusVideo(int userId, std::list<int> streamIds) override
    {
        note("unlockFocusVideo");
        return {};
    }
    RResult startRoomRecord() override
    {
        note("startRoomRecord");
        return {};
    }
    RResult stopRoomRecord() override
    {
        note("stopRoomRecord");
        return {};
    }
    RResult setRoomReConnectInfo(const RReConnectInfo &info) override
    {
        note("setRoomReConnectInfo");
        return {};
    }
    // Both reconnect counters answer 0, so the current attempt equals the total. A progress
    // display or a check that attempts are left needs overrides, for instance 5 in total and 2 as
    // the current one.
    int getReConnectCountNum() override
    {
        note("getReConnectCountNum");
        return {};
    }
    int getReConnectCurrentNum() override
    {
        note("getReConnectCurrentNum");
        return {};
    }
    // This and GotoReConnect return a plain int and not an RResult, and here it is 0. No reconnect
    // is under way, so there is nothing to cancel.
    int CancelReConnect() override
    {
        note("CancelReConnect");
        return {};
    }
    int GotoReConnect() override
    {
        note("GotoReConnect");
        return {};
    }
    RResult startRoomLive(const RLiveInfo &info) override
    {
        note("startRoomLive");
        return {};
    }
    RResult stopRoomLive() override
    {
        note("stopRoomLive");
        return {};
    }
    RResult startMediaStats() override
    {
        note("startMediaStats");
        return {};
    }
    RResult stopMediaStats() override
    {
        note("stopMediaStats");
        return {};
    }
    // The observer is not kept, so startMediaStats brings no reports. A test that wants statistics
    // keeps the pointer in an override or calls the observer directly.
    RResult setMediaStatsObserver(RMediaStatsObserver *observer) override
    {
        note("setMediaStatsObserver");
        return {};
    }
    // One note for each call, however many receivers the list holds, and none of the text. Nothing
    // comes back through a callback, so a sent message does not appear as a received one.
    RResult SendIMMessage(const std::list<int> &userIds, const std::string &message) override
    {
        note("SendIMMessage");
        return {};
    }
    RResult SetWaitAreaEnable(RWaitAreaState state) override
    {
        note("SetWaitAreaEnable");
        return {};
    }
    // Stays false after SetWaitAreaEnable, so a presenter that re-reads the setting sees the wait
    // area as off.
    bool getEnableWaitArea() override
    {
        note("getEnableWaitArea");
        return {};
    }
    RResult MoveUserRoomToWaitArea(int userId) override
    {
        note("MoveUserRoomToWaitArea");
        return {};
    }
    // Takes a list of users, where moving back to the wait area takes one id. Admitting several
    // users in a single call is one note, which a test can use to see that they were not sent one
    // by one.
    RResult AgreeUserWaitAreaToRoom(std::list<int> userIds, bool agree) override
    {
        note("AgreeUserWaitAreaToRoom");
        return {};
    }
    RResult ExitWaitArea() override
    {
        note("ExitWaitArea");
        return {};
    }
    // Only asks; the list is not in the return value and no callback follows. A test supplies the
    // users through the callback object itself.
    RResult ReqWaitAreaUserList() override
    {
        note("ReqWaitAreaUserList");
        return {};
    }
    RResult MoveUserRoomToAudient(int userId) override
    {
        note("MoveUserRoomToAudient");
        return {};
    }
    RResult AgreeUserAudientToRoom(int userId, bool agree) override
    {
        note("AgreeUserAudientToRoom");
        return {};
    }
    RResult startSubtitle(RSubtitleInfo info) override
    {
        note("startSubtitle");
        return {};
    }
    RResult stopSubtitle() override
    {
        note("stopSubtitle");
        return {};
    }
    RResult ReqUserAudientToRoom(bool apply) override
    {
        note("ReqUserAudientToRoom");
        return {};
    }
    // Not tied to setEnableAudientToRoom: after enabling, this still answers false.
    bool getAudientToRoomIsEnable() override
    {
        note("getAudientToRoomIsEnable");
        return {};
    }
    RResult setEnableAudientToRoom(bool enable) override
    {
        note("setEnableAudientToRoom");
        return {};
    }
    bool getIsRollCallIng() override
    {
        note("getIsRollCallIng");
        return {};
    }
    // Separate from getIsRollCallIng. A test can say that a roll call runs, with true there, while
    // the local user has not yet been called, with false here.
    bool getOwnIsRollCall() override
    {
        note("getOwnIsRollCall");
        return {};
    }
    bool getIsProScreenUser() override
    {
        note("getIsProScreenUser");
        return {};
    }
    // Not changed by startSubtitle or stopSubtitle. The info of startSubtitle is dropped as well,
    // so getSubtitleInfo cannot give it back.
    bool gettSubtitleIsEnable() override
    {
        note("gettSubtitleIsEnable");
        return {};
    }
    RResult getSubtitleInfo(RSubtitleInfo &info) override
    {
        note("getSubtitleInfo");
        return {};
    }
    // The yes or no comes through havePwd, which is left alone. A caller that starts it with false
    // goes on as for a room without a password.
    RResult getHavePwd(std::string token, std::string confNumber, bool &havePwd) override
    {
        note("getHavePwd");
        return {};
    }
    // Returns the list itself and no RResult, so an unknown user and a user without streams look
    // the same: an empty list.
    std::list<RStreamInfo> getStreamInfo(int userId) override
    {
        note("getStreamInfo");
        return {};
    }
    RResult getVideoWaterMarkInfo(RVideoWaterMarkInfo &info) override
    {
        note("getVideoWaterMarkInfo");
        return {};
    }
    RResult setPolldurationTime(int seconds) override
    {
        note("setPolldurationTime");
        return {};
    }
    RResult moveUserAudientToRoom(int userId) override
    {
        note("moveUserAudientToRoom");
        return {};
    }
    RResult setRealTimeSubTitlePower(int power) override
    {
        note("setRealTimeSubTitlePower");
        return {};
    }
    RResult setTransEnable(int enable) override
    {
        note("setTransEnable");
        return {};
    }
    RResult getDialUpInvitedCapabilitys(RDialUpInvitedCapabilitysInfo &info) override
    {
        note("getDialUpInvitedCapabilitys");
        return {};
    }
    RResult getDialGatEWayListInfo(std::list<RGateWayInfo> &list) override
    {
        note("getDialGatEWayListInfo");
        return {};
    }
    bool getGateWayIsEnable() override
    {
        note("getGateWayIsEnable");
        return {};
    }
    // In spite of its name this returns no address, only an RResult. The fake sends no answer
    // afterwards, so a test that needs one raises the callback.
    RResult getCreateVoteUrl() override
    {
        note("getCreateVoteUrl");
        return {};
    }
    RResult getVoteList() override
    {
        note("getVoteList");
        return {};
    }
    // The sign-in requests from here to getSignStateRequest work the same way: the return value
    // covers the request alone, and no result follows by itself. The options are dropped.
    RResult getSignStartRequest(RRSignStartReOptions options) override
    {
        note("getSignStartRequest");
        return {};
    }
    RResult getSignStopRequest() override
    {
        note("getSignStopRequest");
        return {};
    }
    RResult getSignListRequest() override
    {
        note("getSignListRequest");
        return {};
    }
    RResult getSignDetailRequest(RRSignDetailReOptions options) override
    {
        note("getSignDetailRequest");
        return {};
    }
    RResult getSignAddRequest() override
    {
        note("getSignAddRequest");
        return {};
    }
    RResult getSignStateRequest() override
    {
        note("getSignStateRequest");
        return {};
    }
    // The list is a non-const reference but comes back unchanged, so sending has no effect on the
    // presenter's copy.
    RResult sendDictionaryInfo(RDictionaryInfoList &list) override
    {
        note("sendDictionaryInfo");
        return {};
    }
    RResult reqCommonInfo(RRCommonType type) override
    {
        note("reqCommonInfo");
        return {};
    }
    RResult setVideoCtrlPower(eRVideoPower power) override
    {
        note("setVideoCtrlPower");
        return {};
    }
    // Asks another user for control of a camera. No agreement or refusal follows; a test sends it
    // through the callback object, from another thread if the crossing to the window's thread
    // matters.
    RResult reqVideoControl(uint64_t userId, eRVideoCtrlOp op) override
    {
        note("reqVideoControl");
        return {};
    }
    RResult rspVideoControlApply(uint64_t userId, bool agree) override
    {
        note("rspVideoControlApply");
        return {};
    }
    RResult setVideoControlCmd(uint64_t userId, eRVideoCtrlCmd cmd) override
    {
        note("setVideoControlCmd");
        return {};
    }
    // The operation comes before the user id, the reverse of the participant view's
    // onCoHostTransfer. The co-host test sends two different operations and expects a count of 2,
    // one for each call.
    RResult setUserToCoHost(eRCoHostCtrlOp op, uint64_t userId) override
    {
        note("setUserToCoHost");
        return {};
    }
    // An int goes out through state and is not written. A caller that did not initialise it would
    // read an indeterminate value.
    RResult gettranscription(int &state) override
    {
        note("gettranscription");
        return {};
    }
    // Two outputs, enabled and text, are both left alone. An override that sets enabled should
    // fill text as well, so that the pair fits together.
    RResult getConfInviteTemplate(bool &enabled, std::string &text) override
    {
        note("getConfInviteTemplate");
        return {};
    }
};

// A share that never becomes active: starting, muting and stopping are noted, while getShareState
// keeps its one answer. Since the callback is dropped too, a presenter learns nothing from this
// object after a request, and a test moves the share forward by raising events itself.
class NullScreenShareMgr : public rudvane::RRScreenShareMgr, public Recorder
{
public:
    void setCallBack(RScreenShareCallBack *callBack) override { note("setCallBack"); }
    RScreenShareCallBack *getCallBack() override
    {
        note("getCallBack");
        return {};
    }
    // The form without parameters below leaves the same note "startScreen". If it matters whether
    // a configuration was passed, note something different in an override of this one.
    RResult startScreen(bool withVideo, const RScreenConfig &config) override
    {
        note("startScreen");
        return {};
    }
    RResult startScreen() override
    {
        note("startScreen");
        return {};
    }
    RResult setScreenConfig(const RScreenConfig &config) override
    {
        note("setScreenConfig");
        return {};
    }
    RResult setScreenSharePower(eScreenSharePower power) override
    {
        note("setScreenSharePower");
        return {};
    }
    RResult setScreenShareLimitTimes(int count) override
    {
        note("setScreenShareLimitTimes");
        return {};
    }
    RResult setScreenShareWaterMark(bool on) override
    {
        note("setScreenShareWaterMark");
        return {};
    }
    RResult stopScreen() override
    {
        note("stopScreen");
        return {};
    }
    RResult muteScreen() override
    {
        note("muteScreen");
        return {};
    }
    RResult unmuteScreen() override
    {
        note("unmuteScreen");
        return {};
    }
    // The sink is not kept, so no shared frame reaches it from here. The caller stays responsible
    // for the object's lifetime.
    RResult subscribeScreen(uint64_t userId, RRtcRenderSink *sink) override
    {
        note("subscribeScreen");
        return {};
    }
    RResult rspUserScreenApply(int userId, bool agree) override
    {
        note("rspUserScreenApply");
        return {};
    }
    // Does not give back what setScreenConfig received. The caller sees its own config again, so a
    // test of read, change and write needs an override that fills it.
    RResult getScreenConfig(RScreenConfig &config) override
    {
        note("getScreenConfig");
        return {};
    }
    RResult unsubscribeScreen(uint64_t userId) override
    {
        note("unsubscribeScreen");
        return {};
    }
    RResult sendAnnotation(const RAnnotationInfo &info) override
    {
        note("sendAnnotation");
        return {};
    }
    // A value-initialised eShareState, the same before startScreen, after it and after stopScreen.
    eShareState getShareState() override
    {
        note("getShareState");
        return {};
    }
    // Answers user 0, which is also what NullRoomControlMgr gives for the local user. With both
    // fakes unchanged, a comparison of sharer and local user says they are the same person; return
    // different ids when that matters.
    int getShareUserId() override
    {
        note("getShareUserId");
        return {};
    }
    RResult setIsAllowMark(bool allow) override
    {
        note("setIsAllowMark");
        return {};
    }
    RResult stopScreenByChair() override
    {
        note("stopScreenByChair");
        return {};
    }
    RResult getCasRecvScreenConfig(RCasRecvScreenConfig &config) override
    {
        note("getCasRecvScreenConfig");
        return {};
    }
    // Returns nothing, unlike setScreenConfig. The form with avType and sharedAudio is noted under
    // the same name, so two entries may come from two different forms.
    void updateScreenConfig(RScreenConfig config) override { note("updateScreenConfig"); }
    void updateScreenConfig(int avType, bool sharedAudio) override { note("updateScreenConfig"); }
};

// The root through which presenters reach the managers. Every manager getter answers null, which
// suits a test of missing parts; for anything else a test derives, as Root does, and returns
// pointers to its own fakes. Joining and leaving are notes without a room behind them, so no
// getter starts to answer after startRoom.
class NullRtcRoot : public rudvane::RRazUvodaEngine, public Recorder
{
public:
    RResult init(const RInitInfo &info) override
    {
        note("init");
        return {};
    }
    RResult LogInPushServer(const RPushLoginInfo &info) override
    {
        note("LogInPushServer");
        return {};
    }
    RResult LogOutPushServer() override
    {
        note("LogOutPushServer");
        return {};
    }
    // The token, the room id and the configuration are dropped, so starting with an empty token is
    // noted as well. startRoom and joinRoom have different names, which is enough to tell which
    // way was taken.
    RResult startRoom(std::string token, std::string roomId,
                      const RRoomConfiguration &config) override
    {
        note("startRoom");
        return {};
    }
    RResult joinRoom(std::string token, std::string roomId,
                     const RRoomConfiguration &config) override
    {
        note("joinRoom");
        return {};
    }
    // The media data is neither read nor released, so its memory remains the caller's matter.
    RResult putShareData(uint64_t userId, VimoroRtc::ZQMediaData data,
                         const VimoroRtc::ZQMediaFormat &format) override
    {
        note("putShareData");
        return {};
    }
    // leaveRoom and endRoom are separate names. That lets a test check that a participant leaves
    // without ending the meeting for the others.
    RResult leaveRoom() override
    {
        note("leaveRoom");
        return {};
    }
    RResult endRoom() override
    {
        note("endRoom");
        return {};
    }
    // Adds a note at each request, so a presenter that fetches the manager anew for every action
    // fills this recorder. An override that notes nothing, as in Root, keeps calls() short.
    RRoomControlMgr *getRoomControlMgr() override
    {
        note("getRoomControlMgr");
        return {};
    }
    RRScreenShareMgr *getScreenShareMgr() override
    {
        note("getScreenShareMgr");
        return {};
    }
    RAudioDeviceMgr *getAudioDeviceMgr() override
    {
        note("getAudioDeviceMgr");
        return {};
    }
    RVideoDeviceMgr *getVideoDeviceMgr() override
    {
        note("getVideoDeviceMgr");
        return {};
    }
    RVideoStreamMgr *getVideoStreamMgr() override
    {
        note("getVideoStreamMgr");
        return {};
    }
    RNetWorkMgr *getNetWorkMgr() override
    {
        note("getNetWorkMgr");
        return {};
    }
    // Null means there is no layout manager. A context-menu request then has nobody to ask, a case
    // which the context-menu tests cover through a derived root whose pointer is null.
    LurmontMgr *getLayoutMgr() override
    {
        note("getLayoutMgr");
        return {};
    }
    void setWaitToRoomCount(int count) override { note("setWaitToRoomCount"); }
    void setWaitToRoomPerTime(int interval) override { note("setWaitToRoomPerTime"); }
    RResult cancleWaitToRoom() override
    {
        note("cancleWaitToRoom");
        return {};
    }
    void switchLanguage(int language) override { note("switchLanguage"); }
    void getRosterMembers(std::string memberId) override { note("getRosterMembers"); }
    // Gives an empty text for every code, so an error tip built from it has no description. Return
    // something that contains the code when a test looks at the message.
    std::string getErrorDes(int code) override
    {
        note("getErrorDes");
        return {};
    }
};

// A machine without audio devices. Setters accept any id or volume and the getters do not give
// them back, so a set followed by a get returns the caller's own starting value. Some getters are
// const and still note their call, so note() has to remain callable on a const object.
class NullAudioDeviceMgr : public rudvane::RAudioDeviceMgr, public Recorder
{
public:
    void setCallBack(RAudioDevCallBack *callBack) override { note("setCallBack"); }
    RAudioDevCallBack *getCallBack() override
    {
        note("getCallBack");
        return {};
    }
    // Adds no device to the list, and setRecordDevice does not consult it. An override usually
    // fills this together with getRecordDevice, so that the current id is one of the listed ones.
    RResult getRecordDevList(std::list<RAudioInfo> &list) override
    {
        note("getRecordDevList");
        return {};
    }
    RResult getPlayDevList(std::list<RAudioInfo> &list) override
    {
        note("getPlayDevList");
        return {};
    }
    RResult setRecordDevice(const std::string &deviceId) override
    {
        note("setRecordDevice");
        return {};
    }
    RResult setDefaultRecordDevice() override
    {
        note("setDefaultRecordDevice");
        return {};
    }
    // Must stay const in an override as well; without it the signature differs and override makes
    // the compiler refuse it. Answers false even after setDefaultRecordDevice.
    bool isDefaultRecordDevice() const override
    {
        note("isDefaultRecordDevice");
        return {};
    }
    // The id is not written, so an empty string passed in stays empty. Read together with
    // isDefaultRecordDevice, this is neither the default nor a named device.
    RResult getRecordDevice(std::string &deviceId) const override
    {
        note("getRecordDevice");
        return {};
    }
    RResult setPlayoutDevice(const std::string &deviceId) override
    {
        note("setPlayoutDevice");
        return {};
    }
    RResult setDefaultPlayoutDevice() override
    {
        note("setDefaultPlayoutDevice");
        return {};
    }
    bool isDefaultPlayoutDevice() const override
    {
        note("isDefaultPlayoutDevice");
        return {};
    }
    RResult getPlayoutDevice(std::string &deviceId) const override
    {
        note("getPlayoutDevice");
        return {};
    }
    RResult setRecordDeviceVolume(unsigned int volume) override
    {
        note("setRecordDeviceVolume");
        return {};
    }
    // The pointer is not followed, so null is accepted here and the caller's variable keeps its
    // value. A volume of 80 set just before is not reported; an override has to write *volume
    // itself.
    RResult getRecordDeviceVolume(unsigned int *volume) const override
    {
        note("getRecordDeviceVolume");
        return {};
    }
    RResult setPlayoutDeviceVolume(unsigned int volume) override
    {
        note("setPlayoutDeviceVolume");
        return {};
    }
    RResult getPlayoutDeviceVolume(unsigned int *volume) const override
    {
        note("getPlayoutDeviceVolume");
        return {};
    }
    // No sound is played and the file is not opened, so a filename that does not exist, or null,
    // changes nothing. The test runs until nobody stops it, as there is no end event either.
    RResult startPlayoutDeviceTest(const std::string &deviceId, const char *filename) override
    {
        note("startPlayoutDeviceTest");
        return {};
    }
    RResult stopPlayoutDeviceTest() override
    {
        note("stopPlayoutDeviceTest");
        return {};
    }
    // Reads like the ordinary volume getters: nothing is written through volume. A level display
    // in a test moves only if an override writes changing numbers.
    RResult getTestPlayoutVolume(unsigned int *volume) const override
    {
        note("getTestPlayoutVolume");
        return {};
    }
    RResult startRecordDeviceTest(const std::string &deviceId) override
    {
        note("startRecordDeviceTest");
        return {};
    }
    RResult stopRecordDeviceTest() override
    {
        note("stopRecordDeviceTest");
        return {};
    }
    RResult getTestRecordingVolume(unsigned int *volume) const override
    {
        note("getTestRecordingVolume");
        return {};
    }
    // The mode is not stored, so getAudioNsStatus gives the same value-initialised mode before and
    // after this call.
    RResult setAudioNsStatus(RAudioNsMode mode) override
    {
        note("setAudioNsStatus");
        return {};
    }
    RAudioNsMode getAudioNsStatus() override
    {
        note("getAudioNsStatus");
        return {};
    }
};

// A machine without cameras. The camera test derives from it to list two of them, remember the
// current one and write the id into each note, which is how it can check a whole sequence such as
// stop cam-1, start cam-2. Operations it leaves alone keep their bare names in the same list.
class NullVideoDeviceMgr : public rudvane::RVideoDeviceMgr, public Recorder
{
public:
    void setCallBack(RVideoDevCallBack *callBack) override { note("setCallBack"); }
    RVideoDevCallBack *getCallBack() override
    {
        note("getCallBack");
        return {};
    }
    // The id is not remembered, so getCurrentDevice afterwards leaves the caller's string as it
    // was. Override the two as a pair, as the camera test does with its member current.
    RResult setCurrentDevice(const std::string &deviceId) override
    {
        note("setCurrentDevice");
        return {};
    }
    RResult getCurrentDevice(std::string &deviceId) override
    {
        note("getCurrentDevice");
        return {};
    }
    RResult getDevList(std::list<RVideoInfo> &list) override
    {
        note("getDevList");
        return {};
    }
    // Opens no camera and delivers no frames. The camera test therefore hands its frames to the
    // render presenter itself and uses this operation to see when the preview starts and for which
    // camera.
    RResult startPreview(const std::string &deviceId, void *unused,
                         VimoroRtc::ZQVideoProfileType profileType) override
    {
        note("startPreview");
        return {};
    }
    // Does not check that a preview of this device was started. A stop for the wrong camera shows
    // only if an override notes the id.
    RResult stopPreview(const std::string &deviceId) override
    {
        note("stopPreview");
        return {};
    }
    // The local and the sent picture have separate mirror operations. The bare notes show which
    // one was called but not whether it was switched on or off.
    RResult setEnableLocalMirror(const std::string &deviceId, bool enable) override
    {
        note("setEnableLocalMirror");
        return {};
    }
    RResult setEnableSendMirror(const std::string &deviceId, bool enable) override
    {
        note("setEnableSendMirror");
        return {};
    }
    RResult getCurrentDeviceProfile(RVideoDeviceProfile &profile) override
    {
        note("getCurrentDeviceProfile");
        return {};
    }
    // No camera can be steered, so a presenter that asks here will deny the control. The camera
    // test answers true for cam-2 alone to have one camera of each kind.
    bool getIsSupPTZ(const std::string &deviceId) override
    {
        note("getIsSupPTZ");
        return {};
    }
};

// Stands for the streams that the user sends and receives in the room, apart from the preview in
// NullVideoDeviceMgr. Some names, such as getDevList and setCurrentDevice, exist in both, and here
// the device operations take a stream id first. With no state for each stream, stopping or muting
// one that was never started is simply noted.
class NullVideoStreamMgr : public rudvane::RVideoStreamMgr, public Recorder
{
public:
    void setCallBack(RVideoStreamCallBack *callBack) override { note("setCallBack"); }
    RVideoStreamCallBack *getCallBack() override
    {
        note("getCallBack");
        return {};
    }
    // The mode goes out through an int that is not written, so the caller's starting number
    // decides which branch it takes.
    RResult getDevMode(int &mode) override
    {
        note("getDevMode");
        return {};
    }
    RResult getDevList(std::list<RVideoInfo> &list) override
    {
        note("getDevList");
        return {};
    }
    // The form with an extra pointer below notes the same "startVideo". Starting streams 1 and 2
    // gives two equal entries, so a test about the right stream has to note streamId.
    RResult startVideo(int streamId, int profileType) override
    {
        note("startVideo");
        return {};
    }
    RResult startVideo(int streamId, void *unused, int profileType) override
    {
        note("startVideo");
        return {};
    }
    RResult stopVideo(int streamId) override
    {
        note("stopVideo");
        return {};
    }
    RResult muteVideo(int streamId) override
    {
        note("muteVideo");
        return {};
    }
    RResult unmuteVideo(int streamId) override
    {
        note("unmuteVideo");
        return {};
    }
    // The device belongs to a stream here, but neither half of the pair is remembered.
    // getCurrentDevice with the same streamId does not give the id back.
    RResult setCurrentDevice(int streamId, const std::string &deviceId) override
    {
        note("setCurrentDevice");
        return {};
    }
    RResult getCurrentDevice(int streamId, std::string &deviceId) override
    {
        note("getCurrentDevice");
        return {};
    }
    // Five unnamed numbers with no use in this fake. The override is there so that the class is
    // complete and objects of it can be created.
    RResult reserved(int, int, int, int, int) override
    {
        note("reserved");
        return {};
    }
    // The sink receives no frames and is not held on to. A test that wants to see rendering calls
    // the sink, or the presenter's frame entry, by itself.
    RResult subscribeVideo(uint64_t userId, RRtcRenderSink *sink) override
    {
        note("subscribeVideo");
        return {};
    }
    // One note for the whole list. An empty list, which a presenter might send to clear the
    // screens, cannot be told from a full one.
    RResult setScreens(const std::list<RScreenSetting> &screens) override
    {
        note("setScreens");
        return {};
    }
    RResult getScreensAndModes(std::string &out) override
    {
        note("getScreensAndModes");
        return {};
    }
    RResult screensFinished() override
    {
        note("screensFinished");
        return {};
    }
    RResult setGeometry(const RRtcLayoutInfo &layout) override
    {
        note("setGeometry");
        return {};
    }
    // Two strings with different roles: message goes in and is dropped, while reply is an output
    // that stays as the caller made it. A presenter that parses reply gets its own initial text,
    // often an empty string, so an override should fill it when the answer matters.
    RResult sendLayoutMessage(const std::string &message, std::string &reply) override
    {
        note("sendLayoutMessage");
        return {};
    }
};

} // namespace presenterfakes
