// The meeting window through its view interface, as the presenters drive it,
// with small fake tool-bar components (a button and a more button each) in
// place of the real ones, whose own behaviour their tests check.
#include "meetingui/layout/MeetingCtrlLayout.h"
#include "meetingui/mainwindow/IComponent.h"
#include "meetingui/mainwindow/RFullScreenTopWidget.h"
#include "meetingui/mainwindow/RFullTitleBarWidget.h"
#include "meetingui/mainwindow/RMainControlBarWidget.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/RMessageTip.h"
#include "meetingui/mainwindow/RPanelLeaveMeeting.h"
#include "meetingui/mainwindow/RRoundedToolTip.h"
#include "meetingui/mainwindow/RTitleBarWidget.h"
#include "meetingui/mainwindow/RTransitionWidget.h"
#include "meetingui/settings/RAudioComponent.h"
#include "meetingui/settings/RPanelRecvStreamInfo.h"
#include "meetingui/settings/RStaticspageComponent.h"
#include "meetingui/settings/RVideoComponent.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RGraphicMenuButton.h"
#include "platform/guikit/RInputDialog.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RTipWidget.h"
#include "platform/guikit/RWaitTransitionWidget.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/RReflectFactory.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Zq::RDaveVOView;

namespace {

// A tool-bar component with the id and role a test gives it: a button and a
// more button.
class FakeComponent : public IComponent
{
public:
    // Nothing hands a component to a window: the tests only construct it, and a window built
    // afterwards already has its buttons. So components must exist before makeWindow(). The role
    // defaults to the tool bar; a test passes another role to check that such a component is left
    // out.
    FakeComponent(int id, Role role = Role_ToolBar)
        : m_id(id)
        , m_role(role)
    {}
    // The buttons get a parent inside the window, so a window destroyed first has already deleted
    // them. The QPointers are then null and these deletes do nothing. If the component goes first,
    // the deletes take the buttons out of the living window.
    ~FakeComponent() override
    {
        delete m_button;
        delete m_more;
    }
    // Makes the button at the first call and returns the same one afterwards. The parent of that
    // first call stays the parent given here; a later call with another parent does not move the
    // button.
    QWidget *getHomePageButton(QWidget *parent) override
    {
        if (!m_button) {
            m_button = new QPushButton(QStringLiteral("c%1").arg(m_id), parent);
            // The name carries the id, for example "fake4" for id 4, so that ControlBarGroups can
            // read the order of the buttons back out of the layout. The more button gets no name
            // and is passed over there.
            m_button->setObjectName(QStringLiteral("fake%1").arg(m_id));
        }
        return m_button;
    }
    QWidget *getMoreHomePageButton(QWidget *parent) override
    {
        if (!m_more)
            m_more = new QPushButton(QStringLiteral("m%1").arg(m_id), parent);
        return m_more;
    }
    int getID() const override { return m_id; }
    Role role() const override { return m_role; }

    // QPointer and not a plain pointer, because the window's widgets may delete the buttons; the
    // pointer then turns null by itself. Public, so that a test can ask the layout where each
    // button went.
    QPointer<QWidget> m_button, m_more;

private:
    int m_id;
    Role m_role;
};

// Stores the title-bar mode in davevo.ini under the application's configuration path. A window
// takes the mode from there when it is made, so this has to run before makeWindow(); sync() puts
// the value in the file before the window is built.
void writeConfig(int titleBarVisible)
{
    QSettings settings(Wendrill::getAppConfigPath(QString()) + QStringLiteral("davevo.ini"),
                       QSettings::IniFormat);
    settings.setValue(QStringLiteral("/rmainwindow/TitleBarVisible"), titleBarVisible);
    settings.sync();
}

// Shared ground for the window tests: a known title-bar mode in the configuration and a cursor
// position that the test decides, so that results do not hang on an earlier test's mode or on
// where the real pointer rests.
class MainWindowTest : public ::testing::Test
{
protected:
    // The configuration file outlives a test. TitleBarModes, for one, leaves mode 7 behind, so
    // each test starts by writing mode 0 again.
    void SetUp() override { writeConfig(0); }

    // The window asks the lambda for the cursor each time it needs it, so a test moves the cursor
    // by assigning m_cursor, even after the window was made. The lambda holds the fixture's
    // address; the window must not outlive the fixture, which holds as long as it stays local to
    // the test body.
    std::unique_ptr<RMainWindow> makeWindow()
    {
        auto window = std::make_unique<RMainWindow>();
        window->setCursorSource([this] { return m_cursor; });
        return window;
    }

    // A shown meeting window, its title bar's More button and the menu that
    // button opens.
    struct MoreMenu
    {
        // Owns the window, and with it the title bar and the More button. The two plain pointers
        // below own nothing and are of use only while this struct lives.
        std::unique_ptr<RMainWindow> window;
        QPushButton *more = nullptr;
        QWidget *menu = nullptr;
    };
    // Components whose entries should stand in the menu must be constructed before this call. The
    // checks in here are EXPECT, since ASSERT cannot be used in a function that returns a value;
    // more and menu stay null when they are not found, so callers assert both before using them.
    MoreMenu makeWindowWithMoreMenu()
    {
        MoreMenu m;
        m.window = makeWindow();
        RIMainWindowView *view = m.window.get();
        view->showMainPage(std::string(), std::string(), false);
        m.window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m.window.get(), 30000));
        m.more = m.window->titleBar()->findChild<QPushButton *>(QStringLiteral("btnMore"));
        // The menu is a top-level window, so it is looked up by object name among all the
        // program's top-level widgets and not as a child of the title bar.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("RMainMenuBarWidget"))
                m.menu = w;
        return m;
    }

    // Starts far outside the bars, so that the cursor counts as resting on none of them until a
    // test moves it there.
    QPoint m_cursor{-1000, -1000};
};

} // namespace

// The cases stand on both sides of the step: 1366 still gives the small size and 1367 the larger
// one. At 2560 the size is that larger one times 1.5: 1186 x 1.5 = 1779 and 782 x 1.5 = 1173.
TEST(WindowSizeTest, SizeByScreenWidthAndRatio)
{
    struct Case
    {
        int width;
        QSize size;
    } cases[] = {{1024, {1056, 706}},
                 {1366, {1056, 706}},
                 {1367, {1186, 782}},
                 {1920, {1186, 782}},
                 {2560, {1779, 1173}}};
    for (const Case &c : cases)
        EXPECT_EQ(RMainWindow::scaledSizeForScreenWidth(c.width), c.size) << c.width;
}

TEST_F(MainWindowTest, MadeByNameWithAnEmptyVideoSlot)
{
    // No render component in this process: the video area is a slot the
    // render widget fills later; nothing is dereferenced.
    std::unique_ptr<RReflectBase> made(RReflectFactory::getInstance().getObject("RMainWindow"));
    // The factory gives the object as its reflection base; the casts go across to the view
    // interface and then to the concrete window. Both results point into the object that made owns
    // and must not be deleted.
    auto *view = dynamic_cast<RIMainWindowView *>(made.get());
    ASSERT_NE(view, nullptr);
    auto *window = dynamic_cast<RMainWindow *>(view);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("RMainWindow"));
    EXPECT_EQ(window->centreWidget()->objectName(), QStringLiteral("videoSlot"));
    // Six pages, so the valid indices are 0 to 5. The tests here meet 0 for loading, 1 for
    // waiting, 3 for the meeting, 4 for the audience and 5 for the audience's waiting page.
    EXPECT_EQ(window->pageStack()->count(), 6);
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    // Without a frame, but still under the window manager's care: with the bypass hint the manager
    // would no longer handle the window, and activating or raising it could not be left to the
    // manager.
    EXPECT_FALSE(window->windowFlags() & Qt::X11BypassWindowManagerHint);
    // The initial size is also the smallest, so the user can enlarge the window but not shrink it
    // below its scaled size.
    EXPECT_EQ(window->minimumSize(), window->size());
    EXPECT_TRUE(view->isExternalReleaseRender());
    EXPECT_EQ(view->render(), nullptr);
    EXPECT_NE(view->screenSignals(), nullptr);
}

TEST_F(MainWindowTest, ControlBarGroups)
{
    // Declared before the window, so the window is destroyed first and takes the buttons with it;
    // the components then find their pointers null.
    std::vector<std::unique_ptr<FakeComponent>> components;
    // Made out of order on purpose, so that the sorted result below cannot come from the order of
    // construction. The index in the vector is therefore not the id: index 0 holds id 5, index 1
    // id 4, index 3 id 2 and index 5 id 0.
    for (int id : {5, 4, 3, 2, 1, 0, 12})
        components.push_back(std::make_unique<FakeComponent>(id));
    // Not a tool-bar component: the layout must answer -1 for both of its buttons, the value for a
    // widget it does not hold.
    components.push_back(std::make_unique<FakeComponent>(16, IComponent::Role_Other));
    auto window = makeWindow();
    MeetingCtrlLayout *layout = window->controlBar()->buttonLayout();
    for (auto &c : components) {
        const int id = c->getID();
        // Groups by position: 0 is the left one with ids 0, 1, 2 and 4, and 1 takes the remaining
        // tool-bar ids, here 3, 5 and 12. Position 2 belongs to the window's own Leave button.
        const int expected = id == 16 ? -1 : (id == 0 || id == 1 || id == 2 || id == 4) ? 0 : 1;
        EXPECT_EQ(layout->positionOf(c->m_button), expected) << id;
        EXPECT_EQ(layout->positionOf(c->m_more), expected) << id;
    }
    EXPECT_EQ(layout->positionOf(window->leaveButton()), 2);
    // Sorted by id: the left group runs 0, 1, 2, 4.
    std::vector<int> leftOrder;
    // Only widgets named "fake..." in group 0 are collected, which leaves out the unnamed more
    // buttons that share the group. mid(4) drops the word "fake", so "fake4" gives 4.
    for (int i = 0; i < layout->count(); ++i)
        if (QWidget *w = layout->itemAt(i)->widget();
            w && layout->positionOf(w) == 0 && w->objectName().startsWith("fake"))
            leftOrder.push_back(w->objectName().mid(4).toInt());
    EXPECT_EQ(leftOrder, (std::vector<int>{0, 1, 2, 4}));

    // The audience sees one centred row with audio and audience buttons.
    window->setIsAudience(true);
    EXPECT_TRUE(layout->centerAll());
    window->show();
    EXPECT_FALSE(components[5]->m_button->isHidden()); // audio (0)
    EXPECT_FALSE(components[2]->m_button->isHidden()); // audience (3)
    EXPECT_TRUE(components[3]->m_button->isHidden());  // hand-up (2)
    EXPECT_TRUE(components[1]->m_button->isHidden());  // video (4)
    // Leaving the audience mode has to undo both changes: the centred row and the hiding of the
    // buttons an audience member does not get, here video.
    window->setIsAudience(false);
    EXPECT_FALSE(layout->centerAll());
    EXPECT_FALSE(components[1]->m_button->isHidden());
}

TEST_F(MainWindowTest, TitleBarModes)
{
    struct Case
    {
        int mode;
        bool hidden;
        QString text, style;
    } cases[] = {{0, true, QString(), QString()},
                 {1, true, QStringLiteral("View Details"), QStringLiteral("meetingTitleBarjb")},
                 {2, true, QString(), QStringLiteral("meetingTitleBarStd")},
                 {7, true, QString(), QString()}};
    for (const Case &c : cases) {
        // The mode is read when the window is made, so every case writes the file first and then
        // builds a window of its own.
        writeConfig(c.mode);
        auto window = makeWindow();
        EXPECT_EQ(window->titleBarMode(), c.mode);
        auto *title = window->titleBar()->findChild<QLabel *>("meetingTitle");
        // isHidden() tells whether the label itself was hidden, whatever its parents do; the
        // window is not shown in this test. The label is hidden in all four modes, while its text
        // and style are still set.
        EXPECT_EQ(title->isHidden(), c.hidden) << c.mode;
        EXPECT_EQ(title->text(), c.text) << c.mode;
        EXPECT_EQ(title->property("CurStyle").toString(), c.style) << c.mode;
        auto *info = window->fullTitleBar()->label("meetingInfoLabel");
        EXPECT_EQ(info->text(), c.text) << c.mode;
        // The style is kept in the CurStyle property, and the full-screen bar's label must carry
        // the same text and style as the windowed one. Mode 7, which has no entry of its own,
        // leaves both empty just as mode 0 does.
        EXPECT_EQ(info->property("CurStyle").toString(), c.style) << c.mode;
    }
}

TEST_F(MainWindowTest, PagesAndTitleBarItems)
{
    auto window = makeWindow();
    RIMainWindowView *view = window.get();
    RTitleBarWidget *bar = window->titleBar();
    // Asks for the item's own hidden flag and not isVisible(), which would also be false whenever
    // the bar or the window around the item is hidden. The names must exist in the bar, since the
    // result of findChild is used unchecked.
    auto visible = [bar](const char *name) {
        return !bar->findChild<QWidget *>(QLatin1String(name))->isHidden();
    };

    // Room state 5 never shows a hidden window.
    view->showTransitionPage(RIMainWindowView::ePage_Loading, 5);
    // The page is switched all the same: the window stays hidden but already stands on page 0.
    // Room state 1 with the same page then shows it.
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->currentPage(), 0);
    view->showTransitionPage(RIMainWindowView::ePage_Loading, 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(window->transitionPage()->tipText(), QStringLiteral("正在加入会议..."));

    view->showMainPage(std::string(), std::string(), false);
    EXPECT_EQ(window->currentPage(), 3);
    EXPECT_FALSE(bar->isHidden());
    for (const char *name : {"labelTitle", "btnClose", "btnMin", "btnMax", "btnMore", "netlabel"})
        EXPECT_TRUE(visible(name)) << name;

    view->showTransitionPage(RIMainWindowView::ePage_AudientWait, 2);
    EXPECT_EQ(window->currentPage(), 5);
    for (const char *name : {"labelTitle", "btnClose", "btnMin", "btnMax", "btnMore", "netlabel"})
        EXPECT_FALSE(visible(name)) << name;
    // Set to the opposite of the expected answer first, so that the check also proves that the
    // call wrote its out parameter.
    bool audiencePage = true;
    view->getCurrentIsAudientPage(audiencePage);
    EXPECT_FALSE(audiencePage);

    view->showTransitionPage(RIMainWindowView::ePage_Audient, 2);
    EXPECT_EQ(window->currentPage(), 4);
    view->getCurrentIsAudientPage(audiencePage);
    EXPECT_TRUE(audiencePage);
    EXPECT_TRUE(visible("netlabel"));
    EXPECT_FALSE(visible("btnMore"));
    // The control bar went to the audience page and comes back.
    EXPECT_EQ(window->controlBar()->parentWidget()->objectName(), QStringLiteral("audiencePage"));
    view->showMainPage(std::string(), std::string(), false);
    EXPECT_EQ(window->controlBar()->parentWidget()->objectName(), QStringLiteral("mainPage"));
    // The bar has been moved between two parents by now; it must span the window again and not
    // keep a width from the audience page.
    EXPECT_EQ(window->controlBar()->width(), window->width());

    view->showTransitionPage(RIMainWindowView::ePage_Wait, 2);
    EXPECT_EQ(window->currentPage(), 1);
    EXPECT_FALSE(visible("netlabel"));
    // The group name holds a tag on purpose: it must come back in the tip text with its characters
    // unchanged.
    view->enterWaitGroup("Guests <b>", "80018001");
    EXPECT_EQ(window->waitPage()->confId(), QStringLiteral("80018001"));
    EXPECT_EQ(window->waitPage()->tipInfo(), QStringLiteral("您已经进入“Guests <b>”等候区..."));

    // Hidden and reset between meetings.
    view->hideMainWidget(true);
    EXPECT_FALSE(window->isVisible());
    // The page goes back to loading for the next meeting while the window stays hidden; neither
    // resetData nor resetUi may bring it up.
    view->resetData(true);
    EXPECT_EQ(window->currentPage(), 0);
    view->resetUi();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, NetworkAndStateIcons)
{
    // The window is never shown here. The icons are updated on both bars regardless, so whichever
    // bar appears later already has the current state.
    auto window = makeWindow();
    RIMainWindowView *view = window.get();
    auto *net = window->titleBar()->findChild<QLabel *>("netlabel");
    struct Case
    {
        int rating;
        // The rating is not a rising scale: 1 gives the poor style and 3 the middle one, while 4,
        // 2 and 0 share the good one.
        QString style;
    } cases[] = {{1, "netPoor"}, {3, "netGenral"}, {4, "netGood"}, {2, "netGood"}, {0, "netGood"}};
    for (const Case &c : cases) {
        rudvane::RNetWorkQuality q;
        q.quality = c.rating;
        q.value = c.rating;
        view->updateNetWorkState(q);
        EXPECT_EQ(net->property("CurStyle").toString(), c.style) << c.rating;
        EXPECT_EQ(window->fullTitleBar()->label("netLabel")->property("CurStyle").toString(),
                  c.style);
    }
    view->updateLockState(true);
    EXPECT_FALSE(window->titleBar()->findChild<QWidget *>("lockLabel")->isHidden());
    EXPECT_FALSE(window->fullTitleBar()->label("lockLabel")->isHidden());
    view->updateLockState(false);
    EXPECT_TRUE(window->titleBar()->findChild<QWidget *>("lockLabel")->isHidden());
}

TEST_F(MainWindowTest, FullScreenRoundTripAndEscape)
{
    auto window = makeWindow();
    RIMainWindowView *view = window.get();
    view->showTransitionPage(RIMainWindowView::ePage_Loading, 1);
    view->showMainPage(std::string(), std::string(), false);
    const QRect normal = window->geometry();

    // Calls the slot with the button's id, as a click on the maximise button would have it, so the
    // test does not depend on where that button is drawn.
    window->titleBar()->slot_onButtonClicked(RTitleBarWidget::eMax);
    EXPECT_TRUE(view->isMainWidgetFullScreen());
    EXPECT_TRUE(window->fullScreenSettled());
    EXPECT_TRUE(window->titleBar()->isHidden());
    EXPECT_FALSE(window->fullScreenTopBar()->isHidden());
    // In full screen the control bar is taken out of the main page and made a direct child of the
    // window, so that it can float over the picture. On leaving, it has to return to the page, as
    // checked further down.
    EXPECT_EQ(window->controlBar()->parentWidget(), window.get());
    // A second entry keeps the first saved geometry.
    window->onShowFullScreen(QSize());
    // Were the geometry saved again at the second entry, the full-screen rectangle would replace
    // the windowed one, and Escape could no longer bring the window back to its old place.
    EXPECT_EQ(window->normalGeometry(), normal);

    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(view->isMainWidgetFullScreen());
    EXPECT_FALSE(window->titleBar()->isHidden());
    EXPECT_TRUE(window->fullScreenTopBar()->isHidden());
    EXPECT_EQ(window->controlBar()->parentWidget()->objectName(), QStringLiteral("mainPage"));
    EXPECT_EQ(window->geometry(), normal);

    // From the waiting page: full screen, but Escape does not leave it.
    view->showTransitionPage(RIMainWindowView::ePage_Wait, 2);
    // On the waiting page the window fills the screen, but the switch to floating bars does not
    // happen: fullScreenSettled() stays false and the title bar stays. Escape acts only in the
    // settled state, so this full screen is ended by the explicit call at the end.
    window->onShowFullScreen(QSize());
    EXPECT_TRUE(view->isMainWidgetFullScreen());
    EXPECT_FALSE(window->fullScreenSettled());
    EXPECT_FALSE(window->titleBar()->isHidden());
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(view->isMainWidgetFullScreen());
    window->exitFullScreen(QRect());
}

TEST_F(MainWindowTest, ControlBarHidesAtTheFirstCheckAfterThreeSeconds)
{
    auto window = makeWindow();
    RIMainWindowView *view = window.get();
    view->showTransitionPage(RIMainWindowView::ePage_Loading, 1);
    view->showMainPage(std::string(), std::string(), false);
    QFrame *strip = window->controlBar()->toolbar();
    // The first activity sets the reference point (300, 300), creates or starts the hide timer and
    // shows the buttons. The distances further down are measured from this point.
    window->onMouseActivity(QPoint(300, 300));
    ASSERT_NE(window->controlBarTimer(), nullptr);
    EXPECT_TRUE(window->controlBarTimer()->isActive());
    EXPECT_EQ(window->controlBarTimer()->interval(), 3000);
    EXPECT_TRUE(strip->isVisible());

    // The clock's tick while the cursor rests on the bar: nothing hides.
    m_cursor = window->controlBar()->mapToGlobal(QPoint(10, 10));
    // The timer's slot is called directly, so the test need not wait for three seconds. With the
    // cursor on the bar the timer keeps running, so the bar is looked at again at the next tick.
    window->onControlBartTimerOut();
    EXPECT_TRUE(strip->isVisible());
    EXPECT_TRUE(window->controlBarTimer()->isActive());

    // Off the bars: the next tick hides the buttons (the bar keeps its place).
    m_cursor = QPoint(-1000, -1000);
    window->onControlBartTimerOut();
    // Only the strip with the buttons is hidden. The bar around it stays visible and the timer
    // stops, so nothing ticks until the next activity.
    EXPECT_FALSE(strip->isVisible());
    EXPECT_TRUE(window->controlBar()->isVisible());
    EXPECT_FALSE(window->controlBarTimer()->isActive());

    // A movement of 3 pixels is no activity; 4 is.
    window->onMouseActivity(QPoint(303, 303));
    EXPECT_FALSE(strip->isVisible());
    // Still measured from (300, 300): 304 is 4 pixels away in x. Had the ignored move to (303,
    // 303) become the new reference, this would be 1 and 3 pixels and would not count; small moves
    // therefore leave the reference alone.
    window->onMouseActivity(QPoint(304, 300));
    EXPECT_TRUE(strip->isVisible());
    EXPECT_TRUE(window->controlBarTimer()->isActive());

    // Activity on the joining page shows nothing.
    window->stopMouseHoverMonitor();
    view->showTransitionPage(RIMainWindowView::ePage_Loading, 1);
    window->onMouseActivity(QPoint(500, 500));
    EXPECT_FALSE(window->controlBarTimer()->isActive());
}

TEST_F(MainWindowTest, LeavePanelFromButtonAndTitleBar)
{
    auto window = makeWindow();
    RIMainWindowView *view = window.get();
    view->showTransitionPage(RIMainWindowView::ePage_Loading, 1);
    view->showMainPage(std::string(), std::string(), false);
    int leaves = 0, ends = 0, cancels = 0;
    std::vector<std::pair<HWND, bool>> excluded;
    view->signal_leaveMeet.connect([&leaves] { ++leaves; });
    view->signal_endMeet.connect([&ends] { ++ends; });
    view->signal_cancelAppQuit.connect([&cancels] { ++cancels; });
    // Each entry is a window handle and whether that window is to be left out of shares: true when
    // it appears, false when it is hidden again.
    view->signal_excludedWindowListChanged.connect(
        [&excluded](HWND w, bool on) { excluded.emplace_back(w, on); });

    // The Leave button opens the panel; a participant gets face 2.
    QTest::mouseClick(window->leaveButton(), Qt::LeftButton);
    ASSERT_NE(window->leavePanel(), nullptr);
    EXPECT_TRUE(window->leavePanel()->isVisible());
    // Nobody is connected to signal_getIsChair yet, and without an answer the user counts as a
    // participant. The faces seen in these tests are 2 for a participant, 3 for the chair and 4
    // after a lost connection.
    EXPECT_EQ(window->leavePanel()->leaveType(), 2);
    ASSERT_FALSE(excluded.empty());
    EXPECT_TRUE(excluded.back().second);
    window->leavePanel()->button("leavemeeting")->click();
    // The window only sends the signal; leaving is up to whoever listens. Here nobody acts on it,
    // so the same window can be used for the rest of the test.
    EXPECT_EQ(leaves, 1);
    EXPECT_FALSE(excluded.back().second); // withdrawn when hidden

    // The chair gets face 3 from the title bar's close button.
    bool chair = true;
    auto chairAnswer = view->signal_getIsChair.connect([&chair](bool &out) { out = chair; });
    window->titleBar()->findChild<QPushButton *>("btnClose")->click();
    EXPECT_EQ(window->leavePanel()->leaveType(), 3);
    window->leavePanel()->button("endmeeting")->click();
    EXPECT_EQ(ends, 1);
    // From here on the user counts as a participant again, which keeps the chair's questions out
    // of the cancel checks.
    chairAnswer.disconnect();

    // Cancel: after a quit request the quit is cancelled, otherwise nothing.
    view->showLeaveWidget(true);
    window->leavePanel()->button("cancelmeet")->click();
    EXPECT_EQ(cancels, 1);
    view->showLeaveWidget(false);
    window->leavePanel()->button("cancelmeet")->click();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(leaves, 1);

    // Closing the window asks through the panel and never closes it.
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->leavePanel()->isVisible());
    view->hideMainLeaveWidget();
    EXPECT_FALSE(window->leavePanel()->isVisible());
}

TEST_F(MainWindowTest, HostWithWaitingAreaIsAskedWithoutAModalLoop)
{
    struct Case
    {
        bool allow;
    } cases[] = {{true}, {false}};
    for (const Case &c : cases) {
        auto window = makeWindow();
        RIMainWindowView *view = window.get();
        view->showTransitionPage(RIMainWindowView::ePage_Loading, 1);
        view->showMainPage(std::string(), std::string(), false);
        // Both answers are needed for the question to come up: the user is chair and the room has
        // a waiting area.
        view->signal_getIsChair.connect([](bool &out) { out = true; });
        view->signal_getRoomInfo.connect([](rudvane::RRoomInfo &r) { r.isWaitArea = true; });
        std::vector<std::string> events;
        view->signal_callWaitStateUpdate.connect([&events](bool open, bool allow) {
            // Writes each call as two digits, open and then allow, in one list with the leave
            // signal so that the order of both can be checked. Allowing gives "wait 01", denying
            // "wait 00", and "leave" must come after either.
            events.push_back(std::string("wait ") + (open ? "1" : "0") + (allow ? "1" : "0"));
        });
        view->signal_leaveMeet.connect([&events] { events.push_back("leave"); });
        view->showLeaveWidget(false);
        // With a modal loop inside, this click would not return until the question was answered,
        // and the test would hang here. Instead the leave is put off until one of the tip's
        // buttons is pressed.
        window->leavePanel()->button("leavemeeting")->click();
        // The question is shown and the slot returned: nothing sent yet.
        EXPECT_TRUE(events.empty());
        auto *tip = window->findChild<RTipWidget *>("callWaitTip");
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(tip->isVisible());
        ASSERT_EQ(tip->otherWidgetButtonCount(), 2);
        EXPECT_EQ(tip->otherWidgetButton(0)->text(), QStringLiteral("Allow access"));
        EXPECT_EQ(tip->otherWidgetButton(1)->text(), QStringLiteral("Access denied"));
        EXPECT_TRUE(tip->rejectButtonHidden());
        tip->otherWidgetButton(c.allow ? 0 : 1)->click();
        EXPECT_EQ(events, (std::vector<std::string>{c.allow ? "wait 01" : "wait 00", "leave"}));
        // Answered: the question is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window->findChild<RTipWidget *>("callWaitTip"), nullptr);
    }
}

TEST_F(MainWindowTest, ReconnectTipAndRejoin)
{
    auto window = makeWindow();
    RIMainWindowView *view = window.get();
    view->showTransitionPage(RIMainWindowView::ePage_Loading, 1);
    view->showMainPage(std::string(), std::string(), false);
    // The states used here: 0 is connecting and shows the tip, 1 is connected and hides it, 2
    // means the attempt failed, which sends the time-out once and opens the panel with its rejoin
    // choice.
    view->updateReconnectState(0, false);
    EXPECT_TRUE(window->roundedToolTip()->isVisible());
    EXPECT_EQ(window->roundedToolTip()->pos(), QPoint(18, 104));
    view->updateReconnectState(1, false);
    EXPECT_FALSE(window->roundedToolTip()->isVisible());

    int timeOuts = 0, rejoins = 0;
    view->signal_connectTimeOut.connect([&timeOuts] { ++timeOuts; });
    view->signal_reconnect.connect([&rejoins] { ++rejoins; });
    view->updateReconnectState(2, false);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_EQ(window->leavePanel()->leaveType(), 4);
    window->leavePanel()->button("rejoinmeeting")->click();
    EXPECT_EQ(rejoins, 1);
    // Rejoining starts connecting again, so the tip must return without a further
    // updateReconnectState(0, ...).
    EXPECT_TRUE(window->roundedToolTip()->isVisible());
}

TEST_F(MainWindowTest, TipsArePlainTextAndReportedForExclusion)
{
    auto window = makeWindow();
    RIMainWindowView *view = window.get();
    window->show();
    std::vector<bool> excluded;
    view->signal_excludedWindowListChanged.connect(
        [&excluded](HWND, bool on) { excluded.push_back(on); });
    // A tag in front of a participant's name, as a name chosen by someone else could hold one. The
    // message must come back character for character and not be read as rich text.
    view->showShowTipWidget("<img src=x>Alice left");
    ASSERT_NE(window->tipDialog(), nullptr);
    EXPECT_EQ(window->tipDialog()->tipMessage(), QStringLiteral("<img src=x>Alice left"));
    auto *label = window->tipDialog()->findChild<QLabel *>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(excluded, (std::vector<bool>{true}));
    view->hideTipWidget();
    EXPECT_EQ(excluded, (std::vector<bool>{true, false}));
    // An empty message opens no tip, so there is no window to report either and the list keeps its
    // two entries.
    view->showShowTipWidget(std::string());
    EXPECT_EQ(excluded.size(), 2u);
}

TEST_F(MainWindowTest, RealToolBarButtonsOnTheBar)
{
    // Both components are made before the window, which picks them up while it is built, and are
    // destroyed after it.
    RAudioComponent audio;
    RVideoComponent video;
    auto window = makeWindow();
    MeetingCtrlLayout *layout = window->controlBar()->buttonLayout();
    EXPECT_EQ(layout->positionOf(audio.muteButton()), 0);
    EXPECT_EQ(layout->positionOf(video.cameraButton()), 0);
    // Without an audio connection the microphone button is taken off the bar, and showing the
    // window afterwards must not bring it back; only onConnectAudio does.
    window->onDisconnectAudio();
    window->show();
    EXPECT_TRUE(audio.muteButton()->isHidden());
    window->onConnectAudio(false);
    EXPECT_FALSE(audio.muteButton()->isHidden());
}

// The title bar's More opens the menu of the menu-bar components; choosing
// an entry (the statistics) does what it says and closes the menu at once,
// with the pointer still over it.
TEST_F(MainWindowTest, ChoosingAnEntryOfTheMoreMenuClosesIt)
{
    // Made before the window so that its entry is in the menu, which the window fills from the
    // components it finds.
    RStaticspageComponent statistics;
    const MoreMenu m = makeWindowWithMoreMenu();
    QPushButton *more = m.more;
    QWidget *menu = m.menu;
    ASSERT_NE(more, nullptr);
    ASSERT_NE(menu, nullptr);
    auto *entry = menu->findChild<RGraphicMenuButton *>();
    ASSERT_NE(entry, nullptr) << "the statistics entry is in the menu";

    // Two rounds, because closing the menu must also leave it able to open again from the same
    // button.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        more->click();
        ASSERT_TRUE(menu->isVisible());
        // Real mouse events at the entry's centre, not click(): the pointer is inside the menu
        // when the button is released, which is the situation the menu has to close in.
        QTest::mouseClick(entry, Qt::LeftButton, Qt::NoModifier, entry->rect().center());
        EXPECT_FALSE(menu->isVisible()) << "the menu stays open after its entry was chosen";
        ASSERT_NE(statistics.window(), nullptr);
        EXPECT_TRUE(statistics.window()->isVisible());
        // Hidden again so that the next round's visibility check speaks of a new opening and not
        // of the window left from this one.
        statistics.window()->hide();
    }
}

// Opened by the title bar's More, the menu stays while the program is
// deactivated (on X11 the pop-up's own keyboard grab can make it see a moment
// with no active window, at which Qt closes the open pop-ups: the menu went
// right after the press that opened it); the user's press outside it and
// Escape still close it.
TEST_F(MainWindowTest, TheMoreMenuOutlivesADeactivationAndClosesAtAPressOutsideOrEscape)
{
    RStaticspageComponent statistics;
    const MoreMenu m = makeWindowWithMoreMenu();
    QPushButton *more = m.more;
    QWidget *menu = m.menu;
    ASSERT_NE(more, nullptr);
    ASSERT_NE(menu, nullptr);

    more->click();
    ASSERT_TRUE(menu->isVisible());
    // The menu must be registered with Qt as the open pop-up, since it is on these that Qt acts at
    // a deactivation; without this the event below would prove nothing.
    ASSERT_EQ(QApplication::activePopupWidget(), menu);
    QEvent deactivate(QEvent::ApplicationDeactivate);
    // sendEvent delivers at once, so the menu's reaction is complete when the next line looks at
    // it.
    QCoreApplication::sendEvent(qApp, &deactivate);
    EXPECT_TRUE(menu->isVisible()) << "the menu closed when the program was deactivated";

    // A press beside it, as a user's outside it reaches the open pop-up.
    QTest::mousePress(menu, Qt::LeftButton, Qt::NoModifier, QPoint(-4, -4));
    EXPECT_FALSE(menu->isVisible()) << "a press outside the menu left it open";
    // Hiding is not enough: Qt must have let go of the pop-up too, or it would go on receiving the
    // program's mouse and key input.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    more->click();
    ASSERT_TRUE(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible()) << "Escape left the menu open";
}

TEST_F(MainWindowTest, PasswordPromptInPlaceClosedByTheMeetingsEnd)
{
    auto window = makeWindow();
    RIMainWindowView *view = window.get();
    window->show();
    std::vector<std::string> passwords;
    view->signal_enterPwdConfirm.connect(
        [&passwords](const std::string &p) { passwords.push_back(p); });
    view->showEnterPwdWidget();
    RInputDialog *dialog = window->passwordDialog();
    ASSERT_NE(dialog, nullptr);
    // The call returned with the prompt open: no modal loop ran.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(dialog->lineEdit()->echoMode(), QLineEdit::Password);
    dialog->setText(QStringLiteral("4321"));
    dialog->okButton()->click();
    EXPECT_EQ(passwords, std::vector<std::string>{"4321"});
    // The dialog is kept and shown again later, so the password has to be cleared once it was
    // sent; otherwise the next prompt would open with it filled in.
    EXPECT_TRUE(dialog->text().isEmpty());
    EXPECT_FALSE(dialog->isVisible());

    int cancels = 0;
    view->signal_enterPwdCancel.connect([&cancels] { ++cancels; });
    view->showEnterPwdWidget();
    // The prompt is closed by the meeting's end here. That path must send neither a password nor a
    // cancel, unlike the dialog's own close button, which sends one cancel.
    view->hideMainWidget(true);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(passwords.size(), 1u);
    EXPECT_EQ(cancels, 0) << "the meeting's end is no cancel of the user's";

    // The user closes the prompt: the join waiting for it hears so, once.
    view->showEnterPwdWidget();
    // The pointer from the first showing is still used: the window reuses its one prompt. A dialog
    // made anew at each call would leave this pointer behind.
    dialog->closeButton()->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(passwords.size(), 1u);
}

TEST_F(MainWindowTest, ASecondAdmissionRequestReplacesTheFirst)
{
    auto window = makeWindow();
    RIMainWindowView *view = window.get();
    window->show();
    std::vector<std::pair<int, bool>> answers;
    // The id sent with the answer shows which of two competing requests was answered, which the
    // visible tip alone would not prove.
    view->signal_upToGuestRsp.connect(
        [&answers](const int &id, bool agree) { answers.emplace_back(id, agree); });
    rudvane::RAudientInfo first, second;
    first.userId = 11;
    first.terName = "<b>Bob</b>";
    second.userId = 12;
    second.terName = "Carol";
    view->audientApplyToGuest(first, true);
    RTipWidget *tip = window->upToGuestTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_TRUE(tip->tipInfo().startsWith(QStringLiteral("<b>Bob</b> ")));
    // The one tip takes over the new request: its text changes and the pointer stays good. User
    // 11's request is dropped without an answer being sent for it.
    view->audientApplyToGuest(second, true);
    EXPECT_EQ(window->findChildren<RTipWidget *>("upToGuestTip").size(), 1);
    EXPECT_TRUE(tip->tipInfo().startsWith(QStringLiteral("Carol ")));
    // Withdrawing the first request leaves the second one shown.
    view->audientApplyToGuest(first, false);
    EXPECT_TRUE(tip->isVisible());
    Q_EMIT tip->signal_accept();
    EXPECT_EQ(answers, (std::vector<std::pair<int, bool>>{{12, true}}));
    EXPECT_FALSE(tip->isVisible());
    // An answer must stop the timer, or its tick could later put away a newer request before that
    // one's five seconds are over.
    EXPECT_FALSE(window->upToGuestTimer()->isActive());

    // Unanswered, the request lapses when the 5 s timer fires.
    view->audientApplyToGuest(first, true);
    EXPECT_EQ(window->upToGuestTimer()->interval(), 5000);
    // The slot is called directly to spare the wait. A lapsed request only disappears; no refusal
    // is sent, so the list still holds the single answer for user 12.
    window->onTipWgtTimerOut();
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(MainWindowTest, HostChangeTipsAndPanelFace)
{
    struct Case
    {
        int newChair, previousChair;
        bool shownAsChair; // the user (7) was named chair with no previous one first
        const char *tip;   // empty: none
        int face;
        // How often signal_masterChanged is expected. In the cases it goes with losing the chair,
        // be it from a named previous chair 7 or from a remembered one, and not with gaining it.
        int masterChanged;
    } cases[] = {{7, 3, false, "Get host permission", 3, 0},
                 {7, 0, false, "", 3, 0},
                 {3, 7, false, "Host permission has been transferred!", 2, 1},
                 {4, 3, false, "", 2, 0},
                 // The first chair after a rejoin: someone else holds it now.
                 {3, 0, true, "Host permission has been transferred!", 2, 1},
                 {3, 0, false, "", 2, 0},
                 {7, 0, true, "", 3, 0}};
    for (const Case &c : cases) {
        auto window = makeWindow();
        RIMainWindowView *view = window.get();
        view->showTransitionPage(RIMainWindowView::ePage_Loading, 1);
        view->showMainPage(std::string(), std::string(), false);
        // The panel is opened before the transfer, so the face checked at the end shows that a
        // panel already on screen follows the change of chair.
        view->showLeaveWidget(false);
        if (c.shownAsChair)
            view->onChairTransfer(7, 0, 7, true, false);
        int masterChanged = 0;
        // Connected after the preparing transfer, so that only the transfer under test is counted.
        view->signal_masterChanged.connect([&masterChanged] { ++masterChanged; });
        // The third argument is the user's own id, 7 throughout. For 3 and 0 the previous chair is
        // unknown, so the window falls back on what it remembers: the user lost the chair if the
        // earlier call had made them chair, and otherwise it is someone else's affair.
        view->onChairTransfer(c.newChair, c.previousChair, 7, true, false);
        const QString wanted = QString::fromLatin1(c.tip);
        if (wanted.isEmpty())
            EXPECT_TRUE(!window->tipDialog() || !window->tipDialog()->isVisible())
                << c.newChair << " " << c.previousChair;
        else
            EXPECT_EQ(window->tipDialog()->tipMessage(), wanted);
        EXPECT_EQ(window->leavePanel()->leaveType(), c.face) << c.newChair;
        EXPECT_EQ(masterChanged, c.masterChanged) << c.newChair;
    }
}

// The full-screen strip offers the meeting information only while the
// meeting has an invitation template: each showing of the window looks
// again. Where the title-bar mode keeps the item away, a showing does not
// bring it.
TEST_F(MainWindowTest, TheFullScreenStripOffersTheMeetingInformationWithAnInvitation)
{
    for (int mode : {1, 0}) {
        writeConfig(mode);
        auto window = makeWindow();
        RIMainWindowView *view = window.get();
        std::string invitation = "Join the meeting {thirdConfId}";
        // The slot reads invitation by reference, so changing the string changes the next answer.
        // The scoped connection is declared after the string and the window and is therefore cut
        // before either is destroyed.
        boost::signals2::scoped_connection link = view->signal_getConfInviteTemplate.connect(
            [&invitation](bool, std::string &text) { text = invitation; });
        RMainWindow::MeetingInfoHooks hooks;
        // Supplies the finished invitation text in place of the usual source, so the test needs
        // nothing beyond the window. The presence of the template is asked separately, through the
        // signal.
        hooks.inviteText = [](QString &text, bool &flag) {
            text = QStringLiteral("Join the meeting 800 1234");
            flag = true;
            return true;
        };
        window->setMeetingInfoHooks(std::move(hooks));
        view->showMainPage(std::string(), std::string(), false);
        view->updateMeetingInfoState(true);
        QLabel *info = window->fullTitleBar()->label("meetingInfoLabel");
        ASSERT_NE(info, nullptr);
        const bool offered = mode != 0;
        EXPECT_EQ(info->isHidden(), !offered) << mode;
        // In mode 1 the empty template hides the item and the filled one brings it back; in mode 0
        // it stays hidden for both.
        for (const char *text : {"", "Join the meeting {thirdConfId}"}) {
            invitation = text;
            window->show();
            EXPECT_EQ(info->isHidden(), invitation.empty() || !offered) << mode << " " << text;
            // Hidden at the end of each pass, because the template is looked at when the window
            // shows and a second show() on a visible window would not be a new showing.
            window->hide();
        }
    }
}

// The layout-mode buttons of both top bars change the layout once the room
// is entered; while it is still being entered they only say the service is
// connecting.
TEST_F(MainWindowTest, LayoutModeButtonsWaitForTheRoom)
{
    for (bool joining : {true, false}) {
        auto window = makeWindow();
        RIMainWindowView *view = window.get();
        window->setJoiningRoomSource([joining] { return joining; });
        view->showMainPage(std::string(), std::string(), false);
        window->show();
        std::vector<bool> changes;
        boost::signals2::scoped_connection link = view->signal_changeLayoutModel.connect(
            [&changes](bool lecture) { changes.push_back(lecture); });
        // One button from each bar, asking for opposite layouts: the title bar's gives true for
        // lecture, the full-screen bar's green one false. The expected list {true, false} thus
        // also tells which of the two signals came from which bar.
        window->slot_onTopWidgetButtonClicked(true);
        window->slot_onFullTopWidgetButtonClicked(RFullScreenTopWidget::eGreen);
        EXPECT_EQ(changes, joining ? std::vector<bool>{} : (std::vector<bool>{true, false}))
            << joining;
        // The notice may not have been made when nothing needed saying, so the pointer is checked
        // before its visibility.
        EXPECT_EQ(window->reconnectTip() && window->reconnectTip()->isVisible(), joining)
            << joining;
    }
}

// Whoever becomes host, by a hand-over or as the first host of the room,
// finds the meeting window in front of the window they were in.
TEST_F(MainWindowTest, TheNewHostsWindowComesToTheFront)
{
    for (int previousChair : {3, 0}) {
        auto window = makeWindow();
        RIMainWindowView *view = window.get();
        view->showTransitionPage(RIMainWindowView::ePage_Loading, 1);
        view->showMainPage(std::string(), std::string(), false);
        window->show();
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        // The other window must really be active before the transfer. Otherwise the meeting window
        // could still be active from its own show() and the last check would pass without it
        // having come forward.
        ASSERT_TRUE(QTest::qWaitFor([&] { return elsewhere.isActiveWindow(); }, 30000));
        view->onChairTransfer(7, previousChair, 7, true, false);
        // Activation goes through the window system and arrives later, hence the wait; it ends as
        // soon as the condition holds, 30 seconds being only the limit.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }, 30000))
            << previousChair;
    }
}

// The window serves the next meeting too: that the user was chair in the
// last one says nothing of who loses the chair in this one.
TEST_F(MainWindowTest, ANewMeetingForgetsThatTheUserWasChair)
{
    auto window = makeWindow();
    RIMainWindowView *view = window.get();
    view->showTransitionPage(RIMainWindowView::ePage_Loading, 1);
    view->showMainPage(std::string(), std::string(), false);
    view->onChairTransfer(7, 0, 7, true, false);
    // Without the reset, the transfer below would be the remembered-chair case of
    // HostChangeTipsAndPanelFace, with a tip and one masterChanged. After it, the same call with
    // no previous chair must stay silent.
    view->resetData(false);
    int masterChanged = 0;
    view->signal_masterChanged.connect([&masterChanged] { ++masterChanged; });
    view->onChairTransfer(3, 0, 7, true, false);
    EXPECT_TRUE(!window->tipDialog() || !window->tipDialog()->isVisible());
    EXPECT_EQ(masterChanged, 0);
}

TEST_F(MainWindowTest, HostTransferQuestionsAnswerWithoutAModalLoop)
{
    auto window = makeWindow();
    RIMainWindowView *view = window.get();
    window->show();
    std::vector<bool> answers;
    view->showChairTransfterTipInWaitArea([&answers](bool allow) { answers.push_back(allow); });
    // This callback stores the opposite of its argument, which tells the two questions apart:
    // pressing the first button allows, so the newer callback gives false where the older one
    // would give true.
    view->showChairTransfterTipInWaitArea([&answers](bool allow) { answers.push_back(!allow); });
    // The replaced question is only marked for deletion; it has to be really gone before the tips
    // are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto tips = window->findChildren<RTipWidget *>("chairTransferTip");
    ASSERT_EQ(tips.size(), 1); // the newer question replaced the older
    tips.front()->otherWidgetButton(0)->click();
    EXPECT_EQ(answers, std::vector<bool>{false});

    int confirmed = 0;
    view->showChairTransfterTipToMobile([&confirmed] { ++confirmed; });
    // The amounts show who answered: 10 is the newer request alone, 1 would be the older one and
    // 11 both.
    view->showChairTransfterTipToMobile([&confirmed] { confirmed += 10; });
    auto *box = window->findChild<RConfirmBox *>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    Q_EMIT box->okButtonClicked();
    EXPECT_EQ(confirmed, 10); // only the latest request's answer
}

TEST_F(MainWindowTest, ReconnectNoticeCentredForTwoSeconds)
{
    auto window = makeWindow();
    RIMainWindowView *view = window.get();
    window->show();
    view->showReconnectWidget();
    RMessageTip *tip = window->reconnectTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->text(), QStringLiteral("正在连接服务，请稍后尝试"));
    // The position is relative to the window, with half the leftover space on each side, rounded
    // down.
    EXPECT_EQ(tip->pos(),
              QPoint((window->width() - tip->width()) / 2, (window->height() - tip->height()) / 2));
    EXPECT_TRUE(tip->timer().isActive());
    // The two seconds are checked on the timer and not waited for. The reconnect below must stop
    // the timer too, so that no late tick reaches a notice shown again afterwards.
    EXPECT_EQ(tip->timer().interval(), 2000);
    // Reconnected: the notice goes at once.
    view->updateReconnectState(1, false);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_FALSE(tip->timer().isActive());
}

// Leaving or ending while the user's own roll call runs asks first; the
// answer OK goes on with the choice, cancel keeps the meeting. Someone
// else's roll call, or none, asks nothing.
TEST_F(MainWindowTest, LeavingOrEndingOnesOwnRollCallIsConfirmedFirst)
{
    const struct
    {
        const char *name;
        bool rollCall;
        bool own;
        const char *choice;
        const char *text;
        const char *answer; // the box's button, or nullptr when no box
        int leaves, ends;
    } cases[] = {
        {"own roll call, leave, OK", true, true, "leavemeeting",
         "roll call, if you leave the meeting, the roll call will end automatically",
         "confirmBoxOk", 1, 0},
        {"own roll call, end, OK", true, true, "endmeeting",
         "Ending the meeting will end the roll call at the same time. Are you sure you want to "
         "end it?",
         "confirmBoxOk", 0, 1},
        {"own roll call, leave, cancelled", true, true, "leavemeeting",
         "roll call, if you leave the meeting, the roll call will end automatically",
         "confirmBoxCancel", 0, 0},
        {"someone else's roll call, leave", true, false, "leavemeeting", nullptr, nullptr, 1, 0},
        {"no roll call, end", false, false, "endmeeting", nullptr, nullptr, 0, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto window = makeWindow();
        RIMainWindowView *view = window.get();
        view->showTransitionPage(RIMainWindowView::ePage_Loading, 1);
        view->showMainPage(std::string(), std::string(), false);
        window->show();
        int leaves = 0, ends = 0;
        view->signal_leaveMeet.connect([&leaves] { ++leaves; });
        view->signal_endMeet.connect([&ends] { ++ends; });
        view->signal_getIsChair.connect([](bool &out) { out = true; });
        // Whether a roll call runs and whether it is the user's own are two separate questions;
        // the case with the first true and the second false shows that both are needed before
        // anything is asked.
        view->signal_getRollCallState.connect([&c](bool &out) { out = c.rollCall; });
        view->signal_getOwnIsRollCall.connect([&c](bool &out) { out = c.own; });
        std::vector<std::pair<HWND, bool>> excluded;
        view->signal_excludedWindowListChanged.connect(
            [&excluded](HWND w, bool on) { excluded.emplace_back(w, on); });

        view->showLeaveWidget(false);
        window->leavePanel()->button(c.choice)->click();
        // The box may be null, or exist and be hidden, when nothing was asked. The last two cases
        // accept either.
        RConfirmBox *box = window->rollCallConfirmBox();
        if (c.answer) {
            ASSERT_NE(box, nullptr) << "nothing asked";
            EXPECT_TRUE(box->isVisible());
            EXPECT_EQ(box->titleText(), QStringLiteral("Roll call"));
            EXPECT_EQ(box->messageText(), QString::fromLatin1(c.text));
            EXPECT_EQ(box->findChild<QPushButton *>("confirmBoxOk")->text(),
                      QStringLiteral("sure"));
            EXPECT_EQ(box->findChild<QPushButton *>("confirmBoxCancel")->text(),
                      QStringLiteral("cancle"));
            ASSERT_FALSE(excluded.empty());
            // The box's report must be the latest one, after the leave panel's own entries, and
            // must carry the box's window handle.
            EXPECT_EQ(excluded.back(), std::make_pair(reinterpret_cast<HWND>(box->winId()), true))
                << "the box is not left out of shares";
            // Nothing may be sent while the question stands open. The chosen signal follows only
            // from OK: one leave or one end, as the case says, and after cancel both stay at 0.
            EXPECT_EQ(leaves + ends, 0) << "left before the answer";
            box->findChild<QPushButton *>(c.answer)->click();
            EXPECT_FALSE(box->isVisible());
        } else {
            EXPECT_TRUE(box == nullptr || !box->isVisible())
                << "asked without a roll call of one's own";
        }
        EXPECT_EQ(leaves, c.leaves);
        EXPECT_EQ(ends, c.ends);
    }
}

// The meeting's end puts an open roll-call question away.
TEST_F(MainWindowTest, TheMeetingsEndPutsTheRollCallQuestionAway)
{
    auto window = makeWindow();
    RIMainWindowView *view = window.get();
    view->showMainPage(std::string(), std::string(), false);
    window->show();
    // signal_getIsChair has no listener here, so the question also comes up for a user who counts
    // as a participant.
    view->signal_getRollCallState.connect([](bool &out) { out = true; });
    view->signal_getOwnIsRollCall.connect([](bool &out) { out = true; });
    view->showLeaveWidget(false);
    window->leavePanel()->button("leavemeeting")->click();
    ASSERT_NE(window->rollCallConfirmBox(), nullptr);
    ASSERT_TRUE(window->rollCallConfirmBox()->isVisible());
    // The same call that puts away the password prompt at the meeting's end. A question left open
    // would offer to leave a meeting that is already over.
    view->hideMainWidget(true);
    EXPECT_FALSE(window->rollCallConfirmBox()->isVisible());
}
