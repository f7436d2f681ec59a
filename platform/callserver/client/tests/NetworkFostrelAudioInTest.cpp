// A call-server client's incoming sound: the packets the server sends go
// through the client's media into the process's media SDK (its talk
// started, the sender's receive stream open, its speakers on a sound server
// of the test's own), into that sender's jitter buffer and out of its
// speakers. Once the first packets have made room for what goes round, a
// steady stream of packets received allocates nothing on the thread that
// receives them, and the tone they carry is heard whole. Every allocation of
// that thread is counted: this binary replaces malloc, calloc and realloc
// (the C libraries on the way allocate with them, operator new too), and
// counts while a packet is handed to the client.

#include "platform/callserver/client/MediaWire.h"
#include "platform/callserver/client/NetworkFostrelMedia.h"
#include "platform/mediasdk/EmvarinLoopback.h"
#include "platform/mediasdk/emvarin.h"
#include "platform/mediasdk/voice/VoiceEncoder.h"
#include "platform/mediasdk/voice/VoiceFormat.h"
#include "testsupport/PrivateSoundServer.h"
#include "testsupport/SoundSignals.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *p, size_t size);
}

namespace {

thread_local bool t_counting = false;
thread_local long t_allocations = 0;

void counted()
{
    if (t_counting)
        ++t_allocations;
}

} // namespace

extern "C" {
void *malloc(size_t size)
{
    counted();
    return __libc_malloc(size);
}
void *calloc(size_t count, size_t size)
{
    counted();
    return __libc_calloc(count, size);
}
void *realloc(void *p, size_t size)
{
    counted();
    return __libc_realloc(p, size);
}
}

namespace {

namespace MediaWire = IFOSTREL::MediaWire;
using IFOSTREL::NetworkFostrelMedia;

constexpr int32_t kSender = 7;
constexpr double kToneHz = 1000;

// The sender's packets as the call server writes them: a tone, one Opus
// frame each, numbered and timed as a sender's transport does.
std::vector<std::vector<uint8_t>> bodiesOfATone(int packets)
{
    emvarin::voice::VoiceEncoder encoder;
    std::vector<std::vector<uint8_t>> out;
    const std::vector<int16_t> tone =
        testsupport::toneSamples(kToneHz, 8000, size_t(packets) * size_t(emvarin::voice::kFrame));
    std::vector<uint8_t> payload;
    for (int n = 0; n < packets; ++n) {
        EXPECT_TRUE(encoder.encode(tone.data() + size_t(n) * emvarin::voice::kFrame, payload));
        MediaWire::AudioHeader h;
        h.source = emvarin::voice::kVoiceSource;
        h.level = 40;
        h.termid = kSender;
        h.sequence = uint32_t(n);
        h.timestamp = uint32_t(n) * uint32_t(emvarin::voice::kFrame);
        h.takenUs = uint64_t(n) * 20000;
        std::vector<uint8_t> body(size_t(MediaWire::kAudioHeader) + payload.size());
        MediaWire::writeAudioHeader(body.data(), h);
        std::copy(payload.begin(), payload.end(), body.begin() + MediaWire::kAudioHeader);
        out.push_back(std::move(body));
    }
    return out;
}

// Waits for the speakers' playout to have played `frames` 20 ms frames
// (its own clock paces it); false past a limit for a machine that hangs.
bool playedAtLeast(int64_t frames)
{
    for (int i = 0; i < 600000; ++i) {
        if (emvarin::voiceState().framesPlayed >= frames)
            return true;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return false;
}

TEST(NetworkFostrelAudioIn, ASteadyStreamReceivedAllocatesNothingAndIsHeardWhole)
{
    testsupport::PrivateSoundServer sound;
    ASSERT_TRUE(sound.started()) << sound.error();
    const auto speakers = sound.recordSink(testsupport::PrivateSoundServer::kSpeaker);
    ASSERT_TRUE(speakers && speakers->running());
    EmvInitRecord rec{};
    ASSERT_EQ(InitMediaCore(&rec), 0);
    EmvStreamInitRecord stream{};
    MediaCoreMulTalkInit(&stream);
    MediaCoreMulTalkStart();
    MediaCoreMulTalkAddRecStream(kSender, 0, 0, nullptr, 0);
    MediaCoreMulTalkSetPlayOutAudio(1);

    // The SDK's own sound: what is received goes to its talk.
    NetworkFostrelMedia media([] {});
    media.setJoined(true);
    constexpr int kWarm = 100;
    constexpr int kSteady = 400;
    const std::vector<std::vector<uint8_t>> bodies = bodiesOfATone(kWarm + kSteady);
    ASSERT_TRUE(playedAtLeast(1)) << "the speakers' playout never ran";

    // The packets come as a sender's do, each about when the playout
    // wants it: a few frames ahead of what it played.
    long allocations = 0;
    const int64_t startedAt = emvarin::voiceState().framesPlayed;
    for (int n = 0; n < kWarm + kSteady; ++n) {
        ASSERT_TRUE(playedAtLeast(startedAt + n - 3)) << "the playout stopped at packet " << n;
        const std::vector<uint8_t> &body = bodies[size_t(n)];
        t_allocations = 0;
        t_counting = n >= kWarm;
        media.onFrame(body.data(), body.size());
        t_counting = false;
        allocations += t_allocations;
    }
    EXPECT_EQ(allocations, 0) << "allocations for " << kSteady << " packets received";
    EXPECT_EQ(media.audioReceived(), kWarm + kSteady);
    EXPECT_EQ(emvarin::voiceState().received, kWarm + kSteady);

    // What the speakers played of the steady packets: the tone, in nearly
    // every 20 ms frame of the last two seconds.
    ASSERT_TRUE(playedAtLeast(startedAt + kWarm + kSteady));
    const std::vector<int16_t> heard =
        testsupport::lastSamples(speakers->samples(), size_t(2 * testsupport::kSoundRate));
    ASSERT_EQ(heard.size(), size_t(2 * testsupport::kSoundRate));
    const size_t frame = size_t(testsupport::kSoundRate / 50);
    int withTone = 0;
    int frames = 0;
    for (size_t at = 0; at + frame <= heard.size(); at += frame, ++frames)
        withTone += testsupport::toneAmplitude(heard.data() + at, frame, kToneHz) > 2000 ? 1 : 0;
    EXPECT_GE(withTone * 10, frames * 9)
        << withTone << " of " << frames << " frames carry the tone";

    media.setJoined(false);
    MediaCoreMulTalkStop();
    UnInitMediaCore();
}

} // namespace
