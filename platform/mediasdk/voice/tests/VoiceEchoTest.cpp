// Echo cancellation in a room of our own making, on simulated time: the
// speakers play the far end's voice a while after it is handed to them
// (their latency), the microphone hears it back 6 and 14 ms later at a half
// and a fifth, and hands its blocks over after its own latency, each device
// on its own clock. Both report their times with a millisecond of jitter,
// as the sound server does. Each case says how much of the echo must go: a
// long output latency, a far end that starts talking only after a while, a
// quarter of an hour of devices 100 ppm apart, and double talk, where the
// near voice stays while the echo goes.
#include "platform/mediasdk/voice/VoiceProcessor.h"
#include "platform/mediasdk/voice/VoiceSynth.h"
#include "platform/mediasdk/voice/tests/VoiceTestSignals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using namespace voicetest;

struct Room
{
    const char *name;
    double speakerPpm = 0;    // the speakers' clock against the machine's
    double microphonePpm = 0; // the microphone's
    double outputLatencyMs = 40;
    double captureLatencyMs = 20;
    double farFromS = 0;                 // the far end talks from then on
    double nearFromS = -1, nearToS = -1; // the near end talks then
    double seconds = 30;
};

// What came out of the processor, by the microphone's blocks.
struct Heard
{
    // Per block: the echo's power and what came out; the near voice's
    // tone amplitude in what went in and what came out.
    std::vector<double> echo, out, nearIn, nearOut;
};

// The near voice of the double talk: a 1 kHz tone in syllables (150 ms on,
// 100 ms off), told apart from the far end's voice by its frequency.
constexpr double kNearHz = 1000;

Heard run(const Room &room)
{
    VoiceProcessor processor;
    processor.setNoiseMode(VoiceProcessor::kNoiseOff);
    processor.setEchoCancelling(true);
    VoiceSynth farEnd(5, 110);
    size_t nearSample = 0;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> jitter(-1000, 1000);
    const double speakerRate = kRate * (1 + room.speakerPpm * 1e-6);
    const double microphoneRate = kRate * (1 + room.microphonePpm * 1e-6);
    const double startUs = 1e6;
    // The speakers' samples so far, by their number; the first plays at
    // startUs + the output latency.
    std::vector<int16_t> played;
    played.reserve(size_t(room.seconds * speakerRate) + 2 * kBlock);
    const double firstPlayUs = startUs + room.outputLatencyMs * 1000;
    auto speakerAt = [&](double us) {
        const double at = (us - firstPlayUs) * speakerRate / 1e6;
        if (at < 0 || at + 1 >= double(played.size()))
            return 0.0;
        const size_t whole = size_t(at);
        const double part = at - double(whole);
        return played[whole] + (played[whole + 1] - played[whole]) * part;
    };
    Heard heard;
    std::vector<int16_t> block(kBlock), nearBlock(kBlock), mic(kBlock);
    int64_t handed = 0, taken = 0;
    const double endUs = startUs + room.seconds * 1e6;
    for (;;) {
        // The next of the two devices' events.
        const double handUs = startUs + double(handed) * kBlock * 1e6 / speakerRate;
        const double takeUs = startUs + double(taken) * kBlock * 1e6 / microphoneRate;
        const double deliverUs = takeUs + 10000 + room.captureLatencyMs * 1000;
        if (std::min(handUs, deliverUs) >= endUs)
            break;
        if (handUs <= deliverUs) {
            // The playout takes a block: it plays an output latency later.
            if ((handUs - startUs) / 1e6 >= room.farFromS)
                farEnd.next(block.data());
            else
                std::fill(block.begin(), block.end(), int16_t(0));
            played.insert(played.end(), block.begin(), block.end());
            const double playUs = handUs + room.outputLatencyMs * 1000;
            processor.played(block.data(), uint64_t(playUs + jitter(random)));
            ++handed;
            continue;
        }
        // The microphone hands over the block it took at takeUs.
        const double s = (takeUs - startUs) / 1e6;
        std::fill(nearBlock.begin(), nearBlock.end(), int16_t(0));
        if (s >= room.nearFromS && s < room.nearToS) {
            const std::vector<int16_t> t = tone(kNearHz, 0.15, kBlock, nearSample);
            for (int i = 0; i < kBlock; ++i)
                if ((nearSample + size_t(i)) % (kRate / 4) < size_t(kRate) * 15 / 100)
                    nearBlock[size_t(i)] = t[size_t(i)];
            nearSample += kBlock;
        }
        double echo = 0;
        for (int i = 0; i < kBlock; ++i) {
            const double t = takeUs + i * 1e6 / microphoneRate;
            const double e = 0.5 * speakerAt(t - 6000) + 0.2 * speakerAt(t - 14000);
            echo += e * e;
            mic[size_t(i)] =
                static_cast<int16_t>(std::clamp(e + nearBlock[size_t(i)], -32768.0, 32767.0));
        }
        heard.nearIn.push_back(testsupport::toneAmplitude(nearBlock, kNearHz));
        processor.process(mic.data(), uint64_t(takeUs + jitter(random)));
        heard.nearOut.push_back(testsupport::toneAmplitude(mic, kNearHz));
        double out = 0;
        for (int i = 0; i < kBlock; ++i)
            out += double(mic[size_t(i)]) * mic[size_t(i)];
        heard.echo.push_back(echo);
        heard.out.push_back(out);
        ++taken;
    }
    return heard;
}

// dB of echo taken out over the blocks of [fromS, toS).
double echoTakenOut(const Heard &h, double fromS, double toS)
{
    double echo = 0, left = 0;
    for (size_t b = size_t(fromS * 100); b < size_t(toS * 100) && b < h.out.size(); ++b) {
        echo += h.echo[b];
        left += h.out[b];
    }
    return db(echo) - db(left);
}

TEST(VoiceEcho, TheEchoGoesWhateverTheDevicesLatenciesAndClocks)
{
    struct Case
    {
        Room room;
        double fromS, toS; // where it is measured
        double leastDb;
    };
    std::vector<Case> cases;
    {
        Room r{"output latency of 150 ms"};
        r.outputLatencyMs = 150;
        cases.push_back({r, 20, 30, 15});
    }
    {
        Room r{"a far end that comes late"};
        r.outputLatencyMs = 80;
        r.captureLatencyMs = 30;
        r.farFromS = 20;
        r.seconds = 40;
        cases.push_back({r, 30, 40, 15});
    }
    {
        Room r{"speakers 100 ppm fast for a quarter of an hour"};
        r.speakerPpm = 100;
        r.seconds = 15 * 60;
        cases.push_back({r, 14 * 60, 15 * 60, 12});
    }
    {
        Room r{"microphone 100 ppm fast for five minutes"};
        r.microphonePpm = 100;
        r.seconds = 5 * 60;
        cases.push_back({r, 4 * 60, 5 * 60, 12});
    }
    for (const Case &c : cases) {
        const Heard h = run(c.room);
        const double got = echoTakenOut(h, c.fromS, c.toS);
        EXPECT_GT(got, c.leastDb) << c.room.name << ": dB of echo taken out";
        // Not only at the end: every minute after the first.
        for (double s = 60; s + 60 <= c.room.seconds; s += 60)
            EXPECT_GT(echoTakenOut(h, s, s + 60), c.leastDb - 3)
                << c.room.name << ", minute " << s / 60;
    }
}

TEST(VoiceEcho, DoubleTalkKeepsTheNearVoiceWhileTheEchoGoes)
{
    Room r{"double talk"};
    r.outputLatencyMs = 60;
    r.nearFromS = 20;
    r.nearToS = 30;
    r.seconds = 40;
    const Heard h = run(r);
    // The near voice through the processor while the far end talks: its
    // tone at its loudness, block by block of its syllables.
    double in = 0, out = 0;
    for (size_t b = 2100; b < 3000; ++b)
        if (h.nearIn[b] > 1000) {
            in += h.nearIn[b] * h.nearIn[b];
            out += h.nearOut[b] * h.nearOut[b];
        }
    EXPECT_GT(db(out) - db(in), -6) << "dB of the near voice lost while both talk";
    // The echo meanwhile, in the pauses of the near voice's syllables (past
    // their first blocks, where the syllable's end still sounds).
    double echo = 0, left = 0;
    for (size_t b = 2100; b < 3000; ++b)
        if (h.nearIn[b] == 0 && h.nearIn[b - 1] == 0 && h.nearIn[b - 2] == 0) {
            echo += h.echo[b];
            left += h.out[b];
        }
    EXPECT_GT(db(echo) - db(left), 10) << "dB of echo taken out while both talk";
    // And after it, alone again.
    EXPECT_GT(echoTakenOut(h, 32, 40), 15);
}

} // namespace
