/*
 * Feeds a playout stream from the mixer, cutting 20 ms frames into whatever sizes the stream asks
 * for. open() gives the stream a callback into pull(), which copies out of m_frame and mixes a new
 * frame once m_position reaches its end. m_control guards the stream and its device name,
 * m_playing the frame, the position and the tap; pull() takes only the second.
 */
#include "platform/mediasdk/voice/VoiceOutput.h"

#include "platform/mediasdk/voice/VoiceMixer.h"
#include "platform/mediasdk/voice/VoiceProcessor.h"

#include "platform/mediasdk/audio/AudioPlayout.h"

#include <algorithm>
#include <cstring>

namespace emvarin::voice {

VoiceOutput::VoiceOutput(VoiceMixer &mixer, VoiceProcessor &processor)
    : m_mixer(mixer)
    , m_processor(processor)
{
    Zq::RMutexLocker lock(m_playing);
    m_frame.assign(kFrame, 0);
    // Used up: the first pull mixes.
    m_position = kFrame;
}

VoiceOutput::~VoiceOutput()
{
    // The stream's callback captures this, so it has to end before the members go.
    close();
}

bool VoiceOutput::open(const std::string &device, int volumePercent)
{
    close();
    setVolume(volumePercent);
    auto stream = std::make_unique<AudioPlayout>();
    // Stored only once it has opened: after a failure there is no stream and no device name, but
    // the volume asked is kept.
    if (!stream->open(device, [this](int16_t *out, size_t count, uint64_t playUs) {
            pull(out, count, playUs);
        }))
        return false;
    Zq::RMutexLocker lock(m_control);
    // Under the lock: a setVolume from another thread meanwhile either finds
    // the stream or has stored the volume read here.
    stream->setVolume(m_volume.load());
    m_stream = std::move(stream);
    m_device = device;
    return true;
}

void VoiceOutput::close()
{
    std::unique_ptr<AudioPlayout> stream;
    {
        Zq::RMutexLocker lock(m_control);
        // Swapped out under the lock and closed after it, so that the other control calls need not
        // wait while the stream stops.
        stream.swap(m_stream);
        m_device.clear();
    }
    if (stream)
        stream->close();
}

bool VoiceOutput::isOpen() const
{
    // A stream whose device went with no other to move to ended on its own.
    Zq::RMutexLocker lock(m_control);
    return m_stream && m_stream->isOpen();
}

uint64_t VoiceOutput::latencyUs() const
{
    Zq::RMutexLocker lock(m_control);
    return m_stream ? m_stream->reportedLatencyUs() : 0;
}

std::string VoiceOutput::device() const
{
    Zq::RMutexLocker lock(m_control);
    return m_device;
}

void VoiceOutput::setVolume(int percent)
{
    m_volume = std::clamp(percent, 0, 100);
    Zq::RMutexLocker lock(m_control);
    if (m_stream)
        m_stream->setVolume(m_volume.load());
}

void VoiceOutput::setTap(Tap tap)
{
    Zq::RMutexLocker lock(m_playing);
    m_tap = std::move(tap);
}

void VoiceOutput::pull(int16_t *out, size_t count, uint64_t playUs)
{
    Zq::RMutexLocker lock(m_playing);
    if (playUs == 0)
        playUs = nowUs();
    size_t given = 0;
    // Asked for 1200 samples with the frame used up, this mixes one frame and copies its 960, then
    // mixes a second, due 20000 us after playUs, and copies 240. The 720 left over start the next
    // call.
    while (count > 0) {
        if (m_position >= size_t(kFrame)) {
            m_mixer.mix(m_frame.data());
            m_position = 0;
            ++m_frames;
            // The frame plays after what this call handed out before it.
            const uint64_t frameUs = playUs + uint64_t(given) * 1000000 / kRate;
            m_processor.played(m_frame.data(), frameUs);
            m_processor.played(m_frame.data() + kBlock, frameUs + 1000000 * kBlock / kRate);
            if (m_tap)
                m_tap(m_frame.data(), frameUs);
        }
        const size_t n = std::min(count, size_t(kFrame) - m_position);
        std::memcpy(out, m_frame.data() + m_position, n * sizeof(int16_t));
        out += n;
        count -= n;
        given += n;
        m_position += n;
    }
}

} // namespace emvarin::voice
