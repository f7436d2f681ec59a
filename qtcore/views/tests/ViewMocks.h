// Made once from the interface headers: a mock per view interface that
// implements every operation, counting calls and answering defaults.
#pragma once

#include "qtcore/views/RIApplicationView.h"
#include "qtcore/views/RIAudientView.h"
#include "qtcore/views/RIAudioSwitchView.h"
#include "qtcore/views/RIAudioView.h"
#include "qtcore/views/RIChatView.h"
#include "qtcore/views/RIDeviceSettingView.h"
#include "qtcore/views/RIHnadupView.h"
#include "qtcore/views/RIInviteView.h"
#include "qtcore/views/RILayoutView.h"
#include "qtcore/views/RIMainRenderView.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIMeetingShareView.h"
#include "qtcore/views/RIModeratorManageView.h"
#include "qtcore/views/RIParticipantView.h"
#include "qtcore/views/RIRealtimesubtitleView.h"
#include "qtcore/views/RIRecordView.h"
#include "qtcore/views/RIRenderView.h"
#include "qtcore/views/RISignView.h"
#include "qtcore/views/RISmallVideoView.h"
#include "qtcore/views/RIStaticspageView.h"
#include "qtcore/views/RIVideoView.h"
#include "qtcore/views/RIVoteView.h"

#include <string>

// What a mock was last asked to do.
struct MockRecorder
{
    // Virtual so that a mock held through a MockRecorder pointer is destroyed completely, its
    // interface part included, when it is deleted through that pointer. The destructors of the
    // mocks below become virtual through this one as well, whatever their interfaces declare.
    virtual ~MockRecorder() = default;
    // Holds the bare method name of the most recent call, without class name, arguments or
    // overload. It starts empty and the next call overwrites it, so rtc_show followed by rtc_hide
    // leaves "rtc_hide" and no trace of the first call.
    std::string last;
    // A total over the methods of one object, not a count per method: three setMicVolume calls and
    // one setMicState call give 4. The mocks only ever raise it, so a test that wants the count
    // for one step saves the value first and subtracts, or writes 0 itself.
    int calls = 0;
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

// This class shows the pattern the later mocks repeat: inherit the interface and the recorder,
// then let each override store its own name, raise the counter and answer with empty braces. The
// code under test gets the object as the interface while the test reads last and calls on it. The
// two bases lie at different addresses, so convert between them with normal casts, not
// reinterpret_cast. Parameters keep their names though the bodies ignore them, hence the silenced
// warning around the classes.
class MockRenderView : public RIRenderView, public MockRecorder
{
public:
    // Empty braces become a null pointer for this return type, so a caller that dereferences the
    // answer must check it first. A test that needs a real object can derive from the mock and
    // override again, but must call this version too if the call should still be recorded.
    QZuvidScreenSignals *screenSignals() override
    {
        last = "screenSignals";
        ++calls;
        return {};
    }
    // Queries are recorded like commands. After rtc_show and then render, last is "render" and
    // calls is 2, so a test that checks last must allow for any getter the code reads after the
    // command of interest.
    Zq::RAbstractRender *render() override
    {
        last = "render";
        ++calls;
        return {};
    }
    // For bool, empty braces mean false, so a caller's branch for a render that is not released
    // externally is the one that runs. The other branch needs a derived mock that answers true.
    bool isExternalReleaseRender() override
    {
        last = "isExternalReleaseRender";
        ++calls;
        return {};
    }
    // The geometry is dropped. A test can tell that rtc_show ran but not with which rectangle; to
    // check x, y, width and height, override it in a derived mock and store them there.
    void rtc_show(int x, int y, int width, int height) override
    {
        last = "rtc_show";
        ++calls;
    }
    void rtc_hide() override
    {
        last = "rtc_hide";
        ++calls;
    }
    // The recorded text repeats the method name letter for letter, so an assertion has to compare
    // with "setScreenTilte" exactly as spelled here. Renaming the method in the interface means
    // changing both the override and its string, and the compiler checks only the first.
    void setScreenTilte(const QString &title) override
    {
        last = "setScreenTilte";
        ++calls;
    }
    // One method covers both directions and the flag is not kept: rtc_hideTitle(true) and
    // rtc_hideTitle(false) leave the same last and each add 1.
    void rtc_hideTitle(bool hide) override
    {
        last = "rtc_hideTitle";
        ++calls;
    }
    void setMarkBtnVisible(bool visible) override
    {
        last = "setMarkBtnVisible";
        ++calls;
    }
    // Repeated updates are not merged. Five calls in a row add 5 while last stays the same, so
    // calls is the value to look at when testing for needless repaints.
    void rtc_update() override
    {
        last = "rtc_update";
        ++calls;
    }
};

// This mock does not build or hold a MockRenderView, so the two are not linked. A test that
// follows the path from the main render view to its render view has to create the inner mock
// itself and return it from a derived class.
class MockMainRenderView : public RIMainRenderView, public MockRecorder
{
public:
    // Returns null on each call and transfers no ownership. Fetching the view twice raises calls
    // by 2, so code that caches the pointer and code that asks again each time give different
    // counts.
    RIRenderView *renderView() override
    {
        last = "renderView";
        ++calls;
        return {};
    }
};

// The show, hide, close and create operations are independent records here. No widget exists
// behind them, so calling hide or close before create is accepted and simply counted.
class MockSmallVideoView : public RISmallVideoView, public MockRecorder
{
public:
    // Nothing is allocated despite the name, so there is nothing to free. Code that asks for four
    // widgets gets four null pointers and leaves calls at 4; if it stores them without a check,
    // the nulls surface later, when they are first used.
    RIRenderView *createSmallVideoWidget() override
    {
        last = "createSmallVideoWidget";
        ++calls;
        return {};
    }
    // The count is neither stored nor compared with the number of createSmallVideoWidget calls.
    // Zero and negative values are recorded like any other.
    void updateRectCout(int count) override
    {
        last = "updateRectCout";
        ++calls;
    }
    void closeSmallVideoWidget() override
    {
        last = "closeSmallVideoWidget";
        ++calls;
    }
    // No visible state is kept. Show then hide and hide then show both end with 2 calls, and only
    // last tells which came second.
    void showSmallVideoWidget() override
    {
        last = "showSmallVideoWidget";
        ++calls;
    }
    void hideSmallVideoWidget() override
    {
        last = "hideSmallVideoWidget";
        ++calls;
    }
};

// None of these operations returns a value, so the mock cannot steer the code under test. A test
// learns about it purely from the recorder.
class MockVideoView : public RIVideoView, public MockRecorder
{
public:
    // Setting the same state twice counts twice, because the mock does not compare with an earlier
    // value. That makes redundant updates visible: an expected total of 1 fails when the code
    // sends the state again.
    void setCameraState(zqview::eCameraState state) override
    {
        last = "setCameraState";
        ++calls;
    }
    // The anchor name arrives by reference and is not copied, so the caller's string may end its
    // life right after the call. Which anchor was asked for cannot be read back.
    void showVideoTip(const std::string &anchorName) override
    {
        last = "showVideoTip";
        ++calls;
    }
    void hideVideoTip() override
    {
        last = "hideVideoTip";
        ++calls;
    }
    void updateVideoTipStyle() override
    {
        last = "updateVideoTipStyle";
        ++calls;
    }
    void hideVideoMenus() override
    {
        last = "hideVideoMenus";
        ++calls;
    }
};

// The interface mixes commands to the audio controls with notices about the meeting, and one
// counter covers both. A step that triggers a mute notice and a state change therefore adds 2,
// even if the test cares about just one of them.
class MockAudioView : public RIAudioView, public MockRecorder
{
public:
    // Recorded separately from updateMicState further down, which takes the same argument type. An
    // assertion on "setMicState" does not match a call to the other, so the test has to know which
    // of the two the code uses.
    void setMicState(zqview::eMicState state) override
    {
        last = "setMicState";
        ++calls;
    }
    // The level is not clamped or stored. Volume reports that come in a series push calls up
    // quickly and replace last, so send them after the checks on other operations or take the
    // count difference around one step.
    void setMicVolume(int level) override
    {
        last = "setMicVolume";
        ++calls;
    }
    void updateAudioDevices() override
    {
        last = "updateAudioDevices";
        ++calls;
    }
    // Several mocks record "onChairTransfer", some with other parameter lists. Each object has its
    // own recorder, so one notice passed to an audio mock and a hand-up mock gives 1 in each, not
    // 2 in either.
    void onChairTransfer(int newChairUserId) override
    {
        last = "onChairTransfer";
        ++calls;
    }
    void onCoHostTransfer() override
    {
        last = "onCoHostTransfer";
        ++calls;
    }
    void onAllUserMuteAudio(bool isMute) override
    {
        last = "onAllUserMuteAudio";
        ++calls;
    }
    void onUserForceMuteAudio(bool isForceMute) override
    {
        last = "onUserForceMuteAudio";
        ++calls;
    }
    void onAllUserHandDown() override
    {
        last = "onAllUserHandDown";
        ++calls;
    }
    // Raising and lowering a hand both come through here, told apart by handUp, and the recorder
    // keeps neither the flag nor the user. Hand up followed by hand down for user 7 looks the same
    // as two different users raising theirs.
    void onUserHandUp(int userId, bool handUp, const std::string &userName) override
    {
        last = "onUserHandUp";
        ++calls;
    }
    void onUserReplyHandUp(int userId, bool agree) override
    {
        last = "onUserReplyHandUp";
        ++calls;
    }
    void onUserMuteAudio(int userId, bool isMute) override
    {
        last = "onUserMuteAudio";
        ++calls;
    }
    void showSpeakerOnly(bool keepState) override
    {
        last = "showSpeakerOnly";
        ++calls;
    }
    void updateMicState(zqview::eMicState state) override
    {
        last = "updateMicState";
        ++calls;
    }
    void updateMicVolume(int level) override
    {
        last = "updateMicVolume";
        ++calls;
    }
    void resetAudioDevices() override
    {
        last = "resetAudioDevices";
        ++calls;
    }
    // Hiding and closing the device menu are two operations with two recorded names. An assertion
    // on "hideAudioDeviceMenu" fails if the code calls closeAudioDeviceMenu instead.
    void hideAudioDeviceMenu() override
    {
        last = "hideAudioDeviceMenu";
        ++calls;
    }
    // The id is not looked up in any device list. An unknown or empty id is recorded just like a
    // valid one, so checks on device ids belong in the code under test or in a derived mock.
    void setCurrentMic(const std::string &deviceId) override
    {
        last = "setCurrentMic";
        ++calls;
    }
    void setCurrentSpeaker(const std::string &deviceId) override
    {
        last = "setCurrentSpeaker";
        ++calls;
    }
    void setDisconnectAudioVisible(bool visible) override
    {
        last = "setDisconnectAudioVisible";
        ++calls;
    }
    void refreshAudioDevices() override
    {
        last = "refreshAudioDevices";
        ++calls;
    }
    void showAudioDeviceMenu(const std::string &anchorName) override
    {
        last = "showAudioDeviceMenu";
        ++calls;
    }
    void closeAudioDeviceMenu() override
    {
        last = "closeAudioDeviceMenu";
        ++calls;
    }
    // Start and end of a roll call leave the same name. A complete one, true and then false, shows
    // as 2 calls with last equal to "onRollCall".
    void onRollCall(bool started) override
    {
        last = "onRollCall";
        ++calls;
    }
    void changeMeetSkin() override
    {
        last = "changeMeetSkin";
        ++calls;
    }
};

// Tip visibility is not modelled: the show and hide operations do not affect what
// isConnectAudioTipVisible answers.
class MockAudioSwitchView : public RIAudioSwitchView, public MockRecorder
{
public:
    void showConnectAudioTip() override
    {
        last = "showConnectAudioTip";
        ++calls;
    }
    void hideConnectAudioTip() override
    {
        last = "hideConnectAudioTip";
        ++calls;
    }
    // Answers false even straight after showConnectAudioTip. Code that shows the tip only when it
    // is not visible will thus show it again on each pass, and the query itself adds to calls as
    // well: query, show, query, show gives 4.
    bool isConnectAudioTipVisible() override
    {
        last = "isConnectAudioTipVisible";
        ++calls;
        return {};
    }
    // No timer is started and showConnectAudioTip is not called later. The call is recorded at
    // once whatever msec is, so tests need no waiting, but the delayed show has to be triggered by
    // the test if it matters.
    void showConnectAudioTipLater(int msec) override
    {
        last = "showConnectAudioTipLater";
        ++calls;
    }
    // Simulates no click: no signal or callback is raised from here, so the effects of a real
    // switch must be produced by the test through other means.
    void clickAudioSwitch() override
    {
        last = "clickAudioSwitch";
        ++calls;
    }
    void hideAudioSwitchTips() override
    {
        last = "hideAudioSwitchTips";
        ++calls;
    }
};

// Ten of these operations have the same signatures as in MockAudioView. Because the classes share
// no base beyond the recorder here, a notice meant for both views has to be delivered to both
// objects and checked on both.
class MockHnadupView : public RIHnadupView, public MockRecorder
{
public:
    void onChairTransfer(int newChairUserId) override
    {
        last = "onChairTransfer";
        ++calls;
    }
    void onCoHostTransfer() override
    {
        last = "onCoHostTransfer";
        ++calls;
    }
    // The state is discarded, so a sequence of states shows as a number of calls. To test the
    // order of states, collect them in a derived mock.
    void setHandupState(zqview::eHnadupState state) override
    {
        last = "setHandupState";
        ++calls;
    }
    void onAllUserMuteAudio(bool isMute) override
    {
        last = "onAllUserMuteAudio";
        ++calls;
    }
    void onUserForceMuteAudio(bool isForceMute) override
    {
        last = "onUserForceMuteAudio";
        ++calls;
    }
    void onAllUserHandDown() override
    {
        last = "onAllUserHandDown";
        ++calls;
    }
    void onUserHandUp(int userId, bool handUp, const std::string &userName) override
    {
        last = "onUserHandUp";
        ++calls;
    }
    void onUserReplyHandUp(int userId, bool agree) override
    {
        last = "onUserReplyHandUp";
        ++calls;
    }
    void onUserMuteAudio(int userId, bool isMute) override
    {
        last = "onUserMuteAudio";
        ++calls;
    }
    // Success and failure end in the same record, and errorReason is not kept. A test for the
    // error path must therefore check something besides last, or override this method to capture
    // both arguments.
    void onHandUpResult(bool success, const std::string &errorReason) override
    {
        last = "onHandUpResult";
        ++calls;
    }
    void onHandDownResult(bool success, const std::string &errorReason) override
    {
        last = "onHandDownResult";
        ++calls;
    }
    void updateMicState(zqview::eMicState state) override
    {
        last = "updateMicState";
        ++calls;
    }
    void onRollCall(bool started) override
    {
        last = "onRollCall";
        ++calls;
    }
};

// The largest of the mocks, covering window pages, video frames, small video, watermarks and
// camera control under one counter. Total counts over a long scenario are fragile here, since one
// more query or refresh shifts them. Check a single step, or override the operation of interest
// and count it on its own.
class MockMainWindowView : public RIMainWindowView, public MockRecorder
{
public:
    // The same render operations as in MockRenderView are implemented again, because this class
    // inherits from its interface and not from that mock. A change to how one of them records has
    // to be repeated in both classes and in MockMeetingShareControlView.
    QZuvidScreenSignals *screenSignals() override
    {
        last = "screenSignals";
        ++calls;
        return {};
    }
    Zq::RAbstractRender *render() override
    {
        last = "render";
        ++calls;
        return {};
    }
    bool isExternalReleaseRender() override
    {
        last = "isExternalReleaseRender";
        ++calls;
        return {};
    }
    void rtc_show(int x, int y, int width, int height) override
    {
        last = "rtc_show";
        ++calls;
    }
    void rtc_hide() override
    {
        last = "rtc_hide";
        ++calls;
    }
    void setScreenTilte(const QString &title) override
    {
        last = "setScreenTilte";
        ++calls;
    }
    void rtc_hideTitle(bool hide) override
    {
        last = "rtc_hideTitle";
        ++calls;
    }
    void setMarkBtnVisible(bool visible) override
    {
        last = "setMarkBtnVisible";
        ++calls;
    }
    void rtc_update() override
    {
        last = "rtc_update";
        ++calls;
    }
    // Page and room state are both dropped, and no current page is kept. Moving on with
    // showMainPage afterwards changes last but proves nothing about which transition page was
    // asked for.
    void showTransitionPage(RIMainWindowView::ePageType page, rudvane::eRoomState state) override
    {
        last = "showTransitionPage";
        ++calls;
    }
    // Two string parameters of the same type follow each other, so a caller that swaps them still
    // compiles and leaves the same record. Capture them in a derived mock if their order matters.
    void showMainPage(const std::string &first, const std::string &second, bool flag) override
    {
        last = "showMainPage";
        ++calls;
    }
    // The pointer is not stored, dereferenced or deleted. Ownership stays with the caller, null is
    // accepted, and a MockSmallVideoView passed in records nothing from this call.
    void initSmallVideoWidget(RISmallVideoView *smallVideo) override
    {
        last = "initSmallVideoWidget";
        ++calls;
    }
    void updateSmallVideoVisibleState() override
    {
        last = "updateSmallVideoVisibleState";
        ++calls;
    }
    void updateNetWorkState(rudvane::RNetWorkQuality quality) override
    {
        last = "updateNetWorkState";
        ++calls;
    }
    // Connection changes are not tied to showReconnectWidget: this mock does not show that widget
    // by itself. If the code should do so after a failover state, the test must see the separate
    // call.
    void updateReconnectState(rudvane::eFailoverState state, bool flag) override
    {
        last = "updateReconnectState";
        ++calls;
    }
    void showLeaveWidget(bool byQuitRequest) override
    {
        last = "showLeaveWidget";
        ++calls;
    }
    void updateLockState(bool locked) override
    {
        last = "updateLockState";
        ++calls;
    }
    void updateLiveState(bool live) override
    {
        last = "updateLiveState";
        ++calls;
    }
    void updateMeetingInfoState(bool state) override
    {
        last = "updateMeetingInfoState";
        ++calls;
    }
    void updateRecordState(bool recording) override
    {
        last = "updateRecordState";
        ++calls;
    }
    void updateWebsocketErrorVisible(bool visible) override
    {
        last = "updateWebsocketErrorVisible";
        ++calls;
    }
    void updateAnnotationMarkStatus(bool allowed) override
    {
        last = "updateAnnotationMarkStatus";
        ++calls;
    }
    // The index comes by const reference to match the interface. The override keyword makes the
    // compiler reject a version that takes plain int, so keep the parameter types in step with the
    // header.
    void updateShareRenderRectIdex(const int &rectIndex) override
    {
        last = "updateShareRenderRectIdex";
        ++calls;
    }
    void stopWatchMark(rudvane::eShareState state) override
    {
        last = "stopWatchMark";
        ++calls;
    }
    void enterWaitGroup(const std::string &groupName, const std::string &conferenceId) override
    {
        last = "enterWaitGroup";
        ++calls;
    }
    void resetUi() override
    {
        last = "resetUi";
        ++calls;
    }
    // The name is also the beginning of "showShowTipWidgetDependMain". Compare the whole string,
    // since a check for a prefix would accept the other operation too.
    void showShowTipWidget(const std::string &text) override
    {
        last = "showShowTipWidget";
        ++calls;
    }
    void showShowTipWidgetDependMain(const std::string &text) override
    {
        last = "showShowTipWidgetDependMain";
        ++calls;
    }
    void hideTipWidget() override
    {
        last = "hideTipWidget";
        ++calls;
    }
    void hideMainWidget(bool alsoHideWindow) override
    {
        last = "hideMainWidget";
        ++calls;
    }
    // False on each call, so code sees a window that is not full screen, whatever was shown or
    // resized before.
    bool isMainWidgetFullScreen() override
    {
        last = "isMainWidgetFullScreen";
        ++calls;
        return {};
    }
    // Clears nothing in the recorder: last becomes "resetData" and calls goes up by one. It is a
    // view operation under test, not a way to bring the mock back to its starting state.
    void resetData(bool alsoResetSize) override
    {
        last = "resetData";
        ++calls;
    }
    // The menu is passed by non-const reference, but the mock neither fills nor changes it. After
    // the call the caller finds the same entries as before, and no choice by a user is simulated.
    void showContextMenu(QPoint position, rudvane::LurmontMenu &menu, bool fromSmallWindow) override
    {
        last = "showContextMenu";
        ++calls;
    }
    void hideContextMenu() override
    {
        last = "hideContextMenu";
        ++calls;
    }
    // The callback is neither called nor stored, so the answer does not arrive and code that waits
    // for it stays where it is. To test acceptance or refusal, override this in a derived mock and
    // call answer(true) or answer(false) there, or keep a copy to call later.
    void showChairTransfterTipInWaitArea(const std::function<void(bool)> &answer) override
    {
        last = "showChairTransfterTipInWaitArea";
        ++calls;
    }
    // As with the wait-area tip, the callback is left uncalled. It takes no argument, so what a
    // test can compare is confirmation against no confirmation at all.
    void showChairTransfterTipToMobile(const std::function<void()> &confirm) override
    {
        last = "showChairTransfterTipToMobile";
        ++calls;
    }
    // Takes three user ids and two flags here, while the audio mock's operation of the same name
    // takes one id. The recorded string is identical, so it does not show which ids were passed or
    // in which order.
    void onChairTransfer(int newChairId, int previousChairId, int localUserId, bool first,
                         bool second) override
    {
        last = "onChairTransfer";
        ++calls;
    }
    void onCoHostTransfer(bool first, bool second) override
    {
        last = "onCoHostTransfer";
        ++calls;
    }
    // The plane pointers are not read, so a test may pass null or short buffers with any width and
    // height. Frames count like other calls: 30 of them add 30 and overwrite last, which hides a
    // command sent just before the stream.
    void renderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                     int width, int height) override
    {
        last = "renderFrame";
        ++calls;
    }
    // Recorded under its own name, so a test can tell audience frames from main frames while both
    // arrive. With the two interleaved, last shows just the newest, and calls holds their sum.
    void audienceRenderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                             int width, int height) override
    {
        last = "audienceRenderFrame";
        ++calls;
    }
    void setIsAudience(const bool &audience) override
    {
        last = "setIsAudience";
        ++calls;
    }
    void clearSmallWidget() override
    {
        last = "clearSmallWidget";
        ++calls;
    }
    void setAudientWaitPageText(zqview::eAudientToGuestState state) override
    {
        last = "setAudientWaitPageText";
        ++calls;
    }
    // Showing and withdrawing a request share this entry, since show is not recorded. The member
    // is passed by reference and not copied.
    void audientApplyToGuest(const rudvane::RAudientInfo &member, bool show) override
    {
        last = "audientApplyToGuest";
        ++calls;
    }
    // The name is passed by value as the interface demands, so the caller's string is copied or
    // moved into the parameter and destroyed when the call ends.
    void setsmallVideoWidgetSpeakerName(std::string name) override
    {
        last = "setsmallVideoWidgetSpeakerName";
        ++calls;
    }
    void setVoiceWgtSpeakerName(bool visible, std::string name) override
    {
        last = "setVoiceWgtSpeakerName";
        ++calls;
    }
    void updateLocalStyleState(zqview::eMainTopBarState state) override
    {
        last = "updateLocalStyleState";
        ++calls;
    }
    void updateScreenShareConfigConfirm(const rudvane::RScreenConfig &config) override
    {
        last = "updateScreenShareConfigConfirm";
        ++calls;
    }
    void updateScreenShareWaterMark(bool on) override
    {
        last = "updateScreenShareWaterMark";
        ++calls;
    }
    void startMeetingIsShowShareWaterMark() override
    {
        last = "startMeetingIsShowShareWaterMark";
        ++calls;
    }
    void showSubTitleSettingWidget() override
    {
        last = "showSubTitleSettingWidget";
        ++calls;
    }
    void showReconnectWidget() override
    {
        last = "showReconnectWidget";
        ++calls;
    }
    void onRoomSubtitleStartConfirm(const rudvane::RSubtitleInfo &info) override
    {
        last = "onRoomSubtitleStartConfirm";
        ++calls;
    }
    void onRoomSubtitleStopConfirm() override
    {
        last = "onRoomSubtitleStopConfirm";
        ++calls;
    }
    void onReplyStartShare() override
    {
        last = "onReplyStartShare";
        ++calls;
    }
    void onReplyStopShare() override
    {
        last = "onReplyStopShare";
        ++calls;
    }
    // Returns an RRect initialised from empty braces, so its contents follow from that type's own
    // defaults. It does not reflect sizes given earlier to rtc_show; code that divides by a width
    // or height from it needs a derived mock with a usable size.
    RRect getRenderRect() override
    {
        last = "getRenderRect";
        ++calls;
        return {};
    }
    // Independent of getRenderRect, though both give an equally initialised value. Code that
    // compares the two rectangles cannot see a difference between them here.
    RRect getAudienceRenderRect() override
    {
        last = "getAudienceRenderRect";
        ++calls;
        return {};
    }
    // Differs from hideWaterMarkWidget by its ending alone, and the recorder treats the two as
    // unrelated names. Copy the exact string when asserting on either.
    void hideWaterMarkWgt() override
    {
        last = "hideWaterMarkWgt";
        ++calls;
    }
    void hideWaterMarkWidget() override
    {
        last = "hideWaterMarkWidget";
        ++calls;
    }
    void showVideoWaterMarkWgtByConf() override
    {
        last = "showVideoWaterMarkWgtByConf";
        ++calls;
    }
    void hideVideoWaterMarkWgt() override
    {
        last = "hideVideoWaterMarkWgt";
        ++calls;
    }
    // False even after hideMainWidget or rtc_hide, because no window state is kept. Paths for a
    // minimised window need a derived mock that answers true.
    bool isMinimizedWdg() override
    {
        last = "isMinimizedWdg";
        ++calls;
        return {};
    }
    void setIsCallWait(bool callWait) override
    {
        last = "setIsCallWait";
        ++calls;
    }
    void setMinizedshowVideoWaterMarkwgt(const bool &show) override
    {
        last = "setMinizedshowVideoWaterMarkwgt";
        ++calls;
    }
    void setIsEncrypted(bool encrypted) override
    {
        last = "setIsEncrypted";
        ++calls;
    }
    void hideAllHomePageWidget() override
    {
        last = "hideAllHomePageWidget";
        ++calls;
    }
    void showEnterPwdWidget() override
    {
        last = "showEnterPwdWidget";
        ++calls;
    }
    void hideEnterPwdWidget() override
    {
        last = "hideEnterPwdWidget";
        ++calls;
    }
    // The position is not remembered, so resetSmallVideoWidgetPos has nothing to restore. A test
    // sees the order of the two calls through last and no coordinates.
    void setSmallVideoWidgetRect(int x, int y, int width, int height) override
    {
        last = "setSmallVideoWidgetRect";
        ++calls;
    }
    void setUserSpeakisVisible(bool visible) override
    {
        last = "setUserSpeakisVisible";
        ++calls;
    }
    void hideMainLeaveWidget() override
    {
        last = "hideMainLeaveWidget";
        ++calls;
    }
    void showShowRoomModeTipWidget(rudvane::eRoomMode mode) override
    {
        last = "showShowRoomModeTipWidget";
        ++calls;
    }
    void showShowWaitAreaStateChangedTipWidget(const rudvane::RWaitAreaState &state) override
    {
        last = "showShowWaitAreaStateChangedTipWidget";
        ++calls;
    }
    void rActivateWindow() override
    {
        last = "rActivateWindow";
        ++calls;
    }
    void setLeaveWidgetVisble(bool visible) override
    {
        last = "setLeaveWidgetVisble";
        ++calls;
    }
    void raiseAllCompHomePageWidget() override
    {
        last = "raiseAllCompHomePageWidget";
        ++calls;
    }
    // The reference is not const, so the interface lets a view change the structure; this mock
    // leaves it untouched. Code that expects values to be written back finds its own input.
    void updateVideoWaterMarkInfo(rudvane::RVideoWaterMarkInfo &info) override
    {
        last = "updateVideoWaterMarkInfo";
        ++calls;
    }
    void setCurrentStateResiveShare(bool receivingShare) override
    {
        last = "setCurrentStateResiveShare";
        ++calls;
    }
    // The stream name is not used as a key. Showing stream A and hiding stream B count as 2 calls
    // without a link to either stream.
    void setAudienceDisplay(const std::string &stream, bool visible) override
    {
        last = "setAudienceDisplay";
        ++calls;
    }
    void updateCasStreamState(const std::string &stream) override
    {
        last = "updateCasStreamState";
        ++calls;
    }
    // resetSmallVideoWidgetPosEx records a name of its own, so this string does not stand for both
    // operations. Neither of them calls the other here.
    void resetSmallVideoWidgetPos() override
    {
        last = "resetSmallVideoWidgetPos";
        ++calls;
    }
    void resetSmallVideoWidgetPosEx() override
    {
        last = "resetSmallVideoWidgetPosEx";
        ++calls;
    }
    // The answer belongs in the reference parameter, and the mock does not write to it. If the
    // caller sets the variable to true first, it is still true afterwards; if it was never
    // initialised, reading it is undefined behaviour. Give it a definite value before the call,
    // which then acts as the mock's answer.
    void getCurrentIsAudientPage(bool &audientPage) override
    {
        last = "getCurrentIsAudientPage";
        ++calls;
    }
    void shareRectChanged() override
    {
        last = "shareRectChanged";
        ++calls;
    }
    void rShow() override
    {
        last = "rShow";
        ++calls;
    }
    void updateshowLoadorMainWidget(QString text, bool flag) override
    {
        last = "updateshowLoadorMainWidget";
        ++calls;
    }
    void setControBarVisible(bool visible) override
    {
        last = "setControBarVisible";
        ++calls;
    }
    void updateSmallVideoWidgetTopMost() override
    {
        last = "updateSmallVideoWidgetTopMost";
        ++calls;
    }
    void updateShareMarkName() override
    {
        last = "updateShareMarkName";
        ++calls;
    }
    void hideMark() override
    {
        last = "hideMark";
        ++calls;
    }
    // Connecting and disconnecting are not paired. A second onConnectAudio without
    // onDisconnectAudio in between is accepted, so a test for correct pairing has to watch last
    // after each step.
    void onConnectAudio(bool muted) override
    {
        last = "onConnectAudio";
        ++calls;
    }
    void onDisconnectAudio() override
    {
        last = "onDisconnectAudio";
        ++calls;
    }
    void setSmallVideoWidgetInit(bool init) override
    {
        last = "setSmallVideoWidgetInit";
        ++calls;
    }
    void updateMeetingRemindInfo(rudvane::PelmarkRemindInfo info) override
    {
        last = "updateMeetingRemindInfo";
        ++calls;
    }
    // Requester and operation are dropped, so a request, a release or a movement command all look
    // alike in the recorder. It also has no effect on getCurPtzCtrUserId.
    void onUserVideoControlConfirm(unsigned long long requester,
                                   rudvane::eRVideoCtrlOp operation) override
    {
        last = "onUserVideoControlConfirm";
        ++calls;
    }
    void onUserVideoControlApplyConfirm(unsigned long long userId, bool approved) override
    {
        last = "onUserVideoControlApplyConfirm";
        ++calls;
    }
    void setCtrPTZCarmeraVisible(unsigned long long userId, bool visible) override
    {
        last = "setCtrPTZCarmeraVisible";
        ++calls;
    }
    void userVideoStateUpdate(unsigned long long userId, rudvane::eRDevSate state) override
    {
        last = "userVideoStateUpdate";
        ++calls;
    }
    void showCtrPTZAbnormalTip(int reason, unsigned long long userId) override
    {
        last = "showCtrPTZAbnormalTip";
        ++calls;
    }
    // The result is taken by value and not examined, so success and failure are recorded alike.
    // MockParticipantView has an operation with the same signature and counts its own calls.
    void reqVideoCtrResult(unsigned long long userId, int operation,
                           rudvane::RResult result) override
    {
        last = "reqVideoCtrResult";
        ++calls;
    }
    void hideSubTitleWidget() override
    {
        last = "hideSubTitleWidget";
        ++calls;
    }
    // Empty braces give 0 for this integer type. It stays 0 after setCtrPTZCarmeraVisible or a
    // video control notice, so code that compares it with a real user id finds no match, while a
    // test that uses 0 as a user id gets one by accident.
    unsigned long long getCurPtzCtrUserId() override
    {
        last = "getCurPtzCtrUserId";
        ++calls;
        return {};
    }
    void setChangeMeetSkin() override
    {
        last = "setChangeMeetSkin";
        ++calls;
    }
};

// Sharing, marking and the control bar's buttons are recorded without any share state behind them.
// Calls that make sense only during a share, such as updateMarkRect, are accepted before
// startShare and after stopShare, so the mock does not enforce the order.
class MockMeetingShareControlView : public RIMeetingShareControlView, public MockRecorder
{
public:
    QZuvidScreenSignals *screenSignals() override
    {
        last = "screenSignals";
        ++calls;
        return {};
    }
    Zq::RAbstractRender *render() override
    {
        last = "render";
        ++calls;
        return {};
    }
    bool isExternalReleaseRender() override
    {
        last = "isExternalReleaseRender";
        ++calls;
        return {};
    }
    void rtc_show(int x, int y, int width, int height) override
    {
        last = "rtc_show";
        ++calls;
    }
    void rtc_hide() override
    {
        last = "rtc_hide";
        ++calls;
    }
    void setScreenTilte(const QString &title) override
    {
        last = "setScreenTilte";
        ++calls;
    }
    void rtc_hideTitle(bool hide) override
    {
        last = "rtc_hideTitle";
        ++calls;
    }
    void setMarkBtnVisible(bool visible) override
    {
        last = "setMarkBtnVisible";
        ++calls;
    }
    void rtc_update() override
    {
        last = "rtc_update";
        ++calls;
    }
    // The stream id is taken by reference and not saved, so stopShare cannot be matched with the
    // share it ends. Starting twice in a row shows up as 2 calls.
    void startShare(bool fluency, const unsigned long long &shareStreamId,
                    const std::string &shareName) override
    {
        last = "startShare";
        ++calls;
    }
    void shareError() override
    {
        last = "shareError";
        ++calls;
    }
    void stopShare() override
    {
        last = "stopShare";
        ++calls;
    }
    // Does not forward to stopShare. When the code reaches the view through this operation, last
    // reads "slot_stop_share", and a test that waits for "stopShare" sees nothing.
    void slot_stop_share() override
    {
        last = "slot_stop_share";
        ++calls;
    }
    void updateAudioState(const zqview::eMicState &state) override
    {
        last = "updateAudioState";
        ++calls;
    }
    // The name extends "updateAudioState", the operation just above it. Match the full text, or
    // level reports will be taken for state changes.
    void updateAudioStateLevel(const int &level) override
    {
        last = "updateAudioStateLevel";
        ++calls;
    }
    void updateVideoState(const zqview::eCameraState &state) override
    {
        last = "updateVideoState";
        ++calls;
    }
    // The rectangle, user and mark type are not kept, and no mark is opened. The later
    // updateMarkRect, closeMark and shareStopMark calls stand on their own.
    void beginMark(const rudvane::RtcRect &rect, const unsigned long long &userId,
                   int markType) override
    {
        last = "beginMark";
        ++calls;
    }
    // With stop set to true this carries the end of an update, yet the record is the same as for a
    // move. Ten moves and one stop give 11 calls with one name.
    void updateMarkRect(const rudvane::RtcRect &rect, bool stop) override
    {
        last = "updateMarkRect";
        ++calls;
    }
    void setShareUserId(const unsigned long long &userId) override
    {
        last = "setShareUserId";
        ++calls;
    }
    void updateOtherMark(const rudvane::RAnnotationInfo &info) override
    {
        last = "updateOtherMark";
        ++calls;
    }
    void updateNotReadMessage(bool unread) override
    {
        last = "updateNotReadMessage";
        ++calls;
    }
    // Stores no request and starts no timer. Two users applying in turn leave 2 calls, and the
    // name of the second does not replace anything.
    void otherApplyShare(int userId, const std::string &name) override
    {
        last = "otherApplyShare";
        ++calls;
    }
    void stopOtherApplyTimer() override
    {
        last = "stopOtherApplyTimer";
        ++calls;
    }
    void setAttendeeCount(const int &count) override
    {
        last = "setAttendeeCount";
        ++calls;
    }
    void hideAllWidget() override
    {
        last = "hideAllWidget";
        ++calls;
    }
    void resetData() override
    {
        last = "resetData";
        ++calls;
    }
    void setApplySpeechBtnState(bool handUp) override
    {
        last = "setApplySpeechBtnState";
        ++calls;
    }
    void setConfId(const std::string &conferenceId) override
    {
        last = "setConfId";
        ++calls;
    }
    void setWebsocketErrorVisible(bool visible) override
    {
        last = "setWebsocketErrorVisible";
        ++calls;
    }
    // No countdown runs and nothing is called when the seconds are over. Zero or a negative number
    // is recorded as well, and the test itself has to trigger whatever should follow the
    // countdown.
    void startShareCountdown(int seconds) override
    {
        last = "startShareCountdown";
        ++calls;
    }
    void showShareCountdown() override
    {
        last = "showShareCountdown";
        ++calls;
    }
    void hideShareCountdown() override
    {
        last = "hideShareCountdown";
        ++calls;
    }
    void onStopMarkClicked() override
    {
        last = "onStopMarkClicked";
        ++calls;
    }
    void updateHnadupStyle(zqview::eHnadupState state) override
    {
        last = "updateHnadupStyle";
        ++calls;
    }
    void setApplySpeechBtnVisible(bool visible) override
    {
        last = "setApplySpeechBtnVisible";
        ++calls;
    }
    void setInviteBtnVisible(bool visible) override
    {
        last = "setInviteBtnVisible";
        ++calls;
    }
    void setAudioBtnVisible(bool visible) override
    {
        last = "setAudioBtnVisible";
        ++calls;
    }
    void setDisconnectAudioBtnVisible(bool visible) override
    {
        last = "setDisconnectAudioBtnVisible";
        ++calls;
    }
    void setAudioMoreBtnVisible(bool visible) override
    {
        last = "setAudioMoreBtnVisible";
        ++calls;
    }
    void setRecordBtnVisible(bool visible) override
    {
        last = "setRecordBtnVisible";
        ++calls;
    }
    void updateShareControlBarSty() override
    {
        last = "updateShareControlBarSty";
        ++calls;
    }
    void closeShareWidget() override
    {
        last = "closeShareWidget";
        ++calls;
    }
    void setHideShareWidget(bool visible) override
    {
        last = "setHideShareWidget";
        ++calls;
    }
    void noticeNoOutPutDeviceAudio() override
    {
        last = "noticeNoOutPutDeviceAudio";
        ++calls;
    }
    void hideShareMarkControl(bool hide) override
    {
        last = "hideShareMarkControl";
        ++calls;
    }
    // Says nothing about whether the mark was withdrawn, since the flag is dropped. It is a
    // different record from closeMark and from onStopMarkClicked, so a test can still tell which
    // of the three ways was taken.
    void shareStopMark(bool withdrawn) override
    {
        last = "shareStopMark";
        ++calls;
    }
    void showSpeicalTip(bool unused) override
    {
        last = "showSpeicalTip";
        ++calls;
    }
    // Answers false even after otherApplyShare, so code that looks for a waiting request behaves
    // as if none had come in. Override it to return true to reach the other path.
    bool hasShareApply() override
    {
        last = "hasShareApply";
        ++calls;
        return {};
    }
    void setScreenResolution(int width, int height) override
    {
        last = "setScreenResolution";
        ++calls;
    }
    void setShareRect(int width, int height) override
    {
        last = "setShareRect";
        ++calls;
    }
    // The item type is nested in this view's interface, and MockModeratorManageView takes it as
    // well. Changing that enumeration therefore touches both mocks. Neither the item nor the flag
    // is recorded.
    void updateShareMorebarWidget(RIMeetingShareControlView::eMeetingShareControlViewState item,
                                  bool flag) override
    {
        last = "updateShareMorebarWidget";
        ++calls;
    }
    void updateShareMoreMenu() override
    {
        last = "updateShareMoreMenu";
        ++calls;
    }
    void hideShareMoreMenu() override
    {
        last = "hideShareMoreMenu";
        ++calls;
    }
    // Despite the name, the recorder is not cleared: after startShare and clear, last is "clear"
    // and calls is 2.
    void clear() override
    {
        last = "clear";
        ++calls;
    }
    void setIsShareMainScreen(bool mainScreen) override
    {
        last = "setIsShareMainScreen";
        ++calls;
    }
    void setsignstate(const bool &waiting) override
    {
        last = "setsignstate";
        ++calls;
    }
    void setAudioMoreEnable(bool enable) override
    {
        last = "setAudioMoreEnable";
        ++calls;
    }
    void setVideoMoreEnable(bool enable) override
    {
        last = "setVideoMoreEnable";
        ++calls;
    }
    void closeMark() override
    {
        last = "closeMark";
        ++calls;
    }
    void setChangeMeetSkin() override
    {
        last = "setChangeMeetSkin";
        ++calls;
    }
    // Stays false between startShare and stopShare. Code that guards stopShare with this query
    // will skip it, so last ends as "isShareing" and no "stopShare" shows up; a derived mock has
    // to answer true to test stopping.
    bool isShareing() override
    {
        last = "isShareing";
        ++calls;
        return {};
    }
    void updateRoomReConnectConfirm(rudvane::eFailoverState state) override
    {
        last = "updateRoomReConnectConfirm";
        ++calls;
    }
};

// Media playback, the request window and the share settings are recorded side by side. Two of the
// three values it can return are bool and the third is a widget pointer, and they answer false and
// null whatever was called before.
class MockMeetingShareView : public RIMeetingShareView, public MockRecorder
{
public:
    void hideShareWidgets() override
    {
        last = "hideShareWidgets";
        ++calls;
    }
    void hideShareSettingsMenu() override
    {
        last = "hideShareSettingsMenu";
        ++calls;
    }
    void resetApplyShareWidget() override
    {
        last = "resetApplyShareWidget";
        ++calls;
    }
    void updateScreenShareConfigConfirm(const rudvane::RScreenConfig &config) override
    {
        last = "updateScreenShareConfigConfirm";
        ++calls;
    }
    void upRoomDetailInfo() override
    {
        last = "upRoomDetailInfo";
        ++calls;
    }
    void onChairTransfer(int masterId) override
    {
        last = "onChairTransfer";
        ++calls;
    }
    void onCoHostChanged() override
    {
        last = "onCoHostChanged";
        ++calls;
    }
    void refreshShareState() override
    {
        last = "refreshShareState";
        ++calls;
    }
    void hideApplyShareWidget() override
    {
        last = "hideApplyShareWidget";
        ++calls;
    }
    // False even after setShareMediaPlaying(true) or startPlayShareMedia, so code that checks for
    // running media before it pauses or closes it takes the path without media.
    bool isShareMediaActive() override
    {
        last = "isShareMediaActive";
        ++calls;
        return {};
    }
    void setShareMediaPlaying(bool play) override
    {
        last = "setShareMediaPlaying";
        ++calls;
    }
    void closeShareMedia() override
    {
        last = "closeShareMedia";
        ++calls;
    }
    void noticeNoOutPutDeviceAudio() override
    {
        last = "noticeNoOutPutDeviceAudio";
        ++calls;
    }
    // The buffer is not written to, although the parameter is a writable pointer. With a buffer of
    // 960 bytes, those 960 bytes stay as the caller left them, so fill it before the call if the
    // test reads it afterwards. Neither the pointer nor the size is checked.
    void onNeedAudioData(char *audioData, int sizeInBytes) override
    {
        last = "onNeedAudioData";
        ++calls;
    }
    // Returns null, so there is no widget to embed, resize or give a parent. Code that lays out
    // the player must allow for a missing widget when run with this mock.
    QWidget *getPlayShareMedia() override
    {
        last = "getPlayShareMedia";
        ++calls;
        return {};
    }
    void showShareLimitWidget(bool visible) override
    {
        last = "showShareLimitWidget";
        ++calls;
    }
    void showShareMinApp() override
    {
        last = "showShareMinApp";
        ++calls;
    }
    // False here tells the caller that playback did not start. The default therefore exercises the
    // refusal path, and the path after a successful start needs a derived mock that returns true.
    bool startPlayShareMedia() override
    {
        last = "startPlayShareMedia";
        ++calls;
        return {};
    }
    void showApplyShareWidget() override
    {
        last = "showApplyShareWidget";
        ++calls;
    }
    void setChangeMeetSkin() override
    {
        last = "setChangeMeetSkin";
        ++calls;
    }
};

// No list of participants is kept. Adding, removing and renaming are accepted for ids that were
// never added, so consistency between these calls has to be tested with a derived mock that keeps
// its own list.
class MockParticipantView : public RIParticipantView, public MockRecorder
{
public:
    // One call stands for the whole list: an empty list and a list of fifty users both add 1. The
    // three ids that follow are plain ints, so swapping the local, chair and focus user goes
    // unnoticed.
    void setUserList(const std::list<rudvane::RUserInfo> &users, int localUserId, int chairUserId,
                     int focusUserId) override
    {
        last = "setUserList";
        ++calls;
    }
    // Adding the same user twice is not rejected or merged and gives 2 calls. Use the count to
    // show that the code filters duplicates itself.
    void addUser(const rudvane::RUserInfo &user, int localUserId, int chairUserId,
                 int focusUserId) override
    {
        last = "addUser";
        ++calls;
    }
    void onUserLeave(const rudvane::RUserInfo &user) override
    {
        last = "onUserLeave";
        ++calls;
    }
    void updateUserAudioState(int userId, rudvane::eRDevSate state) override
    {
        last = "updateUserAudioState";
        ++calls;
    }
    // Levels for all users end in the same entry. Reports for three users add 3, and the record
    // does not say whose level came last.
    void updateUserAudioVolume(int userId, int level) override
    {
        last = "updateUserAudioVolume";
        ++calls;
    }
    void userVideoStateUpdate(int userId, rudvane::eRDevSate state) override
    {
        last = "userVideoStateUpdate";
        ++calls;
    }
    void setReconnectState(int failoverState) override
    {
        last = "setReconnectState";
        ++calls;
    }
    void showAttendeeWidget() override
    {
        last = "showAttendeeWidget";
        ++calls;
    }
    void onAllUserMuteAudio(bool muted) override
    {
        last = "onAllUserMuteAudio";
        ++calls;
    }
    void onUserForceMuteAudio(bool forced) override
    {
        last = "onUserForceMuteAudio";
        ++calls;
    }
    // Three flags in a row are easy to mix up, and the mock cannot help: (true, false, true) and
    // (false, true, true) leave the same record. Store them in a derived mock to check the order.
    void setCallWaiteState(bool waitAreaEnabled, bool localIsChair, bool seminarRoom) override
    {
        last = "setCallWaiteState";
        ++calls;
    }
    void onUserHandUp(int userId, bool handUp, const std::string &userName) override
    {
        last = "onUserHandUp";
        ++calls;
    }
    // The list is a non-const reference but comes back unchanged, with the same elements in the
    // same order.
    void setWaitAreaUserList(std::list<rudvane::RUserInfo> &users) override
    {
        last = "setWaitAreaUserList";
        ++calls;
    }
    void onAllUserHandDown() override
    {
        last = "onAllUserHandDown";
        ++calls;
    }
    void onUserReplyHandUp(int userId, bool agree) override
    {
        last = "onUserReplyHandUp";
        ++calls;
    }
    void onUserMuteAudio(int userId, bool muted) override
    {
        last = "onUserMuteAudio";
        ++calls;
    }
    // MockModeratorManageView has an operation of the same name and signature. The string alone
    // does not tell the views apart, so put the object in the failure message of an assertion.
    void reservedOperation(bool flag) override
    {
        last = "reservedOperation";
        ++calls;
    }
    void onAllMuteAudioResult(bool success) override
    {
        last = "onAllMuteAudioResult";
        ++calls;
    }
    void onForceMuteAudioResult(bool success, const std::string &error) override
    {
        last = "onForceMuteAudioResult";
        ++calls;
    }
    // Differs from "onForceMuteAudioResult" by two letters in the middle. Results for muting and
    // for lifting the mute are thus separate entries, unlike success and error, which are not told
    // apart.
    void onForceUnMuteAudioResult(bool success, const std::string &error) override
    {
        last = "onForceUnMuteAudioResult";
        ++calls;
    }
    void onHandUpResult(bool success, const std::string &error) override
    {
        last = "onHandUpResult";
        ++calls;
    }
    void onHandDownResult(bool success, const std::string &error) override
    {
        last = "onHandDownResult";
        ++calls;
    }
    // Two flags with different meanings stand next to each other: agree is the reply to the raised
    // hand, success tells whether sending it worked. A refusal that was delivered is (false,
    // true), and the recorder cannot tell it from (true, false).
    void onReplyHandUpResult(int userId, bool agree, bool success,
                             const std::string &error) override
    {
        last = "onReplyHandUpResult";
        ++calls;
    }
    void setRoomDetailInfo(const rudvane::RRoomDetailInfo &detail) override
    {
        last = "setRoomDetailInfo";
        ++calls;
    }
    void setRoomInfo(const rudvane::RRoomInfo &info) override
    {
        last = "setRoomInfo";
        ++calls;
    }
    void onDialInviteResult(bool success, int errorCode, const QString &error) override
    {
        last = "onDialInviteResult";
        ++calls;
    }
    void onChairTransfer(int newChairId, int oldChairId) override
    {
        last = "onChairTransfer";
        ++calls;
    }
    void onLockFocusVideo(const rudvane::RUserVideoInfo &video, bool locked) override
    {
        last = "onLockFocusVideo";
        ++calls;
    }
    void onUserNameChanged(int userId, std::string userName) override
    {
        last = "onUserNameChanged";
        ++calls;
    }
    // User ids are unsigned 64-bit here but int in operations such as removeUserById. The override
    // must keep the width the interface declares; with int it would not compile, as no matching
    // base method exists.
    void onSelectUserVideo(unsigned long long userId, int streamId, bool selected) override
    {
        last = "onSelectUserVideo";
        ++calls;
    }
    void removeWaitAreaUser(int userId) override
    {
        last = "removeWaitAreaUser";
        ++calls;
    }
    void removeUserById(int userId) override
    {
        last = "removeUserById";
        ++calls;
    }
    void showTip(const std::string &text) override
    {
        last = "showTip";
        ++calls;
    }
    void setAttendeeCount(const int &count) override
    {
        last = "setAttendeeCount";
        ++calls;
    }
    void hideAttendeeWidgets() override
    {
        last = "hideAttendeeWidgets";
        ++calls;
    }
    void resetAttendeeWidget() override
    {
        last = "resetAttendeeWidget";
        ++calls;
    }
    void setAudientList(std::list<rudvane::RAudientInfo> &audience) override
    {
        last = "setAudientList";
        ++calls;
    }
    void addAudient(const rudvane::RAudientInfo &member) override
    {
        last = "addAudient";
        ++calls;
    }
    void removeAudient(const rudvane::RAudientInfo &member) override
    {
        last = "removeAudient";
        ++calls;
    }
    void updateAudientHandUp(const int &userId, bool handUp) override
    {
        last = "updateAudientHandUp";
        ++calls;
    }
    void updateMicState(zqview::eMicState state) override
    {
        last = "updateMicState";
        ++calls;
    }
    void hideHandUpTip(int userId) override
    {
        last = "hideHandUpTip";
        ++calls;
    }
    void refreshAttendeeList() override
    {
        last = "refreshAttendeeList";
        ++calls;
    }
    // The change information is passed by value, so a copy is made even though the mock ignores
    // it. No user entry is updated from it.
    void onSameUserInRoomInfoChange(int userId, rudvane::RSameUserChangeInfo info) override
    {
        last = "onSameUserInRoomInfoChange";
        ++calls;
    }
    void showMeetingLinkCopiedTip() override
    {
        last = "showMeetingLinkCopiedTip";
        ++calls;
    }
    void excludeAttendeeWidgetFromShare() override
    {
        last = "excludeAttendeeWidgetFromShare";
        ++calls;
    }
    void closeAttendeeDialog() override
    {
        last = "closeAttendeeDialog";
        ++calls;
    }
    // The dictionary list is copied into the parameter and discarded at the end of the call, so
    // later changes to the caller's list have no bearing on the mock.
    void setDictionaryInfoList(rudvane::RDictionaryInfoList list) override
    {
        last = "setDictionaryInfoList";
        ++calls;
    }
    void showInviteMenu(int type) override
    {
        last = "showInviteMenu";
        ++calls;
    }
    void reqVideoCtrResult(unsigned long long userId, int operation,
                           rudvane::RResult result) override
    {
        last = "reqVideoCtrResult";
        ++calls;
    }
    void onUserVideoControlApplyConfirm(unsigned long long userId, bool applying) override
    {
        last = "onUserVideoControlApplyConfirm";
        ++calls;
    }
    void onUserVideoPowerConfirm(unsigned long long userId, rudvane::eRVideoPower power) override
    {
        last = "onUserVideoPowerConfirm";
        ++calls;
    }
    void closeCameraControl(bool deselect) override
    {
        last = "closeCameraControl";
        ++calls;
    }
    void onUserToCoHost(unsigned long long userId, bool isCoHost) override
    {
        last = "onUserToCoHost";
        ++calls;
    }
    // Takes a user and an operation here, while the audio, hand-up and moderator mocks use the
    // same name without arguments. Granting and removing co-host rights both appear as
    // "onCoHostTransfer".
    void onCoHostTransfer(unsigned long long userId, rudvane::eRCoHostCtrlOp operation) override
    {
        last = "onCoHostTransfer";
        ++calls;
    }
    void onUserVideoControlConfirm(unsigned long long userId,
                                   rudvane::eRVideoCtrlOp operation) override
    {
        last = "onUserVideoControlConfirm";
        ++calls;
    }
    void changeMeetSkin() override
    {
        last = "changeMeetSkin";
        ++calls;
    }
};

// Record, live and lock states are passed in and forgotten. As no operation returns a value, code
// that needs these states has to keep them itself, and the mock shows just the moment it passes
// them on.
class MockModeratorManageView : public RIModeratorManageView, public MockRecorder
{
public:
    // The name is the beginning of neither sibling's record but contains "reservedOperation" as
    // its own beginning. A prefix match would mix up the three operations, so compare for
    // equality.
    void reservedOperation1(rudvane::RRoomDetailInfo record) override
    {
        last = "reservedOperation1";
        ++calls;
    }
    void reservedOperation2(rudvane::RRoomDetailInfo record) override
    {
        last = "reservedOperation2";
        ++calls;
    }
    void reservedOperation(bool flag) override
    {
        last = "reservedOperation";
        ++calls;
    }
    // Two flags again: (true, false) sets the state quietly and (true, true) also asks for a
    // notice, judging by the parameter names. The record is the same for both, and no notice is
    // shown from here.
    void setLiveState(bool live, bool notify) override
    {
        last = "setLiveState";
        ++calls;
    }
    void setRecordState(bool recording, bool notify) override
    {
        last = "setRecordState";
        ++calls;
    }
    void setLockState(bool locked, bool notify) override
    {
        last = "setLockState";
        ++calls;
    }
    void setRoomDetailInfo(const rudvane::RRoomDetailInfo &detail) override
    {
        last = "setRoomDetailInfo";
        ++calls;
    }
    void setCallWaitOpen(bool open) override
    {
        last = "setCallWaitOpen";
        ++calls;
    }
    void setRoomMode(rudvane::eRoomMode mode) override
    {
        last = "setRoomMode";
        ++calls;
    }
    // Called or not called is what can be tested; the code and text inside the result are lost.
    // Expect no rise in calls when the operation succeeded and the code should stay silent.
    void showResultError(rudvane::RResult result) override
    {
        last = "showResultError";
        ++calls;
    }
    void onChairTransfer(int newChairId) override
    {
        last = "onChairTransfer";
        ++calls;
    }
    void hideMoreMenu() override
    {
        last = "hideMoreMenu";
        ++calls;
    }
    void resetMoreMenu() override
    {
        last = "resetMoreMenu";
        ++calls;
    }
    void setLiveLink(const std::string &link) override
    {
        last = "setLiveLink";
        ++calls;
    }
    void setAudientToRoomEnable(bool enabled) override
    {
        last = "setAudientToRoomEnable";
        ++calls;
    }
    // The parameter type comes from RIMeetingShareControlView, which ties this mock to that
    // interface's header. No button handler runs, so the action behind the menu item has to be
    // checked elsewhere.
    void clickMenuButton(RIMeetingShareControlView::eMeetingShareControlViewState state) override
    {
        last = "clickMenuButton";
        ++calls;
    }
    void showRecordingNotice() override
    {
        last = "showRecordingNotice";
        ++calls;
    }
    void onCoHostTransfer() override
    {
        last = "onCoHostTransfer";
        ++calls;
    }
    void closeRecordConfirmDialog() override
    {
        last = "closeRecordConfirmDialog";
        ++calls;
    }
    void closeCallWaitDialog() override
    {
        last = "closeCallWaitDialog";
        ++calls;
    }
    void closeLiveDialog() override
    {
        last = "closeLiveDialog";
        ++calls;
    }
};

// Requests by an audience member to become a guest are recorded without a state of their own. The
// two queries answer false at any point in the sequence.
class MockAudientView : public RIAudientView, public MockRecorder
{
public:
    void setUpToGuestEnabled(bool enabled) override
    {
        last = "setUpToGuestEnabled";
        ++calls;
    }
    // The state arrives as a plain int and is not checked against any enumeration. It does not
    // influence isUpToGuestApplying.
    void setUpToGuestState(int state) override
    {
        last = "setUpToGuestState";
        ++calls;
    }
    void resetUpToGuestApply(bool unused) override
    {
        last = "resetUpToGuestApply";
        ++calls;
    }
    void hideUpToGuestTip() override
    {
        last = "hideUpToGuestTip";
        ++calls;
    }
    bool isUpToGuestTipVisible() override
    {
        last = "isUpToGuestTipVisible";
        ++calls;
        return {};
    }
    // Always false, so code that refuses a second request while one is pending will not refuse it
    // here. Two attempts then pass, each adding its query and whatever else it calls on this view.
    bool isUpToGuestApplying() override
    {
        last = "isUpToGuestApplying";
        ++calls;
        return {};
    }
};

// Device changes, window handles and renderers are answered with empty values. Setters and getters
// are not connected, so a device set here cannot be read back.
class MockDeviceSettingView : public RIDeviceSettingView, public MockRecorder
{
public:
    void setCurrentRecordDevice(const std::string &deviceId) override
    {
        last = "setCurrentRecordDevice";
        ++calls;
    }
    void setCurrentPlayoutDevice(const std::string &deviceId) override
    {
        last = "setCurrentPlayoutDevice";
        ++calls;
    }
    void onRecordDeviceAdded(const rudvane::RAudioInfo &info) override
    {
        last = "onRecordDeviceAdded";
        ++calls;
    }
    void onRecordDeviceRemoved(const rudvane::RAudioInfo &info) override
    {
        last = "onRecordDeviceRemoved";
        ++calls;
    }
    void onPlayoutDeviceAdded(const rudvane::RAudioInfo &info) override
    {
        last = "onPlayoutDeviceAdded";
        ++calls;
    }
    void onPlayoutDeviceRemoved(const rudvane::RAudioInfo &info) override
    {
        last = "onPlayoutDeviceRemoved";
        ++calls;
    }
    void onVideoDeviceAdded(const rudvane::RVideoInfo &info) override
    {
        last = "onVideoDeviceAdded";
        ++calls;
    }
    void onVideoDeviceRemoved(const rudvane::RVideoInfo &info) override
    {
        last = "onVideoDeviceRemoved";
        ++calls;
    }
    // The index is a non-const reference, yet it is not changed. A caller that reads it after the
    // call sees the number it passed in, for example 2 before and 2 after.
    void setCameraCtrlPower(int &index) override
    {
        last = "setCameraCtrlPower";
        ++calls;
    }
    void setCurrentCamera(const std::string &deviceId) override
    {
        last = "setCurrentCamera";
        ++calls;
    }
    // In Qt, WId is an integer type for window handles, so empty braces give 0. Code that hands
    // the id to a native or rendering call must treat 0 as having no window.
    WId getAudioSettingWindowId() override
    {
        last = "getAudioSettingWindowId";
        ++calls;
        return {};
    }
    WId getVideoSettingWindowId() override
    {
        last = "getVideoSettingWindowId";
        ++calls;
        return {};
    }
    WId getDeviceDetectionWindowId() override
    {
        last = "getDeviceDetectionWindowId";
        ++calls;
        return {};
    }
    WId getSettingWindowId() override
    {
        last = "getSettingWindowId";
        ++calls;
        return {};
    }
    // One operation shows or hides depending on the last flag, and the rectangle comes along in
    // both cases. None of the five values is kept, and the window ids above stay 0 after a show.
    void showSettingWindow(int x, int y, int width, int height, bool show) override
    {
        last = "showSettingWindow";
        ++calls;
    }
    // Returns null, so frames for the preview have no target. A test that pushes frames must
    // supply its own callback object through a derived mock and keep it alive for as long as the
    // code may use it.
    Zq::RAbstractRenderCallback *videoSettingRender() override
    {
        last = "videoSettingRender";
        ++calls;
        return {};
    }
    Zq::RAbstractRenderCallback *deviceDetectionRender() override
    {
        last = "deviceDetectionRender";
        ++calls;
        return {};
    }
    // Returns an empty string even after setCurrentPlayoutDevice("spk1"). Code that switches only
    // when the device differs will therefore see a difference each time and set it again.
    std::string getCurrentPlayoutDevice() override
    {
        last = "getCurrentPlayoutDevice";
        ++calls;
        return {};
    }
    void setSpeakerTestState(bool testing) override
    {
        last = "setSpeakerTestState";
        ++calls;
    }
    void setMicTestState(bool testing) override
    {
        last = "setMicTestState";
        ++calls;
    }
    // The message is a QString by value, which Qt shares implicitly, so passing it is cheap. No
    // window opens and closeInviteCall does not depend on this call.
    void showInviteCall(QString message) override
    {
        last = "showInviteCall";
        ++calls;
    }
    void onRoomJoined() override
    {
        last = "onRoomJoined";
        ++calls;
    }
    void closeInviteCall() override
    {
        last = "closeInviteCall";
        ++calls;
    }
    void onRoomLeft() override
    {
        last = "onRoomLeft";
        ++calls;
    }
};

// Layouts are handed over and not kept, so the fixed, current and complete sets cannot contradict
// each other here. Checks that the current layout belongs to the set must be made on the data
// passed in.
class MockLayoutView : public RILayoutView, public MockRecorder
{
public:
    void setSyncLayoutActive(bool active) override
    {
        last = "setSyncLayoutActive";
        ++calls;
    }
    void setHostLayoutActive(bool active) override
    {
        last = "setHostLayoutActive";
        ++calls;
    }
    void showLayoutWidget(bool filterNoVideo) override
    {
        last = "showLayoutWidget";
        ++calls;
    }
    void resetLayoutActive() override
    {
        last = "resetLayoutActive";
        ++calls;
    }
    void refreshLayoutOptionTab() override
    {
        last = "refreshLayoutOptionTab";
        ++calls;
    }
    // The layout is passed by non-const reference and left as it is. Recorded apart from
    // updateFixLayout, which has the same parameter type.
    void setFixLayout(rudvane::RRtcLayoutInfo &fixLayout) override
    {
        last = "setFixLayout";
        ++calls;
    }
    void setAllLayouts(std::vector<rudvane::RRtcLayoutInfo> &layouts) override
    {
        last = "setAllLayouts";
        ++calls;
    }
    void setCurrentLayout(const rudvane::RCurrentLayoutInfo &layout, bool keepPage) override
    {
        last = "setCurrentLayout";
        ++calls;
    }
    void setLayoutEnabled(bool enabled) override
    {
        last = "setLayoutEnabled";
        ++calls;
    }
    // Two containers come by non-const reference, and neither is sorted, emptied or extended.
    // Users without a matching poll entry, or two empty containers, are accepted and count as one
    // call.
    void showParticipantLayout(std::list<rudvane::RUserInfo> &users,
                               std::vector<rudvane::RPollInfo> &polls) override
    {
        last = "showParticipantLayout";
        ++calls;
    }
    // Empty braces give 0, so a caller that switches on the type takes the branch for 0. Other
    // types need a derived mock that returns the wanted number.
    int getDefaultType() override
    {
        last = "getDefaultType";
        ++calls;
        return {};
    }
    void updateShareArea(bool sharing, const std::string &sharerName) override
    {
        last = "updateShareArea";
        ++calls;
    }
    void updateTerm(const rudvane::RUserInfo &user) override
    {
        last = "updateTerm";
        ++calls;
    }
    void changeTermName(int userId, std::string name) override
    {
        last = "changeTermName";
        ++calls;
    }
    void removeTerm(int userId) override
    {
        last = "removeTerm";
        ++calls;
    }
    void hideLayoutWidget() override
    {
        last = "hideLayoutWidget";
        ++calls;
    }
    void setLayoutWidgetOpen(bool open) override
    {
        last = "setLayoutWidgetOpen";
        ++calls;
    }
    void resetLayoutWidgetOpen() override
    {
        last = "resetLayoutWidgetOpen";
        ++calls;
    }
    // Not linked to setLayoutWidgetOpen: after setLayoutWidgetOpen(true) the answer is still
    // false. Code that toggles on this value will ask to open on each press and never to close.
    bool isLayoutWidgetOpen() override
    {
        last = "isLayoutWidgetOpen";
        ++calls;
        return {};
    }
    // Separate from isLayoutWidgetOpen and false as well, so the combination of open but not
    // visible cannot arise without a derived mock.
    bool isLayoutWidgetVisible() override
    {
        last = "isLayoutWidgetVisible";
        ++calls;
        return {};
    }
    void updateFixLayout(rudvane::RRtcLayoutInfo &fixLayout) override
    {
        last = "updateFixLayout";
        ++calls;
    }
    void setFilterNoVideo(bool filter) override
    {
        last = "setFilterNoVideo";
        ++calls;
    }
    // Carries the current and the fixed layout in one call and adds 1, where setCurrentLayout plus
    // updateFixLayout would add 2. The mock does not split it into those calls.
    void updateLayout(const rudvane::RCurrentLayoutInfo &layout,
                      rudvane::RRtcLayoutInfo &fixLayout) override
    {
        last = "updateLayout";
        ++calls;
    }
    void notifyViewContentChanged() override
    {
        last = "notifyViewContentChanged";
        ++calls;
    }
    void setChangeMeetSkin() override
    {
        last = "setChangeMeetSkin";
        ++calls;
    }
};

// Nothing here remembers that a request is under way, so resetRecordRequest has no effect beyond
// its record, and onRecordResult is accepted without a request before it.
class MockRecordView : public RIRecordView, public MockRecorder
{
public:
    // The second flag means host rights here, while the operation of the same name in
    // MockModeratorManageView takes a notify flag. Both record "setRecordState", so be clear about
    // which object the test is reading.
    void setRecordState(bool recording, bool hostRights) override
    {
        last = "setRecordState";
        ++calls;
    }
    void setRecordButtonVisible(bool visible) override
    {
        last = "setRecordButtonVisible";
        ++calls;
    }
    void hideRecordMenus() override
    {
        last = "hideRecordMenus";
        ++calls;
    }
    void resetRecordRequest() override
    {
        last = "resetRecordRequest";
        ++calls;
    }
    void onRecordResult(rudvane::RResult result) override
    {
        last = "onRecordResult";
        ++calls;
    }
    void showRecordingNotice() override
    {
        last = "showRecordingNotice";
        ++calls;
    }
};

// Messages and members are not collected. To test the order or the text of messages, override
// onRecvIMMessage in a derived mock and append them to a list.
class MockChatView : public RIChatView, public MockRecorder
{
public:
    // An empty message and a sender who was not added before are both accepted. Two identical
    // messages add 2, so dropped duplicates can be seen in the count.
    void onRecvIMMessage(int userId, const std::string &message) override
    {
        last = "onRecvIMMessage";
        ++calls;
    }
    void updateUserName(int userId, std::string userName) override
    {
        last = "updateUserName";
        ++calls;
    }
    void onSendIMMessageResult(bool success, const std::string &errorReason) override
    {
        last = "onSendIMMessageResult";
        ++calls;
    }
    void addChatMember(rudvane::RUserInfo &info) override
    {
        last = "addChatMember";
        ++calls;
    }
    void onUserLeave(rudvane::RUserInfo &info) override
    {
        last = "onUserLeave";
        ++calls;
    }
    void onUserJoinWaitArea(rudvane::RUserInfo &info) override
    {
        last = "onUserJoinWaitArea";
        ++calls;
    }
    void showChatWindow() override
    {
        last = "showChatWindow";
        ++calls;
    }
    void hideChatWindow() override
    {
        last = "hideChatWindow";
        ++calls;
    }
    void onRoomLeave() override
    {
        last = "onRoomLeave";
        ++calls;
    }
    // Receives the local user alone, not a list, despite the name. The reference is non-const but
    // the structure is left unchanged.
    void onUserList(rudvane::RUserInfo &localUser) override
    {
        last = "onUserList";
        ++calls;
    }
    void appendExcludedWindow() override
    {
        last = "appendExcludedWindow";
        ++calls;
    }
    void removeChatMember(int userId) override
    {
        last = "removeChatMember";
        ++calls;
    }
    void activateChatWindow() override
    {
        last = "activateChatWindow";
        ++calls;
    }
    void changeMeetSkin() override
    {
        last = "changeMeetSkin";
        ++calls;
    }
};

// Open and visible are two questions with two answers, both false here and both unaffected by the
// show, hide and close operations.
class MockRealtimesubtitleView : public RIRealtimesubtitleView, public MockRecorder
{
public:
    void hideRealtimesubtitleMenu() override
    {
        last = "hideRealtimesubtitleMenu";
        ++calls;
    }
    void moveWithMainWindow(int x, int y) override
    {
        last = "moveWithMainWindow";
        ++calls;
    }
    void closeSubTitle() override
    {
        last = "closeSubTitle";
        ++calls;
    }
    // False after showSubTitleWidget too. Code that closes subtitles only when they are open will
    // not call closeSubTitle on this mock, so a test of closing needs a derived mock that answers
    // true.
    bool isSubTitleOpen() override
    {
        last = "isSubTitleOpen";
        ++calls;
        return {};
    }
    void hideSubTitleWidget() override
    {
        last = "hideSubTitleWidget";
        ++calls;
    }
    void showSubTitleWidget() override
    {
        last = "showSubTitleWidget";
        ++calls;
    }
    void upRoomDetailInfo(rudvane::RRoomDetailInfo &detail) override
    {
        last = "upRoomDetailInfo";
        ++calls;
    }
    void onChairTransfer(int newChairUserId) override
    {
        last = "onChairTransfer";
        ++calls;
    }
    void closeSubTitleAndMenu() override
    {
        last = "closeSubTitleAndMenu";
        ++calls;
    }
    void changeRealTimeSubtitleLimit(int limit) override
    {
        last = "changeRealTimeSubtitleLimit";
        ++calls;
    }
    // The text is not parsed, so malformed or empty JSON is recorded without an error. Tests of
    // the parsing itself cannot rely on this mock.
    void insertSubtitle(QString json) override
    {
        last = "insertSubtitle";
        ++calls;
    }
    // State, error code and reason are dropped together. A refusal with a reason and a normal
    // switch both show as "onTransEnable" with one more call.
    void onTransEnable(int state, int errorCode, std::string reason) override
    {
        last = "onTransEnable";
        ++calls;
    }
    bool isSubTitleVisible() override
    {
        last = "isSubTitleVisible";
        ++calls;
        return {};
    }
    void updateSubtitleForCoHost() override
    {
        last = "updateSubtitleForCoHost";
        ++calls;
    }
};

// Replies that begin with a result and notices without one are separate operations with similar
// names, such as onSignStart and onSignStartState. They record different strings, which lets a
// test tell a reply to the own request from a notice.
class MockSignView : public RISignView, public MockRecorder
{
public:
    void updateSignChairPower(int newChairUserId) override
    {
        last = "updateSignChairPower";
        ++calls;
    }
    void updateSignCoHostPower() override
    {
        last = "updateSignCoHostPower";
        ++calls;
    }
    void hideSignWidget() override
    {
        last = "hideSignWidget";
        ++calls;
    }
    void requestSignState() override
    {
        last = "requestSignState";
        ++calls;
    }
    void onSignStart(rudvane::RResult result) override
    {
        last = "onSignStart";
        ++calls;
    }
    void onSignStop(rudvane::RResult result) override
    {
        last = "onSignStop";
        ++calls;
    }
    void onSignAdd(rudvane::RResult result) override
    {
        last = "onSignAdd";
        ++calls;
    }
    // The result is not consulted before the list is accepted, so a failed result with an empty
    // list counts the same as a full answer. The list is left unchanged.
    void onSignList(rudvane::RResult result, rudvane::RSignList &list) override
    {
        last = "onSignList";
        ++calls;
    }
    void onSignDetails(rudvane::RResult result, rudvane::RSignDetail &detail) override
    {
        last = "onSignDetails";
        ++calls;
    }
    void onSignState(rudvane::RResult result, rudvane::RSignStateDetail &state) override
    {
        last = "onSignState";
        ++calls;
    }
    void onSignStartState(rudvane::RSignSendStart notice) override
    {
        last = "onSignStartState";
        ++calls;
    }
    void onSignStopState(rudvane::RSignSendStop notice) override
    {
        last = "onSignStopState";
        ++calls;
    }
    void onSignAddState(rudvane::RSignSendAdd notice) override
    {
        last = "onSignAddState";
        ++calls;
    }
    void showSignWidget() override
    {
        last = "showSignWidget";
        ++calls;
    }
};

// The vote operations that take a result do not inspect it, and the page behind a vote address is
// not opened. The recorder shows that the reply reached the view and no more.
class MockVoteView : public RIVoteView, public MockRecorder
{
public:
    void updateVoteChairPower(int newChairUserId) override
    {
        last = "updateVoteChairPower";
        ++calls;
    }
    void updateVoteCoHostPower() override
    {
        last = "updateVoteCoHostPower";
        ++calls;
    }
    // The address is a non-const reference and is not modified, so the caller may go on using its
    // string. An empty one is recorded without complaint.
    void onCreateVoteUrl(rudvane::RResult result, std::string &url) override
    {
        last = "onCreateVoteUrl";
        ++calls;
    }
    void onVoteList(rudvane::RResult result, rudvane::RVoteList &list) override
    {
        last = "onVoteList";
        ++calls;
    }
    void onVoteStatusChange(rudvane::RVoteStatusChangeInfo &info) override
    {
        last = "onVoteStatusChange";
        ++calls;
    }
    void hideVoteWidget() override
    {
        last = "hideVoteWidget";
        ++calls;
    }
};

// Each group of statistics has its own entry, so one round that reports several groups adds one
// per group and last names the group sent last. For a check on a single group, count it in a
// derived mock.
class MockStaticspageView : public RIStaticspageView, public MockRecorder
{
public:
    // The stream type is not recorded, so statistics for two streams in one round look like the
    // same update sent twice.
    void updateVideoSendStats(rudvane::RStreamType type,
                              const rudvane::RVideoSendStats &stats) override
    {
        last = "updateVideoSendStats";
        ++calls;
    }
    // Takes the received streams as one list, unlike the send side, which gets one call per stream
    // type passed. Ten received streams or none at all add 1.
    void updateVideoRecvStats(const std::list<rudvane::RVideoRecvStats> &stats) override
    {
        last = "updateVideoRecvStats";
        ++calls;
    }
    void updateAudioSendStats(const rudvane::RAudioSendStats &stats) override
    {
        last = "updateAudioSendStats";
        ++calls;
    }
    void updateAudioRecvStats(const rudvane::RAudioRecvStats &stats) override
    {
        last = "updateAudioRecvStats";
        ++calls;
    }
    void updateScreenSendStats(const rudvane::RScreenSendStats &stats) override
    {
        last = "updateScreenSendStats";
        ++calls;
    }
    void updateScreenRecvStats(const rudvane::RScreenRecvStats &stats) override
    {
        last = "updateScreenRecvStats";
        ++calls;
    }
    void updateVideoSendBweStats(const rudvane::RVideoSendBweStats &stats) override
    {
        last = "updateVideoSendBweStats";
        ++calls;
    }
    void updateVideoRecvBweStats(const rudvane::RVideoRecvBweStats &stats) override
    {
        last = "updateVideoRecvBweStats";
        ++calls;
    }
    void updateCaptureCapability(const rudvane::RVideoCaptureCapability &capability) override
    {
        last = "updateCaptureCapability";
        ++calls;
    }
    void closeStaticspageWidget() override
    {
        last = "closeStaticspageWidget";
        ++calls;
    }
    void clearStaticspageWidget() override
    {
        last = "clearStaticspageWidget";
        ++calls;
    }
    void showStaticspageWidget() override
    {
        last = "showStaticspageWidget";
        ++calls;
    }
    void appendExcludedWin() override
    {
        last = "appendExcludedWin";
        ++calls;
    }
    void setChangeMeetSkin() override
    {
        last = "setChangeMeetSkin";
        ++calls;
    }
};

// Invite rights are not worked out here. Chair and co-host changes do not lead to
// setInviteButtonVisible, so a test that expects the button to change must find that call made by
// the code under test.
class MockInviteView : public RIInviteView, public MockRecorder
{
public:
    void updateInviteForChair(int newChairUserId) override
    {
        last = "updateInviteForChair";
        ++calls;
    }
    void setInviteButtonVisible(bool visible) override
    {
        last = "setInviteButtonVisible";
        ++calls;
    }
    void updateInviteForCoHost() override
    {
        last = "updateInviteForCoHost";
        ++calls;
    }
};

// Overrides nothing, so no operation is recorded: last stays empty and calls stays 0 unless a test
// writes to them. If the interface has or gains a pure virtual operation, this class is abstract
// and creating one fails to compile until an override is added here.
class MockApplicationView : public RIApplicationView, public MockRecorder
{
public:
};

#pragma GCC diagnostic pop
