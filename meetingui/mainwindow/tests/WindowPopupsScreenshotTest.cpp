// What a user sees of the meeting window's newer pop-ups on a real X
// display (Xvfb): the moderator menu above the More button, the camera
// control panel in the window's lower right corner, the request to control
// the local camera centred on the window, and a meeting reminder in the
// screen's lower right corner. Geometry, texts and drawn pixels are
// checked, no golden images; captures go to $QUENLOR_SCREENSHOT_DIR.
#include "meetingui/mainwindow/RMainControlBarWidget.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/RModeratorManageComponent.h"
#include "meetingui/mainwindow/RModeratorManageMoreMenu.h"
#include "meetingui/settings/RVideoCtrPTZWidget.h"
#include "platform/guikit/PelmarkRemind.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/ZQTipNewWidget.h"
#include "rtcrecords/RCallBackRecords.h"
#include "testsupport/ScreenshotChecks.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace Zq::RDaveVOView;

namespace {

QImage capture(QWidget *widget, const char *name)
{
    const QImage image = widget->grab().toImage();
    // The square close button draws its cross inside its 30 px, whatever
    // the button's text margins would ask for.
    testsupport::screenshots::expectShot(widget, image, QString::fromLatin1(name),
                                         {QStringLiteral("btnClose")});
    return image;
}

QRect inImage(QWidget *root, QWidget *child, const QImage &image)
{
    const QRect r(child->mapTo(root, QPoint(0, 0)), child->size());
    const qreal ratio = image.devicePixelRatio();
    return QRect(r.topLeft() * ratio, r.size() * ratio);
}

} // namespace

TEST(WindowPopupsScreenTest, ModeratorMenuCameraPanelRequestTipAndReminder)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    RModeratorManageComponent moderator;
    RMainWindow window;
    RIMainWindowView *view = &window;
    std::vector<boost::signals2::scoped_connection> links;
    links.emplace_back(view->signal_getUserInfo.connect([](rudvane::RUserInfo &u, int id) {
        u.userId = id;
        u.userName = "Ada";
        u.isOnLine = true;
        u.videoPw = 1;
        u.videoState = rudvane::eRDevOn;
    }));
    links.emplace_back(moderator.signal_getIsChair.connect([](bool &c) { c = true; }));
    RMainWindow::CameraControlHooks hooks;
    hooks.localIsManager = [] { return true; };
    hooks.localUserId = [] { return 5; };
    window.setCameraControlHooks(std::move(hooks));
    view->showMainPage(std::string(), std::string(), false);
    window.move(screen->availableGeometry().topLeft() + QPoint(20, 20));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    window.setControBarVisible(true);

    // The moderator menu, opened by the window's More button.
    auto *more = qobject_cast<RGraphicButton *>(moderator.getHomePageButton(nullptr));
    ASSERT_NE(more, nullptr);
    ASSERT_TRUE(window.isAncestorOf(more) || window.controlBar()->isAncestorOf(more))
        << "the window did not place the More button";
    ASSERT_TRUE(QTest::qWaitFor([&] { return more->isVisible(); }, 30000));
    emit more->signal_clicked();
    RModeratorManageMoreMenu *menu = moderator.menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, 30000));
    const QPoint moreTop = more->mapToGlobal(QPoint(0, 0));
    EXPECT_LT(menu->geometry().bottom(), moreTop.y()) << "the menu covers the More button";
    // Centred over the button.
    EXPECT_NEAR(menu->x() + menu->width() / 2, moreTop.x() + more->width() / 2, 1);
    const QImage menuImage = capture(menu, "moderator-menu");
    for (auto type : {RModeratorManageMoreMenu::eLock, RModeratorManageMoreMenu::eRecord,
                      RModeratorManageMoreMenu::eLive}) {
        QPushButton *entry = menu->button(type);
        ASSERT_FALSE(entry->isHidden());
        EXPECT_TRUE(testsupport::screenshots::blankness(menuImage, inImage(menu, entry, menuImage))
                        .isEmpty())
            << entry->text().toStdString() << ": no text drawn";
        EXPECT_GE(entry->width(), QFontMetrics(entry->font()).horizontalAdvance(entry->text()))
            << entry->text().toStdString() << " is cut";
    }
    menu->hideAll();

    // The camera panel of a freely controllable participant.
    window.startCameraControl(7, 3);
    RVideoCtrPTZWidget *panel = window.ptzPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel, 30000));
    const QRect frame = window.frameGeometry();
    EXPECT_LE(panel->geometry().right(), frame.right());
    EXPECT_GT(panel->geometry().left(), frame.center().x());
    EXPECT_LE(panel->geometry().bottom(), frame.bottom());
    const QImage panelImage = capture(panel, "camera-panel");
    EXPECT_TRUE(testsupport::screenshots::blankness(panelImage, panelImage.rect()).isEmpty())
        << "an empty camera panel";
    window.setCtrPTZCarmeraVisible(7, false);
    EXPECT_FALSE(panel->isVisible());

    // Ada, the host, asks to control the local camera.
    window.setContextMenuFactsSource([](RContextMenuFacts &f) { f.chairUserId = 7; });
    window.onUserVideoControlConfirm(7, static_cast<rudvane::eRVideoCtrlOp>(0));
    ZQTipNewWidget *request = window.videoCtrlRequestTip();
    ASSERT_NE(request, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(request, 30000));
    EXPECT_TRUE(frame.contains(request->geometry().center()));
    const QImage requestImage = capture(request, "camera-request");
    auto *info = request->findChild<QLabel *>("labelTipInfo");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->text(), QStringLiteral("Adawants to control your camera"));
    EXPECT_TRUE(
        testsupport::screenshots::blankness(requestImage, inImage(request, info, requestImage))
            .isEmpty());
    QTest::mouseClick(request->findChild<QPushButton *>("btnReject"), Qt::LeftButton);
    EXPECT_FALSE(request->isVisible());

    // A reminder of a meeting that has started.
    rudvane::PelmarkRemindInfo remind;
    remind.theme = "Weekly review";
    remind.starttime = "1767225600000";
    remind.host = "Ada";
    remind.num = "80018001";
    window.updateMeetingRemindInfo(remind);
    ASSERT_EQ(window.meetingReminders().size(), 1);
    PelmarkRemind *popup = window.meetingReminders().first();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup, 30000));
    const QRect area = screen->availableGeometry();
    EXPECT_LE(popup->geometry().right(), area.right());
    EXPECT_LE(popup->geometry().bottom(), area.bottom());
    EXPECT_GT(popup->geometry().left(), area.center().x());
    const QImage remindImage = capture(popup, "meeting-reminder");
    for (int row = 0; row < 4; ++row)
        EXPECT_TRUE(testsupport::screenshots::blankness(
                        remindImage, inImage(popup, popup->valueLabel(row), remindImage))
                        .isEmpty())
            << "row " << row << " shows nothing";
}
