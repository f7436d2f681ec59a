// A 1920x1080 32-bit ARGB picture of a running screen share through the
// capture slots (the capture controller's report of a captured buffer, and
// of a captured QImage, each to the share presenter, which checks the
// picture is not black and hands it to the RTC engine), against a memcpy of
// the picture's 8,294,400 bytes. The engine keeps a copy of each picture, as
// the sender does before it encodes: the road costs one copy and a glance
// at the pixels, goal at most 1.5 times the memcpy (timed beside each
// picture, and once alone).
#include "bench/meetingui/MeetingBench.h"
#include "meetingui/presenters/PelmarkShareBusiness.h"
#include "meetingui/presenters/tests/CaptureFakes.h"
#include "meetingui/presenters/tests/RenderFakes.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using namespace Zq::RDaveVOPresenter;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr std::size_t kBytes = std::size_t(kWidth) * kHeight * 4;
constexpr int kSources = 4; // rotated, so that caches do not flatter

// Captured desktops: dark grey with a lighter band; or (dark) black but for
// a line of text in the last row, the picture whose check for black reads
// every pixel. Never black.
std::vector<std::vector<uint8_t>> &sources(bool dark)
{
    static const auto make = [](bool darkOnes) {
        std::vector<std::vector<uint8_t>> out;
        for (int i = 0; i < kSources; ++i) {
            std::vector<uint8_t> px(kBytes, darkOnes ? uint8_t(i) : uint8_t(40 + i));
            for (std::size_t p = 3; p < px.size(); p += 4)
                px[p] = 255;
            if (darkOnes)
                std::memset(px.data() + kBytes - std::size_t(kWidth) * 4, 200,
                            std::size_t(kWidth) * 4);
            else
                std::memset(px.data() + kBytes / 2, 200, std::size_t(kWidth) * 4 * 64);
            out.push_back(std::move(px));
        }
        return out;
    };
    static std::vector<std::vector<uint8_t>> desktops = make(false);
    static std::vector<std::vector<uint8_t>> darkDesktops = make(true);
    return dark ? darkDesktops : desktops;
}

// The engine: keeps a copy of each shared picture.
class CopyingRoot : public presenterfakes::NullRtcRoot
{
public:
    rudvane::RResult putShareData(uint64_t, VimoroRtc::ZQMediaData data,
                                  const VimoroRtc::ZQMediaFormat &f) override
    {
        const std::size_t length = std::size_t(f.width) * f.height * 4;
        if (copy.size() != length)
            copy.resize(length);
        std::memcpy(copy.data(), data.y, length);
        ++pictures;
        return {};
    }
    std::vector<uint8_t> copy;
    int pictures = 0;
};

class Share : public presenterfakes::FakeShare
{
public:
    rudvane::RResult startScreen(bool, const rudvane::RScreenConfig &) override { return {}; }
};

// The share presenter of local user 7 sharing the first screen, started
// and confirmed.
struct RunningShare
{
    presenterfakes::FakeRoom room;
    Share share;
    CopyingRoot root;
    presenterfakes::FakeMainWindow window;
    presenterfakes::FakeShareControlView bar;
    presenterfakes::FakeCapture capture;
    PelmarkShareBusiness presenter;
    RunningShare()
    {
        room.local = 7;
        auto param = std::make_shared<Param>();
        param->roomControlMgr = &room;
        param->screenShareMgr = &share;
        param->rtcRoot = &root;
        param->mainWindowView = &window;
        param->shareControlView = &bar;
        presenter.setCapture(capture.make());
        presenter.setScreenCount(1);
        presenter.init(param);
        presenter.slot_RoomJoinConfirm(RFacadeResult(), RFacadeRoomInfo());
        RShareRequest request;
        request.screenId = 10001;
        presenter.slot_startShare(request);
        presenter.slot_ScreenShareStartConfirm(RFacadeResult());
    }
    bool running() const { return presenter.isSharing(); }
};

void BM_Memcpy(benchmark::State &state)
{
    std::vector<uint8_t> copy(kBytes);
    int i = 0;
    for (auto _ : state) {
        std::memcpy(copy.data(), sources(false)[i].data(), kBytes);
        benchmark::DoNotOptimize(copy.data());
        i = (i + 1) % kSources;
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kBytes));
}

// The controller's report of a captured buffer (the X11 and PipeWire
// back-ends' road).
void BM_CapturedBuffer(benchmark::State &state)
{
    RunningShare s;
    if (!s.running()) {
        state.SkipWithError("the share did not start");
        return;
    }
    Zq::RScreenCaptureCallback *controller = s.presenter.capture();
    std::vector<std::vector<uint8_t>> &pictures = sources(state.range(0) != 0);
    std::vector<uint8_t> copy(kBytes);
    int i = 0;
    meetingbench::alternate(
        state,
        [&] {
            controller->OnCaptureComplete(pictures[i].data(), kWidth, kHeight, int(kBytes));
            i = (i + 1) % kSources;
        },
        [&] {
            std::memcpy(copy.data(), pictures[i].data(), kBytes);
            benchmark::DoNotOptimize(copy.data());
        });
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kBytes));
    if (s.root.pictures < int(state.iterations()))
        state.SkipWithError("pictures did not reach the engine");
}

// The controller's report of a captured picture (the timer-driven
// back-ends' road), a QImage over the captured pixels.
void BM_CapturedPicture(benchmark::State &state)
{
    RunningShare s;
    if (!s.running()) {
        state.SkipWithError("the share did not start");
        return;
    }
    Zq::RScreenCaptureCallback *controller = s.presenter.capture();
    std::vector<QImage> pictures;
    for (std::vector<uint8_t> &px : sources(false))
        pictures.emplace_back(px.data(), kWidth, kHeight, kWidth * 4, QImage::Format_ARGB32);
    std::vector<uint8_t> copy(kBytes);
    int i = 0;
    meetingbench::alternate(
        state,
        [&] {
            controller->OnCaptureComplete(pictures[i]);
            i = (i + 1) % kSources;
        },
        [&] {
            std::memcpy(copy.data(), pictures[i].constBits(), kBytes);
            benchmark::DoNotOptimize(copy.data());
        });
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kBytes));
    if (s.root.pictures < int(state.iterations()))
        state.SkipWithError("pictures did not reach the engine");
}

BENCHMARK(BM_Memcpy)->Unit(benchmark::kMicrosecond);
// Argument 1: the dark desktop.
BENCHMARK(BM_CapturedBuffer)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CapturedPicture)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return meetingbench::runMeetingBenchmarks(argc, argv, [](const benchratios::RatioReporter &t) {
        std::printf("\nA 1080p ARGB picture (%zu bytes) through the capture slots, against a "
                    "memcpy of it timed beside each one (goal <= 1.5):\n",
                    kBytes);
        for (const char *name :
             {"BM_CapturedBuffer/0/manual_time", "BM_CapturedBuffer/1/manual_time",
              "BM_CapturedPicture/manual_time"}) {
            const double ratio = t.counter(name, "ratio");
            if (ratio > 0)
                std::printf("%-32s %8.0f us, ratio %.2f\n", name, t.ns(name) / 1e3, ratio);
        }
    });
}
