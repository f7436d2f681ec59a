// Read the ratios: each conversion's time over the one-call reference in the same run
// (goal <= 1.5), and over memcpy of the I420 frame (the floor).

#include "brokers/RVideoCaptureCallBack.h"
#include "platform/videocapture/RSyntheticVideoSource.h"
#include "platform/videocapture/RVideoFrameConverter.h"
#include "programkit/qtbrokers/camera/RCameraQt.h"
#include "programkit/qtbrokers/camera/RCaptureVideoFrame.h"

#include <QCoreApplication>
#include <QImage>
#include <QVideoFrame>

#include <benchmark/benchmark.h>
#include <libyuv.h>
#include <turbojpeg.h>

#include <cstring>
#include <vector>

using namespace Zq::Video;

namespace {

constexpr int kW = 1920, kH = 1080;
// The cast comes first so the product is computed in size_t: 1920 * 1080 * 3 / 2 = 3,110,400
// bytes, a full Y plane plus two quarter-size chroma planes.
constexpr std::size_t kI420 = std::size_t(kW) * kH * 3 / 2;

// Keeps the pixel buffer and the view built over its pointer together. A copied Frame would carry
// a view made from the source object's buffer, so use it in place.
struct Frame
{
    explicit Frame(RVideoFormat format)
        : data(RSyntheticVideoSource::pattern(format, kW, kH, 1, &stride))
        , view{format, kW, kH, data.data(), data.size(), stride, 0}
    {}
    // Must stay declared before data: members initialise in declaration order, and pattern() fills
    // stride through the pointer while data is built. Declared later, the = 0 would wipe that
    // result; view comes last because it reads both.
    int stride = 0;
    std::vector<std::uint8_t> data;
    RVideoFrameView view;
};

// Allocated on the first call and then shared by the memcpy and one-call benchmarks, which
// overwrite it on each pass.
std::vector<std::uint8_t> &out()
{
    static std::vector<std::uint8_t> buffer(kI420);
    return buffer;
}

void BM_Memcpy(benchmark::State &state)
{
    const std::vector<std::uint8_t> src(kI420, 7);
    for (auto _ : state) {
        std::memcpy(out().data(), src.data(), kI420);
        // Makes the compiler treat the written bytes as observed, so the copy cannot be dropped as
        // dead work.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Memcpy);

void BM_Converter(benchmark::State &state)
{
    const Frame frame(RVideoFormat(state.range(0)));
    RVideoFrameConverter converter;
    std::vector<std::uint8_t> i420(kI420);
    for (auto _ : state) {
        converter.toI420(frame.view, i420);
        benchmark::ClobberMemory();
    }
    state.SetLabel(formatName(frame.view.format));
}

// One library call on the same frame, into the same kind of buffer.
void BM_OneCall(benchmark::State &state)
{
    const Frame frame(RVideoFormat(state.range(0)));
    // Planes lie back to back: u starts at byte 2,073,600, v at 2,592,000, and v's 518,400 bytes
    // end exactly at kI420.
    std::uint8_t *y = out().data(), *u = y + kW * kH, *v = u + kW * kH / 4;
    const std::uint8_t *d = frame.data.data();
    // Created for every format, outside the timed loop, so decoder setup does not count towards
    // the MJPG figure.
    tjhandle decoder = tjInitDecompress();
    for (auto _ : state) {
        switch (frame.view.format) {
        case RVideoFormat::YUY2:
            libyuv::YUY2ToI420(d, frame.stride, y, kW, u, kW / 2, v, kW / 2, kW, kH);
            break;
        case RVideoFormat::NV12:
            // The source offsets and strides here and in the I420 and ARGB cases come from kW, so
            // they hold only for rows without padding.
            libyuv::NV12ToI420(d, kW, d + kW * kH, kW, y, kW, u, kW / 2, v, kW / 2, kW, kH);
            break;
        case RVideoFormat::I420:
            libyuv::I420Copy(d, kW, d + kW * kH, kW / 2, d + kW * kH * 5 / 4, kW / 2, y, kW, u,
                             kW / 2, v, kW / 2, kW, kH);
            break;
        case RVideoFormat::ARGB:
            libyuv::ARGBToI420(d, kW * 4, y, kW, u, kW / 2, v, kW / 2, kW, kH);
            break;
        case RVideoFormat::MJPG: {
            unsigned char *planes[3] = {y, u, v};
            int strides[3] = {kW, kW / 2, kW / 2};
            // Planes come out in the JPEG's own chroma subsampling, so these half-width strides
            // and the buffer size fit a 4:2:0 image.
            tjDecompressToYUVPlanes(decoder, frame.data.data(), frame.data.size(), planes, kW,
                                    strides, kH, 0);
            break;
        }
        // A format without a case would time an empty loop, so each new entry in kFormats needs
        // one above.
        default:
            break;
        }
        benchmark::ClobberMemory();
    }
    tjDestroy(decoder);
    state.SetLabel(formatName(frame.view.format));
}

// Must precede the registrations below, which read it during static initialisation. Sharing it
// gives both benchmarks the same formats, so their results pair up.
const std::vector<std::int64_t> kFormats = {int(RVideoFormat::YUY2), int(RVideoFormat::NV12),
                                            int(RVideoFormat::I420), int(RVideoFormat::ARGB),
                                            int(RVideoFormat::MJPG)};
BENCHMARK(BM_Converter)->ArgsProduct({kFormats});
BENCHMARK(BM_OneCall)->ArgsProduct({kFormats});

class Sink : public Zq::RVideoCaptureCallBack
{
public:
    void onVideoFrame(int, int, unsigned char *y, unsigned char *, unsigned char *, bool) override
    {
        benchmark::DoNotOptimize(y[0]);
    }
    void onVideoData(int, int, void *, int, unsigned, int) override {}
    void onCameraError(int) override {}
    void onRegisterResult(int, const std::string &) override {}
};

// The Qt camera broker: an ARGB32 frame presented to its surface until its callback has the
// I420 planes (copy, flip, convert), against the one ARGBToI420 call above.
void BM_QtCameraBroker(benchmark::State &state)
{
    QImage image(kW, kH, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30));
    const QVideoFrame frame(image);
    Zq::RCameraQt camera("bench");
    Sink sink;
    // The sink is destroyed before the camera, being declared after it, hence the explicit removal
    // once the loop ends.
    camera.addCallback(&sink);
    for (auto _ : state)
        camera.surface()->present(frame);
    camera.removeCallback(&sink);
}
BENCHMARK(BM_QtCameraBroker);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
