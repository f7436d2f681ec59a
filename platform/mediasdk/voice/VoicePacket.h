#pragma once

#include <cstdint>
#include <vector>

namespace emvarin::voice {

// One 20 ms Opus frame on its way: what the transport numbers and times and
// the jitter buffer orders by. On the wire it is an audio record of the call
// server's connection (MediaWire.h).
struct VoicePacket
{
    // The sender, on a received packet (the call server writes it).
    int32_t termid = 0;
    // kVoiceSource or kShareSoundSource.
    int source = 0;
    // One more for each packet of the source, lost ones included.
    uint32_t sequence = 0;
    // The first sample's number at 48 kHz: consecutive packets are kFrame
    // apart, whatever the network did to them.
    uint32_t timestamp = 0;
    // When its first sample was captured (microseconds of the machine's
    // steady clock): mouth-to-ear figures count from here.
    uint64_t takenUs = 0;
    // The frame's speech level, 0 (silence) to 100 (full scale).
    int level = 0;
    std::vector<uint8_t> payload;
};

} // namespace emvarin::voice
