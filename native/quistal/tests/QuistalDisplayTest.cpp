// The desktop capturer on a real X display (Xvfb): it takes the display's size and delivers
// opaque 32-bit pictures of it through the shared-memory extension.

#include "native/quistal/TalvoxMgr.h"
#include "native/quistal/ZQDesktopCapturerX11.h"

#include <gtest/gtest.h>

// After the test framework: Xlib defines macros (None, Bool) that its headers use as names.
#include <X11/Xlib.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

using namespace VimoroRtc;

namespace {
class Frames : public TalvoxMgr::ZQCallBack
{
public:
    int onFrame(void *data, int w, int h, int size) override
    {
        std::lock_guard<std::mutex> g(m);
        ++count;
        width = w;
        height = h;
        bytes = size;
        const auto *p = static_cast<const uint8_t *>(data);
        opaque = true;
        for (int i = 3; i < size; i += 4 * 997)
            opaque = opaque && p[i] == 255;
        cv.notify_all();
        return 0;
    }
    bool waitFor(int n)
    {
        std::unique_lock<std::mutex> l(m);
        return cv.wait_for(l, std::chrono::seconds(10), [&] { return count >= n; });
    }
    std::mutex m;
    std::condition_variable cv;
    int count = 0, width = 0, height = 0, bytes = 0;
    bool opaque = false;
};
} // namespace

TEST(QuistalDisplay, CapturesTheWholeScreenOfTheDisplay)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    Display *d = XOpenDisplay(nullptr);
    if (!d)
        GTEST_SKIP() << "display cannot be opened";
    const int w = DisplayWidth(d, DefaultScreen(d)), h = DisplayHeight(d, DefaultScreen(d));
    XCloseDisplay(d);

    std::unique_ptr<TalvoxMgr> m(createDesktopCaptureMgr());
    ASSERT_EQ(m->startCapture(3, 0, 10, 0), 0);
    Frames frames;
    m->setCallBack(&frames);
    ASSERT_TRUE(frames.waitFor(2));
    m->stopCapture();
    m->setCallBack(nullptr);
    EXPECT_EQ(frames.width, w);
    EXPECT_EQ(frames.height, h);
    EXPECT_EQ(frames.bytes, w * h * 4);
    EXPECT_TRUE(frames.opaque);

    ZQDesktopCapturerX11 direct;
    ASSERT_EQ(direct.initCapture(), 0);
    EXPECT_TRUE(direct.usesDisplay());
    EXPECT_TRUE(direct.usesSharedMemory()); // Xvfb offers MIT-SHM
}
