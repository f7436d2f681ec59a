// A 1080p I420 camera frame from the camera sink to the render channel's
// picture, as the meeting program wires it: the camera sink passes the
// captured frame on, sends it into the conference through the engine's
// video-stream manager to the media SDK stand-in, and hands it as the local
// picture to the SDK's video-stream callback, which the RTC library passes on
// to the meeting's stream callback; that hands it to the render presenter,
// which routes it to the render adapter of the window's video area, whose
// channel copies it for the paint. One frame is in flight at a time: the next
// is captured once the channel holds the last.
//
// Against it, in the same run: a plain copy of the frame's three planes.
// Goal: at most 1.2 times the copy. Each figure is the median of repetitions
// run interleaved with the reference's (InterleavedRuns.h), and the calling
// thread's CPU time is printed beside: the whole path runs on that thread. The conference runs
// without a talk: the stand-in keeps no copy of a camera frame nobody receives (it shows the own
// preview only of the pictures it captured itself), so the channel's copy,
// kept because the paint runs later on the window's thread, is the one copy
// on the way. In a running talk the stand-in keeps one more, to send.
//
// Left out, because they copy nothing and need a whole meeting: the SDK
// object between the sink and the engine (its putEngineVideoData is the
// manager's putData, its stream callback the manager's) and the RTC
// library's forwarding between the engine's stream callback and the
// meeting's (a signal hub and the facade, which pass the planes on).
#include "bench/InterleavedRuns.h"
#include "meetingui/meetingcore/RRazUvodaStreamCallBack.h"
#include "meetingui/presenters/RMeetingLayoutSource.h"
#include "meetingui/presenters/RRenderBusiness.h"
#include "platform/webrtckit/tsk_debug.h"
#include "render/RI420VideoFrame.h"
#include "render/ROpenglRenderWidget_570.h"
#include "render/RRazUvodaRender.h"
#include "rtcengine/managers/ZQEngineImp.h"
#include "rtcengine/managers/ZQVideSteamCallback.h"
#include "rtcengine/managers/ZQVideoStreamManagerImp.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcenginesdk/MyVideoCaptureSink.h"
#include "rtcenginesdk/ZQCaptureSinkTarget.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using namespace VimoroRtc;
using namespace Zq::RDaveVOPresenter;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr std::size_t kLuma = std::size_t(kWidth) * kHeight;
constexpr std::size_t kChroma = kLuma / 4;
constexpr std::size_t kFrameBytes = kLuma + 2 * kChroma;
constexpr int kRect = 0;
// Frames in each repetition and repetitions of each benchmark: a repetition
// of the path or the copy takes some tens of milliseconds.
constexpr int kFramesPerRepetition = 300;
constexpr int kRepetitions = 15;

// The captured frame: packed I420, a gradient so that no plane is uniform.
const std::vector<std::uint8_t> &capturedFrame()
{
    static const std::vector<std::uint8_t> frame = [] {
        std::vector<std::uint8_t> f(kFrameBytes);
        for (std::size_t i = 0; i < f.size(); ++i)
            f[i] = std::uint8_t(i * 7 / 5);
        return f;
    }();
    return frame;
}

// What the SDK object does for the sink: hands the frame to the engine's
// video-stream manager.
class EngineTarget : public ZQCaptureSinkTarget
{
public:
    EngineTarget(ZQEngine *engine, std::uint64_t ownId, ZQVideSteamCallback *stream)
        : m_engine(engine)
        , m_ownId(ownId)
        , m_stream(stream)
    {}
    bool hasEngineVideoStream() override { return m_engine->getVideoStreamManager(); }
    int putEngineVideoData(int32_t streamId, const std::uint8_t *data, int32_t length,
                           ZQMediaFormat *format) override
    {
        return m_engine->getVideoStreamManager()->putData(
            streamId, const_cast<std::uint8_t *>(data), length, format);
    }
    ZQVideSteamCallback *sdkStreamCallback() override { return m_stream; }
    int32_t findStreamByDevice(const std::string &) override { return -1; }
    std::uint64_t localUserId() override { return m_ownId; }

private:
    ZQEngine *const m_engine;
    const std::uint64_t m_ownId;
    ZQVideSteamCallback *const m_stream;
};

// The engine's stream callback as the RTC library passes it on to the
// meeting's: the same planes, the engine's kind as the media type.
class EngineStreamCallback : public ZQVideSteamCallback
{
public:
    explicit EngineStreamCallback(RRazUvodaStreamCallBack *meeting)
        : m_meeting(meeting)
    {}
    void onUserVideoStream(std::uint64_t userId, int32_t streamId, ZQMediaData data,
                           ZQMediaFormat &format) override
    {
        rudvane::RMediaData planes;
        planes.y = data.y;
        planes.u = data.u;
        planes.v = data.v;
        rudvane::RMediaFormat f;
        f.mediaType = format.kind;
        f.pixelFormat = format.format;
        f.width = format.width;
        f.height = format.height;
        m_meeting->onUserVideoStream(userId, streamId, planes, f);
    }

private:
    RRazUvodaStreamCallBack *const m_meeting;
};

// The window's render adapter, which tells the bench once its channel has
// copied a picture.
class CountingRender : public Zq::RRazUvodaRender
{
public:
    using Zq::RRazUvodaRender::RRazUvodaRender;
    void videoDataReceieved(int id, const unsigned char *y, const unsigned char *u,
                            const unsigned char *v, int width, int height) override
    {
        Zq::RRazUvodaRender::videoDataReceieved(id, y, u, v, width, height);
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_frames;
        m_arrived.notify_all();
    }
    // Waits until the channel holds frame n (counted from 1).
    void waitFor(long n)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_arrived.wait(lock, [&] { return m_frames >= n; });
    }
    // The same, giving up after the limit (a path that is not wired).
    bool waitFor(long n, std::chrono::seconds limit)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_arrived.wait_for(lock, limit, [&] { return m_frames >= n; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    long m_frames = 0;
};

// The own camera in one rectangle of the main screen.
class OwnVideoLayout : public RMeetingLayoutSource
{
public:
    explicit OwnVideoLayout(std::int64_t ownId)
        : m_ownId(ownId)
    {}
    std::vector<int> showModes() override { return {RRenderBusiness::kFirstMode}; }
    std::vector<RMeetingRect> modeRects(int) override
    {
        RMeetingRect r;
        r.rectId = kRect;
        r.userId = m_ownId;
        r.videoId = 0;
        r.rect = RRenderRect(kRect, RRectF(0, 0, 1, 1), RRect(0, 0, kWidth, kHeight));
        return {r};
    }

private:
    const std::int64_t m_ownId;
};

// The engine in a conference, the sink bound to its stream, the presenter
// routing the own camera to the adapter's channel.
struct Path
{
    Path()
    {
        tsk_debug_set_level(2); // no info lines on the frame path
        config.appId = "bench";
        config.logPath = folder.c_str();
        config.confPath = folder.c_str();
        engine = static_cast<ZQEngineImp *>(createZQEngine());
        if (engine->initialize(&config, &options) != 0) {
            engine = nullptr;
            return;
        }
        wc = engine->getWorkCenter();
        wc->SetEngStatus(GSTATUS_INCONF);
        ownId = wc->GetOwnUserId();
        widget.resize(kWidth, kHeight);
        layout = std::make_unique<OwnVideoLayout>(std::int64_t(ownId));
        param->layoutSource = layout.get();
        business = std::make_unique<RRenderBusiness>(dir.filePath("davevo.ini"));
        business->init(param);
        business->setRender(0, 0, &render);
        business->slot_LayoutChanged();
        // The presenter opens a rectangle's channel once the room record
        // knows its user, which needs a room; the window's channel is opened
        // here as it would.
        render.addChannel(kRect, layout->modeRects(0).front().rect, true);
        meetingCallback = std::make_unique<RRazUvodaStreamCallBack>(business.get());
        engineCallback = std::make_unique<EngineStreamCallback>(meetingCallback.get());
        engine->getVideoStreamManager()->setCallback(engineCallback.get());
        target = std::make_unique<EngineTarget>(engine, ownId, engineCallback.get());
        sink = std::make_unique<MyVideoCaptureSink>(0, target.get());
        sink->setStream(nullptr, true);
        frame.data = capturedFrame().data();
        frame.length = std::uint32_t(kFrameBytes);
        frame.width = kWidth;
        frame.height = kHeight;
        frame.format = galmerinmodule::kGalmerinI420;
    }
    ~Path()
    {
        if (!engine)
            return;
        engine->getVideoStreamManager()->setCallback(nullptr);
        business->detachRenders();
        wc->SetEngStatus(GSTATUS_READY);
        engine->destroy();
    }

    // One frame captured and waited for in the channel.
    void oneFrame()
    {
        sink->OnCapturedFrame(frame);
        render.waitFor(++sent);
    }

    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    ZentrolConfig config;
    ZentrolInitOptions options;
    ZQEngineImp *engine = nullptr;
    ShareWorkCenter *wc = nullptr;
    std::uint64_t ownId = 0;
    Zq::ROpenglRenderWidget_570 widget;
    CountingRender render{&widget};
    std::unique_ptr<OwnVideoLayout> layout;
    std::shared_ptr<Param> param = std::make_shared<Param>();
    std::unique_ptr<RRenderBusiness> business;
    std::unique_ptr<RRazUvodaStreamCallBack> meetingCallback;
    std::unique_ptr<EngineStreamCallback> engineCallback;
    std::unique_ptr<EngineTarget> target;
    std::unique_ptr<MyVideoCaptureSink> sink;
    galmerinmodule::GalmerinCapturedFrame frame;
    long sent = 0;
};

// Room for a frame in `storage`, half a page from where `from` sits in its
// page. Where the allocator put the references' buffers changed their copy's
// speed fourfold between runs of the same code (the options of the run alone
// moved them), and the path's ratio to them with it; placed so, the copy runs
// at the speed it has in a program of its own.
std::uint8_t *placedApart(std::vector<std::uint8_t> &storage, const std::uint8_t *from)
{
    constexpr std::uintptr_t kPage = 4096;
    storage.assign(kFrameBytes + kPage, 0);
    const std::uintptr_t base = reinterpret_cast<std::uintptr_t>(storage.data());
    const std::uintptr_t want = (reinterpret_cast<std::uintptr_t>(from) + kPage / 2) % kPage;
    return storage.data() + (want + kPage - base % kPage) % kPage;
}

void BM_PlaneCopy(benchmark::State &state)
{
    const std::uint8_t *from = capturedFrame().data();
    std::vector<std::uint8_t> storage;
    std::uint8_t *const to = placedApart(storage, from);
    // Each repetition has new buffers: their pages are touched before the
    // timed copies, as the channel's are by the path's first frame.
    std::memcpy(to, from, kFrameBytes);
    for (auto _ : state) {
        std::memcpy(to, from, kLuma);
        std::memcpy(to + kLuma, from + kLuma, kChroma);
        std::memcpy(to + kLuma + kChroma, from + kLuma + kChroma, kChroma);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFrameBytes));
}

// The same copy into two targets in turn, as the channel's back and pending
// buffers take the pictures when no paint takes one: twice the memory the
// copy above keeps in the caches, in ordinary pages.
void BM_PlaneCopyAlternating(benchmark::State &state)
{
    const std::uint8_t *from = capturedFrame().data();
    std::vector<std::uint8_t> storage[2];
    std::uint8_t *const targets[2] = {placedApart(storage[0], from), placedApart(storage[1], from)};
    for (std::uint8_t *to : targets)
        std::memcpy(to, from, kFrameBytes);
    int next = 0;
    for (auto _ : state) {
        std::uint8_t *to = targets[next];
        next ^= 1;
        std::memcpy(to, from, kLuma);
        std::memcpy(to + kLuma, from + kLuma, kChroma);
        std::memcpy(to + kLuma + kChroma, from + kLuma + kChroma, kChroma);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFrameBytes));
}

// The same copy into the planes of two of the channel's own frame stores in
// turn, placed as the channel's are (a luma plane of 1080p in a huge page
// where the system gives one): the channel's copy with nothing of the path
// around it, for comparison; the goal stays against the plain copy above.
void BM_PlaneCopyIntoFrameStores(benchmark::State &state)
{
    const std::uint8_t *from = capturedFrame().data();
    const std::uint8_t *const planes[3] = {from, from + kLuma, from + kLuma + kChroma};
    const std::size_t sizes[3] = {kLuma, kChroma, kChroma};
    Zq::RI420VideoFrame stores[2];
    for (Zq::RI420VideoFrame &store : stores) {
        if (store.CreateFrame(int(kLuma), planes[0], int(kChroma), planes[1], int(kChroma),
                              planes[2], kWidth, kHeight, kWidth, kWidth / 2, kWidth / 2) != 0) {
            state.SkipWithError("no frame store");
            return;
        }
    }
    int next = 0;
    for (auto _ : state) {
        Zq::RI420VideoFrame &to = stores[next];
        next ^= 1;
        for (int p = 0; p < 3; ++p)
            std::memcpy(to.buffer(Zq::RI420VideoFrame::PlaneType(p)), planes[p], sizes[p]);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFrameBytes));
}

// The path, wired once for the run; false (with the benchmark skipped) when
// it is not wired at all, which its first frame shows.
bool ready(benchmark::State &state, Path &path)
{
    if (!path.engine) {
        state.SkipWithError("the engine did not initialise");
        return false;
    }
    path.sink->OnCapturedFrame(path.frame);
    if (!path.render.waitFor(++path.sent, std::chrono::seconds(30))) {
        state.SkipWithError("no frame reached the render channel");
        return false;
    }
    return true;
}

Path &thePath()
{
    static Path path;
    return path;
}

void BM_CameraFrameToChannel(benchmark::State &state)
{
    Path &path = thePath();
    if (!ready(state, path))
        return;
    for (auto _ : state)
        path.oneFrame();
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFrameBytes));
}

// A frame through the path and a plain copy of its planes in turn, each timed
// on its own, a few hundred microseconds apart: the median of the pairs'
// ratios ("ratio"), which a change of load moves least, as it falls on both
// of a pair alike.
void BM_PathAndCopyInTurn(benchmark::State &state)
{
    Path &path = thePath();
    if (!ready(state, path))
        return;
    const std::uint8_t *from = capturedFrame().data();
    std::vector<std::uint8_t> storage;
    std::uint8_t *const to = placedApart(storage, from);
    std::memcpy(to, from, kFrameBytes);
    std::vector<double> ratios;
    ratios.reserve(std::size_t(state.max_iterations));
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        std::memcpy(to, from, kLuma);
        std::memcpy(to + kLuma, from + kLuma, kChroma);
        std::memcpy(to + kLuma + kChroma, from + kLuma + kChroma, kChroma);
        benchmark::ClobberMemory();
        const Clock::time_point copied = Clock::now();
        path.oneFrame();
        const Clock::time_point delivered = Clock::now();
        ratios.push_back(std::chrono::duration<double>(delivered - copied).count() /
                         std::chrono::duration<double>(copied - start).count());
    }
    std::sort(ratios.begin(), ratios.end());
    if (!ratios.empty())
        state.counters["ratio"] = ratios[ratios.size() / 2];
}

void interleaved(benchmark::internal::Benchmark *b)
{
    b->UseRealTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(kFramesPerRepetition)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
}

BENCHMARK(BM_PlaneCopy)->Apply(interleaved);
BENCHMARK(BM_PlaneCopyAlternating)->Apply(interleaved);
BENCHMARK(BM_PlaneCopyIntoFrameStores)->Apply(interleaved);
BENCHMARK(BM_CameraFrameToChannel)->Apply(interleaved);
BENCHMARK(BM_PathAndCopyInTurn)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kFramesPerRepetition *kRepetitions);

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    interleavedruns::initialize(argc, argv);
    interleavedruns::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double copy = reporter.realNs("BM_PlaneCopy");
    const double path = reporter.realNs("BM_CameraFrameToChannel");
    if (copy > 0 && path > 0)
        std::printf("\n1080p I420 camera frame, sink to render channel: %.0f us, a plain copy of "
                    "its planes %.0f us: ratio %.2f (goal <= 1.2; the path's floor is one copy, "
                    "the channel's)\n",
                    path / 1e3, copy / 1e3, path / copy);
    const double alternating = reporter.realNs("BM_PlaneCopyAlternating");
    if (alternating > 0 && path > 0)
        std::printf("the same copy into two buffers of ordinary pages in turn: %.0f us: "
                    "ratio %.2f\n",
                    alternating / 1e3, path / alternating);
    const double stores = reporter.realNs("BM_PlaneCopyIntoFrameStores");
    if (stores > 0 && path > 0)
        std::printf("the same copy into two of the channel's frame stores in turn, placed as "
                    "its planes are: %.0f us: ratio %.2f\n",
                    stores / 1e3, path / stores);
    const double inTurn = reporter.counter(reporter.nameOf("BM_PathAndCopyInTurn"), "ratio");
    if (inTurn > 0)
        std::printf("a frame through the path against a copy of its planes in turn, the median "
                    "of %d pairs: ratio %.2f (goal <= 1.2)\n",
                    kFramesPerRepetition * kRepetitions, inTurn);
    const double copyCpu = reporter.cpuNs("BM_PlaneCopy");
    const double pathCpu = reporter.cpuNs("BM_CameraFrameToChannel");
    if (copyCpu > 0 && pathCpu > 0)
        std::printf("CPU of the calling thread a frame: path %.0f us, copy %.0f us: ratio %.2f\n",
                    pathCpu / 1e3, copyCpu / 1e3, pathCpu / copyCpu);
    benchmark::Shutdown();
    return 0;
}
