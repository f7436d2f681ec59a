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
    if (!stream->open(device, [this](const int16_t *samples, size_t count, uint64_t takenUs) {
            take(samples, count, takenUs);
        }))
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

uint64_t VoiceCapture::latencyUs() const
{
    Zq::RMutexLocker lock(m_control);
    return m_stream ? m_stream->latencyUs() : 0;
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

void VoiceCapture::take(const int16_t *samples, size_t count, uint64_t takenUs)
{
    // Only the stream's sound thread takes this lock while the stream runs
    // (open and close take it while none does): it never waits.
    Zq::RMutexLocker lock(m_filling);
    // The time the count gives these samples' first: after those handed on
    // and those waiting for a whole block.
    const uint64_t counted = m_samples + m_pending.size();
    if (m_startUs == 0) {
        // Without the server's word: as long before now as they last.
        const uint64_t now = nowUs();
        const uint64_t span = uint64_t(count) * 1000000 / kRate;
        const uint64_t first = takenUs ? takenUs : (now > span ? now - span : 1);
        const uint64_t before = counted * 1000000 / kRate;
        m_startUs = first > before ? first - before : 1;
    } else if (takenUs) {
        const int64_t byCount = int64_t(m_startUs + counted * 1000000 / kRate);
        const int64_t apart = int64_t(takenUs) - byCount;
        // Far apart: the server's word. Near: an eighth of the way there
        // each delivery, which smooths the reports' own jitter and follows
        // a device clock that runs apart from the machine's.
        if (apart > int64_t(kResyncUs) || apart < -int64_t(kResyncUs))
            m_startUs = uint64_t(int64_t(m_startUs) + apart);
        else
            m_startUs = uint64_t(int64_t(m_startUs) + apart / 8);
    }
    while (count > 0) {
        const size_t n = std::min(count, size_t(kBlock) - m_pending.size());
        m_pending.insert(m_pending.end(), samples, samples + n);
        samples += n;
        count -= n;
        if (m_pending.size() < size_t(kBlock))
            break;
        const uint64_t blockUs = m_startUs + (m_samples * 1000000) / kRate;
        m_samples += kBlock;
        ++m_blocks;
        if (m_block)
            m_block(m_pending.data(), blockUs);
        m_pending.clear();
    }
}

} // namespace emvarin::voice
