// The audience presenter's switch of the window into and out of audience
// mode, driven by the room adapter's join, leave and end reports as the
// engine delivers them (queued, on the GUI thread).
#include "meetingui/meetingcore/RCorvendRoomForwarder.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RAudientBusiness.h"
#include "meetingui/presenters/tests/GeneratedFakes.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Zq::RDaveVOPresenter;

namespace {

class Window : public presenterfakes::FakeMainWindow
{
public:
    void setIsAudience(const bool &audience) override
    {
        note(std::string("setIsAudience ") + (audience ? "1" : "0"));
    }
    void showTransitionPage(RIMainWindowView::ePageType page, rudvane::eRoomState state) override
    {
        note("showTransitionPage " + std::to_string(int(page)) + " " + std::to_string(int(state)));
    }
};

class Room : public presenterfakes::NullRoomControlMgr
{
public:
    bool enabled = false;
    bool getAudientToRoomIsEnable() override { return enabled; }
};

class View : public presenterfakes::FakeAudientView
{
public:
    void setUpToGuestEnabled(bool e) override { note(std::string("enabled ") + (e ? "1" : "0")); }
    void setUpToGuestState(int s) override { note("state " + std::to_string(s)); }
};

struct Scene
{
    Window window;
    Room room;
    View view;
    RRtcRoomCallBack roomEvents;
    std::shared_ptr<Param> param = std::make_shared<Param>();
    RAudientBusiness business;
    Scene()
    {
        param->roomCallBack = &roomEvents;
        param->roomControlMgr = &room;
        param->mainWindowView = &window;
        param->audientView = &view;
        business.init(param);
    }
    // A report of the adapter, handed on as the engine does, then waited for.
    void join(bool success, bool audience, bool waiting)
    {
        RFacadeResult result;
        result.bSuccess = success;
        RFacadeRoomInfo info;
        info.roomId = "8001";
        info.isAudience = audience;
        info.isWaitArea = waiting;
        window.forget();
        view.forget();
        emit roomEvents.signal_RoomJoinConfirm(result, info);
        settle();
    }
    // The queued reports are delivered before the marker queued after them.
    void settle()
    {
        bool reached = false;
        QMetaObject::invokeMethod(
            &business, [&] { reached = true; }, Qt::QueuedConnection);
        ASSERT_TRUE(QTest::qWaitFor([&] { return reached; }, 30000));
    }
};

using Calls = std::vector<std::string>;

} // namespace

TEST(AudienceMode, AJoinSwitchesTheWindowOnlyForAnAudienceMember)
{
    struct Case
    {
        const char *what;
        bool success, audience, waiting, enabled;
        Calls window, view;
        bool mode;
    } cases[] = {
        {"ordinary", true, false, false, false, {}, {}, false},
        {"failed", false, true, false, true, {}, {}, false},
        {"waiting room", true, true, true, true, {}, {}, false},
        {"audience, requests off",
         true,
         true,
         false,
         false,
         {"clearSmallWidget", "setIsAudience 1", "showTransitionPage 4 0"},
         {"enabled 0"},
         true},
        {"audience, requests on",
         true,
         true,
         false,
         true,
         {"clearSmallWidget", "setIsAudience 1", "showTransitionPage 4 0"},
         {"enabled 1"},
         true},
    };
    for (const Case &c : cases) {
        Scene s;
        s.room.enabled = c.enabled;
        s.join(c.success, c.audience, c.waiting);
        EXPECT_EQ(s.window.calls(), c.window) << c.what;
        EXPECT_EQ(s.view.calls(), c.view) << c.what;
        EXPECT_EQ(s.business.audienceMode(), c.mode) << c.what;
    }
}

TEST(AudienceMode, LeavingEndingOrComingBackAsAParticipantSwitchesBackOnce)
{
    struct Case
    {
        const char *what;
        int how; // 0 leave, 1 end, 2 joined again as a participant
    } cases[] = {{"left", 0}, {"ended", 1}, {"promoted", 2}};
    for (const Case &c : cases) {
        Scene s;
        s.join(true, true, false);
        ASSERT_TRUE(s.business.audienceMode()) << c.what;
        s.window.forget();
        s.view.forget();
        if (c.how == 0)
            emit s.roomEvents.signal_RoomLeaveConfirm(RFacadeResult());
        else if (c.how == 1)
            emit s.roomEvents.signal_RoomEndConfirm(RFacadeResult());
        else
            emit s.roomEvents.signal_RoomJoinConfirm(RFacadeResult(), RFacadeRoomInfo());
        s.settle();
        EXPECT_EQ(s.window.calls(), Calls{"setIsAudience 0"}) << c.what;
        EXPECT_EQ(s.view.calls(), Calls{"hideUpToGuestTip"}) << c.what;
        EXPECT_FALSE(s.business.audienceMode()) << c.what;

        // A second leave finds nothing to undo: an ordinary meeting's
        // buttons are left as they are.
        s.window.forget();
        emit s.roomEvents.signal_RoomLeaveConfirm(RFacadeResult());
        s.settle();
        EXPECT_TRUE(s.window.calls().empty()) << c.what;
    }
}

TEST(AudienceMode, ThePresenterGoneLeavesNoHandlerOnTheView)
{
    Window window;
    RRtcRoomCallBack roomEvents;
    auto param = std::make_shared<Param>();
    param->roomCallBack = &roomEvents;
    param->mainWindowView = &window;
    View view;
    param->audientView = &view;
    {
        RAudientBusiness business;
        business.init(param);
    }
    // The view outlives the presenter: its request reaches no freed one.
    EXPECT_EQ(view.signal_askForGuest.num_slots(), 0u);
    view.signal_askForGuest(true);
}

TEST(AudienceMode, TheLibrarysAnswersReachThePresenterThroughTheAdapter)
{
    // The library's room callback as the meeting engine installs it, in
    // front of the adapter the presenters listen to.
    Scene s;
    Zq::RDaveVOPresenter::RCorvendRoomForwarder forwarder;
    forwarder.setListener(&s.roomEvents);
    s.window.forget();
    s.view.forget();

    // The chair refused: the tip, and the button back to its request face.
    forwarder.onUserToGuestConfirm(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.view.count("state 1") == 1; }, 30000));
    EXPECT_EQ(s.window.count("setAudientWaitPageText"), 1);

    // Requests allowed, then no longer.
    forwarder.onAudientToRoomEnableConfirm(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.view.count("enabled 1") == 1; }, 30000));
    forwarder.onAudientToRoomEnableConfirm(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.view.count("enabled 0") == 1; }, 30000));
    EXPECT_EQ(s.view.count("resetUpToGuestApply"), 1);
    forwarder.setListener(nullptr);
}
