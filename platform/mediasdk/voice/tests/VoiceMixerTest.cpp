// The mixer (stage 7): every heard sender's stream summed, clipped rather
// than wrapped, and only the senders it is told to hear, each forgotten
// when it goes.
#include "platform/mediasdk/voice/VoiceMixer.h"
#include "platform/mediasdk/voice/VoiceEncoder.h"
#include "platform/mediasdk/voice/tests/VoiceTestSignals.h"

#include <gtest/gtest.h>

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

TEST(VoiceMixer, ClipsASumTooLoudInsteadOfWrappingIt)
{
    VoiceMixer mixer(noMargin());
    Sender a(3, 400, 0.9), b(4, 400, 0.9);
    std::vector<int16_t> out(kFrame);
    int clipped = 0, jumps = 0;
    for (int f = 0; f < 20; ++f) {
        mixer.put(a.next());
        mixer.put(b.next());
        mixer.mix(out.data());
        if (f < 5)
            continue;
        for (int i = 0; i < kFrame; ++i) {
            clipped += out[size_t(i)] == 32767 || out[size_t(i)] == -32768 ? 1 : 0;
            // A sum wrapped round would leap from one end of the range to
            // the other; a 400 Hz tone, even clipped, moves a few thousand
            // a sample at most.
            jumps +=
                i > 0 && std::abs(int(out[size_t(i)]) - int(out[size_t(i) - 1])) > 10000 ? 1 : 0;
        }
    }
    EXPECT_GT(clipped, 1000);
    EXPECT_EQ(jumps, 0);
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

    // No more streams than the bound, whatever the senders.
    mixer.setAccepts(nullptr);
    VoicePacket p = heard.next();
    for (int32_t t = 1; t <= VoiceMixer::kMaxStreams + 10; ++t) {
        p.termid = t;
        mixer.put(p);
    }
    EXPECT_EQ(mixer.streams().size(), size_t(VoiceMixer::kMaxStreams));
}

} // namespace
