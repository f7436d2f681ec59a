#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/meetingcore/RRtcScreenShareCallBack.h"
#include "meetingui/presenters/PelmarkShareBusiness.h"
#include "meetingui/presenters/tests/CaptureFakes.h"
#include "meetingui/presenters/tests/RenderFakes.h"
#include "rtcbusiness/meeting/facade/RScreenShareCallBack.h"
#include "testsupport/GtestWait.h"

#include <QSignalSpy>
#include <QTest>

#include "testsupport/TraceLines.h"

#include <gtest/gtest.h>

#include <thread>

// Qt's offscreen platform plugin keeps its screen objects past the
// application's end; that is the plugin's, not ours.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

namespace {

using namespace Zq::RDaveVOPresenter;
using namespace presenterfakes;

std::vector<unsigned char> image(int w, int h, unsigned char b, unsigned char g, unsigned char r)
{
    std::vector<unsigned char> px(std::size_t(w) * h * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = b;
        px[i + 1] = g;
        px[i + 2] = r;
        px[i + 3] = 255;
    }
    return px;
}

TEST(SharePresenter, BlackIsEveryChannelBelowTheThreshold)
{
    struct Case
    {
        const char *what;
        unsigned char b, g, r;
        bool black;
    } cases[] = {
        {"exact black", 0, 0, 0, true}, {"near-black noise", 3, 9, 16, true},
        {"pure red", 0, 0, 255, false}, // once read as black: not all three non-zero
        {"dark blue", 40, 0, 0, false}, {"white", 255, 255, 255, false},
    };
    for (const Case &c : cases) {
        std::vector<unsigned char> px = image(8, 4, c.b, c.g, c.r);
        EXPECT_EQ(PelmarkShareBusiness::isBlack(px.data(), 8, 4), c.black) << c.what;
    }
    // One bright pixel among black ones is content.
    std::vector<unsigned char> px = image(8, 4, 0, 0, 0);
    px[4 * 31 + 1] = 200;
    EXPECT_FALSE(PelmarkShareBusiness::isBlack(px.data(), 8, 4));
    // In a large picture (read in blocks, the rest pixel by pixel): one
    // channel one step above the threshold anywhere is content, at it is
    // not, and the alpha byte never counts. 1000x3: 46 whole blocks of 64
    // pixels and 56 pixels after them.
    struct Spot
    {
        const char *what;
        std::size_t pixel;
        int channel;
        unsigned char value;
        int threshold;
        bool black;
    } spots[] = {
        {"first pixel, blue", 0, 0, 17, 16, false},
        {"inside a block, green", 1000, 1, 17, 16, false},
        {"last pixel of the blocks, red", 46 * 64 - 1, 2, 17, 16, false},
        {"first pixel after the blocks", 46 * 64, 0, 17, 16, false},
        {"last pixel", 2999, 2, 255, 16, false},
        {"at the threshold", 1500, 1, 16, 16, true},
        {"alpha only", 1500, 3, 0, 16, true},
        {"top bit alone", 700, 0, 128, 16, false},
        {"threshold 0", 5, 2, 1, 0, false},
        {"threshold 127, at it", 5, 2, 127, 127, true},
        {"threshold 127, above it", 5, 2, 128, 127, false},
        {"threshold 200, above it (no blocks)", 2999, 1, 201, 200, false},
        {"threshold 200, at it", 2999, 1, 200, 200, true},
    };
    for (const Spot &c : spots) {
        std::vector<unsigned char> big = image(1000, 3, 0, 0, 0);
        for (std::size_t i = 3; i < big.size(); i += 4)
            big[i] = c.channel == 3 ? 255 : 0;
        big[4 * c.pixel + std::size_t(c.channel)] = c.channel == 3 ? 255 : c.value;
        EXPECT_EQ(PelmarkShareBusiness::isBlack(big.data(), 1000, 3, c.threshold), c.black)
            << c.what;
    }
    EXPECT_TRUE(PelmarkShareBusiness::isBlack(nullptr, 8, 4));
    EXPECT_TRUE(PelmarkShareBusiness::isBlack(px.data(), 0, 4));
}

TEST(SharePresenter, ScreensOfTheRequest)
{
    struct Case
    {
        int id, screens;
        bool ok;
        int index;
        bool main;
    } cases[] = {
        {10001, 1, true, 0, true},  {10002, 2, true, 1, false},  {10003, 3, true, 2, false},
        {1, 1, true, 0, false},     {10002, 1, false, 1, false}, {10003, 2, false, 2, false},
        {10001, 0, false, 0, true},
    };
    for (const Case &c : cases) {
        int index = -1;
        bool main = false;
        EXPECT_EQ(PelmarkShareBusiness::screenFor(c.id, c.screens, index, main), c.ok) << c.id;
        EXPECT_EQ(index, c.index) << c.id;
        EXPECT_EQ(main, c.main) << c.id;
    }
}

class Share : public FakeShare
{
public:
    rudvane::RResult answer;
    rudvane::RResult startScreen(bool withVideo, const rudvane::RScreenConfig &) override
    {
        note(std::string("startScreen ") + (withVideo ? "1" : "0"));
        return answer;
    }
    rudvane::RResult stopScreen() override
    {
        note("stopScreen");
        return {};
    }
};

class Root : public NullRtcRoot
{
public:
    rudvane::RResult putShareData(uint64_t user, VimoroRtc::ZQMediaData,
                                  const VimoroRtc::ZQMediaFormat &f) override
    {
        note("put " + std::to_string(user) + " " + std::to_string(f.kind) + " " +
             std::to_string(f.format) + " " + std::to_string(f.width) + "x" +
             std::to_string(f.height));
        return {};
    }
};

class Window : public FakeMainWindow
{
public:
    void showShowTipWidget(const std::string &t) override { note("tip " + t); }
};

TEST(SharePresenter, StartFramesAndStop)
{
    FakeRoom room;
    room.local = 7;
    Share share;
    Root root;
    Window window;
    FakeShareControlView bar;
    auto param = std::make_shared<Param>();
    param->roomControlMgr = &room;
    param->screenShareMgr = &share;
    param->rtcRoot = &root;
    param->mainWindowView = &window;
    param->shareControlView = &bar;
    PelmarkShareBusiness presenter;
    FakeCapture capture;
    presenter.setCapture(capture.make());
    presenter.setScreenCount(1);
    presenter.init(param);
    presenter.slot_RoomJoinConfirm(RFacadeResult(), RFacadeRoomInfo());

    // The second screen of a one-screen machine: refused, nothing started.
    RShareRequest second;
    second.screenId = 10002;
    presenter.slot_startShare(second);
    EXPECT_EQ(share.count("startScreen 0"), 0);
    EXPECT_EQ(window.count("tip The screen to share is not available"), 1);

    const std::vector<unsigned char> content = image(16, 8, 10, 200, 30);
    const std::vector<unsigned char> black = image(16, 8, 2, 2, 2);
    // Before the share runs frames go nowhere.
    presenter.onCapturedImage(content.data(), 16, 8, int(content.size()));
    EXPECT_EQ(root.count("put 7 2 5 16x8"), 0);

    RShareRequest first;
    first.screenId = 10001;
    presenter.slot_startShare(first);
    EXPECT_EQ(share.count("startScreen 0"), 1);
    EXPECT_EQ(window.count("onReplyStartShare"), 1);
    EXPECT_EQ(capture.backend->inits, 0); // asked, not yet confirmed
    presenter.slot_ScreenShareStartConfirm(RFacadeResult());
    EXPECT_TRUE(presenter.isSharing());
    EXPECT_EQ(bar.count("startShare"), 1);
    EXPECT_EQ(window.count("rtc_hide"), 1);
    // The confirmed screen is captured, and its pictures go to the engine.
    EXPECT_EQ(capture.backend->inits, 1);
    EXPECT_TRUE(capture.backend->isCapturing());
    EXPECT_TRUE(QTest::qWaitFor([&] { return root.count("put 7 2 5 16x8") >= 3; }, 30000));
    const int pictures = root.count("put 7 2 5 16x8");
    // The same start confirmed again (the engine reports it twice) starts
    // nothing more.
    presenter.slot_ScreenShareStartConfirm(RFacadeResult());
    EXPECT_EQ(bar.count("startShare"), 1);

    // The capture thread: content goes on, black, short and empty frames
    // do not; none of them leaves a trace line of its own.
    const auto frameLines = [] {
        return testsupport::traceLinesWith("slot_onCaptrueImageRecieved") +
               testsupport::traceLinesWith("RShareMeetingBusiness: frame of");
    };
    const int linesBefore = frameLines();
    std::thread captureThread([&] {
        for (int i = 0; i < 100; ++i) {
            presenter.onCapturedImage(content.data(), 16, 8, int(content.size()));
            presenter.onCapturedImage(black.data(), 16, 8, int(black.size()));
            presenter.onCapturedImage(content.data(), 16, 8, 16 * 8 * 4 - 1);
            presenter.onCapturedImage(content.data(), 0, 8, int(content.size()));
        }
    });
    presenter.slot_updateHandle(0x1234);
    captureThread.join();
    EXPECT_LE(frameLines() - linesBefore, 16) << "of 400 frames";
    EXPECT_EQ(root.count("put 7 2 5 16x8"), pictures + 100);
    EXPECT_EQ(presenter.frameCount(), 300u);
    EXPECT_EQ(presenter.appliedWindow(), 0x1234u);

    const int stops = capture.backend->stops;
    bar.signal_stopShare();
    EXPECT_EQ(share.count("stopScreen"), 1);
    EXPECT_FALSE(presenter.isSharing());
    EXPECT_EQ(window.count("onReplyStopShare"), 1);
    // The window hidden for the share is shown again, once.
    EXPECT_EQ(window.count("rtc_show"), 1);
    bar.signal_stopShare();
    EXPECT_EQ(window.count("rtc_show"), 1);
    EXPECT_GT(capture.backend->stops, stops);
    EXPECT_EQ(presenter.capture()->timerInterval(), -1);
    presenter.onCapturedImage(content.data(), 16, 8, int(content.size()));
    EXPECT_EQ(root.count("put 7 2 5 16x8"), pictures + 100);
}

// A start the service refuses, as the library reports it (on its thread,
// twice): one tip, the service's own word shown as it is, and the request is
// gone, so that a late confirmation starts no capture.
TEST(SharePresenter, ARefusedStartShowsItsTipAndDropsTheRequest)
{
    const struct
    {
        const char *reason;
        const char *tip;
    } cases[] = {
        {"", "tip share refused"},
        {"busy", "tip share refused"},
        {"\xe6\x8b\x92\xe7\xbb\x9d", "tip \xe6\x8b\x92\xe7\xbb\x9d"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reason);
        FakeRoom room;
        room.local = 7;
        Share share;
        Root root;
        Window window;
        FakeShareControlView bar;
        RRtcScreenShareCallBack adapter;
        auto param = std::make_shared<Param>();
        param->roomControlMgr = &room;
        param->screenShareMgr = &share;
        param->rtcRoot = &root;
        param->mainWindowView = &window;
        param->shareControlView = &bar;
        param->shareCallBack = &adapter;
        PelmarkShareBusiness presenter;
        FakeCapture capture;
        presenter.setCapture(capture.make());
        presenter.setScreenCount(1);
        presenter.init(param);
        presenter.slot_RoomJoinConfirm(RFacadeResult(), RFacadeRoomInfo());

        RShareRequest request;
        request.screenId = 10001;
        presenter.slot_startShare(request);
        ASSERT_EQ(share.count("startScreen 0"), 1);
        rudvane::RResult refused;
        refused.bSuccess = false;
        refused.iErrorCode = 3;
        refused.strErrorReason = c.reason;
        std::thread library([&] {
            rudvane::RScreenShareCallBack &facade = adapter;
            facade.onScreenShareStartConfirm(refused);
            facade.onScreenShareStartConfirm(refused);
        });
        library.join();
        QUENLOR_EXPECT_WAIT_UNTIL(window.count(c.tip) == 1);
        // A late success of the same start: no request, nothing captured.
        presenter.slot_ScreenShareStartConfirm(RFacadeResult());
        EXPECT_EQ(window.count(c.tip), 1) << "the second refusal showed again";
        EXPECT_EQ(capture.backend->inits, 0) << "the dropped request was captured";
    }
}

} // namespace

namespace {

// The share window's face of a failing capture: it asks for the stop.
class FailingWindow : public FakeShareControlView
{
public:
    void shareError() override
    {
        FakeShareControlView::shareError();
        signal_stopShare();
    }
};

TEST(SharePresenter, TheSharedScreensExclusionsAndAFailedCapture)
{
    FakeRoom room;
    Share share;
    Root root;
    Window window;
    FailingWindow bar;
    auto param = std::make_shared<Param>();
    param->roomControlMgr = &room;
    param->screenShareMgr = &share;
    param->rtcRoot = &root;
    param->mainWindowView = &window;
    param->shareControlView = &bar;
    PelmarkShareBusiness presenter;
    FakeCapture capture;
    presenter.setCapture(capture.make());
    presenter.setScreenCount(1);
    presenter.init(param);
    presenter.slot_RoomJoinConfirm(RFacadeResult(), RFacadeRoomInfo());

    const auto excluded = [&] { return presenter.capture()->excludedWindows(); };
    const auto announce = [](RIView &view, quintptr id, bool add) {
        view.signal_excludedWindowListChanged(reinterpret_cast<HWND>(id), add);
    };
    // A screen share leaves out what the share window and the main window
    // announce, and takes back what they withdraw.
    RShareRequest screen;
    screen.screenId = 10001;
    screen.shareName = "DP-1";
    presenter.slot_startShare(screen);
    presenter.slot_ScreenShareStartConfirm(RFacadeResult());
    announce(bar, 0x41, true);
    announce(window, 0x42, true);
    EXPECT_EQ(excluded(), (QList<unsigned int>{0x41, 0x42}));
    announce(bar, 0x41, false);
    EXPECT_EQ(excluded(), (QList<unsigned int>{0x42}));

    // The capture gives up: the share window tells the user and the share
    // stops once.
    ASSERT_TRUE(presenter.isSharing());
    capture.backend->fail();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !presenter.isSharing(); }, 30000));
    EXPECT_EQ(bar.count("shareError"), 1);
    EXPECT_EQ(share.count("stopScreen"), 1);

    // A shared window leaves nothing out.
    RShareRequest app;
    app.screenId = 10001;
    app.shareName = "ShareApp";
    app.window = 0x77;
    presenter.slot_startShare(app);
    announce(bar, 0x43, true);
    EXPECT_FALSE(excluded().contains(0x43));
}

} // namespace

namespace {

// The meeting window's audience picture, as the share presenter sets it.
class AudienceWindow : public FakeMainWindow
{
public:
    void setAudienceDisplay(const std::string &stream, bool visible) override
    {
        note("setAudienceDisplay " + stream + (visible ? " 1" : " 0"));
    }
    RRect getAudienceRenderRect() override
    {
        RRect area;
        area.width = 320;
        area.height = 180;
        return area;
    }
};

// The share manager of a room in which a cascaded room may share.
class CascadedShare : public FakeShare
{
public:
    rudvane::RCasRecvScreenConfig cascaded;
    rudvane::RResult getCasRecvScreenConfig(rudvane::RCasRecvScreenConfig &config) override
    {
        config = cascaded;
        return {};
    }
};

} // namespace

// Joining as audience while a cascaded room shares: the room adapter's join
// report makes the share adapter report the running (or paused) share, which
// the audience's picture then shows; a member's join, or no cascaded share,
// shows nothing.
TEST(SharePresenter, AnAudienceMembersJoinShowsTheCascadedShareThatRuns)
{
    struct Case
    {
        const char *what;
        bool audience;
        int termId;
        bool paused;
        std::vector<std::string> shown;
        int pauseFrames;
    } cases[] = {
        {"as audience, a share runs", true, 3, false, {"setAudienceDisplay Far Room 1"}, 0},
        {"as audience, the share is paused", true, 3, true, {}, 1},
        {"as audience, nobody shares", true, 0, false, {}, 0},
        {"as a member", false, 3, false, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CascadedShare share;
        share.cascaded.termId = c.termId;
        share.cascaded.duoVideoName = "Far Room";
        share.cascaded.isPause = c.paused;
        FakeRoom room;
        room.local = 7;
        AudienceWindow window;
        RRtcRoomCallBack rooms;
        RRtcScreenShareCallBack shares;
        auto param = std::make_shared<Param>();
        param->roomControlMgr = &room;
        param->screenShareMgr = &share;
        param->mainWindowView = &window;
        param->roomCallBack = &rooms;
        param->shareCallBack = &shares;
        RDaveVOContext::instance().setEngine(param);
        PelmarkShareBusiness presenter;
        presenter.init(param);
        QSignalSpy reported(&shares,
                            &RRtcScreenShareCallBack::signal_CasRecvScreenShareStateChanged);
        RFacadeRoomInfo info;
        info.roomId = "8001";
        info.userId = 7;
        info.isAudience = c.audience;
        QSignalSpy joined(&rooms, &RRtcRoomCallBack::signal_RoomJoinConfirm);
        rooms.onRoomJoinConfirm(RFacadeResult(), info);
        ASSERT_TRUE(QTest::qWaitFor([&] { return joined.count() == 1; }, 30000));
        // The join reaches the presenter through the queue, and the share
        // report it may bring takes the queue once more: a few rounds of the
        // posted events see both through.
        for (int round = 0; round < 4; ++round)
            QCoreApplication::sendPostedEvents();
        std::vector<std::string> shown;
        for (const std::string &call : window.calls())
            if (call.rfind("setAudienceDisplay", 0) == 0)
                shown.push_back(call);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(window.count("renderFrame"), c.pauseFrames);
        EXPECT_EQ(reported.count(), c.termId > 0 && c.audience ? 1 : 0);
        RDaveVOContext::instance().setEngine(nullptr);
    }
}
