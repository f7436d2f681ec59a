/*
 * Turns packets into frames of kFrame samples through one Opus decoder state that all calls share,
 * so they must come in stream order. Whatever the result, out is filled completely, with silence
 * if need be.
 */
#include "platform/mediasdk/voice/VoiceDecoder.h"

#include <opus/opus.h>

#include <algorithm>

namespace emvarin::voice {

VoiceDecoder::VoiceDecoder()
{
    int error = OPUS_OK;
    m_decoder = opus_decoder_create(kRate, 1, &error);
    // Leaves the object usable: valid() is false and each decode gives silence.
    if (error != OPUS_OK)
        m_decoder = nullptr;
}

VoiceDecoder::~VoiceDecoder()
{
    if (m_decoder)
        opus_decoder_destroy(m_decoder);
}

bool VoiceDecoder::decode(const uint8_t *payload, size_t length, int16_t *out)
{
    // A null payload must stop here, because opus_decode would take it for a lost packet and
    // conceal.
    if (!m_decoder || !payload || length == 0 || length > size_t(kMaxPayload)) {
        std::fill(out, out + kFrame, int16_t(0));
        return false;
    }
    const int n = opus_decode(m_decoder, payload, static_cast<opus_int32>(length), out, kFrame, 0);
    // Also catches Opus's errors, which are negative.
    if (n != kFrame) {
        // A packet of another duration is none of ours: heard as silence,
        // and the decoder starts afresh on the next.
        std::fill(out, out + kFrame, int16_t(0));
        opus_decoder_ctl(m_decoder, OPUS_RESET_STATE);
        return false;
    }
    return true;
}

void VoiceDecoder::conceal(int16_t *out)
{
    if (!m_decoder || opus_decode(m_decoder, nullptr, 0, out, kFrame, 0) != kFrame)
        std::fill(out, out + kFrame, int16_t(0));
}

bool VoiceDecoder::decodeFec(const uint8_t *payload, size_t length, int16_t *out)
{
    // The last argument, 1, asks for the in-band FEC copy.
    if (!m_decoder || !payload || length == 0 || length > size_t(kMaxPayload) ||
        opus_decode(m_decoder, payload, static_cast<opus_int32>(length), out, kFrame, 1) !=
            kFrame) {
        conceal(out);
        return false;
    }
    return true;
}

void VoiceDecoder::reset()
{
    if (m_decoder)
        opus_decoder_ctl(m_decoder, OPUS_RESET_STATE);
}

} // namespace emvarin::voice
