// The screens of the meeting: one per display mode, built from the layout
// modes through the reflection factory (the main window and the small video
// on the primary display, a render widget per view elsewhere), and a screen
// that forwards to the render view under each index.
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/meetingcore/RDaveVOClientConfigure.h"
#include "meetingui/meetingcore/RZuvidScreen.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RISmallVideoView.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using Zq::RDaveVOPresenter::RDaveVOClientConfigure;
using Zq::RDaveVOPresenter::RZuvidScreen;

namespace {

class NotedView : public RIRenderView
{
public:
    QZuvidScreenSignals *screenSignals() override { return nullptr; }
    Zq::RAbstractRender *render() override { return nullptr; }
    bool isExternalReleaseRender() override { return true; }
    void rtc_show(int x, int y, int w, int h) override
    {
        calls.push_back("show " + std::to_string(x + y + w + h));
    }
    void rtc_hide() override { calls.push_back("hide"); }
    void setScreenTilte(const QString &title) override
    {
        calls.push_back("title " + title.toStdString());
    }
    void rtc_hideTitle(bool hide) override { calls.push_back("hideTitle " + std::to_string(hide)); }
    void setMarkBtnVisible(bool v) override { calls.push_back("mark " + std::to_string(v)); }
    void rtc_update() override { calls.push_back("update"); }
    std::vector<std::string> calls;
};

slothjson::RMode_t mode(int pri, std::vector<int> viewPris)
{
    slothjson::RMode_t m;
    m.modeid = 10001 + pri;
    m.options.pri = pri;
    for (int v : viewPris) {
        slothjson::RViewOptions_t view;
        view.pri = v;
        m.options.views.push_back(view);
    }
    return m;
}

} // namespace

TEST(ScreenConfigure, AScreenForwardsToTheViewUnderEachIndex)
{
    RZuvidScreen screen;
    NotedView a, b;
    screen.addRenderView(0, &a);
    screen.addRenderView(3, nullptr);
    EXPECT_EQ(screen.count(), 1) << "a null view is ignored";
    EXPECT_FALSE(screen.removeRenderView(3));
    screen.addRenderView(1, &b);
    screen.addRenderView(1, &a);
    EXPECT_EQ(screen.getRenderView(1), &a) << "an index takes the later view";
    EXPECT_TRUE(screen.removeRenderView(1));
    screen.addRenderView(1, &b);

    screen.rtc_show(1, 2, 3, 4, 0);
    screen.rtc_hide(1);
    screen.rtc_update(0);
    screen.rtc_hideTitle(true, 1);
    screen.setMarkBtnVisible(false, 0);
    screen.setScreenTilte("T", 1);
    // Indexes without a view do nothing.
    screen.rtc_hide(7);
    EXPECT_FALSE(screen.isExternalReleaseRender(7));
    EXPECT_TRUE(screen.isExternalReleaseRender(0));
    EXPECT_EQ(screen.render(7), nullptr);
    EXPECT_EQ(a.calls, (std::vector<std::string>{"show 10", "update", "mark 0"}));
    EXPECT_EQ(b.calls, (std::vector<std::string>{"hide", "hideTitle 1", "title T"}));

    // A copy points at the same views; clearing one leaves the other.
    RZuvidScreen copy = screen;
    copy.clearRenderView();
    EXPECT_EQ(copy.count(), 0);
    EXPECT_EQ(screen.count(), 2);
}

TEST(ScreenConfigure, ScreensFromTheLayoutModes)
{
    RDaveVOClientConfigure *config = RDaveVOClientConfigure::getInstance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->primaryScreen(), nullptr);
    EXPECT_EQ(config->shareScreenView(), nullptr);
    EXPECT_EQ(config->getShareScreen(), nullptr);

    // A primary display whose views have no window of theirs: an empty
    // screen 0, no primary window.
    slothjson::RModes_t modes;
    modes.modes = {mode(0, {5})};
    config->initUi(modes);
    ASSERT_NE(config->getScreenByMode(0), nullptr);
    EXPECT_EQ(config->getScreenByMode(0)->count(), 0);
    EXPECT_EQ(config->primaryScreen(), nullptr);
    // The share screen exists from the first build on, the share window
    // library's window (made by its class name) its view 0.
    RZuvidScreen *share = config->getShareScreen();
    ASSERT_NE(share, nullptr);
    EXPECT_NE(config->shareScreenView(), nullptr);

    // The primary display with the main window and the small video, and a
    // second display with three render widgets of their own.
    modes.modes = {mode(0, {0, 1}), mode(2, {0, 1, 2})};
    config->initUi(modes);
    RZuvidScreen *primary = config->getScreenByMode(0);
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(primary->count(), 2);
    RIMainWindowView *window = config->primaryScreen();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(dynamic_cast<Zq::RDaveVOView::RMainWindow *>(window), nullptr);
    ASSERT_NE(config->smallVideoView(), nullptr);
    EXPECT_NE(primary->getRenderView(1), nullptr);
    EXPECT_NE(primary->getRenderView(1), primary->getRenderView(0));
    RZuvidScreen *second = config->getScreenByMode(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->count(), 3);
    std::set<RIRenderView *> widgets;
    for (int i = 0; i < 3; ++i)
        widgets.insert(second->getRenderView(i));
    EXPECT_EQ(widgets.size(), 3u) << "each view of a second display has a widget of its own";
    EXPECT_EQ(widgets.count(nullptr), 0u);
    EXPECT_EQ(config->getShareScreen(), share) << "the share screen stays";

    // The small video before the main window: no link, its widget still in.
    modes.modes = {mode(0, {1, 0})};
    config->initUi(modes);
    EXPECT_EQ(config->getScreenByMode(0)->count(), 2);
    EXPECT_NE(config->primaryScreen(), window) << "a new build makes a new main window";

    // Keys may be set by hand, null included.
    config->setRenderWidget(7, nullptr);
    EXPECT_EQ(config->getScreenByMode(7), nullptr);
    EXPECT_EQ(config->getScreenByMode(8), nullptr);
}
