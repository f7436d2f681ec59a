// What a user sees of the meeting window on a real X display (Xvfb): sizes,
// places, texts and sampled colours of the joining page, the main page with
// its bars, full screen, the leave panel and the connecting tip. Captures go
// to $QUENLOR_SCREENSHOT_DIR as PNG files when it is set.
#include "meetingui/mainwindow/RFullScreenTopWidget.h"
#include "meetingui/mainwindow/RMainControlBarWidget.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/RPanelLeaveMeeting.h"
#include "meetingui/mainwindow/RRoundedToolTip.h"
#include "meetingui/mainwindow/RTitleBarWidget.h"
#include "meetingui/mainwindow/RTransitionWidget.h"
#include "meetingui/settings/RAudioComponent.h"
#include "meetingui/settings/RVideoComponent.h"
#include "platform/guikit/RGraphicButton.h"
#include "qtcore/helpers/UiHelpers.h"
#include "testsupport/ScreenshotChecks.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

using namespace Zq::RDaveVOView;

namespace {

QImage capture(QWidget *widget, const char *name)
{
    const QImage image = widget->grab().toImage();
    // The connecting tip's own text ends with an ellipsis ("...service…"),
    // which the check takes for eliding.
    testsupport::screenshots::expectShot(widget, image, QString::fromLatin1(name),
                                         {QStringLiteral("labContent")});
    return image;
}

QColor colourAt(const QImage &image, QWidget *root, QWidget *child, QPoint at)
{
    return image.pixelColor(child->mapTo(root, at) * image.devicePixelRatio());
}

bool near(const QColor &a, const QColor &b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// Whether the area holds pixels much brighter than the background: drawn text.
bool hasBrightPixels(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) > 180)
                return true;
    return false;
}

void waitExposed(QWidget *w)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w, 30000));
}

} // namespace

TEST(MainWindowScreenTest, JoiningMainPageBarsAndLeavePanel)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const int screenWidth = screen->geometry().width();
    RAudioComponent audio;
    RVideoComponent video;
    RMainWindow window;
    RIMainWindowView *view = &window;
    EXPECT_EQ(window.size(), RMainWindow::scaledSizeForScreenWidth(screenWidth));

    // Joining page, centred on the screen, without the title bar.
    view->showTransitionPage(RIMainWindowView::ePage_Loading, 1);
    waitExposed(&window);
    EXPECT_EQ(window.frameGeometry().center().x() / 10, screen->geometry().center().x() / 10);
    QImage shot = capture(&window, "meeting-joining");
    EXPECT_TRUE(window.titleBar()->isHidden());
    EXPECT_TRUE(
        near(colourAt(shot, &window, window.transitionPage(), QPoint(20, 20)), QColor(37, 43, 48)));
    auto *tip = window.transitionPage()->findChild<QLabel *>("tipLabel");
    EXPECT_TRUE(hasBrightPixels(shot, QRect(tip->mapTo(&window, QPoint(0, 0)), tip->size())));

    // The main page: title bar, video area, control bar with its buttons.
    view->showMainPage(std::string(), std::string(), false);
    view->setScreenTilte(QStringLiteral("Weekly meeting 80018001"));
    audio.updateMicState(zqview::Mic_Unmute);
    video.setCameraState(zqview::eCamera_On);
    QTest::qWait(0);
    shot = capture(&window, "meeting-main");
    RTitleBarWidget *bar = window.titleBar();
    EXPECT_EQ(bar->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(bar->width(), window.width());
    // The home window's light title bar.
    EXPECT_TRUE(
        near(colourAt(shot, &window, bar, QPoint(bar->width() / 2, 4)), QColor(255, 255, 255)));
    auto *title = bar->findChild<QLabel *>("labelTitle");
    EXPECT_EQ(title->text(), QStringLiteral("Weekly meeting 80018001"));
    EXPECT_TRUE(hasBrightPixels(shot, QRect(title->mapTo(&window, QPoint(0, 0)), title->size())));
    QWidget *slot = window.centreWidget();
    EXPECT_TRUE(near(colourAt(shot, &window, slot, QPoint(slot->width() / 2, slot->height() / 2)),
                     QColor(20, 23, 26)));
    RMainControlBarWidget *control = window.controlBar();
    EXPECT_EQ(control->mapTo(&window, QPoint(0, control->height())).y(), window.height());
    RGraphicButton *leave = window.leaveButton();
    EXPECT_GT(leave->mapTo(&window, QPoint(0, 0)).x(), window.width() / 2);
    EXPECT_TRUE(near(colourAt(shot, &window, leave, QPoint(leave->width() / 2, 3)),
                     QColor(217, 79, 86), 20));
    EXPECT_LT(audio.muteButton()->mapTo(&window, QPoint(0, 0)).x(), window.width() / 4);
    EXPECT_EQ(audio.muteButton()->text(), QStringLiteral("Microphone"));
    EXPECT_EQ(video.cameraButton()->text(), QStringLiteral("Video"));

    // The connecting tip at (18r, 104r).
    view->updateReconnectState(0, false);
    QTest::qWait(0);
    shot = capture(&window, "meeting-connecting");
    const float r = Wendrill::displayRadio();
    EXPECT_EQ(window.roundedToolTip()->pos(),
              QPoint(static_cast<int>(18 * r), static_cast<int>(104 * r)));
    EXPECT_TRUE(window.roundedToolTip()->isVisible());
    view->updateReconnectState(1, false);

    // Full screen: the bars float over the screen.
    window.onShowFullScreen(QSize());
    QTest::qWait(0);
    EXPECT_TRUE(window.fullScreenTopBar()->isVisible());
    EXPECT_EQ(window.fullScreenTopBar()->x() + window.fullScreenTopBar()->width(), screenWidth);
    EXPECT_EQ(control->width(), screenWidth);
    // 450 x 38 at ratio 1; 675 x 47 at ratio 1.5.
    EXPECT_EQ(window.fullScreenTopBar()->size(), r == 1.5f ? QSize(675, 47) : QSize(450, 38));
    capture(&window, "meeting-fullscreen");
    window.exitFullScreen(QRect());

    // The leave panel, centred over the window.
    QTest::mouseClick(leave, Qt::LeftButton);
    RPanelLeaveMeeting *panel = window.leavePanel();
    ASSERT_NE(panel, nullptr);
    waitExposed(panel);
    const QImage panelShot = capture(panel, "meeting-leave-panel");
    EXPECT_EQ(panel->size(), QSize(static_cast<int>(400 * r), static_cast<int>(180 * r)));
    EXPECT_LE(qAbs(panel->frameGeometry().center().x() - window.frameGeometry().center().x()), 2);
    EXPECT_TRUE(near(colourAt(panelShot, panel, panel, QPoint(panel->width() / 2, 8)),
                     QColor(255, 255, 255)));
    QPushButton *leaveMeeting = panel->button("leavemeeting");
    EXPECT_TRUE(near(colourAt(panelShot, panel, leaveMeeting, QPoint(leaveMeeting->width() / 2, 4)),
                     QColor(0x60, 0x90, 0xFF), 20));
    EXPECT_EQ(panel->titleText(), QStringLiteral("Leave the meeting"));
    panel->button("cancelmeet")->click();
}
