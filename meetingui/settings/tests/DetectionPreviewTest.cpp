// The detection wizard's camera page in a meeting: the local camera's
// frames, from a synthetic camera on its own thread, are drawn on the page's
// picture while the page shows and no more once it hides.
#include "meetingui/settings/RDeviceSettingComponent.h"
#include "platform/corelib/RMutex.h"
#include "platform/videocapture/RSyntheticVideoSource.h"
#include "programkit/devicetest/DeviceDetection.h"
#include "programkit/devicetest/RCameraDetection.h"
#include "render/ROpenglChannel.h"
#include "testsupport/GtestWait.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using Zq::RDaveVOView::RDeviceSettingComponent;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// The presenters' side of the preview: the camera runs while asked to, and
// its frames go to the sinks the component hands over, under the lock that
// handing them back takes too (as the render presenter delivers them), so no
// frame reaches a sink after its removal returns.
class MeetingCamera
{
public:
    void connect(RDeviceSettingComponent &c)
    {
        c.signal_getVideoDevList.connect([](std::list<rudvane::RVideoInfo> &l) {
            l = {{"cam-1", "Front"}};
        });
        c.signal_getCurrentVideoDevice.connect([](std::string &id) { id = "cam-1"; });
        c.signal_startVideoPreview.connect([this](const std::string &id) {
            calls.push_back("start " + id);
            m_source.start(Zq::Video::RVideoFormat::I420, kWidth, kHeight, 30,
                           [this](const Zq::Video::RVideoFrameView &f) { deliver(f); });
        });
        c.signal_stopVideoPreview.connect([this] {
            calls.push_back("stop");
            m_source.stop();
        });
        c.signal_addRenderCallback.connect([this](Zq::RAbstractRenderCallback *sink) {
            Zq::RMutexLocker lock(m_lock);
            m_sinks.push_back(sink);
        });
        c.signal_removeRenderCallback.connect([this](Zq::RAbstractRenderCallback *sink) {
            Zq::RMutexLocker lock(m_lock);
            m_sinks.erase(std::remove(m_sinks.begin(), m_sinks.end(), sink), m_sinks.end());
        });
    }
    ~MeetingCamera() { m_source.stop(); }

    bool running() const { return m_source.isRunning(); }
    std::size_t sinks()
    {
        Zq::RMutexLocker lock(m_lock);
        return m_sinks.size();
    }

    std::vector<std::string> calls;

private:
    void deliver(const Zq::Video::RVideoFrameView &f)
    {
        const unsigned char *y = f.data;
        const unsigned char *u = y + f.width * f.height;
        const unsigned char *v = u + (f.width / 2) * (f.height / 2);
        Zq::RMutexLocker lock(m_lock);
        for (Zq::RAbstractRenderCallback *sink : m_sinks)
            sink->renderFrame(y, u, v, f.width, f.height);
    }

    Zq::RMutex m_lock;
    std::vector<Zq::RAbstractRenderCallback *> m_sinks ZQ_GUARDED_BY(m_lock);
    Zq::Video::RSyntheticVideoSource m_source;
};

Zq::ROpenglChannel *pictureOf(DeviceDetection &wizard)
{
    return dynamic_cast<Zq::ROpenglChannel *>(wizard.previewStream());
}

} // namespace

TEST(DetectionPreview, TheCameraPageDrawsTheLocalCameraWhileItShowsAndStopsAfter)
{
    QPointer<DeviceDetection> wizard;
    MeetingCamera camera;
    {
        RDeviceSettingComponent component;
        camera.connect(component);
        EXPECT_EQ(component.deviceDetectionRender(), nullptr);
        ASSERT_NE(component.getDeviceDetectionWindowId(), WId(0));
        wizard = component.detection();
        ASSERT_TRUE(wizard);
        // The wizard is the sink the host hands to the render presenter.
        EXPECT_EQ(component.deviceDetectionRender(),
                  static_cast<Zq::RAbstractRenderCallback *>(wizard.data()));

        // The wizard opens on its system page: no preview yet.
        wizard->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard.data(), ::testsupport::kWaitLimitMs));
        EXPECT_TRUE(camera.calls.empty());
        EXPECT_EQ(pictureOf(*wizard), nullptr);

        wizard->showPage(1);
        ASSERT_TRUE(wizard->cameraPage()->isVisible());
        EXPECT_EQ(camera.calls, (std::vector<std::string>{"start cam-1"}));
        EXPECT_EQ(component.previewSinks(), 1);
        Zq::ROpenglChannel *picture = pictureOf(*wizard);
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return picture->hasNewFrame(); }, 30000));
        EXPECT_EQ(picture->width(), kWidth);
        EXPECT_EQ(picture->height(), kHeight);

        // Another page: the camera stops and the wizard leaves the frame
        // path; a frame that comes late draws nothing.
        wizard->showPage(2);
        EXPECT_EQ(camera.calls, (std::vector<std::string>{"start cam-1", "stop"}));
        EXPECT_FALSE(camera.running());
        EXPECT_EQ(camera.sinks(), 0u);
        EXPECT_EQ(component.previewSinks(), 0);
        picture->clearNewFrame();
        const std::vector<unsigned char> planes(kWidth * kHeight * 3 / 2, 0x80);
        wizard->renderFrame(planes.data(), planes.data() + kWidth * kHeight,
                            planes.data() + kWidth * kHeight * 5 / 4, kWidth, kHeight);
        EXPECT_FALSE(picture->hasNewFrame());

        // Back on the camera page: the same picture draws again.
        wizard->showPage(1);
        EXPECT_EQ(pictureOf(*wizard), picture);
        ASSERT_TRUE(QTest::qWaitFor([&] { return picture->hasNewFrame(); }, 30000));
        EXPECT_TRUE(camera.running());
    }
    // The component went while the page showed: the wizard left the frame
    // path before it went, and the camera stopped.
    EXPECT_FALSE(wizard);
    EXPECT_EQ(camera.sinks(), 0u);
    EXPECT_FALSE(camera.running());
    EXPECT_EQ(camera.calls.back(), "stop");
}
