// Read the ratios: the sink's time per frame (conversion into its I420 buffer, the engine
// hand-over of a target that does nothing, the local consumers absent) over the one-call
// reference on the same frame in the same run (goal <= 1.2), and over memcpy of the
// 1.5*w*h-byte I420 picture (the floor). Arguments: format code, then the height (1080, 2160).

#include "bench/InterleavedRuns.h"
#include "platform/videocapture/RSyntheticVideoSource.h"
#include "rtcenginesdk/MyVideoCaptureSink.h"
#include "rtcenginesdk/ZQCaptureSinkTarget.h"

#include <benchmark/benchmark.h>
#include <libyuv.h>
#include <turbojpeg.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace VimoroRtc;
using galmerinmodule::GalmerinCapturedFrame;
using Zq::Video::RSyntheticVideoSource;
using Zq::Video::RVideoFormat;

namespace {

// The width of a 16:9 picture: 1080 * 16 / 9 = 1920 and 2160 * 16 / 9 = 3840. Both are exact and
// even, as the halved chroma planes need.
int widthOf(int height)
{
    return height * 16 / 9;
}

// I420 has no case of its own: its code, like an unknown one, ends in the default.
RVideoFormat formatOf(int code)
{
    switch (code) {
    case galmerinmodule::kGalmerinYUY2:
        return RVideoFormat::YUY2;
    case galmerinmodule::kGalmerinNV12:
        return RVideoFormat::NV12;
    case galmerinmodule::kGalmerinMJPG:
        return RVideoFormat::MJPG;
    default:
        return RVideoFormat::I420;
    }
}

const char *nameOf(int code)
{
    // Indexed by the format code, so the order has to follow the kGalmerin codes.
    static const char *names[] = {"I420", "YUY2", "NV12", "MJPG"};
    return code >= 0 && code < 4 ? names[code] : "?";
}

// One synthetic picture and the view of it that the sink takes. The view points into data, so a
// copied Frame would still look at the original's bytes; the benchmarks keep theirs in place.
struct Frame
{
    Frame(int code, int h)
        : w(widthOf(h))
        , h(h)
        , data(RSyntheticVideoSource::pattern(formatOf(code), w, h, 1))
    {
        view.data = data.data();
        view.length = uint32_t(data.size());
        view.width = w;
        view.height = h;
        view.format = code;
    }
    // w stands before data because members are initialized in this order and the pattern is made
    // with w.
    int w, h;
    std::vector<uint8_t> data;
    GalmerinCapturedFrame view;
};

// Stands in for the engine at the least cost: it reports a stream, accepts each frame with 0, and
// has neither an SDK callback nor a stream for any device. DoNotOptimize makes the handed-over
// pointer count as used.
struct NullTarget : ZQCaptureSinkTarget
{
    bool hasEngineVideoStream() override { return true; }
    int putEngineVideoData(int32_t, const uint8_t *data, int32_t, ZQMediaFormat *) override
    {
        benchmark::DoNotOptimize(data);
        return 0;
    }
    ZQVideSteamCallback *sdkStreamCallback() override { return nullptr; }
    int32_t findStreamByDevice(const std::string &) override { return -1; }
    uint64_t localUserId() override { return 1; }
};

void BM_Memcpy(benchmark::State &state)
{
    const int h = int(state.range(0)), w = widthOf(h);
    // A full luma plane and two quarter-size chroma planes: 1920 * 1080 * 3 / 2 = 3,110,400 bytes.
    const size_t n = size_t(w) * h * 3 / 2;
    // Both buffers are written here, so the first touch of their pages is not timed.
    std::vector<uint8_t> src(n, 7), dst(n);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), n);
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(w) + "x" + std::to_string(h));
}
// A 4K frame is larger than the caches: the figures are medians of
// repetitions interleaved with the other benchmarks', so that a stretch of
// another program's load falls on the sink and its reference alike.
constexpr int kRepetitions = 5;
BENCHMARK(BM_Memcpy)->Arg(1080)->Arg(2160)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

// One library call on the same frame into a packed I420 buffer.
void BM_Reference(benchmark::State &state)
{
    const int code = int(state.range(0));
    const Frame f(code, int(state.range(1)));
    const int w = f.w, h = f.h, cw = w / 2;
    std::vector<uint8_t> out(size_t(w) * h * 3 / 2);
    // The planes lie back to back. At 1080p, U starts at byte 2,073,600 and V 960 * 540 = 518,400
    // bytes later, at 2,592,000.
    uint8_t *y = out.data(), *u = y + size_t(w) * h, *v = u + size_t(cw) * (h / 2);
    const uint8_t *d = f.data.data();
    // Made for every format, though only MJPG uses it, so that neither its creation nor its
    // release falls inside the timed loop.
    tjhandle decoder = tjInitDecompress();
    for (auto _ : state) {
        switch (code) {
        case galmerinmodule::kGalmerinI420:
            libyuv::I420Copy(d, w, d + w * h, cw, d + w * h + cw * (h / 2), cw, y, w, u, cw, v, cw,
                             w, h);
            break;
        case galmerinmodule::kGalmerinYUY2:
            // YUY2 packs two bytes per pixel into one plane, hence the stride of w * 2.
            libyuv::YUY2ToI420(d, w * 2, y, w, u, cw, v, cw, w, h);
            break;
        case galmerinmodule::kGalmerinNV12:
            // NV12 interleaves U and V in one plane after the luma; w / 2 pairs of two bytes give
            // that plane a stride of w as well.
            libyuv::NV12ToI420(d, w, d + w * h, w, y, w, u, cw, v, cw, w, h);
            break;
        case galmerinmodule::kGalmerinMJPG: {
            // TurboJPEG writes the planes in the JPEG's own subsampling without converting it, so
            // these half-width, half-height chroma planes presume a 4:2:0 picture.
            unsigned char *planes[3] = {y, u, v};
            int strides[3] = {w, cw, cw};
            tjDecompressToYUVPlanes(decoder, const_cast<uint8_t *>(d), f.data.size(), planes, w,
                                    strides, h, 0);
            break;
        }
        }
        benchmark::ClobberMemory();
    }
    tjDestroy(decoder);
    state.SetLabel(std::string(nameOf(code)) + " " + std::to_string(w) + "x" + std::to_string(h));
}

void BM_Sink(benchmark::State &state)
{
    const int code = int(state.range(0));
    const Frame f(code, int(state.range(1)));
    // Declared before the sink, which holds its address, so that it is destroyed after it.
    NullTarget target;
    MyVideoCaptureSink sink(0, &target);
    sink.setStream(nullptr, true);
    for (auto _ : state) {
        sink.OnCapturedFrame(f.view);
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::string(nameOf(code)) + " " + std::to_string(f.w) + "x" +
                   std::to_string(f.h));
}

// Registers the eight pairs of format and height. The pair becomes range(0) and range(1) and also
// part of the name, as in "BM_Sink/1/1080", which main puts together again.
void formats(benchmark::internal::Benchmark *b)
{
    for (int code : {0, 1, 2, 3})
        for (int h : {1080, 2160})
            b->Args({code, h});
}
// The same pairs as for BM_Sink, so that each sink figure has its reference.
BENCHMARK(BM_Reference)->Apply(formats)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_Sink)->Apply(formats)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    interleavedruns::initialize(argc, argv);
    interleavedruns::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nThe sink against one conversion call on the same frame (goal <= 1.2), and the "
                "call against memcpy of the I420 picture (the floor):\n");
    for (int code : {0, 1, 2, 3}) {
        for (int h : {1080, 2160}) {
            // Code 1 at 1080 looks up "BM_Sink/1/1080", "BM_Reference/1/1080" and
            // "BM_Memcpy/1080"; the copy depends on the height alone.
            const std::string args = std::to_string(code) + "/" + std::to_string(h);
            const double sink = reporter.realNs("BM_Sink/" + args);
            const double call = reporter.realNs("BM_Reference/" + args);
            const double copy = reporter.realNs("BM_Memcpy/" + std::to_string(h));
            // A row needs all three figures, which also rules out a division by zero. With 1.1 ms
            // for the sink, 1.0 ms for the call and 0.5 ms for memcpy it shows 1.10 and 2.00. For
            // I420 the reference still copies the picture, so the first ratio can fall far below
            // 1.
            if (sink > 0 && call > 0 && copy > 0)
                std::printf("%s %dp: sink / one call %.2f%s, one call / memcpy %.2f\n",
                            nameOf(code), h, sink / call,
                            code == 0 ? " (I420 is handed on as it is)" : "", call / copy);
        }
    }
    benchmark::Shutdown();
    return 0;
}
