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

#include <QApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTest>

#include <libyuv.h>

#include <gtest/gtest.h>

#include <atomic>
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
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

    std::vector<unsigned char> argb(std::size_t(kW) * kH * 4);
    {
        std::lock_guard<std::mutex> lock(toChannel.m);
        const unsigned char *y = toChannel.last.data();
        libyuv::I420ToARGB(y, kW, y + kW * kH, kW / 2, y + kW * kH * 5 / 4, kW / 2, argb.data(),
                           kW * 4, kW, kH);
    }
    // The widget uploads the channel's newest frame on its render timer, so on
    // a busy machine a grab can still show an earlier frame of the moving
    // pattern: wait until the last frame delivered is the one shown.
    const auto mismatches = [&](const QImage &image) {
        int bad = 0;
        for (int py = 20; py < kH; py += 40) {
            for (int px = 20; px < kW; px += 60) {
                const unsigned char *want = argb.data() + (std::size_t(py) * kW + px) * 4;
                const QColor got = image.pixelColor(px, py);
                if (std::abs(got.blue() - want[0]) > 16 || std::abs(got.green() - want[1]) > 16 ||
                    std::abs(got.red() - want[2]) > 16)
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
            const unsigned char *want = argb.data() + (std::size_t(py) * kW + px) * 4;
            const QColor got = image.pixelColor(px, py);
            EXPECT_NEAR(got.blue(), want[0], 16) << px << "," << py;
            EXPECT_NEAR(got.green(), want[1], 16) << px << "," << py;
            EXPECT_NEAR(got.red(), want[2], 16) << px << "," << py;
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
