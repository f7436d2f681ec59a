#include "meetingui/presenters/PelmarkShareBusiness.h"
#include "meetingui/presenters/tests/CaptureFakes.h"
#include "meetingui/presenters/tests/RenderFakes.h"
#include "messages/PelmarkShareReq_t.h"
#include "qtcore/views/RIMeetingShareView.h"
#include "rtcbusiness/meeting/facade/RScreenShareCallBack.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <list>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Zq::RDaveVOPresenter;
using namespace presenterfakes;

// The Share button's side of the meeting window, reduced to its signals.
class ShareView : public RIMeetingShareView
{
public:
    void hideShareWidgets() override {}
    void hideShareSettingsMenu() override {}
    void resetApplyShareWidget() override {}
    void updateScreenShareConfigConfirm(const rudvane::RScreenConfig &) override {}
    void upRoomDetailInfo() override {}
    void onChairTransfer(int) override {}
    void onCoHostChanged() override {}
    void refreshShareState() override {}
    void hideApplyShareWidget() override {}
    bool isShareMediaActive() override { return mediaActive; }
    void setShareMediaPlaying(bool playing) override { plays.push_back(playing); }
    bool mediaActive = false;
    std::vector<bool> plays;
    void closeShareMedia() override {}
    void noticeNoOutPutDeviceAudio() override {}
    void onNeedAudioData(char *, int) override {}
    QWidget *getPlayShareMedia() override { return nullptr; }
    void showShareLimitWidget(bool) override {}
    void showShareMinApp() override {}
    bool startPlayShareMedia() override
    {
        ++mediaStarts;
        return mediaPlays;
    }
    bool mediaPlays = true;
    int mediaStarts = 0;
    void showApplyShareWidget() override {}
    void setChangeMeetSkin() override {}
};

class Share : public FakeShare
{
public:
    rudvane::RScreenConfig config;
    rudvane::RResult startScreen(bool withVideo, const rudvane::RScreenConfig &c) override
    {
        note(std::string("startScreen ") + (withVideo ? "1" : "0") + " av " +
             std::to_string(c.avType) + " audio " + std::to_string(c.sharedAudio));
        return {};
    }
    rudvane::RResult stopScreen() override
    {
        note("stopScreen");
        return {};
    }
    rudvane::RResult getScreenConfig(rudvane::RScreenConfig &c) override
    {
        c = config;
        return {};
    }
    int getShareUserId() override { return 31; }
    void setCallBack(rudvane::RScreenShareCallBack *callBack) override { reports = callBack; }
    rudvane::RScreenShareCallBack *getCallBack() override { return reports; }
    rudvane::RScreenShareCallBack *reports = nullptr;
};

slothjson::PelmarkShareReq_t request(int mode, const std::string &name, int64_t window, int av,
                                     int audio)
{
    slothjson::PelmarkShareReq_t r;
    r.mode = mode;
    r.screenname = name;
    r.sharehwnd = window;
    r.configure.avtype = av;
    r.configure.sharedaudio = audio;
    return r;
}

TEST(SharePresenterView, TheViewsRequestsReachTheShareManager)
{
    FakeRoom room;
    room.chair = true;
    Share share;
    share.config.sharePower = 1;
    share.state = 1;
    ShareView view;
    auto param = std::make_shared<Param>();
    param->roomControlMgr = &room;
    param->screenShareMgr = &share;
    param->meetingShareView = &view;
    {
        PelmarkShareBusiness presenter;
        presenter.setScreenCount(2);
        presenter.init(param);

        view.signal_startShare(request(10002, "HDMI-2", 0, 1, 0));
        EXPECT_EQ(share.count("startScreen 0 av 1 audio 0"), 1);
        EXPECT_EQ(presenter.currentRequest().screenId, 10002);
        EXPECT_EQ(presenter.currentRequest().shareName, "HDMI-2");

        view.signal_startShare(request(10001, "ShareApp", 77, 0, 1));
        EXPECT_EQ(share.count("startScreen 0 av 0 audio 1"), 1);
        EXPECT_EQ(presenter.appliedWindow(), 77u);
        EXPECT_EQ(presenter.currentRequest().window, 77u);

        view.signal_startShare(request(10001, "video", 0, 1, 1));
        EXPECT_EQ(share.count("startScreen 1 av 1 audio 1"), 1);

        bool chair = false, rollCall = true, sharing = false;
        int sharer = 0;
        rudvane::RScreenConfig config;
        view.signal_getIsChair(chair);
        view.signal_getRollCallState(rollCall);
        view.signal_getScreenConfig(config);
        view.signal_getShareStateAndUserId(sharing, sharer);
        EXPECT_TRUE(chair);
        EXPECT_FALSE(rollCall);
        EXPECT_EQ(config.sharePower, 1);
        EXPECT_TRUE(sharing);
        EXPECT_EQ(sharer, 31);

        view.signal_stopShare();
        EXPECT_EQ(share.count("stopScreen"), 1);
    }
    // A presenter gone is no longer asked.
    view.signal_stopShare();
    EXPECT_EQ(share.count("stopScreen"), 1);
}

TEST(SharePresenterView, OnlyAnApplicationShareNamesAWindow)
{
    EXPECT_EQ(PelmarkShareBusiness::requestOf(request(10001, "ShareApp", 9, 1, 0)).window, 9u);
    EXPECT_EQ(PelmarkShareBusiness::requestOf(request(10001, "WhiteBoard", 9, 1, 0)).window, 0u);
    EXPECT_EQ(PelmarkShareBusiness::requestOf(request(10003, "DP-1", 9, 1, 0)).screenId, 10003);
}

TEST(SharePresenterView, TheManagersConfirmationStartsTheShareOnTheGuiThread)
{
    FakeRoom room;
    Share share;
    ShareView view;
    auto param = std::make_shared<Param>();
    param->roomControlMgr = &room;
    param->screenShareMgr = &share;
    param->meetingShareView = &view;
    {
        PelmarkShareBusiness presenter;
        FakeCapture capture;
        presenter.setCapture(capture.make());
        presenter.setScreenCount(1);
        presenter.init(param);
        ASSERT_NE(share.reports, nullptr);

        view.signal_startShare(request(10001, "HDMI-1", 0, 1, 0));
        share.reports->onScreenShareStartConfirm(rudvane::RResult());
        // Handed to the GUI thread, not run inside the report.
        EXPECT_FALSE(presenter.isSharing());
        QCoreApplication::processEvents();
        EXPECT_TRUE(presenter.isSharing());
        EXPECT_EQ(view.mediaStarts, 0);
        EXPECT_EQ(capture.backend->inits, 1);

        // A media file that does not play ends its share.
        view.mediaPlays = false;
        view.signal_startShare(request(10001, "video", 0, 1, 1));
        share.reports->onScreenShareStartConfirm(rudvane::RResult());
        QCoreApplication::processEvents();
        EXPECT_EQ(view.mediaStarts, 1);
        EXPECT_FALSE(presenter.isSharing());
        EXPECT_EQ(share.count("stopScreen"), 1);

        view.mediaPlays = true;
        view.signal_startShare(request(10001, "video", 0, 1, 1));
        rudvane::RResult refused;
        refused.bSuccess = false;
        share.reports->onScreenShareStartConfirm(refused);
        QCoreApplication::processEvents();
        EXPECT_FALSE(presenter.isSharing());
        // The refusal ended the request: a late success starts nothing, a
        // new request does.
        share.reports->onScreenShareStartConfirm(rudvane::RResult());
        QCoreApplication::processEvents();
        EXPECT_FALSE(presenter.isSharing());
        EXPECT_EQ(view.mediaStarts, 1);
        view.signal_startShare(request(10001, "video", 0, 1, 1));
        share.reports->onScreenShareStartConfirm(rudvane::RResult());
        QCoreApplication::processEvents();
        EXPECT_TRUE(presenter.isSharing());
        EXPECT_EQ(view.mediaStarts, 2);
        // A media file's frames come from its player, not from the screen.
        EXPECT_EQ(capture.backend->inits, 1);
    }
    // The presenter gone, the manager reports to nobody.
    EXPECT_EQ(share.reports, nullptr);
}

} // namespace

namespace {

// The share window as the presenter sees it: a peer's request is pending
// from the moment it is shown.
class ApplyWindow : public FakeShareControlView
{
public:
    void otherApplyShare(int userId, const std::string &name) override
    {
        FakeShareControlView::otherApplyShare(userId, name);
        asked = std::to_string(userId) + " " + name;
        pending = true;
    }
    bool hasShareApply() override { return pending; }
    std::string asked;
    bool pending = false;
};

class Answering : public Share
{
public:
    rudvane::RResult rspUserScreenApply(int userId, bool agree) override
    {
        note("answer " + std::to_string(userId) + (agree ? " yes" : " no"));
        return {};
    }
};

class TipWindow : public FakeMainWindow
{
public:
    void showShowTipWidget(const std::string &t) override { note("tip " + t); }
};

TEST(SharePresenterView, APeersRequestIsAnsweredAndTheChairsStopEndsOurShare)
{
    FakeRoom room;
    room.users[41].userName = "Ada";
    Answering share;
    ApplyWindow window;
    TipWindow main;
    auto param = std::make_shared<Param>();
    param->roomControlMgr = &room;
    param->screenShareMgr = &share;
    param->shareControlView = &window;
    param->mainWindowView = &main;
    PelmarkShareBusiness presenter;
    FakeCapture capture;
    presenter.setCapture(capture.make());
    presenter.setScreenCount(1);
    presenter.init(param);

    // Asked on the share manager's thread, shown on the GUI thread.
    share.reports->onUserScreenShareApplyConfirm(41);
    EXPECT_EQ(window.count("otherApplyShare"), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.asked, "41 Ada");
    // A no leaves our share alone.
    window.signal_agreeShare(false, "Reject Share");
    EXPECT_EQ(share.count("answer 41 no"), 1);
    EXPECT_EQ(share.count("stopScreen"), 0);
    EXPECT_EQ(window.count("stopOtherApplyTimer"), 1);
    // A yes ends it before the answer goes.
    window.signal_agreeShare(true, "Accept Share");
    EXPECT_EQ(share.calls(),
              (std::vector<std::string>{"answer 41 no", "stopScreen", "answer 41 yes"}));

    // Our share ended with the yes: a chair's stop now (a rejoin replays the
    // room's last one) ends nothing and tells nothing. The chair's stop of
    // a running share: ShareStatesWiring.TheChairEndingOurShareStopsItWithTheNotice.
    share.reports->onStopScreenByChair();
    QCoreApplication::processEvents();
    EXPECT_EQ(share.count("answer 41 no"), 1);
    EXPECT_EQ(share.count("stopScreen"), 1);
    EXPECT_EQ(main.count("tip The moderator ends the sharing"), 0);
}

} // namespace

namespace {

class FrameRoot : public NullRtcRoot
{
public:
    rudvane::RResult putShareData(uint64_t user, VimoroRtc::ZQMediaData d,
                                  const VimoroRtc::ZQMediaFormat &f) override
    {
        // The planes one after another, as the player packs them.
        const bool packed = d.u == d.y + f.width * f.height &&
                            d.v == d.u + ((f.width + 1) / 2) * ((f.height + 1) / 2);
        note("put " + std::to_string(user) + " " + std::to_string(f.kind) + " " +
             std::to_string(f.format) + " " + std::to_string(f.width) + "x" +
             std::to_string(f.height) + (packed ? " packed" : ""));
        return {};
    }
};

TEST(SharePresenterView, AMediaFilesFramesGoToTheEngineFromThePlayersThread)
{
    FakeRoom room;
    room.local = 7;
    Share share;
    ShareView view;
    FrameRoot root;
    auto param = std::make_shared<Param>();
    param->roomControlMgr = &room;
    param->screenShareMgr = &share;
    param->meetingShareView = &view;
    param->rtcRoot = &root;
    FakeShareControlView window;
    param->shareControlView = &window;
    PelmarkShareBusiness presenter;
    FakeCapture capture;
    presenter.setCapture(capture.make());
    presenter.setScreenCount(1);
    presenter.init(param);
    presenter.slot_RoomJoinConfirm(RFacadeResult(), RFacadeRoomInfo());

    std::vector<unsigned char> frame(65 * 37 + 2 * 33 * 19, 0x40);
    unsigned char *y = frame.data();
    unsigned char *u = y + 65 * 37;
    unsigned char *v = u + 33 * 19;
    const auto play = [&](unsigned w, unsigned h) { view.signal_playOneFrameYuv(y, u, v, w, h); };
    play(65, 37); // no share yet
    view.signal_startShare(request(10001, "video", 0, 1, 0));
    share.reports->onScreenShareStartConfirm(rudvane::RResult());
    QCoreApplication::processEvents();
    ASSERT_TRUE(presenter.isSharing());
    EXPECT_EQ(capture.backend->inits, 0); // the screen is not captured

    std::thread player([&] {
        for (int i = 0; i < 50; ++i) {
            play(65, 37);
            play(0, 37);
            view.signal_playOneFrameYuv(nullptr, nullptr, nullptr, 65, 37);
        }
    });
    player.join();
    EXPECT_EQ(root.count("put 7 2 0 65x37 packed"), 50);
    EXPECT_EQ(root.calls().size(), 50u);

    // The share bar's pause and resume stop and restart the player too.
    view.mediaActive = true;
    window.signal_pauseShare();
    window.signal_recoverShare();
    EXPECT_EQ(view.plays, (std::vector<bool>{false, true}));

    view.signal_stopShare();
    play(65, 37);
    EXPECT_EQ(root.calls().size(), 50u);
}

} // namespace

namespace {

// Speakers as the machine has them.
class Speakers : public NullAudioDeviceMgr
{
public:
    RResult getPlayDevList(std::list<RAudioInfo> &list) override
    {
        list = devices;
        return {};
    }
    std::list<RAudioInfo> devices;
};

// The share window, noting what its frame is asked.
class FrameWindow : public FakeShareControlView
{
public:
    void setHideShareWidget(bool visible) override
    {
        note(std::string("setHideShareWidget ") + (visible ? "1" : "0"));
    }
};

} // namespace

// The media-file player's window as the share view reports it: its pause
// button pauses the share like the bars', its window shown or hidden shows or
// hides the share window's frame, its window closed releases the frame, and
// a file is offered only when there is a speaker to play its sound.
TEST(SharePresenterView, TheMediaPlayersWindowReachesTheShareWindow)
{
    ShareView view;
    FrameWindow window;
    Speakers speakers;
    auto param = std::make_shared<Param>();
    param->meetingShareView = &view;
    param->shareControlView = &window;
    param->audioDeviceMgr = &speakers;
    PelmarkShareBusiness presenter;
    presenter.init(param);

    struct Row
    {
        const char *what;
        bool visible, closeW;
        const char *call;
    };
    for (const Row &row : {Row{"shown", true, true, "setHideShareWidget 1"},
                           Row{"hidden", false, true, "setHideShareWidget 0"},
                           Row{"closed", false, false, "closeShareWidget"}}) {
        SCOPED_TRACE(row.what);
        window.forget();
        bool visible = row.visible, closeW = row.closeW;
        view.signal_boolVisbleShareWidget(visible, closeW);
        EXPECT_EQ(window.count(row.call), 1);
        EXPECT_EQ(window.calls().size(), 1u);
    }

    window.forget();
    view.signal_pauseShareVideo();
    EXPECT_EQ(window.count("updateShareControlBarSty"), 1);

    bool isEmpty = false;
    view.signal_getShareOutputDev(isEmpty);
    EXPECT_TRUE(isEmpty) << "no speaker, yet a file was offered";
    speakers.devices.push_back(RAudioInfo{});
    view.signal_getShareOutputDev(isEmpty);
    EXPECT_FALSE(isEmpty);
}
