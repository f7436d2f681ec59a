// The transport (stage 4): packets numbered and timed per source, a pause
// moving the timestamps on by the time it lasted, mute taking effect at once
// for the voice and not for the shared media's sound, and received packets
// checked before they reach the mixer.
#include "platform/mediasdk/voice/VoiceTransport.h"
#include "platform/mediasdk/voice/tests/VoiceTestSignals.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

using namespace voicetest;

TEST(VoiceTransport, NumbersAndTimesEachSourcesPackets)
{
    std::vector<VoicePacket> sent;
    VoiceTransport t([&](const VoicePacket &p) { sent.push_back(p); }, nullptr);
    const uint64_t start = 1000000;
    const std::vector<uint8_t> payload{1, 2, 3};
    for (int n = 0; n < 3; ++n)
        t.send(kVoiceSource, payload, 40 + n, start + uint64_t(n) * 20000);
    // Half a second muted: nothing sent, the clock goes on.
    t.setSending(false);
    t.setSending(true);
    t.send(kVoiceSource, payload, 50, start + 2 * 20000 + 500000);
    // Frames a little early or late are still the next frame.
    t.send(kVoiceSource, payload, 50, start + 2 * 20000 + 500000 + 26000);
    t.send(kShareSoundSource, payload, 10, start);
    t.send(kShareSoundSource, payload, 10, start + 21000);
    ASSERT_EQ(sent.size(), 7u);
    const uint32_t voiceTimestamps[] = {0, 960, 1920, 1920 + 25 * 960, 1920 + 26 * 960};
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(sent[size_t(n)].source, kVoiceSource);
        EXPECT_EQ(sent[size_t(n)].sequence, uint32_t(n));
        EXPECT_EQ(sent[size_t(n)].timestamp, voiceTimestamps[n]) << n;
    }
    EXPECT_EQ(sent[0].level, 40);
    EXPECT_EQ(sent[0].takenUs, start);
    EXPECT_EQ(sent[5].source, kShareSoundSource);
    EXPECT_EQ(sent[5].sequence, 0u);
    EXPECT_EQ(sent[6].sequence, 1u);
    EXPECT_EQ(sent[6].timestamp, 960u);
}

// While the voice goes on, its capture times swing as the latency reports
// of a stream that settles do (a frame's time 46 ms after the last, then
// 20, 36, ...): each packet is still the next frame. Its microphone opened
// again 300 ms on, the clock moves on by the time; the shared media's
// sound, which leaves its silent frames out, moves on by any pause.
TEST(VoiceTransport, AVoicesRunIsWholeWhateverItsCaptureTimesAndANewRunMovesTheClockOn)
{
    std::vector<VoicePacket> sent;
    VoiceTransport t([&](const VoicePacket &p) { sent.push_back(p); }, nullptr);
    const std::vector<uint8_t> payload{4, 5};
    const uint64_t steps[] = {0, 46000, 20000, 36000, 56000, 20000, 46000, 36000, 2000, 20000};
    uint64_t at = 1000000;
    for (uint64_t step : steps)
        t.send(kVoiceSource, payload, 30, at += step);
    ASSERT_EQ(sent.size(), std::size(steps));
    for (size_t n = 0; n < sent.size(); ++n)
        EXPECT_EQ(sent[n].timestamp, uint32_t(n) * uint32_t(kFrame)) << "packet " << n;
    t.restart(kVoiceSource);
    t.send(kVoiceSource, payload, 30, at + 300000);
    EXPECT_EQ(sent.back().timestamp, uint32_t(std::size(steps) - 1 + 15) * uint32_t(kFrame));
    t.send(kVoiceSource, payload, 30, at + 300000 + 46000);
    EXPECT_EQ(sent.back().timestamp, uint32_t(std::size(steps) + 15) * uint32_t(kFrame));
    t.send(kShareSoundSource, payload, 10, at);
    t.send(kShareSoundSource, payload, 10, at + 100000);
    EXPECT_EQ(sent.back().timestamp, 5u * uint32_t(kFrame));
}

TEST(VoiceTransport, MuteStopsTheVoiceAtOnceButNotTheSharedMediasSound)
{
    std::vector<VoicePacket> sent;
    VoiceTransport t([&](const VoicePacket &p) { sent.push_back(p); }, nullptr);
    const std::vector<uint8_t> payload{9};
    t.send(kVoiceSource, payload, 50, 1);
    t.setSending(false);
    t.send(kVoiceSource, payload, 50, 20001);
    t.send(kShareSoundSource, payload, 50, 20001);
    t.setSending(true);
    t.send(kVoiceSource, payload, 50, 40001);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].source, kShareSoundSource);
    // The voice's numbering goes on where it stopped.
    EXPECT_EQ(sent[2].sequence, 1u);
    EXPECT_EQ(t.sent(), 3);
}

TEST(VoiceTransport, ChecksWhatTheNetworkBrings)
{
    std::vector<VoicePacket> delivered;
    VoiceTransport t(nullptr, [&](const VoicePacket &p) { delivered.push_back(p); });
    VoicePacket good;
    good.termid = 4;
    good.payload = {1};
    struct Case
    {
        const char *name;
        std::function<void(VoicePacket &)> change;
        bool taken;
    };
    const Case cases[] = {
        {"good", [](VoicePacket &) {}, true},
        {"no sender", [](VoicePacket &p) { p.termid = 0; }, false},
        {"no payload", [](VoicePacket &p) { p.payload.clear(); }, false},
        {"too long", [](VoicePacket &p) { p.payload.assign(kMaxPayload + 1, 0); }, false},
        {"unknown source", [](VoicePacket &p) { p.source = 2; }, false},
        {"shared sound", [](VoicePacket &p) { p.source = kShareSoundSource; }, true},
    };
    for (const Case &c : cases) {
        VoicePacket p = good;
        c.change(p);
        const size_t before = delivered.size();
        t.receive(p);
        EXPECT_EQ(delivered.size() > before, c.taken) << c.name;
    }
    EXPECT_EQ(t.refused(), 4);
}

} // namespace
