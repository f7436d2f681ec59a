#include "platform/mediasdk/voice/VoicePipeline.h"

#include <algorithm>
#include <cstring>

namespace emvarin::voice {

// Two 10 ms blocks make the frame the encoder takes.
struct VoicePipeline::Assembly
{
    explicit Assembly(int bitrate)
        : encoder(bitrate)
    {}

    Zq::RMutex lock;
    VoiceEncoder encoder ZQ_GUARDED_BY(lock);
    int16_t frame[kFrame] ZQ_GUARDED_BY(lock) = {};
    int16_t block[kBlock] ZQ_GUARDED_BY(lock) = {};
    int filled ZQ_GUARDED_BY(lock) = 0;
    int loudest ZQ_GUARDED_BY(lock) = 0;
    uint64_t takenUs ZQ_GUARDED_BY(lock) = 0;
    std::vector<uint8_t> payload ZQ_GUARDED_BY(lock);
};

VoicePipeline::VoicePipeline(Options options)
    : m_transport(std::move(options.send), [this](const VoicePacket &p) { m_mixer.put(p); })
    , m_mixer(options.jitter)
    , m_output(m_mixer, m_processor)
    , m_capture([this](const int16_t *block, uint64_t takenUs) { onBlock(block, takenUs); })
    , m_assembly(std::make_unique<Assembly>(options.bitrate))
    , m_shareAssembly(std::make_unique<Assembly>(options.bitrate))
{}

VoicePipeline::~VoicePipeline()
{
    // The sound threads end before the stages they call go.
    m_capture.close();
    m_output.close();
}

bool VoicePipeline::openCapture(const std::string &device)
{
    {
        Zq::RMutexLocker lock(m_assembly->lock);
        m_assembly->filled = 0;
    }
    const bool opened = m_capture.open(device);
    m_processor.setEchoCancelling(opened && m_output.isOpen());
    return opened;
}

void VoicePipeline::closeCapture()
{
    m_capture.close();
    m_processor.setEchoCancelling(false);
}

bool VoicePipeline::captureOpen() const
{
    return m_capture.isOpen();
}

void VoicePipeline::setSending(bool on)
{
    m_transport.setSending(on);
}

bool VoicePipeline::sending() const
{
    return m_transport.sending();
}

void VoicePipeline::captureBlock(const int16_t *block, uint64_t takenUs)
{
    onBlock(block, takenUs ? takenUs : nowUs());
}

void VoicePipeline::onBlock(const int16_t *block, uint64_t takenUs)
{
    Assembly &a = *m_assembly;
    Zq::RMutexLocker lock(a.lock);
    // Muted: the microphone's blocks go nowhere, and the frame under way
    // with them.
    if (!m_transport.sending()) {
        a.filled = 0;
        return;
    }
    std::memcpy(a.block, block, sizeof a.block);
    const int level = m_processor.process(a.block);
    if (a.filled == 0) {
        a.takenUs = takenUs;
        a.loudest = 0;
    }
    std::memcpy(a.frame + a.filled, a.block, sizeof a.block);
    a.filled += kBlock;
    a.loudest = std::max(a.loudest, level);
    if (a.filled < kFrame)
        return;
    a.filled = 0;
    if (a.encoder.encode(a.frame, a.payload))
        m_transport.send(kVoiceSource, a.payload, a.loudest, a.takenUs);
}

void VoicePipeline::captureShareSound(const int16_t *block, uint64_t takenUs)
{
    Assembly &a = *m_shareAssembly;
    Zq::RMutexLocker lock(a.lock);
    if (a.filled == 0) {
        a.takenUs = takenUs ? takenUs : nowUs();
        a.loudest = 0;
    }
    std::memcpy(a.frame + a.filled, block, sizeof a.block);
    a.filled += kBlock;
    a.loudest = std::max(a.loudest, VoiceProcessor::speechLevel(block, kBlock));
    if (a.filled < kFrame)
        return;
    a.filled = 0;
    bool sound = false;
    for (int i = 0; i < kFrame && !sound; ++i)
        sound = a.frame[i] != 0;
    if (sound && a.encoder.encode(a.frame, a.payload))
        m_transport.send(kShareSoundSource, a.payload, a.loudest, a.takenUs);
}

void VoicePipeline::receive(const VoicePacket &packet)
{
    m_transport.receive(packet);
}

void VoicePipeline::setAccepts(std::function<bool(int32_t, int)> accepts)
{
    m_mixer.setAccepts(std::move(accepts));
}

void VoicePipeline::forget(int32_t termid)
{
    m_mixer.forget(termid);
}

bool VoicePipeline::openOutput(const std::string &device, int volumePercent)
{
    const bool opened = m_output.open(device, volumePercent);
    m_processor.setEchoCancelling(opened && m_capture.isOpen());
    return opened;
}

void VoicePipeline::closeOutput()
{
    m_output.close();
    m_processor.setEchoCancelling(false);
}

bool VoicePipeline::outputOpen() const
{
    return m_output.isOpen();
}

void VoicePipeline::setVolume(int percent)
{
    m_output.setVolume(percent);
}

void VoicePipeline::playFrame(int16_t *frame)
{
    m_output.pull(frame, kFrame);
}

} // namespace emvarin::voice
