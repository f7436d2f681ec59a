// What a user sees of the participant panel on a real X display (Xvfb): the
// attendees tab with its rows (the own row first, a raised hand marked, the
// hovered row with its buttons), the waiting tab in batch mode and the
// action menu. Captures go to $QUENLOR_SCREENSHOT_DIR as PNG files when it
// is set.
#include "meetingui/participants/RAudienceDelegate.h"
#include "meetingui/participants/RAudienceListWidget.h"
#include "meetingui/participants/RAudientWait.h"
#include "meetingui/participants/RPanelAttendeeMenu.h"
#include "meetingui/participants/RPanelAttendeesManage.h"
#include "meetingui/participants/RWaitListWidget.h"
#include "meetingui/participants/RparticipantDelegate.h"
#include "meetingui/participants/RparticipantListWidget.h"
#include "platform/guikit/RHorizontalButtonGroup.h"
#include "qtcore/helpers/UiHelpers.h"
#include "testsupport/GtestWait.h"
#include "testsupport/PrivateDisplayChild.h"
#include "testsupport/ScreenshotChecks.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Zq::RDaveVOView;

namespace {

// Renders the widget, passes the picture to expectShot under the given name and hands it back, so
// one grab serves both the stored shot and the caller's own pixel probes.
QImage capture(QWidget *widget, const char *name)
{
    // grab() paints the widget and its children into a pixmap instead of reading the screen, so
    // windows lying over it don't show. The result is in device pixels and carries its ratio,
    // which callers need to place their rectangles.
    const QImage image = widget->grab().toImage();
    testsupport::screenshots::expectShot(widget, image, QString::fromLatin1(name));
    return image;
}

// Callers vary only the id, the name and the online flag; devices and type are the same for each
// user, so differences between rows come from those three or from later calls on the panel.
rudvane::RUserInfo user(int id, const std::string &name, bool online = true)
{
    rudvane::RUserInfo u;
    u.userId = id;
    u.userName = name;
    u.isOnLine = online;
    u.audioState = rudvane::eRDevOn;
    u.videoState = rudvane::eRDevOn;
    u.userType = 1;
    return u;
}

// Compares channel by channel, limit included. Against (245, 166, 35), the colour (238, 170, 40)
// differs by 7, 4 and 5 and matches, while a red of 236 differs by 9 and doesn't.
bool near(const QColor &a, const QColor &b, int tolerance = 8)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// Whether the image holds the colour somewhere inside the rectangle.
bool holds(const QImage &image, const QRect &r, const QColor &colour)
{
    // QRect's bottom() and right() are the last row and column inside it, hence the <=. Only the
    // far sides are clipped to the image, so the rectangle must not start at negative coordinates.
    for (int y = r.top(); y <= r.bottom() && y < image.height(); ++y)
        for (int x = r.left(); x <= r.right() && x < image.width(); ++x)
            if (near(image.pixelColor(x, y), colour))
                return true;
    // An empty rectangle, such as that of a row the view doesn't show, ends here too. An
    // expectation that a colour is absent therefore needs another check that the rectangle is a
    // real one.
    return false;
}

} // namespace

TEST(ParticipantScreenTest, TheTabsRowsWaitingAreaAndMenu)
{
    // The skip comes before any widget is built. Under another platform plugin the sizes and
    // colours below would not be those of an X display.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X display of scripts/test.sh";
    const float ratio = Wendrill::displayRadio();
    RPanelAttendeesManage panel(nullptr, ratio);
    // The panel asks its owner by emitting a signal with a reference and reading the answer
    // afterwards. Sender and receiver share a thread, so the lambda runs inside the emit; a queued
    // connection would answer too late.
    QObject::connect(&panel, &RPanelAttendeesManage::signal_getIsChairOrCoHost, &panel,
                     [](bool &allowed) { allowed = true; });
    // Only the first flag is answered; the other four stay as the panel passed them.
    QObject::connect(&panel, &RPanelAttendeesManage::signal_getConfState, &panel,
                     [](bool &master, bool &, bool &, bool &, bool &) { master = true; });
    RPanelConfState state;
    state.bMaster = true;
    state.bWaitAreaEnable = true;
    // The same id as Alice's, which makes hers the own row expected on top.
    state.iUserId = 1;
    panel.setConfState(state);
    panel.setUserList(
        {user(1, "Alice"), user(2, "Bo Loopback"), user(3, "Cy"), user(4, "Dee", false)}, 1, 1, 0);
    panel.setAttendeeHandUp(2, true);
    panel.setAttendeeCount(3, 3, 4, 0);
    rudvane::RUserInfo waiting = user(9, "Wai Ting");
    waiting.eGroupType = 1;
    panel.setWaitList({waiting, user(8, "Gus")});
    panel.show();
    // Mapping a window is asynchronous under X. The size and row rectangles below are meaningful
    // only for a shown window, so a timeout ends the test here.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, ::testsupport::kWaitLimitMs));
    // The cast drops the fraction: at a ratio of 1.5 the width is 1084.5, so 1084 is expected, and
    // the height is 735. Rounding in the panel instead would break this.
    EXPECT_EQ(panel.size(), QSize(int(723 * ratio), int(490 * ratio)));

    // The attendees: the own row on top, the offline one last; the raised
    // hand of Bo in its colour.
    RparticipantListWidget *list = panel.participantList();
    // The first list holds the rows of the model, the second those left after filtering. Dee, id
    // 4, is offline and so appears only in the first.
    EXPECT_EQ(list->rowUserIds(), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(list->visibleUserIds(), (QList<int>{1, 2, 3})) << "online rows only at first";
    // Lets events already queued run once, so that pending layout and paint work is done before
    // the picture is taken.
    QTest::qWait(0);
    const QImage plain = capture(&panel, "participants-attendees");
    const QRect boRow(list->listView()->visualRect(list->findIndexByUserId(2)));
    // visualRect() is relative to the list's viewport, so the corner is first mapped to the panel
    // and then scaled to image pixels. At a device ratio of 2, a row at y 100 in the panel starts
    // at y 200 in the image.
    const QRect boInPanel(list->listView()->viewport()->mapTo(&panel, boRow.topLeft()) *
                              plain.devicePixelRatio(),
                          boRow.size() * plain.devicePixelRatio());
    EXPECT_EQ(boRow.height(), int(RparticipantDelegate::kDesignHeight * ratio));
    EXPECT_TRUE(holds(plain, boInPanel, QColor(0xf5, 0xa6, 0x23))) << "Bo's hand is not shown";

    // Bo's row under the pointer (selected, as a click leaves it) shows his
    // buttons.
    list->listView()->setCurrentIndex(list->findIndexByUserId(2));
    // update() only schedules a repaint. The wait below runs the event loop, which lets the
    // repaint happen and the model's role for the row turn true.
    list->listView()->viewport()->update();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return list->findIndexByUserId(2).data(MoreButtonShownRole).toBool(); }, 30000));
    const QImage hovered = capture(&panel, "participants-hovered");
    // The rectangle comes from the earlier capture. It still fits because neither the row's place
    // nor the panel's device ratio has changed since.
    EXPECT_TRUE(holds(hovered, boInPanel, QColor(0x33, 0x39, 0x40))) << "no hover look";

    // The action menu of Bo.
    panel.popupAttendeeMenu(eAttendeeAction_Drop | eAttendeeAction_SetAsMaster |
                                eAttendeeAction_SetCoHost | eAttendeeAction_SetFocus,
                            2);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.attendeeMenu(), ::testsupport::kWaitLimitMs));
    // One item for each of the four action flags passed above, plus 5 units, all scaled together
    // before the cast. Adding or dropping a flag changes the 4.
    EXPECT_EQ(panel.attendeeMenu()->height(),
              int((4 * RPanelAttendeeMenu::kItemHeight + 5) * ratio));
    capture(panel.attendeeMenu(), "participants-menu");
    panel.attendeeMenu()->hide();

    // The waiting area in batch mode: check boxes instead of the buttons.
    ASSERT_TRUE(panel.tabs()->isButtonVisible(RPanelAttendeesManage::eTab_Wait));
    // The 2 is the length of the list given to setWaitList; none of the numbers given to
    // setAttendeeCount is 2.
    EXPECT_EQ(panel.tabs()->buttonText(RPanelAttendeesManage::eTab_Wait), "Waiting area(2)");
    // click() runs the connected slots before it returns, so the current tab can be checked at
    // once, without a wait.
    panel.tabs()->button(RPanelAttendeesManage::eTab_Wait)->click();
    EXPECT_EQ(panel.currentTab(), int(RPanelAttendeesManage::eTab_Wait));
    capture(&panel, "participants-waiting");
    // Batch mode is switched on first and the rows are ticked after it. The slots are called
    // directly, so this doesn't cover the buttons that lead to them.
    panel.slot_onMoreOperation();
    panel.slot_onSelectAll(true);
    QTest::qWait(0);
    const QImage batch = capture(&panel, "participants-waiting-batch");
    RWaitListWidget *waitList = panel.waitList();
    // Any row would do, since all were selected; the first is sure to exist with two users
    // waiting.
    const QRect first = waitList->listView()->visualRect(waitList->model()->index(0, 0));
    const QRect firstInPanel(waitList->listView()->viewport()->mapTo(&panel, first.topLeft()) *
                                 batch.devicePixelRatio(),
                             first.size() * batch.devicePixelRatio());
    EXPECT_TRUE(holds(batch, firstInPanel, QColor(0x2d, 0x8c, 0xf0))) << "no ticked check box";
}

TEST(ParticipantScreenTest, TheAudienceTab)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X display of scripts/test.sh";
    const float ratio = Wendrill::displayRadio();
    RPanelAttendeesManage panel(nullptr, ratio);
    QObject::connect(&panel, &RPanelAttendeesManage::signal_getIsChairOrCoHost, &panel,
                     [](bool &allowed) { allowed = true; });
    RPanelConfState state;
    state.bMaster = true;
    // Audience mode is on while the waiting area flag is left alone, which is why the test expects
    // an audience tab and no waiting tab.
    state.bAudienceMode = true;
    state.iUserId = 1;
    panel.setConfState(state);
    panel.setUserList({user(1, "Alice")}, 1, 1, 0);
    const auto member = [](int id, const char *name, const char *joined, bool hand) {
        rudvane::RAudientInfo m;
        m.userId = id;
        m.terName = name;
        m.joinTime = joined;
        m.deviceInfo = "pc";
        m.isHandup = hand;
        return m;
    };
    // Ann alone has her hand up, so row 21 serves for the answer buttons and row 22 for the plain
    // look. Ids and join times rise together, so the order checked below fits sorting by either.
    panel.setAudienceList({member(21, "Viewer Ann", "09:01", true),
                           member(22, "Viewer Bo", "09:02", false),
                           member(23, "Viewer Cy", "09:03", false)});
    panel.setAttendeeCount(1, 1, 1, 3);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, ::testsupport::kWaitLimitMs));
    ASSERT_TRUE(panel.tabs()->isButtonVisible(RPanelAttendeesManage::eTab_Audience));
    EXPECT_FALSE(panel.tabs()->isButtonVisible(RPanelAttendeesManage::eTab_Wait));
    EXPECT_EQ(panel.tabs()->buttonText(RPanelAttendeesManage::eTab_Audience), "audience(3)");
    panel.tabs()->button(RPanelAttendeesManage::eTab_Audience)->click();
    EXPECT_EQ(panel.currentTab(), int(RPanelAttendeesManage::eTab_Audience));
    RAudienceListWidget *audience = panel.audienceList();
    ASSERT_TRUE(audience->isVisible());
    EXPECT_FALSE(panel.participantList()->isVisible());
    EXPECT_EQ(audience->visibleUserIds(), (QList<int>{21, 22, 23}));

    // Works out the row afresh on each call, with the ratio of the image passed in, so it stays
    // right if the list is laid out again between captures.
    const auto rowIn = [&](const QImage &image, int userId) {
        const QRect row = audience->listView()->visualRect(audience->findIndexByUserId(userId));
        return QRect(audience->listView()->viewport()->mapTo(&panel, row.topLeft()) *
                         image.devicePixelRatio(),
                     row.size() * image.devicePixelRatio());
    };
    // Plain rows: the dark row with the apply-for-guest mark.
    audience->listView()->viewport()->update();
    // The probes rely on the row's rectangle, so they wait until the row has the delegate's
    // height.
    QUENLOR_WAIT_UNTIL(audience->listView()->visualRect(audience->findIndexByUserId(22)).height() ==
                       int(RAudienceDelegate::kRowHeight * ratio));
    const QImage plain = capture(&panel, "participants-audience");
    EXPECT_TRUE(holds(plain, rowIn(plain, 22), QColor(0x24, 0x28, 0x2d))) << "no plain row";
    EXPECT_TRUE(holds(plain, rowIn(plain, 22), QColor(0xf5, 0xa6, 0x23))) << "no apply mark";
    // The two checks above found colours in this same rectangle, so it isn't empty and the absence
    // of blue means something.
    EXPECT_FALSE(holds(plain, rowIn(plain, 22), QColor(0x2d, 0x8c, 0xf0))) << "a button shows";

    // Ann's raised hand, her row chosen: refuse and agree on the highlight.
    audience->listView()->setCurrentIndex(audience->findIndexByUserId(21));
    audience->listView()->viewport()->update();
    QImage chosen;
    // Each poll takes a new picture and then tests it, so the checks below look at the picture
    // that ended the wait. The outer parentheses are needed: without them the preprocessor would
    // split the macro's argument at the comma.
    QUENLOR_WAIT_UNTIL((chosen = capture(&panel, "participants-audience-hand"),
                        holds(chosen, rowIn(chosen, 21), QColor(0x33, 0x39, 0x40))));
    EXPECT_TRUE(holds(chosen, rowIn(chosen, 21), QColor(0x2d, 0x8c, 0xf0))) << "no agree button";
    EXPECT_TRUE(holds(chosen, rowIn(chosen, 21), QColor(0x5c, 0x63, 0x70))) << "no refuse button";
    // The apply mark's orange must be gone from the chosen row, where the two buttons are shown.
    EXPECT_FALSE(holds(chosen, rowIn(chosen, 21), QColor(0xf5, 0xa6, 0x23)));
}

TEST(ParticipantScreenTest, TheAudienceWaitingPage)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X display of scripts/test.sh";
    const float ratio = Wendrill::displayRadio();
    RAudientWait page(nullptr, ratio);
    page.resize(int(585 * ratio), int(420 * ratio));
    page.setTipText("Successful application, entering the guest seat");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, ::testsupport::kWaitLimitMs));
    const QImage image = capture(&page, "participants-audience-waiting");
    EXPECT_TRUE(holds(image, QRect(0, 0, 8, 8), QColor(0x2e, 0x30, 0x37))) << "no page colour";
    QLabel *tip = page.tipLabel();
    ASSERT_TRUE(tip->isVisible());
    const QRect tipInPage(tip->mapTo(&page, QPoint(0, 0)) * image.devicePixelRatio(),
                          tip->size() * image.devicePixelRatio());
    EXPECT_TRUE(holds(image, tipInPage, QColor(0xff, 0xff, 0xff))) << "no white text";
    // The picture stands above the line, the line below it by its margin.
    QLabel *picture = page.pictureLabel();
    // Both sides are in the page's own coordinates; the point at the picture's height is the first
    // line below it. With a picture at y 100, 200 high, and a margin of 16, the tip must start at
    // 316 or lower.
    EXPECT_GE(tip->mapTo(&page, QPoint(0, 0)).y(),
              picture->mapTo(&page, QPoint(0, picture->height())).y() + page.tipTopMargin());
}

namespace {

// A left-button press, a move to the point and a release, as the panel gets
// them from the display.
void pressMoveRelease(QWidget *w, const QPoint &local, const QPoint &by)
{
    // Taken once, before the press, because the widget may move under the pointer. sendEvent
    // delivers straight to the widget and returns after it was handled, so callers can check the
    // geometry immediately.
    const QPoint global = w->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    const QPoint to = global + by;
    // A move has no button of its own, only the left one held; the release below is the reverse,
    // with left as its button and none still held.
    QMouseEvent move(QEvent::MouseMove, w->mapFromGlobal(to), to, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    // The local point is mapped again since the move may have shifted the widget. A panel dragged
    // from (100, 100) to (400, 300) after a press at local (50, 20) gets its release at (50, 20)
    // once more.
    QMouseEvent release(QEvent::MouseButtonRelease, w->mapFromGlobal(to), to, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Whether the screen shows the panel's white background just inside each
// corner of the rectangle and not just outside its top and bottom (the bare
// root window of the display, black).
bool screenShowsPanelAt(const QRect &r)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    // Window 0 is the root window, so this is what the X server displays, unlike capture(), which
    // would look right even if the X window had stayed behind.
    const QImage shot = screen->grabWindow(0).toImage();
    const QColor panel(0xff, 0xff, 0xff);
    // Image pixels per logical unit, as a whole number: 1 when the widths agree, 2 for an image
    // 3840 wide on a 1920 wide screen.
    const int s = int(shot.width() / screen->geometry().width());
    auto at = [&](int x, int y) { return shot.pixelColor(x * s, y * s); };
    // Inside, the top left and bottom right corners are sampled; outside, a point above and one
    // below, which show that the panel ends there. A rectangle at the top of the screen has
    // nothing above it to sample.
    return near(at(r.left() + 1, r.top() + 1), panel) &&
           near(at(r.right() - 1, r.bottom() - 1), panel) &&
           (r.top() == 0 || !near(at(r.left() + 1, r.top() - 2), panel)) &&
           !near(at(r.left() + 1, r.bottom() + 2), panel);
}

} // namespace

// On a display with no window manager the panel moves and resizes itself:
// the X window follows, at this display's ratio (1920 x 1080 here, 2560 x
// 1440 on a private display).
TEST(ParticipantScreenTest, DragAndEdgeResizeOnThisDisplay)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X display of scripts/test.sh";
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    RPanelAttendeesManage panel(nullptr, Wendrill::displayRadio());
    // Leaves room for the steps below. At a ratio of 1 the panel goes to y 300, grows down to 909
    // and up to 150, all inside a screen 1080 high.
    panel.move(100, 100);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, 30000));
    const QRect start = panel.geometry();
    // Part of the shot's name, so runs on displays of different sizes don't share one.
    const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());

    // A drag from the middle of the title.
    pressMoveRelease(&panel, QPoint(start.width() / 2, 20), QPoint(300, 200));
    const QRect moved = start.translated(300, 200);
    EXPECT_EQ(panel.geometry(), moved);
    // geometry() changes with the call, but the server's picture follows later, so the screen is
    // polled.
    QUENLOR_EXPECT_WAIT_UNTIL(screenShowsPanelAt(moved));

    // The bottom edge down, then the top edge up.
    pressMoveRelease(&panel, QPoint(start.width() / 2, moved.height() - 2), QPoint(0, 120));
    QRect taller = moved.adjusted(0, 0, 0, 120);
    EXPECT_EQ(panel.geometry(), taller);
    // The height where the press lands picks the action: 20 below the top drags the panel, 1 below
    // it pulls the top edge.
    pressMoveRelease(&panel, QPoint(start.width() / 2, 1), QPoint(0, -150));
    // setTop() keeps the bottom where it is, so the height grows by 150; moveTop() would shift the
    // whole rectangle.
    taller.setTop(taller.top() - 150);
    EXPECT_EQ(panel.geometry(), taller);
    QUENLOR_EXPECT_WAIT_UNTIL(screenShowsPanelAt(taller));
    // The panel as the X server shows it at its new size.
    QScreen *primary = QGuiApplication::primaryScreen();
    testsupport::screenshots::expectShot(
        &panel, primary->grabWindow(0).toImage().copy(panel.frameGeometry()),
        "participants-resized-" + size);
    panel.hide();
}

TEST(ParticipantScreenTest, DragAndEdgeResizeOnAWideDisplay)
{
    // A screen exactly 1920 wide still runs. The variable is the one handed to the helper below; a
    // process that finds it set skips, so a child can't start another child.
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||
        QGuiApplication::primaryScreen()->geometry().width() > 1920 ||
        qEnvironmentVariableIsSet("QUENLOR_PARTICIPANTS_SCREEN_CHILD"))
        GTEST_SKIP() << "needs the 1920 x 1080 display of scripts/test.sh";
    // The other test is named by a string, so renaming it means changing this too. A fatal failure
    // inside a helper only leaves the helper; the macro makes it end this test as well.
    ASSERT_NO_FATAL_FAILURE(testsupport::runTestOnPrivateDisplay(
        "2560x1440x24", "QUENLOR_PARTICIPANTS_SCREEN_CHILD",
        QStringLiteral("ParticipantScreenTest.DragAndEdgeResizeOnThisDisplay")));
}
