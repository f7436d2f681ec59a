// The views outlive the meeting's presenters (the engine makes the
// presenters per initialisation, the program's views live to its end): once
// the presenters have gone, a view's signal reaches none of them. Run under
// the address checker, a handler left behind is a use after free.
#include "meetingui/presenters/RMeetingPresenters.h"
#include "meetingui/presenters/tests/GeneratedFakes.h"
#include "meetingui/presenters/tests/RenderFakes.h"
#include "qtcore/views/RIModeratorManageView.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace presenterfakes;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::RMeetingPresenters;

namespace {

// The test only emits the signals this view inherits, so the overrides are there to make the class
// concrete and their bodies stay empty.
class ModeratorView : public RIModeratorManageView
{
public:
    void reservedOperation1(rudvane::RRoomDetailInfo) override {}
    void reservedOperation2(rudvane::RRoomDetailInfo) override {}
    void reservedOperation(bool) override {}
    void setLiveState(bool, bool) override {}
    void setRecordState(bool, bool) override {}
    void setLockState(bool, bool) override {}
    void setRoomDetailInfo(const rudvane::RRoomDetailInfo &) override {}
    void setCallWaitOpen(bool) override {}
    void setRoomMode(rudvane::eRoomMode) override {}
    void showResultError(rudvane::RResult) override {}
    void onChairTransfer(int) override {}
    void hideMoreMenu() override {}
    void resetMoreMenu() override {}
    void setLiveLink(const std::string &) override {}
    void setAudientToRoomEnable(bool) override {}
    void clickMenuButton(RIMeetingShareControlView::eMeetingShareControlViewState) override {}
    void showRecordingNotice() override {}
    void onCoHostTransfer() override {}
    void closeRecordConfirmDialog() override {}
    void closeCallWaitDialog() override {}
    void closeLiveDialog() override {}
};

} // namespace

TEST(PresenterLifetime, AViewsSignalsReachNoPresenterOnceThePresentersHaveGone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A room whose chair is the local user: a presenter still connected
    // would answer "chair" to the views' questions.
    FakeRoom room;
    // User 7 is also the id that the window's and the participants' audio requests carry further
    // down, and the one the last checks look for in the room's calls.
    room.local = 7;
    room.chair = true;
    room.addUser(7, "Me");
    // The views are declared before the presenters, so when an ASSERT returns early the presenters
    // are still destroyed first.
    FakeMainWindow window;
    FakeAudioView mic;
    FakeVideoView camera;
    FakeParticipantView roster;
    FakeShareControlView bar;
    FakeDeviceSettingView settings;
    FakeSignView sign;
    FakeVoteView vote;
    FakeStaticsPageView statistics;
    FakeChatView chat;
    ModeratorView moderator;
    // Param holds plain addresses of the locals above. The test keeps its own share of it, so it
    // outlives the presenters too.
    auto param = std::make_shared<Param>();
    param->roomControlMgr = &room;
    param->mainWindowView = &window;
    param->audioView = &mic;
    param->videoView = &camera;
    param->participantView = &roster;
    param->shareControlView = &bar;
    param->deviceSettingView = &settings;
    param->signView = &sign;
    param->voteView = &vote;
    param->staticsPageView = &statistics;
    param->chatView = &chat;
    param->moderatorView = &moderator;

    auto presenters = std::make_unique<RMeetingPresenters>(param, dir.path());
    // While they live, they answer.
    bool chair = false;
    // The answer comes back through the reference: chair starts false and turns true only if a
    // connected handler writes the room's chair state into it.
    window.signal_getIsChair(chair);
    ASSERT_TRUE(chair) << "no presenter answers the window: the check below would prove nothing";
    // Destroys the presenters while the views, the room and param all live on, which is the order
    // under test. Everything below emits into signals whose handlers should be gone.
    presenters.reset();

    // The signal is held by reference because boost signals cannot be copied, and the emission has
    // to go through the view's own signal with its own connections.
    struct Question
    {
        const char *view;
        boost::signals2::signal<void(bool &)> &signal;
    };
    const Question questions[] = {
        {"window", window.signal_getIsChair},
        {"window roll call", window.signal_getRollCallState},
        {"microphone", mic.signal_getIsChair},
        {"participants", roster.signal_getIsChair},
        {"moderator", moderator.signal_getIsChair},
    };
    for (const Question &q : questions) {
        // Starts at false for each view, so one view's answer cannot pass for another's. A signal
        // with no handler leaves it untouched, while the room would still say chair to a handler
        // that asked it.
        bool answer = false;
        q.signal(answer);
        EXPECT_FALSE(answer) << q.view << ": a presenter that has gone answered";
    }
    // Requests and notices of every view: nothing may run.
    window.signal_leaveMeet();
    window.signal_endMeet();
    window.signal_plugHide();
    window.signal_callWaitStateUpdate(false, false);
    window.signal_changeAudioState(7, zqview::Mic_Mute);
    window.signal_showContextMenu(QPoint(10, 10), true);
    window.signal_startSubtitle(rudvane::RSubtitleInfo());
    window.signal_stopSubtitle();
    window.signal_audienceSizeChanged(1, 2, 3);
    window.signal_showStaticspageWidget();
    mic.signal_changeAudioState(zqview::Mic_Mute);
    // Zero differs from the local id 7, so an answer with the local user's id would show.
    int id = 0;
    mic.signal_getUserId(id);
    EXPECT_EQ(id, 0);
    camera.signal_changeVideoState(zqview::eCamera_Off);
    roster.signal_changeAudioState(7, zqview::Mic_Mute);
    // The room still holds user 7, so a handler that listed its users would leave the list with an
    // entry.
    std::list<rudvane::RUserInfo> online;
    roster.signal_getOnlineUserList(online);
    EXPECT_TRUE(online.empty());
    bar.signal_changeAudioState(zqview::Mic_Mute);
    bar.signal_changeVideoState(zqview::eCamera_Off);
    bar.signal_showStaticspageWidget();
    // Starts empty, so any device name written by a handler would be seen.
    std::string device;
    settings.signal_getCurrentVideoDevice(device);
    EXPECT_TRUE(device.empty());
    sign.signal_getSignListRequest();
    vote.signal_updateVoteList();
    statistics.signal_staticsPageState(RIStaticspageView::eStaticspage_Show);
    moderator.signal_moderatorManageLockRoomState(RIModeratorManageView::eLockRoom_Lock);
    // The room's record is not cleared at any point, so these counts cover the whole test, from
    // making the presenters to the audio requests sent by the window, the microphone, the
    // participants and the share bar.
    EXPECT_EQ(room.count("muteAudio 7"), 0);
    EXPECT_EQ(room.count("muteAudio"), 0);
}
