// The voice path's figures, each against a reference in the same run:
//
// - mouth to ear: tone bursts captured by one terminal's pipeline are
//   played by another's, through the machine's call server (its own
//   process) and its two clients, against the same two pipelines joined in
//   this process with the same jitter buffer settings and no server: median
//   and 95th percentile of both, and the ratio of the medians (goal 1.5 at
//   most);
// - mute to silence: from the sender's mute (what the media SDK does when
//   the engine mutes) until the listener's speakers are silent, through the
//   server (goal 200 ms median at most);
// - the audio path's CPU in one terminal sending one stream and receiving
//   three (processing, coding, jitter buffers, decoding, mixing), against
//   the same library calls made bare on the same frames (goal 2x at most);
// - the share of 20 ms frames played or concealed without a gap when the
//   server loses 5 % of the packets and delays each by up to 40 ms (its
//   test knob), of the frames sent (goal 0.95 at least).
//
// The terminals' devices are clocks of this program: a capture thread hands
// 10 ms blocks in on the sound card's pace, a playout thread takes 20 ms
// frames on its own; a device's own buffering would add the same to both
// sides of a comparison.
#include "bench/BenchRatios.h"
#include "bench/CallTickets.h"
#include "platform/callserver/client/NetworkFostrel.h"
#include "platform/mediasdk/voice/VoicePipeline.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/SoundSignals.h"

#include <opus/opus.h>
#include <speex/speex_echo.h>
#include <speex/speex_jitter.h>
#include <speex/speex_preprocess.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

using namespace emvarin::voice;
using IFOSTREL::AudioPacket;
using IFOSTREL::NetworkFostrel;

namespace {

constexpr uint64_t kConf = 5001;
constexpr double kToneHz = 1000;
// A frame holds the tone when its amplitude is above this (of 32767).
constexpr double kHeard = 2000;

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

bool waitFor(const std::function<bool()> &done, int limitMs = 20000)
{
    for (int i = 0; i < limitMs / 10 && !done(); ++i) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

// What the sending terminal's microphone hears, 10 ms at a time, at the
// time given: its mouth.
using Mouth = std::function<void(int16_t *block, uint64_t atUs)>;
// What the listening terminal's speakers play, 20 ms at a time, and when.
using Ear = std::function<void(const int16_t *frame, uint64_t atUs)>;

// A sound card's two clocks: the capture thread hands a block in every
// 10 ms, the playout thread takes a frame every 20 ms.
class Devices
{
public:
    Devices(VoicePipeline &sender, Mouth mouth, VoicePipeline &listener, Ear ear)
        : m_capture([this, &sender, mouth] {
            int16_t block[kBlock];
            auto next = std::chrono::steady_clock::now();
            while (!m_stop) {
                const uint64_t at = nowUs();
                mouth(block, at);
                sender.captureBlock(block, at);
                next += std::chrono::milliseconds(10);
                std::this_thread::sleep_until(next);
            }
        })
        , m_playout([this, &listener, ear] {
            int16_t frame[kFrame];
            auto next = std::chrono::steady_clock::now();
            while (!m_stop) {
                listener.playFrame(frame);
                ear(frame, nowUs());
                next += std::chrono::milliseconds(kFrameMs);
                std::this_thread::sleep_until(next);
            }
        })
    {}
    ~Devices()
    {
        m_stop = true;
        m_capture.join();
        m_playout.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::thread m_capture;
    std::thread m_playout;
};

struct Sink : IFOSTREL::IFostrelInfoSink
{
    std::atomic<bool> up{false}, joined{false};
    void OnInitStack(int32_t ok) override { up = ok == 1; }
    void OnRspJoinConf(bool ok, const IFOSTREL::JoinConfRsp &) override { joined = ok; }
};

// The local service, the call server (with the given arguments) and two
// clients in one meeting, whose sound goes to and from two pipelines.
struct ThroughTheServer
{
    QTemporaryDir data;
    RLocalService service;
    testsupport::ChildProcess server;
    Sink sinkA, sinkB;
    std::unique_ptr<NetworkFostrel> a, b;
    std::unique_ptr<VoicePipeline> sender, listener;
    bool ok = false;

    std::string ticket(qint64 suid) { return benchtickets::callTicket(data.path(), kConf, suid); }
    explicit ThroughTheServer(const QStringList &serverArguments, VoiceJitterSettings jitter)
    {
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const uint16_t port =
            benchtickets::startServers(service, server, data.path(), serverArguments);
        if (port == 0)
            return;
        NetworkFostrel::Endpoint e;
        e.port = port;
        e.ticket = ticket(1001);
        a = std::make_unique<NetworkFostrel>(&sinkA, e);
        e.ticket = ticket(1002);
        b = std::make_unique<NetworkFostrel>(&sinkB, e);
        NetworkFostrel *client = a.get();
        sender = std::make_unique<VoicePipeline>(
            VoicePipeline::Options{[client](const VoicePacket &p) {
                                       AudioPacket out;
                                       out.source = p.source;
                                       out.level = p.level;
                                       out.sequence = p.sequence;
                                       out.timestamp = p.timestamp;
                                       out.takenUs = p.takenUs;
                                       out.payload = p.payload.data();
                                       out.length = p.payload.size();
                                       client->media().offerAudio(out);
                                   },
                                   jitter, VoiceEncoder::kDefaultBitrate});
        listener = std::make_unique<VoicePipeline>(
            VoicePipeline::Options{nullptr, jitter, VoiceEncoder::kDefaultBitrate});
        VoicePipeline *ears = listener.get();
        for (NetworkFostrel *c : {a.get(), b.get()})
            c->media().setOwnMedia([](const IFOSTREL::VideoFrame &) {});
        a->media().setOwnAudio(nullptr, nullptr);
        b->media().setOwnAudio(
            [ears](const AudioPacket &in) {
                VoicePacket p;
                p.termid = in.termid;
                p.source = in.source;
                p.level = in.level;
                p.sequence = in.sequence;
                p.timestamp = in.timestamp;
                p.takenUs = in.takenUs;
                p.payload.assign(in.payload, in.payload + in.length);
                ears->receive(p);
            },
            nullptr);
        for (NetworkFostrel *c : {a.get(), b.get()}) {
            c->InitStack(IFOSTREL::initstack_context{});
            IFOSTREL::joinconf_context ctx;
            ctx.termUName = "bench";
            c->ReqJoinConf(kConf, ctx);
        }
        ok = waitFor([&] { return sinkA.joined && sinkB.joined; });
    }
    ~ThroughTheServer()
    {
        sender.reset();
        a.reset();
        b.reset();
        listener.reset();
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            server.waitForFinished(10000);
        }
        service.stop();
    }
};

// The same two pipelines joined in this process: the sender's packets go
// straight to the listener.
struct InProcess
{
    std::unique_ptr<VoicePipeline> listener, sender;
    explicit InProcess(VoiceJitterSettings jitter)
    {
        listener = std::make_unique<VoicePipeline>(
            VoicePipeline::Options{nullptr, jitter, VoiceEncoder::kDefaultBitrate});
        VoicePipeline *ears = listener.get();
        sender = std::make_unique<VoicePipeline>(
            VoicePipeline::Options{[ears](const VoicePacket &p) {
                                       VoicePacket in = p;
                                       in.termid = 1;
                                       ears->receive(in);
                                   },
                                   jitter, VoiceEncoder::kDefaultBitrate});
    }
};

// Bursts of the tone, 60 ms every 400 ms, as syllables come; silence
// between. Each burst's start (its first sample's capture time) is kept.
struct Bursts
{
    std::mutex m;
    std::vector<uint64_t> starts;
    size_t sample = 0;
    uint64_t firstUs = 0;

    void block(int16_t *out, uint64_t atUs)
    {
        std::lock_guard<std::mutex> g(m);
        const size_t period = kRate * 4 / 10, length = kRate * 6 / 100;
        const std::vector<int16_t> tone = testsupport::toneSamples(kToneHz, 9000, kBlock, sample);
        for (int i = 0; i < kBlock; ++i) {
            const size_t at = (sample + size_t(i)) % period;
            if (at == 0)
                starts.push_back(atUs + uint64_t(i) * 1000000 / kRate);
            out[i] = at < length ? tone[size_t(i)] : 0;
        }
        sample += kBlock;
    }
};

// The times from each burst's start to the first frame played that holds
// it.
struct Heard
{
    std::mutex m;
    std::vector<uint64_t> at;
    bool inBurst = false;

    void frame(const int16_t *f, uint64_t atUs)
    {
        const bool tone = testsupport::toneAmplitude(f, kFrame, kToneHz) > kHeard;
        std::lock_guard<std::mutex> g(m);
        if (tone && !inBurst)
            at.push_back(atUs);
        inBurst = tone;
    }
};

std::vector<double> latencies(Bursts &bursts, Heard &heard)
{
    std::lock_guard<std::mutex> g(bursts.m), h(heard.m);
    std::vector<double> out;
    // Each burst's first hearing after its start and before the next's.
    for (size_t i = 0; i < bursts.starts.size(); ++i) {
        const uint64_t start = bursts.starts[i];
        const uint64_t end = i + 1 < bursts.starts.size() ? bursts.starts[i + 1] : UINT64_MAX;
        for (uint64_t t : heard.at)
            if (t > start && t < end + 200000) {
                out.push_back(double(t - start) / 1000.0);
                break;
            }
    }
    return out;
}

// How long the bursts run: long enough for twenty of them.
constexpr int kBurstRunMs = 8400;

std::vector<double> mouthToEar(VoicePipeline &sender, VoicePipeline &listener)
{
    Bursts bursts;
    Heard heard;
    {
        Devices devices(
            sender, [&](int16_t *b, uint64_t at) { bursts.block(b, at); }, listener,
            [&](const int16_t *f, uint64_t at) { heard.frame(f, at); });
        std::this_thread::sleep_for(std::chrono::milliseconds(kBurstRunMs));
    }
    std::vector<double> out = latencies(bursts, heard);
    // The first bursts find the jitter buffer settling.
    if (out.size() > 4)
        out.erase(out.begin(), out.begin() + 2);
    return out;
}

// The jitter buffers' settings every comparison here uses.
const VoiceJitterSettings kJitter{20, 4};

void BM_MouthToEar(benchmark::State &state)
{
    double median = 0, p95 = 0, localMedian = 0, localP95 = 0;
    for (auto _ : state) {
        std::vector<double> through, local;
        {
            ThroughTheServer net({}, kJitter);
            if (!net.ok) {
                state.SkipWithError("the call server or its clients did not come up");
                return;
            }
            through = mouthToEar(*net.sender, *net.listener);
        }
        {
            InProcess here(kJitter);
            local = mouthToEar(*here.sender, *here.listener);
        }
        if (through.empty() || local.empty()) {
            state.SkipWithError("no burst was heard");
            return;
        }
        median = percentile(through, 0.5);
        p95 = percentile(through, 0.95);
        localMedian = percentile(local, 0.5);
        localP95 = percentile(local, 0.95);
    }
    state.counters["median_ms"] = median;
    state.counters["p95_ms"] = p95;
    state.counters["in_process_median_ms"] = localMedian;
    state.counters["in_process_p95_ms"] = localP95;
    state.counters["ratio"] = localMedian > 0 ? median / localMedian : 0;
}

void BM_MuteToSilence(benchmark::State &state)
{
    std::vector<double> times;
    for (auto _ : state) {
        ThroughTheServer net({}, kJitter);
        if (!net.ok) {
            state.SkipWithError("the call server or its clients did not come up");
            return;
        }
        std::atomic<size_t> sample{0};
        std::mutex m;
        uint64_t mutedAt = 0;
        bool toneHeard = false;
        std::vector<double> found;
        {
            Devices devices(
                *net.sender,
                [&](int16_t *b, uint64_t) {
                    const std::vector<int16_t> t =
                        testsupport::toneSamples(kToneHz, 9000, kBlock, sample.fetch_add(kBlock));
                    std::copy(t.begin(), t.end(), b);
                },
                *net.listener,
                [&](const int16_t *f, uint64_t at) {
                    std::lock_guard<std::mutex> g(m);
                    if (testsupport::toneAmplitude(f, kFrame, kToneHz) > kHeard)
                        toneHeard = true;
                    if (mutedAt && testsupport::peakOf(f, kFrame) < 33) {
                        found.push_back(double(at - mutedAt) / 1000.0);
                        mutedAt = 0;
                    }
                });
            // Five times: the tone heard, then the sender muted until the
            // listener's speakers are silent, then unmuted.
            for (int i = 0; i < 5; ++i) {
                waitFor([&] {
                    std::lock_guard<std::mutex> g(m);
                    return toneHeard;
                });
                {
                    std::lock_guard<std::mutex> g(m);
                    mutedAt = nowUs();
                    toneHeard = false;
                }
                net.sender->setSending(false);
                waitFor([&] {
                    std::lock_guard<std::mutex> g(m);
                    return mutedAt == 0;
                });
                net.sender->setSending(true);
            }
        }
        times.insert(times.end(), found.begin(), found.end());
    }
    state.counters["median_ms"] = percentile(times, 0.5);
    state.counters["p95_ms"] = percentile(times, 0.95);
}

// The frames of the CPU comparison: 10 s of a voice-like tone for the
// microphone, and three other terminals' packets.
struct CpuFrames
{
    static constexpr int kFrames = 500;
    std::vector<int16_t> mic;
    std::vector<std::vector<uint8_t>> incoming[3];

    CpuFrames()
    {
        mic = testsupport::toneSamples(440, 6000, size_t(kFrame) * kFrames);
        for (int t = 0; t < 3; ++t) {
            VoiceEncoder encoder;
            const std::vector<int16_t> voice =
                testsupport::toneSamples(300 + 200 * t, 6000, size_t(kFrame) * kFrames);
            for (int f = 0; f < kFrames; ++f) {
                std::vector<uint8_t> p;
                encoder.encode(voice.data() + size_t(f) * kFrame, p);
                incoming[t].push_back(p);
            }
        }
    }
};

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The pipeline: the microphone's blocks through processing (standard noise
// suppression, echo cancellation on) and coding, three senders' packets
// through their jitter buffers and decoders into the mix, each frame
// played given back as the echo's reference.
double pipelineCpu(const CpuFrames &frames)
{
    VoicePipeline p(VoicePipeline::Options{[](const VoicePacket &) {}, VoiceJitterSettings{0, 4},
                                           VoiceEncoder::kDefaultBitrate});
    p.processor().setEchoCancelling(true);
    int16_t out[kFrame];
    const double t0 = threadCpuSeconds();
    for (int f = 0; f < CpuFrames::kFrames; ++f) {
        p.captureBlock(frames.mic.data() + size_t(f) * kFrame, 1 + uint64_t(f) * 20000);
        p.captureBlock(frames.mic.data() + size_t(f) * kFrame + kBlock,
                       1 + uint64_t(f) * 20000 + 10000);
        for (int t = 0; t < 3; ++t) {
            VoicePacket in;
            in.termid = 10 + t;
            in.sequence = uint32_t(f);
            in.timestamp = uint32_t(f) * kFrame;
            in.level = 50;
            in.payload = frames.incoming[t][size_t(f)];
            p.receive(in);
        }
        p.playFrame(out);
    }
    return threadCpuSeconds() - t0;
}

// The same library calls, bare: preprocessor and echo canceller, the
// encoder, three jitter buffers and decoders, the sum.
double bareCpu(const CpuFrames &frames)
{
    SpeexPreprocessState *pre = speex_preprocess_state_init(kBlock, kRate);
    SpeexEchoState *echo = speex_echo_state_init(kBlock, kRate / 10);
    int rate = kRate, on = 1, suppress = -15;
    speex_echo_ctl(echo, SPEEX_ECHO_SET_SAMPLING_RATE, &rate);
    speex_preprocess_ctl(pre, SPEEX_PREPROCESS_SET_DENOISE, &on);
    speex_preprocess_ctl(pre, SPEEX_PREPROCESS_SET_NOISE_SUPPRESS, &suppress);
    speex_preprocess_ctl(pre, SPEEX_PREPROCESS_SET_ECHO_STATE, echo);
    int error = 0;
    OpusEncoder *enc = opus_encoder_create(kRate, 1, OPUS_APPLICATION_VOIP, &error);
    opus_encoder_ctl(enc, OPUS_SET_BITRATE(VoiceEncoder::kDefaultBitrate));
    opus_encoder_ctl(enc, OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
    opus_encoder_ctl(enc, OPUS_SET_INBAND_FEC(1));
    opus_encoder_ctl(enc, OPUS_SET_PACKET_LOSS_PERC(VoiceEncoder::kExpectedLossPercent));
    opus_encoder_ctl(enc, OPUS_SET_COMPLEXITY(5));
    OpusDecoder *dec[3];
    JitterBuffer *jb[3];
    for (int t = 0; t < 3; ++t) {
        dec[t] = opus_decoder_create(kRate, 1, &error);
        jb[t] = jitter_buffer_init(kFrame);
    }
    int16_t frame[kFrame], cleaned[kBlock], played[kFrame] = {}, decoded[kFrame];
    int32_t sum[kFrame];
    uint8_t packet[kMaxPayload];
    char data[kMaxPayload];
    const double t0 = threadCpuSeconds();
    for (int f = 0; f < CpuFrames::kFrames; ++f) {
        for (int half = 0; half < 2; ++half) {
            const int16_t *in = frames.mic.data() + size_t(f) * kFrame + size_t(half) * kBlock;
            speex_echo_cancellation(echo, in, played + half * kBlock, cleaned);
            speex_preprocess_run(pre, cleaned);
            std::copy(cleaned, cleaned + kBlock, frame + half * kBlock);
        }
        benchmark::DoNotOptimize(opus_encode(enc, frame, kFrame, packet, kMaxPayload));
        std::fill(sum, sum + kFrame, 0);
        for (int t = 0; t < 3; ++t) {
            const std::vector<uint8_t> &p = frames.incoming[t][size_t(f)];
            JitterBufferPacket jp{};
            jp.data = reinterpret_cast<char *>(const_cast<uint8_t *>(p.data()));
            jp.len = spx_uint32_t(p.size());
            jp.timestamp = spx_uint32_t(f) * kFrame;
            jp.span = kFrame;
            jitter_buffer_put(jb[t], &jp);
            JitterBufferPacket got{};
            got.data = data;
            got.len = sizeof data;
            spx_int32_t offset = 0;
            if (jitter_buffer_get(jb[t], &got, kFrame, &offset) == JITTER_BUFFER_OK)
                benchmark::DoNotOptimize(opus_decode(dec[t],
                                                     reinterpret_cast<const uint8_t *>(data),
                                                     opus_int32(got.len), decoded, kFrame, 0));
            else
                benchmark::DoNotOptimize(opus_decode(dec[t], nullptr, 0, decoded, kFrame, 0));
            jitter_buffer_tick(jb[t]);
            for (int i = 0; i < kFrame; ++i)
                sum[i] += decoded[i];
        }
        for (int i = 0; i < kFrame; ++i)
            played[i] = int16_t(std::clamp<int32_t>(sum[i], -32768, 32767));
    }
    const double spent = threadCpuSeconds() - t0;
    for (int t = 0; t < 3; ++t) {
        opus_decoder_destroy(dec[t]);
        jitter_buffer_destroy(jb[t]);
    }
    opus_encoder_destroy(enc);
    speex_echo_state_destroy(echo);
    speex_preprocess_state_destroy(pre);
    return spent;
}

void BM_AudioPathCpu(benchmark::State &state)
{
    static const CpuFrames frames;
    double pipeline = 0, bare = 0;
    for (auto _ : state) {
        pipeline += pipelineCpu(frames);
        bare += bareCpu(frames);
    }
    const double seconds = double(state.iterations()) * CpuFrames::kFrames * kFrameMs / 1000.0;
    state.counters["pipeline_cpu_pct"] = 100 * pipeline / seconds;
    state.counters["bare_cpu_pct"] = 100 * bare / seconds;
    state.counters["ratio"] = bare > 0 ? pipeline / bare : 0;
}

void BM_LossAndJitter(benchmark::State &state)
{
    double share = 0, lostShare = 0;
    for (auto _ : state) {
        ThroughTheServer net({QStringLiteral("--audio-impairment"), QStringLiteral("5,40")},
                             kJitter);
        if (!net.ok) {
            state.SkipWithError("the call server or its clients did not come up");
            return;
        }
        std::atomic<size_t> sample{0};
        {
            Devices devices(
                *net.sender,
                [&](int16_t *b, uint64_t) {
                    const std::vector<int16_t> t =
                        testsupport::toneSamples(440, 6000, kBlock, sample.fetch_add(kBlock));
                    std::copy(t.begin(), t.end(), b);
                },
                *net.listener, [](const int16_t *, uint64_t) {});
            std::this_thread::sleep_for(std::chrono::seconds(10));
        }
        const auto streams = net.listener->mixer().streams();
        if (streams.empty()) {
            state.SkipWithError("nothing was heard");
            return;
        }
        const VoiceStream::Stats s = streams.front()->stats();
        const double sent = double(s.lastSequence - s.firstSequence + 1);
        share = 1.0 - double(s.gaps) / sent;
        lostShare = double(s.lost) / sent;
    }
    state.counters["seamless_share"] = share;
    state.counters["lost_share"] = lostShare;
}

} // namespace

BENCHMARK(BM_MouthToEar)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MuteToSilence)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AudioPathCpu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LossAndJitter)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchratios::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto figure = [&](const char *name, const char *counter) {
        return reporter.counter(name, counter);
    };
    std::printf(
        "voice: mouth to ear through the server %.1f ms median, %.1f ms p95; in process %.1f ms "
        "median, %.1f ms p95; ratio %.2f (goal 1.5 at most)\n",
        figure("BM_MouthToEar/iterations:1/real_time", "median_ms"),
        figure("BM_MouthToEar/iterations:1/real_time", "p95_ms"),
        figure("BM_MouthToEar/iterations:1/real_time", "in_process_median_ms"),
        figure("BM_MouthToEar/iterations:1/real_time", "in_process_p95_ms"),
        figure("BM_MouthToEar/iterations:1/real_time", "ratio"));
    std::printf("voice: mute to silence at the listener %.1f ms median, %.1f ms p95 (goal 200 ms "
                "median at most)\n",
                figure("BM_MuteToSilence/iterations:1/real_time", "median_ms"),
                figure("BM_MuteToSilence/iterations:1/real_time", "p95_ms"));
    std::printf("voice: the audio path sending one stream and receiving three %.2f%% of a core, "
                "the bare library calls %.2f%%; ratio %.2f (goal 2 at most)\n",
                figure("BM_AudioPathCpu", "pipeline_cpu_pct"),
                figure("BM_AudioPathCpu", "bare_cpu_pct"), figure("BM_AudioPathCpu", "ratio"));
    std::printf("voice: at 5%% loss and 40 ms jitter %.3f of the frames played or concealed "
                "without a gap (goal 0.95 at least), %.3f of the packets lost\n",
                figure("BM_LossAndJitter/iterations:1/real_time", "seamless_share"),
                figure("BM_LossAndJitter/iterations:1/real_time", "lost_share"));
    return 0;
}
