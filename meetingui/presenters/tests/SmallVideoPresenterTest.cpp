// The small-video presenter over the real small-video component and window:
// the library's channel count from its own thread, the main window's show
// and hide requests, leaving and ending.
#include "meetingui/presenters/RSmallVideoBusiness.h"
#include "meetingui/presenters/tests/GeneratedFakes.h"
#include "meetingui/presenters/tests/LayoutFakes.h"
#include "meetingui/video/RSmallVideoWidget.h"

#include <QTest>

#include <gtest/gtest.h>

#include <thread>

using namespace presenterfakes;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::RSmallVideoBusiness;
using Zq::RDaveVOView::RSmallVideoComponent;

namespace {

class Root : public NullRtcRoot
{
public:
    FakeLayoutMgr *mgr = nullptr;
    rudvane::LurmontMgr *getLayoutMgr() override { return mgr; }
};

struct Scene
{
    FakeLayoutMgr mgr;
    Root root;
    FakeMainWindow window;
    FakeChatView chat;
    RSmallVideoComponent component;
    std::shared_ptr<Param> param = std::make_shared<Param>();

    explicit Scene(bool withSmallVideo)
    {
        root.mgr = &mgr;
        param->rtcRoot = &root;
        param->mainWindowView = &window;
        param->chatView = &chat;
        if (withSmallVideo) {
            component.createSmallVideoWidget();
            param->smallVideoView = &component;
        }
    }
};

} // namespace

TEST(SmallVideoPresenter, TheLibrarysChannelCountReachesWindowMainWindowAndChat)
{
    Scene scene(true);
    auto presenter = std::make_unique<RSmallVideoBusiness>();
    presenter->init(scene.param);
    ASSERT_NE(scene.mgr.callBack, nullptr);
    std::thread library([&] { scene.mgr.callBack->onWindowsChannelCountChanged(2); });
    library.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return scene.component.window()->rectCount() == 2; }, 30000));
    EXPECT_EQ(scene.window.count("updateSmallVideoVisibleState"), 1);
    EXPECT_EQ(scene.chat.count("activateChatWindow"), 1);
    // The chat window is only activated, never shown by it.
    EXPECT_EQ(scene.chat.count("showChatWindow"), 0);

    scene.window.signal_smallVideoShow();
    EXPECT_TRUE(scene.component.window()->isVisible());
    scene.window.signal_smallVideoHide();
    EXPECT_FALSE(scene.component.window()->isVisible());
    scene.window.signal_smallVideoShow();
    scene.window.signal_leaveMeet();
    EXPECT_FALSE(scene.component.window()->isVisible());
    // Ending closes it as well, also while it is hidden.
    scene.window.signal_endMeet();
    EXPECT_FALSE(scene.component.window()->isVisible());

    presenter.reset();
    EXPECT_EQ(scene.mgr.callBack, nullptr);
}

TEST(SmallVideoPresenter, WithoutTheWindowTheOthersStillHear)
{
    Scene scene(false);
    RSmallVideoBusiness presenter;
    presenter.init(scene.param);
    presenter.slot_windowsChannelCountChanged(1);
    scene.window.signal_smallVideoShow();
    scene.window.signal_leaveMeet();
    EXPECT_EQ(scene.window.count("updateSmallVideoVisibleState"), 1);
    EXPECT_EQ(scene.chat.count("activateChatWindow"), 1);
}

namespace {

class SharingState : public NullScreenShareMgr
{
public:
    int state = 0;
    rudvane::eShareState getShareState() override { return rudvane::eShareState(state); }
};

class AudienceRoom : public NullRoomControlMgr
{
public:
    bool audience = false;
    rudvane::RResult getRoomInfo(rudvane::RRoomInfo &info) override
    {
        info.isAudience = audience;
        return {};
    }
};

} // namespace

// Once the render presenter reports the rectangles the window draws, the
// window is handed those, whichever of the two reports comes first and
// whether or not the user shares: the library counts its speaker layout's
// strip also where the meeting window's video area draws it, none in the
// lecture layout, and nothing of a layout that is not its own. Without that
// report the library's count stands; the audience's window shows a share,
// whatever the strip holds.
TEST(SmallVideoPresenter, TheWindowIsHandedTheRectanglesItDraws)
{
    struct Step
    {
        bool library; // else the render presenter's report of the strip
        int count;
    };
    const struct Case
    {
        const char *what;
        bool audience;
        int shareState;
        std::vector<Step> steps;
        int handed;
    } cases[] = {
        {"the strip drawn in the video area, counted by the library",
         false,
         0,
         {{false, 0}, {true, 3}},
         0},
        {"the library's count before the strip's", false, 0, {{true, 2}, {false, 2}}, 2},
        {"the strip emptied after a share", false, 0, {{false, 3}, {true, 3}, {false, 0}}, 0},
        {"more in the strip than the library counts", false, 0, {{false, 4}, {true, 2}}, 4},
        {"the strip's own, the library counting none", false, 0, {{false, 2}, {true, 0}}, 2},
        {"the library's count only", false, 0, {{true, 2}}, 2},
        {"sharing, the library counting none", false, 1, {{true, 0}, {false, 3}}, 3},
        {"sharing paused", false, 2, {{false, 2}, {true, 0}}, 2},
        {"the audience", true, 0, {{false, 0}, {true, 1}, {false, 0}}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene(true);
        AudienceRoom room;
        room.audience = c.audience;
        scene.param->roomControlMgr = &room;
        SharingState share;
        share.state = c.shareState;
        scene.param->screenShareMgr = &share;
        RSmallVideoBusiness presenter;
        presenter.init(scene.param);
        for (const Step &step : c.steps) {
            if (step.library)
                presenter.slot_windowsChannelCountChanged(step.count);
            else
                presenter.slot_stripRectanglesChanged(step.count);
        }
        EXPECT_EQ(scene.component.window()->rectCount(), c.handed);
    }
}
