#pragma once

#include "platform/mediasdk/voice/VoiceFormat.h"

#include "emvarin_export.h"

#include <cstdint>
#include <vector>

struct OpusEncoder;

namespace emvarin::voice {

// Stage 3: one 20 ms frame into one Opus packet, tuned for speech over a
// network that loses some packets: the VoIP application and speech signal,
// in-band forward error correction (each packet also codes the frame before
// it, for the receiver to decode when that one is lost), no discontinuous
// transmission
// (a receiver's jitter buffer would take the pauses for losses). Not
// thread-safe: one encoder per stream, used by one thread at a time.
class EMVARIN_EXPORT VoiceEncoder
{
public:
    static constexpr int kDefaultBitrate = 32000;
    // The loss the encoder prepares for: the least at which Opus codes its
    // in-band FEC at the default bitrate.
    static constexpr int kExpectedLossPercent = 10;

    explicit VoiceEncoder(int bitrate = kDefaultBitrate);
    ~VoiceEncoder();
    VoiceEncoder(const VoiceEncoder &) = delete;
    VoiceEncoder &operator=(const VoiceEncoder &) = delete;

    bool valid() const { return m_encoder != nullptr; }
    // kFrame samples into out (replaced); false when Opus refuses them.
    bool encode(const int16_t *frame, std::vector<uint8_t> &out);

private:
    OpusEncoder *m_encoder = nullptr;
};

} // namespace emvarin::voice
