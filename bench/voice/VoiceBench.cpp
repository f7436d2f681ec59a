// The voice path's figures, each against a reference in the same run, with
// the machine's load (its 1-minute average) printed beside them:
//
// - mouth to ear through the sound server's real streams: tone bursts fed
//   into a microphone of the private sound server (a pipe source fed on the
//   clock's pace, each burst a little later in the 10 ms grid than the one
//   before, so that every phase of the two devices' clocks is met), captured
//   by one terminal's pipeline, sent through the machine's call server (its
//   own process) and its two clients, played by another's to the server's
//   speaker and found in that speaker's recording: median and 95th
//   percentile, against the same two pipelines joined in this process on
//   the same devices (goal a ratio of 1.3 at most), and against the
//   design's floor worked out in the same run from the frame, Opus's
//   look-ahead, the jitter margin and the latencies the sound server
//   reports for the two streams and the recording (goal 1.3 at most); the
//   device latencies it reported are printed;
// - mute to silence: from the sender's mute (what the media SDK does when
//   the engine mutes) until the listener's speakers are silent, through the
//   server (goal 200 ms median at most);
// - the audio path's CPU in one terminal sending one stream and receiving
//   three, every thread of it (the send thread, the caller's mixing and
//   playout), against the same library calls made bare on the same frames
//   (goal 2x at most);
// - at 5 % independent loss and a uniform 0 to 40 ms delay a packet (the
//   server's --audio-impairment), the share of the listener's 20 ms frames
//   played from a packet or concealed within three frames, of all its
//   frames while the sender talks (goal 0.97 at least);
// - a meeting of 25 terminals, four talking: a receiver's CPU for sound
//   (the four streams and the twenty muted ones), against one talker.
//
// Every run does a bounded count of frames or bursts, never a span of time.
// For mute to silence and loss the terminals' devices are clocks of this
// program (a capture thread hands 10 ms blocks in, a playout thread takes
// 20 ms frames): the network is what they measure.
#include "bench/BenchRatios.h"
#include "bench/CallTickets.h"
#include "platform/callserver/client/NetworkFostrel.h"
#include "platform/mediasdk/voice/VoicePipeline.h"
#include "platform/mediasdk/voice/VoiceSynth.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/PrivateSoundServer.h"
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

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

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

// The jitter buffers' settings every comparison here uses.
const VoiceJitterSettings kJitter{20, 4};

double loadAverage()
{
    double load = -1;
    if (FILE *f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1)
            load = -1;
        std::fclose(f);
    }
    return load;
}

// The private sound server with a microphone the benchmark feeds itself:
// a pipe source, 10 ms written every 10 ms of the steady clock, bursts of
// the tone 60 ms long every 400 ms, each burst 1.25 ms later in the 10 ms
// grid than the one before (eight phases, then round again). The moment
// each burst's first sample went into the pipe is kept.
class SoundRoom
{
public:
    static constexpr const char *kMicrophone = "bench_microphone";
    static constexpr size_t kPeriod = kRate * 4 / 10, kLength = kRate * 6 / 100;

    bool start()
    {
        if (!sound.started())
            return false;
        m_fifo = sound.folder() + "/bench_microphone.fifo";
        if (!sound.pactl({"load-module", "module-pipe-source",
                          std::string("source_name=") + kMicrophone, "file=" + m_fifo,
                          "format=s16le", "rate=48000", "channels=1"}))
            return false;
        m_fd = ::open(m_fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (m_fd < 0)
            return false;
        fcntl(m_fd, F_SETPIPE_SZ, 4096);
        m_feeder = std::thread([this] { feed(); });
        return true;
    }
    ~SoundRoom()
    {
        m_stop = true;
        if (m_feeder.joinable())
            m_feeder.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Starts the bursts afresh (none kept).
    void restart()
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_sample = 0;
        m_onsets.clear();
    }
    std::vector<uint64_t> onsets()
    {
        std::lock_guard<std::mutex> g(m_lock);
        return m_onsets;
    }

    testsupport::PrivateSoundServer sound;

private:
    void feed()
    {
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
        std::vector<int16_t> block(kBlock);
        auto next = std::chrono::steady_clock::now();
        while (!m_stop) {
            std::vector<uint64_t> starts;
            {
                std::lock_guard<std::mutex> g(m_lock);
                const std::vector<int16_t> tone =
                    testsupport::toneSamples(kToneHz, 9000, kBlock, m_sample);
                for (int i = 0; i < kBlock; ++i) {
                    const size_t s = m_sample + size_t(i);
                    const size_t phase = (s / kPeriod) % 8 * (kRate / 800);
                    const size_t at = s % kPeriod;
                    if (at == phase)
                        starts.push_back(nowUs() + uint64_t(i) * 1000000 / kRate);
                    block[size_t(i)] = at >= phase && at < phase + kLength ? tone[size_t(i)] : 0;
                }
                // Only what went into the pipe was heard: a full pipe
                // (nobody records) drops the block, as a card does.
                if (::write(m_fd, block.data(), block.size() * sizeof(int16_t)) > 0) {
                    m_sample += kBlock;
                    m_onsets.insert(m_onsets.end(), starts.begin(), starts.end());
                }
            }
            next += std::chrono::milliseconds(10);
            std::this_thread::sleep_until(next);
        }
    }

    std::string m_fifo;
    int m_fd = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_feeder;
    std::mutex m_lock;
    size_t m_sample = 0;
    std::vector<uint64_t> m_onsets;
};

// What the speaker played, as its monitor records it, with when each chunk
// came: a sample's time is its chunk's arrival less the samples after it.
struct SpeakerRecording
{
    std::unique_ptr<testsupport::SoundRecording> recording;
    std::mutex m;
    std::vector<std::pair<size_t, uint64_t>> arrivals;
    std::atomic<bool> stop{false};
    std::thread watcher;

    explicit SpeakerRecording(testsupport::PrivateSoundServer &sound)
        : recording(sound.recordSink(testsupport::PrivateSoundServer::kSpeaker))
    {
        watcher = std::thread([this] {
            while (!stop)
                recording->waitFor(
                    [this](const std::vector<int16_t> &s) {
                        std::lock_guard<std::mutex> g(m);
                        if (arrivals.empty() || arrivals.back().first != s.size())
                            arrivals.emplace_back(s.size(), nowUs());
                        return stop.load();
                    },
                    1000);
        });
    }
    ~SpeakerRecording()
    {
        stop = true;
        watcher.join();
    }
    // When each burst began to sound (steady clock).
    std::vector<uint64_t> onsets()
    {
        const std::vector<int16_t> s = recording->samples();
        std::lock_guard<std::mutex> g(m);
        std::vector<uint64_t> out;
        constexpr size_t kWindow = kRate / 400; // 2.5 ms
        size_t quiet = 0;
        for (size_t at = 0; at + kWindow <= s.size(); at += kWindow) {
            const bool tone = testsupport::toneAmplitude(s.data() + at, kWindow, kToneHz) > kHeard;
            if (tone && quiet >= 40) {
                auto chunk = std::lower_bound(
                    arrivals.begin(), arrivals.end(), at + 1,
                    [](const std::pair<size_t, uint64_t> &a, size_t n) { return a.first < n; });
                if (chunk != arrivals.end())
                    out.push_back(chunk->second - uint64_t(chunk->first - at) * 1000000 / kRate);
            }
            quiet = tone ? 0 : quiet + 1;
        }
        return out;
    }
};

// The times from each burst's start to its sound at the speaker, in ms.
std::vector<double> latencies(const std::vector<uint64_t> &bursts,
                              const std::vector<uint64_t> &heard)
{
    std::vector<double> out;
    for (size_t i = 0; i < bursts.size(); ++i) {
        const uint64_t end = i + 1 < bursts.size() ? bursts[i + 1] : bursts[i] + 400000;
        for (uint64_t t : heard)
            if (t > bursts[i] && t < end) {
                out.push_back(double(t - bursts[i]) / 1000.0);
                break;
            }
    }
    return out;
}

struct MouthToEarRun
{
    std::vector<double> latencies;
    // The device latencies the sound server reported meanwhile (ms,
    // averaged): the microphone's and the speakers' streams.
    double captureMs = 0, playoutMs = 0;
};

MouthToEarRun mouthToEar(SoundRoom &room, VoicePipeline &sender, VoicePipeline &listener)
{
    MouthToEarRun run;
    // The speakers' frames as they play: the grid the sweep starts from.
    std::atomic<uint64_t> lastFrameUs{0};
    listener.output().setTap([&](const int16_t *, uint64_t playUs) { lastFrameUs = playUs; });
    if (!listener.openOutput(testsupport::PrivateSoundServer::kSpeaker, 100))
        return run;
    SpeakerRecording ear(room.sound);
    room.restart();
    double capture = 0, playout = 0;
    int samples = 0;
    std::vector<uint64_t> counted;
    // Eight phases of the microphone's stream against the speakers': the
    // stream opened 2.5 ms later in the speakers' 20 ms grid each time,
    // three bursts each after the first, a bounded count in all.
    for (int phase = 0; phase < 8; ++phase) {
        sender.closeCapture();
        while (lastFrameUs.load() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const uint64_t at = lastFrameUs.load() + 40000 + uint64_t(phase) * 2500;
        while (nowUs() < at)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        if (!sender.openCapture(SoundRoom::kMicrophone))
            return run;
        // The listener's stream afresh: a microphone opened again after a
        // moment's gap would leave its jitter buffer with the gap's delay.
        listener.mixer().clear();
        const size_t from = room.onsets().size();
        while (room.onsets().size() < from + 4) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            QCoreApplication::processEvents();
            capture += double(sender.captureLatencyUs()) / 1000.0;
            playout += double(listener.outputLatencyUs()) / 1000.0;
            ++samples;
        }
        const std::vector<uint64_t> all = room.onsets();
        counted.insert(counted.end(), all.begin() + long(from) + 1, all.begin() + long(from) + 4);
    }
    // The last burst's sound.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    sender.closeCapture();
    listener.closeOutput();
    listener.output().setTap(nullptr);
    run.latencies = latencies(counted, ear.onsets());
    run.captureMs = samples ? capture / samples : 0;
    run.playoutMs = samples ? playout / samples : 0;
    return run;
}

// Opus's look-ahead at the voice path's settings (ms).
double opusLookAheadMs()
{
    int error = 0;
    OpusEncoder *e = opus_encoder_create(kRate, 1, OPUS_APPLICATION_VOIP, &error);
    opus_int32 lookahead = 0;
    opus_encoder_ctl(e, OPUS_GET_LOOKAHEAD(&lookahead));
    opus_encoder_destroy(e);
    return lookahead * 1000.0 / kRate;
}

void BM_MouthToEar(benchmark::State &state)
{
    double median = 0, p95 = 0, localMedian = 0, localP95 = 0, floor = 0;
    MouthToEarRun through, local;
    for (auto _ : state) {
        SoundRoom room;
        if (!room.start()) {
            state.SkipWithError("the private sound server or its microphone did not come up");
            return;
        }
        {
            ThroughTheServer net({}, kJitter);
            if (!net.ok) {
                state.SkipWithError("the call server or its clients did not come up");
                return;
            }
            through = mouthToEar(room, *net.sender, *net.listener);
        }
        {
            InProcess here(kJitter);
            local = mouthToEar(room, *here.sender, *here.listener);
        }
        if (through.latencies.empty() || local.latencies.empty()) {
            state.SkipWithError("no burst was heard");
            return;
        }
        median = percentile(through.latencies, 0.5);
        p95 = percentile(through.latencies, 0.95);
        localMedian = percentile(local.latencies, 0.5);
        localP95 = percentile(local.latencies, 0.95);
        // The design's floor: the microphone's latency as reported, a whole
        // frame gathered before it is coded, Opus's look-ahead, the jitter
        // buffer's margin, the speakers' latency as reported, and the
        // recording's own 10 ms fragments.
        floor = through.captureMs + kFrameMs + opusLookAheadMs() + kJitter.marginMs +
                through.playoutMs + 10;
    }
    state.counters["median_ms"] = median;
    state.counters["p95_ms"] = p95;
    state.counters["in_process_median_ms"] = localMedian;
    state.counters["in_process_p95_ms"] = localP95;
    state.counters["ratio"] = localMedian > 0 ? median / localMedian : 0;
    state.counters["floor_ms"] = floor;
    state.counters["floor_ratio"] = floor > 0 ? median / floor : 0;
    state.counters["capture_latency_ms"] = through.captureMs;
    state.counters["playout_latency_ms"] = through.playoutMs;
    state.counters["heard"] = double(through.latencies.size());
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

// Every thread of the process: the pipeline's send thread as well as the
// caller's (nothing else runs meanwhile).
double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The pipeline: the microphone's blocks through the ring to the send
// thread, processing (standard noise suppression, echo cancellation on) and
// coding, three senders' packets through their jitter buffers and decoders
// into the mix, each frame played given back as the echo's reference; the
// devices' times those of a run at the real pace.
double pipelineCpu(const CpuFrames &frames)
{
    VoicePipeline p(VoicePipeline::Options{[](const VoicePacket &) {}, VoiceJitterSettings{0, 4},
                                           VoiceEncoder::kDefaultBitrate});
    p.processor().setEchoCancelling(true);
    int16_t out[kFrame];
    const uint64_t base = nowUs();
    const double t0 = processCpuSeconds();
    for (int f = 0; f < CpuFrames::kFrames; ++f) {
        const uint64_t at = base + uint64_t(f) * 20000;
        p.captureBlock(frames.mic.data() + size_t(f) * kFrame, at);
        p.captureBlock(frames.mic.data() + size_t(f) * kFrame + kBlock, at + 10000);
        for (int t = 0; t < 3; ++t) {
            VoicePacket in;
            in.termid = 10 + t;
            in.sequence = uint32_t(f);
            in.timestamp = uint32_t(f) * kFrame;
            in.level = 50;
            in.payload = frames.incoming[t][size_t(f)];
            p.receive(in);
        }
        p.output().pull(out, kFrame, at);
    }
    p.flushCapture();
    return processCpuSeconds() - t0;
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
    opus_encoder_ctl(enc, OPUS_SET_DTX(0));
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
    const double t0 = processCpuSeconds();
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
    const double spent = processCpuSeconds() - t0;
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
    double share = 0, lostShare = 0, recoveredShare = 0, talking = 0;
    for (auto _ : state) {
        ThroughTheServer net({QStringLiteral("--audio-impairment"), QStringLiteral("5,40")},
                             kJitter);
        if (!net.ok) {
            state.SkipWithError("the call server or its clients did not come up");
            return;
        }
        std::atomic<size_t> sample{0};
        // A bounded count of the listener's frames while the sender talks.
        constexpr int64_t kFrames = 500;
        auto heard = [&]() -> VoiceStream::Stats {
            const auto streams = net.listener->mixer().streams();
            return streams.empty() ? VoiceStream::Stats() : streams.front()->stats();
        };
        {
            Devices devices(
                *net.sender,
                [&](int16_t *b, uint64_t) {
                    const std::vector<int16_t> t =
                        testsupport::toneSamples(440, 6000, kBlock, sample.fetch_add(kBlock));
                    std::copy(t.begin(), t.end(), b);
                },
                *net.listener, [](const int16_t *, uint64_t) {});
            waitFor([&] { return heard().talking >= kFrames; }, 120000);
        }
        const VoiceStream::Stats s = heard();
        if (s.talking == 0) {
            state.SkipWithError("nothing was heard");
            return;
        }
        share = double(s.seamless) / double(s.talking);
        const double sent = double(s.lastSequence - s.firstSequence + 1);
        lostShare = double(s.lost) / sent;
        recoveredShare = double(s.recovered) / sent;
        talking = double(s.talking);
    }
    state.counters["seamless_share"] = share;
    state.counters["lost_share"] = lostShare;
    state.counters["recovered_share"] = recoveredShare;
    state.counters["frames"] = talking;
}

// A receiver of a meeting of 25 terminals: `talking` of the other 24 talk,
// the rest have talked once and are muted (their streams kept, silent).
// Its CPU for 500 frames of sound: jitter buffers, decoding, mixing.
double receiverCpu(int talking)
{
    constexpr int kOthers = 24, kFrames = 500;
    static const std::vector<std::vector<uint8_t>> voice = [] {
        VoiceEncoder encoder;
        VoiceSynth synth(21);
        std::vector<std::vector<uint8_t>> out;
        int16_t frame[kFrame];
        for (int f = 0; f < kFrames; ++f) {
            synth.next(frame);
            synth.next(frame + kBlock);
            std::vector<uint8_t> p;
            encoder.encode(frame, p);
            out.push_back(p);
        }
        return out;
    }();
    VoicePipeline receiver(VoicePipeline::Options{nullptr, kJitter, VoiceEncoder::kDefaultBitrate});
    VoicePacket in;
    in.level = 50;
    // Every one has talked once.
    for (int t = 0; t < kOthers; ++t) {
        in.termid = 100 + t;
        in.payload = voice[0];
        receiver.receive(in);
    }
    int16_t out[kFrame];
    const double t0 = processCpuSeconds();
    for (int f = 1; f < kFrames; ++f) {
        for (int t = 0; t < talking; ++t) {
            in.termid = 100 + t;
            in.sequence = uint32_t(f);
            in.timestamp = uint32_t(f) * kFrame;
            in.payload = voice[size_t(f)];
            receiver.receive(in);
        }
        receiver.playFrame(out);
    }
    return processCpuSeconds() - t0;
}

void BM_MeetingReceiverCpu(benchmark::State &state)
{
    double four = 0, one = 0;
    for (auto _ : state) {
        four += receiverCpu(4);
        one += receiverCpu(1);
    }
    const double seconds = double(state.iterations()) * 500 * kFrameMs / 1000.0;
    state.counters["four_talking_cpu_pct"] = 100 * four / seconds;
    state.counters["one_talking_cpu_pct"] = 100 * one / seconds;
    state.counters["ratio"] = one > 0 ? four / one : 0;
}

} // namespace

BENCHMARK(BM_MouthToEar)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MuteToSilence)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AudioPathCpu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LossAndJitter)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MeetingReceiverCpu)->Unit(benchmark::kMillisecond);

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
    const char *m2e = "BM_MouthToEar/iterations:1/real_time";
    std::printf("voice: the machine's load (1-minute average) %.2f\n", loadAverage());
    std::printf(
        "voice: mouth to ear through the sound server's streams and the call server %.1f ms "
        "median, %.1f ms p95 (%.0f bursts, eight phases of the devices' clocks); the same "
        "pipelines in one process %.1f ms median, %.1f ms p95; ratio %.2f (goal 1.3 at most)\n",
        figure(m2e, "median_ms"), figure(m2e, "p95_ms"), figure(m2e, "heard"),
        figure(m2e, "in_process_median_ms"), figure(m2e, "in_process_p95_ms"),
        figure(m2e, "ratio"));
    std::printf("voice: the design's floor %.1f ms (the microphone's reported latency %.1f ms, a "
                "%d ms frame, Opus's look-ahead %.1f ms, the %d ms jitter margin, the speakers' "
                "reported latency %.1f ms, the recording's 10 ms); median against it %.2f (goal "
                "1.3 at most)\n",
                figure(m2e, "floor_ms"), figure(m2e, "capture_latency_ms"), kFrameMs,
                opusLookAheadMs(), kJitter.marginMs, figure(m2e, "playout_latency_ms"),
                figure(m2e, "floor_ratio"));
    std::printf("voice: mute to silence at the listener %.1f ms median, %.1f ms p95 (goal 200 ms "
                "median at most)\n",
                figure("BM_MuteToSilence/iterations:1/real_time", "median_ms"),
                figure("BM_MuteToSilence/iterations:1/real_time", "p95_ms"));
    std::printf("voice: the audio path sending one stream and receiving three, all its threads, "
                "%.2f%% of a core, the bare library calls %.2f%%; ratio %.2f (goal 2 at most)\n",
                figure("BM_AudioPathCpu", "pipeline_cpu_pct"),
                figure("BM_AudioPathCpu", "bare_cpu_pct"), figure("BM_AudioPathCpu", "ratio"));
    std::printf("voice: at 5%% loss and 0-40 ms jitter %.3f of the %.0f frames while the sender "
                "talks played from a packet or concealed within three frames (goal 0.97 at "
                "least); %.3f of the packets lost, %.3f recovered from the next one's FEC\n",
                figure("BM_LossAndJitter/iterations:1/real_time", "seamless_share"),
                figure("BM_LossAndJitter/iterations:1/real_time", "frames"),
                figure("BM_LossAndJitter/iterations:1/real_time", "lost_share"),
                figure("BM_LossAndJitter/iterations:1/real_time", "recovered_share"));
    std::printf("voice: a receiver of a 25-terminal meeting, four talking, %.2f%% of a core for "
                "sound; one talking %.2f%%; ratio %.2f\n",
                figure("BM_MeetingReceiverCpu", "four_talking_cpu_pct"),
                figure("BM_MeetingReceiverCpu", "one_talking_cpu_pct"),
                figure("BM_MeetingReceiverCpu", "ratio"));
    return 0;
}
