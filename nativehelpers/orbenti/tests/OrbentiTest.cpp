// The capture module as its callers drive it, on an Xvfb of the test's own whose 2560 x 1024
// screen the test splits into two RandR monitors, "LEFT" (painted red) and "RIGHT" (painted
// blue): which monitor a screen name picks, the starts that must be refused, the paced frames
// and their pixels, a monitor that changes size, stopping and destroying while frames flow,
// the log file and the directory helpers.

#include "nativehelpers/orbenti/ScreenCapturerWGCapp.h"
#include "nativehelpers/orbenti/WGCCaptureSession.h"
#include "nativehelpers/orbenti/ZQdir.h"
#include "testsupport/OwnXvfb.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace wgccapturemodule;
using Clock = std::chrono::steady_clock;
using testsupport::OwnXvfb;

namespace {

// One pixel in the byte order of the frames: blue, green, red, alpha. Equality covers all four
// bytes, so a frame with the right colour but another alpha does not match.
struct Colour
{
    uint8_t b, g, r, a;
    bool operator==(const Colour &o) const { return b == o.b && g == o.g && r == o.r && a == o.a; }
};
// paint sets no alpha, so the 255 at the end also checks that frames arrive opaque.
const Colour kRed{0, 0, 255, 255}, kBlue{255, 0, 0, 255};

// Records what the module reports.
class Recorder : public RScreenCaptureWGCCallback
{
public:
    // Runs on the session's capture thread, or on the caller's for captureOnce, so all results are
    // written under m. The pixels are sampled here and the pointer is not kept, because the
    // session fills the same buffer again for its next frame.
    void OnCaptureComplete(void *data, int w, int h, int size, HWND window) override
    {
        std::lock_guard<std::mutex> g(m);
        // Stays true only for the length of this call, so a test can look after a stop whether a
        // delivery was cut off midway.
        inside = true;
        times.push_back(Clock::now());
        width = w;
        height = h;
        bytes = size;
        handle = window;
        const auto *p = static_cast<const uint8_t *>(data);
        // Samples in the middle and near the corners, all of one colour on a painted monitor.
        centre = at(p, w, w / 2, h / 2);
        uniform = true;
        // For 1280 x 1024 these are (3, 3), (1276, 3), (3, 1020) and (1276, 1020). A rectangle
        // read at a wrong offset would take in the neighbour's colour at one side.
        for (auto xy : {std::make_pair(3, 3), std::make_pair(w - 4, 3), std::make_pair(3, h - 4),
                        std::make_pair(w - 4, h - 4)})
            uniform = uniform && at(p, w, xy.first, xy.second) == centre;
        inside = false;
        cv.notify_all();
    }
    // Counted apart, so a test can show that frames arrive through the form with the window
    // handle.
    void OnCaptureComplete(void *, int, int, int) override { ++shortForm; }
    void OnCaptureFailed(RECT r, bool f) override
    {
        std::lock_guard<std::mutex> g(m);
        ++failures;
        rect = r;
        flag = f;
    }
    // n is the total since the recorder was made, not a number of further frames: a caller that
    // wants three more passes the count already seen plus 3. Gives false after 30 seconds instead
    // of hanging the run.
    bool waitFor(size_t n)
    {
        std::unique_lock<std::mutex> l(m);
        return cv.wait_for(l, std::chrono::seconds(30), [&] { return times.size() >= n; });
    }
    size_t frames()
    {
        std::lock_guard<std::mutex> g(m);
        return times.size();
    }
    // Rows follow each other without padding. With w = 1280, the pixel (3, 3) starts at byte (3 *
    // 1280 + 3) * 4 = 15372.
    static Colour at(const uint8_t *p, int w, int x, int y)
    {
        const uint8_t *q = p + (size_t(y) * size_t(w) + size_t(x)) * 4;
        return {q[0], q[1], q[2], q[3]};
    }

    std::mutex m;
    std::condition_variable cv;
    std::vector<Clock::time_point> times;
    int width = 0, height = 0, bytes = 0, failures = 0, shortForm = 0;
    HWND handle = nullptr;
    Colour centre{};
    // flag starts true so that the false passed to OnCaptureFailed can be told from no call at
    // all.
    bool uniform = false, inside = false, flag = true;
    RECT rect;
};

int g_xErrors = 0;
// Stands in for Xlib's default handler, which would end the process. Errors arrive some time after
// the request, so the count means something only after an XSync.
int countError(Display *, XErrorEvent *)
{
    ++g_xErrors;
    return 0;
}

// The server with its two monitors and a window painting each.
class OrbentiMonitors : public testing::Test
{
protected:
    // Both environment variables must be set before a test makes a capturer: the log folder is
    // read when the log is set up, and DISPLAY when the factory picks its server. A skip here
    // keeps the test body from running.
    void SetUp() override
    {
        // A writable array, since mkdtemp puts the real name in place of the X's.
        char tmpl[] = "/tmp/orbenti-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(tmpl));
        logDir = tmpl;
        setenv("ORBENTI_LOG_DIR", logDir.c_str(), 1);
        if (!x.display())
            GTEST_SKIP() << "no Xvfb of its own could be started";
        setenv("DISPLAY", x.name().c_str(), 1);
        Display *d = x.display();
        int major = 0, minor = 0;
        if (!XRRQueryVersion(d, &major, &minor) || major < 1 || (major == 1 && minor < 5))
            GTEST_SKIP() << "the server has no RandR 1.5";
        paint(0, kRed);
        paint(1280, kBlue);
        setMonitors(true, 1280, 1024);
    }
    void TearDown() override { std::system(("rm -rf '" + logDir + "'").c_str()); }

    void paint(int left, Colour c)
    {
        Display *d = x.display();
        // Packs the colour as 0xRRGGBB: kRed gives 0xff0000, kBlue 0x0000ff.
        const unsigned long pixel = (unsigned long)c.r << 16 | (unsigned long)c.g << 8 | c.b;
        XSetWindowAttributes a{};
        a.background_pixel = pixel;
        // Keeps any window manager from moving or framing the window, which must cover its half
        // exactly.
        a.override_redirect = True;
        const Window w =
            XCreateWindow(d, DefaultRootWindow(d), left, 0, 1280, 1024, 0, CopyFromParent,
                          InputOutput, CopyFromParent, CWBackPixel | CWOverrideRedirect, &a);
        XMapRaised(d, w);
        // The capturer reads through connections of its own, so the window has to be on the server
        // before this returns.
        XSync(d, False);
    }

    // LEFT takes the screen's one output (so the server lists no monitor of its own for it),
    // RIGHT stands beside it with `rightWidth` x `rightHeight`.
    void setMonitors(bool rightIsPrimary, int rightWidth, int rightHeight)
    {
        Display *d = x.display();
        const Window root = DefaultRootWindow(d);
        XRRScreenResources *res = XRRGetScreenResources(d, root);
        ASSERT_TRUE(res && res->noutput >= 1);
        RROutput output = res->outputs[0];
        // The old pair goes first: a monitor may not take an output another one holds.
        const XErrorHandler was = XSetErrorHandler(countError);
        XRRDeleteMonitor(d, root, XInternAtom(d, "LEFT", False));
        XRRDeleteMonitor(d, root, XInternAtom(d, "RIGHT", False));
        // Brings in the errors of the two deletes, such as those for a pair that does not exist
        // yet on the first call, so that the reset below discards them.
        XSync(d, False);
        g_xErrors = 0;
        XRRMonitorInfo left{};
        left.name = XInternAtom(d, "LEFT", False);
        left.primary = !rightIsPrimary;
        left.x = 0;
        left.width = 1280;
        left.height = 1024;
        left.mwidth = 340;
        left.mheight = 270;
        left.noutput = 1;
        left.outputs = &output;
        XRRSetMonitor(d, root, &left);
        // Takes over y and the size in millimetres from LEFT; the output must be cleared below, as
        // LEFT holds it.
        XRRMonitorInfo right = left;
        right.name = XInternAtom(d, "RIGHT", False);
        right.primary = rightIsPrimary;
        right.x = 1280;
        right.width = rightWidth;
        right.height = rightHeight;
        right.noutput = 0;
        right.outputs = nullptr;
        XRRSetMonitor(d, root, &right);
        // Both requests must be answered while countError is still installed, or a refusal would
        // reach the previous handler and be missing from the count.
        XSync(d, False);
        XSetErrorHandler(was);
        XRRFreeScreenResources(res);
        ASSERT_EQ(0, g_xErrors) << "the server refused the monitors";
    }

    // Owns one capturer from the factory and ends it through Delete. The tests declare it after
    // its Recorder, so it is destroyed first and the capture thread is gone before the recorder it
    // reports to.
    struct Capturer
    {
        ScreenCapture *c = CreateScreenCaptureWGCFactory();
        ~Capturer()
        {
            if (c)
                c->Delete();
        }
        ScreenCapture *operator->() { return c; }
    };

    // A monitor capture of `name` at `fps`, reported to `rec`.
    void start(Capturer &cap, Recorder &rec, const std::string &name, int fps = 30)
    {
        // Leaves only this helper when it fails, not the calling test. The callback and rate are
        // set before StartCapture, because a session takes its owner and rate before its thread
        // starts.
        ASSERT_NE(nullptr, cap.c);
        cap->SetCallback(&rec);
        cap->setCaptureFps(fps);
        cap->setCapturedType(eCaptureScreen);
        cap->setScreenName(name);
        cap->StartCapture();
    }

    OwnXvfb x{"2560x1024x24"};
    std::string logDir;
};

// A file that cannot be opened gives an empty string, which then fails the caller's searches.
std::string slurp(const std::string &path)
{
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

// Relies on the state SetUp leaves, with RIGHT as the primary. The count is asserted first because
// the checks index into the list.
TEST_F(OrbentiMonitors, ServerListsTheTwoMonitors)
{
    const std::vector<MonitorRecord> list = listMonitors(x.display());
    ASSERT_EQ(2u, list.size());
    // The server lists the primary monitor first.
    EXPECT_EQ("RIGHT", list[0].deviceName);
    EXPECT_EQ(1u, list[0].dwFlags);
    EXPECT_EQ(1280, list[0].x);
    EXPECT_EQ("LEFT", list[1].deviceName);
    EXPECT_EQ(0u, list[1].dwFlags);
    EXPECT_EQ(0, list[1].x);
    EXPECT_EQ(1024, list[1].height);
}

// Swapping the primary flag separates the two ways of choosing: "WhiteBoard" is blue while RIGHT
// is primary and red once LEFT is, while "LEFT" and "RIGHT" keep their colour whichever is
// primary.
TEST_F(OrbentiMonitors, WhiteBoardIsThePrimaryWhereverItStandsAndANameItsMonitor)
{
    struct Case
    {
        bool rightPrimary;
        const char *name;
        Colour want;
    } cases[] = {
        {true, "WhiteBoard", kBlue},
        {false, "WhiteBoard", kRed},
        {true, "LEFT", kRed},
        {false, "RIGHT", kBlue},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.rightPrimary ? ", RIGHT primary" : ", LEFT primary"));
        setMonitors(c.rightPrimary, 1280, 1024);
        Recorder rec;
        Capturer cap;
        start(cap, rec, c.name);
        EXPECT_TRUE(cap->isCapturing());
        ASSERT_TRUE(rec.waitFor(1));
        // Frames still arrive, so the fields are read under the lock. It is declared after cap and
        // so released before cap ends: ending joins the capture thread, which could otherwise wait
        // in the recorder for this same lock.
        std::lock_guard<std::mutex> g(rec.m);
        EXPECT_EQ(1280, rec.width);
        EXPECT_EQ(1024, rec.height);
        EXPECT_EQ(1280 * 1024 * 4, rec.bytes);
        EXPECT_TRUE(rec.centre == c.want);
        EXPECT_TRUE(rec.uniform);
        EXPECT_EQ(nullptr, rec.handle);
        EXPECT_EQ(0, rec.failures);
    }
}

// Each row breaks one condition of a start. The unknown type differs from the rest: it starts
// nothing and reports nothing either, hence its 0 failures.
TEST_F(OrbentiMonitors, StartsThatCannotHappenReportOnCaptureFailed)
{
    struct Case
    {
        const char *what;
        int type;
        std::string name;
        HWND handle;
        int failures;
    } cases[] = {
        {"other case", eCaptureScreen, "whiteboard", nullptr, 1},
        {"empty name", eCaptureScreen, "", nullptr, 1},
        {"unknown name", eCaptureScreen, "HDMI-9", nullptr, 1},
        {"window without handle", eCaptureWindow, "WhiteBoard", nullptr, 1},
        {"window capture", eCaptureWindow, "WhiteBoard", reinterpret_cast<HWND>(0x400001), 1},
        {"unknown type", 5, "WhiteBoard", nullptr, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Recorder rec;
        Capturer cap;
        ASSERT_NE(nullptr, cap.c);
        cap->SetCallback(&rec);
        // Four different values, so that the rectangle coming back with the failure can be
        // recognised as this one.
        cap->setCaptureRect({1, 2, 3, 4});
        cap->setCaptureFps(30);
        cap->setCapturedType(static_cast<eCaptureType>(c.type));
        cap->setScreenName(c.name);
        cap->setCapturedHandle(c.handle);
        cap->StartCapture();
        // Checked without waiting: a refused start has made its report by the time StartCapture
        // returns.
        EXPECT_FALSE(cap->isCapturing());
        std::lock_guard<std::mutex> g(rec.m);
        EXPECT_EQ(c.failures, rec.failures);
        if (c.failures) {
            EXPECT_FALSE(rec.flag);
            EXPECT_EQ(1, rec.rect.left);
            EXPECT_EQ(4, rec.rect.bottom);
        }
        EXPECT_TRUE(rec.times.empty());
    }
}

TEST_F(OrbentiMonitors, AFailedStartEndsTheCaptureBeforeIt)
{
    Recorder rec;
    Capturer cap;
    start(cap, rec, "LEFT");
    ASSERT_TRUE(rec.waitFor(1));
    cap->setScreenName("NOPE");
    cap->StartCapture();
    EXPECT_FALSE(cap->isCapturing());
    // Taken after the failed start has returned, so it must already be the final count.
    const size_t seen = rec.frames();
    EXPECT_EQ(1, rec.failures);
    EXPECT_FALSE(rec.inside);
    // Nothing is delivered any more: another capture's frames keep coming in the meantime.
    Recorder otherRec;
    Capturer other;
    start(other, otherRec, "RIGHT", 60);
    // The fifth frame at 60 fps comes at least four periods of 16 ms after the start, 64 ms in
    // all. The first capture had a period of 33 ms, so it would have delivered again by then if it
    // were still running.
    ASSERT_TRUE(otherRec.waitFor(5));
    EXPECT_EQ(seen, rec.frames());
}

TEST_F(OrbentiMonitors, AStartWhileCapturingMovesToTheNewMonitor)
{
    Recorder rec;
    Capturer cap;
    start(cap, rec, "LEFT", 60);
    ASSERT_TRUE(rec.waitFor(3));
    // The running session is ended while its thread delivers frames, and the new one takes
    // over without a failure.
    cap->setScreenName("RIGHT");
    cap->StartCapture();
    EXPECT_TRUE(cap->isCapturing());
    std::unique_lock<std::mutex> l(rec.m);
    // Waiting releases the lock, so the capture thread can go on recording. Blue can only come
    // from RIGHT, as the earlier frames were red.
    EXPECT_TRUE(rec.cv.wait_for(l, std::chrono::seconds(30), [&] { return rec.centre == kBlue; }));
    EXPECT_EQ(0, rec.failures);
}

TEST_F(OrbentiMonitors, ASessionCapturesOnceOnRequestAndThenRuns)
{
    const std::vector<MonitorRecord> list = listMonitors(x.display());
    ASSERT_FALSE(list.empty());
    Recorder rec;
    // The empty name stands for $DISPLAY, which SetUp points at the test's server. list[0] is the
    // primary monitor, RIGHT, hence the blue below.
    WGCCaptureSession session(std::string(), list[0]);
    session.setOwner(&rec);
    session.setFrameRate(60);
    // Delivers on this thread, so the frame is recorded on return and no wait is needed.
    ASSERT_TRUE(session.captureOnce());
    EXPECT_EQ(1u, rec.frames());
    EXPECT_TRUE(rec.centre == kBlue);
    std::string error;
    ASSERT_TRUE(session.startCapture(error)) << error;
    EXPECT_FALSE(session.captureOnce()) << "not while its thread runs";
    // The total includes the frame from captureOnce, so two of the three come from the session's
    // thread.
    ASSERT_TRUE(rec.waitFor(3));
    session.close();
    // Closing is final: m_closed stays set, and a new capture needs a new session.
    EXPECT_FALSE(session.startCapture(error));
    EXPECT_EQ("the session is closed", error);
}

// An owner that learns of frames without any lock, so that nothing but the session itself
// orders its thread's last delivery before the session goes.
class CountingOwner : public RScreenCaptureWGCCallback
{
public:
    void OnCaptureComplete(void *, int, int, int, HWND) override
    {
        frames.fetch_add(1, std::memory_order_relaxed);
    }
    void OnCaptureComplete(void *, int, int, int) override {}
    void OnCaptureFailed(RECT, bool) override {}
    std::atomic<int> frames{0};
};

TEST_F(OrbentiMonitors, ASessionDestroyedWhileRunningEndsItsThreadFirst)
{
    const std::vector<MonitorRecord> list = listMonitors(x.display());
    ASSERT_FALSE(list.empty());
    CountingOwner owner;
    {
        // The inner scope ends the session without a call to close, so it is the destructor that
        // has to stop and join the thread.
        WGCCaptureSession session(std::string(), list[0]);
        session.setOwner(&owner);
        session.setFrameRate(60);
        std::string error;
        ASSERT_TRUE(session.startCapture(error)) << error;
        const auto until = Clock::now() + std::chrono::seconds(30);
        // Polls with relaxed loads because a lock or condition variable here would add the very
        // ordering this test means to leave to the session. The time limit keeps a capture without
        // frames from spinning for ever.
        while (owner.frames.load(std::memory_order_relaxed) < 3 && Clock::now() < until)
            std::this_thread::yield();
        ASSERT_GE(owner.frames.load(std::memory_order_relaxed), 3);
    }
    // Nothing is delivered once the session is gone, while another one's frames come in.
    const int after = owner.frames.load(std::memory_order_relaxed);
    Recorder other;
    // Declared after its recorder, so it is joined before the recorder goes.
    WGCCaptureSession next(std::string(), list[0]);
    next.setOwner(&other);
    next.setFrameRate(60);
    std::string error;
    ASSERT_TRUE(next.startCapture(error)) << error;
    ASSERT_TRUE(other.waitFor(3));
    EXPECT_EQ(after, owner.frames.load(std::memory_order_relaxed));
}

TEST(OrbentiPacing, PeriodIsTheClampedRate)
{
    // Rates are held to 1..60 before the division, so -5 and 0 count as 1 and 1000 counts as 60.
    // The division drops the remainder: 1000 / 3 is 333, 1000 / 60 is 16.
    const std::pair<int, int> table[] = {{-5, 1000}, {0, 1000}, {1, 1000}, {3, 333},
                                         {10, 100},  {30, 33},  {60, 16},  {1000, 16}};
    for (auto [fps, ms] : table)
        EXPECT_EQ(ms, WGCCaptureSession::periodMs(fps)) << fps;
}

TEST_F(OrbentiMonitors, FramesArePacedFirstAtOnce)
{
    for (int fps : {10, 30}) {
        SCOPED_TRACE(fps);
        Recorder rec;
        Capturer cap;
        // Read before the capture thread exists, so the thread's first deadline cannot lie earlier
        // than this.
        const auto started = Clock::now();
        start(cap, rec, "RIGHT", fps);
        ASSERT_TRUE(rec.waitFor(6));
        // Stopping comes before the lock is taken, because the stop waits for the capture thread
        // and that thread may need the lock to finish its frame.
        cap->StopCapture();
        std::lock_guard<std::mutex> g(rec.m);
        const auto ms = [](Clock::duration d) {
            return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
        };
        // The second frame follows the first after one period, not after seconds.
        EXPECT_LT(ms(rec.times[1] - rec.times[0]), 1500);
        // The session delivers once before its first wait, so the first frame does not cost a
        // period.
        EXPECT_LT(ms(rec.times[0] - started), 1500);
        // Never faster than asked: each frame waits for its own deadline, counted from the
        // start, so the sixth comes five periods after it at the earliest, however late the
        // first one's read was on a busy machine.
        const auto us = [](Clock::duration d) {
            return std::chrono::duration_cast<std::chrono::microseconds>(d).count();
        };
        // The bound is 500000 microseconds at 10 fps (5 * 100 ms) and 165000 at 30 fps (5 * 33
        // ms). A late frame only moves later deadlines back, so the bound holds on a slow machine
        // too.
        EXPECT_GE(us(rec.times[5] - started), 5 * 1000L * WGCCaptureSession::periodMs(fps));
        EXPECT_TRUE(rec.centre == kBlue);
        EXPECT_TRUE(rec.uniform);
    }
}

TEST_F(OrbentiMonitors, AMonitorThatChangesSizeIsFollowed)
{
    Recorder rec;
    Capturer cap;
    start(cap, rec, "RIGHT", 30);
    ASSERT_TRUE(rec.waitFor(1));
    // RIGHT is deleted and made again, yet the session still finds it: it matches monitors by name
    // atom, which stays the same for the same name. While the monitor is absent from the list, the
    // session keeps the last rectangle.
    setMonitors(true, 640, 480);
    {
        std::unique_lock<std::mutex> l(rec.m);
        // Waits for the width, not for the next frame: the session looks the monitor up at most
        // every 200 ms, so several frames of the old size may still come.
        ASSERT_TRUE(rec.cv.wait_for(l, std::chrono::seconds(30), [&] { return rec.width == 640; }));
        EXPECT_EQ(480, rec.height);
        EXPECT_EQ(640 * 480 * 4, rec.bytes);
        // The painted window keeps its 1280 x 1024, so the smaller monitor still lies wholly on
        // blue.
        EXPECT_TRUE(rec.centre == kBlue);
    }
}

TEST_F(OrbentiMonitors, TheCapturedHandleGoesWithTheFollowingFrames)
{
    Recorder rec;
    Capturer cap;
    start(cap, rec, "LEFT", 60);
    ASSERT_TRUE(rec.waitFor(1));
    // The session loads the handle anew for each delivery, so the change shows without a restart.
    // Frames already under way may carry the old one, which is why the test waits for the value.
    cap->setCapturedHandle(reinterpret_cast<HWND>(0x77));
    std::unique_lock<std::mutex> l(rec.m);
    EXPECT_TRUE(rec.cv.wait_for(l, std::chrono::seconds(30),
                                [&] { return rec.handle == reinterpret_cast<HWND>(0x77); }));
    EXPECT_EQ(0, rec.shortForm);
}

TEST_F(OrbentiMonitors, StopRestartAndDeleteWhileFramesFlow)
{
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        Recorder rec;
        auto *cap = CreateScreenCaptureWGCFactory();
        ASSERT_NE(nullptr, cap);
        cap->SetCallback(&rec);
        cap->setCaptureFps(60);
        cap->setScreenName("WhiteBoard");
        cap->StartCapture();
        ASSERT_TRUE(rec.waitFor(3));
        cap->StopCapture();
        EXPECT_FALSE(cap->isCapturing());
        // Once StopCapture has returned the count must stand still, so it can serve as the base
        // for the restart.
        const size_t stopped = rec.frames();
        EXPECT_FALSE(rec.inside) << "StopCapture returned during a delivery";
        // Type and handle were reset; the name stays, so a bare start captures again.
        cap->StartCapture();
        EXPECT_TRUE(cap->isCapturing());
        // waitFor counts from the recorder's beginning; without the added count, the frames from
        // before the stop would satisfy it.
        ASSERT_TRUE(rec.waitFor(stopped + 3));
        // Called directly, without the Capturer helper, so that the recorder can be examined after
        // the capturer's end.
        cap->Delete();
        const size_t deleted = rec.frames();
        EXPECT_FALSE(rec.inside);
        // A capture of another capturer runs on; the deleted one sends nothing more.
        // Its recorder outlives it: the capturer's end stops the deliveries.
        Recorder otherRec;
        Capturer other;
        start(other, otherRec, "LEFT", 60);
        ASSERT_TRUE(otherRec.waitFor(3));
        EXPECT_EQ(deleted, rec.frames());
    }
}

TEST_F(OrbentiMonitors, TheLogFileAndTheExclusionThatXLacks)
{
    {
        // The inner scope ends the capturer before the log is read, so that the lines written
        // while it goes down can be checked as well.
        Capturer cap;
        ASSERT_NE(nullptr, cap.c);
        EXPECT_TRUE(cap->Init());
        cap->setCaptureRect({5, 6, 7, 8});
        cap->setExcludedWindow(reinterpret_cast<HWND>(66));
        cap->removeExcludedWindow(reinterpret_cast<HWND>(66));
        cap->StopCapture();
    }
    // The folder holds the one log file and nothing else.
    std::vector<std::string> names;
    // -A lists hidden entries too, so a stray file or link of any name would raise the count.
    if (FILE *p = popen(("ls -A '" + logDir + "'").c_str(), "r")) {
        char line[256];
        while (fgets(line, sizeof line, p)) {
            names.emplace_back(line);
            // Cuts the newline that fgets leaves at the end.
            names.back().pop_back();
        }
        pclose(p);
    }
    ASSERT_EQ(1u, names.size());
    const std::string name = names[0];
    // Matches a name such as "WGC_2024-01-31_09.05.07.log".
    EXPECT_TRUE(std::regex_match(name, std::regex(R"(WGC_\d{4}-\d\d-\d\d_\d\d\.\d\d\.\d\d\.log)")))
        << name;
    struct stat st;
    ASSERT_EQ(0, ::stat((logDir + "/" + name).c_str(), &st));
    // The mask drops the file type bits and leaves the permissions.
    EXPECT_EQ(0644u, st.st_mode & 0777);
    const std::string text = slurp(logDir + "/" + name);
    const char *lines[] = {
        "ScreenCapturerMagnifier::Init::start::bMagInitialized:[0]",
        "[INFO] ScreenCapturerWGCapp::setCaptureRect::[5 : 6 : 7 : 8]",
        "[INFO] ScreenCapturerWGCapp::setExcludedWindow failed  hwnd 66 :error  38",
        "[INFO] ScreenCapturerWGC::StopCapture Start",
        "[INFO] ScreenCapturerWGC::StopCapture End",
        "[INFO] ScreenCapturerMagnifier::reset::end",
    };
    for (const char *l : lines)
        EXPECT_NE(std::string::npos, text.find(l)) << l << "\n" << text;
    // The newlines at both ends pin down a whole line: time, tag and text, with no prefix added by
    // glog.
    EXPECT_TRUE(std::regex_search(
        text,
        std::regex(
            R"(\n\d{4}-\d\d-\d\d_\d\d\.\d\d\.\d\d \[INFO\] ScreenCapturerWGC::StopCapture Start\n)")))
        << text;
}

TEST(OrbentiFactory, NoDisplayNoCapturer)
{
    const char *was = std::getenv("DISPLAY");
    // Copied because setenv may invalidate the pointer from getenv. Afterwards was only tells an
    // unset variable from an empty one, so that the environment is put back as it stood for later
    // tests.
    const std::string saved = was ? was : "";
    setenv("DISPLAY", ":9999", 1);
    EXPECT_EQ(nullptr, CreateScreenCaptureWGCFactory());
    if (was)
        setenv("DISPLAY", saved.c_str(), 1);
    else
        unsetenv("DISPLAY");
}

TEST(OrbentiDir, CreateDirectoryFormatAndReplace)
{
    char tmpl[] = "/tmp/zqdir-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(tmpl));
    const std::string root = tmpl;
    struct stat st;
    // Backslashes count as separators, so this makes both x and x/y.
    EXPECT_EQ(0, ZQdir::createDirectory((root + "\\x\\y\\").c_str()));
    EXPECT_EQ(0, ::stat((root + "/x/y").c_str(), &st));
    EXPECT_EQ(0, ZQdir::createDirectory((root + "/x/y/").c_str())) << "an existing path";
    EXPECT_EQ(0, ZQdir::createDirectory((root + "/a/b").c_str()));
    EXPECT_EQ(0, ::stat((root + "/a").c_str(), &st));
    EXPECT_NE(0, ::stat((root + "/a/b").c_str(), &st)) << "only components a slash follows";
    // A file where a folder must go stops the walk.
    std::ofstream(root + "/file") << "x";
    EXPECT_EQ(-1, ZQdir::createDirectory((root + "/file/n/").c_str()));
    // No slash follows the long name, so it is neither measured nor created and the call succeeds.
    EXPECT_EQ(0, ZQdir::createDirectory((root + "/" + std::string(200, 'q')).c_str()));
    // With the slash the prefix is 17 + 1 + 300 + 1 = 319 bytes, over the limit of 259, and is
    // refused before any mkdir.
    EXPECT_EQ(-1, ZQdir::createDirectory((root + "/" + std::string(300, 'q') + "/").c_str()));
    EXPECT_EQ(-1, ZQdir::createDirectory(nullptr));
    std::system(("rm -rf '" + root + "'").c_str());

    // Zero-filled and read with one byte to spare, since readlink writes no terminator.
    char exe[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", exe, sizeof exe - 1), 0);
    const std::string path = exe;
    EXPECT_EQ(path.substr(0, path.rfind('/')), ZQdir::appDir());

    EXPECT_EQ("a/b/c", ZQdir::format("a\\b\\c"));
    std::string text = "aaaa";
    // The first match at 0 gives "aabaa", and the search goes on at 3, behind the inserted text,
    // where the last "aa" becomes "aab". Searching from 1 would find the inserted letters again.
    EXPECT_EQ("aabaab", ZQdir::StringReplace(text, "aa", "aab"));
    EXPECT_EQ("aabaab", text);
}
