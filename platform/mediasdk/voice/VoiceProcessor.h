#pragma once

#include "platform/corelib/RMutex.h"
#include "platform/mediasdk/voice/VoiceFormat.h"

#include "emvarin_export.h"

#include <atomic>
#include <cstdint>
#include <deque>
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
//   played (played()) are the reference that speexdsp's echo canceller
//   takes out of the microphone's blocks, a block behind, with a 100 ms
//   tail, and the preprocessor suppresses what echo is left;
// - the block's speech level (speechLevel) after both.
//
// process() runs on the capture stream's thread, played() on the playout
// stream's; the mode and the echo switch may change from any thread.
class EMVARIN_EXPORT VoiceProcessor
{
public:
    enum NoiseMode { kNoiseOff = 0, kNoiseStandard = 1, kNoiseIntelligent = 2 };
    // The echo's reference kept at most (what the speakers played and no
    // microphone block has taken yet): beyond it the oldest goes.
    static constexpr int kMaxReferenceBlocks = 20;

    VoiceProcessor();
    ~VoiceProcessor();
    VoiceProcessor(const VoiceProcessor &) = delete;
    VoiceProcessor &operator=(const VoiceProcessor &) = delete;

    void setNoiseMode(int mode);
    int noiseMode() const;
    // On while a terminal has both its microphone and its speakers open.
    void setEchoCancelling(bool on);
    bool echoCancelling() const;

    // One kBlock block in place; returns its speech level.
    int process(int16_t *block);
    // One kBlock block the speakers played.
    void played(const int16_t *block);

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
    // What the speakers played, oldest first, for the canceller.
    Zq::RMutex m_referenceLock;
    std::deque<std::vector<int16_t>> m_reference ZQ_GUARDED_BY(m_referenceLock);
};

} // namespace emvarin::voice
