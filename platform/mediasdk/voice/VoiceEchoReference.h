#pragma once

#include "platform/corelib/RMutex.h"
#include "platform/mediasdk/voice/VoiceFormat.h"

#include "emvarin_export.h"

#include <cstdint>
#include <vector>

namespace emvarin::voice {

// What the speakers played, lined up with what the microphone heard, for
// the echo canceller: speexdsp's canceller models an echo that follows its
// reference by up to its tail (100 ms), so the reference it is given with
// a microphone block must be what played while that block was taken.
//
// The speakers' blocks come with the time they play (the playout stream's
// latency as the sound server reports it: what it holds already and the
// sink's own), the microphone's with the time they were taken (the capture
// stream's). Both clocks are counted by their samples and follow the
// reports slowly, so that the reports' own jitter does not move the echo
// about. The reference is read from a ring of the last two seconds played,
// 5 ms ahead of the microphone's time (kLeadUs: room for the reports'
// errors; speexdsp's canceller does best with the echo early in its tail,
// and takes little out of one 16 ms or more behind), at a rate that a slow control keeps on the
// reports' line: where microphone and speakers run on different clocks the
// reading goes a little faster or slower (by up to 0.1 %, with linear
// interpolation between samples) and the echo stays where the canceller
// has learnt it, however long the talk. Past kResyncUs apart (a stream that
// started again, a device changed) the reading starts afresh there.
//
// played() on the playout's thread, reference() on the send thread, under
// one lock (never the network's); no allocation once made.
class EMVARIN_EXPORT VoiceEchoReference
{
public:
    static constexpr int kRingSamples = 2 * kRate;
    static constexpr uint64_t kLeadUs = 5000;
    static constexpr double kResyncUs = 50000;

    VoiceEchoReference();

    // kBlock samples played from playUs on (0: now).
    void played(const int16_t *block, uint64_t playUs);
    // kBlock samples of what played while the block taken at takenUs was
    // heard (silence where nothing did).
    void reference(uint64_t takenUs, int16_t *out);
    // Forgets what played (a canceller that starts again).
    void reset();
    // How far the reading is off the reports' line (samples; for the
    // tests), and how much faster it reads than the speakers play.
    double offsetSamples();
    double ratio();

private:
    Zq::RMutex m_lock;
    // Sized once, at construction.
    std::vector<int16_t> m_ring ZQ_GUARDED_BY(m_lock);
    // Samples put in the ring so far, and when the next will play.
    uint64_t m_appended ZQ_GUARDED_BY(m_lock) = 0;
    double m_nextPlayUs ZQ_GUARDED_BY(m_lock) = 0;
    // Where the reading stands (a sample's number, fractional; below 0:
    // not started) and its rate.
    double m_read ZQ_GUARDED_BY(m_lock) = -1;
    double m_ratio ZQ_GUARDED_BY(m_lock) = 1;
    double m_offset ZQ_GUARDED_BY(m_lock) = 0;
};

} // namespace emvarin::voice
