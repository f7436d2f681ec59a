// The meeting window's placement of the real small video window: dragged
// while windowed, while sharing and in full screen, taller than the space
// between the bars, and when it shows or closes.
#include "meetingui/mainwindow/RMainControlBarWidget.h"
#include "meetingui/mainwindow/RMainTopBarWidget.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/RTitleBarWidget.h"
#include "meetingui/video/RSmallVideoWidget.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Zq::RDaveVOView;

namespace {

struct Scene
{
    RMainWindow window;
    RIMainWindowView *view = &window;
    RSmallVideoComponent component;
    bool sharing = false;
    boost::signals2::scoped_connection projector;
    QWidget *small = nullptr;
    bool exposed = false;

    Scene()
    {
        projector = view->signal_getIsProjector.connect([this](bool &p) { p = sharing; });
        view->showMainPage(std::string(), std::string(), false);
        window.resize(1200, 700);
        window.move(50, 40);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window, 30000);
        view->initSmallVideoWidget(&component);
        small = window.smallVideoWidget();
        component.updateRectCout(1);
    }
    int bars() const
    {
        int h = 0;
        for (QWidget *w :
             {static_cast<QWidget *>(window.titleBar()), static_cast<QWidget *>(window.topBar())})
            if (w && w->isVisible())
                h += w->height();
        return h;
    }
    int control() const
    {
        QWidget *c = window.controlBar();
        return c && c->isVisible() ? c->height() : 0;
    }
};

} // namespace

TEST(SmallVideoPlacement, TakenOverAndPlacedBelowTheBars)
{
    Scene s;
    ASSERT_TRUE(s.exposed);
    ASSERT_NE(s.small, nullptr);
    EXPECT_EQ(s.small->parentWidget(), &s.window);
    EXPECT_EQ(s.component.window(), s.small);
    EXPECT_GE(s.small->y(), s.window.y() + s.bars());
    EXPECT_LE(s.small->x() + s.small->width(), s.window.x() + s.window.width());
}

TEST(SmallVideoPlacement, DragsAreClampedByWhereTheWindowIs)
{
    Scene s;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    struct Case
    {
        const char *name;
        bool sharing;
        QPoint asked;
        QPoint expected;
    };
    const int W = s.window.width(), H = s.window.height();
    const int X = s.window.x(), Y = s.window.y();
    const int w = s.small->width(), h = s.small->height();
    const std::vector<Case> cases = {
        {"right of the window", false, {X + W + 300, Y + 200}, {X + W - w, Y + 200}},
        {"left of the window", false, {X - 300, Y + 200}, {X, Y + 200}},
        {"below the control bar", false, {X + 10, Y + H}, {X + 10, Y + H - s.control() - h}},
        {"over the bars", false, {X + 10, Y}, {X + 10, Y + s.bars()}},
        {"sharing: off the screen",
         true,
         {screen.right() + 50, screen.bottom() + 50},
         {screen.x() + screen.width() - w, screen.y() + screen.height() - h}},
        {"sharing: inside the screen, outside the window",
         true,
         {X + W + 10, Y + 5},
         {qMin(X + W + 10, screen.width() - w), Y + 5}},
    };
    for (const Case &c : cases) {
        s.sharing = c.sharing;
        s.window.slot_moveSmallVideoWidget(c.asked, false);
        EXPECT_EQ(s.small->pos(), c.expected) << c.name;
        if (!c.sharing) {
            EXPECT_EQ(s.window.smallVideoOffset(), c.expected - s.window.pos()) << c.name;
        }
    }
}

TEST(SmallVideoPlacement, TheWindowCarriesItAndATallStripRaisesItsMinimumHeight)
{
    Scene s;
    s.window.slot_moveSmallVideoWidget(QPoint(s.window.x() + 100, s.window.y() + 150), false);
    const QPoint offset = s.window.smallVideoOffset();
    s.window.move(s.window.pos() + QPoint(30, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.small->pos() - s.window.pos() == offset; }, 30000));
    // Every move keeps the offset: no drift.
    for (int i = 0; i < 3; ++i)
        s.window.move(s.window.pos() + QPoint(1, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.small->pos() - s.window.pos() == offset; }, 30000));

    s.window.setMinimumHeight(0);
    s.window.resize(1200, 400);
    s.component.updateRectCout(3);
    s.window.move(s.window.pos() + QPoint(0, 1));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return s.window.minimumHeight() == s.bars() + s.small->height() + s.control(); },
        30000));
    EXPECT_EQ(s.small->y(), s.window.y() + s.bars());
}

TEST(SmallVideoPlacement, InFullScreenItStaysBetweenTheWindowsTopAndBottom)
{
    Scene s;
    s.window.onShowFullScreen(QSize());
    QTest::qWait(0);
    s.window.slot_moveSmallVideoWidget(QPoint(s.window.x() + 20, s.window.y() + 100000), false);
    EXPECT_EQ(s.small->y(), s.window.y() + s.window.height() - s.small->height());
    s.window.slot_moveSmallVideoWidget(QPoint(s.window.x() + 20, s.window.y() - 500), false);
    EXPECT_EQ(s.small->y(), s.window.y());
    s.window.exitFullScreen(QRect());
}

TEST(SmallVideoPlacement, ShownOnTheMainPageWithRectanglesClosedWithout)
{
    Scene s;
    s.window.activateWindow();
    s.view->updateSmallVideoVisibleState();
    EXPECT_TRUE(s.small->isVisible());
    s.component.updateRectCout(0);
    s.view->updateSmallVideoVisibleState();
    EXPECT_FALSE(s.small->isVisible());
    // The name stays for three seconds, then "none".
    s.component.updateRectCout(1);
    s.view->updateSmallVideoVisibleState();
    s.view->setsmallVideoWidgetSpeakerName("Ann");
    auto *widget = static_cast<RSmallVideoWidget *>(s.small);
    EXPECT_EQ(widget->speakerLabel()->text(), QStringLiteral("Ann"));
    s.window.onSmallVideoWgtTimerOut();
    EXPECT_EQ(widget->speakerLabel()->text(), QStringLiteral("none"));
    s.view->clearSmallWidget();
    EXPECT_EQ(widget->rectCount(), 0);
}

// While the user shares, hiding (or minimising) the meeting window leaves the
// small window on screen by itself; showing the window takes it back. Without
// a running or paused share of the user's, or on a special terminal, it stays
// the window's.
TEST(SmallVideoPlacement, WhileSharingItFloatsWhenTheWindowHides)
{
    struct Case
    {
        const char *name;
        bool sharing;
        int shareState;
        bool special;
        bool floats;
    };
    const Case cases[] = {
        {"sharing", true, 1, false, true},          {"share paused", true, 2, false, true},
        {"share stopped", true, 0, false, false},   {"someone else shares", false, 1, false, false},
        {"special terminal", true, 1, true, false},
    };
    for (const Case &c : cases) {
        Scene s;
        ASSERT_TRUE(s.exposed);
        s.sharing = c.sharing;
        const int state = c.shareState;
        const bool special = c.special;
        s.window.setShareStateSource([state] { return state; });
        s.window.setLocalSpecialTypeSource([special] { return special; });
        s.view->updateSmallVideoVisibleState();
        s.window.hide();
        EXPECT_EQ(s.small->parentWidget() == nullptr, c.floats) << c.name;
        if (c.floats) {
            EXPECT_TRUE(s.small->isVisible()) << c.name;
        }
        s.window.show();
        EXPECT_EQ(s.small->parentWidget(), &s.window) << c.name;
    }
}

// Showing its videos again brings the small window up into the window:
// its bottom no lower than the control bar's top.
TEST(SmallVideoPlacement, ShowingItsVideosPullsItUpAboveTheControlBar)
{
    Scene s;
    ASSERT_TRUE(s.exposed);
    s.window.activateWindow();
    s.view->updateSmallVideoVisibleState();
    const int bottom = s.window.y() + s.window.height() - s.control();
    s.small->move(s.window.x() + 20, bottom - s.small->height() / 2);
    QMetaObject::invokeMethod(s.small, "slot_showVideoBtnClicked", Qt::DirectConnection);
    EXPECT_EQ(s.small->y() + s.small->height(), bottom);
    EXPECT_EQ(s.small->x(), s.window.x() + 20);
}

// Videos coming or going while the user shares bring the small window to
// the front and make it the active window, but while the user types in
// another window of the program (the chat beside the share) the keys stay
// in that field.
TEST(SmallVideoPlacement, VideosChangingWhileTheUserTypesElsewhereLeaveTheKeysThere)
{
    struct Case
    {
        const char *name;
        enum { Field, Password, Button } focus; // what of the other window has the focus
        bool smallTakesTheKeys;
    };
    const Case cases[] = {
        {"typing in another window", Case::Field, false},
        // As the live dialog's password field: no input method, yet keys.
        {"typing a password in another window", Case::Password, false},
        {"a button of another window", Case::Button, true},
    };
    for (const Case &c : cases) {
        Scene s;
        ASSERT_TRUE(s.exposed);
        s.sharing = true;
        s.window.activateWindow();
        s.view->updateSmallVideoVisibleState();
        ASSERT_TRUE(s.small->isVisible()) << c.name;
        QDialog other;
        QLineEdit field(&other);
        QPushButton button(&other);
        button.move(0, 40);
        if (c.focus == Case::Password) {
            field.setEchoMode(QLineEdit::Password);
            field.setAttribute(Qt::WA_InputMethodEnabled, false);
        }
        QWidget *focus = c.focus == Case::Button ? static_cast<QWidget *>(&button) : &field;
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other, 30000)) << c.name;
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return other.isActiveWindow(); }, 30000)) << c.name;
        focus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), focus) << c.name;

        s.view->updateSmallVideoVisibleState();
        // An activation asked for arrives with the window system's events.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow() == s.small, c.smallTakesTheKeys) << c.name;
        EXPECT_EQ(QApplication::focusWidget() == focus, !c.smallTakesTheKeys) << c.name;
    }
}

// An audience member's small window shows the audience picture: its size
// is the one the presenters hear as the audience size of render view 1.
TEST(SmallVideoPlacement, TheAudiencePicturesSizeReachesThePresenters)
{
    Scene s;
    ASSERT_TRUE(s.exposed);
    std::vector<std::vector<int>> heard;
    boost::signals2::scoped_connection link =
        s.view->signal_audienceSizeChanged.connect([&heard](int w, int h, int pri) {
            heard.push_back({w, h, pri});
        });
    QMetaObject::invokeMethod(s.small, "setIsAudience", Qt::DirectConnection, Q_ARG(bool, true),
                              Q_ARG(bool, false));
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().at(2), 1);
    QMetaObject::invokeMethod(s.small, "slot_hideVideoBtnClicked", Qt::DirectConnection);
    EXPECT_EQ(heard.back(), (std::vector<int>{0, 0, 1}));
}

// A skin change reaches the small window too: it reads its own sheet of the
// new skin, beside the meeting window's.
TEST(SmallVideoPlacement, ASkinChangeReloadsTheSmallWindowsSheet)
{
    const QString before = Wendrill::getAppUiStyleMeetQss();
    struct Restore
    {
        QString skin;
        ~Restore() { Wendrill::setAppUiStyleQss(skin); }
    } restore{before};
    Scene s;
    ASSERT_NE(s.small, nullptr);
    Wendrill::setAppUiStyleQss(QStringLiteral("orange"));
    s.view->setChangeMeetSkin();
    EXPECT_EQ(s.window.styleSheet(), QStringLiteral("/* orange window */\n"));
    EXPECT_EQ(s.small->styleSheet(), QStringLiteral("/* orange small video */\n"));
    Wendrill::setAppUiStyleQss(QStringLiteral("blue"));
    s.view->setChangeMeetSkin();
    EXPECT_TRUE(s.small->styleSheet().isEmpty()) << s.small->styleSheet().toStdString();
}
