// The camera-capture library: the conversion buffer against libyuv called directly for every
// camera format and odd sizes (bottom-up rows included), and the capture manager over
// scripted synthetic cameras: listing, hot-plug, delivery, pause, close, capture failure
// and PTZ.

#include "platform/videocapture/GalmerinSyntheticCameras.h"
#include "platform/videocapture/I420VideoSample.h"
#include "platform/videocapture/IGalmerinManager.h"
#include "platform/videocapture/RSyntheticVideoSource.h"

#include <libyuv.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

using namespace galmerinmodule;
using Zq::Video::RSyntheticVideoSource;
using Zq::Video::RVideoFormat;

namespace {

// One conversion to try. The height stays positive here, and bottomUp says separately that the
// rows run from the last to the first; each helper turns it into a sign where its callee wants
// one.
struct Case
{
    RVideoFormat format;
    int w, h;
    bool bottomUp;
};

// The packed I420 picture libyuv makes of the same source, with the same plane layout.
std::vector<uint8_t> reference(const Case &c, const std::vector<uint8_t> &src)
{
    const int w = c.w, h = c.h, cw = (w + 1) / 2, ch = (h + 1) / 2;
    std::vector<uint8_t> out(size_t(w) * h + 2 * size_t(cw) * ch);
    uint8_t *y = out.data(), *u = y + size_t(w) * h, *v = u + size_t(cw) * ch;
    // libyuv reads a negative height as a request to flip the source vertically, which is how a
    // bottom-up picture comes out upright.
    const int hh = c.bottomUp ? -h : h;
    switch (c.format) {
    case RVideoFormat::I420:
        libyuv::I420Copy(src.data(), w, src.data() + size_t(w) * h, cw,
                         src.data() + size_t(w) * h + size_t(cw) * ch, cw, y, w, u, cw, v, cw, w,
                         hh);
        break;
    case RVideoFormat::YUY2:
        // A YUY2 row holds whole pixel pairs of 4 bytes, so a width of 3 takes 2 pairs, or 8
        // bytes.
        libyuv::YUY2ToI420(src.data(), 4 * cw, y, w, u, cw, v, cw, w, hh);
        break;
    case RVideoFormat::NV12:
        // With an odd width the two planes differ in row length: for width 3 the Y rows have 3
        // bytes and the UV rows 2 * 2 = 4.
        libyuv::NV12ToI420(src.data(), w, src.data() + size_t(w) * h, 2 * cw, y, w, u, cw, v, cw, w,
                           hh);
        break;
    case RVideoFormat::RGB24:
        libyuv::RGB24ToI420(src.data(), 3 * w, y, w, u, cw, v, cw, w, hh);
        break;
    // ARGB and MJPG have no reference here and would give back a picture of zeros, so a caller
    // must not compare against it.
    default:
        break;
    }
    return out;
}

// The source in the library's layout: NV12 with Y rows of w bytes.
std::vector<uint8_t> source(const Case &c)
{
    // Filled in by pattern with the row length it used, which decides below whether the Y rows
    // need repacking.
    int stride = 0;
    std::vector<uint8_t> p = RSyntheticVideoSource::pattern(c.format, c.w, c.h, 7, &stride);
    // For NV12 of 3x3 the pattern's rows are 4 bytes, 4 * 3 + 4 * 2 = 20 in all, while the sample
    // is given Y rows of 3 bytes, 3 * 3 + 4 * 2 = 17 in all. With an even width both layouts agree
    // and the pattern is used as it is.
    if (c.format == RVideoFormat::NV12 && stride != c.w) {
        const int cw = (c.w + 1) / 2, ch = (c.h + 1) / 2;
        std::vector<uint8_t> packed(size_t(c.w) * c.h + size_t(2 * cw) * ch);
        for (int r = 0; r < c.h; ++r)
            std::copy_n(p.data() + size_t(r) * stride, c.w, packed.data() + size_t(r) * c.w);
        // The UV rows are 2 * cw bytes long in both layouts, so the whole plane moves in one copy
        // and only its start changes.
        std::copy_n(p.data() + size_t(stride) * c.h, size_t(2 * cw) * ch,
                    packed.data() + size_t(c.w) * c.h);
        return packed;
    }
    return p;
}

// Feeds the source to the sample's method for the format and returns that method's result, 0 on
// success. SetVideoSize must have been called with the signed height before, since the I420, YUY2
// and NV12 calls pass no dimensions and take the row order from there. RGB24 passes its own width
// and signed height.
int convert(I420VideoSample &s, const Case &c, const std::vector<uint8_t> &src)
{
    const int cw = (c.w + 1) / 2;
    switch (c.format) {
    case RVideoFormat::I420:
        return s.YUV420ToI420(src.data());
    case RVideoFormat::YUY2:
        return s.YUY2ToI420(src.data(), 4 * cw);
    case RVideoFormat::NV12:
        return s.NV12ToI420(src.data(), c.w, src.data() + size_t(c.w) * c.h, 2 * cw);
    case RVideoFormat::RGB24:
        return s.RGB24ToI420(src.data(), uint32_t(src.size()), c.w, c.bottomUp ? -c.h : c.h);
    case RVideoFormat::MJPG:
        return s.MJPGToI420(src.data(), uint32_t(src.size()));
    default:
        return -1;
    }
}

} // namespace

// Runs 4 formats, 6 sizes and both row orders, 48 conversions, through one sample. Reusing it
// makes each SetVideoSize replace the layout of the size before, so leftovers from a larger
// picture would show up in the comparison.
TEST(I420VideoSample, ConvertsLikeLibyuvForEveryFormatAndOddSizes)
{
    const RVideoFormat formats[] = {RVideoFormat::I420, RVideoFormat::YUY2, RVideoFormat::NV12,
                                    RVideoFormat::RGB24};
    const std::pair<int, int> sizes[] = {{1, 1}, {3, 3}, {5, 2}, {33, 17}, {640, 480}, {641, 361}};
    I420VideoSample sample;
    for (RVideoFormat f : formats)
        for (auto [w, h] : sizes)
            for (bool up : {false, true}) {
                const Case c{f, w, h, up};
                SCOPED_TRACE(std::string(Zq::Video::formatName(f)) + " " + std::to_string(w) + "x" +
                             std::to_string(h) + (up ? " bottom-up" : ""));
                const std::vector<uint8_t> src = source(c);
                // The sign of the height carries the row order, while Height() must report the
                // plain number of rows.
                ASSERT_EQ(sample.SetVideoSize(w, up ? -h : h), 0);
                EXPECT_EQ(sample.Height(), h);
                ASSERT_EQ(sample.Size(), I420VideoSample::I420Size(w, h));
                ASSERT_EQ(convert(sample, c, src), 0);
                const std::vector<uint8_t> want = reference(c, src);
                // Compares every byte of the three planes, so a wrong stride, a missed flip or a
                // shifted plane fails here.
                ASSERT_EQ(std::vector<uint8_t>(sample.Data(), sample.Data() + sample.Size()), want);
                // The planes are where a packed I420 picture with ceil(w/2) chroma has them.
                EXPECT_EQ(sample.Buffer(1) - sample.Buffer(0), w * h);
                // For 33x17 the V plane starts 17 * 9 = 153 bytes after U.
                EXPECT_EQ(sample.Buffer(2) - sample.Buffer(1), ((w + 1) / 2) * ((h + 1) / 2));
            }
}

// Checks JPEG decoding against the source pattern and not against a second decode, so it needs a
// tolerance instead of equality. Frame index 3 must be the same in both pattern calls, because the
// picture changes with the index.
TEST(I420VideoSample, DecodesMjpgOfOddSizes)
{
    I420VideoSample sample;
    for (auto [w, h] : {std::pair{16, 16}, {33, 17}, {641, 361}}) {
        const std::vector<uint8_t> jpeg =
            RSyntheticVideoSource::pattern(RVideoFormat::MJPG, w, h, 3);
        ASSERT_FALSE(jpeg.empty());
        ASSERT_EQ(sample.SetVideoSize(w, h), 0);
        ASSERT_EQ(sample.MJPGToI420(jpeg.data(), uint32_t(jpeg.size())), 0);
        // Lossy: close to the pattern it was made of.
        const std::vector<uint8_t> want = RSyntheticVideoSource::patternI420(w, h, 3);
        long diff = 0;
        // Sums over the first w * h bytes, which are the Y plane; chroma is not part of this
        // average.
        for (int i = 0; i < w * h; ++i)
            diff += std::abs(int(sample.Data()[i]) - int(want[size_t(i)]));
        EXPECT_LT(double(diff) / (w * h), 8.0) << w << "x" << h;
    }
}

// Walks through inputs that must be turned down with a negative result. The order matters: the
// sample has no buffer at first, and from the 32x16 call on each refusal is measured against that
// size.
TEST(I420VideoSample, RefusesWhatDoesNotFit)
{
    I420VideoSample sample;
    EXPECT_EQ(sample.SetVideoSize(0, 10), -1);
    EXPECT_EQ(sample.Data(), nullptr);
    EXPECT_LT(sample.YUV420ToI420(nullptr), 0);
    ASSERT_EQ(sample.SetVideoSize(32, 16), 0);
    const std::vector<uint8_t> jpeg = RSyntheticVideoSource::pattern(RVideoFormat::MJPG, 16, 16, 0);
    EXPECT_LT(sample.MJPGToI420(jpeg.data(), uint32_t(jpeg.size())), 0); // another size
    EXPECT_LT(sample.MJPGToI420(jpeg.data(), 10), 0);                    // cut short
    // Holds 15 rows of 32 pixels, 1440 bytes, where 16 rows need 1536, so the stated length is one
    // row short.
    std::vector<uint8_t> rgb(32 * 3 * 15);
    EXPECT_LT(sample.RGB24ToI420(rgb.data(), uint32_t(rgb.size()), 32, 16), 0);
    // A YUY2 row of 32 pixels takes 64 bytes. The buffer would be long enough for 16 such rows,
    // which leaves the stride of 10 as the reason for the refusal.
    EXPECT_LT(sample.YUY2ToI420(rgb.data(), 10), 0); // stride below the row
    // The planes are numbered 0 to 2, so 3 is the first index past them.
    EXPECT_EQ(sample.Buffer(3), nullptr);
    EXPECT_EQ(sample.SetVideoSize(20000, 2), -1);
    EXPECT_EQ(sample.SetVideoSize(2, INT32_MIN), -1); // no std::abs of the most negative int
    // Together with the next line this pins the height limit: 16384 rows are accepted and 16385
    // are not, with the sign ignored.
    EXPECT_EQ(sample.SetVideoSize(2, -16385), -1);
    EXPECT_EQ(sample.SetVideoSize(2, -16384), 0);
    // The sum needs 64 bits at each step. The chroma width is (2147483647 + 1) / 2 = 1073741824,
    // where the addition alone would overflow an int, and the total is 4294967295.
    EXPECT_EQ(I420VideoSample::I420Size(INT32_MAX, 1), int64_t(INT32_MAX) + 2 * (int64_t(1) << 30));
}

namespace {

// Counts deliveries that arrive on a capture thread while the test thread waits. The mutex guards
// the counters, and the condition variable wakes waitFrames after each frame. Tests read last and
// lastLength without the lock, so they must do that after the camera was closed.
class Sink : public IGalmerinSink
{
public:
    void OnCapturedFrame(const GalmerinCapturedFrame &f) override
    {
        std::lock_guard<std::mutex> g(m);
        // A frame that comes after the test called close() is counted apart, which is what
        // lateFrames() reports.
        if (closed)
            ++late;
        ++frames;
        last = f;
        lastLength = f.length;
        cv.notify_all();
    }
    // Waits until n frames have arrived since the sink was made; the count is never reset. The
    // ten-second limit turns a camera that delivers nothing into a failed assertion instead of a
    // hang.
    bool waitFrames(int n)
    {
        std::unique_lock<std::mutex> l(m);
        return cv.wait_for(l, std::chrono::seconds(10), [&] { return frames >= n; });
    }
    int count()
    {
        std::lock_guard<std::mutex> g(m);
        return frames;
    }
    // Stops nothing by itself. It marks the moment from which a delivery is wrong, so call it
    // after the manager's close has returned.
    void close()
    {
        std::lock_guard<std::mutex> g(m);
        closed = true;
    }
    int lateFrames()
    {
        std::lock_guard<std::mutex> g(m);
        return late;
    }
    std::mutex m;
    std::condition_variable cv;
    bool closed = false;
    int late = 0;
    int frames = 0;
    GalmerinCapturedFrame last;
    uint32_t lastLength = 0;
};

// Records the ids of failed cameras. OnCaptureError is called on a capture thread, so errors is
// guarded by the mutex until the camera is closed.
class Observer : public IGalmerinObserver
{
public:
    void OnCaptureError(const std::string &id) override
    {
        std::lock_guard<std::mutex> g(m);
        errors.push_back(id);
        cv.notify_all();
    }
    bool waitError()
    {
        std::unique_lock<std::mutex> l(m);
        return cv.wait_for(l, std::chrono::seconds(10), [&] { return !errors.empty(); });
    }
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::string> errors;
};

// Gives each test a new manager over a known set of cameras. The synthetic cameras are reached
// through static functions and their state outlives a manager, so it is reset both before and
// after a test.
class GalmerinManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GalmerinSyntheticCameras::reset();
        GalmerinSyntheticCameras::setDeviceDirectory("");
        GalmerinProfile p;
        p.observer = &observer;
        // The factory returns a bare pointer and the unique_ptr takes ownership. The profile holds
        // a pointer to the observer, so the observer must outlive the manager.
        manager.reset(GalmerinFactory::CreateGalmerinManager(p, true, "/tmp"));
        ASSERT_TRUE(manager);
    }
    void TearDown() override
    {
        // The manager goes first, while the observer it may still call and the camera script are
        // both in place.
        manager.reset();
        GalmerinSyntheticCameras::reset();
    }
    Observer observer;
    std::unique_ptr<IGalmerinManager> manager;
};

} // namespace

TEST_F(GalmerinManagerTest, WithoutCamerasListsOneSyntheticCamera)
{
    // The leftover entry in names shows that Enumerate replaces the contents of its vectors and
    // does not append to them.
    std::vector<std::string> names{"stale"}, ids;
    ASSERT_EQ(manager->Enumerate(names, ids), 0);
    ASSERT_EQ(ids, std::vector<std::string>{"synthetic:pattern"});
    EXPECT_EQ(names, std::vector<std::string>{"Synthetic camera"});
}

TEST_F(GalmerinManagerTest, ScriptedCamerasPlugAndPull)
{
    GalmerinSyntheticCameras::set({{"cam-a", "A", RVideoFormat::NV12, false}});
    std::vector<std::string> names, ids;
    manager->Enumerate(names, ids);
    EXPECT_EQ(ids, std::vector<std::string>{"cam-a"});
    // Each set call replaces the whole list, so a camera that stays plugged in has to be named
    // again.
    GalmerinSyntheticCameras::set(
        {{"cam-a", "A", RVideoFormat::NV12, false}, {"cam-b", "B", RVideoFormat::MJPG, false}});
    manager->Enumerate(names, ids);
    EXPECT_EQ(ids, (std::vector<std::string>{"cam-a", "cam-b"}));
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
    // An empty script means no cameras at all. The pattern camera listed when nothing was scripted
    // does not come back.
    GalmerinSyntheticCameras::set({});
    EXPECT_EQ(manager->DeviceCount(), 0);
}

// Opens, runs and closes the same camera id once per format. The arrays formats, codes and want
// run in parallel, so a new format needs an entry at the same index in each, and the loop's bound
// raised.
TEST_F(GalmerinManagerTest, DeliversEachFormatPackedUntilClosed)
{
    const RVideoFormat formats[] = {RVideoFormat::I420, RVideoFormat::YUY2, RVideoFormat::NV12,
                                    RVideoFormat::MJPG, RVideoFormat::RGB24};
    const int codes[] = {kGalmerinI420, kGalmerinYUY2, kGalmerinNV12, kGalmerinMJPG,
                         kGalmerinRGB24};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(Zq::Video::formatName(formats[i]));
        GalmerinSyntheticCameras::set({{"cam", "C", formats[i], false}});
        Sink sink;
        GalmerinCapability cap{33, 17, 60.f, 0};
        ASSERT_EQ(manager->Open("cam", cap, &sink), 0);
        EXPECT_EQ(manager->Open("cam", cap, &sink), -1); // opened already
        ASSERT_EQ(manager->Start("cam"), 0);
        ASSERT_TRUE(sink.waitFrames(2));
        // The close has to return before sink.close() marks the end, or a frame still under way
        // would be counted as late.
        ASSERT_EQ(manager->CloseGalmerin("cam"), 0);
        sink.close();
        EXPECT_EQ(sink.last.format, codes[i]);
        EXPECT_EQ(sink.last.width, 33);
        EXPECT_EQ(sink.last.height, 17);
        // At 33x17 the chroma is 17x9, which makes I420 and NV12 561 + 306 = 867 bytes, YUY2 rows
        // of 17 pairs 1156 and RGB24 1683. A JPEG's length varies with its content, so its 0 in
        // the table is not compared.
        if (formats[i] != RVideoFormat::MJPG) {
            // Odd widths: rows packed as the format table says, not the source's padding.
            const uint32_t want[] = {33 * 17 + 2 * 17 * 9, 4 * 17 * 17, 33 * 17 + 34 * 9, 0,
                                     3 * 33 * 17};
            EXPECT_EQ(sink.lastLength, want[i]);
        }
        EXPECT_FALSE(manager->IsOpened("cam"));
        // Nothing after the close returned (the sink is gone right after it, so a late call
        // would also be a use after free under AddressSanitizer).
        EXPECT_EQ(sink.lateFrames(), 0);
    }
}

TEST_F(GalmerinManagerTest, BottomUpCamerasGiveNegativeHeights)
{
    GalmerinSyntheticCameras::set({{"cam", "C", RVideoFormat::RGB24, true}});
    Sink sink;
    ASSERT_EQ(manager->Open("cam", {16, 8, 30.f, 0}, &sink), 0);
    ASSERT_EQ(manager->Start("cam"), 0);
    ASSERT_TRUE(sink.waitFrames(1));
    manager->CloseGalmerin("cam");
    // The frame passes on the camera's row order as the sign of the height: 8 rows, last one
    // first.
    EXPECT_EQ(sink.last.height, -8);
}

// The calls report a refusal as -1. A missing sink and a zero width are tried on a camera that
// does exist, so the unknown id can't be the reason there.
TEST_F(GalmerinManagerTest, RefusesUnknownDevicesAndMissingSinks)
{
    Sink sink;
    EXPECT_EQ(manager->Open("nothing", {16, 16, 30.f, 0}, &sink), -1);
    EXPECT_EQ(manager->Open("synthetic:pattern", {16, 16, 30.f, 0}, nullptr), -1);
    EXPECT_EQ(manager->Open("synthetic:pattern", {0, 16, 30.f, 0}, &sink), -1);
    EXPECT_EQ(manager->Start("nothing"), -1);
    EXPECT_EQ(manager->Pause("nothing"), -1);
    EXPECT_EQ(manager->CloseGalmerin("nothing"), -1);
    GalmerinCurrentCapability cap;
    EXPECT_EQ(manager->GetCurrentCapability("nothing", cap), -1);
}

TEST_F(GalmerinManagerTest, PauseStopsDeliveryAndResumeRestartsIt)
{
    Sink sink;
    ASSERT_EQ(manager->Open("synthetic:pattern", {32, 16, 100.f, 0}, &sink), 0);
    ASSERT_EQ(manager->Start("synthetic:pattern"), 0);
    ASSERT_TRUE(sink.waitFrames(1));
    ASSERT_EQ(manager->Pause("synthetic:pattern"), 0);
    // A frame being delivered when the pause came may still arrive; none after it, while the
    // camera goes on capturing.
    const int paused = sink.count() + 1;
    // Read after Pause returned, so the four further captures awaited below all happen during the
    // pause.
    const int64_t captured = GalmerinSyntheticCameras::framesCaptured("synthetic:pattern");
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits on the camera's own counter and not for a fixed time. At 100 frames a second four
    // captures take about 40 ms, and the deadline only matters when capturing has stopped.
    while (GalmerinSyntheticCameras::framesCaptured("synthetic:pattern") < captured + 4 &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_GE(GalmerinSyntheticCameras::framesCaptured("synthetic:pattern"), captured + 4);
    EXPECT_LE(sink.count(), paused);
    ASSERT_EQ(manager->Resume("synthetic:pattern"), 0);
    // One more than the pause allowed: with 3 frames counted at the pause, paused is 4 and the
    // fifth can only come from after Resume.
    ASSERT_TRUE(sink.waitFrames(paused + 1));
    GalmerinCurrentCapability cap;
    ASSERT_EQ(manager->GetCurrentCapability("synthetic:pattern", cap), 0);
    EXPECT_EQ(cap.width, 32);
    EXPECT_EQ(cap.height, 16);
    EXPECT_FLOAT_EQ(cap.frameRate, 100.f);
}

TEST_F(GalmerinManagerTest, ACaptureFailureReachesTheObserverOnce)
{
    Sink sink;
    ASSERT_EQ(manager->Open("synthetic:pattern", {16, 16, 100.f, 0}, &sink), 0);
    ASSERT_EQ(manager->Start("synthetic:pattern"), 0);
    ASSERT_TRUE(sink.waitFrames(1));
    GalmerinSyntheticCameras::failCapture("synthetic:pattern");
    ASSERT_TRUE(observer.waitError());
    // Closing ends the capture, so errors can be read below without its mutex and a second report
    // would already be in it.
    manager->CloseGalmerin("synthetic:pattern");
    EXPECT_EQ(observer.errors, std::vector<std::string>{"synthetic:pattern"});
}

// The camera is never opened here: support queries and commands work by device id alone.
TEST_F(GalmerinManagerTest, PtzGoesToTheCameraAndUnknownDevicesRefuse)
{
    EXPECT_TRUE(manager->IsPanSupported("synthetic:pattern"));
    EXPECT_TRUE(manager->IsZoomSupported("synthetic:pattern"));
    EXPECT_FALSE(manager->IsTiltSupported("nothing"));
    GalmerinPtzCommand c;
    c.command = 9;
    c.direction = 1;
    EXPECT_EQ(manager->PtzControl("synthetic:pattern", c), 0);
    EXPECT_EQ(manager->PtzControl("nothing", c), -1);
    // The camera keeps the commands it received. A size of 1 shows that the one for the unknown id
    // did not end up here.
    const auto sent = GalmerinSyntheticCameras::ptzCommands("synthetic:pattern");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, 9);
    EXPECT_EQ(sent[0].direction, 1);
}

TEST_F(GalmerinManagerTest, DestroyingTheManagerClosesOpenDevices)
{
    // Held by pointer so that the test can free the sink itself while the test is still running.
    auto sink = std::make_unique<Sink>();
    ASSERT_EQ(manager->Open("synthetic:pattern", {16, 16, 100.f, 0}, sink.get()), 0);
    ASSERT_EQ(manager->Start("synthetic:pattern"), 0);
    ASSERT_TRUE(sink->waitFrames(1));
    // No CloseGalmerin came before: the manager's destructor has to end the delivery by itself.
    manager.reset();
    sink->close();
    EXPECT_EQ(sink->lateFrames(), 0);
    // A capture thread still running would now call a freed sink.
    sink.reset();
}

// The observer's natural answer to a failure is to close the camera, and it is called on that
// camera's own capture thread: the close must neither wait for that thread nor leave it running
// into a freed device.
TEST_F(GalmerinManagerTest, TheObserverMayCloseTheFailedCameraOnItsCaptureThread)
{
    // Closes the failed camera from inside the error callback and keeps what the manager answered
    // for the test thread.
    class Closer : public IGalmerinObserver
    {
    public:
        IGalmerinManager *manager = nullptr;
        void OnCaptureError(const std::string &id) override
        {
            // Both manager calls are made before the mutex is taken, so the lock covers no more
            // than handing over the results.
            const int closed = manager->CloseGalmerin(id);
            const bool opened = manager->IsOpened(id);
            std::lock_guard<std::mutex> g(m);
            result = closed;
            stillOpen = opened;
            done = true;
            cv.notify_all();
        }
        bool wait()
        {
            std::unique_lock<std::mutex> l(m);
            return cv.wait_for(l, std::chrono::seconds(10), [&] { return done; });
        }
        std::mutex m;
        std::condition_variable cv;
        bool done = false, stillOpen = true;
        int result = -1;
    };
    Closer closer;
    GalmerinProfile p;
    p.observer = &closer;
    std::unique_ptr<IGalmerinManager> own(GalmerinFactory::CreateGalmerinManager(p, true, ""));
    // The two point at each other: the profile needs the observer before the manager exists, so
    // the way back is filled in afterwards, before a camera is opened. closer is declared first
    // and therefore destroyed after own.
    closer.manager = own.get();
    auto sink = std::make_unique<Sink>();
    // The second round shows that a camera closed on its own capture thread can be opened, started
    // and failed again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Needs no lock: the last callback has released the mutex by the time wait() returned, and
        // the next capture has not started. The other results may stay, as they are overwritten
        // before done is set.
        closer.done = false;
        ASSERT_EQ(own->Open("synthetic:pattern", {16, 16, 100.f, 0}, sink.get()), 0);
        ASSERT_EQ(own->Start("synthetic:pattern"), 0);
        ASSERT_TRUE(sink->waitFrames(1));
        GalmerinSyntheticCameras::failCapture("synthetic:pattern");
        ASSERT_TRUE(closer.wait());
        EXPECT_EQ(closer.result, 0);
        EXPECT_FALSE(closer.stillOpen);
        EXPECT_FALSE(own->IsOpened("synthetic:pattern"));
    }
    // Destroys the manager while the sink still exists; a capture thread that outlived it would
    // then show up as a late frame.
    own.reset();
    sink->close();
    EXPECT_EQ(sink->lateFrames(), 0);
}
