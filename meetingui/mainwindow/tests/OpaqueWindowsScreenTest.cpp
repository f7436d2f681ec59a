// The meeting's frameless windows on an X display that runs no compositing
// manager (Xvfb): a window that stays translucent there shows black where
// it draws nothing (its rounded corners, its margins, all of a window that
// only holds other windows). Each kind is shown over a white backdrop and
// the screen's own pixels are read at a corner and in the middle: none may
// be black. Captures go to $QUENLOR_SCREENSHOT_DIR when it is set.
#include "meetingui/annotation/PelmarkShareMarkControl.h"
#include "meetingui/chat/RSignMainWidget.h"
#include "meetingui/chat/RealTimeSubTitleWgt.h"
#include "meetingui/chat/SubTitleSetting.h"
#include "meetingui/settings/RSystemSettingGenColorWgt.h"
#include "meetingui/settings/RVideoCtrPTZWidget.h"
#include "meetingui/settings/SystemSettingRTipDialog.h"
#include "meetingui/sharewindow/PelmarkShareLimitCountDownwgt.h"
#include "platform/guikit/RWindow.h"
#include "testsupport/Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Zq::RDaveVOView;

namespace {

struct WindowKind
{
    const char *name;
    std::function<QWidget *()> make;
};

const QList<WindowKind> &windowKinds()
{
    static const QList<WindowKind> kinds = {
        {"sign-in",
         [] {
             auto *w = new RSignMainWidget;
             w->setWindowFlags(w->windowFlags() | Qt::Window);
             return static_cast<QWidget *>(w);
         }},
        {"subtitle-settings", [] { return static_cast<QWidget *>(new SubTitleSetting); }},
        {"captions", [] { return static_cast<QWidget *>(new RealTimeSubTitleWgt); }},
        {"colour-palette", [] { return static_cast<QWidget *>(new RSystemSettingGenColorWgt); }},
        {"settings-tip", [] { return static_cast<QWidget *>(new SystemSettingRTipDialog); }},
        {"camera-control", [] { return static_cast<QWidget *>(new RVideoCtrPTZWidget); }},
        {"share-countdown",
         [] { return static_cast<QWidget *>(new PelmarkShareLimitCountDownwgt); }},
        {"annotation-container",
         [] {
             auto *w = new PelmarkShareMarkControlWidget(nullptr, 1.0f);
             w->resize(600, w->height());
             return static_cast<QWidget *>(w);
         }},
    };
    return kinds;
}

bool black(QRgb pixel)
{
    return qRed(pixel) < 12 && qGreen(pixel) < 12 && qBlue(pixel) < 12;
}

} // namespace

TEST(OpaqueWindowsScreenTest, WithoutACompositingManagerNoWindowShowsBlack)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display (Xvfb)";
    if (RWindow::hasCompositingManager())
        GTEST_SKIP() << "this display blends translucent windows";
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);

    // A white window under every other, so that what a window leaves
    // undrawn is told apart from the window's own dark parts.
    QWidget backdrop;
    backdrop.setWindowFlags(Qt::FramelessWindowHint);
    QPalette white = backdrop.palette();
    white.setColor(QPalette::Window, Qt::white);
    backdrop.setPalette(white);
    backdrop.setAutoFillBackground(true);
    backdrop.setGeometry(screen->geometry());
    backdrop.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&backdrop));

    const QString shots = qEnvironmentVariable("QUENLOR_SCREENSHOT_DIR");
    for (const WindowKind &kind : windowKinds()) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<QWidget> window(kind.make());
        ASSERT_TRUE(window->isWindow());
        if (window->width() < 40 || window->height() < 20)
            window->resize(qMax(window->width(), 400), qMax(window->height(), 120));
        window->move(200, 150);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        testsupport::pictures::settle();
        const QRect at = window->frameGeometry();
        const QImage shot = screen->grabWindow(0, at.x(), at.y(), at.width(), at.height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(shot.isNull());
        if (!shots.isEmpty())
            shot.save(QDir(shots).filePath(
                QStringLiteral("opaque-%1.png").arg(QLatin1String(kind.name))));
        const QPoint corner(1, 1);
        const QPoint middle(shot.width() / 2, shot.height() / 2);
        EXPECT_FALSE(black(shot.pixel(corner))) << "a corner shows black";
        EXPECT_FALSE(black(shot.pixel(middle))) << "the middle shows black";
        window->hide();
    }
}
