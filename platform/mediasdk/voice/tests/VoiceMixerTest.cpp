// The mixer (stage 7): every heard sender's stream summed, brought under
// full scale by a limiter rather than clipped, and only the senders it is
// told to hear, each forgotten when it goes.
#include "platform/mediasdk/voice/VoiceMixer.h"
#include "platform/mediasdk/voice/VoiceEncoder.h"
#include "platform/mediasdk/voice/VoiceLimiter.h"
#include "platform/mediasdk/voice/tests/VoiceTestSignals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace voicetest;

// A sender of one tone: its packets, numbered and timed as the transport
// would.
struct Sender
{
    int32_t termid;
    int source;
    std::vector<int16_t> signal;
    VoiceEncoder encoder;
    int sent = 0;

    Sender(int32_t t, double hz, double amplitude, int s = kVoiceSource)
        : termid(t)
        , source(s)
        , signal(tone(hz, amplitude, size_t(kFrame) * 100))
    {}
    VoicePacket next()
    {
        VoicePacket p;
        p.termid = termid;
        p.source = source;
        p.sequence = uint32_t(sent);
        p.timestamp = uint32_t(sent) * kFrame;
        p.level = 60;
        EXPECT_TRUE(encoder.encode(signal.data() + size_t(sent % 100) * kFrame, p.payload));
        ++sent;
        return p;
    }
};

VoiceJitterBuffer::Settings noMargin()
{
    return VoiceJitterBuffer::Settings{0, 4};
}

TEST(VoiceMixer, SumsEverySenderAndTheSharedMediasSound)
{
    VoiceMixer mixer(noMargin());
    Sender a(3, 500, 0.2), b(4, 1500, 0.2), share(4, 3000, 0.2, kShareSoundSource);
    std::vector<int16_t> out(kFrame);
    for (int f = 0; f < 30; ++f) {
        mixer.put(a.next());
        mixer.put(b.next());
        mixer.put(share.next());
        mixer.mix(out.data());
    }
    EXPECT_EQ(mixer.streams().size(), 3u);
    for (double hz : {500.0, 1500.0, 3000.0}) {
        // Each tone holds about a third of the sum's power.
        const double share3 = toneShare(out.data(), kFrame, hz);
        EXPECT_GT(share3, 0.25) << hz;
        EXPECT_LT(share3, 0.45) << hz;
    }
}

// The part of the sound that is not the two tones (dB against the whole):
// what clipping adds as harmonics and what a gain that moves too fast adds
// as sidebands. The tones' amplitudes are fitted by least squares.
double distortion(const int16_t *s, size_t count, double hz1, double hz2)
{
    std::vector<std::vector<double>> basis;
    for (double hz : {hz1, hz2})
        for (int phase = 0; phase < 2; ++phase) {
            std::vector<double> b(count);
            for (size_t i = 0; i < count; ++i)
                b[i] = phase ? std::cos(2 * M_PI * hz * double(i) / kRate)
                             : std::sin(2 * M_PI * hz * double(i) / kRate);
            basis.push_back(b);
        }
    // The frequencies make the four nearly orthogonal over whole frames.
    std::vector<double> rest(s, s + count);
    for (const auto &b : basis) {
        double dot = 0, norm = 0;
        for (size_t i = 0; i < count; ++i) {
            dot += rest[i] * b[i];
            norm += b[i] * b[i];
        }
        for (size_t i = 0; i < count; ++i)
            rest[i] -= dot / norm * b[i];
    }
    double all = 0, left = 0;
    for (size_t i = 0; i < count; ++i) {
        all += double(s[i]) * s[i];
        left += rest[i] * rest[i];
    }
    return 10 * std::log10(left / all);
}

TEST(VoiceMixer, TwoLoudTalkersAreLimitedNotClipped)
{
    VoiceMixer mixer(noMargin());
    Sender a(3, 400, 0.9), b(4, 700, 0.9);
    std::vector<int16_t> out(kFrame), heard;
    for (int f = 0; f < 60; ++f) {
        mixer.put(a.next());
        mixer.put(b.next());
        mixer.mix(out.data());
        if (f >= 20)
            heard.insert(heard.end(), out.begin(), out.end());
    }
    int atTheRails = 0;
    for (int16_t v : heard)
        atTheRails += v >= 32767 || v <= -32767 ? 1 : 0;
    EXPECT_EQ(atTheRails, 0) << "samples cut off at full scale";
    EXPECT_LE(testsupport::peakOf(heard), int(VoiceLimiter::kCeiling) + 1);
    // Both voices still there, at about the same loudness as each other.
    EXPECT_NEAR(toneShare(heard.data(), heard.size(), 400), 0.5, 0.1);
    EXPECT_NEAR(toneShare(heard.data(), heard.size(), 700), 0.5, 0.1);
    // Clipped, the sum is -14 dB of harmonics; what is left here is mostly
    // the coder's own noise.
    EXPECT_LT(distortion(heard.data(), heard.size(), 400, 700), -25);
}

// The limiter alone, on sums made here: a sum under the ceiling passes as
// it is; one twice full scale comes under it with its shape kept; the gain
// comes back once the loud part is over.
TEST(VoiceLimiter, BringsALoudSumUnderTheCeilingAndLeavesAQuietOneAlone)
{
    struct Case
    {
        const char *name;
        double amplitude; // of each of the two tones, of full scale
        bool untouched;
    };
    for (const Case &c : {Case{"quiet", 0.2, true}, Case{"just under", 0.44, true},
                          Case{"twice full scale", 1.0, false}}) {
        VoiceLimiter limiter;
        const std::vector<int16_t> t1 = tone(400, c.amplitude, size_t(kFrame) * 50);
        const std::vector<int16_t> t2 = tone(700, c.amplitude, size_t(kFrame) * 50);
        std::vector<int32_t> sum(kFrame);
        std::vector<int16_t> out(kFrame), heard;
        bool same = true;
        for (int f = 0; f < 50; ++f) {
            for (int i = 0; i < kFrame; ++i)
                sum[size_t(i)] = int32_t(t1[size_t(f * kFrame + i)]) + t2[size_t(f * kFrame + i)];
            limiter.process(sum.data(), out.data());
            for (int i = 0; i < kFrame; ++i)
                same = same && out[size_t(i)] == sum[size_t(i)];
            if (f >= 10)
                heard.insert(heard.end(), out.begin(), out.end());
        }
        EXPECT_EQ(same, c.untouched) << c.name;
        EXPECT_LE(testsupport::peakOf(heard), int(VoiceLimiter::kCeiling) + 1) << c.name;
        EXPECT_LT(distortion(heard.data(), heard.size(), 400, 700), -35) << c.name;
        // Silence after it: within half a second the gain is back.
        std::fill(sum.begin(), sum.end(), 0);
        for (int f = 0; f < 25; ++f)
            limiter.process(sum.data(), out.data());
        EXPECT_GT(limiter.gain(), 0.99) << c.name;
    }
}

TEST(VoiceMixer, HearsOnlyTheSendersItAcceptsAndForgetsThoseGone)
{
    VoiceMixer mixer(noMargin());
    mixer.setAccepts([](int32_t termid, int) { return termid != 9; });
    Sender heard(3, 800, 0.3), unheard(9, 800, 0.3);
    std::vector<int16_t> out(kFrame);
    for (int f = 0; f < 10; ++f) {
        mixer.put(heard.next());
        mixer.put(unheard.next());
        mixer.mix(out.data());
    }
    EXPECT_NE(mixer.stream(3, kVoiceSource), nullptr);
    EXPECT_EQ(mixer.stream(9, kVoiceSource), nullptr);
    EXPECT_GT(toneShare(out.data(), kFrame, 800), 0.9);

    // A packet of no terminal or of an unknown source makes no stream.
    VoicePacket odd = heard.next();
    odd.source = 7;
    mixer.put(odd);
    odd.source = kVoiceSource;
    odd.termid = 0;
    mixer.put(odd);
    EXPECT_EQ(mixer.streams().size(), 1u);

    mixer.forget(3);
    EXPECT_TRUE(mixer.streams().empty());
    mixer.mix(out.data());
    EXPECT_TRUE(silent(out.data(), kFrame));
}

// A sender silent for long is forgotten, and one heard again is made
// afresh; at the bound a newcomer is still heard, the sender heard least
// recently making room for it.
TEST(VoiceMixer, ForgetsIdleSendersAndNeverDropsANewcomer)
{
    VoiceMixer mixer(noMargin());
    Sender talking(3, 800, 0.3), quiet(4, 500, 0.3);
    std::vector<int16_t> out(kFrame);
    for (int f = 0; f < 10; ++f) {
        mixer.put(talking.next());
        mixer.put(quiet.next());
        mixer.mix(out.data());
    }
    // Terminal 4 mutes: after kIdleFrames of silence it goes, 3 stays.
    for (int f = 0; f < VoiceMixer::kIdleFrames + 10; ++f) {
        mixer.put(talking.next());
        mixer.mix(out.data());
    }
    EXPECT_NE(mixer.stream(3, kVoiceSource), nullptr);
    EXPECT_EQ(mixer.stream(4, kVoiceSource), nullptr);
    for (int f = 0; f < 5; ++f) {
        mixer.put(quiet.next());
        mixer.put(talking.next());
        mixer.mix(out.data());
    }
    EXPECT_GT(toneShare(out.data(), kFrame, 500), 0.3) << "back after its mute";

    // Senders coming and going, more of them than the bound: each newcomer
    // is heard.
    mixer.clear();
    VoicePacket p = talking.next();
    for (int32_t t = 1; t <= VoiceMixer::kMaxStreams; ++t) {
        p.termid = t;
        mixer.put(p);
    }
    EXPECT_EQ(mixer.evicted(), 0);
    // Terminal 1 is heard again: terminal 2 is now the one heard least
    // recently.
    p.termid = 1;
    mixer.put(p);
    Sender newcomer(VoiceMixer::kMaxStreams + 1, 1200, 0.3);
    for (int f = 0; f < 5; ++f) {
        mixer.put(newcomer.next());
        mixer.mix(out.data());
    }
    EXPECT_EQ(mixer.streams().size(), size_t(VoiceMixer::kMaxStreams));
    EXPECT_EQ(mixer.evicted(), 1);
    EXPECT_NE(mixer.stream(VoiceMixer::kMaxStreams + 1, kVoiceSource), nullptr);
    EXPECT_NE(mixer.stream(1, kVoiceSource), nullptr);
    EXPECT_EQ(mixer.stream(2, kVoiceSource), nullptr);
    EXPECT_GT(toneShare(out.data(), kFrame, 1200), 0.5) << "the newcomer heard";
}

} // namespace
