// The jitter buffer (stage 5) and a sender's stream (5 and 6) on a network
// of our own making: packets sent every 20 ms arrive after a delay the
// case gives (or never), and the playout takes one frame every 20 ms. Each
// case says what the listener gets: every packet once and in its order,
// a missing one concealed, a late one dropped, and a delay that grows with
// the network's jitter.
#include "platform/mediasdk/voice/VoiceJitterBuffer.h"
#include "platform/mediasdk/voice/VoiceEncoder.h"
#include "platform/mediasdk/voice/VoiceStream.h"
#include "platform/mediasdk/voice/tests/VoiceTestSignals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>

namespace {

using namespace voicetest;

constexpr int kPackets = 200;

// A packet's delay on the network in ms (negative: lost).
using Delay = std::function<int(int sequence)>;

struct Arrival
{
    int atMs;
    int sequence;
};

VoicePacket packetOf(int sequence)
{
    VoicePacket p;
    p.termid = 5;
    p.sequence = uint32_t(sequence);
    p.timestamp = uint32_t(sequence) * kFrame;
    p.level = 50;
    // The payload names its packet: the buffer hands back what it was given.
    p.payload = {uint8_t(sequence & 0xff), uint8_t(sequence >> 8), 0xfc};
    return p;
}

std::vector<Arrival> arrivals(const Delay &delay, const std::map<int, int> &extraCopies = {})
{
    std::vector<Arrival> out;
    for (int n = 0; n < kPackets; ++n) {
        const int d = delay(n);
        if (d >= 0)
            out.push_back({n * kFrameMs + d, n});
        auto extra = extraCopies.find(n);
        if (extra != extraCopies.end())
            out.push_back({n * kFrameMs + extra->second, n});
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Arrival &a, const Arrival &b) { return a.atMs < b.atMs; });
    return out;
}

struct Played
{
    // The packets taken, in the order taken.
    std::vector<int> sequences;
    int missing = 0;
    int insertions = 0;
    int waitingAtEnd = 0;
};

// The playout starts with the first arrival and takes a frame every 20 ms
// until a second after the last packet was sent.
Played play(const std::vector<Arrival> &in, VoiceJitterBuffer::Settings settings = {})
{
    VoiceJitterBuffer buffer(settings);
    Played out;
    size_t next = 0;
    const int start = in.empty() ? 0 : in.front().atMs;
    std::vector<uint8_t> payload;
    bool started = false;
    for (int t = start; t < kPackets * kFrameMs + 1000; t += kFrameMs) {
        while (next < in.size() && in[next].atMs <= t)
            buffer.put(packetOf(in[next++].sequence));
        int frames = 0;
        uint32_t sequence = 0;
        const VoiceJitterBuffer::Result r = buffer.take(payload, frames, sequence);
        if (r == VoiceJitterBuffer::Result::Packet) {
            started = true;
            EXPECT_EQ(payload.size(), 3u);
            EXPECT_EQ(int(payload[0] | payload[1] << 8), int(sequence));
            out.sequences.push_back(int(sequence));
        } else if (started && r == VoiceJitterBuffer::Result::Insertion) {
            ++out.insertions;
        } else if (started && out.sequences.back() < kPackets - 1) {
            ++out.missing;
        }
    }
    out.waitingAtEnd = buffer.waiting();
    return out;
}

bool inOrderOnce(const std::vector<int> &s)
{
    for (size_t i = 1; i < s.size(); ++i)
        if (s[i] <= s[i - 1])
            return false;
    return true;
}

bool has(const std::vector<int> &s, int sequence)
{
    return std::find(s.begin(), s.end(), sequence) != s.end();
}

TEST(VoiceJitterBuffer, TakesEachPacketOnceInItsOrderWhateverTheNetworkDid)
{
    struct Case
    {
        const char *name;
        Delay delay;
        std::map<int, int> copies;
        // Sequences that must not be played, and how many may be missing.
        std::vector<int> dropped;
        int mostMissing;
    };
    const std::vector<Case> cases = {
        {"steady", [](int) { return 5; }, {}, {}, 0},
        {"every pair swapped", [](int n) { return n % 2 == 0 ? 25 : 2; }, {}, {}, 2},
        {"two lost", [](int n) { return n == 50 || n == 120 ? -1 : 5; }, {}, {50, 120}, 2},
        {"one sent twice", [](int) { return 5; }, {{30, 12}, {31, 300}}, {}, 0},
        {"one far too late", [](int n) { return n == 60 ? 400 : 5; }, {}, {60}, 1},
        // A stale copy a whole ring of frames old, come just after the
        // packet that shares its frame's place and before that one is
        // played: it is dropped, and the packet waiting is still heard.
        {"a copy a ring late",
         [](int) { return 5; },
         {{36, VoiceJitterBuffer::kDepth * kFrameMs + 6}},
         {},
         0},
    };
    for (const Case &c : cases) {
        const Played p = play(arrivals(c.delay, c.copies));
        EXPECT_TRUE(inOrderOnce(p.sequences)) << c.name;
        for (int n = 0; n < kPackets; ++n) {
            const bool dropped =
                std::find(c.dropped.begin(), c.dropped.end(), n) != c.dropped.end();
            // The first packets may go while the buffer finds its delay.
            if (n >= 5) {
                EXPECT_EQ(has(p.sequences, n), !dropped) << c.name << ", packet " << n;
            }
        }
        EXPECT_LE(p.missing, c.mostMissing) << c.name;
        EXPECT_EQ(p.waitingAtEnd, 0) << c.name;
    }
}

TEST(VoiceJitterBuffer, GrowsItsDelayWithTheJitterAndAboveTheMargin)
{
    // Up to 40 ms of jitter: at first packets come too late, then the buffer
    // holds enough of them that almost none do.
    std::mt19937 random(3);
    std::uniform_int_distribution<int> jitter(0, 40);
    std::vector<int> delays(kPackets);
    for (int &d : delays)
        d = jitter(random);
    const Played p = play(arrivals([&](int n) { return delays[size_t(n)]; }));
    EXPECT_TRUE(inOrderOnce(p.sequences));
    int late = 0;
    for (int n = kPackets / 2; n < kPackets; ++n)
        late += has(p.sequences, n) ? 0 : 1;
    EXPECT_LE(late, 4) << "of the last " << kPackets / 2;
    EXPECT_GT(p.insertions, 0);

    // A steady network: the margin alone sets the delay, a frame or three.
    for (int margin : {20, 60}) {
        VoiceJitterBuffer buffer(VoiceJitterBuffer::Settings{margin, 4});
        std::vector<uint8_t> payload;
        int inserted = 0;
        for (int n = 0; n < 100; ++n) {
            buffer.put(packetOf(n));
            int frames = 0;
            uint32_t sequence = 0;
            inserted +=
                buffer.take(payload, frames, sequence) == VoiceJitterBuffer::Result::Insertion ? 1
                                                                                               : 0;
        }
        EXPECT_GE(buffer.waiting() + 1, margin / kFrameMs) << margin;
        EXPECT_LE(buffer.waiting(), margin / kFrameMs + 1) << margin;
        EXPECT_EQ(inserted, buffer.waiting()) << margin;
    }
}

// A sender's stream: its frames decoded, a loss concealed without a gap, a
// long loss heard as one, a pause (muted) silence and no gap at all.
TEST(VoiceStream, ConcealsLossesAndTellsGapsFromPauses)
{
    VoiceEncoder encoder;
    std::vector<std::vector<uint8_t>> payloads;
    const std::vector<int16_t> signal = tone(600, 0.3, size_t(kFrame) * 120);
    for (int n = 0; n < 120; ++n) {
        std::vector<uint8_t> p;
        ASSERT_TRUE(encoder.encode(signal.data() + size_t(n) * kFrame, p));
        payloads.push_back(p);
    }
    VoiceStream stream(5, kVoiceSource, VoiceJitterBuffer::Settings{0, 4});
    std::vector<int16_t> out(kFrame);
    // Packets 0-39 sent and 40-42 lost, 43-59 sent and 60-69 lost, then a
    // pause of 25 frames (muted: nothing sent, the sequence goes on) and
    // 70-119 sent again, their timestamps past the pause.
    std::map<int, VoiceStream::Frame> heard;
    uint32_t ts = 0;
    int frame = 0;
    for (int n = 0; n < 120; ++n, ++frame) {
        if (n == 70)
            for (int pause = 0; pause < 25; ++pause, ++frame) {
                stream.next(out.data());
                ts += kFrame;
            }
        const bool lost = (n >= 40 && n <= 42) || (n >= 60 && n <= 69);
        if (!lost) {
            VoicePacket p = packetOf(n);
            p.timestamp = ts;
            p.payload = payloads[size_t(n)];
            stream.put(p);
        }
        ts += kFrame;
        heard[n] = stream.next(out.data());
    }
    const VoiceStream::Stats s = stream.stats();
    EXPECT_EQ(heard[41], VoiceStream::Frame::Concealed);
    EXPECT_EQ(heard[43], VoiceStream::Frame::Decoded);
    EXPECT_EQ(heard[64], VoiceStream::Frame::Concealed);
    EXPECT_EQ(heard[66], VoiceStream::Frame::Silent);
    EXPECT_EQ(heard[70], VoiceStream::Frame::Decoded);
    EXPECT_EQ(s.lost, 13);
    // The ten in a row beyond the first three; the pause is no gap.
    EXPECT_EQ(s.gaps, 7);
    EXPECT_EQ(s.firstSequence, 0u);
    EXPECT_EQ(s.lastSequence, 119u);
    EXPECT_EQ(s.decoded, 107);
}

// A sender whose packets were held up once (a burst that came late, which
// grows the listener's delay), then stops and starts again (a microphone
// closed and opened). Each packet comes as it is sent, or with the burst
// 100 ms later; the playout takes a frame every 20 ms. Once the sender is
// back, its new talk plays with the steady margin's delay, as after any
// pause: what the network did before it is no reason to wait now.
TEST(VoiceStream, ComesBackToTheSteadyDelayAfterAPause)
{
    constexpr int kMarginMs = 20;
    VoiceEncoder encoder;
    const std::vector<int16_t> signal = tone(600, 0.3, size_t(kFrame));
    std::vector<uint8_t> payload;
    ASSERT_TRUE(encoder.encode(signal.data(), payload));
    std::vector<int16_t> out(kFrame);
    // Frames of talk, pause, talk; the frames still to play once nothing
    // more comes (the delay kept).
    const auto heldAfter = [&](bool lateBurst, int pauseFrames) {
        VoiceStream stream(5, kVoiceSource, VoiceJitterBuffer::Settings{kMarginMs, 4});
        struct Sent
        {
            VoicePacket packet;
            int arrives;
        };
        std::vector<Sent> sent;
        int frame = 0;
        uint32_t sequence = 0;
        const auto talk = [&](int frames, bool burst) {
            for (int n = 0; n < frames; ++n, ++frame, ++sequence) {
                VoicePacket p = packetOf(int(sequence));
                p.timestamp = uint32_t(frame) * kFrame;
                p.payload = payload;
                const bool held = burst && n >= 40 && n < 45;
                sent.push_back({p, frame + (held ? 5 : 0)});
            }
        };
        talk(100, lateBurst);
        frame += pauseFrames;
        talk(30, false);
        std::stable_sort(sent.begin(), sent.end(),
                         [](const Sent &a, const Sent &b) { return a.arrives < b.arrives; });
        size_t next = 0;
        for (int t = 0; t < frame; ++t) {
            while (next < sent.size() && sent[next].arrives <= t)
                stream.put(sent[next++].packet);
            stream.next(out.data());
        }
        int held = 0;
        while (held < 100 && stream.next(out.data()) == VoiceStream::Frame::Decoded)
            ++held;
        return held;
    };
    const int steady = heldAfter(false, 0);
    EXPECT_LE(steady, kMarginMs / kFrameMs + 1);
    // The burst grows the delay while the sender talks on.
    EXPECT_GT(heldAfter(true, 0), steady);
    // Pauses short of the buffer's own reset (20 frames missing) and past it.
    for (int pause : {6, 10, 15, 19, 30})
        EXPECT_EQ(heldAfter(true, pause), steady) << "after a pause of " << pause << " frames";
}

} // namespace
