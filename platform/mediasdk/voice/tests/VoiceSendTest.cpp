// The send side between the microphone and the network: the blocks' capture
// times from the sound server's reports, the packets paced to the frame
// rate whatever the microphone's bursts (checked against a bound like the
// call server's per-source one), a mute that never waits for the network,
// and the first seconds after an unmute as whole as the rest.
#include "platform/mediasdk/voice/VoiceCapture.h"
#include "platform/mediasdk/voice/VoicePacer.h"
#include "platform/mediasdk/voice/VoicePipeline.h"
#include "platform/mediasdk/voice/tests/VoiceTestSignals.h"
#include "testsupport/PrivateSoundServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <ostream>
#include <thread>

namespace {

using namespace voicetest;

// The call server's bound on one source: 60 packets a second, 25 at once.
struct SourceBound
{
    double tokens = 25;
    uint64_t atUs = 0;
    int dropped = 0;
    void arrive(uint64_t us)
    {
        if (atUs)
            tokens = std::min(25.0, tokens + double(us - atUs) * 60 / 1e6);
        atUs = us;
        if (tokens < 1)
            ++dropped;
        else
            tokens -= 1;
    }
};

TEST(VoicePacer, LetsABurstOutAtTheFrameRateAndASteadyStreamAtOnce)
{
    const std::vector<uint8_t> payload{1, 2, 3};
    struct Case
    {
        const char *name;
        // Packets made at each time (ms): a burst of two seconds, a steady
        // stream, a pause.
        std::vector<std::pair<int, int>> made;
        int mostDelayMs;
    };
    std::vector<Case> cases;
    cases.push_back({"a two-second burst", {{0, 100}, {2000, 100}, {4000, 100}}, 2100});
    {
        Case steady{"steady", {}, 0};
        for (int t = 0; t < 4000; t += 20)
            steady.made.push_back({t, 1});
        cases.push_back(steady);
    }
    cases.push_back({"after a pause", {{0, 1}, {20, 1}, {3000, 1}, {3020, 1}}, 0});
    for (const Case &c : cases) {
        VoicePacer pacer;
        SourceBound bound;
        std::vector<int> madeAt;
        int left = 0, worstDelay = 0;
        size_t next = 0;
        for (int ms = 0; ms < 8000; ++ms) {
            while (next < c.made.size() && c.made[next].first == ms) {
                for (int n = 0; n < c.made[next].second; ++n) {
                    EXPECT_TRUE(pacer.push(payload.data(), payload.size(), 50, 0));
                    madeAt.push_back(ms);
                }
                ++next;
            }
            while (pacer.due(uint64_t(ms) * 1000 + 1)) {
                bound.arrive(uint64_t(ms) * 1000 + 1);
                worstDelay = std::max(worstDelay, ms - madeAt[size_t(left)]);
                ++left;
            }
        }
        EXPECT_EQ(left, int(madeAt.size())) << c.name;
        EXPECT_EQ(bound.dropped, 0) << c.name;
        EXPECT_LE(worstDelay, c.mostDelayMs) << c.name;
    }
}

// Packets of the pipeline, with the moment each reached the network.
struct Sent
{
    std::mutex m;
    std::condition_variable more;
    std::vector<VoicePacket> packets;
    std::vector<uint64_t> atUs;

    void add(const VoicePacket &p)
    {
        std::lock_guard<std::mutex> g(m);
        packets.push_back(p);
        atUs.push_back(nowUs());
        more.notify_all();
    }
    bool waitFor(size_t count)
    {
        std::unique_lock<std::mutex> g(m);
        // A limit for a machine that hangs, not a pace.
        return more.wait_for(g, std::chrono::seconds(60), [&] { return packets.size() >= count; });
    }
};

// A microphone that hands its samples over in bursts (PulseAudio's sine
// source makes two seconds at a time): its packets still reach the network
// at the frame rate, and none would be lost at the call server's bound.
TEST(VoiceSend, ABurstyMicrophonesPacketsLeaveAtTheFrameRate)
{
    testsupport::PrivateSoundServer sound;
    ASSERT_TRUE(sound.started()) << sound.error();
    ASSERT_TRUE(sound.pactl({"load-module", "module-sine-source", "source_name=bursty",
                             "rate=48000", "frequency=440"}));
    Sent sent;
    VoicePipeline pipeline(VoicePipeline::Options{[&](const VoicePacket &p) { sent.add(p); },
                                                  VoiceJitterSettings(),
                                                  VoiceEncoder::kDefaultBitrate});
    pipeline.processor().setNoiseMode(VoiceProcessor::kNoiseOff);
    ASSERT_TRUE(pipeline.openCapture("bursty"));
    // Three of its bursts.
    ASSERT_TRUE(sent.waitFor(300));
    pipeline.closeCapture();
    std::lock_guard<std::mutex> g(sent.m);
    SourceBound bound;
    for (size_t i = 0; i < 300; ++i)
        bound.arrive(sent.atUs[i]);
    EXPECT_EQ(bound.dropped, 0) << "of 300 packets at a bound of 60 a second";
    EXPECT_EQ(pipeline.blocksDropped(), 0);
}

// The blocks' capture times: from the server's latency, so never later than
// the moment the block reached the pipeline, and as even as the samples.
TEST(VoiceSend, ABlocksCaptureTimeIsBeforeItArrivesAndEven)
{
    testsupport::PrivateSoundServer sound;
    ASSERT_TRUE(sound.started()) << sound.error();
    sound.playTone(440, 6000);
    Sent sent;
    VoicePipeline pipeline(VoicePipeline::Options{[&](const VoicePacket &p) { sent.add(p); },
                                                  VoiceJitterSettings(),
                                                  VoiceEncoder::kDefaultBitrate});
    ASSERT_TRUE(pipeline.openCapture(""));
    ASSERT_TRUE(sent.waitFor(100));
    pipeline.closeCapture();
    std::lock_guard<std::mutex> g(sent.m);
    for (size_t i = 0; i < 100; ++i) {
        EXPECT_LE(sent.packets[i].takenUs, sent.atUs[i]) << "packet " << i << " from the future";
        if (i > 0) {
            const int64_t step = int64_t(sent.packets[i].takenUs - sent.packets[i - 1].takenUs);
            EXPECT_NEAR(double(step), 20000, 2500) << "packet " << i;
        }
    }
}

// The stage alone, fed as the stream would: the server's times taken, a
// device clock 100 ppm fast followed, a jump taken at once.
TEST(VoiceCapture, TimesTheBlocksByTheSamplesFromWhereTheServerPutsThem)
{
    std::vector<uint64_t> times;
    VoiceCapture capture([&](const int16_t *, uint64_t takenUs) { times.push_back(takenUs); });
    const std::vector<int16_t> block(kBlock, 0);
    const uint64_t start = 5000000;
    // Ten seconds of a device 100 ppm fast: the server's times say so.
    for (int n = 0; n < 1000; ++n)
        capture.take(block.data(), kBlock, start + uint64_t(double(n) * 10000 * (1 - 100e-6)));
    EXPECT_EQ(times.front(), start);
    const double last = start + 999 * 10000 * (1 - 100e-6);
    EXPECT_NEAR(double(times.back()), last, 100) << "the device's clock followed";
    // The stream lost 50 ms: the times jump with it.
    capture.take(block.data(), kBlock, uint64_t(last) + 10000 + 50000);
    EXPECT_NEAR(double(times.back()), last + 60000, 100);
}

// A mute while the network's hand-over is held up returns at once, and
// nothing taken after it goes.
TEST(VoiceSend, AMuteNeverWaitsForTheNetwork)
{
    std::mutex m;
    std::condition_variable changed;
    bool holding = false, release = false;
    int handed = 0;
    VoicePipeline pipeline(VoicePipeline::Options{[&](const VoicePacket &) {
                                                      std::unique_lock<std::mutex> g(m);
                                                      ++handed;
                                                      holding = true;
                                                      changed.notify_all();
                                                      changed.wait(g, [&] { return release; });
                                                  },
                                                  VoiceJitterSettings(),
                                                  VoiceEncoder::kDefaultBitrate});
    const std::vector<int16_t> voice = tone(500, 0.3, kBlock);
    for (int n = 0; n < 4; ++n)
        pipeline.captureBlock(voice.data());
    {
        std::unique_lock<std::mutex> g(m);
        ASSERT_TRUE(changed.wait_for(g, std::chrono::seconds(60), [&] { return holding; }));
    }
    // The hand-over is stuck in the network; the mute comes from another
    // thread, as the engine's does.
    bool muted = false;
    std::thread mute([&] {
        pipeline.setSending(false);
        std::lock_guard<std::mutex> g(m);
        muted = true;
        changed.notify_all();
    });
    {
        std::unique_lock<std::mutex> g(m);
        EXPECT_TRUE(changed.wait_for(g, std::chrono::seconds(10), [&] { return muted; }))
            << "the mute waited for the network";
        release = true;
        changed.notify_all();
    }
    mute.join();
    const int64_t sentAtMute = pipeline.transport().sent();
    for (int n = 0; n < 10; ++n)
        pipeline.captureBlock(voice.data());
    pipeline.flushCapture();
    EXPECT_EQ(pipeline.transport().sent(), sentAtMute);
}

// What the microphone heard while muted stays home, also the blocks its
// stream handed over before the unmute that the send thread meets only
// after it; the sound captured from the unmute on goes.
TEST(VoiceSend, WhatTheMicrophoneHeardWhileMutedIsNotSentAfterTheUnmute)
{
    std::mutex m;
    std::condition_variable changed;
    std::vector<uint64_t> taken;
    VoicePipeline pipeline(VoicePipeline::Options{[&](const VoicePacket &p) {
                                                      std::lock_guard<std::mutex> g(m);
                                                      taken.push_back(p.takenUs);
                                                      changed.notify_all();
                                                  },
                                                  VoiceJitterSettings(),
                                                  VoiceEncoder::kDefaultBitrate});
    pipeline.setSending(false);
    const std::vector<int16_t> voice = tone(500, 0.3, kBlock);
    const uint64_t mutedUs = nowUs();
    pipeline.setSending(true);
    const uint64_t unmutedUs = nowUs();
    for (int n = 0; n < 4; ++n)
        pipeline.captureBlock(voice.data(), mutedUs - 40000 + uint64_t(n) * 10000);
    // The unmute's own restart of the frame under way may still come, on
    // the send thread, after the first of these: frames enough that some
    // come after it.
    const auto heardAfter = [&] {
        return std::count_if(taken.begin(), taken.end(),
                             [&](uint64_t at) { return at >= unmutedUs; }) >= 2;
    };
    for (int n = 0; n < 100; ++n)
        pipeline.captureBlock(voice.data(), unmutedUs + uint64_t(n) * 10000);
    std::unique_lock<std::mutex> g(m);
    ASSERT_TRUE(changed.wait_for(g, std::chrono::seconds(60), heardAfter));
    for (uint64_t at : taken)
        EXPECT_GE(at, mutedUs) << "a packet of sound heard " << (mutedUs - at) / 1000
                               << " ms before the unmute went out";
}

} // namespace

namespace {

// A talker who unmutes while speaking: syllables of a tone (150 ms on,
// 100 ms off) from the unmute on, through the sound server's microphone,
// the sender's pipeline (speakers open too, so the echo canceller runs, as
// in a meeting) and a listener's pipeline whose speakers take a frame
// every 20 ms. Of the frames after the first syllable came, as many carry
// the tone in the first two seconds as later on, for each of three
// unmutes.
// The microphones an unmute opens: the server's pipe source (the sound
// comes as it is fed, its latency a few ms), and one with a latency like a
// real device's just woken, which the server shrinks over the stream's
// first second (the monitor of a sink a loopback plays the pipe source
// into, both made afresh for each unmute), its capture times from the
// server's reports moving with it by tens of ms a block meanwhile.
struct Microphone
{
    const char *name;
    // The frames within which the first syllable is heard after the unmute.
    size_t firstWithin;
    // Loads what it needs on the server before an unmute (the modules'
    // numbers, unloaded after it); the device to open.
    std::function<bool(testsupport::PrivateSoundServer &, std::string &,
                       std::vector<std::string> &)>
        make;
};

// Named by its name in the test's output.
void PrintTo(const Microphone &microphone, std::ostream *out)
{
    *out << microphone.name;
}

class UnmuteOf : public ::testing::TestWithParam<Microphone>
{
};

TEST_P(UnmuteOf, TheFirstSecondsAfterAnUnmuteAreWhole)
{
    testsupport::PrivateSoundServer sound;
    ASSERT_TRUE(sound.started()) << sound.error();
    std::string device;
    std::vector<int16_t> syllable = tone(1000, 0.25, size_t(kRate) / 4);
    std::fill(syllable.begin() + kRate * 15 / 100, syllable.end(), int16_t(0));
    VoicePipeline listener(
        VoicePipeline::Options{nullptr, VoiceJitterSettings(), VoiceEncoder::kDefaultBitrate});
    VoicePipeline sender(VoicePipeline::Options{[&](const VoicePacket &p) {
                                                    VoicePacket in = p;
                                                    in.termid = 3;
                                                    listener.receive(in);
                                                },
                                                VoiceJitterSettings(),
                                                VoiceEncoder::kDefaultBitrate});
    sender.processor().setNoiseMode(VoiceProcessor::kNoiseOff);
    sender.setSending(false);
    ASSERT_TRUE(sender.openOutput("", 100));

    // The listener's speakers: a frame every 20 ms, whether each holds the
    // tone.
    std::mutex m;
    std::condition_variable played;
    std::vector<bool> heard;
    std::atomic<bool> stop{false};
    std::thread speakers([&] {
        std::vector<int16_t> frame(kFrame);
        auto next = std::chrono::steady_clock::now();
        while (!stop) {
            listener.playFrame(frame.data());
            const bool toneIn = testsupport::toneAmplitude(frame, 1000) > 1500;
            {
                std::lock_guard<std::mutex> g(m);
                heard.push_back(toneIn);
            }
            played.notify_all();
            next += std::chrono::milliseconds(kFrameMs);
            std::this_thread::sleep_until(next);
        }
    });
    auto frames = [&] {
        std::lock_guard<std::mutex> g(m);
        return heard.size();
    };
    auto until = [&](size_t count) {
        std::unique_lock<std::mutex> g(m);
        return played.wait_for(g, std::chrono::seconds(60), [&] { return heard.size() >= count; });
    };
    std::vector<size_t> unmutes;
    for (int i = 0; i < 3; ++i) {
        std::vector<std::string> modules;
        ASSERT_TRUE(GetParam().make(sound, device, modules)) << sound.error();
        sound.playSilence();
        ASSERT_TRUE(until(frames() + 50)) << "a second muted";
        unmutes.push_back(frames());
        sound.playSamples(syllable, true);
        sender.setSending(true);
        ASSERT_TRUE(sender.openCapture(device));
        ASSERT_TRUE(until(unmutes.back() + 260));
        sender.setSending(false);
        sender.closeCapture();
        // The loopback first: the sink it plays into goes after it.
        for (auto m = modules.rbegin(); m != modules.rend(); ++m)
            ASSERT_TRUE(sound.pactl({"unload-module", *m})) << sound.error();
    }
    stop = true;
    speakers.join();
    for (size_t at : unmutes) {
        // The first syllable's arrival: mouth to ear after the unmute.
        size_t first = at;
        const size_t within = GetParam().firstWithin;
        while (first < at + within && !heard[first])
            ++first;
        ASSERT_LT(first, at + within) << "nothing heard after the unmute at frame " << at;
        auto share = [&](size_t from, size_t count) {
            int n = 0;
            for (size_t f = from; f < from + count; ++f)
                n += heard[f] ? 1 : 0;
            return double(n) / double(count);
        };
        const double early = share(first, 100);
        const double steady = share(first + 100, 100);
        std::fprintf(stderr,
                     "%s: unmute at frame %zu, first heard %zu frames on; the tone in %.0f %% of "
                     "the first two seconds' frames, %.0f %% of the next two's\n",
                     GetParam().name, at, first - at, 100 * early, 100 * steady);
        EXPECT_GT(steady, 0.5) << "unmute at frame " << at;
        EXPECT_GE(early, steady * 0.9) << "unmute at frame " << at << ": the first two seconds "
                                       << early << ", then " << steady;
    }
}

INSTANTIATE_TEST_SUITE_P(
    VoiceSend, UnmuteOf,
    ::testing::Values(Microphone{"PipeSource", 50,
                                 [](testsupport::PrivateSoundServer &, std::string &device,
                                    std::vector<std::string> &) {
                                     device.clear();
                                     return true;
                                 }},
                      Microphone{"DeviceLatency", 150,
                                 [](testsupport::PrivateSoundServer &sound, std::string &device,
                                    std::vector<std::string> &modules) {
                                     device = "device_like.monitor";
                                     const auto load = [&](std::vector<std::string> args) {
                                         std::string out;
                                         args.insert(args.begin(), "load-module");
                                         if (!sound.pactl(args, &out))
                                             return false;
                                         modules.push_back(out.substr(0, out.find('\n')));
                                         return true;
                                     };
                                     return load({"module-null-sink", "sink_name=device_like",
                                                  "rate=48000", "channels=1"}) &&
                                            load({"module-loopback",
                                                  std::string("source=") + sound.microphone(),
                                                  "sink=device_like", "latency_msec=120"});
                                 }}),
    [](const ::testing::TestParamInfo<Microphone> &info) { return std::string(info.param.name); });

} // namespace
