#include "platform/mediasdk/voice/VoiceSynth.h"

#include <algorithm>
#include <cmath>

namespace emvarin::voice {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The first three formants of five vowels (Hz).
constexpr double kVowels[5][3] = {
    {730, 1090, 2440}, // a
    {530, 1840, 2480}, // e
    {270, 2290, 3010}, // i
    {570, 840, 2410},  // o
    {300, 870, 2240},  // u
};

} // namespace

void VoiceSynth::Resonator::tune(double hz, double bandwidth)
{
    const double r = std::exp(-kPi * bandwidth / kRate);
    a1 = 2 * r * std::cos(2 * kPi * hz / kRate);
    a2 = -r * r;
    gain = 1 - r;
}

double VoiceSynth::Resonator::run(double x)
{
    const double y = gain * x + a1 * y1 + a2 * y2;
    y2 = y1;
    y1 = y;
    return y;
}

VoiceSynth::VoiceSynth(uint32_t seed, double pitchHz)
    : m_state(seed ? seed : 1)
    , m_pitch(pitchHz)
{}

uint32_t VoiceSynth::random()
{
    // xorshift32: small, fast and the same everywhere.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_state;
}

double VoiceSynth::uniform(double lo, double hi)
{
    return lo + (hi - lo) * (random() % 10000) / 10000.0;
}

void VoiceSynth::nextSyllable()
{
    if (m_syllablesLeft > 0) {
        --m_syllablesLeft;
        m_pause = false;
        m_length = static_cast<int>(uniform(0.15, 0.26) * kRate);
        // The pitch falls through a phrase's last word.
        m_syllablePitch = uniform(0.92, 1.12) * (m_wordsLeft == 0 ? 0.85 : 1.0);
        const double *vowel = kVowels[random() % 5];
        const double bandwidth[3] = {90, 110, 170};
        for (int i = 0; i < 3; ++i)
            m_formants[i].tune(vowel[i] * uniform(0.95, 1.05), bandwidth[i]);
    } else if (m_wordsLeft > 0) {
        // Between two words.
        --m_wordsLeft;
        m_syllablesLeft = 1 + static_cast<int>(random() % 3);
        m_pause = true;
        m_length = static_cast<int>(uniform(0.05, 0.18) * kRate);
    } else {
        // Between two phrases: a breath.
        m_wordsLeft = 2 + static_cast<int>(random() % 5);
        m_syllablesLeft = 0;
        m_pause = true;
        m_length = static_cast<int>(uniform(0.5, 1.1) * kRate);
    }
    m_left = m_length;
}

void VoiceSynth::next(int16_t *block)
{
    for (int i = 0; i < kBlock; ++i) {
        if (m_left <= 0)
            nextSyllable();
        double sample = 0;
        if (!m_pause) {
            const double done = 1.0 - double(m_left) / m_length;
            // A quick rise and a slower fall, as a syllable's loudness goes.
            const double envelope = std::min(1.0, done / 0.15) * std::min(1.0, (1.0 - done) / 0.35);
            const double hz = m_pitch * m_syllablePitch * (1 + 0.03 * std::sin(2 * kPi * done));
            m_phase += hz / kRate;
            // A glottal pulse: a sawtooth's sharp closing edge, rich in
            // harmonics for the formants to shape.
            const double pulse = 2 * (m_phase - std::floor(m_phase)) - 1;
            double voiced = 0;
            for (Resonator &f : m_formants)
                voiced += f.run(pulse);
            sample = envelope * voiced * 0.06;
        } else {
            for (Resonator &f : m_formants)
                f.run(0);
        }
        --m_left;
        block[i] = static_cast<int16_t>(std::clamp(sample * 32767.0, -32767.0, 32767.0));
    }
}

} // namespace emvarin::voice
