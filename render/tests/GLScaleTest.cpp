/*
 * Renders one white picture through a widget in a 2x scaled Qt application and reads pixels back
 * from the framebuffer. The environment and the default surface format are set before QApplication
 * is constructed, because Qt reads the scale variables while it starts.
 */
#include "platform/corelib/RApp.h"
#include "render/ROpenglRenderWidget_570.h"
#include "render/tests/TestPlanes.h"
#include "testsupport/GtestWait.h"

#include <QApplication>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// At a device pixel ratio of 2 the picture must cover the whole surface, not
// the lower-left quarter that logical pixels would give.
TEST(GLScale, PictureFollowsTheDevicePixelRatio)
{
    QTemporaryDir dir;
    setenv(Zq::RApp::appDirEnvName(), dir.path().toLocal8Bit().constData(), 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("QT_AUTO_SCREEN_SCALE_FACTOR", "0", 1);
    setenv("QT_SCALE_FACTOR", "2", 1);
    QSurfaceFormat format;
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    QSurfaceFormat::setDefaultFormat(format);
    int argc = 1;
    char name[] = "GLScaleTest";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);

    Zq::ROpenglRenderWidget_570 widget;
    widget.resize(320, 180);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget, ::testsupport::kWaitLimitMs));
    ASSERT_EQ(widget.devicePixelRatioF(), 2.0);
    // Luma 235 with neutral chroma 128 is white in limited-range YUV, hence the thresholds near
    // 255 below.
    TestPlanes white(320, 180, 235, 128, 128);
    widget.addIncomingRenderStream(1, 0, RRenderRect(1, RRectF(0, 0, 1, 1), RRect(0, 0, 320, 180)))
        ->renderFrame(white.y.data(), white.u.data(), white.v.data(), 320, 180);
    const QImage image = widget.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    // 320 logical pixels times the ratio 2 gives 640 device pixels.
    ASSERT_EQ(image.width(), 640);
    // In a 320 x 180 viewport, which OpenGL counts from the lower left, only (10, 350) would hit
    // the picture.
    for (QPoint p :
         {QPoint(10, 10), QPoint(630, 10), QPoint(320, 180), QPoint(10, 350), QPoint(630, 350)}) {
        const QColor c = image.pixelColor(p);
        EXPECT_GT(c.red(), 250) << p.x() << "," << p.y();
        EXPECT_GT(c.blue(), 250) << p.x() << "," << p.y();
    }
}

} // namespace
