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
