#include "platform/mediasdk/voice/VoiceEncoder.h"

#include <opus/opus.h>

namespace emvarin::voice {

VoiceEncoder::VoiceEncoder(int bitrate)
{
    int error = OPUS_OK;
    m_encoder = opus_encoder_create(kRate, 1, OPUS_APPLICATION_VOIP, &error);
    if (error != OPUS_OK) {
        m_encoder = nullptr;
        return;
    }
    opus_encoder_ctl(m_encoder, OPUS_SET_BITRATE(bitrate));
    // In-band FEC: each packet also carries a coarse copy of the frame
    // before it, which the receiver decodes when that one is lost. Opus
    // codes it only in its speech layers and only when the loss it is told
    // to expect makes it worth the bits: at 32 kbit/s 10 % does, 5 % codes
    // none at all.
    opus_encoder_ctl(m_encoder, OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
    opus_encoder_ctl(m_encoder, OPUS_SET_INBAND_FEC(1));
    opus_encoder_ctl(m_encoder, OPUS_SET_PACKET_LOSS_PERC(kExpectedLossPercent));
    opus_encoder_ctl(m_encoder, OPUS_SET_DTX(0));
    // The middle of Opus's range: most of its quality for a fraction of
    // the highest setting's time on a sound thread.
    opus_encoder_ctl(m_encoder, OPUS_SET_COMPLEXITY(5));
}

VoiceEncoder::~VoiceEncoder()
{
    if (m_encoder)
        opus_encoder_destroy(m_encoder);
}

bool VoiceEncoder::encode(const int16_t *frame, std::vector<uint8_t> &out)
{
    if (!m_encoder || !frame)
        return false;
    out.resize(kMaxPayload);
    const opus_int32 n = opus_encode(m_encoder, frame, kFrame, out.data(), kMaxPayload);
    if (n <= 0) {
        out.clear();
        return false;
    }
    out.resize(static_cast<size_t>(n));
    return true;
}

} // namespace emvarin::voice
