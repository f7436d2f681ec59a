// The desktop capturer on a real X display (Xvfb): it takes the display's size and delivers
// opaque 32-bit pictures of it through the shared-memory extension.

#include "nativehelpers/quistal/TalvoxMgr.h"
#include "nativehelpers/quistal/ZQDesktopCapturerX11.h"
#include "nativehelpers/quistal/ZQQuistalMgrImp.h"
#include "nativehelpers/quistal/ZQX11ShmReader.h"
#include "testsupport/OwnXvfb.h"

#include <gtest/gtest.h>

// After the test framework: Xlib defines macros (None, Bool) that its headers use as names.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

extern char **environ;

using namespace VimoroRtc;
using testsupport::OwnXvfb;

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
        return cv.wait_for(l, std::chrono::seconds(30), [&] { return count >= n; });
    }
    std::mutex m;
    std::condition_variable cv;
    int count = 0, width = 0, height = 0, bytes = 0;
    bool opaque = false;
};
} // namespace

// A screen that becomes smaller while it is shared (Xlib's default answer to the failed
// capture is to end the process) goes on being captured at its new size.
TEST(QuistalDisplay, AScreenThatShrinksWhileSharedIsCapturedAtItsNewSize)
{
    OwnXvfb x;
    if (!x.display())
        GTEST_SKIP() << "no Xvfb of its own could be started";
    ZQDesktopCapturerX11 capturer(x.name());
    ASSERT_EQ(capturer.initCapture(), 0);
    ASSERT_TRUE(capturer.usesDisplay());
    Frames frames;
    capturer.setCallBack(&frames);
    ASSERT_EQ(capturer.captureFrame(), 0);
    EXPECT_EQ(frames.width, 1280);
    ASSERT_TRUE(x.shrink());
    for (int i = 0; i < 3; ++i)
        capturer.captureFrame(); // the first may still meet the old size
    EXPECT_EQ(capturer.captureFrame(), 0);
    EXPECT_EQ(frames.width, 640);
    EXPECT_EQ(frames.height, 480);
    EXPECT_EQ(frames.bytes, 640 * 480 * 4);
    EXPECT_EQ(capturer.width(), 640);
    capturer.setCallBack(nullptr);
}

// Key 1 through the capture module itself: it captures the primary monitor of an X server of
// the test's own; a window capture, which the module cannot make, falls back to key 3.
TEST(QuistalDisplay, KeyOneCapturesThroughTheModuleAndFallsBack)
{
    OwnXvfb x;
    if (!x.display())
        GTEST_SKIP() << "no Xvfb of its own could be started";
    Display *d = x.display();
    XRRScreenResources *res = XRRGetScreenResources(d, DefaultRootWindow(d));
    ASSERT_TRUE(res && res->noutput >= 1);
    XRRSetOutputPrimary(d, DefaultRootWindow(d), res->outputs[0]);
    XRRFreeScreenResources(res);
    XSync(d, False);
    const char *was = std::getenv("DISPLAY");
    const std::string saved = was ? was : "";
    setenv("DISPLAY", x.name().c_str(), 1);
    char logs[] = "/tmp/quistal-wgc-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(logs));
    setenv("ORBENTI_LOG_DIR", logs, 1);
    {
        ZQQuistalMgrImp m;
        ASSERT_EQ(m.startCapture(1, 0, 15, 0), 0);
        ASSERT_TRUE(m.hasCapturer(1));
        Talvox *wgc = m.current();
        EXPECT_TRUE(wgc->isCapturing());
        Frames frames;
        m.setCallBack(&frames);
        ASSERT_TRUE(frames.waitFor(2));
        EXPECT_EQ(m.stopCapture(), 0);
        m.setCallBack(nullptr);
        EXPECT_EQ(frames.width, 1280);
        EXPECT_EQ(frames.height, 720);
        EXPECT_EQ(frames.bytes, 1280 * 720 * 4);
        EXPECT_TRUE(frames.opaque);

        ASSERT_EQ(m.startCapture(1, 1, 15, 0), 0); // a window: the module refuses
        EXPECT_NE(m.current(), wgc);
        EXPECT_FALSE(wgc->isCapturing());
        EXPECT_EQ(m.stopCapture(), 0);
    }
    unsetenv("ORBENTI_LOG_DIR");
    std::system(("rm -rf '" + std::string(logs) + "'").c_str());
    if (was)
        setenv("DISPLAY", saved.c_str(), 1);
    else
        unsetenv("DISPLAY");
}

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

// The shared-memory read answers the server's own pixels without a copy: the
// same colours as a copied read of the same rectangle (whose fourth byte is
// made opaque), rows its stride apart; a rectangle off the screen gets none.
TEST(QuistalDisplay, ASharedReadAnswersTheColoursOfACopiedRead)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    ZQX11ShmReader reader;
    if (!reader.open(std::string()))
        GTEST_SKIP() << "display cannot be opened";
    int sw = 0, sh = 0;
    ASSERT_TRUE(reader.screenSize(sw, sh));
    constexpr int kW = 64, kH = 32;
    std::vector<uint8_t> copied(kW * kH * 4);
    ASSERT_TRUE(reader.read(10, 10, kW, kH, copied.data()));
    int stride = 0;
    const uint8_t *shared = reader.readShared(10, 10, kW, kH, stride);
    ASSERT_NE(shared, nullptr) << "Xvfb offers MIT-SHM";
    ASSERT_GE(stride, kW * 4);
    int differ = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int b = 0; b < 3; ++b)
                differ += shared[y * stride + x * 4 + b] != copied[(y * kW + x) * 4 + b] ? 1 : 0;
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(reader.readShared(sw - kW / 2, 0, kW, kH, stride), nullptr);
}

namespace {
int g_ownErrors = 0;
int countErrors(Display *, XErrorEvent *)
{
    ++g_ownErrors;
    return 0;
}
} // namespace

// Readers that read at the same time on two threads leave the process's own error handler in
// place: each quiets Xlib's errors only for its read, never for good, and never takes the
// quiet handler away from the other in the middle of a read.
TEST(QuistalDisplay, ReadersOnTwoThreadsLeaveTheOwnErrorHandler)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    const XErrorHandler before = XSetErrorHandler(countErrors);
    {
        ZQX11ShmReader first, second;
        if (!first.open(std::string()) || !second.open(std::string()))
            GTEST_SKIP() << "display cannot be opened";
        std::atomic<int> reads{0};
        auto loop = [&reads](ZQX11ShmReader *reader, int size) {
            std::vector<uint8_t> pixels(size_t(size) * size * 4);
            for (int i = 0; i < 200; ++i)
                if (reader->read(0, 0, size, size, pixels.data()))
                    ++reads;
        };
        // Two sizes: one reader reads through shared memory, both make their images anew.
        std::thread a(loop, &first, 64);
        std::thread b(loop, &second, 32);
        a.join();
        b.join();
        EXPECT_EQ(reads.load(), 400);
    }
    EXPECT_EQ(XSetErrorHandler(before), &countErrors);
}
