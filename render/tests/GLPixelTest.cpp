#include "render/ROpenglChannel.h"
#include "render/ROpenglRenderLabel.h"
#include "render/ROpenglRenderWidget.h"
#include "render/ROpenglRenderWidget_570.h"
#include "render/RRazUvodaRender.h"
#include "render/tests/RunningTimers.h"
#include "render/tests/TestPlanes.h"
#include "testsupport/GtestWait.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>

extern QString g_appDir;

namespace {

using Zq::RAbstractRenderCallback;
using Zq::ROpenglRenderWidget_570;
using Zq::RRenderFrame;

struct Rgb
{
    int r, g, b;
};

// BT.601 from the standard weights (Kr 0.299, Kb 0.114), in double precision.
Rgb expectedRgb(int y, int u, int v, bool fullRange)
{
    const double kr = 0.299, kb = 0.114, kg = 1.0 - kr - kb;
    const double yy = fullRange ? y / 255.0 : (y - 16) / 219.0;
    const double pb = fullRange ? (u - 128) / 255.0 : (u - 128) / 224.0;
    const double pr = fullRange ? (v - 128) / 255.0 : (v - 128) / 224.0;
    const double r = yy + 2 * (1 - kr) * pr;
    const double b = yy + 2 * (1 - kb) * pb;
    const double g = (yy - kr * r - kb * b) / kg;
    auto to8 = [](double c) { return int(std::lround(std::clamp(c, 0.0, 1.0) * 255)); };
    return {to8(r), to8(g), to8(b)};
}

// The limited-range YUV of an RGB colour.
void limitedYuv(int r, int g, int b, int *y, int *u, int *v)
{
    const double kr = 0.299, kb = 0.114, kg = 1.0 - kr - kb;
    const double rr = r / 255.0, gg = g / 255.0, bb = b / 255.0;
    const double yy = kr * rr + kg * gg + kb * bb;
    *y = int(std::lround(16 + 219 * yy));
    *u = int(std::lround(128 + 224 * (bb - yy) / (2 * (1 - kb))));
    *v = int(std::lround(128 + 224 * (rr - yy) / (2 * (1 - kr))));
}

::testing::AssertionResult near(const QImage &image, int x, int y, Rgb want, int tolerance = 3)
{
    const QColor c = image.pixelColor(x, y);
    if (std::abs(c.red() - want.r) <= tolerance && std::abs(c.green() - want.g) <= tolerance &&
        std::abs(c.blue() - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << x << "," << y << ") is " << c.red() << "," << c.green() << ","
           << c.blue() << ", expected " << want.r << "," << want.g << "," << want.b;
}

bool isBlack(const QImage &image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.red() < 4 && c.green() < 4 && c.blue() < 4;
}

// A picture made of flat blocks: fill(x, y) gives the YUV of a luma sample's
// position; chroma takes the value at its block's top-left luma sample.
template <typename F> TestPlanes makePicture(int w, int h, F fill)
{
    TestPlanes p(w, h);
    const int cw = (w + 1) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int Y, U, V;
            fill(x, y, &Y, &U, &V);
            p.y[std::size_t(y * w + x)] = std::uint8_t(Y);
            if (x % 2 == 0 && y % 2 == 0) {
                p.u[std::size_t((y / 2) * cw + x / 2)] = std::uint8_t(U);
                p.v[std::size_t((y / 2) * cw + x / 2)] = std::uint8_t(V);
            }
        }
    return p;
}

TestPlanes flat(int w, int h, int r, int g, int b)
{
    int Y, U, V;
    limitedYuv(r, g, b, &Y, &U, &V);
    return makePicture(w, h, [=](int, int, int *y, int *u, int *v) {
        *y = Y;
        *u = U;
        *v = V;
    });
}

RRenderRect cell(int id, double x, double y, double w, double h)
{
    return RRenderRect(id, RRectF(x, y, w, h), RRect(0, 0, int(640 * w), int(360 * h)));
}

struct GLWidget : ::testing::Test
{
    GLWidget()
    {
        widget.resize(640, 360);
        widget.show();
        exposed = QTest::qWaitForWindowExposed(&widget, ::testsupport::kWaitLimitMs);
    }
    QImage grab()
    {
        QImage image = widget.grabFramebuffer();
        return image.convertToFormat(QImage::Format_RGB32);
    }
    void SetUp() override
    {
        ASSERT_TRUE(exposed);
        ASSERT_NE(widget.context(), nullptr) << "no OpenGL context for the widget";
        ASSERT_TRUE(widget.context()->isValid());
    }

    ROpenglRenderWidget_570 widget;
    bool exposed = false;
};

// Runs first in a plain run: prints the renderer so a CI log shows what drew
// the pictures, and fails outright when no OpenGL context can be made.
TEST(GLProbe, RendererAndContext)
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    ASSERT_TRUE(context.create()) << "cannot create an OpenGL context";
    ASSERT_TRUE(context.makeCurrent(&surface)) << "cannot make the OpenGL context current";
    QOpenGLFunctions *gl = context.functions();
    const char *renderer = reinterpret_cast<const char *>(gl->glGetString(GL_RENDERER));
    const char *version = reinterpret_cast<const char *>(gl->glGetString(GL_VERSION));
    ASSERT_NE(renderer, nullptr);
    std::printf("GL_RENDERER: %s\nGL_VERSION: %s\n", renderer, version ? version : "?");
    EXPECT_GT(std::strlen(renderer), 0u);
    context.doneCurrent();
}

TEST_F(GLWidget, ColourBarsInLimitedRange)
{
    const int bars[8][3] = {{255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                            {255, 0, 255},   {255, 0, 0},   {0, 0, 255},   {0, 0, 0}};
    int yuv[8][3];
    for (int i = 0; i < 8; ++i)
        limitedYuv(bars[i][0], bars[i][1], bars[i][2], &yuv[i][0], &yuv[i][1], &yuv[i][2]);
    const TestPlanes p = makePicture(640, 360, [&](int x, int, int *y, int *u, int *v) {
        const int i = x / 80;
        *y = yuv[i][0];
        *u = yuv[i][1];
        *v = yuv[i][2];
    });
    RAbstractRenderCallback *sink = widget.addIncomingRenderStream(1, 0, cell(1, 0, 0, 1, 1));
    ASSERT_NE(sink, nullptr);
    sink->renderFrame(p.y.data(), p.u.data(), p.v.data(), 640, 360);
    const QImage image = grab();
    ASSERT_EQ(image.width(), 640);
    for (int i = 0; i < 8; ++i) {
        const Rgb want = expectedRgb(yuv[i][0], yuv[i][1], yuv[i][2], false);
        EXPECT_TRUE(near(image, 40 + 80 * i, 180, want)) << "bar " << i;
    }
    // Never an undrawn surface: white must be white, not black.
    EXPECT_FALSE(isBlack(image, 40, 180));
    EXPECT_TRUE(near(image, 40, 180, {255, 255, 255}));
}

TEST_F(GLWidget, FullRangePicturesKeepTheirBlackLevel)
{
    TestPlanes p = makePicture(64, 64, [](int, int, int *y, int *u, int *v) {
        *y = 16;
        *u = 128;
        *v = 128;
    });
    RRenderFrame frame;
    ASSERT_EQ(frame.CreatePackedFrame(p.y.data(), p.u.data(), p.v.data(), 64, 64), 0);
    RAbstractRenderCallback *limited = widget.addIncomingRenderStream(1, 0, cell(1, 0, 0, 0.5, 1));
    RAbstractRenderCallback *full = widget.addIncomingRenderStream(2, 0, cell(2, 0.5, 0, 0.5, 1));
    limited->renderFrame(frame);
    frame.i420Frame().setFullRange(true);
    full->renderFrame(frame);
    const QImage image = grab();
    EXPECT_TRUE(near(image, 160, 180, {0, 0, 0}));
    EXPECT_TRUE(near(image, 480, 180, {16, 16, 16}, 2));
}

TEST_F(GLWidget, OrientationByQuadrants)
{
    int y[4], u[4], v[4];
    const int colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    for (int i = 0; i < 4; ++i)
        limitedYuv(colours[i][0], colours[i][1], colours[i][2], &y[i], &u[i], &v[i]);
    const TestPlanes p = makePicture(640, 360, [&](int x, int row, int *Y, int *U, int *V) {
        const int i = (row < 180 ? 0 : 2) + (x < 320 ? 0 : 1);
        *Y = y[i];
        *U = u[i];
        *V = v[i];
    });
    widget.addIncomingRenderStream(1, 0, cell(1, 0, 0, 1, 1))
        ->renderFrame(p.y.data(), p.u.data(), p.v.data(), 640, 360);
    const QImage image = grab();
    EXPECT_TRUE(near(image, 160, 90, expectedRgb(y[0], u[0], v[0], false)));  // top left
    EXPECT_TRUE(near(image, 480, 90, expectedRgb(y[1], u[1], v[1], false)));  // top right
    EXPECT_TRUE(near(image, 160, 270, expectedRgb(y[2], u[2], v[2], false))); // bottom left
    EXPECT_TRUE(near(image, 480, 270, expectedRgb(y[3], u[3], v[3], false))); // bottom right
}

TEST_F(GLWidget, AspectFitAndNoBleedingBetweenCells)
{
    // Left cell 320 x 360 with a 4:3 picture: letter-boxed to (0, 60, 320, 240),
    // drawn one pixel inset. Right cell with a 16:9 picture: (320, 90, 320, 180).
    const TestPlanes white = flat(160, 120, 255, 255, 255);
    const TestPlanes red = flat(320, 180, 255, 0, 0);
    widget.addIncomingRenderStream(1, 0, cell(1, 0, 0, 0.5, 1))
        ->renderFrame(white.y.data(), white.u.data(), white.v.data(), 160, 120);
    widget.addIncomingRenderStream(2, 0, cell(2, 0.5, 0, 0.5, 1))
        ->renderFrame(red.y.data(), red.u.data(), red.v.data(), 320, 180);
    const QImage image = grab();
    const Rgb w = {255, 255, 255};
    const Rgb r = expectedRgb(81, 90, 240, false);
    EXPECT_TRUE(near(image, 160, 180, w));
    EXPECT_TRUE(near(image, 160, 62, w, 6));
    EXPECT_TRUE(isBlack(image, 160, 59));
    EXPECT_TRUE(isBlack(image, 160, 302));
    EXPECT_TRUE(near(image, 317, 180, w, 6));
    EXPECT_TRUE(isBlack(image, 319, 180));
    EXPECT_TRUE(isBlack(image, 320, 180));
    EXPECT_TRUE(near(image, 322, 180, r, 8));
    EXPECT_TRUE(near(image, 480, 180, r));
    EXPECT_TRUE(isBlack(image, 480, 88));
    EXPECT_TRUE(isBlack(image, 480, 272));
    EXPECT_EQ(widget.getRenderRect(1), QRect(0, 60, 320, 240));
}

TEST_F(GLWidget, NewestFrameIsShownAndUnfedStreamsStayBlack)
{
    RAbstractRenderCallback *sink = widget.addIncomingRenderStream(1, 0, cell(1, 0, 0, 0.5, 1));
    widget.addIncomingRenderStream(2, 0, cell(2, 0.5, 0, 0.5, 1)); // never fed
    const TestPlanes green = flat(320, 180, 0, 255, 0);
    const TestPlanes blue = flat(320, 180, 0, 0, 255);
    sink->renderFrame(green.y.data(), green.u.data(), green.v.data(), 320, 180);
    EXPECT_TRUE(near(grab(), 160, 180, expectedRgb(145, 54, 34, false), 4));
    sink->renderFrame(blue.y.data(), blue.u.data(), blue.v.data(), 320, 180);
    const QImage image = grab();
    int Y, U, V;
    limitedYuv(0, 0, 255, &Y, &U, &V);
    EXPECT_TRUE(near(image, 160, 180, expectedRgb(Y, U, V, false)));
    EXPECT_TRUE(isBlack(image, 480, 180));
}

// Frames arrive as a decoder delivers them (a producer thread) and the widget
// paints from its own event loop. With nothing new it is left alone: no
// paint, no upload, and no timer waking its thread once the last frame is
// shown; a frame of one stream after the quiet spell is painted on arrival,
// uploading only that stream's picture, the other drawn from its texture.
TEST_F(GLWidget, OnlyNewPicturesAreUploadedAndAnIdleWidgetIsNotPainted)
{
    auto *a = static_cast<Zq::ROpenglChannel *>(
        widget.addIncomingRenderStream(1, 0, cell(1, 0, 0, 0.5, 1)));
    auto *b = static_cast<Zq::ROpenglChannel *>(
        widget.addIncomingRenderStream(2, 0, cell(2, 0.5, 0, 0.5, 1)));
    const TestPlanes red = flat(320, 180, 255, 0, 0);
    const TestPlanes blue = flat(320, 180, 0, 0, 255);
    const TestPlanes green = flat(320, 180, 0, 255, 0);
    auto deliver = [](Zq::ROpenglChannel *sink, const TestPlanes &p) {
        std::thread producer(
            [&] { sink->renderFrame(p.y.data(), p.u.data(), p.v.data(), 320, 180); });
        producer.join();
    };
    // Idle, many turns of the event loop: nothing painted, nothing running.
    auto expectIdle = [&](int paints, int uploadsA, int uploadsB) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !widget.pollRunning(); }));
        for (int turn = 0; turn < 200; ++turn) {
            QCoreApplication::processEvents();
            ASSERT_EQ(runningTimers(widget), 0) << "turn " << turn;
        }
        EXPECT_EQ(widget.paintCount(), paints);
        EXPECT_EQ(a->uploadCount(), uploadsA);
        EXPECT_EQ(b->uploadCount(), uploadsB);
    };
    deliver(a, red);
    deliver(b, blue);
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->uploadCount() == 1 && b->uploadCount() == 1; }));
    const int paints = widget.paintCount();
    expectIdle(paints, 1, 1);

    // One stream's frame: painted on arrival, only its picture uploaded, and
    // the poll woke again for it.
    const int polls = widget.pollCount();
    deliver(a, green);
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget.paintCount() > paints; }));
    EXPECT_EQ(a->uploadCount(), 2);
    EXPECT_EQ(b->uploadCount(), 1);
    expectIdle(paints + 1, 2, 1);
    EXPECT_GT(widget.pollCount(), polls);

    // Both pictures are still on the screen: the one not uploaded again is
    // drawn from its texture.
    const QImage image = grab();
    int Y, U, V;
    limitedYuv(0, 255, 0, &Y, &U, &V);
    EXPECT_TRUE(near(image, 160, 180, expectedRgb(Y, U, V, false)));
    limitedYuv(0, 0, 255, &Y, &U, &V);
    EXPECT_TRUE(near(image, 480, 180, expectedRgb(Y, U, V, false)));
    EXPECT_EQ(b->uploadCount(), 1);
}

// A frame that arrives while the widget is hidden or its window minimised
// cannot be painted: the poll gives up instead of ticking for as long as the
// widget stays so, and the picture is shown when the widget shows again. A
// window restored from its minimised state need not be repainted, nor even
// shown again, by the system: the restore itself starts the poll again.
TEST_F(GLWidget, AFrameDeliveredWhileHiddenIsShownOnTheNextShow)
{
    const auto restoreState = [](QWidget &w) {
        w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
    };
    const struct
    {
        const char *name;
        std::function<void(QWidget &)> away;
        std::function<void(QWidget &)> back;
    } cases[] = {
        {"hidden", &QWidget::hide, &QWidget::show},
        {"minimised", &QWidget::showMinimized, &QWidget::showNormal},
        // A restore that comes as a state change alone, with no show.
        {"minimised, state restored", &QWidget::showMinimized, restoreState},
    };
    RAbstractRenderCallback *sink = widget.addIncomingRenderStream(1, 0, cell(1, 0, 0, 1, 1));
    const TestPlanes white = flat(320, 180, 255, 255, 255);
    const TestPlanes red = flat(320, 180, 255, 0, 0);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const int before = widget.paintCount();
        sink->renderFrame(white.y.data(), white.u.data(), white.v.data(), 320, 180);
        QUENLOR_WAIT_UNTIL(widget.paintCount() > before && !widget.pollRunning());
        c.away(widget);
        const int paints = widget.paintCount();
        const int polls = widget.pollCount();
        std::thread producer(
            [&] { sink->renderFrame(red.y.data(), red.u.data(), red.v.data(), 320, 180); });
        producer.join();
        QUENLOR_WAIT_UNTIL(widget.pollCount() > polls && !widget.pollRunning());
        for (int turn = 0; turn < 200; ++turn)
            QCoreApplication::processEvents();
        EXPECT_EQ(runningTimers(widget), 0);
        EXPECT_EQ(widget.paintCount(), paints);

        c.back(widget);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget, ::testsupport::kWaitLimitMs));
        QUENLOR_WAIT_UNTIL(widget.paintCount() > paints);
        EXPECT_TRUE(near(grab(), 320, 180, expectedRgb(81, 90, 240, false)));
        QUENLOR_WAIT_UNTIL(!widget.pollRunning());
        EXPECT_EQ(runningTimers(widget), 0);
    }
}

TEST_F(GLWidget, PaddedStridesDoNotShear)
{
    // 64 x 64, left half white and right half red, rows padded to 96 bytes.
    int wy, wu, wv, ry, ru, rv;
    limitedYuv(255, 255, 255, &wy, &wu, &wv);
    limitedYuv(255, 0, 0, &ry, &ru, &rv);
    const int stride = 96, cstride = 48;
    std::vector<std::uint8_t> y(std::size_t(stride * 64), 0), u(std::size_t(cstride * 32), 0),
        v(std::size_t(cstride * 32), 0);
    for (int row = 0; row < 64; ++row)
        for (int x = 0; x < 64; ++x)
            y[std::size_t(row * stride + x)] = std::uint8_t(x < 32 ? wy : ry);
    for (int row = 0; row < 32; ++row)
        for (int x = 0; x < 32; ++x) {
            u[std::size_t(row * cstride + x)] = std::uint8_t(x < 16 ? wu : ru);
            v[std::size_t(row * cstride + x)] = std::uint8_t(x < 16 ? wv : rv);
        }
    RRenderFrame frame;
    ASSERT_EQ(frame.CreateFrame(int(y.size()), y.data(), int(u.size()), u.data(), int(v.size()),
                                v.data(), 64, 64, stride, cstride, cstride),
              0);
    widget.addIncomingRenderStream(1, 0, cell(1, 0, 0, 1, 1))->renderFrame(frame);
    const QImage image = grab();
    // Fit (140, 0, 360, 360): white on the left, red on the right, top to bottom.
    for (int row : {10, 180, 350}) {
        EXPECT_TRUE(near(image, 200, row, {255, 255, 255})) << row;
        EXPECT_TRUE(near(image, 440, row, expectedRgb(ry, ru, rv, false))) << row;
    }
}

TEST_F(GLWidget, OddSizedPicturesAreShown)
{
    const TestPlanes p = flat(641, 361, 255, 255, 255);
    widget.addIncomingRenderStream(1, 0, cell(1, 0, 0, 1, 1))
        ->renderFrame(p.y.data(), p.u.data(), p.v.data(), 641, 361);
    const QImage image = grab();
    EXPECT_TRUE(near(image, 320, 180, {255, 255, 255}));
    EXPECT_TRUE(near(image, 630, 350, {255, 255, 255}, 6));
}

// A window often paints once before its layout gives it its final size (a
// loaded machine paints that first frame later, closer to the resize). Every
// paint fits the picture to the size the widget has then: after the resize the
// white picture ends one pixel inside the new edges, neither at the old size
// nor beyond the new one, and the stream's label covers its new cell. The
// sizes run both ways, and also with the resize while the widget is hidden.
TEST(GLResize, ThePictureAndItsLabelFollowTheFinalSize)
{
    struct Case
    {
        const char *name;
        QSize first, final;
        bool hiddenWhileResized;
    };
    const Case cases[] = {
        {"grows", {320, 180}, {640, 360}, false},
        {"shrinks", {640, 360}, {320, 180}, false},
        {"grows while hidden", {320, 180}, {640, 360}, true},
        {"shrinks while hidden", {640, 360}, {320, 180}, true},
    };
    const TestPlanes white = flat(320, 180, 255, 255, 255);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ROpenglRenderWidget_570 widget;
        widget.resize(c.first);
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget, ::testsupport::kWaitLimitMs));
        widget.addIncomingRenderStream(1, 0, cell(1, 0, 0, 1, 1))
            ->renderFrame(white.y.data(), white.u.data(), white.v.data(), 320, 180);
        // The first paint, at the first size.
        ASSERT_EQ(widget.grabFramebuffer().size(), c.first);
        if (c.hiddenWhileResized) {
            widget.hide();
            widget.resize(c.final);
            widget.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget, ::testsupport::kWaitLimitMs));
        } else {
            widget.resize(c.final);
        }
        const QImage image = widget.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(image.size(), c.final);
        const int w = c.final.width(), h = c.final.height();
        EXPECT_TRUE(near(image, w / 2, h / 2, {255, 255, 255}));
        for (QPoint inside :
             {QPoint(2, h / 2), QPoint(w - 3, h / 2), QPoint(w / 2, 2), QPoint(w / 2, h - 3)})
            EXPECT_TRUE(near(image, inside.x(), inside.y(), {255, 255, 255}, 8));
        for (QPoint edge :
             {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0), QPoint(w / 2, h - 1)})
            EXPECT_TRUE(isBlack(image, edge.x(), edge.y())) << edge.x() << "," << edge.y();
        ASSERT_NE(widget.label(1), nullptr);
        EXPECT_EQ(widget.label(1)->geometry(), QRect(QPoint(0, 0), c.final));
        EXPECT_EQ(widget.deleteIncomingRenderStream(1), 0);
    }
}

TEST(GLPlaceholder, ClosedVideoShowsThePictureFromTheSkinFile)
{
    // The closed-video placeholder is read from the skin's raw YUV file.
    const QString folder = g_appDir + "/config/yuv/default/";
    QDir().mkpath(folder);
    int Y, U, V;
    limitedYuv(255, 0, 255, &Y, &U, &V);
    QFile f(folder + "640_360.yuv");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(640 * 360, char(Y)) + QByteArray(640 * 90, char(U)) +
            QByteArray(640 * 90, char(V)));
    f.close();

    ROpenglRenderWidget_570 widget;
    widget.resize(640, 360);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget, ::testsupport::kWaitLimitMs));
    Zq::RRazUvodaRender adapter(&widget);
    adapter.addChannel(9, cell(3, 0, 0, 1, 1), false);
    const TestPlanes green = flat(320, 180, 0, 255, 0);
    adapter.videoDataReceieved(9, green.y.data(), green.u.data(), green.v.data(), 320, 180);
    EXPECT_TRUE(near(widget.grabFramebuffer(), 320, 180, expectedRgb(145, 54, 34, false), 4));
    adapter.videoStateChanged(9, 0);
    adapter.videoDataReceieved(9, green.y.data(), green.u.data(), green.v.data(), 320, 180);
    const QImage image = widget.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(near(image, 320, 180, expectedRgb(Y, U, V, false)));
    EXPECT_FALSE(isBlack(image, 320, 180));
}

TEST(GLRenderType, SecondPainterDrawsTheSamePicture)
{
    const QString ini = g_appDir + "/config/davevo.ini";
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue("/VideoRender/rendertype", 1);
    }
    ROpenglRenderWidget_570 widget;
    QFile::remove(ini);
    ASSERT_EQ(widget.renderableType(), 1);
    widget.resize(640, 360);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget, ::testsupport::kWaitLimitMs));
    const TestPlanes p = flat(320, 180, 255, 255, 0);
    widget.addIncomingRenderStream(1, 0, cell(1, 0, 0, 1, 1))
        ->renderFrame(p.y.data(), p.u.data(), p.v.data(), 320, 180);
    int Y, U, V;
    limitedYuv(255, 255, 0, &Y, &U, &V);
    const QImage first = widget.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(near(first, 320, 180, expectedRgb(Y, U, V, false)));
    // Without a new frame nothing is uploaded and the picture stays.
    EXPECT_TRUE(near(widget.grabFramebuffer(), 320, 180, expectedRgb(Y, U, V, false)));
}

TEST(GLContainer, LabelsAreDrawnOverThePicture)
{
    Zq::ROpenglRenderWidget container;
    container.resize(640, 360);
    container.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&container, ::testsupport::kWaitLimitMs));
    const TestPlanes p = flat(320, 180, 0, 0, 255);
    container.addIncomingRenderStream(1, 0, cell(1, 0, 0, 1, 1))
        ->renderFrame(p.y.data(), p.u.data(), p.v.data(), 320, 180);
    container.updateStreamState(1, Zq::RenderItem::eNickName,
                                Zq::RenderItem::defaultNickNameItem("Ann"));
    // The label takes items through a queued connection: deliver it.
    QCoreApplication::processEvents();
    const QImage image = container.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int Y, U, V;
    limitedYuv(0, 0, 255, &Y, &U, &V);
    EXPECT_TRUE(near(image, 320, 100, expectedRgb(Y, U, V, false)));
    // The nickname box (grey at alpha 150 over blue) sits at the bottom left.
    const QColor box = image.pixelColor(6, 360 - 6);
    EXPECT_GT(box.red(), 40);
}

} // namespace

namespace {

// Moving the widget into another window makes Qt replace its OpenGL context.
// Every texture and the shader program belong to the old context: they must
// be let go with it, and made again in the new one.
TEST(GLContextChange, MovingToAnotherWindowRemakesTheTextures)
{
    QWidget first;
    first.resize(640, 360);
    auto *widget = new ROpenglRenderWidget_570(&first);
    widget->resize(640, 360);
    first.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first, ::testsupport::kWaitLimitMs));
    auto *sink = static_cast<Zq::ROpenglChannel *>(
        widget->addIncomingRenderStream(1, 0, cell(1, 0, 0, 1, 1)));
    TestPlanes p = flat(320, 180, 255, 0, 0);
    sink->renderFrame(p.y.data(), p.u.data(), p.v.data(), 320, 180);
    int Y, U, V;
    limitedYuv(255, 0, 0, &Y, &U, &V);
    EXPECT_TRUE(near(widget->grabFramebuffer(), 320, 180, expectedRgb(Y, U, V, false)));
    ASSERT_NE(sink->textures()[0].texture, nullptr);

    QWidget second;
    second.resize(640, 360);
    widget->setParent(&second);
    widget->show();
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second, ::testsupport::kWaitLimitMs));

    p = flat(320, 180, 0, 255, 0);
    sink->renderFrame(p.y.data(), p.u.data(), p.v.data(), 320, 180);
    limitedYuv(0, 255, 0, &Y, &U, &V);
    EXPECT_TRUE(near(widget->grabFramebuffer(), 320, 180, expectedRgb(Y, U, V, false)));
    ASSERT_NE(sink->textures()[0].texture, nullptr);
    EXPECT_EQ(widget->deleteIncomingRenderStream(1), 0);
    delete widget;
}

// A frame left unpainted while the widget's window is minimised is painted
// when that window is restored by its state alone, after the widget has
// moved to another window or become a window itself; the window it left no
// longer wakes the poll.
TEST(GLWindowState, TheRestoreOfTheWidgetsCurrentWindowPaintsIt)
{
    const struct
    {
        const char *name;
        bool ownWindow;
    } cases[] = {{"moved to another window", false}, {"made a window of its own", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget first;
        first.resize(640, 360);
        QWidget second;
        second.resize(640, 360);
        auto *widget = new ROpenglRenderWidget_570(&first);
        widget->resize(640, 360);
        first.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&first, ::testsupport::kWaitLimitMs));
        widget->setParent(c.ownWindow ? nullptr : &second);
        QWidget *current = c.ownWindow ? static_cast<QWidget *>(widget) : &second;
        widget->show();
        current->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(current, ::testsupport::kWaitLimitMs));
        RAbstractRenderCallback *sink = widget->addIncomingRenderStream(1, 0, cell(1, 0, 0, 1, 1));

        current->showMinimized();
        const int paints = widget->paintCount();
        const int polls = widget->pollCount();
        const TestPlanes red = flat(320, 180, 255, 0, 0);
        std::thread producer(
            [&] { sink->renderFrame(red.y.data(), red.u.data(), red.v.data(), 320, 180); });
        producer.join();
        QUENLOR_WAIT_UNTIL(widget->pollCount() > polls && !widget->pollRunning());
        EXPECT_EQ(widget->paintCount(), paints);

        first.setWindowState(first.windowState() ^ Qt::WindowMaximized);
        EXPECT_FALSE(widget->pollRunning()) << "the window left behind woke the poll";

        current->setWindowState(current->windowState() & ~Qt::WindowMinimized);
        QUENLOR_WAIT_UNTIL(widget->paintCount() > paints);
        int Y, U, V;
        limitedYuv(255, 0, 0, &Y, &U, &V);
        EXPECT_TRUE(near(widget->grabFramebuffer(), 320, 180, expectedRgb(Y, U, V, false)));
        EXPECT_EQ(widget->deleteIncomingRenderStream(1), 0);
        delete widget;
    }
}

} // namespace
