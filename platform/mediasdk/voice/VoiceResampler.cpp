/*
 * Each call folds the input to one channel in m_mono, then appends it to out as it is or through a
 * speexdsp state that lives from call to call, so a source's blocks must come in order.
 */
#include "platform/mediasdk/voice/VoiceResampler.h"

#include <speex/speex_resampler.h>

namespace emvarin::voice {

VoiceResampler::VoiceResampler() = default;

VoiceResampler::~VoiceResampler()
{
    if (m_state)
        speex_resampler_destroy(m_state);
}

bool VoiceResampler::convert(const int16_t *samples, size_t frames, int channels, int rate,
                             std::vector<int16_t> &out)
{
    if (!samples || (channels != 1 && channels != 2) || rate < 8000 || rate > 192000)
        return false;
    m_mono.resize(frames);
    // The sum is taken in int: 30000 and 30000 make 60000, past int16_t, before halving brings it
    // back to 30000.
    for (size_t i = 0; i < frames; ++i)
        m_mono[i] = channels == 1
                        ? samples[i]
                        : static_cast<int16_t>((int(samples[2 * i]) + int(samples[2 * i + 1])) / 2);
    if (rate == kRate) {
        out.insert(out.end(), m_mono.begin(), m_mono.end());
        return true;
    }
    // The state holds the filter's history across blocks; only a change of rate starts it anew.
    if (!m_state || rate != m_rate) {
        if (m_state)
            speex_resampler_destroy(m_state);
        int error = 0;
        m_state = speex_resampler_init(1, spx_uint32_t(rate), spx_uint32_t(kRate),
                                       SPEEX_RESAMPLER_QUALITY_VOIP, &error);
        if (!m_state || error != RESAMPLER_ERR_SUCCESS) {
            // Left null, so the next call tries again and the destructor has nothing to destroy.
            m_state = nullptr;
            return false;
        }
        m_rate = rate;
    }
    const size_t at = out.size();
    spx_uint32_t in = spx_uint32_t(frames);
    // Room for the converted length and 16 spare: 441 frames at 44100 give 480 + 16 = 496.
    spx_uint32_t room = spx_uint32_t(frames * size_t(kRate) / size_t(rate) + 16);
    out.resize(at + room);
    speex_resampler_process_int(m_state, 0, m_mono.data(), &in, out.data() + at, &room);
    // The resampler has set room to the samples it wrote; the unused tail is cut off.
    out.resize(at + room);
    return true;
}

} // namespace emvarin::voice
