// The processor (stage 2): the speech level's scale, noise suppression as
// the denoise switch says, a voice-like tone kept through it, and the echo
// of what the speakers play taken out of the microphone's sound.
#include "platform/mediasdk/voice/VoiceProcessor.h"
#include "platform/mediasdk/voice/VoiceSynth.h"
#include "platform/mediasdk/voice/tests/VoiceTestSignals.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

using namespace voicetest;

TEST(VoiceProcessor, TheSpeechLevelIsLinearInDecibels)
{
    struct Case
    {
        double amplitude; // of a sine; its RMS is 3 dB below
        int low, high;
    };
    for (const Case c : {Case{0, 0, 0}, Case{1.0, 94, 96}, Case{0.1414, 66, 67},
                         Case{0.04472, 49, 51}, Case{0.001, 0, 0}}) {
        const std::vector<int16_t> s = tone(1000, c.amplitude, kBlock);
        const int level = VoiceProcessor::speechLevel(s.data(), s.size());
        EXPECT_GE(level, c.low) << c.amplitude;
        EXPECT_LE(level, c.high) << c.amplitude;
    }
    EXPECT_EQ(VoiceProcessor::speechLevel(nullptr, 0), 0);
}

// The power (dB) of the last second of two seconds of sound through the
// processor in mode `mode`.
double afterProcessing(int mode, const std::vector<int16_t> &sound)
{
    VoiceProcessor p;
    p.setNoiseMode(mode);
    std::vector<int16_t> block(kBlock);
    double sum = 0;
    size_t counted = 0;
    for (size_t at = 0; at + kBlock <= sound.size(); at += kBlock) {
        std::copy(sound.begin() + long(at), sound.begin() + long(at + kBlock), block.begin());
        p.process(block.data());
        if (at >= sound.size() / 2) {
            sum += meanSquare(block.data(), kBlock);
            ++counted;
        }
    }
    return db(sum / double(counted));
}

TEST(VoiceProcessor, SuppressesNoiseAsTheDenoiseSwitchSays)
{
    const std::vector<int16_t> hiss = noise(0.03, size_t(kRate) * 2);
    const double raw = db(meanSquare(hiss.data(), hiss.size()));
    const double off = afterProcessing(VoiceProcessor::kNoiseOff, hiss);
    const double standard = afterProcessing(VoiceProcessor::kNoiseStandard, hiss);
    const double intelligent = afterProcessing(VoiceProcessor::kNoiseIntelligent, hiss);
    EXPECT_NEAR(off, raw, 0.5);
    EXPECT_LT(standard, raw - 8);
    EXPECT_LT(intelligent, standard - 5);
    // A mode the switch does not name is the standard one.
    EXPECT_NEAR(afterProcessing(3, hiss), standard, 0.5);
}

TEST(VoiceProcessor, KeepsATonePulsedAsSyllablesThroughSuppression)
{
    // 1 kHz, 300 ms on and 200 ms off, over a little hiss: the tone of the
    // two users' test.
    std::vector<int16_t> sound = noise(0.003, size_t(kRate) * 4);
    const std::vector<int16_t> beep = tone(1000, 0.3, sound.size());
    for (size_t i = 0; i < sound.size(); ++i)
        if (i % (kRate / 2) < size_t(kRate) * 3 / 10)
            sound[i] = static_cast<int16_t>(sound[i] + beep[i]);
    for (int mode : {1, 2}) {
        VoiceProcessor p;
        p.setNoiseMode(mode);
        std::vector<int16_t> block(kBlock);
        int heard = 0, onBlocks = 0;
        for (size_t at = 0; at + kBlock <= sound.size(); at += kBlock) {
            std::copy(sound.begin() + long(at), sound.begin() + long(at + kBlock), block.begin());
            const int level = p.process(block.data());
            const bool on = at % (kRate / 2) >= size_t(kBlock) &&
                            at % (kRate / 2) + kBlock <= size_t(kRate) * 3 / 10;
            if (on && at >= size_t(kRate)) {
                ++onBlocks;
                heard += toneShare(block.data(), kBlock, 1000) > 0.8 && level > 70 ? 1 : 0;
            }
        }
        EXPECT_GE(heard, onBlocks * 9 / 10) << "mode " << mode;
    }
}

TEST(VoiceProcessor, CancelsTheEchoOfWhatTheSpeakersPlay)
{
    // The room: what the speakers play comes back to the microphone 6 ms
    // later at half its loudness, and again 14 ms later at a fifth.
    VoiceSynth farEnd(5);
    std::deque<int16_t> air(size_t(kRate) / 10, 0);
    auto echoOf = [&air](const int16_t *played, int16_t *mic) {
        for (int i = 0; i < kBlock; ++i) {
            air.push_back(played[i]);
            air.pop_front();
            const size_t n = air.size();
            mic[i] = static_cast<int16_t>(0.5 * air[n - 1 - 288] + 0.2 * air[n - 1 - 672]);
        }
    };
    for (bool cancelling : {false, true}) {
        VoiceProcessor p;
        p.setNoiseMode(VoiceProcessor::kNoiseOff);
        p.setEchoCancelling(cancelling);
        std::fill(air.begin(), air.end(), 0);
        std::vector<int16_t> played(kBlock), mic(kBlock);
        double echo = 0, left = 0;
        // Eight seconds; the last three are measured.
        for (int b = 0; b < 800; ++b) {
            // Played and heard on one clock, the block's time its own.
            const uint64_t at = 1000000 + uint64_t(b) * 10000;
            farEnd.next(played.data());
            p.played(played.data(), at);
            echoOf(played.data(), mic.data());
            const double before = meanSquare(mic.data(), kBlock);
            p.process(mic.data(), at);
            if (b >= 500) {
                echo += before;
                left += meanSquare(mic.data(), kBlock);
            }
        }
        const double reduction = db(echo) - db(left);
        if (cancelling) {
            EXPECT_GT(reduction, 15) << "dB of echo taken out";
        } else {
            EXPECT_NEAR(reduction, 0, 0.5);
        }
    }
}

} // namespace
