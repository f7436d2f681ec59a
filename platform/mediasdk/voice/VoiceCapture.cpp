#include "platform/mediasdk/voice/VoiceCapture.h"

#include "platform/mediasdk/audio/AudioCapture.h"

#include <algorithm>

namespace emvarin::voice {

VoiceCapture::VoiceCapture(Block block)
    : m_block(std::move(block))
{
    Zq::RMutexLocker lock(m_filling);
    m_pending.reserve(kBlock);
}

VoiceCapture::~VoiceCapture()
{
    close();
}

bool VoiceCapture::open(const std::string &device)
{
    close();
    restartClock();
    auto stream = std::make_unique<AudioCapture>();
    if (!stream->open(device,
                      [this](const int16_t *samples, size_t count) { take(samples, count); }))
        return false;
    Zq::RMutexLocker lock(m_control);
    m_stream = std::move(stream);
    m_device = device;
    return true;
}

void VoiceCapture::close()
{
    std::unique_ptr<AudioCapture> stream;
    {
        Zq::RMutexLocker lock(m_control);
        stream.swap(m_stream);
        m_device.clear();
    }
    // Outside the lock: the stream's last block may be asking for it.
    if (stream)
        stream->close();
}

bool VoiceCapture::isOpen() const
{
    // A stream whose device went with no other to move to ended on its own.
    Zq::RMutexLocker lock(m_control);
    return m_stream && m_stream->isOpen();
}

std::string VoiceCapture::device() const
{
    Zq::RMutexLocker lock(m_control);
    return m_device;
}

void VoiceCapture::restartClock()
{
    Zq::RMutexLocker lock(m_filling);
    m_pending.clear();
    m_startUs = 0;
    m_samples = 0;
}

void VoiceCapture::take(const int16_t *samples, size_t count)
{
    Zq::RMutexLocker lock(m_filling);
    if (m_startUs == 0) {
        // The first samples were taken as long before now as they last.
        const uint64_t now = nowUs();
        const uint64_t span = uint64_t(count) * 1000000 / kRate;
        m_startUs = now > span ? now - span : 1;
    }
    while (count > 0) {
        const size_t n = std::min(count, size_t(kBlock) - m_pending.size());
        m_pending.insert(m_pending.end(), samples, samples + n);
        samples += n;
        count -= n;
        if (m_pending.size() < size_t(kBlock))
            break;
        const uint64_t takenUs = m_startUs + (m_samples * 1000000) / kRate;
        m_samples += kBlock;
        ++m_blocks;
        if (m_block)
            m_block(m_pending.data(), takenUs);
        m_pending.clear();
    }
}

} // namespace emvarin::voice
