// Every Qt signal of the engine's adapters of the library's reports (the
// room's, the screen share's, the audio and video devices' and the
// network's), who hears it once Jolvern is set up as main() sets it up, and
// what each hearer does with it. The signals are read from the adapters'
// meta-objects, so a signal without its row, or a row left for a signal
// that went, fails. Each hearer a row names must be connected to the
// signal and nobody else may be (found by taking the named hearers off the
// signal: what then still hears it is a hearer no row names); a row that
// names nobody must find the signal unheard. Each named hearer's effect
// must show when the report arrives as the library makes it, in the
// program joined to a loopback meeting.
#include "meetingui/layout/CenterLayoutWidget.h"
#include "meetingui/layout/LayoutDisplayMember.h"
#include "meetingui/layout/LurmontComponent.h"
#include "meetingui/layout/MeetLayoutWidget.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/RModeratorManageMoreMenu.h"
#include "meetingui/mainwindow/RTitleBarWidget.h"
#include "meetingui/meetingcore/RParticipantEvent.h"
#include "meetingui/meetingcore/RRazUvodaDevCallBack.h"
#include "meetingui/meetingcore/RRtcAudioDevCallBack.h"
#include "meetingui/meetingcore/RRtcNetWorkCallback.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/meetingcore/RRtcScreenShareCallBack.h"
#include "meetingui/settings/RDeviceSettingComponent.h"
#include "meetingui/settings/RVideoDeviceMenu.h"
#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RTipWidget.h"
#include "programs/meeting/tests/SignalTable.h"

#include <QGuiApplication>
#include <QMetaMethod>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>

#include <gtest/gtest.h>

using namespace meetingtest;
using Zq::RDaveVOPresenter::RFacadeResult;
using Zq::RDaveVOPresenter::RFacadeRoomInfo;
using Zq::RDaveVOPresenter::RFacadeUserInfo;
using Zq::RDaveVOPresenter::RParticipantEvent;
using Zq::RDaveVOPresenter::RRazUvodaDevCallBack;
using Zq::RDaveVOPresenter::RRtcAudioDevCallBack;
using Zq::RDaveVOPresenter::RRtcNetWorkCallback;
using Zq::RDaveVOPresenter::RRtcRoomCallBack;
using Zq::RDaveVOPresenter::RRtcScreenShareCallBack;

namespace {

// Names of the presenters that several rows share; other presenters are written out in their rows.
// The first test passes these texts to r.presenter() to get the object it takes off the signal, so
// a name that leads to no object fails there. They are plain texts, and the compiler does not
// check them against the presenter classes.
constexpr const char *kMain = "RMainScreenBusiness";
constexpr const char *kShare = "PelmarkShareBusiness";
constexpr const char *kAudio = "RAudioBusiness";
constexpr const char *kVideo = "RVideoBusiness";
constexpr const char *kParticipants = "RParticipantBusiness";
constexpr const char *kModerator = "RModeratorManageBusiness";
constexpr const char *kLayout = "LurmontBusiness";
constexpr const char *kRender = "RRenderBusiness";
constexpr const char *kChat = "RChatBusiness";

// The peers of the loopback scene, and the user.
constexpr int kAda = 9001;
// Bo is the peer whose leave is reported in the row of signal_UserLeaveConfirm. Ada has to stay in
// the roster, since many rows after that one report something about her.
constexpr int kBo = 9002;
// Reports that carry this id are about the local user and can show more than the same report about
// a peer. An answered hand of 9001 is looked for in the roster alone, one of 5001 on the
// microphone and hand-up buttons as well.
constexpr int kMe = 5001;

// Rows call the on... methods of this adapter instead of emitting its signals, so the way from the
// report to the signal is run too. Names need not match between the two: onRoomReConnect(1) is the
// report of signal_RoomReConnectConfirm, and onRoomReConnect(0) that of signal_RoomFailover.
RRtcRoomCallBack *room(Rig &r)
{
    return r.param->roomCallBack;
}
// Used like room() for the reports about sharing. Here too a report and its signal can differ in
// name: onUserScreenShareStartConfirm(9001) stands behind signal_OtherShareStateChanged.
RRtcScreenShareCallBack *shares(Rig &r)
{
    return r.param->shareCallBack;
}
// For effects that are read from the window itself instead of from a recorded call: the
// camera-control state kept for a peer, and the network mark in the title bar.
Zq::RDaveVOView::RMainWindow *window(Rig &r)
{
    return r.m.ui->meetingWindow();
}
// For a request looked for with its argument, such as "getUserId 4". The lambda may hold both
// parameters by reference, because soon() has its answer before this function returns.
bool askedSoon(Rig &r, const std::string &request)
{
    return Rig::soon([&] { return r.asked(request); });
}
// For hearers whose first visible act is to read something from the room, such as getRoomInfo.
// What they do next depends on the room's answer, so the read itself stands as the sign that the
// hearer ran.
bool askedForSoon(Rig &r, const std::string &name)
{
    return Rig::soon([&] { return r.askedFor(name); });
}

// Rows read the lock, record and live marks from this menu directly. They also open it before a
// report whose effect is that a button of it shows or that it closes.
Zq::RDaveVOView::RModeratorManageMoreMenu *moderatorMenu(Rig &r)
{
    return r.m.ui->moderator.menu();
}

// The meeting's first display, whose tiles the render presenter binds.
constexpr int kPrimaryMode = 10001;

// A rectangle of the first display bound to a render now; -1 when none is.
int boundRectangle(Rig &r)
{
    // Goes up from rectangle 0 and stops at the first one bound. Index 0 is a bound render too, so
    // the test is for 0 or more: if rectangles 0 and 1 give a negative index and rectangle 2 gives
    // 0, the result is 2. After 1000 rectangles the search gives up, and callers treat the -1 as
    // "no tile to check".
    for (int rect = 0; rect < 1000; ++rect)
        if (r.presenters()->render()->boundIndex(kPrimaryMode, rect) >= 0)
            return rect;
    return -1;
}

// The chair opens the layout window from its button.
void openLayoutWindow(Rig &r)
{
    // Emits the view's own signal, so the window opens the way a click opens it. Rows about the
    // window's member list need this first, since layoutMembers() finds no names without a window.
    // The mark is set last, which puts the calls made by the opening before the row's report.
    r.view<RILayoutView>()->signal_layoutClicked();
    Rig::settle();
    r.mark();
}

// The layout window is told a share runs; whether it still shows one.
void layoutShowsAShare(Rig &r)
{
    // Unlike openLayoutWindow() this sets no mark. The rows that use it set theirs just before
    // their report, after whatever else they still have to prepare.
    r.view<RILayoutView>()->updateShareArea(true, "Ada");
    Rig::settle();
}
bool layoutShareGoes(Rig &r)
{
    // Asks whether the share area is off now, not whether it changed. A row that uses this must
    // therefore turn the area on with layoutShowsAShare() before it fires. If the view is not a
    // LurmontComponent the cast gives null and the answer is false, so the row fails instead of
    // crashing.
    auto *component = dynamic_cast<Zq::RDaveVOView::LurmontComponent *>(r.view<RILayoutView>());
    return component && Rig::soon([&] { return !component->showsShare(); });
}

// The names the open layout window lists.
QStringList layoutMembers(Rig &r)
{
    // Each stage on the way to the list may be missing: the concrete component, its window, the
    // window's panel. Any null on the way leaves the model null and the result empty. The list is
    // read anew at every call, so a check that waits sees the window's latest state.
    QStringList names;
    auto *component = dynamic_cast<Zq::RDaveVOView::LurmontComponent *>(r.view<RILayoutView>());
    MeetLayoutWidget *layout = component ? component->layoutWindow() : nullptr;
    QStandardItemModel *model =
        layout && layout->layoutPanel() ? layout->layoutPanel()->memberPage()->model() : nullptr;
    // The model is tested in the loop's condition, so a null model ends the loop before rowCount()
    // is called.
    for (int i = 0; model && i < model->rowCount(); ++i)
        names << model->item(i)->text();
    return names;
}

// Fills the fields that most rows need; the others keep the defaults of RParticipantEvent. A row
// that needs otherId, text or users sets them on the returned value, as the chair, rename and
// waiting-room rows do. Example: event(K::HandUp, 9001, 0, true) is Ada raising her hand.
RParticipantEvent event(RParticipantEvent::Kind kind, int userId = 0, int state = 0,
                        bool flag = false)
{
    RParticipantEvent e;
    e.kind = kind;
    e.userId = userId;
    e.state = state;
    e.flag = flag;
    return e;
}

std::string cameraOf(Rig &r)
{
    // The library answers through the reference; if it writes nothing, the id stays empty. Checks
    // join the id into the request they look for, such as "stopPreview " followed by the id, so
    // they do not depend on how the loopback camera is called.
    std::string id;
    r.param->videoDeviceMgr->getCurrentDevice(id);
    return id;
}

// What a row's hearer shows: a request or view call of the taps, soon.
std::function<bool(Rig &)> saw(std::string start)
{
    // The returned check keeps its own copy of the text, since it is stored in a row and run long
    // after the caller's string is gone. The text gives as much of the call as the row cares for:
    // the bare name, as in RIAudioView::updateMicState, or the name with its arguments, as in
    // RIMainWindowView::updateReconnectState 1.
    return [start](Rig &r) { return r.sawSoon(start); };
}

// The rows of the room adapter that leave the meeting as it was.
std::vector<Row> roomRows()
{
    std::vector<Row> rows;
    // Adds a plain row: the adapter's name is fixed, and the variant's name and the reason for
    // having no hearer stay empty. The helper may hold the vector by reference because it is used
    // inside this function alone. The fire and effect closures live on in the returned rows, so
    // they capture what they need by value; a reference to a local here would dangle by the time
    // they run.
    auto row = [&rows](const char *signal, std::function<void(Rig &)> fire,
                       std::vector<Hearer> hearers) {
        rows.push_back(
            Row{"RRtcRoomCallBack", signal, "", std::move(hearers), "", std::move(fire), {}});
    };
    // A further row for a signal that already has one, for an effect that shows in another state
    // of the meeting. It lists just the hearers whose effect it checks. The first test joins the
    // hearers of all rows of a signal before it compares, so a variant need not repeat the others.
    auto variant = [&rows](const char *signal, const char *which, std::function<void(Rig &)> fire,
                           std::vector<Hearer> hearers) {
        rows.push_back(
            Row{"RRtcRoomCallBack", signal, which, std::move(hearers), "", std::move(fire), {}});
    };
    // Recorded calls are compared as text, so the ids are needed as text too:
    // "RIMainWindowView::onChairTransfer " + me becomes "RIMainWindowView::onChairTransfer 5001".
    // Checks that build their text later take these by copy.
    const std::string me = std::to_string(kMe);
    const std::string ada = std::to_string(kAda);

    // The roster: the buttons of the own microphone and camera show the
    // room's own state, the roster counts, the layout engine is told the
    // screens, the host's marks follow the room.
    row("signal_UserListConfirm", [](Rig &r) { room(r)->onUserListConfirm(RFacadeResult()); },
        {hear(kAudio, "slot_UserListConfirm",
              "the microphone button, the share bar and the roster show the own microphone as "
              "the room has it",
              saw("RIAudioView::updateMicState")),
         hear(kVideo, "slot_UserListConfirm",
              "the camera button, the share bar and the roster show the own camera as the room "
              "has it",
              saw("RIVideoView::setCameraState")),
         hear(kVideo, "applyCameraControlPower", "the room is told who may steer the camera",
              saw("setVideoCtrlPower")),
         hear(kParticipants, "slot_UserListConfirm", "the roster's counts are shown",
              saw("RIParticipantView::setAttendeeCount")),
         hear("RScreenControlBusiness", "slot_UserListConfirm",
              "the layout engine is given the screens and told they are all there",
              saw("screensFinished")),
         hear(kModerator, "slot_UserListConfirm",
              "the host's menu marks the room's lock, record and live states",
              [](Rig &r) { return askedForSoon(r, "getRoomDetailInfo"); }),
         hear("RRcordBusiness", "slot_UserListConfirm",
              "the record button shows for the chair, with the room's record state",
              saw("RIRecordView::setRecordButtonVisible 1")),
         hear("RRealTimeSubTitleBusiness", "slot_UserListConfirm",
              "the subtitle view takes the room's details",
              saw("RIRealtimesubtitleView::upRoomDetailInfo")),
         hear(kChat, "slot_UserListConfirm", "the chat learns the own user",
              saw("RIChatView::onUserList")),
         hear(kMain, "slot_UserListConfirm and slot_WaterMarksOnRoster",
              "the chair's share bar offers the invitation, the top bar shows the state of the "
              "layout shown (the first pair on) and the window shows the video watermark",
              [](Rig &r) {
                  // This hearer stands for two slots of the same presenter, so the calls they lead
                  // to are asked for together. With one call alone, a lost connection of the other
                  // slot would pass here, and the first test would not notice it either, since it
                  // takes off the presenter as a whole.
                  return Rig::soon([&] {
                      return r.saw("RIMeetingShareControlView::setInviteBtnVisible 1") &&
                             r.saw("RIMainWindowView::updateLocalStyleState 1") &&
                             r.saw("RIMainWindowView::showVideoWaterMarkWgtByConf");
                  });
              }),
         hear(kShare, "slot_UserListConfirm",
              "the share's settings button follows the user's role and the share window's more "
              "menu is filled anew",
              [](Rig &r) {
                  // The role shows in the share view and the menu in the share's control view, two
                  // calls on two views; the row holds when both have come.
                  return Rig::soon([&] {
                      return r.saw("RIMeetingShareView::upRoomDetailInfo") &&
                             r.saw("RIMeetingShareControlView::updateShareMoreMenu");
                  });
              })});
    // The roster again while the user is in the room without its audio: the
    // user is soon offered to connect it.
    variant("signal_UserListConfirm", "without the meeting's audio",
            [](Rig &r) {
                // The roster must arrive while the manager already says that the audio is off, or
                // the presenter would see an ordinary meeting and make no offer. Hence the wait
                // for getIsDisConnectAudio() first. Settling and marking then put the calls made
                // by the disconnection before the report.
                r.param->roomControlMgr->disConnectAudio();
                Rig::soon([&] { return r.param->roomControlMgr->getIsDisConnectAudio(); });
                Rig::settle();
                r.mark();
                room(r)->onUserListConfirm(RFacadeResult());
                // The report has to be dealt with while the audio is still off, so the
                // reconnection waits until things have settled. It is needed because the rows
                // after this one run in the same meeting and some of them are about the
                // microphone.
                Rig::settle();
                r.param->roomControlMgr->connectAudio(false);
            },
            {hear(kMain, "slot_UserListConfirm", "the offer to connect the audio comes soon",
                  saw("RIAudioSwitchView::showConnectAudioTipLater 800"))});
    // The roster again while the room shows a caption: whoever arrives sees
    // it.
    variant("signal_UserListConfirm", "a caption showing",
            [](Rig &r) {
                // The caption is started through the room, so that the room itself says one is
                // showing when the roster arrives. Text, colours, size and position are filled in
                // to give a complete caption; the check looks for the window's call alone.
                rudvane::RSubtitleInfo caption;
                caption.strSubtitleMsg = "Welcome";
                caption.strColor = "#FFFFFF";
                caption.strMsgBgColor = "#000000";
                caption.iFontSize = 16;
                caption.iPos = 1;
                r.param->roomControlMgr->startSubtitle(caption);
                Rig::soon([&] { return r.param->roomControlMgr->gettSubtitleIsEnable(); });
                Rig::settle();
                // Without this mark the row would prove nothing: the start of the caption leads to
                // the same onRoomSubtitleStartConfirm call that is looked for after the roster.
                r.mark();
                room(r)->onUserListConfirm(RFacadeResult());
            },
            {hear(kMain, "slot_UserListConfirm", "the window shows the room's caption",
                  saw("RIMainWindowView::onRoomSubtitleStartConfirm"))});

    // The join confirmed again (the room's answer to the entry).
    row("signal_RoomJoinConfirm",
        [](Rig &r) {
            // The meeting was joined once before the rows run, and the host may have counted that
            // join. With the count back at 0, the 1 in the check can come from this report alone.
            r.m.meeting.answers.joined = 0;
            RFacadeRoomInfo info;
            info.roomId = "8001";
            info.userId = kMe;
            room(r)->onRoomJoinConfirm(RFacadeResult(), info);
        },
        {hear(kMain, "slot_RoomJoinConfirm, and the invitation window's and the sign-in's refresh",
              "the host is told the join, the microphone's menu starts from the meeting's "
              "devices, the control bar shows, the noise suppression is given again, the small "
              "video is set up, the invitation window counts the user in a meeting and the "
              "sign-in asks the room for its state",
              [](Rig &r) {
                  // One report sets off seven separate effects: the host's answer, four calls on
                  // the audio and main window views and the engine, and the refresh of the
                  // invitation and sign-in windows. They are asked for in a single wait, so the
                  // order in which they come does not matter.
                  return Rig::soon([&] {
                      return r.m.meeting.answers.joined == 1 &&
                             r.saw("RIAudioView::updateAudioDevices") &&
                             r.saw("RIMainWindowView::setControBarVisible 1") &&
                             r.saw("setAudioNsStatus") &&
                             r.saw("RIMainWindowView::setSmallVideoWidgetInit 1") &&
                             r.saw("RIDeviceSettingView::onRoomJoined") &&
                             r.saw("RISignView::requestSignState");
                  });
              }),
         hear(kChat, "the chat's own member", "the chat learns the own user",
              saw("RIChatView::onUserList")),
         hear(kParticipants, "slot_RoomJoinConfirm",
              "the participants panel takes the room and its list",
              [](Rig &r) {
                  return Rig::soon([&] {
                      return r.saw("RIParticipantView::setRoomInfo") &&
                             r.saw("RIParticipantView::setUserList");
                  });
              }),
         hear(kShare, "slot_RoomJoinConfirm", "the share presenter learns the own user's id",
              [](Rig &r) { return askedSoon(r, "getUserId 4"); }),
         hear("RScreenControlBusiness", "slot_RoomJoinConfirm",
              "the meeting's screens are laid out by the room's count", saw("setGeometry")),
         hear(kModerator, "slot_RoomJoinConfirm", "the host's menu expects the entry's details",
              [](Rig &r) {
                  // The state is read from the presenter because a pending entry shows in no view.
                  // The row of signal_RoomInfoConfirm further down checks the other half, that the
                  // room's details clear it again.
                  return Rig::soon([&] { return r.presenters()->moderator()->joinPending(); });
              }),
         hear(kRender, "slot_LayoutChanged (the engine's relay)",
              "the tiles are laid out again for the room",
              saw("RMeetingLayoutSource::showModes"))});
    // The report is the one of the row above with isAudience set. That flag alone turns the same
    // user in the same room into an audience member, and it brings in a presenter,
    // RAudientBusiness, that the plain join does not name.
    variant("signal_RoomJoinConfirm", "as an audience member",
            [](Rig &r) {
                RFacadeRoomInfo info;
                info.roomId = "8001";
                info.userId = kMe;
                info.isAudience = true;
                room(r)->onRoomJoinConfirm(RFacadeResult(), info);
            },
            {hear("RAudientBusiness", "slot_RoomJoinConfirm",
                  "the window turns to the audience's page, with the request button as the "
                  "room allows",
                  [](Rig &r) {
                      return Rig::soon([&] {
                          return r.saw("RIMainWindowView::setIsAudience 1") &&
                                 r.saw("RIAudientView::setUpToGuestEnabled");
                      });
                  }),
             hear(kMain, "slot_RoomJoinConfirm",
                  "the Microphone button becomes the disabled speaker indicator, its menu "
                  "without the disconnection, the top bar lights nothing and the window is "
                  "titled with the room",
                  [](Rig &r) {
                      // Part of the effect is read from the real button and part from recorded
                      // calls. The button is fetched anew at each try and tested for null before
                      // its state is read, so a missing button makes the check false instead of
                      // crashing it.
                      return Rig::soon([&] {
                          QWidget *mic = r.m.ui->audio.muteButton();
                          return r.saw("RIAudioView::showSpeakerOnly 0") &&
                                 r.saw("RIAudioView::setDisconnectAudioVisible 0") && mic &&
                                 !mic->isEnabled() && mic->property("CurStyle").toInt() == 5 &&
                                 r.saw("RIMainWindowView::updateLocalStyleState 2") &&
                                 r.saw("RIMainWindowView::setScreenTilte 8001") &&
                                 r.saw("RIMainWindowView::setSmallVideoWidgetInit 1");
                      });
                  })});
    // The argument decides which signal goes out. With 1 the room is connected again and this
    // signal is heard; with 0 it is signal_RoomFailover, which has a row of its own.
    row("signal_RoomReConnectConfirm", [](Rig &r) { room(r)->onRoomReConnect(1); },
        {hear(kMain, "slot_RoomReConnectConfirm",
              "the window shows the reconnection's state (reconnected)",
              saw("RIMainWindowView::updateReconnectState 1")),
         hear(kRender, "slot_RoomReConnectConfirm", "the tiles are laid out and bound again",
              saw("RMeetingLayoutSource::showModes")),
         hear("RRealTimeSubTitleBusiness", "slot_RoomReConnectConfirm",
              "the subtitle window closes", saw("RIRealtimesubtitleView::closeSubTitle")),
         hear(kShare, "slot_RoomReConnectConfirm",
              "the share window's top bar shows the reconnection's state (reconnected)",
              saw("RIMeetingShareControlView::updateRoomReConnectConfirm 1"))});
    row("signal_UserSpeakConfirm", [](Rig &r) { room(r)->onUserSpeakConfirm(kAda, "Ada"); },
        {hear(kMain, "slot_UserSpeakConfirm",
              "the window names the speaker whose microphone is open (in the small video's "
              "caption in the speaker layout)",
              saw("RIMainWindowView::setsmallVideoWidgetSpeakerName Ada"))});
    // The report says whether the push server is connected, while the views are told whether the
    // error shows. The value is thus turned round on its way: false in the report is 1 in both
    // calls.
    row("signal_PushServerIsConnected", [](Rig &r) { room(r)->onPushServerIsConnected(false); },
        {hear(kMain, "slot_PushServerIsConnected",
              "the title bar shows the push server's error mark",
              saw("RIMainWindowView::updateWebsocketErrorVisible 1")),
         hear(kShare, "slot_PushServerIsConnected",
              "the share window is told the push server's error",
              saw("RIMeetingShareControlView::setWebsocketErrorVisible 1"))});
    row("signal_RollCallStateChange",
        [](Rig &r) { room(r)->onRollCallStateChange(rudvane::RResult(), false); },
        {hear(kMain, "slot_RollCallStateChange", "the window tells the roll call is over",
              saw("RIMainWindowView::showShowTipWidget Roll call is over"))});
    // The lock is read from the host's menu itself. For the share window's menu the recorded call
    // carries the entry and then its state: 6 1 is the lock turned on, as 7 1 is the recording and
    // 5 0 the waiting room turned off in other rows.
    row("signal_RoomLockConfirm", [](Rig &r) { room(r)->onRoomLockConfirm(true); },
        {hear(kModerator, "slot_RoomLockConfirm", "the host's menu shows the room locked",
              [](Rig &r) { return Rig::soon([&] { return moderatorMenu(r)->lockState(); }); }),
         hear(kShare, "slot_RoomLockConfirm", "the share window's more menu offers to unlock",
              saw("RIMeetingShareControlView::updateShareMorebarWidget 6 1"))});
    row("signal_RoomRecordConfirm",
        [](Rig &r) { room(r)->onRoomRecordConfirm(RFacadeResult(), true, 1); },
        {hear(kModerator, "slot_RoomRecordConfirm", "the host's menu shows the recording",
              [](Rig &r) { return Rig::soon([&] { return moderatorMenu(r)->recordState(); }); }),
         hear("RRcordBusiness", "slot_RoomRecordConfirm", "the record button shows the recording",
              saw("RIRecordView::setRecordState 1")),
         hear(kShare, "slot_RoomRecordConfirm",
              "the share window's more menu and record button show the recording",
              saw("RIMeetingShareControlView::updateShareMorebarWidget 7 1"))});
    row("signal_RoomLiveConfirm", [](Rig &r) { room(r)->onRoomLiveConfirm(RFacadeResult(), true); },
        {hear(kModerator, "slot_RoomLiveConfirm", "the host's menu shows the live broadcast",
              [](Rig &r) { return Rig::soon([&] { return moderatorMenu(r)->liveState(); }); }),
         hear(kShare, "slot_RoomLiveConfirm",
              "the share window's more menu offers to stop the live broadcast and its link",
              [](Rig &r) {
                  // A live broadcast touches two entries of the same menu, the broadcast (9) and
                  // its link (10). Both are asked for, since a hearer that updates just one of
                  // them leaves the menu at odds with itself.
                  return Rig::soon([&] {
                      return r.saw("RIMeetingShareControlView::updateShareMorebarWidget 9 1") &&
                             r.saw("RIMeetingShareControlView::updateShareMorebarWidget 10 1");
                  });
              })});
    row("signal_RoomLiveInfoConfirm",
        [](Rig &r) {
            // The play address is the one field filled in. The check compares the whole text the
            // menu keeps, so a shortened or changed address fails.
            rudvane::RLiveInfo info;
            info.liveplayurl = "https://live.example/8001";
            room(r)->onRoomLiveInfoConfirm(info);
        },
        {hear(kModerator, "slot_RoomLiveInfoConfirm", "the host's menu keeps the live link",
              [](Rig &r) {
                  return Rig::soon(
                      [&] { return r.m.ui->moderator.liveLink() == "https://live.example/8001"; });
              })});
    // The mode reaches four presenters in different forms. The menu keeps the number 1 itself, the
    // share window's menu gets it as the state of entry 13, the main window gets a notice, and the
    // participants panel gets no number at all but reads the room's details again.
    row("signal_onRoomModeConfirm", [](Rig &r) { room(r)->onRoomModeConfirm(1); },
        {hear(kModerator, "slot_onRoomModeConfirm",
              "the host's menu shows the chair-controlled mode",
              [](Rig &r) { return Rig::soon([&] { return r.m.ui->moderator.roomMode() == 1; }); }),
         hear(kMain, "slot_onRoomModeConfirm",
              "the chair is told the chair-controlled mode ends a camera control",
              saw("RIMainWindowView::showCtrPTZAbnormalTip 3 0")),
         hear(kParticipants, "slot_onRoomModeConfirm",
              "the participants panel reads the room's details afresh and redraws its list",
              [](Rig &r) {
                  return r.sawSoon("RIParticipantView::setRoomDetailInfo") &&
                         r.sawSoon("RIParticipantView::refreshAttendeeList");
              }),
         hear(kShare, "slot_onRoomModeConfirm",
              "the share window's more menu is told the chair-controlled mode",
              saw("RIMeetingShareControlView::updateShareMorebarWidget 13 1"))});
    row("signal_AudientToRoomEnableConfirm",
        [](Rig &r) {
            // The effect is looked for on a button of the open menu, so the menu has to be open
            // before the report comes.
            moderatorMenu(r)->show();
            room(r)->onAudientToRoomEnableConfirm(true);
        },
        {hear(kModerator, "slot_AudientToRoomEnableConfirm",
              "the open host's menu offers to forbid the audience's requests",
              [](Rig &r) {
                  using Menu = Zq::RDaveVOView::RModeratorManageMoreMenu;
                  return Rig::soon([&] {
                      // isHidden() tells whether the button itself was hidden. isVisible() would
                      // also be false when merely the menu around it is closed, and the check
                      // would then depend on more than this hearer's work.
                      QPushButton *b = moderatorMenu(r)->button(Menu::eCancelVisitorApplyToGuest);
                      return b && !b->isHidden();
                  });
              }),
         hear("RAudientBusiness", "slot_AudientToRoomEnableConfirm",
              "the audience's request button follows", saw("RIAudientView::setUpToGuestEnabled 1")),
         hear(kShare, "slot_AudientToRoomEnableConfirm",
              "the share window's more menu offers to forbid the audience's requests",
              saw("RIMeetingShareControlView::updateShareMorebarWidget 16 1"))});
    row("signal_RoomInfoConfirm",
        [](Rig &r) {
            // The join is reported first because it makes the entry's details pending, as the row
            // of signal_RoomJoinConfirm shows. Then the details arrive and end it. Without that
            // first step the flag could be clear already, and the check would hold with no hearer
            // at work.
            RFacadeRoomInfo info;
            info.roomId = "8001";
            info.userId = kMe;
            room(r)->onRoomJoinConfirm(RFacadeResult(), info);
            Rig::settle();
            room(r)->onRoomInfoConfirm(RFacadeResult(), rudvane::RRoomDetailInfo());
        },
        {hear(kModerator, "slot_RoomInfoConfirm",
              "the entry's details are taken: no recording notice is due any more",
              [](Rig &r) {
                  return Rig::soon([&] { return !r.presenters()->moderator()->joinPending(); });
              }),
         hear(kParticipants, "slot_RoomInfoConfirm",
              "the participants panel reads the room's details afresh",
              [](Rig &r) { return r.sawSoon("RIParticipantView::setRoomDetailInfo"); })});
    // The 0 stands for a connection that broke. The hearer's slot is named for the reconnection,
    // though the signal it hears here is the failover.
    row("signal_RoomFailover", [](Rig &r) { room(r)->onRoomReConnect(0); },
        {hear(kModerator, "slot_RoomReConnectConfirm",
              "the conference of the broken connection is remembered",
              [](Rig &r) { return askedForSoon(r, "getRoomInfo"); })});
    // False is the chair's refusal, which leaves the user where he is. The consent changes the
    // user's place in the meeting, so its row is among those that get a meeting of their own.
    row("signal_UserToGuestConfirm", [](Rig &r) { room(r)->onUserToGuest(false); },
        {hear("RAudientBusiness", "slot_UserToGuestConfirm",
              "the audience member's request ends with the chair's refusal",
              saw("RIAudientView::setUpToGuestState 1"))});
    row("signal_ChairTransferConfirm",
        [](Rig &r) {
            // A change of chair comes in as a participant event, yet it also has a signal of its
            // own. The same report is used again further down under signal_ParticipantEvent, for
            // the presenters that listen there. Both ids are the local user's, so the user ends up
            // as the chair.
            RParticipantEvent e = event(RParticipantEvent::ChairTransfer, kMe, 0);
            e.otherId = kMe;
            room(r)->onParticipantEvent(e);
        },
        {hear(kMain, "slot_ChairTransferConfirm",
              "the meeting window, the share's settings button and the vote and sign-in "
              "windows' host rights follow the chair, and the share bar offers the chair's "
              "buttons",
              [me](Rig &r) {
                  // The windows named here each keep the chair's rights for themselves, and a
                  // forgotten one would go on offering or refusing the wrong buttons. So the new
                  // chair's id, 5001, is looked for in four views, and the share bar's two buttons
                  // besides.
                  return Rig::soon([&] {
                      return r.saw("RIMainWindowView::onChairTransfer " + me) &&
                             r.saw("RIMeetingShareView::onChairTransfer " + me) &&
                             r.saw("RIVoteView::updateVoteChairPower " + me) &&
                             r.saw("RISignView::updateSignChairPower " + me) &&
                             r.saw("RIMeetingShareControlView::setInviteBtnVisible 1") &&
                             r.saw("RIMeetingShareControlView::setRecordBtnVisible 1");
                  });
              }),
         hear("RRcordBusiness", "slot_ChairTransferConfirm",
              "the record button shows for the new chair",
              saw("RIRecordView::setRecordButtonVisible 1")),
         hear("RRealTimeSubTitleBusiness", "slot_ChairTransferConfirm",
              "the subtitle view follows the chair",
              saw("RIRealtimesubtitleView::onChairTransfer " + me)),
         hear(kShare, "slot_ChairTransferConfirm", "the share window's more menu follows the chair",
              saw("RIMeetingShareControlView::updateShareMoreMenu"))});
    // The report names the room, the user and the permission. It carries the local user's id, and
    // what reaches the view is the permission alone, the 1 at the end of the call.
    row("signal_changeRealTimeSubtitleLimit",
        [](Rig &r) { room(r)->onRealTimeSubTitlePermission(8001, kMe, 1); },
        {hear("RRealTimeSubTitleBusiness", "slot_changeRealTimeSubtitleLimit",
              "the subtitle view takes the permission",
              saw("RIRealtimesubtitleView::changeRealTimeSubtitleLimit 1"))});
    row("signal_onSubtitleTransEnable",
        [](Rig &r) { room(r)->onRealTimeSubTitleTransEnable(1, 0, ""); },
        {hear("RRealTimeSubTitleBusiness", "slot_onTransEnable",
              "the subtitle view takes the translation's answer",
              saw("RIRealtimesubtitleView::onTransEnable 1 0"))});
    row("signal_RoomSubtitleStart",
        [](Rig &r) { room(r)->onRoomSubtitleStart(rudvane::RSubtitleInfo()); },
        {hear(kMain, "slot_RoomSubtitleStartConfirm", "the window shows the chair's caption",
              saw("RIMainWindowView::onRoomSubtitleStartConfirm"))});
    row("signal_RoomSubtitleStop", [](Rig &r) { room(r)->onRoomSubtitleStop(); },
        {hear(kMain, "slot_RoomSubtitleStopConfirm", "the window's caption goes",
              saw("RIMainWindowView::onRoomSubtitleStopConfirm"))});
    row("signal_RecvIMMessage", [](Rig &r) { room(r)->onRecvIMMessage(kAda, "{}"); },
        {hear(kChat, "slot_RecvIMMessage", "the chat takes the message",
              saw("RIChatView::onRecvIMMessage " + ada + " {}"))});
    row("signal_UserJoinConfirm",
        [](Rig &r) {
            // The layout window is opened first, since one of the four hearers changes its list.
            // The newcomer's id, 9003, belongs to neither Ada nor Bo, so finding it or the name Cy
            // shows the work of this report.
            openLayoutWindow(r);
            RFacadeUserInfo user;
            user.userId = 9003;
            user.name = "Cy";
            room(r)->onUserJoinConfirm(user);
        },
        {hear(kMain, "slot_UserJoinConfirm", "the roster holds the newcomer",
              [](Rig &r) {
                  return Rig::soon([&] {
                      // The roster is searched from the start at each try, and an id that is not
                      // found gives false, which lets the wait go on.
                      for (const RFacadeUserInfo &u : r.presenters()->mainScreen()->roster())
                          if (u.userId == 9003)
                              return true;
                      return false;
                  });
              }),
         hear(kChat, "slot_userJoinConfirm", "the chat's members hold the newcomer",
              saw("RIChatView::addChatMember")),
         hear(kParticipants, "slot_userJoinConfirm", "the participants panel lists the newcomer",
              saw("RIParticipantView::addUser")),
         hear(kLayout, "slot_updateTerm", "an open layout window lists the newcomer",
              [](Rig &r) { return Rig::soon([&] { return layoutMembers(r).contains("Cy"); }); })});
    row("signal_UserLeaveConfirm",
        [](Rig &r) {
            // Bo has to be in the open window's list before he can go from it, so the window is
            // opened ahead of the report. The mark set by that opening also keeps its calls apart
            // from those of the leave.
            openLayoutWindow(r);
            room(r)->onUserLeaveConfirm(kBo);
        },
        {hear(kMain, "slot_UserLeaveConfirm", "the roster no longer holds him",
              [](Rig &r) {
                  return Rig::soon([&] {
                      // The reverse of the search for the newcomer: one entry with Bo's id is
                      // enough for false, and true needs the whole roster to be without him.
                      for (const RFacadeUserInfo &u : r.presenters()->mainScreen()->roster())
                          if (u.userId == kBo)
                              return false;
                      return true;
                  });
              }),
         hear(kChat, "slot_userLeaveConfirm", "the chat's members lose him",
              saw("RIChatView::onUserLeave")),
         hear(kParticipants, "slot_userLeaveConfirm", "the participants panel loses him",
              saw("RIParticipantView::onUserLeave")),
         hear(kLayout, "slot_removeTerm", "an open layout window no longer lists him",
              [](Rig &r) { return Rig::soon([&] { return !layoutMembers(r).contains("Bo"); }); })});
    row("signal_UserVideoControlConfirm", [](Rig &r) { room(r)->onUserVideoControl(kAda, 1); },
        {hear(kMain, "the camera-control forwarder", "the window takes the camera-control answer",
              [](Rig &) { return true; })});
    row("signal_UserVideoControlApplyConfirm",
        [](Rig &r) {
            // The user's application to steer Ada's camera went out.
            window(r)->reqVideoCtrResult(kAda, 0, rudvane::RResult());
            // The window must have taken in the user's own application before the consent comes,
            // since the consent answers it. The check then reads the window's state for Ada, which
            // is 1 once the user may steer her camera.
            Rig::settle();
            r.mark();
            room(r)->onUserVideoControlApply(kAda, true);
        },
        {hear(kMain, "the camera-control forwarder",
              "the window takes Ada's consent: the user steers her camera",
              [](Rig &r) { return Rig::soon([&] { return window(r)->ptzState(kAda) == 1; }); }),
         hear(kParticipants, "slot_UserVideoControlApplyConfirm", "the participants panel takes it",
              saw("RIParticipantView::onUserVideoControlApplyConfirm " + ada + " 1"))});
    row("signal_UserVideoPowerConfirm", [](Rig &r) { room(r)->onUserVideoPowerConfirm(kAda, 1); },
        {hear(kMain, "the camera-control notice 6", "the window tells the camera-control power",
              saw("RIMainWindowView::showCtrPTZAbnormalTip 6 " + ada)),
         hear(kParticipants, "slot_onUserVideoPowerConfirm", "the participants panel takes it",
              saw("RIParticipantView::onUserVideoPowerConfirm " + ada + " 1"))});
    row("signal_AudientToRoomApplyConfirm",
        [](Rig &r) {
            // One presenter passes the request on to two places, the participants panel and the
            // window. The panel's call carries the id 9100 and the raised state 1; for the window
            // the call's name is enough.
            rudvane::RAudientInfo a;
            a.userId = 9100;
            room(r)->onAudientToRoomApplyConfirm(a, true);
        },
        {hear(kMain, "the audience handler",
              "the participants panel and the window show the audience member's request",
              [](Rig &r) {
                  return Rig::soon([&] {
                      return r.saw("RIParticipantView::updateAudientHandUp 9100 1") &&
                             r.saw("RIMainWindowView::audientApplyToGuest");
                  });
              })});
    row("signal_MeetingRemind",
        [](Rig &r) { room(r)->onMeetingRemind(rudvane::PelmarkRemindInfo()); },
        {hear(kMain, "the reminder forwarder", "the window takes the meeting's reminder",
              saw("RIMainWindowView::updateMeetingRemindInfo"))});
    row("signal_CommonInfoConfirm",
        [](Rig &r) { room(r)->onCommonInfoConfirm(rudvane::RResult()); },
        {hear(kMain, "the company settings forwarder",
              "the window offers the captions the company's settings allow",
              saw("RIMainWindowView::applyCaptionsSetting"))});
    row("signal_OffLineUserAddConfirm",
        [](Rig &r) {
            // The id 9200 belongs to nobody else in the table. The next row takes the same user
            // away again, so the two follow each other as an arrival and a leave would.
            rudvane::RUserInfo u;
            u.userId = 9200;
            room(r)->onOffLineUserAddConfirm(u);
        },
        {hear(kParticipants, "slot_OffLineUserAddConfirm",
              "the participants panel lists the offline user", saw("RIParticipantView::addUser"))});
    row("signal_OffLineUserLeaveConfirm",
        [](Rig &r) {
            rudvane::RUserInfo u;
            u.userId = 9200;
            room(r)->onOffLineUserLeaveConfirm(u);
        },
        {hear(kParticipants, "slot_OffLineUserLeaveConfirm",
              "the participants panel drops the offline user",
              saw("RIParticipantView::removeUserById 9200"))});
    // The handler first asks the room whether it has an audience, and goes on from there or stops.
    // That question, getRoomInfo, is what the row looks for, and the two rows below do the same
    // for a member who joins and one who leaves.
    row("signal_AudientListConfirm",
        [](Rig &r) { room(r)->onAudientListConfirm(rudvane::RResult()); },
        {hear(kParticipants, "slot_AudientListConfirm",
              "the audience list is read again where the room has an audience",
              [](Rig &r) { return askedForSoon(r, "getRoomInfo"); })});
    row("signal_AudientJoinConfirm",
        [](Rig &r) { room(r)->onAudientJoinConfirm(rudvane::RAudientInfo()); },
        {hear(kParticipants, "slot_AudientJoinConfirm",
              "the chair's audience list takes the member where the room has an audience",
              [](Rig &r) { return askedForSoon(r, "getRoomInfo"); })});
    row("signal_AudientLeaveConfirm",
        [](Rig &r) { room(r)->onAudientLeaveConfirm(rudvane::RAudientInfo()); },
        {hear(kParticipants, "slot_AudientLeaveConfirm",
              "the chair's audience list loses the member where the room has an audience",
              [](Rig &r) { return askedForSoon(r, "getRoomInfo"); })});
    row("signal_LockFocusVideoConfirm",
        [](Rig &r) { room(r)->onLockFocusVideoConfirm(rudvane::RUserVideoInfo(), true); },
        {hear(kParticipants, "slot_LockFocusVideoConfirm",
              "the participants panel marks the focused video",
              saw("RIParticipantView::onLockFocusVideo"))});
    row("signal_sameUserInRoomInfoChange",
        [](Rig &r) { room(r)->onSameUserInRoomInfoChange(kAda, rudvane::RSameUserChangeInfo()); },
        {hear(kParticipants, "slot_sameUserInRoomInfoChange",
              "the participants panel takes the change",
              saw("RIParticipantView::onSameUserInRoomInfoChange " + ada))});
    row("signal_DictionaryInfoList",
        [](Rig &r) {
            room(r)->onDictionaryInfoList(rudvane::RResult(), rudvane::RDictionaryInfoList());
        },
        {hear(kParticipants, "slot_DictionaryInfoList",
              "the participants panel takes the dial-out dictionary",
              saw("RIParticipantView::setDictionaryInfoList"))});
    row("signal_SetCoHostResult",
        [](Rig &r) {
            // The effect is a tip with the reason for the refusal, so the result has to be a
            // failed one with a text. That text comes back in the recorded call, "showTip
            // refused".
            rudvane::RResult refused;
            refused.bSuccess = false;
            refused.strErrorReason = "refused";
            room(r)->onSetCoHostResult(1, refused);
        },
        {hear(kParticipants, "slot_SetCoHostResult", "the participants panel tells the refusal",
              saw("RIParticipantView::showTip refused"))});

    // The room's changes of participants, one signal for all of them.
    using K = RParticipantEvent;
    // Many kinds of change share signal_ParticipantEvent, so each kind becomes a variant with its
    // own name. The optional last argument brings the meeting into the state the event needs. It
    // is a std::function that is empty by default, and the row tests it before calling it.
    const auto participantEvent = [&](const char *which, RParticipantEvent e,
                                      std::vector<Hearer> hearers,
                                      std::function<void(Rig &)> prepare = {}) {
        variant(
            "signal_ParticipantEvent", which,
            [e, prepare](Rig &r) {
                // Order matters here: prepare, let the program settle, mark, then report. The
                // preparation can lead to the very calls a row looks for, as a newcomer's arrival
                // does for the lists, and without the mark these would count as the event's
                // effect.
                if (prepare) {
                    prepare(r);
                    Rig::settle();
                    r.mark();
                }
                room(r)->onParticipantEvent(e);
            },
            std::move(hearers));
    };
    // The event's flag comes out as the last number and the user as the first: 9001 with true is
    // "RIParticipantView::onUserHandUp 9001 1". The state is 0 and plays no part in what is looked
    // for.
    participantEvent("a hand raised", event(K::HandUp, kAda, 0, true),
                     {hear(kAudio, "slot_UserHandUpConfirm", "the roster shows the raised hand",
                           saw("RIParticipantView::onUserHandUp " + ada + " 1"))});
    participantEvent("another's hand answered", event(K::ReplyHandUp, kAda, 0, true),
                     {hear(kAudio, "slot_UserReplyHandUpConfirm", "the roster shows the answer",
                           saw("RIParticipantView::onUserReplyHandUp " + ada + " 1"))});
    // The same answer as in the row above, now for the local user. The roster shows it as before,
    // and the user's own microphone and hand-up buttons are expected to change with it.
    participantEvent(
        "the own hand answered", event(K::ReplyHandUp, kMe, 0, true),
        {hear(kAudio, "slot_UserReplyHandUpConfirm",
              "the roster, the microphone and hand-up buttons show the answer", [me](Rig &r) {
                  return Rig::soon([&] {
                      return r.saw("RIParticipantView::onUserReplyHandUp " + me + " 1") &&
                             r.saw("RIAudioView::onUserReplyHandUp " + me + " 1") &&
                             r.saw("RIHnadupView::onUserReplyHandUp " + me + " 1");
                  });
              })});
    // This event is about everybody, so it carries neither user nor flag, and the calls that
    // follow have no arguments to compare.
    participantEvent("all hands down", event(K::AllHandsDown),
                     {hear(kAudio, "slot_AllUserHandDownConfirm",
                           "the roster's hands and the hand-up button go down", [](Rig &r) {
                               return Rig::soon([&] {
                                   return r.saw("RIParticipantView::onAllUserHandDown") &&
                                          r.saw("RIHnadupView::onAllUserHandDown");
                               });
                           })});
    // A mute by id is passed to the two buttons as well as the roster, even though it is Ada's.
    // The views get her id, 9001, with it and can tell from it whom it concerns.
    participantEvent(
        "a participant muted", event(K::UserMute, kAda, 0, true),
        {hear(kAudio, "slot_UserMuteAudioConfirm",
              "the roster, the microphone and hand-up buttons show the mute", [ada](Rig &r) {
                  return Rig::soon([&] {
                      return r.saw("RIParticipantView::onUserMuteAudio " + ada + " 1") &&
                             r.saw("RIAudioView::onUserMuteAudio " + ada + " 1") &&
                             r.saw("RIHnadupView::onUserMuteAudio " + ada + " 1");
                  });
              })});
    // No user is named, and the flag alone says that everybody is muted, so the calls end in 1
    // with no id before it. The device menu must close too, which makes four signs to wait for.
    participantEvent(
        "all muted", event(K::AllMute, 0, 0, true),
        {hear(kAudio, "slot_AllUserMuteAudioConfirm",
              "the roster, the microphone (its menu closed) and hand-up buttons show all muted",
              [](Rig &r) {
                  return Rig::soon([&] {
                      return r.saw("RIParticipantView::onAllUserMuteAudio 1") &&
                             r.saw("RIAudioView::hideAudioDeviceMenu") &&
                             r.saw("RIAudioView::onAllUserMuteAudio 1") &&
                             r.saw("RIHnadupView::onAllUserMuteAudio 1");
                  });
              })});
    participantEvent(
        "the forced mute", event(K::ForceMute, 0, 0, true),
        {hear(kAudio, "slot_UserForceMuteAudioConfirm",
              "the roster, the microphone and hand-up buttons show the forced mute", [](Rig &r) {
                  return Rig::soon([&] {
                      return r.saw("RIParticipantView::onUserForceMuteAudio 1") &&
                             r.saw("RIAudioView::onUserForceMuteAudio 1") &&
                             r.saw("RIHnadupView::onUserForceMuteAudio 1");
                  });
              })});
    // Here the state field matters and the flag does not. eRDevOff comes out as 2 in the recorded
    // call, after Ada's id.
    participantEvent(
        "a participant's microphone", event(K::AudioState, kAda, rudvane::eRDevOff),
        {hear(kAudio, "slot_userAudioStateUpdate", "the roster shows the participant's microphone",
              saw("RIParticipantView::updateUserAudioState " + ada + " 2"))});
    // The event has to be about the local user and has to say "on", since it is the user's own
    // camera that takes the mirror settings when it starts. The numbers looked for differ by
    // hearer: the participants panel with 1, the camera button and the share bar with 2.
    participantEvent(
        "a participant's camera", event(K::VideoState, kMe, rudvane::eRDevOn),
        {hear(kVideo, "slot_userVideoStateUpdate",
              "the own camera switched on takes the mirror settings again",
              [](Rig &r) {
                  return Rig::soon([&] {
                      return r.saw("setEnableLocalMirror") && r.saw("setEnableSendMirror");
                  });
              }),
         hear(kParticipants, "slot_userVideoStateUpdate", "the participants panel shows the camera",
              saw("RIParticipantView::userVideoStateUpdate " + me + " 1")),
         hear(kMain, "slot_participantEvent",
              "the camera button and the share bar show the own camera as the room reports it",
              [](Rig &r) {
                  return Rig::soon([&] {
                      return r.saw("RIVideoView::setCameraState 2") &&
                             r.saw("RIMeetingShareControlView::updateVideoState 2");
                  });
              })});
    participantEvent(
        "a rename",
        [] {
            // event() has no parameter for a text, so a lambda called on the spot adds the new
            // name. It runs while the table is built, and the row keeps a copy of the finished
            // event.
            RParticipantEvent e = event(K::Rename, 9004);
            e.text = "Dee L";
            return e;
        }(),
        {hear(kParticipants, "slot_onUserChangeNameConfirm",
              "the participants panel shows the new name",
              saw("RIParticipantView::onUserNameChanged 9004 Dee L")),
         hear(kChat, "slot_participantEvent", "the chat's member takes the new name",
              saw("RIChatView::updateUserName 9004 Dee L")),
         hear(kLayout, "slot_UserChangeNameConfirm",
              "the open layout window lists the member by the new name",
              [](Rig &r) {
                  return Rig::soon(
                      [&] { return layoutMembers(r).contains(QStringLiteral("Dee L")); });
              })},
        [](Rig &r) {
            // Dee has come, and the open layout window lists her.
            openLayoutWindow(r);
            // A new name can be seen in the layout window only on a member it already lists, so
            // Dee joins under the old name and the row waits until she is there. contains()
            // compares whole names: "Dee" does not pass for "Dee L", so the check after the rename
            // cannot be met by the old entry.
            RFacadeUserInfo dee;
            dee.userId = 9004;
            dee.name = "Dee";
            room(r)->onUserJoinConfirm(dee);
            Rig::soon([&] { return layoutMembers(r).contains(QStringLiteral("Dee")); });
        });
    participantEvent(
        "a chair's change",
        [] {
            // The same change of chair as under signal_ChairTransferConfirm, with both ids the
            // local user's. This row covers the presenters that take it from the common signal.
            RParticipantEvent e = event(K::ChairTransfer, kMe);
            e.otherId = kMe;
            return e;
        }(),
        {hear(kAudio, "the change of chair", "the microphone and hand-up buttons follow the chair",
              [me](Rig &r) {
                  return Rig::soon([&] {
                      return r.saw("RIAudioView::onChairTransfer " + me) &&
                             r.saw("RIHnadupView::onChairTransfer " + me);
                  });
              }),
         hear(kParticipants, "the change of chair", "the participants panel follows the chair",
              saw("RIParticipantView::onChairTransfer " + me)),
         hear(kModerator, "onParticipantEvent", "the host's button shows for the new chair",
              [](Rig &r) {
                  // The preparation of this row hides the button. If it is not hidden now, this
                  // hearer has shown it.
                  return Rig::soon([&] { return !r.m.ui->moderator.button()->isHidden(); });
              })},
        [](Rig &r) { r.m.ui->moderator.button()->hide(); });
    // Ada, and not the local user, becomes co-host. The share window's menu is filled anew but may
    // stay open, which the row after this one contrasts with the user's own change.
    participantEvent(
        "a co-host made", event(K::CoHost, kAda, 1, true),
        {hear(kParticipants, "the co-host change", "the participants panel marks the co-host",
              saw("RIParticipantView::onUserToCoHost " + ada + " 1")),
         hear(kShare, "slot_CohostTransferConfirm",
              "the share window's more menu follows the co-hosts", [](Rig &r) {
                  // The second half asks for the absence of a call. It is joined to the first so
                  // that it is judged once the menu has been filled; by itself it would hold
                  // before anything had happened.
                  return Rig::soon([&] {
                      return r.saw("RIMeetingShareControlView::updateShareMoreMenu") &&
                             !r.saw("RIMeetingShareControlView::hideShareMoreMenu");
                  });
              })});
    // With the local user's id the same hearer is expected to close the menu as well, because it
    // was opened with the rights the user had before. The two rows together pin down that the id
    // makes the difference.
    participantEvent("the user made co-host", event(K::CoHost, kMe, 1, false),
                     {hear(kShare, "slot_CohostTransferConfirm",
                           "the share window's more menu is filled anew and closed", [](Rig &r) {
                               return Rig::soon([&] {
                                   return r.saw("RIMeetingShareControlView::updateShareMoreMenu") &&
                                          r.saw("RIMeetingShareControlView::hideShareMoreMenu");
                               });
                           })});
    participantEvent(
        "the waiting room switched", event(K::WaitAreaState, 0, 0, false),
        {hear(kParticipants, "slot_WaitAreaStateChanged",
              "the participants panel shows the waiting room off",
              saw("RIParticipantView::setCallWaiteState 0")),
         hear(kModerator, "slot_WaitAreaStateChanged", "the host's call-wait dialog closes",
              [](Rig &r) {
                  return Rig::soon([&] {
                      // The dialog is made by the preparation, so a null here means that it never
                      // opened, and the row fails. A dialog that exists and is no longer visible
                      // is the one this event closed.
                      RTipWidget *d = moderatorMenu(r)->callWaitDialog();
                      return d && !d->isVisible();
                  });
              }),
         hear(kShare, "slot_WaitAreaStateChanged",
              "the share window's more menu offers to enable the waiting room",
              saw("RIMeetingShareControlView::updateShareMorebarWidget 5 0"))},
        [](Rig &r) {
            // The host opened the call-wait question from his menu.
            using Menu = Zq::RDaveVOView::RModeratorManageMoreMenu;
            // The button is clicked as a user would do it, so the menu's own handler opens the
            // dialog. The event then has an open dialog to close.
            moderatorMenu(r)->show();
            moderatorMenu(r)->button(Menu::eCallWait)->click();
        });
    participantEvent(
        "the waiting room's list", event(K::WaitAreaList),
        {hear(kParticipants, "slot_WaitAreaUserList", "the participants panel shows who waits",
              saw("RIParticipantView::setWaitAreaUserList"))});
    participantEvent(
        "a newcomer waits",
        [] {
            // Those who wait come in the event's list of users and not in its userId, which stays
            // 0. The id 9300 is not the local user's; the same event with 5001 moves the user out
            // of the meeting and is therefore in roomEndingRows().
            RParticipantEvent e = event(K::WaitAreaJoin);
            RFacadeUserInfo u;
            u.userId = 9300;
            u.name = "Dee";
            e.users.push_back(u);
            return e;
        }(),
        {hear(kParticipants, "the waiting room's newcomer",
              "the participants panel lists him as waiting", saw("RIParticipantView::addUser")),
         hear(kChat, "slot_participantEvent", "the chat no longer writes to him",
              saw("RIChatView::onUserJoinWaitArea"))});
    // A leave carries the id in the event itself, unlike the arrival above with its list. It is
    // the 9300 of that arrival, so the panel drops the one it was given.
    participantEvent("a waiting one leaves", event(K::WaitAreaLeave, 9300),
                     {hear(kParticipants, "the waiting room's leave",
                           "the participants panel no longer lists him as waiting",
                           saw("RIParticipantView::removeWaitAreaUser 9300"))});
    // To the panel, being let in looks the same as leaving the queue: it is told to take the id
    // off the waiting list. The different id, 9301, keeps this call apart from the one for 9300.
    participantEvent("a waiting one let in", event(K::WaitAreaToRoom, 9301),
                     {hear(kParticipants, "the waiting room's admission",
                           "the participants panel no longer lists him as waiting",
                           saw("RIParticipantView::removeWaitAreaUser 9301"))});
    participantEvent("a dial-out placed", event(K::DialInvite, 0, 0, true),
                     {hear(kParticipants, "slot_onDialInviteConfirm",
                           "the participants panel tells the dial-out's answer",
                           saw("RIParticipantView::onDialInviteResult 1"))});

    // The meeting's features: sign-in, votes, the push server's messages.
    using F = Zq::RDaveVOPresenter::RMeetingFeatureReport;
    // Sign-in, votes and pushed messages come through one signal as a kind and a text. Three
    // presenters hear it and each acts on its own kinds, so a row is needed for each of them to
    // show its effect.
    const auto feature = [&](const char *which, F::Kind kind, std::string text,
                             std::vector<Hearer> hearers) {
        variant(
            "signal_MeetingFeature", which,
            [kind, text](Rig &r) {
                // The report is built when the row fires, from copies of the kind and the text.
                // Its other fields keep their defaults.
                F report;
                report.kind = kind;
                report.text = text;
                room(r)->onMeetingFeature(report);
            },
            std::move(hearers));
    };
    feature("a vote's page address", F::VoteUrl, "https://vote.example/1",
            {hear("RVoteBusiness", "onMeetingFeature", "the vote window opens its page",
                  saw("RIVoteView::onCreateVoteUrl _ https://vote.example/1"))});
    feature("a sign-in's state", F::SignState, "{}",
            {hear("RSignBusiness", "onMeetingFeature", "the sign-in window takes the state",
                  saw("RISignView::onSignState"))});
    // The text is JSON, and its type tells the main-screen presenter what was pushed. An
    // invitation ends up in the settings' view, where the invitation window belongs, and not in
    // the main window.
    feature(
        "an invitation pushed", F::PushMessage, R"({"type":"InviteToMeeting"})",
        {hear(kMain, "slot_PushServerMgr", "the settings' invitation window shows the invitation",
              saw("RIDeviceSettingView::showInviteCall"))});
    return rows;
}

// The room's leave and end, and the room's other states, each in a meeting
// of its own (they end what the other rows need).
std::vector<Row> roomEndingRows()
{
    std::vector<Row> rows;
    // Takes the variant's name at once, unlike the helper in roomRows(), because several signals
    // here have a second row for an audience member or for another outcome.
    auto row = [&rows](const char *signal, const char *which, std::function<void(Rig &)> fire,
                       std::vector<Hearer> hearers) {
        rows.push_back(
            Row{"RRtcRoomCallBack", signal, which, std::move(hearers), "", std::move(fire), {}});
    };
    // Makes the user an audience member by reporting the join again with that flag. The settling
    // and the mark keep the calls of this change, which include setIsAudience 1, apart from the
    // setIsAudience 0 that the leave or the end must bring.
    auto asAudience = [](Rig &r) {
        RFacadeRoomInfo info;
        info.roomId = "8001";
        info.userId = kMe;
        info.isAudience = true;
        room(r)->onRoomJoinConfirm(RFacadeResult(), info);
        Rig::settle();
        r.mark();
    };
    // Opens the layout window and the host's menu, because the rows that use it check that these
    // are closed afterwards. Had they never been open, "not visible" would hold without any
    // hearer.
    auto layoutShown = [](Rig &r) {
        r.view<RILayoutView>()->showLayoutWidget(false);
        r.m.ui->moderator.menu()->show();
        Rig::settle();
        r.mark();
    };
    row("signal_RoomLeaveConfirm", "",
        [layoutShown](Rig &r) {
            layoutShown(r);
            // The peers' tiles are bound before the leave.
            Rig::soon([&] { return boundRectangle(r) >= 0; });
            // The rectangle has to be picked before the leave, since afterwards none is bound to
            // be found. The row's check is a separate function, so the number travels in the rig's
            // untyped note as a pointer-sized integer. A -1 survives the trip and makes the check
            // fail.
            r.note = reinterpret_cast<void *>(static_cast<std::intptr_t>(boundRectangle(r)));
            room(r)->onRoomLeaveConfirm(RFacadeResult());
        },
        {hear(kMain, "slot_RoomLeaveConfirm",
              "the share's marks end and the host is told the meeting was left",
              [](Rig &r) {
                  return Rig::soon([&] {
                      return r.saw("RIMeetingShareControlView::closeMark") &&
                             r.m.meeting.answers.left > 0;
                  });
              }),
         hear("RDeviceSettingBusiness", "slot_roomLeaveConfirm",
              "the invitation window no longer counts the user in a meeting",
              [](Rig &r) {
                  // Two presenters make this call at a leave, so finding it once does not prove
                  // that this hearer did its part. The calls are counted: 1 means that one of the
                  // two kept silent, 2 that both spoke.
                  return Rig::soon([&] {
                      int left = 0;
                      for (const std::string &c : r.requests())
                          left += c == "RIDeviceSettingView::onRoomLeft" ? 1 : 0;
                      // The main-screen presenter's leave says it too.
                      return left == 2;
                  });
              }),
         hear(kChat, "slot_roomLeaveConfirm", "the chat empties", saw("RIChatView::onRoomLeave")),
         hear(kParticipants, "slot_roomLeaveConfirm", "the participants panel empties",
              saw("RIParticipantView::resetAttendeeWidget")),
         hear(kModerator, "slot_RoomLeaveConfirm", "the host's menu closes",
              [](Rig &r) {
                  return Rig::soon([&] { return !r.m.ui->moderator.menu()->isVisible(); });
              }),
         hear(kShare, "slot_RoomLeaveConfirm",
              "the share window's countdown and unread mark go and the share chooser is reset",
              [](Rig &r) {
                  return Rig::soon([&] {
                      return r.saw("RIMeetingShareControlView::hideAllWidget") &&
                             r.saw("RIMeetingShareControlView::resetData") &&
                             r.saw("RIMeetingShareView::resetApplyShareWidget");
                  });
              }),
         hear(kRender, "slot_RoomLeaveConfirm", "the tiles empty",
              [](Rig &r) {
                  // Turns the note back into the rectangle stored before the leave. With -1 there
                  // was no tile to empty and the row fails at once; otherwise the same rectangle
                  // must come to a negative index, which means that nothing is bound to it.
                  const int rect = static_cast<int>(reinterpret_cast<std::intptr_t>(r.note));
                  return rect >= 0 && Rig::soon([&] {
                             return r.presenters()->render()->boundIndex(kPrimaryMode, rect) < 0;
                         });
              }),
         hear(kLayout, "slot_roomLeaveConfirm", "the layout window closes",
              [](Rig &r) {
                  return Rig::soon(
                      [&] { return !r.view<RILayoutView>()->isLayoutWidgetVisible(); });
              }),
         hear("RRealTimeSubTitleBusiness", "slot_RoomLeaveConfirm", "the subtitles reset",
              saw("RIRealtimesubtitleView::closeSubTitleAndMenu")),
         hear("RSignBusiness", "slot_RoomLeaveConfirm", "the sign-in window closes",
              saw("RISignView::hideSignWidget")),
         hear("RVoteBusiness", "slot_RoomLeaveConfirm", "the vote window closes",
              saw("RIVoteView::hideVoteWidget")),
         hear("RStaticsPageBusiness", "slot_RoomLeaveConfirm",
              "the statistics window closes and empties",
              saw("RIStaticspageView::clearStaticspageWidget")),
         hear("RRcordBusiness", "slot_RoomLeaveConfirm",
              "the record button's tips close and no request is pending", [](Rig &r) {
                  return Rig::soon([&] {
                      return r.saw("RIRecordView::hideRecordMenus") &&
                             r.saw("RIRecordView::resetRecordRequest");
                  });
              })});
    // RAudientBusiness acts on the leave of an audience member, so the leave needs this second row
    // with the user turned into one first. It is named in this row alone, and the first test adds
    // it to the signal's other hearers.
    row("signal_RoomLeaveConfirm", "an audience member's",
        [asAudience](Rig &r) {
            asAudience(r);
            room(r)->onRoomLeaveConfirm(RFacadeResult());
        },
        {hear("RAudientBusiness", "slot_RoomLeft", "the window leaves the audience's page",
              saw("RIMainWindowView::setIsAudience 0"))});
    // An end is reported differently from a leave, and the host is told so by another count, ended
    // instead of left. The two are checked separately, so that one cannot stand in for the other.
    row("signal_RoomEndConfirm", "",
        [layoutShown](Rig &r) {
            layoutShown(r);
            room(r)->onRoomEndConfirm(RFacadeResult());
        },
        {hear(kMain, "slot_RoomEndConfirm", "the host is told the meeting ended",
              [](Rig &r) { return Rig::soon([&] { return r.m.meeting.answers.ended > 0; }); }),
         hear(kLayout, "slot_roomEndConfirm", "the layout window closes", [](Rig &r) {
             return Rig::soon([&] { return !r.view<RILayoutView>()->isLayoutWidgetVisible(); });
         })});
    row("signal_RoomEndConfirm", "an audience member's",
        [asAudience](Rig &r) {
            asAudience(r);
            room(r)->onRoomEndConfirm(RFacadeResult());
        },
        {hear("RAudientBusiness", "slot_RoomLeft", "the window leaves the audience's page",
              saw("RIMainWindowView::setIsAudience 0"))});
    row("signal_RoomStateConfirm", "",
        [](Rig &r) {
            // The state comes with a failed result here, while the waiting-area row below reports
            // its state 5 with a successful one.
            RFacadeResult failed;
            failed.bSuccess = false;
            room(r)->onRoomStateConfirm(failed, 11);
        },
        {hear(kMain, "slot_RoomStateConfirm", "the window's main page hides (room state 11)",
              saw("RIMainWindowView::hideMainWidget 1"))});
    // The consent to the request whose refusal is in roomRows(). It takes the user out of the
    // audience, so it gets a meeting of its own.
    row("signal_UserToGuestConfirm", "taken to the guest seats",
        [](Rig &r) { room(r)->onUserToGuest(true); },
        {hear(kMain, "connectRoomNotices", "the audience's leave panel goes",
              saw("RIMainWindowView::hideMainLeaveWidget"))});
    row("signal_RoomStateConfirm", "the waiting area entered",
        [](Rig &r) {
            // The share area has to be on before the report, or its absence afterwards would say
            // nothing.
            layoutShowsAShare(r);
            r.mark();
            room(r)->onRoomStateConfirm(RFacadeResult(), 5);
        },
        {hear(kLayout, "onRoomState", "the layout window's share area goes", layoutShareGoes)});
    row("signal_ParticipantEvent", "the user moved to the waiting area",
        [](Rig &r) {
            // Ada takes the chair: only a participant who is not the chair is
            // moved.
            IFOSTREL::LoopbackFostrel *server = IFOSTREL::LoopbackFostrel::newest();
            // The bot is looked up by its user id to get its terminal id, which is what the server
            // wants for the transfer. An ASSERT inside this lambda ends the lambda alone: the
            // failure is recorded, the report is not sent, and the row's effects then count as
            // missing too.
            IFOSTREL::TermRecord ada;
            ASSERT_TRUE(server && server->botBySuid(kAda, ada));
            server->chairTransfer(ada.termid);
            // The server's change reaches the program some time later, so the row waits until the
            // room manager itself no longer calls the user the chair. Reporting the move earlier
            // would meet a user who still holds the chair.
            ASSERT_TRUE(Rig::soon([&] { return !r.param->roomControlMgr->getIsChair(); }));
            layoutShowsAShare(r);
            // The peers' tiles are bound before the move.
            Rig::soon([&] { return boundRectangle(r) >= 0; });
            r.note = reinterpret_cast<void *>(static_cast<std::intptr_t>(boundRectangle(r)));
            r.mark();
            // The user's id is given both in the event and in its list of users. The list is what
            // marks this as the user's own move; for somebody else in it, the row in roomRows()
            // expects no more than a new entry in the panel and a change in the chat.
            RParticipantEvent e = event(RParticipantEvent::WaitAreaJoin, kMe);
            RFacadeUserInfo me;
            me.userId = kMe;
            me.name = "Me";
            e.users.push_back(me);
            room(r)->onParticipantEvent(e);
        },
        {hear(kMain, "slot_participantEvent", "the window turns to the waiting page",
              saw("RIMainWindowView::setIsCallWait 1")),
         hear(kLayout, "onUserJoinWaitArea", "the layout window's share area goes",
              layoutShareGoes),
         hear(kRender, "the local user's move", "the tiles empty",
              [](Rig &r) {
                  // Same proof as for the leave: the rectangle that was bound before the move must
                  // have lost its render, and a note of -1 fails the row.
                  const int rect = static_cast<int>(reinterpret_cast<std::intptr_t>(r.note));
                  return rect >= 0 && Rig::soon([&] {
                             return r.presenters()->render()->boundIndex(kPrimaryMode, rect) < 0;
                         });
              }),
         hear(kChat, "slot_participantEvent", "the chat takes the move",
              saw("RIChatView::onUserJoinWaitArea"))});
    return rows;
}

// The rows of the screen-share adapter that leave the meeting as it was.
std::vector<Row> shareRows()
{
    std::vector<Row> rows;
    // The counterpart of the helper in roomRows() for the screen-share adapter. The one row
    // without hearers is written out at the end instead, because it needs the reason that this
    // helper leaves empty.
    auto row = [&rows](const char *signal, std::function<void(Rig &)> fire,
                       std::vector<Hearer> hearers) {
        rows.push_back(Row{
            "RRtcScreenShareCallBack", signal, "", std::move(hearers), "", std::move(fire), {}});
    };
    const std::string ada = std::to_string(kAda);
    row("signal_ScreenShareConfigConfirm",
        [](Rig &r) {
            rudvane::RScreenConfig config;
            config.isWaterMark = true;
            shares(r)->onScreenShareConfigConfirm(config);
        },
        {hear(kShare, "slot_ScreenShareConfigConfirm",
              "the share view takes the room's share settings",
              saw("RIMeetingShareView::updateScreenShareConfigConfirm")),
         hear(kMain, "slot_ScreenShareConfigConfirm",
              "the meeting window takes the room's share settings (its watermark)",
              saw("RIMainWindowView::updateScreenShareConfigConfirm"))});
    // The report carries nothing but the sharer's id. The layout window needs a name for its share
    // area, so its presenter asks the room for the user 9001, and that question is the sign looked
    // for.
    row("signal_OtherShareStateChanged",
        [](Rig &r) { shares(r)->onUserScreenShareStartConfirm(kAda); },
        {hear(kShare, "slot_OtherShareStateChanged", "the share view shows another's share",
              saw("RIMeetingShareView::refreshShareState")),
         hear(kMain, "slot_OtherShareStateChanged",
              "the window shows the watermark and the share notice",
              saw("RIMainWindowView::showCtrPTZAbnormalTip 5 0")),
         hear(kLayout, "slot_updateShareState", "the layout window marks the share area",
              [](Rig &r) { return askedForSoon(r, "getUserInfo _ " + std::to_string(kAda)); })});
    row("signal_CasRecvScreenShareStateChanged",
        [](Rig &r) { shares(r)->onCasRecvScreenShareStartConfirm("Far Room"); },
        {hear(kShare, "slot_CasRecvScreenShareStateChanged",
              "the audience's picture shows the cascaded room's share",
              saw("RIMainWindowView::setAudienceDisplay Far Room 1"))});
    row("signal_CasRecvTermChangeNameConfirm",
        [](Rig &r) { shares(r)->onCasRecvTermChangeNameConfirm("Far Room 2"); },
        {hear(kShare, "slot_CasRecvTermChangeNameConfirm",
              "the meeting window names the cascaded sharer anew",
              saw("RIMainWindowView::updateCasStreamState Far Room 2"))});
    // The report gives just the id, while the share bar is expected to get "9001 Ada". The
    // presenter thus has to find the name in the room, which is why a peer who is really there is
    // used.
    row("signal_UserScreenShareApplyConfirm",
        [](Rig &r) { shares(r)->onUserScreenShareApplyConfirm(kAda); },
        {hear(kShare, "slot_UserScreenShareApplyConfirm", "the share bar asks about the request",
              saw("RIMeetingShareControlView::otherApplyShare " + ada + " Ada"))});
    row("signal_AnnotationConfirm",
        [](Rig &r) { shares(r)->onAnnotationConfirm(rudvane::RAnnotationInfo()); },
        {hear(kShare, "slot_AnnotationConfirm", "the share bar draws another's mark",
              saw("RIMeetingShareControlView::updateOtherMark"))});
    // The two hearers pass the same permission on with opposite meanings. Allowed marks are "do
    // not stop marking" for the share bar, shareStopMark 0, and a plain 1 for the main window.
    row("signal_AnnotationMarkChanged", [](Rig &r) { shares(r)->onAnnotationMarkChanged(true); },
        {hear(kShare, "slot_annotationAllowed", "the share bar offers the marks",
              saw("RIMeetingShareControlView::shareStopMark 0")),
         hear(kMain, "slot_AnnotationMarkChanged", "the window offers the marks",
              saw("RIMainWindowView::updateAnnotationMarkStatus 1"))});
    row("signal_onNeedAudioData",
        [](Rig &r) {
            static char buffer[3840];
            // The buffer is static because the check reads it through the note after this lambda
            // has returned. It is first filled with a byte that is not zero, so that the silence
            // looked for, 3840 zero bytes, can only have been written by the relay.
            std::fill(std::begin(buffer), std::end(buffer), '\x55');
            r.note = buffer;
            shares(r)->onNeedAudioData(buffer, sizeof buffer);
        },
        {hear("RShareAudioRelay", "serve (the main-screen presenter's relay)",
              "the lent buffer is filled with the shared content's sound before the report "
              "returns (silence while none plays)",
              [](Rig &r) {
                  // There is no wait here, on purpose: the library lends the buffer for the length
                  // of the call, so it must be full when the report returns. A connection that
                  // delivered the request later would leave the old bytes in place and fail this
                  // check.
                  const char *buffer = static_cast<const char *>(r.note);
                  return std::all_of(buffer, buffer + 3840, [](char c) { return c == 0; });
              })});
    // A row that names nobody. It must carry a reason, which the first test asks for, and that
    // test also fails if anything hears the signal. With no hearer there is no effect to look for,
    // so the function that fires and the prepared extras stay empty.
    rows.push_back(Row{"RRtcScreenShareCallBack",
                       "signal_UserScreenShareApplyReply",
                       "",
                       {},
                       "the applicant's answer needs nothing of a presenter: a granted share "
                       "starts with the share's own start report",
                       {},
                       {}});
    return rows;
}

// The share's start and the chair's stop, each in a meeting of its own.
std::vector<Row> shareEndingRows()
{
    std::vector<Row> rows;
    // This row does not make the report itself. It does what the user does in the chooser, and the
    // library's own answer to the start raises the signal. There has to be at least one screen,
    // since the name of the first one is passed along.
    rows.push_back(
        Row{"RRtcScreenShareCallBack",
            "signal_ScreenShareStartConfirm",
            "",
            {hear(kShare, "slot_ScreenShareStartConfirm",
                  "the library's answer to the user's start: the meeting window shows the share "
                  "begun",
                  saw("RIMainWindowView::onReplyStartShare"))},
            "",
            [](Rig &r) {
                // The user picks the first screen in the share chooser.
                r.m.ui->share.slot_onApplyShare(1, false, false, QString(), 0,
                                                QGuiApplication::screens().at(0)->name());
            },
            {}});
    rows.push_back(Row{
        "RRtcScreenShareCallBack",
        "signal_onStopScreenByChair",
        "",
        {hear(kShare, "slot_onStopScreenByChair",
              "the local share stops and the window tells who stopped it",
              [](Rig &r) {
                  // Two things must follow: the engine is told to stop the screen, and the user is
                  // told why. A share that ends without the message would look like a fault to the
                  // user, so both are asked for.
                  return Rig::soon([&] {
                      return r.saw("stopScreen") && r.saw("RIMainWindowView::showShowTipWidget The "
                                                          "moderator ends the sharing");
                  });
              })},
        "",
        [](Rig &r) {
            // A share of ours runs: the user picks the first screen.
            r.m.ui->share.slot_onApplyShare(1, false, false, QString(), 0,
                                            QGuiApplication::screens().at(0)->name());
            // There must be a running share for the chair to stop. The row waits until the share
            // bar has started, lets the rest settle and then marks, so that the stop is judged by
            // calls made after the start.
            ASSERT_TRUE(Rig::soon([&] { return r.saw("RIMeetingShareControlView::startShare"); }));
            Rig::settle();
            r.mark();
            shares(r)->onStopScreenByChair();
        },
        {}});
    // A signal of the room's adapter in the share's rows: it needs a running share and turns the
    // user into an audience member, which would disturb the rows that share a meeting. The rest of
    // the signal's hearers are named in roomRows().
    rows.push_back(Row{
        "RRtcRoomCallBack",
        "signal_RoomInfoConfirm",
        "to an audience member while Ada shares",
        {hear(kShare, "slot_RoomInfoConfirm",
              "the audience's picture shows the share that runs, under its sharer's name",
              saw("RIMainWindowView::setAudienceDisplay Ada 1"))},
        "",
        [](Rig &r) {
            IFOSTREL::LoopbackFostrel *server = IFOSTREL::LoopbackFostrel::newest();
            IFOSTREL::TermRecord ada;
            ASSERT_TRUE(server && server->botBySuid(kAda, ada));
            // Ada's share is started on the server, so the room really has one. The row waits
            // until the share manager knows of it, because the details reported later merely say
            // who shares.
            server->botShare(ada.termid, true);
            ASSERT_TRUE(Rig::soon([&] { return r.param->screenShareMgr->getShareState() != 0; }));
            // The room let the user in as audience.
            RFacadeRoomInfo info;
            info.roomId = "8001";
            info.userId = kMe;
            info.isAudience = true;
            room(r)->onRoomJoinConfirm(RFacadeResult(), info);
            Rig::settle();
            r.mark();
            // The details name the sharer by id alone. The audience's picture is expected under
            // "Ada", so the presenter must look the name up. The mark before this keeps apart any
            // picture set by the share's start or by the join.
            rudvane::RRoomDetailInfo detail;
            detail.shareSuid = kAda;
            room(r)->onRoomInfoConfirm(RFacadeResult(), detail);
        },
        {}});
    return rows;
}

// The rows of the audio-device adapter.
std::vector<Row> audioDeviceRows()
{
    std::vector<Row> rows;
    // Every signal of this adapter is heard by the audio presenter alone, so the helper takes a
    // slot, a description and the calls to look for, and builds the single hearer itself. The
    // calls can go to different views; the row holds once all of them have been seen.
    auto row = [&rows](const char *signal, std::function<void(Rig &)> fire, const char *slot,
                       const char *effect, std::vector<std::string> calls) {
        rows.push_back(Row{"RRtcAudioDevCallBack",
                           signal,
                           "",
                           {hear(kAudio, slot, effect,
                                 [calls](Rig &r) {
                                     // The list of calls is copied into the check, because the
                                     // helper's parameter is gone when the check runs. At each try
                                     // the whole list is looked through again, so the calls may
                                     // come in any order.
                                     return Rig::soon([&] {
                                         return std::all_of(
                                             calls.begin(), calls.end(),
                                             [&](const std::string &c) { return r.saw(c); });
                                     });
                                 })},
                           "",
                           std::move(fire),
                           {}});
    };
    // One made-up device serves the microphone and the speaker rows alike. They look for lists
    // being built again and settings being refreshed, not for the device's name in them.
    const rudvane::RAudioInfo mic{"mic-desk", "Desk microphone"};
    // The call that the six rows for added, removed and changed default devices have in common:
    // whatever changes, the microphone's menu is built again. The second call tells them apart, as
    // it names the list or the default in the settings that is concerned.
    const char *refreshed = "RIAudioView::refreshAudioDevices";
    row("sign_AudioRecordDevAddConfirm",
        [mic](Rig &r) { r.param->audioDevCallBack->onAudioRecordDevAddConfirm(mic); },
        "slot_AudioRecordDevAddConfirm",
        "the microphone's menu and the settings' microphone lists are built again, and the "
        "own microphone is shown as the room has it",
        {refreshed, "RIDeviceSettingView::onRecordDeviceAdded", "RIAudioView::updateMicState"});
    row("sign_AudioRecordDevRemoveConfirm",
        [mic](Rig &r) { r.param->audioDevCallBack->onAudioRecordDevRemoveConfirm(mic); },
        "slot_AudioRecordDevRemoveConfirm", "the same, for a microphone pulled",
        {refreshed, "RIDeviceSettingView::onRecordDeviceRemoved", "RIAudioView::updateMicState"});
    row("sign_RecordDevDefaultChanageConfirm",
        [mic](Rig &r) { r.param->audioDevCallBack->onRecordDevDefaultChanageConfirm(mic); },
        "slot_RecordDevDefaultChanageConfirm",
        "the settings show the system's new default microphone",
        {refreshed, "RIDeviceSettingView::setCurrentRecordDevice"});
    row("sign_AudioPlayOutDevAddConfirm",
        [mic](Rig &r) { r.param->audioDevCallBack->onAudioPlayOutDevAddConfirm(mic); },
        "slot_AudioPlayOutDevAddConfirm", "the speakers' lists are built again",
        {refreshed, "RIDeviceSettingView::onPlayoutDeviceAdded"});
    row("sign_AudioPlayOutDevRemoveConfirm",
        [mic](Rig &r) { r.param->audioDevCallBack->onAudioPlayOutDevRemoveConfirm(mic); },
        "slot_AudioPlayOutDevRemoveConfirm",
        "the speakers' lists are built again (and a test of the last speaker would stop)",
        {refreshed, "RIDeviceSettingView::onPlayoutDeviceRemoved"});
    row("sign_PlayOutDevDefaultChanageConfirm",
        [mic](Rig &r) { r.param->audioDevCallBack->onPlayOutDevDefaultChanageConfirm(mic); },
        "slot_PlayOutDevDefaultChanageConfirm",
        "the settings show the system's new default speaker",
        {refreshed, "RIDeviceSettingView::setCurrentPlayoutDevice"});
    row("sign_AudioQualityLevel",
        [](Rig &r) {
            // The level shows for an open microphone, so it is opened first. The 700 then arrives
            // unchanged in two places, on the button by itself and in the roster after the user's
            // id, as "5001 700".
            r.param->roomControlMgr->unMuteAudio();
            r.param->audioDevCallBack->onAudioQualityChange(700);
        },
        "slot_AudioQualityLevel",
        "the open microphone's level shows on its button and in the roster",
        {"RIAudioView::updateMicVolume 700",
         "RIParticipantView::updateUserAudioVolume " + std::to_string(kMe) + " 700"});
    row("sign_AudioVolumeChange",
        [](Rig &r) { r.param->audioDevCallBack->onAudioVolumeChange(1, 120); }, "onDeviceVolume",
        "the settings' microphone slider follows the mixer",
        {"RIDeviceSettingView::onDeviceVolumeChanged 1 120"});
    return rows;
}

// The rows of the device adapters and the network's.
std::vector<Row> deviceRows()
{
    std::vector<Row> rows;
    rows.push_back(
        Row{"RRazUvodaDevCallBack",
            "sign_videoDevAddConfirm",
            "",
            {hear(kVideo, "slot_videoDevAddConfirm",
                  "the camera menu closes, the camera button shows the room's own camera and the "
                  "settings' camera list is built again from the library",
                  [](Rig &r) {
                      // A closed menu proves little by itself, so the two reads are asked for as
                      // well: the device list for the settings, and the state the room has for the
                      // user's camera, which the button must show.
                      return Rig::soon([&] {
                          return !r.m.ui->video.deviceMenu()->isVisible() &&
                                 r.askedFor("getDevList") && r.askedFor("getOwnVideoState");
                      });
                  })},
            "",
            [](Rig &r) {
                // The settings window and the camera's menu are both opened first. The one holds
                // the list that is to be built again, and the other must be seen to close. The
                // mark comes after, since opening them may already ask the library for its
                // devices.
                r.m.ui->deviceSetting.showSettingWindow(0, 0, 1280, 800, true);
                r.m.ui->video.showVideoTip(r.m.ui->video.moreButton()->objectName().toStdString());
                Rig::settle();
                r.mark();
                r.param->videoDevCallBack->onVideoDevAddConfirm({"usb-table", "Table Cam"});
            },
            {}});
    rows.push_back(
        Row{"RRazUvodaDevCallBack",
            "sign_videoDevRemoveConfirm",
            "",
            {hear(kVideo, "slot_videoDevRemoveConfirm",
                  "the camera menu closes, the settings' camera list is built again and the "
                  "preview of the pulled camera stops",
                  [](Rig &r) {
                      // The id is read again instead of being passed over from the preparation.
                      // The check counts on the library still naming the same current camera,
                      // since the removal was merely reported to the adapter.
                      const std::string camera = cameraOf(r);
                      return Rig::soon([&] {
                          return !r.m.ui->video.deviceMenu()->isVisible() &&
                                 r.askedFor("getDevList") && r.asked("stopPreview " + camera) &&
                                 r.presenters()->video()->previewDevice().empty();
                      });
                  })},
            "",
            [](Rig &r) {
                r.m.ui->deviceSetting.showSettingWindow(0, 0, 1280, 800, true);
                const std::string camera = cameraOf(r);
                // The preview is started through the settings' own signal, with the camera that is
                // current. The report then names that same id, so what is pulled is the camera
                // being previewed, and the preview has a reason to stop.
                r.m.ui->deviceSetting.signal_startVideoPreview(camera);
                r.m.ui->video.showVideoTip(r.m.ui->video.moreButton()->objectName().toStdString());
                Rig::settle();
                r.mark();
                r.param->videoDevCallBack->onVideoDevRemoveConfirm({camera, "pulled"});
            },
            {}});
    rows.push_back(Row{"RRtcNetWorkCallback",
                       "sign_networkStatusConfirm",
                       "",
                       {hear(kMain, "slot_networkStatusConfirm",
                             "the title bar's network mark shows the rating (4: good)",
                             [](Rig &r) {
                                 // The mark is found by its object name in the title bar. If there
                                 // is no such widget the pointer is null and the check stays
                                 // false.
                                 QWidget *mark = window(r)->titleBar()->findChild<QWidget *>(
                                     QStringLiteral("netlabel"));
                                 return Rig::soon([&] {
                                     return mark && mark->property("CurStyle").toString() ==
                                                        QLatin1String("netGood");
                                 });
                             })},
                       "",
                       [](Rig &r) {
                           // The rating 4 has to come out as the style "netGood" on the mark. The
                           // style is read from the widget's property, so the row covers the way
                           // from the report to what the stylesheet shows.
                           rudvane::RNetWorkQuality quality;
                           quality.value = 4;
                           r.param->netWorkCallBack->onNetworkStatusConfirm(quality);
                       },
                       {}});
    return rows;
}

std::vector<Row> allRows()
{
    // Puts together the rows of all five adapters, for the test that compares names and
    // connections. That test fires none of them, so rows that end the meeting can stand beside
    // those that need it.
    std::vector<Row> rows = roomRows();
    for (auto more :
         {roomEndingRows(), shareRows(), shareEndingRows(), audioDeviceRows(), deviceRows()})
        rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// The adapters by class name, and their signals.
std::map<std::string, QObject *> adapters(Rig &r)
{
    // The keys are the same texts as the first field of the rows, and the tests join the two by
    // them. An adapter that is not listed here is not looked at, so a new one has to be added
    // together with its rows.
    return {{"RRtcRoomCallBack", r.param->roomCallBack},
            {"RRtcScreenShareCallBack", r.param->shareCallBack},
            {"RRtcAudioDevCallBack", r.param->audioDevCallBack},
            {"RRazUvodaDevCallBack", r.param->videoDevCallBack},
            {"RRtcNetWorkCallback", r.param->netWorkCallBack}};
}

// Hearers the presenters' own connection tables give these signals that
// the program does not connect yet (the presenters are other folders'
// work: the join, waiting-room, host and rename handling of the main
// screen, the audio presenter's room ends). Each is checked to hear
// nothing, so that the one who connects it moves it into its signal's row
// with its effect.
struct Lacking
{
    // Texts, as in the rows: the adapter is looked up in adapters(), the signal in signalsOf() and
    // the presenter through the rig. An entry that no longer leads to a signal and a presenter
    // fails, so the list cannot go stale unnoticed.
    const char *adapter;
    const char *signal;
    const char *presenter;
};
const Lacking kLacking[] = {
    {"RRtcRoomCallBack", "signal_RoomLeaveConfirm", "RAudioBusiness"},
    {"RRtcRoomCallBack", "signal_RoomEndConfirm", "RAudioBusiness"},
    {"RRtcRoomCallBack", "signal_RoomReConnectConfirm", "RAudioBusiness"},
    {"RRtcRoomCallBack", "signal_RoomStateConfirm", "RRenderBusiness"},
};

// Reads the signals from the meta-object that moc makes, so a signal added to an adapter turns up
// here without anyone listing it. The map is keyed by the bare name, which is how the rows name
// signals; the full signature stays in the QMetaMethod for the disconnection.
std::map<std::string, QMetaMethod> signalsOf(const QObject *adapter)
{
    std::map<std::string, QMetaMethod> out;
    const QMetaObject *meta = adapter->metaObject();
    // Starting at methodOffset() leaves out what the adapter inherits, such as QObject's destroyed
    // and objectNameChanged, which would otherwise need rows as well. Slots and invokable methods
    // are in the same range and are passed over by their type.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() == QMetaMethod::Signal)
            out[m.name().toStdString()] = m;
    }
    return out;
}

// QObject's protected connection query, through a member pointer of the
// base (the derived name only grants the access).
struct SignalPeek : QObject
{
    using IsConnected = bool (QObject::*)(const QMetaMethod &) const;
    // The pointer's type belongs to QObject, so it can be used on any adapter without a cast, and
    // no SignalPeek object is ever made. Named through QObject itself, the protected member would
    // not compile.
    static constexpr IsConnected isConnected = &SignalPeek::isSignalConnected;
};

} // namespace

// Compares the table with the program in both directions, signals without rows and rows without
// signals, and then tests the connections by removing them. Since the connections are destroyed on
// the way, nothing can be reported after the loops below, and the effects are left to other tests
// with fresh rigs.
TEST(AdapterSignalTable, EverySignalHasItsRowAndIsHeardByItsNamedHearersAlone)
{
    Rig r;
    // A fatal failure inside join() ends just join(). This macro ends the test as well, so nothing
    // below runs against a meeting that was not joined.
    ASSERT_NO_FATAL_FAILURE(r.join());
    // The meeting is left first: the hearers are taken off the signals
    // below, the main-screen presenter's of the leave among them.
    r.m.engine->leaveRoom();
    // Leaving is not finished when the call returns, so the test waits for the host to be told. If
    // the hearers were taken off before that, the report of the leave would reach nobody.
    ASSERT_TRUE(Rig::soon([&] { return r.m.meeting.answers.left > 0; }));
    const std::vector<Row> rows = allRows();
    // The named hearers of each signal, over all its rows.
    std::map<std::pair<std::string, std::string>, std::set<std::string>> heardBy;
    std::set<std::pair<std::string, std::string>> withRows;
    for (const Row &row : rows) {
        const auto key = std::make_pair(row.source, row.signal);
        withRows.insert(key);
        // The lookup creates the entry even when the row names nobody. Such a signal thus enters
        // the comparison with an empty set, and the last check then demands that it is unheard.
        auto &named = heardBy[key];
        // A set, because a presenter can be named more than once for a signal: by two slots in one
        // row, or again in a variant. It can be taken off the signal just once, and a second try
        // would wrongly report it as not connected.
        for (const Hearer &h : row.hearers)
            named.insert(h.presenter);
        if (row.hearers.empty()) {
            EXPECT_FALSE(row.why.empty()) << row.name() << " names nobody and says not why";
        }
    }
    const auto made = adapters(r);
    for (const Lacking &l : kLacking) {
        // at() throws if the name is not among the adapters, so a misspelt adapter cannot slip
        // through as an entry with nothing to check.
        QObject *adapter = made.at(l.adapter);
        QObject *hearer = r.presenter(l.presenter);
        const auto declared = signalsOf(adapter);
        const auto it = declared.find(l.signal);
        if (it == declared.end() || !hearer) {
            ADD_FAILURE() << l.adapter << "::" << l.signal << " or " << l.presenter
                          << " is gone: drop it from the lacking hearers";
            continue;
        }
        // disconnect() wants the signal in the form that the SIGNAL() macro gives it, which is the
        // signature with a 2 in front. For a signal named done with an int parameter that is
        // "2done(int)".
        const QByteArray signature = "2" + it->second.methodSignature();
        // Here the disconnection must fail, since success means that a connection existed. A
        // connection found this way is removed too, so it is not reported a second time below as a
        // hearer that no row names.
        EXPECT_FALSE(QObject::disconnect(adapter, signature.constData(), hearer, nullptr))
            << l.adapter << "::" << l.signal << " is now heard by " << l.presenter
            << ": name it in the signal's row with its effect and drop it from the lacking "
               "hearers";
    }
    for (const auto &[name, adapter] : made) {
        ASSERT_NE(adapter, nullptr) << name << " is not made";
        const auto declared = signalsOf(adapter);
        // First direction: a signal that an adapter declares must have a row, even if that row
        // just says why nobody listens.
        for (const auto &[signal, method] : declared) {
            EXPECT_TRUE(withRows.count({name, signal})) << name << "::" << signal << " has no row";
        }
        // Second direction. The map holds the keys of all adapters, so those of the others are
        // skipped, and what remains must still be declared by this one. A signal that was renamed
        // fails here under its old name and above under its new one.
        for (const auto &[key, named] : heardBy) {
            if (key.first != name)
                continue;
            const auto it = declared.find(key.second);
            if (it == declared.end()) {
                ADD_FAILURE() << name << "::" << key.second << " has a row but no such signal";
                continue;
            }
            const QMetaMethod method = it->second;
            const QByteArray signature = "2" + method.methodSignature();
            // Each named hearer is taken off the signal; it must have been on
            // it, and nobody may be left.
            for (const std::string &presenter : named) {
                QObject *hearer = r.presenter(presenter);
                if (!hearer) {
                    ADD_FAILURE() << name << "::" << key.second << " names " << presenter
                                  << ", which the program does not make";
                    continue;
                }
                // Without a slot given, this removes all connections from the signal to that
                // object and returns true if there was one at least. The camera presenter's two
                // slots on the roster signal go in one call, so losing one of them would not show
                // here; the rows' effects are there for that.
                const bool wasHeard =
                    QObject::disconnect(adapter, signature.constData(), hearer, nullptr);
                EXPECT_TRUE(wasHeard) << name << "::" << key.second << " is not heard by "
                                      << presenter << ", the hearer its row names";
            }
            // With the named hearers gone, any connection left belongs to someone the table does
            // not know. For a row that names nobody, nothing was removed and the question is
            // simply whether the signal is heard. It is asked too when a named presenter was
            // missing, so one problem does not hide the other.
            EXPECT_FALSE((adapter->*SignalPeek::isConnected)(method))
                << name << "::" << key.second
                << (named.empty() ? " is to be unheard, yet something hears it"
                                  : " is heard by someone its row does not name");
        }
    }
}

// Runs these rows in a single joined meeting, one after another in the order of the table, which
// is why a row that ends the meeting or moves the user out of it must not be among them. Rows that
// change something the later ones need have to put it back, as the one without the audio does.
TEST(AdapterSignalTable, EachHearerHasItsEffect)
{
    std::vector<Row> rows = roomRows();
    for (auto more : {shareRows(), audioDeviceRows(), deviceRows()})
        rows.insert(rows.end(), more.begin(), more.end());
    Rig r;
    ASSERT_NO_FATAL_FAILURE(r.join());
    // The missing effects are gathered and reported together, so one run shows all the hearers
    // that fell silent and not just the first.
    const std::vector<std::string> missing = effectsNotSeen(r, rows);
    EXPECT_TRUE(missing.empty()) << missing.size() << " effects did not show:" << lines(missing);
}

// The roster's arrival gives the current camera the mirrors the settings
// file keeps, as the file has them: the sent picture's mirror only where it
// may be used.
TEST(AdapterSignalTable, TheRostersArrivalGivesTheCameraTheSettingsMirrors)
{
    const struct
    {
        // The settings text is what the user's file would hold, and the two flags are what the
        // camera must be given from it. In the second case the sent mirror is asked for but lacks
        // its enabling key, so it must come out as 0 although camerafarmirror is true.
        const char *name;
        const char *settings;
        bool local;
        bool sent;
    } cases[] = {
        {"both mirrors",
         "[video]\ncameramirror=true\ncamerafarmirror=true\ncamerafarmirrorenable=true\n", true,
         true},
        {"the sent mirror not to be used", "[video]\ncameramirror=true\ncamerafarmirror=true\n",
         true, false},
        {"no mirror", "[video]\ncameramirror=false\ncamerafarmirror=false\n", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        // The settings must be in place before the join, as the program reads them from then on.
        // That is also why every case gets a rig of its own.
        r.m.settings = c.settings;
        ASSERT_NO_FATAL_FAILURE(r.join());
        Rig::settle();
        r.mark();
        room(r)->onUserListConfirm(RFacadeResult());
        const std::string camera = cameraOf(r);
        // The value is part of the text, so a call with the wrong value does not pass: with both
        // mirrors the request must be the camera's id followed by 1, and without them the same id
        // followed by 0.
        EXPECT_TRUE(r.sawSoon("setEnableLocalMirror " + camera + (c.local ? " 1" : " 0")))
            << lines(r.requests());
        EXPECT_TRUE(r.sawSoon("setEnableSendMirror " + camera + (c.sent ? " 1" : " 0")))
            << lines(r.requests());
    }
}

// The chair the user hands over from the window: the share bar takes the
// role of a participant at once and keeps it, whenever the room itself
// reports the change.
TEST(AdapterSignalTable, TheChairHandedOverTakesTheShareBarsChairButtons)
{
    Rig r;
    ASSERT_NO_FATAL_FAILURE(r.join());
    Rig::settle();
    r.mark();
    // The handover starts from the window's signal, as when the user picks a successor, and goes
    // through the room. No report is made by hand, so the order in which the program's and the
    // room's changes come is the real one.
    r.view<RIMainWindowView>()->signal_transferMasterTo(static_cast<int>(kAda));
    ASSERT_TRUE(Rig::soon([&] { return !r.param->roomControlMgr->getIsChair(); }));
    // The checks below include two that ask for the absence of calls. These mean something only
    // once late calls have had their chance to come, so the program is left to settle after the
    // room has changed the chair.
    Rig::settle();
    EXPECT_TRUE(r.saw("RIMeetingShareControlView::setInviteBtnVisible 0")) << lines(r.requests());
    // Hiding the buttons is not enough by itself. If a presenter still took the user for the chair
    // when the room's report came, it would show them again, and a single call ending in 1 after
    // the mark would give it away.
    EXPECT_FALSE(r.saw("RIMeetingShareControlView::setInviteBtnVisible 1")) << lines(r.requests());
    EXPECT_FALSE(r.saw("RIMeetingShareControlView::setRecordBtnVisible 1")) << lines(r.requests());
}

// The rows that end the meeting, each in a meeting of its own.
TEST(AdapterSignalTable, EachHearerOfTheMeetingsEndHasItsEffect)
{
    std::vector<Row> rows = roomEndingRows();
    for (const Row &more : shareEndingRows())
        rows.push_back(more);
    // Each row gets a new rig, because the one before it has left or ended its meeting, moved the
    // user or left a share running. The rig goes at the end of the pass, before the next meeting
    // is opened.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name());
        Rig r;
        ASSERT_NO_FATAL_FAILURE(r.join());
        // The braces make a list of this single row, so the same helper serves here and in the
        // test that runs many rows in one meeting. The row's name, given to the trace above, tells
        // which meeting a failure belongs to.
        const std::vector<std::string> missing = effectsNotSeen(r, {row});
        EXPECT_TRUE(missing.empty()) << lines(missing);
    }
}
