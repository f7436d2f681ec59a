// The coder's round trip (stages 3 and 6): a tone comes back as that tone at
// its loudness, a missing packet is concealed with the voice that came
// before and fades when more go missing, and a packet the decoder cannot
// take is silence, not noise; a lost packet comes back from the next one's
// in-band FEC. The synth voice of the scene's peers has the
// rhythm of speech.
#include "platform/mediasdk/voice/VoiceDecoder.h"
#include "platform/mediasdk/voice/VoiceEncoder.h"
#include "platform/mediasdk/voice/VoiceProcessor.h"
#include "platform/mediasdk/voice/VoiceStream.h"
#include "platform/mediasdk/voice/VoiceSynth.h"
#include "platform/mediasdk/voice/tests/VoiceTestSignals.h"

#include <opus/opus.h>

#include <gtest/gtest.h>

namespace {

using namespace voicetest;

struct RoundTrip
{
    VoiceEncoder encoder;
    VoiceDecoder decoder;
    std::vector<uint8_t> packet;
    std::vector<int16_t> out = std::vector<int16_t>(kFrame);

    // Frame `index` of the tone through the coder.
    bool pass(const std::vector<int16_t> &signal, size_t index)
    {
        return encoder.encode(signal.data() + index * kFrame, packet) &&
               decoder.decode(packet.data(), packet.size(), out.data());
    }
};

TEST(VoiceCodec, AToneComesBackAsThatToneAtItsLoudness)
{
    struct Case
    {
        double hz;
        double amplitude;
    };
    for (const Case c : {Case{440, 0.3}, Case{1000, 0.1}, Case{2500, 0.5}}) {
        RoundTrip coder;
        ASSERT_TRUE(coder.encoder.valid() && coder.decoder.valid());
        const std::vector<int16_t> signal = tone(c.hz, c.amplitude, kFrame * 50);
        for (size_t f = 0; f < 50; ++f) {
            ASSERT_TRUE(coder.pass(signal, f)) << c.hz << " Hz, frame " << f;
            // The coder's look-ahead and its first frames' ramp aside.
            if (f < 3)
                continue;
            EXPECT_GT(toneShare(coder.out.data(), kFrame, c.hz), 0.9) << c.hz << " Hz, frame " << f;
            const double lost =
                db(meanSquare(signal.data(), kFrame)) - db(meanSquare(coder.out.data(), kFrame));
            EXPECT_LT(std::abs(lost), 1.5) << c.hz << " Hz, frame " << f;
        }
    }
}

TEST(VoiceCodec, AMissingPacketIsConcealedAndALongerLossFades)
{
    RoundTrip coder;
    const std::vector<int16_t> signal = tone(700, 0.3, kFrame * 20);
    for (size_t f = 0; f < 20; ++f)
        ASSERT_TRUE(coder.pass(signal, f));
    const double before = meanSquare(coder.out.data(), kFrame);
    std::vector<int16_t> concealed(kFrame);
    coder.decoder.conceal(concealed.data());
    // The first stand-in goes on with the tone, hardly softer.
    EXPECT_GT(toneShare(concealed.data(), kFrame, 700), 0.5);
    EXPECT_GT(db(meanSquare(concealed.data(), kFrame)), db(before) - 6);
    for (int i = 0; i < 12; ++i)
        coder.decoder.conceal(concealed.data());
    // A quarter of a second on, it has faded well down.
    EXPECT_LT(db(meanSquare(concealed.data(), kFrame)), db(before) - 20);
}

// Every tenth packet lost on the way, the one after it in time: the lost
// frame comes back from the next packet's in-band FEC, far closer to what
// its own packet would have given than a guess from the voice before it.
TEST(VoiceCodec, ALostPacketIsRecoveredFromTheNextOnesFec)
{
    VoiceEncoder encoder;
    VoiceSynth voice(3);
    VoiceDecoder reference;
    VoiceStream stream(5, kVoiceSource, VoiceJitterBuffer::Settings{20, 4});
    constexpr int kPackets = 300;
    std::vector<std::vector<int16_t>> expected, recovered;
    std::vector<int16_t> frame(kFrame), out(kFrame);
    std::vector<int> lostOnes;
    for (int n = 0; n < kPackets + 5; ++n) {
        if (n < kPackets) {
            voice.next(frame.data());
            voice.next(frame.data() + kBlock);
            VoicePacket p;
            p.termid = 5;
            p.sequence = uint32_t(n);
            p.timestamp = uint32_t(n) * kFrame;
            ASSERT_TRUE(encoder.encode(frame.data(), p.payload));
            // What the frame's own packet gives.
            ASSERT_TRUE(reference.decode(p.payload.data(), p.payload.size(), out.data()));
            expected.push_back(out);
            if (n % 10 == 5 && n > 20)
                lostOnes.push_back(n);
            else
                stream.put(p);
        }
        // The frames that stood in for the lost ones, in their order.
        const int64_t fromFecBefore = stream.stats().recovered;
        stream.next(out.data());
        if (stream.stats().recovered > fromFecBefore)
            recovered.push_back(out);
    }
    const int lost = int(lostOnes.size());
    ASSERT_EQ(recovered.size(), lostOnes.size()) << "lost frames recovered from the next packet";
    double signal = 0, error = 0;
    for (size_t k = 0; k < lostOnes.size(); ++k) {
        for (int i = 0; i < kFrame; ++i) {
            const double e = expected[size_t(lostOnes[k])][size_t(i)];
            signal += e * e;
            error += (recovered[k][size_t(i)] - e) * (recovered[k][size_t(i)] - e);
        }
    }
    const VoiceStream::Stats s = stream.stats();
    EXPECT_EQ(s.recovered, lost);
    EXPECT_EQ(s.lost, lost);
    EXPECT_GT(10 * std::log10(signal / error), 15) << "dB, the lost frames against their own";
}

TEST(VoiceCodec, APacketTheDecoderCannotTakeIsSilence)
{
    VoiceDecoder decoder;
    std::vector<int16_t> out(kFrame, 1234);
    EXPECT_FALSE(decoder.decode(nullptr, 0, out.data()));
    EXPECT_TRUE(silent(out.data(), kFrame));

    const std::vector<uint8_t> tooLong(size_t(kMaxPayload) + 1, 0x55);
    out.assign(kFrame, 1234);
    EXPECT_FALSE(decoder.decode(tooLong.data(), tooLong.size(), out.data()));
    EXPECT_TRUE(silent(out.data(), kFrame));

    // A 40 ms frame is none of ours.
    int error = 0;
    OpusEncoder *other = opus_encoder_create(kRate, 1, OPUS_APPLICATION_VOIP, &error);
    ASSERT_EQ(error, OPUS_OK);
    const std::vector<int16_t> longer = tone(500, 0.3, 2 * kFrame);
    std::vector<uint8_t> packet(kMaxPayload);
    const int n = opus_encode(other, longer.data(), 2 * kFrame, packet.data(), kMaxPayload);
    opus_encoder_destroy(other);
    ASSERT_GT(n, 0);
    out.assign(kFrame, 1234);
    EXPECT_FALSE(decoder.decode(packet.data(), size_t(n), out.data()));
    EXPECT_TRUE(silent(out.data(), kFrame));
}

TEST(VoiceSynth, SpeaksInSyllablesWithPausesAtASpeakingLevel)
{
    VoiceSynth a(11), b(11), c(12);
    int voiced = 0, quiet = 0, loudest = 0;
    bool same = true, differs = false;
    std::vector<int16_t> ba(kBlock), bb(kBlock), bc(kBlock);
    // Ten seconds.
    for (int i = 0; i < 1000; ++i) {
        a.next(ba.data());
        b.next(bb.data());
        c.next(bc.data());
        same = same && ba == bb;
        differs = differs || ba != bc;
        const int level = VoiceProcessor::speechLevel(ba.data(), kBlock);
        loudest = std::max(loudest, level);
        voiced += level >= 45 ? 1 : 0;
        quiet += level < 10 ? 1 : 0;
    }
    EXPECT_TRUE(same);
    EXPECT_TRUE(differs);
    // Talking most of the time, with pauses between words and phrases, and
    // never near clipping.
    EXPECT_GT(voiced, 400);
    EXPECT_GT(quiet, 100);
    EXPECT_LT(loudest, 95);
    EXPECT_GT(loudest, 60);
}

} // namespace
