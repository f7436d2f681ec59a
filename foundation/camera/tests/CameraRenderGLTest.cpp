// The synthetic camera of the capture over the video-capture stand-in delivers its frames
// into a render channel of an OpenGL render widget; the widget shows the last of them.

#include "foundation/camera/RRender.h"
#include "foundation/camera/ZQVideoCaptureWebrtc.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "platform/videocapture/RVideoDeviceList.h"
#include "render/RAbstractRender.h"
#include "render/RAbstractRenderCallback.h"
#include "render/RAbstractRenderWindow.h"
#include "render/ROpenglRenderWidget.h"
#include "render/ROpenglRenderWidget_570.h"
#include "render/RRenderRect.h"
#include "testsupport/GtestWait.h"

#include <QApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

constexpr int kW = 640, kH = 360;

class ToChannel : public ZQ::VideoCaptureCallBack
{
public:
    explicit ToChannel(Zq::RAbstractRenderCallback *sink)
        : m_sink(sink)
    {}
    void onVideoFrameCaptured(int w, int h, unsigned char **planes, int *, bool mirrored) override
    {
        if (mirrored)
            return;
        m_sink->renderFrame(planes[0], planes[1], planes[2], w, h);
        std::lock_guard<std::mutex> lock(m);
        const int cw = (w + 1) / 2, ch = (h + 1) / 2;
        last.assign(planes[0], planes[0] + w * h);
        last.insert(last.end(), planes[1], planes[1] + cw * ch);
        last.insert(last.end(), planes[2], planes[2] + cw * ch);
        ++frames;
    }
    std::mutex m;
    std::vector<unsigned char> last;
    std::atomic<int> frames{0};

private:
    Zq::RAbstractRenderCallback *m_sink;
};

TEST(CameraRender, SyntheticCameraFramesReachTheRenderChannel)
{
    Zq::ROpenglRenderWidget_570 widget;
    widget.resize(kW, kH);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget, ::testsupport::kWaitLimitMs));
    ASSERT_NE(widget.context(), nullptr);
    Zq::RAbstractRenderCallback *sink = widget.addIncomingRenderStream(
        1, 0, RRenderRect(1, RRectF(0, 0, 1, 1), RRect(0, 0, kW, kH)));
    ASSERT_NE(sink, nullptr);

    ZQ::ZQVideoCaptureWebrtc capture;
    ToChannel toChannel(sink);
    capture.setCallBack(&toChannel);
    capture.setCaptureVideoSize(kW, kH, 60, 0, 0, 0, false, 0);
    ASSERT_EQ(capture.startCapture(Zq::Video::RVideoDeviceList::kSyntheticDeviceId),
              ZQ::ZQAbstractVideoCapture::eVideoCapture_Success);
    ASSERT_TRUE(QTest::qWaitFor([&] { return toChannel.frames.load() >= 5; }, 20000));
    capture.stopCapture(false, false);
    capture.setCallBack(nullptr);

    std::vector<unsigned char> planes;
    {
        std::lock_guard<std::mutex> lock(toChannel.m);
        planes = toChannel.last;
    }
    ASSERT_EQ(planes.size(), std::size_t(kW) * kH * 3 / 2);
    // What the widget draws of the frame at a pixel: the picture fills the rectangle the
    // renderer fits it into, one pixel inside (its frame), sampled with linear filtering from
    // the three planes and turned into RGB as the shader does. Compared with the picture's
    // own pixel, a sharp edge of the moving pattern (its bar, a wrap of a ramp) that falls on
    // a checked pixel would differ for some frames only, by the inset's resampling.
    bool restart = false;
    const RRect drawn = Zq::ROpenglRenderWidget_570::scaleRectFor(
        false, kW, kH, 2.0, 30000, 0,
        Zq::ROpenglRenderWidget_570::fitRect(kW, kH, RRectF(0, 0, 1, 1), kW, kH), &restart);
    const auto sample = [&](const unsigned char *plane, int w, int h, double s, double t) {
        const double x = qBound(0.0, s * w - 0.5, double(w - 1));
        const double y = qBound(0.0, t * h - 0.5, double(h - 1));
        const int x0 = int(x), y0 = int(y);
        const int x1 = qMin(x0 + 1, w - 1), y1 = qMin(y0 + 1, h - 1);
        const double fx = x - x0, fy = y - y0;
        const auto at = [&](int cx, int cy) { return plane[std::size_t(cy) * w + cx] / 255.0; };
        return (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) +
               (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy;
    };
    const auto expected = [&](int px, int py) {
        const double s = (px + 0.5 - drawn.x) / drawn.width;
        const double t = (py + 0.5 - drawn.y) / drawn.height;
        const unsigned char *yp = planes.data();
        const unsigned char *up = yp + kW * kH;
        const unsigned char *vp = up + (kW / 2) * (kH / 2);
        const double y = 1.164 * (sample(yp, kW, kH, s, t) - 16.0 / 255.0);
        const double u = sample(up, kW / 2, kH / 2, s, t) - 0.5;
        const double v = sample(vp, kW / 2, kH / 2, s, t) - 0.5;
        const auto level = [](double x) { return int(std::lround(qBound(0.0, x, 1.0) * 255)); };
        return QColor(level(y + 1.596 * v), level(y - 0.392 * u - 0.813 * v), level(y + 2.017 * u));
    };
    // The widget uploads the channel's newest frame on its render timer, so on
    // a busy machine a grab can still show an earlier frame of the moving
    // pattern: wait until the last frame delivered is the one shown.
    const auto mismatches = [&](const QImage &image) {
        int bad = 0;
        for (int py = 20; py < kH; py += 40) {
            for (int px = 20; px < kW; px += 60) {
                const QColor want = expected(px, py);
                const QColor got = image.pixelColor(px, py);
                if (std::abs(got.blue() - want.blue()) > 16 ||
                    std::abs(got.green() - want.green()) > 16 ||
                    std::abs(got.red() - want.red()) > 16)
                    ++bad;
            }
        }
        return bad;
    };
    QImage image;
    const bool lastShown = QTest::qWaitFor(
        [&] {
            image = widget.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
            return image.size() == QSize(kW, kH) && mismatches(image) == 0;
        },
        30000);
    ASSERT_EQ(image.size(), QSize(kW, kH));
    EXPECT_TRUE(lastShown) << "the last frame delivered never came on screen";
    int checked = 0;
    for (int py = 20; py < kH; py += 40) {
        for (int px = 20; px < kW; px += 60) {
            const QColor want = expected(px, py);
            const QColor got = image.pixelColor(px, py);
            EXPECT_NEAR(got.blue(), want.blue(), 16) << px << "," << py;
            EXPECT_NEAR(got.green(), want.green(), 16) << px << "," << py;
            EXPECT_NEAR(got.red(), want.red(), 16) << px << "," << py;
            ++checked;
        }
    }
    EXPECT_GT(checked, 50);
}

TEST(RenderFactory, MakesOpenGlRenderWidgetsForItsTypes)
{
    using Zq::RRender;
    for (int type : {1, 2, 3, 5}) {
        Zq::RAbstractRender *render =
            RRender::createRender(RRender::eRenderType(type), Zq::RAbstractRenderWindow());
        ASSERT_NE(render, nullptr) << type;
        EXPECT_NE(dynamic_cast<Zq::ROpenglRenderWidget *>(render), nullptr) << type;
        RRender::destroyRender(render);
    }
    EXPECT_EQ(RRender::createRender(RRender::eRenderType4, Zq::RAbstractRenderWindow()), nullptr);
    EXPECT_EQ(RRender::createRender(RRender::eRenderType(6), Zq::RAbstractRenderWindow()), nullptr);
    RRender::destroyRender(nullptr);
    EXPECT_EQ(Zq::RFoundationMultimedia::version(), "0.0.1");
    EXPECT_EQ(RFoundation::version(), "0.0.1");
}

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS(); // discovery runs without a display
    QTemporaryDir dir;
    setenv(Zq::RApp::appDirEnvName(), dir.path().toLocal8Bit().constData(), 1);
    Zq::RLog::init((dir.path() + "/log").toStdString());
    Zq::RLog::CreateTraceCache(0, 1, std::string());
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    setenv("QT_AUTO_SCREEN_SCALE_FACTOR", "0", 1);
    QSurfaceFormat format;
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
