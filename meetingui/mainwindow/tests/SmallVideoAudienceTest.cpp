// The meeting window's hand-over of the audience mode to the real small
// video window: the flag, the window's visibility and place, and the
// audience stream's frames reaching the small window's frame input.
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/video/RSmallVideoWidget.h"
#include "qtcore/helpers/UiHelpers.h"
#include "testsupport/GtestWait.h"

#include <QTest>

#include <atomic>

#include <gtest/gtest.h>

using namespace Zq::RDaveVOView;

namespace {

// The real small window, counting the frames that reach its frame input.
class CountingSmallVideo : public RSmallVideoWidget
{
public:
    int renderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                    int width, int height) override
    {
        frames.fetch_add(1);
        return RSmallVideoWidget::renderFrame(y, u, v, width, height);
    }
    using RSmallVideoWidget::renderFrame;
    std::atomic<int> frames{0};
};

// Makes the counting window for the meeting window.
struct SmallVideoMaker : RISmallVideoView
{
    CountingSmallVideo *window = nullptr;
    RIRenderView *createSmallVideoWidget() override
    {
        if (!window)
            window = new CountingSmallVideo;
        return window;
    }
    void updateRectCout(int count) override { window->updateRectCout(count); }
    void closeSmallVideoWidget() override {}
    void showSmallVideoWidget() override {}
    void hideSmallVideoWidget() override {}
};

struct Scene
{
    RMainWindow window;
    RIMainWindowView *view = &window;
    SmallVideoMaker maker;
    bool exposed = false;

    Scene()
    {
        view->showMainPage(std::string(), std::string(), false);
        window.resize(1200, 700);
        window.move(50, 40);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window, 30000);
        view->initSmallVideoWidget(&maker);
        maker.updateRectCout(1);
    }
    CountingSmallVideo *small() const { return maker.window; }
};

} // namespace

TEST(SmallVideoAudience, TheFlagVisibilityAndPlaceFollowTheAudienceDisplay)
{
    const float r = Wendrill::displayRadio();
    const QPoint resetOffset(static_cast<int>(926 * r), static_cast<int>(100 * r));
    struct Case
    {
        const char *what;
        bool audience;
        bool display;
        bool minimised;
        // The presenter gives the rectangle count first: 1 with a display,
        // 0 without.
        bool smallAudience; // the small window's mode afterwards
        bool shown;
        bool placedAnew;
        int rects;
    };
    const Case cases[] = {
        {"audience shown", true, true, false, true, true, false, 1},
        {"guest shown: placed anew", false, true, false, false, true, true, 1},
        {"audience hidden: the stream is dropped", true, false, false, false, false, false, 0},
        {"guest hidden", false, false, false, false, false, false, 0},
        {"minimised: only the flag", false, true, true, false, false, false, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        ASSERT_TRUE(s.exposed);
        ASSERT_NE(s.small(), nullptr);
        s.maker.updateRectCout(c.display ? 1 : 0);
        s.small()->hide();
        // A place inside the video area, between the bars: one the window
        // keeps for a small window that shows its videos again.
        s.small()->move(s.window.pos() + QPoint(3, s.window.height() / 3));
        const QPoint before = s.small()->pos();
        s.view->setIsAudience(c.audience);
        if (c.minimised) {
            s.window.showMinimized();
            QUENLOR_WAIT_UNTIL(s.window.isMinimized());
        }
        s.window.handSmallVideoAudience(c.display);
        EXPECT_EQ(s.small()->isAudience(), c.smallAudience);
        EXPECT_EQ(s.small()->isVisible(), c.shown);
        EXPECT_EQ(s.small()->rectCount(), c.rects);
        EXPECT_EQ(s.small()->pos(), c.placedAnew ? s.window.pos() + resetOffset : before);
        if (c.shown && c.smallAudience) {
            EXPECT_EQ(s.small()->currentPage(), 2);
        }
    }
}

TEST(SmallVideoAudience, AudienceFramesReachTheSmallWindowOnceItIsThere)
{
    const unsigned char y[8 * 4] = {}, uv[4 * 2] = {};
    {
        // No small window yet: frames are dropped, nothing is handed over.
        RMainWindow alone;
        alone.audienceRenderFrame(y, uv, uv, 8, 4);
        alone.handSmallVideoAudience(true);
    }
    Scene s;
    ASSERT_TRUE(s.exposed);
    s.view->setIsAudience(true);
    s.window.handSmallVideoAudience(true);
    QUENLOR_WAIT_UNTIL(s.small()->hasAudienceSink());
    s.view->audienceRenderFrame(y, uv, uv, 8, 4);
    s.view->audienceRenderFrame(y, uv, uv, 8, 4);
    EXPECT_EQ(s.small()->frames.load(), 2);
    // The main page's frames are not the small window's.
    s.view->renderFrame(y, uv, uv, 8, 4);
    EXPECT_EQ(s.small()->frames.load(), 2);
}

// The window's page changes hand the small window what it needs: the
// audience flag with the user's role, nothing to show while the user
// changes between audience and guest, and no stream of the last meeting.
TEST(SmallVideoAudience, ThePagesHandTheSmallWindowTheRoleAndClearIt)
{
    Scene s;
    ASSERT_TRUE(s.exposed);
    ASSERT_NE(s.small(), nullptr);
    s.view->setIsAudience(true);
    EXPECT_TRUE(s.small()->isAudience()) << "the small window was not told of the audience";
    s.view->setIsAudience(false);
    EXPECT_FALSE(s.small()->isAudience());

    s.small()->show();
    s.view->showTransitionPage(RIMainWindowView::ePage_AudientWait, rudvane::eRoomState(0));
    EXPECT_FALSE(s.small()->isVisible()) << "the small window stayed over the audience wait";

    s.maker.updateRectCout(2);
    ASSERT_EQ(s.small()->rectCount(), 2);
    s.view->resetData(false);
    EXPECT_EQ(s.small()->rectCount(), 0) << "the last meeting's stream stayed in the small window";
}
