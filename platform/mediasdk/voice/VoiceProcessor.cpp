#include "platform/mediasdk/voice/VoiceProcessor.h"

#include <speex/speex_echo.h>
#include <speex/speex_preprocess.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace emvarin::voice {

namespace {

// The echo's tail the canceller models: the sound of a room and a desk's
// speakers dies away within it.
constexpr int kEchoTail = kRate / 10;

} // namespace

VoiceProcessor::VoiceProcessor()
    : m_pre(speex_preprocess_state_init(kBlock, kRate))
    , m_canceller(speex_echo_state_init(kBlock, kEchoTail))
{
    Zq::RMutexLocker lock(m_work);
    int rate = kRate;
    speex_echo_ctl(m_canceller, SPEEX_ECHO_SET_SAMPLING_RATE, &rate);
    m_cleaned.resize(kBlock);
    m_played.resize(kBlock);
    applyModeLocked();
}

VoiceProcessor::~VoiceProcessor()
{
    Zq::RMutexLocker lock(m_work);
    speex_preprocess_state_destroy(m_pre);
    speex_echo_state_destroy(m_canceller);
}

void VoiceProcessor::setNoiseMode(int mode)
{
    m_mode = mode == kNoiseOff || mode == kNoiseIntelligent ? mode : int(kNoiseStandard);
}

int VoiceProcessor::noiseMode() const
{
    return m_mode.load();
}

void VoiceProcessor::setEchoCancelling(bool on)
{
    m_echo = on;
}

bool VoiceProcessor::echoCancelling() const
{
    return m_echo.load();
}

void VoiceProcessor::applyModeLocked()
{
    const int mode = m_mode.load();
    if (mode == m_appliedMode)
        return;
    m_appliedMode = mode;
    int denoise = mode == kNoiseOff ? 0 : 1;
    int suppress = mode == kNoiseIntelligent ? -30 : -15;
    int dereverb = mode == kNoiseIntelligent ? 1 : 0;
    speex_preprocess_ctl(m_pre, SPEEX_PREPROCESS_SET_DENOISE, &denoise);
    speex_preprocess_ctl(m_pre, SPEEX_PREPROCESS_SET_NOISE_SUPPRESS, &suppress);
    speex_preprocess_ctl(m_pre, SPEEX_PREPROCESS_SET_DEREVERB, &dereverb);
}

int VoiceProcessor::process(int16_t *block, uint64_t takenUs)
{
    Zq::RMutexLocker lock(m_work);
    applyModeLocked();
    const bool echo = m_echo.load();
    if (echo != m_echoOn) {
        // A canceller that starts again learns the room afresh: what it
        // knew of an earlier output is of no use.
        m_echoOn = echo;
        speex_echo_state_reset(m_canceller);
        speex_preprocess_ctl(m_pre, SPEEX_PREPROCESS_SET_ECHO_STATE, echo ? m_canceller : nullptr);
        m_reference.reset();
    }
    if (m_echoOn) {
        // What played while this block was heard (silence where nothing
        // did).
        m_reference.reference(takenUs, m_played.data());
        speex_echo_cancellation(m_canceller, block, m_played.data(), m_cleaned.data());
        std::memcpy(block, m_cleaned.data(), sizeof(int16_t) * kBlock);
    }
    // Only suppression, echo and level matter here; the voice activity
    // guess is not used.
    if (m_appliedMode != kNoiseOff || m_echoOn)
        speex_preprocess_run(m_pre, block);
    return speechLevel(block, kBlock);
}

void VoiceProcessor::played(const int16_t *block, uint64_t playUs)
{
    if (!m_echo.load())
        return;
    m_reference.played(block, playUs);
}

int VoiceProcessor::speechLevel(const int16_t *samples, size_t count)
{
    if (!samples || count == 0)
        return 0;
    double sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += double(samples[i]) * samples[i];
    const double rms = std::sqrt(sum / double(count)) / 32768.0;
    if (rms <= 0)
        return 0;
    const double db = 20 * std::log10(rms);
    return std::clamp(static_cast<int>(std::lround((db + 60) * 100 / 60)), 0, 100);
}

} // namespace emvarin::voice
