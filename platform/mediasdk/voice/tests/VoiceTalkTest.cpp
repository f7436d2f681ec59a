// The media SDK stand-in's talk with real sound devices (a sound server of
// the test's own): the microphone's tone goes out as packets, comes back as
// another terminal's (the network sender hands each packet straight back
// to the SDK), and the speakers play it; mute silences it and closes the
// microphone, a talk whose audio send channel never opened records nothing,
// the call server's speaker reports reach the active voice callback, and a
// share with sound sends the application's sound as the second source.
#include "platform/mediasdk/EmvarinLoopback.h"
#include "platform/mediasdk/emvarin.h"
#include "platform/mediasdk/voice/VoiceDecoder.h"
#include "platform/mediasdk/voice/VoiceEncoder.h"
#include "platform/mediasdk/voice/tests/VoiceTestSignals.h"
#include "testsupport/PrivateSoundServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

using namespace voicetest;

constexpr int kOther = 7;

std::vector<int16_t> syllables(double hz)
{
    std::vector<int16_t> out = testsupport::toneSamples(hz, 8000, kRate / 2);
    std::fill(out.begin() + kRate * 3 / 10, out.end(), int16_t(0));
    return out;
}

bool toneIn(const std::vector<int16_t> &heard, double hz)
{
    const std::vector<int16_t> last = testsupport::lastSamples(heard, kRate / 2);
    return last.size() == size_t(kRate / 2) && testsupport::toneAmplitude(last, hz) > 1000;
}

bool silenceIn(const std::vector<int16_t> &heard)
{
    const std::vector<int16_t> last = testsupport::lastSamples(heard, kRate / 2);
    return last.size() == size_t(kRate / 2) && testsupport::peakOf(last) < 100;
}

// The packets the talk sent, by source; the voice ones go back in as the
// other terminal's.
struct Network
{
    std::mutex m;
    std::vector<emvarin::NetworkAudio> sent;
    std::vector<std::vector<uint8_t>> payloads;

    int count(int source)
    {
        std::lock_guard<std::mutex> g(m);
        int n = 0;
        for (const auto &a : sent)
            n += a.source == source ? 1 : 0;
        return n;
    }
};

class VoiceTalk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sound.started()) << sound.error();
        EmvInitRecord rec{};
        ASSERT_EQ(InitMediaCore(&rec), 0);
        emvarin::setNetworkAudioSender([this](const emvarin::NetworkAudio &a) {
            {
                std::lock_guard<std::mutex> g(network.m);
                network.sent.push_back(a);
                network.payloads.emplace_back(a.payload, a.payload + a.length);
                network.sent.back().payload = nullptr;
            }
            if (a.source != kVoiceSource)
                return;
            emvarin::NetworkAudio back = a;
            back.termid = kOther;
            emvarin::receiveNetworkAudio(back);
        });
        EmvStreamInitRecord stream{};
        MediaCoreMulTalkInit(&stream);
        MediaCoreMulTalkStart();
    }
    void TearDown() override
    {
        MediaCoreMulTalkStop();
        UnInitMediaCore();
        emvarin::setNetworkAudioSender(nullptr);
    }
    // The talk's state, once it holds, for the waits below.
    static bool waitUntil(const std::function<bool()> &done)
    {
        for (int i = 0; i < 3000 && !done(); ++i)
            std::this_thread::yield(), std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return done();
    }

    testsupport::PrivateSoundServer sound;
    Network network;
};

TEST_F(VoiceTalk, TheMicrophonesToneIsHeardUntilMuted)
{
    sound.playSamples(syllables(1000), true);
    const auto speakers = sound.recordSink(testsupport::PrivateSoundServer::kSpeaker);
    ASSERT_TRUE(speakers && speakers->running());
    MediaCoreMulTalkAddRecStream(kOther, 0, 0, nullptr, 0);
    MediaCoreMulTalkSetPlayOutAudio(1);
    MediaCoreMultalkOpenAudioSendChannel();
    MediaCoreMulTalkSetSendAudio(1);
    ASSERT_TRUE(speakers->waitFor([](const std::vector<int16_t> &s) { return toneIn(s, 1000); }))
        << "the speakers never played the microphone's tone";
    const emvarin::VoiceState on = emvarin::voiceState();
    EXPECT_TRUE(on.captureOpen && on.outputOpen && on.sending);
    EXPECT_TRUE(on.echoCancelling) << "microphone and speakers both open";
    EXPECT_EQ(sound.captureStreams().size(), 1u);
    EXPECT_EQ(sound.playbackStreams().size(), 1u);

    // Mute: nothing more goes out, the speakers fall silent and the
    // microphone closes.
    MediaCoreMulTalkSetSendAudio(0);
    const int64_t sentAtMute = emvarin::voiceState().sent;
    ASSERT_TRUE(speakers->waitFor(silenceIn)) << "still heard after the mute";
    EXPECT_EQ(emvarin::voiceState().sent, sentAtMute);
    EXPECT_TRUE(sound.captureStreams().empty());
    EXPECT_FALSE(emvarin::voiceState().captureOpen);

    // On again, then the send channel closes (the audio stopped): silent.
    speakers->clear();
    MediaCoreMulTalkSetSendAudio(1);
    ASSERT_TRUE(speakers->waitFor([](const std::vector<int16_t> &s) { return toneIn(s, 1000); }));
    MediaCoreMultalkCloseAudioSendChannel();
    ASSERT_TRUE(speakers->waitFor(silenceIn));
    EXPECT_TRUE(sound.captureStreams().empty());

    // The talk's end closes the speakers too.
    MediaCoreMulTalkStop();
    EXPECT_TRUE(sound.playbackStreams().empty());
    EXPECT_FALSE(emvarin::voiceState().outputOpen);
}

TEST_F(VoiceTalk, ATalkThatNeverOpensItsSendChannelRecordsNothing)
{
    sound.playSamples(syllables(1000), true);
    const auto speakers = sound.recordSink(testsupport::PrivateSoundServer::kSpeaker);
    // Playout on and sending on, as a join asks, but no send channel: the
    // join with its audio disconnected.
    const int64_t sentBefore = emvarin::voiceState().sent;
    MediaCoreMulTalkAddRecStream(EMV_MIXED_AUDIO_TERMID, 0, 0, nullptr, 0);
    MediaCoreMulTalkSetPlayOutAudio(1);
    MediaCoreMulTalkSetSendAudio(1);
    // The speakers are open (the event after which the microphone would
    // have been too).
    ASSERT_TRUE(waitUntil([&] { return !sound.playbackStreams().empty(); }));
    EXPECT_TRUE(sound.captureStreams().empty());
    EXPECT_FALSE(emvarin::voiceState().captureOpen);
    EXPECT_EQ(emvarin::voiceState().sent, sentBefore);
}

TEST_F(VoiceTalk, TheServersSpeakerReportsReachTheActiveVoiceCallback)
{
    struct Voices
    {
        std::mutex m;
        std::vector<std::vector<EmvActiveVoice>> reports;
    };
    static Voices voices;
    MediaCoreMulTalkRegisterActiveVoiceCallBack(
        [](const EmvActiveVoice *v, int count, void *) {
            std::lock_guard<std::mutex> g(voices.m);
            voices.reports.emplace_back(v, v + count);
        },
        nullptr);
    emvarin::receiveActiveSpeakers({{kOther, 80}, {9, 45}});
    ASSERT_TRUE(waitUntil([&] {
        std::lock_guard<std::mutex> g(voices.m);
        return !voices.reports.empty();
    }));
    std::lock_guard<std::mutex> g(voices.m);
    ASSERT_EQ(voices.reports.front().size(), 2u);
    EXPECT_EQ(voices.reports.front()[0].talkId, kOther);
    EXPECT_EQ(voices.reports.front()[0].energy, 80);
    EXPECT_EQ(voices.reports.front()[1].talkId, 9);
}

TEST_F(VoiceTalk, AShareWithSoundSendsTheApplicationsSoundAsTheSecondSource)
{
    // The application's sound: a 2 kHz tone, 10 ms at a time, into the
    // SDK's buffer, in the format it was asked.
    static std::atomic<size_t> at{0};
    MediaCoreRegisterAudioNotifyCallback(
        [](int type, void *, EmvAudioFormat *f) {
            if (type != 120 || !f || !f->samples || f->samplesPerFrame != kBlock ||
                f->channels != 1 || f->bytesPerSample != 2)
                return 0;
            const std::vector<int16_t> t =
                testsupport::toneSamples(2000, 8000, kBlock, at.fetch_add(kBlock));
            std::copy(t.begin(), t.end(), static_cast<int16_t *>(f->samples));
            return 0;
        },
        nullptr);
    // The share starts with sound (its sixth value), the microphone muted.
    MediaCoreMulTalkStartDataShareSend(1, 0, 1, 1, 0, 1, 1);
    ASSERT_TRUE(waitUntil([&] { return network.count(kShareSoundSource) >= 20; }));
    EXPECT_EQ(network.count(kVoiceSource), 0);
    EXPECT_TRUE(emvarin::voiceState().shareSound);
    {
        std::lock_guard<std::mutex> g(network.m);
        VoiceDecoder decoder;
        std::vector<int16_t> out(kFrame);
        for (size_t i = 0; i < network.sent.size(); ++i)
            decoder.decode(network.payloads[i].data(), network.payloads[i].size(), out.data());
        EXPECT_GT(toneShare(out.data(), kFrame, 2000), 0.8);
    }
    MediaCoreMulTalkStopDataShareSend(1);
    EXPECT_FALSE(emvarin::voiceState().shareSound);
}

// A terminal that leaves (as the network client tells the SDK) takes its
// streams with it, whatever it sent: its voice and its shared sound.
TEST_F(VoiceTalk, ATerminalThatLeftIsForgotten)
{
    MediaCoreMulTalkAddRecStream(EMV_MIXED_AUDIO_TERMID, 0, 0, nullptr, 0);
    VoiceEncoder encoder;
    const std::vector<int16_t> voice = tone(600, 0.3, kFrame);
    std::vector<uint8_t> payload;
    ASSERT_TRUE(encoder.encode(voice.data(), payload));
    for (int32_t term : {21, 22})
        for (int source : {kVoiceSource, kShareSoundSource}) {
            emvarin::NetworkAudio a;
            a.termid = term;
            a.source = source;
            a.payload = payload.data();
            a.length = payload.size();
            ASSERT_TRUE(emvarin::receiveNetworkAudio(a));
        }
    EXPECT_EQ(emvarin::voiceState().receiveStreams, 4);
    emvarin::forgetNetworkAudio(21);
    EXPECT_EQ(emvarin::voiceState().receiveStreams, 2);
}

// The server goes while the talk runs: the device monitor tells of it on
// its sound thread (with that thread's lock held) while the talk's switches,
// on this thread, look the devices up again and so reconnect the monitor
// (taking that lock); neither waits for the other.
TEST_F(VoiceTalk, TheSwitchesStillWorkOnceTheSoundServerWent)
{
    static std::atomic<int> removed{0};
    removed = 0;
    MediaCoreRegisterAudioAndVedioPluged(
        nullptr,
        [](int type, const char *, const char *, void *) {
            if (type == 8 || type == 9)
                ++removed;
        },
        nullptr, nullptr);
    MediaCoreMulTalkAddRecStream(kOther, 0, 0, nullptr, 0);
    MediaCoreMulTalkSetPlayOutAudio(1);
    MediaCoreMultalkOpenAudioSendChannel();
    MediaCoreMulTalkSetSendAudio(1);
    ASSERT_TRUE(waitUntil([] {
        const emvarin::VoiceState v = emvarin::voiceState();
        return v.captureOpen && v.outputOpen;
    }));
    // The switches go on and off until both devices' removal is told: the
    // monitor has handled the loss meanwhile.
    // The server is told to end (the process stays the test's, and so does
    // its address in the environment).
    std::thread end([this] { sound.pactl({"exit"}); });
    for (int i = 0; i < 100000 && removed < 2; ++i) {
        MediaCoreMulTalkSetSendAudio(0);
        MediaCoreMulTalkSetSendAudio(1);
    }
    end.join();
    ASSERT_GE(removed, 2);
    MediaCoreMulTalkSetPlayOutAudio(0);
    MediaCoreMulTalkSetPlayOutAudio(1);
    const emvarin::VoiceState after = emvarin::voiceState();
    EXPECT_FALSE(after.captureOpen);
    EXPECT_FALSE(after.outputOpen);
    MediaCoreRegisterAudioAndVedioPluged(nullptr, nullptr, nullptr, nullptr);
}

} // namespace
