// The camera control of the tool bar: its buttons follow the presenter's
// state (also one reported before they exist), its menu lists, marks and
// switches cameras, and the camera-control panel sends start and stop
// commands and never leaves a far camera moving.
#include "meetingui/settings/RAudioDeviceMenu.h"
#include "meetingui/settings/RDeviceMenuModel.h"
#include "meetingui/settings/RVideoComponent.h"
#include "meetingui/settings/RVideoCtrPTZWidget.h"
#include "meetingui/settings/RVideoDeviceMenu.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RListView.h"
#include "qtcore/helpers/UiHelpers.h"
#include "testsupport/GtestWait.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

// Lets a QVariant hold the command, which commands() needs to read it back from a spy. The macro
// has to stand outside any namespace and before its first use.
Q_DECLARE_METATYPE(rudvane::eRVideoCtrlCmd)

using namespace Zq::RDaveVOView;

namespace {

// Ids are given by position and start again at "cam-0" with each call: {"Front", "Back"} becomes
// ("cam-0", "Front") and ("cam-1", "Back").
std::list<rudvane::RVideoInfo> cameras(std::initializer_list<const char *> names)
{
    std::list<rudvane::RVideoInfo> list;
    int i = 0;
    for (const char *name : names)
        list.push_back({"cam-" + std::to_string(i++), name});
    return list;
}

// Takes the second argument of each recorded signal, the command, as a plain number, so a whole
// sequence compares with a list such as {2, 5}. The first argument is the user id, which the tests
// check separately.
std::vector<int> commands(const QSignalSpy &spy)
{
    std::vector<int> out;
    for (const QList<QVariant> &args : spy)
        out.push_back(static_cast<int>(args.at(1).value<rudvane::eRVideoCtrlCmd>()));
    return out;
}

// What a user's double click delivers: press, release, double click,
// release.
void doubleClick(QWidget *w)
{
    QTest::mousePress(w, Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton);
    const QPoint at = w->rect().center();
    // The second press arrives as MouseButtonDblClick and not as MouseButtonPress, so code that
    // watches for presses alone would miss it. sendEvent() delivers at once and leaves the event
    // with its caller, so one on the stack will do and the release follows in order.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &dbl);
    QTest::mouseRelease(w, Qt::LeftButton);
}

// To be called before a QSignalSpy is made, as the spy needs the argument types registered to
// record them. uint64_t is only a typedef, so it is registered under the very name the signal is
// declared with.
void registerTypes()
{
    qRegisterMetaType<rudvane::eRVideoCtrlCmd>();
    qRegisterMetaType<uint64_t>("uint64_t");
}

} // namespace

TEST(VideoComponentTest, StateReportedBeforeTheButtonsIsShownOnCreation)
{
    for (zqview::eCameraState early :
         {zqview::eCamera_NoExist, zqview::eCamera_Off, zqview::eCamera_On}) {
        QWidget bar;
        RVideoComponent video;
        // The state is set while no button exists, so the component has to remember it and apply
        // it in the two getters below.
        video.setCameraState(early);
        auto *button = static_cast<RGraphicButton *>(video.getHomePageButton(&bar));
        auto *more = static_cast<RGraphicButton *>(video.getMoreHomePageButton(&bar));
        // The expected picture index: 0 for a camera that is on, 1 for off and 2 for none at all.
        const int style = early == zqview::eCamera_On ? 0 : early == zqview::eCamera_Off ? 1 : 2;
        EXPECT_EQ(button->property("CurStyle").toInt(), style) << early;
        EXPECT_EQ(button->isEnabled(), early != zqview::eCamera_NoExist) << early;
        EXPECT_EQ(more->isEnabled(), early != zqview::eCamera_NoExist) << early;
        // The first click of a camera already off asks to turn it on.
        std::vector<zqview::eCameraState> asked;
        video.signal_changeVideoState.connect(
            [&asked](zqview::eCameraState s) { asked.push_back(s); });
        // Called directly, since a disabled button would not pass a click on. Without a camera the
        // slot therefore still asks for eCamera_On.
        video.slot_videoClicked();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0], early == zqview::eCamera_On ? zqview::eCamera_Off : zqview::eCamera_On);
    }
}

TEST(VideoComponentTest, MenuListsMarksAndSwitchesCameras)
{
    QWidget bar;
    bar.setObjectName(QStringLiteral("RMainWindow"));
    bar.resize(600, 400);
    RVideoComponent video;
    std::list<rudvane::RVideoInfo> list = cameras({"Front", "Back", "Desk"});
    std::string current = "cam-1";
    std::vector<std::string> chosen;
    // The handlers hold the list and the current id by reference, so assigning to these variables
    // later changes what the component gets the next time it asks.
    video.signal_getDevList.connect([&list](std::list<rudvane::RVideoInfo> &l) { l = list; });
    video.signal_getCurrentDevice.connect([&current](std::string &id) { id = current; });
    video.signal_setCurrentDevice.connect(
        [&chosen](const std::string &id) { chosen.push_back(id); });
    video.getHomePageButton(&bar);
    video.getMoreHomePageButton(&bar);
    bar.show();
    // No menu widget exists until the menu is first opened, so callers must expect null here.
    EXPECT_EQ(video.getMoreHomePageWidget(), nullptr);

    video.slot_showVideoDeviceMenu();
    RVideoDeviceMenu *menu = video.deviceMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->anchorName(), QStringLiteral("btnVideoMore"));
    ASSERT_EQ(menu->model()->rowCount(), 3);
    EXPECT_EQ(menu->model()->itemAt(1).options.name, "Back");
    EXPECT_EQ(menu->model()->itemAt(1).options.uniqename, "cam-1");
    // State 1 marks the entry whose id was reported as current, "cam-1"; the others have 0.
    EXPECT_EQ(menu->model()->itemAt(1).options.state, 1);
    EXPECT_EQ(menu->model()->itemAt(0).options.state, 0);
    const float r = Wendrill::displayRadio();
    // Three cameras and the one row besides the list: 24 * 4 = 96 pixels at scale 1.
    EXPECT_EQ(menu->height(), static_cast<int>(24 * r * 4));
    // The width follows the longest name up to a limit of 260, and only the result is scaled.
    EXPECT_EQ(menu->width(),
              static_cast<int>(RAudioDeviceMenu::menuWidth(menu->widestName(), 260) * r));

    // The current camera: the menu closes, nothing is asked.
    menu->slot_onItemClicked(menu->model()->index(1));
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(chosen.empty());
    // Another one, pressed in the list: asked once, marked at once.
    video.slot_showVideoDeviceMenu();
    RListView *view = menu->listView();
    // Item views take the mouse on their viewport, and visualRect() is in that viewport's
    // coordinates. There is no release: the press alone makes the choice.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(menu->model()->index(2)).center());
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], "cam-2");
    // The test's own current id is still "cam-1", so the mark can only have moved because the menu
    // moved it itself, without waiting for the device to be reported back.
    EXPECT_EQ(menu->model()->itemAt(2).options.state, 1);
    EXPECT_EQ(menu->model()->itemAt(1).options.state, 0);

    // A long name caps the width; after it is unplugged the menu keeps it.
    list = cameras({"A camera whose driver gives it a very long and descriptive name indeed"});
    // Makes the component fetch the list again. One camera is left, so the height becomes 24 * 2 =
    // 48 at scale 1.
    video.onVideoDeviceListChanged();
    EXPECT_EQ(menu->width(), static_cast<int>(260 * r));
    EXPECT_EQ(menu->height(), static_cast<int>(24 * r * 2));
    list.clear();
    video.onVideoDeviceListChanged();
    EXPECT_EQ(menu->width(), static_cast<int>(260 * r));
    // isHidden() tells that the list itself was hidden. A false isVisible() would prove less, as
    // it also follows from a closed menu around the list. The row besides the list stays, hence a
    // height of 24.
    EXPECT_TRUE(menu->listView()->isHidden());
    EXPECT_EQ(menu->height(), static_cast<int>(24 * r));

    // From the sharing bar: the menu's window is left out of the capture.
    std::vector<std::pair<HWND, bool>> excluded;
    video.signal_excludedWindowListChanged.connect(
        [&excluded](HWND w, bool add) { excluded.emplace_back(w, add); });
    // The same menu opens again, now under the name of the sharing bar's button in place of
    // "btnVideoMore".
    video.showVideoTip("videoMoreWidget");
    // Counted before hideVideoTip(), so the single entry comes from the opening.
    ASSERT_EQ(excluded.size(), 1u);
    EXPECT_EQ(excluded[0].first, reinterpret_cast<HWND>(menu->winId()));
    EXPECT_EQ(menu->anchorName(), QStringLiteral("videoMoreWidget"));
    video.hideVideoTip();
    EXPECT_FALSE(menu->isVisible());
}

TEST(VideoComponentTest, MenuWithoutItsAnchorOpensAgainstTheMeetingWindow)
{
    QWidget window;
    window.setObjectName(QStringLiteral("RMainWindow"));
    window.setGeometry(30, 400, 300, 200);
    window.show();
    RVideoDeviceMenu menu;
    // Fills the menu without a component and before it is shown, so its height is settled when it
    // picks its place. No widget named "videoMoreWidget" exists in this test.
    menu.updateDeviceList(cameras({"Front"}));
    menu.setAnchorName(QStringLiteral("videoMoreWidget"));
    menu.show();
    const QPoint p = window.mapToGlobal(QPoint(0, 0));
    const int gap = static_cast<int>(6 * Wendrill::displayRadio());
    const QRect screen = window.screen()->geometry();
    // The expected place comes from placeAt() itself, fed with the window's corner and height. The
    // test thus checks what the menu measures itself against, not the placement rule.
    EXPECT_EQ(menu.pos(), RAudioDeviceMenu::placeAt(QStringLiteral("videoMoreWidget"), p,
                                                    window.height(), menu.height(), gap, screen));
    menu.hide();
}

TEST(PtzPanelTest, PressStartsReleaseStops)
{
    registerTypes();
    RVideoCtrPTZWidget panel;
    panel.setUserId(9001);
    panel.show();
    QSignalSpy spy(&panel, &RVideoCtrPTZWidget::signal_videoCtrPTZcmd);
    struct Row
    {
        const char *button;
        // The numbers are command values. Up and down share the stop 4, left and right 5 and both
        // zooms 11, so a stop names the kind of motion and not its direction.
        int start, stop;
    } rows[] = {{"pushButton_upper", 0, 4},   {"pushButton_down", 1, 4},
                {"pushButton_left", 2, 5},    {"pushButton_right", 3, 5},
                {"pushButton_zoomIn", 9, 11}, {"pushButton_zoomOut", 10, 11}};
    for (const Row &r : rows) {
        auto *b = panel.findChild<QPushButton *>(QLatin1String(r.button));
        ASSERT_NE(b, nullptr) << r.button;
        spy.clear();
        QTest::mousePress(b, Qt::LeftButton);
        // While a button is held, activeStop() is the command that will end the motion; it is
        // negative when nothing moves.
        EXPECT_EQ(panel.activeStop(), r.stop);
        QTest::mouseRelease(b, Qt::LeftButton);
        EXPECT_EQ(commands(spy), (std::vector<int>{r.start, r.stop})) << r.button;
        EXPECT_EQ(spy.at(0).at(0).value<uint64_t>(), 9001u);
        // A double click: start, stop, start, stop.
        spy.clear();
        doubleClick(b);
        // For the upper button this is {0, 4, 0, 4}: the second press starts a motion of its own
        // and needs its own stop.
        EXPECT_EQ(commands(spy), (std::vector<int>{r.start, r.stop, r.start, r.stop})) << r.button;
    }
    // The close button only closes.
    spy.clear();
    QSignalSpy closed(&panel, &RVideoCtrPTZWidget::signal_videoCtrPTZClose);
    QTest::mouseClick(panel.findChild<QPushButton *>(QStringLiteral("pushButton_close")),
                      Qt::LeftButton);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(panel.isVisible());
    // No motion was in progress, so closing the panel has no stop to send.
    EXPECT_TRUE(spy.isEmpty());
}

TEST(PtzPanelTest, AMotionInProgressIsStoppedWhenThePanelGoesAway)
{
    registerTypes();
    enum How { Hide, Close, OtherUser, ModalWindow };
    // Each way gets a new owner and panel, so no motion or recorded command is carried over from
    // the round before.
    for (How how : {Hide, Close, OtherUser, ModalWindow}) {
        QWidget owner;
        owner.resize(400, 300);
        owner.show();
        RVideoCtrPTZWidget panel(&owner);
        panel.setUserId(9001);
        panel.show();
        QSignalSpy spy(&panel, &RVideoCtrPTZWidget::signal_videoCtrPTZcmd);
        auto *left = panel.findChild<QPushButton *>(QStringLiteral("pushButton_left"));
        // Pressed without a release, which leaves the camera moving to the left: start 2, with
        // stop 5 still owed.
        QTest::mousePress(left, Qt::LeftButton);
        ASSERT_EQ(commands(spy), std::vector<int>{2});
        QDialog modal(&owner);
        switch (how) {
        case Hide:
            panel.hide();
            break;
        case Close:
            panel.close();
            break;
        case OtherUser:
            // The stop has to go out before the new id replaces the old one. Otherwise 9002 would
            // be told to stop and 9001 would go on moving.
            panel.setUserId(9002);
            break;
        case ModalWindow:
            // The modality must be set before the dialog is shown, as it has no effect on a window
            // already visible.
            modal.setWindowModality(Qt::ApplicationModal);
            modal.show();
            // The other three ways must send the stop within the call itself. Here the panel
            // learns of the dialog through events, so the test lets the event loop run until no
            // stop is owed.
            QUENLOR_WAIT_UNTIL(panel.activeStop() < 0);
            break;
        }
        ASSERT_EQ(commands(spy), (std::vector<int>{2, 5})) << how;
        // The stop went to the camera that was moving.
        EXPECT_EQ(spy.at(1).at(0).value<uint64_t>(), 9001u) << how;
        // The late release sends no second stop.
        QTest::mouseRelease(left, Qt::LeftButton);
        // The button still gets its release after the motion has ended. A second stop could cut
        // off a motion begun in the meantime.
        EXPECT_EQ(spy.count(), 2) << how;
    }
}

TEST(PtzPanelTest, DirectionButtonsAdjustOnce)
{
    RVideoCtrPTZWidget panel;
    auto *down = panel.findChild<QPushButton *>(QStringLiteral("pushButton_down"));
    auto *left = panel.findChild<QPushButton *>(QStringLiteral("pushButton_left"));
    const QPoint downAt = down->pos(), leftAt = left->pos();
    panel.adjustDirectionButtons();
    // The offsets depend on the display scale: one set for exactly 1, another for every other
    // value, and these are not multiplied by the scale.
    if (Wendrill::displayRadio() == 1.0f) {
        EXPECT_EQ(down->pos(), downAt + QPoint(0, 1));
        EXPECT_EQ(left->pos(), leftAt + QPoint(5, -5));
    } else {
        EXPECT_EQ(down->pos(), downAt + QPoint(8, 30));
        EXPECT_EQ(left->pos(), leftAt + QPoint(8, 0));
    }
    const QPoint once = down->pos();
    // The offsets are added to the present position, so a second call that was not ignored would
    // move the button again, at scale 1 by one more pixel down.
    panel.adjustDirectionButtons();
    EXPECT_EQ(down->pos(), once);
}
