// 720p and 1080p I420 preview frames delivered through the settings' video
// page to its preview stream (a channel that copies each frame, as a render
// channel does), against the same frames delivered to that channel
// directly. The page's hop (an atomic load of the stream and the visibility)
// should cost next to nothing: goal at most 1.05 times, and no copy of its
// own.
#include "bench/meetingui/MeetingBench.h"
#include "meetingui/settings/SystemSettingVideoSetting.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <libyuv/planar_functions.h>

#include <cstdint>
#include <vector>

namespace {

using meetingbench::Planes;

// The channel: keeps a copy of the last frame.
class CopyingChannel : public Zq::RAbstractRenderCallback
{
public:
    CopyingChannel(int w, int h)
        : m_frame(w, h)
    {}
    int renderFrame(Zq::RRenderFrame *) override { return 0; }
    int renderFrame(Zq::RRenderFrame &) override { return 0; }
    int renderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                    int width, int height) override
    {
        libyuv::I420Copy(y, width, u, width / 2, v, width / 2, m_frame.y.data(), width,
                         m_frame.u.data(), width / 2, m_frame.v.data(), width / 2, width, height);
        return 0;
    }

private:
    Planes m_frame;
};

void BM_DirectToTheChannel(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    Planes source(w, h);
    CopyingChannel channel(w, h);
    for (auto _ : state)
        channel.renderFrame(source.y.data(), source.u.data(), source.v.data(), w, h);
    state.SetItemsProcessed(state.iterations());
}

void BM_ThroughTheVideoPage(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    Planes source(w, h);
    CopyingChannel channel(w, h);
    SystemSettingVideoSetting page;
    page.setPreviewTarget([&channel] { return &channel; });
    page.setVideoDevices({"Camera"}, {"cam"}, "cam");
    page.show();
    for (auto _ : state)
        page.renderFrame(source.y.data(), source.u.data(), source.v.data(), w, h);
    state.SetItemsProcessed(state.iterations());
    page.hide();
}

BENCHMARK(BM_DirectToTheChannel)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThroughTheVideoPage)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return meetingbench::runMeetingBenchmarks(argc, argv);
}
