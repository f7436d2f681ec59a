#pragma once

#include "platform/mediasdk/voice/VoiceFormat.h"

#include "emvarin_export.h"

#include <cstdint>

namespace emvarin::voice {

// A voice of our own for the scene's simulated peers: a glottal pulse train
// at a speaking pitch that wanders and falls at the end of a phrase, shaped
// by three formant resonators that move from vowel to vowel, in syllables
// of 150 to 260 ms grouped into words and phrases with pauses between. It
// says nothing, but it sounds like someone talking in the next room, and it
// has the rhythm of speech that noise suppression and a speaker list are
// made for. The same seed gives the same voice.
class EMVARIN_EXPORT VoiceSynth
{
public:
    explicit VoiceSynth(uint32_t seed, double pitchHz = 120);

    // The next kBlock samples.
    void next(int16_t *block);

private:
    struct Resonator
    {
        double a1 = 0, a2 = 0, gain = 0, y1 = 0, y2 = 0;
        void tune(double hz, double bandwidth);
        double run(double x);
    };
    uint32_t random();
    double uniform(double lo, double hi);
    void nextSyllable();

    uint32_t m_state;
    const double m_pitch;
    double m_phase = 0;
    // The syllable: samples left, its length, and whether it is a pause.
    int m_left = 0;
    int m_length = 1;
    bool m_pause = true;
    int m_syllablesLeft = 0;
    int m_wordsLeft = 0;
    double m_syllablePitch = 1;
    Resonator m_formants[3];
};

} // namespace emvarin::voice
