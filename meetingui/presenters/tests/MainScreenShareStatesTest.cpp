// Another participant's share as the meeting window shows it: the watermark
// while they share, the annotation marks the room allows, and the marks
// withdrawn when they pause or stop.
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RRtcScreenShareCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/presenters/tests/RenderFakes.h"
#include "testsupport/GtestWait.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

using namespace Zq::RDaveVOPresenter;
using namespace presenterfakes;

// The space is part of the result, so a caller can append it straight to a method name:
// "shareStopMark" + flag(false) gives "shareStopMark 0", the form used in the expected lists.
std::string flag(bool b)
{
    return b ? " 1" : " 0";
}

// Notes the calls whose arguments the tests check. The expected lists also hold
// showVideoWaterMarkWgtByConf and hideWaterMarkWgt, which are not overridden here: those notes
// come from the base fake.
class Window : public FakeMainWindow
{
public:
    bool minimized = false;
    void updateAnnotationMarkStatus(bool allowed) override
    {
        note("updateAnnotationMarkStatus" + flag(allowed));
    }
    // Answers from the field without a note, so the presenter's question does not show up in the
    // expected lists.
    bool isMinimizedWdg() override { return minimized; }
    void setMinizedshowVideoWaterMarkwgt(const bool &show) override
    {
        note("setMinizedshowVideoWaterMarkwgt" + flag(show));
    }
    void showCtrPTZAbnormalTip(int reason, unsigned long long userId) override
    {
        note("showCtrPTZAbnormalTip " + std::to_string(reason) + " " + std::to_string(userId));
    }
};

class Bar : public FakeShareControlView
{
public:
    void shareStopMark(bool withdrawn) override { note("shareStopMark" + flag(withdrawn)); }
};

class Room : public FakeRoom
{
public:
    bool allowMark = false;
    // Fills in isAllowMark alone and leaves the rest of d as the caller passed it. A default
    // RResult counts as success.
    rudvane::RResult getRoomDetailInfo(rudvane::RRoomDetailInfo &d) override
    {
        d.isAllowMark = allowMark;
        return {};
    }
};

class Root : public NullRtcRoot
{
public:
    rudvane::RRoomControlMgr *room = nullptr;
    rudvane::RRoomControlMgr *getRoomControlMgr() override { return room; }
};

class MainScreenShareStates : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // User 7 is the local one and 9 the peer; the tables below tell our own share from a
        // peer's by these ids.
        room.local = 7;
        room.addUser(7, "Me");
        room.addUser(9, "Peer");
        root.room = &room;
        param->rtcRoot = &root;
        param->roomControlMgr = &room;
        param->mainWindowView = &window;
        param->shareControlView = &bar;
        param->shareCallBack = &adapter;
        business.setSettingsPath(dir.filePath("davevo.ini"));
        // Param is complete before init receives it. Whatever init makes the window and the bar
        // note is dropped right after, so each test starts with empty lists.
        business.init(param);
        window.forget();
        bar.forget();
    }
    // Members are destroyed in reverse order, so business, declared last, goes before the fakes
    // that param points to without owning them. A new fake belongs above it.
    QTemporaryDir dir;
    Root root;
    Room room;
    Window window;
    Bar bar;
    RRtcScreenShareCallBack adapter;
    std::shared_ptr<Param> param = std::make_shared<Param>();
    RMainScreenBusiness business;
};

using Calls = std::vector<std::string>;

// In these rows state 1 is a start, 2 a pause and 0 a stop. A peer's pause and stop both set the
// mark status to 0 and end the marking on the bar, but the watermark is hidden at the stop, not at
// the pause.
TEST_F(MainScreenShareStates, FollowsWhoSharesAndWhatTheRoomAllows)
{
    struct Case
    {
        const char *what;
        int userId, state;
        bool allowMark, minimized;
        // Both lists are compared whole and in order, so an empty one demands silence: the start
        // of our own share may touch neither view.
        Calls window, bar;
    } cases[] = {
        {"peer starts, marks allowed",
         9,
         1,
         true,
         false,
         {"updateAnnotationMarkStatus 1", "showVideoWaterMarkWgtByConf",
          "showCtrPTZAbnormalTip 5 0"},
         {"shareStopMark 0"}},
        {"peer starts, window minimised, no marks",
         9,
         1,
         false,
         true,
         {"updateAnnotationMarkStatus 0", "setMinizedshowVideoWaterMarkwgt 1",
          "showCtrPTZAbnormalTip 5 0"},
         {}},
        {"peer pauses",
         9,
         2,
         true,
         false,
         {"updateAnnotationMarkStatus 0"},
         {"shareStopMark 0", "onStopMarkClicked"}},
        {"peer stops",
         9,
         0,
         true,
         false,
         {"updateAnnotationMarkStatus 0", "hideWaterMarkWgt"},
         {"shareStopMark 0", "onStopMarkClicked"}},
        {"own share starts", 7, 1, true, false, {}, {}},
        {"own share stops", 7, 0, true, false, {"hideWaterMarkWgt"}, {}},
    };
    // One presenter runs through all rows, so whatever it remembers carries over from row to row.
    // Just the notes and the two inputs are set anew.
    for (const Case &c : cases) {
        window.forget();
        bar.forget();
        room.allowMark = c.allowMark;
        window.minimized = c.minimized;
        business.slot_OtherShareStateChanged(c.userId, c.state);
        // The window and the bar record separately, so the order of calls between the two is not
        // checked, only the order within each.
        EXPECT_EQ(window.calls(), c.window) << c.what;
        EXPECT_EQ(bar.calls(), c.bar) << c.what;
    }
}

// The share manager's reports of a peer's share, through the engine's
// adapter: each reaches the window in the order it came.
TEST_F(MainScreenShareStates, PeerShareReportsReachTheWindow)
{
    room.allowMark = true;
    adapter.onUserScreenShareStartConfirm(9);
    adapter.onUserScreenSharePauseConfirm(9);
    adapter.onUserScreenShareCloseConfirm(9);
    // The reports take effect later, so the test waits for the full count: three window calls for
    // the start, one for the pause and two for the stop.
    QUENLOR_WAIT_UNTIL(window.calls().size() == 6);
    EXPECT_EQ(window.calls(), (Calls{"updateAnnotationMarkStatus 1", "showVideoWaterMarkWgtByConf",
                                     "showCtrPTZAbnormalTip 5 0", "updateAnnotationMarkStatus 0",
                                     "updateAnnotationMarkStatus 0", "hideWaterMarkWgt"}));
    EXPECT_EQ(bar.calls(), (Calls{"shareStopMark 0", "shareStopMark 0", "onStopMarkClicked",
                                  "shareStopMark 0", "onStopMarkClicked"}));
}

class ShareMgr : public NullScreenShareMgr
{
public:
    rudvane::eShareState state = rudvane::eShareNone;
    rudvane::eShareState getShareState() override { return state; }
};

// The room's permission to mark a share: offered while allowed and our share
// is not paused; withdrawn otherwise, and a viewer's open marking ended (the
// sharer keeps the tools).
class MainScreenAnnotationMark : public MainScreenShareStates
{
protected:
    void SetUp() override
    {
        // The share manager has to be in param before the base SetUp runs, because that is where
        // init receives param.
        param->screenShareMgr = &share;
        MainScreenShareStates::SetUp();
        RDaveVOContext::instance().setEngine(param);
    }
    // The context is a single instance that outlives the fixture, while param points at the
    // fixture's members, so the engine is taken out again after each test.
    void TearDown() override { RDaveVOContext::instance().setEngine(nullptr); }
    ShareMgr share;
};

// The bar's flag is the reverse of the window's: an offer is 1 for the window and 0 for the bar.
// Sharer 9 is not the local user 7, so a withdrawal adds onStopMarkClicked; with sharer 7 it does
// not.
TEST_F(MainScreenAnnotationMark, OffersOrWithdrawsTheMarks)
{
    struct Case
    {
        const char *what;
        bool allowMark;
        rudvane::eShareState state;
        int sharer;
        Calls window, bar;
    } cases[] = {
        {"allowed, a peer shares",
         true,
         rudvane::eShareNone,
         9,
         {"updateAnnotationMarkStatus 1"},
         {"shareStopMark 0"}},
        {"allowed, we share",
         true,
         rudvane::eShareRunning,
         7,
         {"updateAnnotationMarkStatus 1"},
         {"shareStopMark 0"}},
        {"allowed, our share paused",
         true,
         rudvane::eSharePaused,
         7,
         {"updateAnnotationMarkStatus 0"},
         {"shareStopMark 1"}},
        {"withdrawn, a peer shares",
         false,
         rudvane::eShareNone,
         9,
         {"updateAnnotationMarkStatus 0"},
         {"shareStopMark 1", "onStopMarkClicked"}},
        {"withdrawn, we share",
         false,
         rudvane::eShareRunning,
         7,
         {"updateAnnotationMarkStatus 0"},
         {"shareStopMark 1"}},
    };
    for (const Case &c : cases) {
        window.forget();
        bar.forget();
        share.state = c.state;
        room.sharer = c.sharer;
        business.slot_AnnotationMarkChanged(c.allowMark);
        EXPECT_EQ(window.calls(), c.window) << c.what;
        EXPECT_EQ(bar.calls(), c.bar) << c.what;
    }
}

// The share manager's report, through the engine's adapter, in order.
TEST_F(MainScreenAnnotationMark, ReportsReachTheWindowThroughTheAdapter)
{
    // With a peer as sharer the withdrawal must also end the open marking, which puts
    // onStopMarkClicked between the bar's two shareStopMark calls.
    room.sharer = 9;
    adapter.onAnnotationMarkChanged(false);
    adapter.onAnnotationMarkChanged(true);
    QUENLOR_WAIT_UNTIL(window.calls().size() == 2);
    EXPECT_EQ(window.calls(),
              (Calls{"updateAnnotationMarkStatus 0", "updateAnnotationMarkStatus 1"}));
    EXPECT_EQ(bar.calls(), (Calls{"shareStopMark 1", "onStopMarkClicked", "shareStopMark 0"}));
}

} // namespace
