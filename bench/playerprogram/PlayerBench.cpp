// The player's two hot paths against their bare library calls, on media
// that mediagen makes when the benchmark starts:
// - decode and present: the stand-in (unpaced) through the engine's frame
//   path into the window's render channel (which paints the decoder's own
//   planes, held by their keeper, with no copy), against a bare libavcodec
//   send/receive
//   loop over the same file (goal: at most 1.2 times the bare loop, by the
//   process_cpu_ms counters);
// - one 10 ms pull resampled to 44.1 kHz stereo, against swr_convert alone
//   (goal: at most 1.5 times).
#include "bench/ProcessCpu.h"
#include "bench/playerprogram/BareDecode.h"
#include "platform/mediaplayer/Delvoss.h"
#include "programs/player/RMediaPlayer.h"
#include "programs/player/RPlayerRenderCallback.h"
#include "render/ROpenglChannel.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>
#include <unistd.h>

namespace {

using benchdecode::media;
using benchdecode::pictureCount;

using benchcpu::processCpuMs;
using benchcpu::setCpuPerPass;

// The window's sink: its render channel (no widget, so nothing is painted;
// each picture waits in the channel until the next replaces it, as one the
// painter did not get to). The pass's thread is woken once, at the pass's
// last picture, not at each: its wake-ups are the harness's cost, which the
// bare loop does not pay.
class ChannelSink : public RPlayerRenderCallback
{
public:
    int renderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v, int w,
                    int h) override
    {
        channel.renderFrame(y, u, v, w, h);
        return counted();
    }
    int renderKeptFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                        int w, int h, const std::shared_ptr<const void> &keep) override
    {
        channel.renderKeptFrame(y, u, v, w, h, keep);
        return counted();
    }
    int counted()
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (++count >= target)
            cv.notify_all();
        return 0;
    }
    std::mutex mutex;
    std::condition_variable cv;
    Zq::ROpenglChannel channel{nullptr, 10010};
    int count = 0;
    int target = 0;
};

// The engine's frame path without its Qt side (as RMediaPlayer::OnVideoFrame).
class FramePath : public delvoss::VideoPlayCallback, public delvoss::DelvossEventCB
{
public:
    explicit FramePath(RPlayerRenderCallback *sink)
        : m_sink(sink)
    {}
    void OnVideoFrame(const delvoss::VideoFrame *f, uint32_t) override
    {
        if (f->keep)
            m_sink->renderKeptFrame(f->y, f->u, f->v, f->width, f->height, f->keep);
        else
            m_sink->renderFrame(f->y, f->u, f->v, f->width, f->height);
    }
    void NoVideoStream() override {}
    void NoAudioStream() override {}

private:
    RPlayerRenderCallback *m_sink;
};

void decodePresent(benchmark::State &state, const std::string &size)
{
    const std::string file = media(size);
    if (file.empty()) {
        state.SkipWithError("mediagen failed");
        return;
    }
    const int pictures = pictureCount(file);
    ChannelSink sink;
    FramePath path(&sink);
    std::unique_ptr<delvoss::IDelvoss> media(delvoss::DelvossFactory::CreateDelvoss(&path, "/tmp"));
    const double cpuStart = processCpuMs();
    for (auto _ : state) {
        {
            std::lock_guard<std::mutex> lock(sink.mutex);
            sink.count = 0;
            sink.target = pictures;
        }
        media->Open(file.c_str(), true, false);
        media->Play(&path);
        std::unique_lock<std::mutex> lock(sink.mutex);
        sink.cv.wait(lock, [&] { return sink.count >= pictures; });
        lock.unlock();
        media->Stop();
    }
    setCpuPerPass(state, cpuStart);
    state.SetItemsProcessed(state.iterations() * pictures);
}

void bareDecode(benchmark::State &state, const std::string &size)
{
    const std::string file = media(size);
    if (file.empty()) {
        state.SkipWithError("mediagen failed");
        return;
    }
    const double cpuStart = processCpuMs();
    benchdecode::bareDecode(state, file);
    setCpuPerPass(state, cpuStart);
}

BENCHMARK_CAPTURE(decodePresent, p720, std::string("1280x720"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(bareDecode, p720, std::string("1280x720"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(decodePresent, p1080, std::string("1920x1080"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(bareDecode, p1080, std::string("1920x1080"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A media library that hands out a pattern: the pull's own cost.
class PatternMedia : public delvoss::IDelvoss
{
public:
    int Open(const char *, bool, bool) override { return 0; }
    int Play(delvoss::VideoPlayCallback *) override { return 0; }
    int SetLoopMode(int) override { return 0; }
    int Seek(uint8_t) override { return 0; }
    int GetMediaInfo(delvoss::MediaInfo *) override { return 0; }
    int Reserved() override { return 0; }
    int64_t GetCurrentPosition() override { return 0; }
    int Pause() override { return 0; }
    int Stop() override { return 0; }
    int ReadAudioData(uint8_t *buffer, int bytes) override
    {
        std::memset(buffer, 0x11, static_cast<std::size_t>(bytes));
        return bytes;
    }
};

void pullResampled(benchmark::State &state)
{
    RMediaPlayerBackends backends;
    backends.createDelvoss = [](delvoss::DelvossEventCB *, const std::string &) {
        return new PatternMedia;
    };
    RMediaPlayer player(nullptr, backends);
    std::vector<int16_t> block(441 * 2);
    audioplayer::AudioFrame frame{block.data(), 441, 2, 44100, 2};
    for (auto _ : state) {
        player.PullAudioData(&frame);
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(pullResampled);

void swrAlone(benchmark::State &state)
{
    SwrContext *swr = nullptr;
    AVChannelLayout mono;
    AVChannelLayout stereo;
    av_channel_layout_default(&mono, 1);
    av_channel_layout_default(&stereo, 2);
    swr_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_S16, 44100, &mono, AV_SAMPLE_FMT_S16, 48000, 0,
                        nullptr);
    swr_init(swr);
    std::vector<int16_t> in(480, 0x1111);
    std::vector<int16_t> out(441 * 2);
    for (auto _ : state) {
        const auto *src = reinterpret_cast<const uint8_t *>(in.data());
        auto *dst = reinterpret_cast<uint8_t *>(out.data());
        benchmark::DoNotOptimize(swr_convert(swr, &dst, 441, &src, 480));
    }
    swr_free(&swr);
}
BENCHMARK(swrAlone);

} // namespace

BENCHMARK_MAIN();
