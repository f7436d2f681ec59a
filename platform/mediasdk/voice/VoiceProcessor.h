#pragma once

#include "platform/corelib/RMutex.h"
#include "platform/mediasdk/voice/VoiceEchoReference.h"
#include "platform/mediasdk/voice/VoiceFormat.h"

#include "emvarin_export.h"

#include <atomic>
#include <cstdint>
#include <vector>

struct SpeexPreprocessState_;
struct SpeexEchoState_;

namespace emvarin::voice {

// Stage 2: what the microphone gave, made fit to send, one 10 ms block at a
// time, with speexdsp as established voice clients use it:
//
// - noise suppression as the denoise switch says (the media SDK's modes: 0
//   off, 1 standard, 2 intelligent; any other value is the standard one):
//   the preprocessor's denoiser at -15 dB (standard) or -30 dB with its
//   dereverberation (intelligent);
// - echo cancellation while the speakers play: the blocks the output
//   played (played(), with the time they play) are the reference that
//   speexdsp's echo canceller takes out of the microphone's blocks (with
//   the time they were taken), lined up by those times and kept lined up
//   when the two devices' clocks drift apart (VoiceEchoReference), with a
//   100 ms tail, and the preprocessor suppresses what echo is left;
// - the block's speech level (speechLevel) after both.
//
// process() runs on the capture stream's thread, played() on the playout
// stream's; the mode and the echo switch may change from any thread.
class EMVARIN_EXPORT VoiceProcessor
{
public:
    enum NoiseMode { kNoiseOff = 0, kNoiseStandard = 1, kNoiseIntelligent = 2 };

    VoiceProcessor();
    ~VoiceProcessor();
    VoiceProcessor(const VoiceProcessor &) = delete;
    VoiceProcessor &operator=(const VoiceProcessor &) = delete;

    void setNoiseMode(int mode);
    int noiseMode() const;
    // On while a terminal has both its microphone and its speakers open.
    void setEchoCancelling(bool on);
    bool echoCancelling() const;

    // One kBlock block in place, taken at takenUs (steady clock; 0: now);
    // returns its speech level.
    int process(int16_t *block, uint64_t takenUs = 0);
    // One kBlock block the speakers play from playUs on (0: now).
    void played(const int16_t *block, uint64_t playUs = 0);
    VoiceEchoReference &echoReference() { return m_reference; }

    // 0 (silence, or below -60 dBFS) to 100 (full scale), linear in dB.
    static int speechLevel(const int16_t *samples, size_t count);

private:
    void applyModeLocked() ZQ_REQUIRES(m_work);

    std::atomic<int> m_mode{kNoiseStandard};
    std::atomic<bool> m_echo{false};
    // The speexdsp states, used by whichever thread processes.
    Zq::RMutex m_work;
    SpeexPreprocessState_ *const m_pre ZQ_PT_GUARDED_BY(m_work);
    SpeexEchoState_ *const m_canceller ZQ_PT_GUARDED_BY(m_work);
    int m_appliedMode ZQ_GUARDED_BY(m_work) = -1;
    bool m_echoOn ZQ_GUARDED_BY(m_work) = false;
    std::vector<int16_t> m_cleaned ZQ_GUARDED_BY(m_work);
    std::vector<int16_t> m_played ZQ_GUARDED_BY(m_work);
    // What the speakers played, by when it played.
    VoiceEchoReference m_reference;
};

} // namespace emvarin::voice
