// The camera sink: conversions of every camera format and odd sizes against libyuv called
// directly, the I420 length the engine is handed, mirroring (twice is the identity), which
// consumer sees which orientation, preview-only and muted sinks, malformed frames, the capture
// observer, and delivery while the SDK user's thread switches the sink.

#include "platform/videocapture/GalmerinSyntheticCameras.h"
#include "platform/videocapture/RSyntheticVideoSource.h"
#include "rtcengine/managers/ZQVideSteamCallback.h"
#include "rtcenginesdk/MyVideoCaptureObserver.h"
#include "rtcenginesdk/MyVideoCaptureSink.h"
#include "rtcenginesdk/ZQCaptureSinkTarget.h"
#include "rtcenginesdk/ZQVideoRenderCallback.h"

#include <libyuv.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

using namespace VimoroRtc;
using galmerinmodule::GalmerinCapturedFrame;
using Zq::Video::RSyntheticVideoSource;
using Zq::Video::RVideoFormat;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes planesOf(const ZQMediaData &d, int w, int h)
{
    const int cw = (w + 1) / 2, ch = (h + 1) / 2;
    Bytes out(d.y, d.y + size_t(w) * h);
    out.insert(out.end(), d.u, d.u + size_t(cw) * ch);
    out.insert(out.end(), d.v, d.v + size_t(cw) * ch);
    return out;
}

struct Target : ZQCaptureSinkTarget
{
    bool hasEngineVideoStream() override { return engine; }
    int putEngineVideoData(int32_t id, const uint8_t *data, int32_t length,
                           ZQMediaFormat *f) override
    {
        std::lock_guard<std::mutex> g(m);
        ++sent;
        lastId = id;
        lastLength = length;
        lastFormat = *f;
        lastData = data;
        lastFrame.assign(data, data + length);
        return 0;
    }
    ZQVideSteamCallback *sdkStreamCallback() override { return callback; }
    int32_t findStreamByDevice(const std::string &id) override
    {
        auto it = bound.find(id);
        return it == bound.end() ? -1 : it->second;
    }
    uint64_t localUserId() override { return 5001; }

    bool engine = true;
    ZQVideSteamCallback *callback = nullptr;
    std::map<std::string, int> bound;
    std::mutex m;
    int sent = 0;
    int lastId = -100, lastLength = 0;
    ZQMediaFormat lastFormat;
    const uint8_t *lastData = nullptr;
    Bytes lastFrame;
};

struct StreamCallback : ZQVideSteamCallback
{
    void onUserVideoStream(uint64_t user, int32_t id, ZQMediaData d, ZQMediaFormat &f) override
    {
        ++frames;
        lastUser = user;
        lastId = id;
        lastKind = f.kind;
        last = planesOf(d, f.width, f.height);
    }
    void onVideoStreamErrorConfirm(int32_t id, ZQVideoError e) override
    {
        errors.push_back({id, int(e)});
    }
    int frames = 0;
    uint64_t lastUser = 0;
    int lastId = -100, lastKind = 0;
    Bytes last;
    std::vector<std::pair<int, int>> errors;
};

struct Render : ZQVideoRenderCallback
{
    void onVideoFrame(ZQMediaData d, ZQMediaFormat *f) override
    {
        ++frames;
        lastY = d.y;
        kind = f->kind;
        width = f->width;
        height = f->height;
        last = planesOf(d, f->width, f->height);
    }
    std::atomic<int> frames{0};
    int kind = 0, width = 0, height = 0;
    const uint8_t *lastY = nullptr;
    Bytes last;
};

struct Frame
{
    Bytes data;
    GalmerinCapturedFrame view;
};

// A captured frame in the library's layout, and libyuv's I420 of it.
Frame captured(RVideoFormat f, int w, int h, bool bottomUp = false)
{
    Frame out;
    int stride = 0;
    out.data = RSyntheticVideoSource::pattern(f, w, h, 5, &stride);
    const int cw = (w + 1) / 2, ch = (h + 1) / 2;
    if (f == RVideoFormat::NV12 && stride != w) { // Y rows of w bytes
        Bytes packed(size_t(w) * h + size_t(2 * cw) * ch);
        for (int r = 0; r < h; ++r)
            std::copy_n(out.data.data() + size_t(r) * stride, w, packed.data() + size_t(r) * w);
        std::copy_n(out.data.data() + size_t(stride) * h, size_t(2 * cw) * ch,
                    packed.data() + size_t(w) * h);
        out.data = packed;
    }
    const int codes[] = {0, 2, 1, 3, -1, 4};
    out.view.data = out.data.data();
    out.view.length = uint32_t(out.data.size());
    out.view.width = w;
    out.view.height = bottomUp ? -h : h;
    out.view.format = codes[int(f)];
    return out;
}

Bytes libyuvI420(const Frame &fr)
{
    const int w = fr.view.width, h = std::abs(fr.view.height), hh = fr.view.height;
    const int cw = (w + 1) / 2, ch = (h + 1) / 2;
    Bytes out(size_t(w) * h + 2 * size_t(cw) * ch);
    uint8_t *y = out.data(), *u = y + size_t(w) * h, *v = u + size_t(cw) * ch;
    const uint8_t *s = fr.data.data();
    switch (fr.view.format) {
    case 0:
        libyuv::I420Copy(s, w, s + size_t(w) * h, cw, s + size_t(w) * h + size_t(cw) * ch, cw, y, w,
                         u, cw, v, cw, w, hh);
        break;
    case 1:
        libyuv::YUY2ToI420(s, 4 * cw, y, w, u, cw, v, cw, w, hh);
        break;
    case 2:
        libyuv::NV12ToI420(s, w, s + size_t(w) * h, 2 * cw, y, w, u, cw, v, cw, w, hh);
        break;
    case 4:
        libyuv::RGB24ToI420(s, 3 * w, y, w, u, cw, v, cw, w, hh);
        break;
    }
    return out;
}

Bytes mirrored(Bytes b, int w, int h)
{
    mirrorI420Frame(b.data(), w, h);
    return b;
}

class SinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        target.callback = &streams;
        sink = std::make_unique<MyVideoCaptureSink>(3, &target);
        sink->setStream(&streamRender, true);
        sink->setPreview(&previewRender, true);
    }
    void setLocalMirror(bool on)
    {
        ZQLocalRenderOptions o;
        o.localMirror = on;
        ASSERT_TRUE(sink->setLocalRenderOptions(&o, sizeof o));
    }
    Target target;
    StreamCallback streams;
    Render streamRender, previewRender;
    std::unique_ptr<MyVideoCaptureSink> sink;
};

} // namespace

TEST_F(SinkTest, EveryFormatAndOddSizeReachesTheEngineAsLibyuvConvertsIt)
{
    const RVideoFormat formats[] = {RVideoFormat::I420, RVideoFormat::YUY2, RVideoFormat::NV12,
                                    RVideoFormat::RGB24};
    const std::pair<int, int> sizes[] = {{1, 1}, {3, 5}, {33, 17}, {640, 360}, {641, 361}};
    for (RVideoFormat f : formats)
        for (auto [w, h] : sizes)
            for (bool up : {false, true}) {
                SCOPED_TRACE(std::string(Zq::Video::formatName(f)) + " " + std::to_string(w) + "x" +
                             std::to_string(h) + (up ? " bottom-up" : ""));
                const Frame fr = captured(f, w, h, up);
                sink->OnCapturedFrame(fr.view);
                const Bytes want = libyuvI420(fr);
                ASSERT_EQ(target.lastFrame, want);
                // The I420 size with (w+1)/2 chroma, whatever the captured length was.
                EXPECT_EQ(target.lastLength, w * h + 2 * ((w + 1) / 2) * ((h + 1) / 2));
                EXPECT_EQ(target.lastId, 3);
                EXPECT_EQ(target.lastFormat.kind, kZQMediaCamera);
                EXPECT_EQ(target.lastFormat.width, w);
                EXPECT_EQ(target.lastFormat.height, h); // positive for bottom-up frames
                EXPECT_EQ(streams.last, want);
                EXPECT_EQ(streams.lastKind, kZQMediaLocalPicture);
                EXPECT_EQ(streams.lastUser, 5001u);
                EXPECT_EQ(streamRender.last, want);
                EXPECT_EQ(previewRender.last, want);
                EXPECT_EQ(previewRender.kind, kZQMediaLocalPicture);
                EXPECT_EQ(previewRender.height, h);
            }
}

// An upright I420 frame that nobody mirrors is handed on as it came, without the sink's own
// copy; a frame to be turned upright or mirrored, and every other format, goes through the
// sink's buffer. Whichever way, the consumers see the same picture and the captured bytes
// stay as they were.
TEST_F(SinkTest, AnUprightUnmirroredI420FrameIsHandedOnWithoutACopy)
{
    struct Case
    {
        const char *name;
        RVideoFormat format;
        bool bottomUp, sendMirror, localMirror, passedOn;
    } cases[] = {
        {"upright I420", RVideoFormat::I420, false, false, false, true},
        {"bottom-up I420", RVideoFormat::I420, true, false, false, false},
        {"I420 mirrored for the peers", RVideoFormat::I420, false, true, false, false},
        {"I420 mirrored locally", RVideoFormat::I420, false, false, true, false},
        {"YUY2", RVideoFormat::YUY2, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sink->setSendMirror(c.sendMirror);
        setLocalMirror(c.localMirror);
        const Frame fr = captured(c.format, 33, 17, c.bottomUp);
        const Bytes before = fr.data;
        sink->OnCapturedFrame(fr.view);
        EXPECT_EQ(target.lastData == fr.view.data, c.passedOn);
        EXPECT_EQ(streamRender.lastY == fr.view.data, c.passedOn);
        EXPECT_EQ(previewRender.lastY == fr.view.data, c.passedOn);
        const Bytes upright = libyuvI420(fr);
        EXPECT_EQ(target.lastFrame, c.sendMirror ? mirrored(upright, 33, 17) : upright);
        EXPECT_EQ(previewRender.last, c.localMirror ? mirrored(upright, 33, 17) : upright);
        EXPECT_EQ(fr.data, before);
    }
}

TEST_F(SinkTest, MjpgIsDecodedAndHandedOverAtItsI420Size)
{
    Frame fr = captured(RVideoFormat::MJPG, 64, 48);
    sink->OnCapturedFrame(fr.view);
    ASSERT_EQ(target.sent, 1);
    EXPECT_EQ(target.lastLength, 64 * 48 * 3 / 2);
    EXPECT_NE(int(fr.view.length), target.lastLength);
}

TEST(MirrorI420Frame, TwiceIsTheIdentityAndOnceIsLibyuvsMirror)
{
    for (auto [w, h] : {std::pair{1, 1}, {2, 2}, {3, 3}, {5, 2}, {33, 17}, {640, 480}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const Bytes src = RSyntheticVideoSource::patternI420(w, h, 11);
        const int cw = (w + 1) / 2, ch = (h + 1) / 2;
        Bytes want(src.size());
        const uint8_t *s = src.data();
        libyuv::I420Mirror(s, w, s + w * h, cw, s + w * h + cw * ch, cw, want.data(), w,
                           want.data() + w * h, cw, want.data() + w * h + cw * ch, cw, w, h);
        const Bytes once = mirrored(src, w, h);
        EXPECT_EQ(once, want);
        EXPECT_EQ(mirrored(once, w, h), src);
    }
}

TEST_F(SinkTest, SendMirrorFlipsOnlyWhatTheEngineGets)
{
    sink->setSendMirror(true);
    const Frame fr = captured(RVideoFormat::YUY2, 33, 17);
    sink->OnCapturedFrame(fr.view);
    const Bytes upright = libyuvI420(fr);
    EXPECT_EQ(target.lastFrame, mirrored(upright, 33, 17));
    EXPECT_EQ(streams.last, upright);
    EXPECT_EQ(streamRender.last, upright);
    EXPECT_EQ(previewRender.last, upright);
}

TEST_F(SinkTest, LocalMirrorGoesWithTheStreamCallback)
{
    setLocalMirror(true);
    const Frame fr = captured(RVideoFormat::I420, 33, 17);
    sink->OnCapturedFrame(fr.view);
    const Bytes upright = libyuvI420(fr);
    EXPECT_EQ(target.lastFrame, upright);
    EXPECT_EQ(streams.last, mirrored(upright, 33, 17));
    // The renders get the buffer as the stream callback left it.
    EXPECT_EQ(previewRender.last, mirrored(upright, 33, 17));

    // Without the SDK stream callback nothing mirrors the local picture.
    target.callback = nullptr;
    sink->OnCapturedFrame(fr.view);
    EXPECT_EQ(previewRender.last, upright);
}

TEST_F(SinkTest, APreviewOnlySinkReportsStreamMinusOneAndNeverCallsTheEngine)
{
    MyVideoCaptureSink preview(-1, &target);
    preview.setPreview(&previewRender, true);
    preview.OnCapturedFrame(captured(RVideoFormat::NV12, 16, 8).view);
    EXPECT_EQ(target.sent, 0);
    EXPECT_EQ(streams.frames, 1);
    EXPECT_EQ(streams.lastId, -1);
    EXPECT_EQ(previewRender.frames, 1);
}

TEST_F(SinkTest, BoundWithoutSourceIdSendsStreamZeroAndMutedSendsNothing)
{
    sink->setSourceId(-1);
    sink->OnCapturedFrame(captured(RVideoFormat::I420, 16, 8).view);
    EXPECT_EQ(target.lastId, 0);
    sink->setStreamMuted(true);
    sink->OnCapturedFrame(captured(RVideoFormat::I420, 16, 8).view);
    EXPECT_EQ(target.sent, 1);
    EXPECT_EQ(previewRender.frames, 2);
}

TEST_F(SinkTest, WithoutTheEngineStreamManagerOnlyTheRendersAreCalled)
{
    target.engine = false;
    sink->OnCapturedFrame(captured(RVideoFormat::I420, 16, 8).view);
    EXPECT_EQ(target.sent, 0);
    EXPECT_EQ(streams.frames, 0);
    EXPECT_EQ(streamRender.frames, 1);
    EXPECT_EQ(previewRender.frames, 1);
}

TEST_F(SinkTest, UnknownFormatsShortFramesAndClosedSinksReachNobody)
{
    Frame fr = captured(RVideoFormat::I420, 16, 8);
    struct Bad
    {
        const char *what;
        std::function<void(GalmerinCapturedFrame &)> spoil;
    };
    const Bad bad[] = {
        {"format 5", [](GalmerinCapturedFrame &f) { f.format = 5; }},
        {"one byte short", [](GalmerinCapturedFrame &f) { f.length -= 1; }},
        {"no data", [](GalmerinCapturedFrame &f) { f.data = nullptr; }},
        {"zero width", [](GalmerinCapturedFrame &f) { f.width = 0; }},
        {"taller than the data", [](GalmerinCapturedFrame &f) { f.height = 9; }},
        {"taller than the data, bottom-up", [](GalmerinCapturedFrame &f) { f.height = -9; }},
        // Sides a device may report: the arithmetic must not overflow before they are refused.
        {"widest int", [](GalmerinCapturedFrame &f) { f.width = INT32_MAX; }},
        {"most negative height", [](GalmerinCapturedFrame &f) { f.height = INT32_MIN; }},
        {"negative width", [](GalmerinCapturedFrame &f) { f.width = -16; }},
    };
    for (const Bad &b : bad) {
        SCOPED_TRACE(b.what);
        GalmerinCapturedFrame f = fr.view;
        b.spoil(f);
        sink->OnCapturedFrame(f);
    }
    Frame jpeg = captured(RVideoFormat::MJPG, 16, 8);
    jpeg.view.length = 20;
    sink->OnCapturedFrame(jpeg.view);
    sink->setEngineSdk(nullptr);
    sink->OnCapturedFrame(fr.view);
    EXPECT_EQ(target.sent, 0);
    EXPECT_EQ(streams.frames, 0);
    EXPECT_EQ(previewRender.frames, 0);
}

TEST(CaptureObserver, ReportsTheLowestStreamBoundToTheDevice)
{
    Target target;
    StreamCallback streams;
    target.callback = &streams;
    target.bound["cam"] = 2;
    MyVideoCaptureObserver observer(&target);
    observer.OnCaptureError("cam");
    observer.OnCaptureError("other");
    EXPECT_EQ(streams.errors, (std::vector<std::pair<int, int>>{{2, 1}}));
    observer.setEngineSdk(nullptr);
    observer.OnCaptureError("cam");
    EXPECT_EQ(streams.errors.size(), 1u);
}

// Frames from a capturing camera while the SDK user's thread binds and unbinds the renders:
// once setStream(null) has returned, the old render is never called again.
TEST(CaptureSinkThreads, ARenderTakenAwayIsNeverCalledAgain)
{
    galmerinmodule::GalmerinSyntheticCameras::reset();
    galmerinmodule::GalmerinSyntheticCameras::setDeviceDirectory("");
    Target target;
    StreamCallback streams;
    target.callback = nullptr;
    MyVideoCaptureSink sink(1, &target);
    std::unique_ptr<galmerinmodule::IGalmerinManager> capture(
        galmerinmodule::GalmerinFactory::CreateGalmerinManager({3, nullptr}, true, ""));
    ASSERT_EQ(capture->Open("synthetic:pattern", {64, 36, 200.f, 0}, &sink), 0);
    ASSERT_EQ(capture->Start("synthetic:pattern"), 0);
    for (int round = 0; round < 20; ++round) {
        auto render = std::make_unique<Render>();
        sink.setStream(render.get(), true);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (render->frames == 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        ASSERT_GT(render->frames.load(), 0);
        sink.setStream(nullptr, false);
        sink.setSendMirror(round % 2 == 0);
        render.reset(); // a late call would be a use after free
    }
    ASSERT_EQ(capture->CloseGalmerin("synthetic:pattern"), 0);
    EXPECT_GT(target.sent, 0);
}
