#include "platform/mediasdk/voice/VoicePipeline.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include <semaphore.h>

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

// A semaphore: sem_post is what a sound thread may call (no lock, no
// allocation), and the send thread's wait ends at the pacer's next time.
struct VoicePipeline::Wake
{
    Wake() { sem_init(&sem, 0, 0); }
    ~Wake() { sem_destroy(&sem); }
    void post() { sem_post(&sem); }
    // Until posted or untilUs (steady clock; UINT64_MAX: no limit).
    void wait(uint64_t untilUs)
    {
        if (untilUs == UINT64_MAX) {
            while (sem_wait(&sem) != 0 && errno == EINTR) {
            }
            return;
        }
        timespec at{};
        at.tv_sec = time_t(untilUs / 1000000);
        at.tv_nsec = long(untilUs % 1000000) * 1000;
        while (sem_clockwait(&sem, CLOCK_MONOTONIC, &at) != 0 && errno == EINTR) {
        }
    }
    sem_t sem;
};

VoicePipeline::VoicePipeline(Options options)
    : m_transport(std::move(options.send), [this](const VoicePacket &p) { m_mixer.put(p); })
    , m_mixer(options.jitter)
    , m_output(m_mixer, m_processor)
    , m_capture([this](const int16_t *block, uint64_t takenUs) { fromMicrophone(block, takenUs); })
    , m_assembly(std::make_unique<Assembly>(options.bitrate))
    , m_shareAssembly(std::make_unique<Assembly>(options.bitrate))
    , m_wake(std::make_unique<Wake>())
{
    m_sender = std::thread([this] { sendLoop(); });
}

VoicePipeline::~VoicePipeline()
{
    // The sound threads end before the stages they call go, then the send
    // thread.
    m_capture.close();
    m_output.close();
    m_stop = true;
    m_wake->post();
    m_sender.join();
}

void VoicePipeline::wake()
{
    m_wake->post();
}

bool VoicePipeline::openCapture(const std::string &device)
{
    // What the new stream hands over from before it opened is not sent.
    m_sendFromUs = nowUs();
    m_restart = true;
    // Its first packet after the time the switch took.
    m_transport.restart(kVoiceSource);
    wake();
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
    const bool was = m_transport.sending();
    if (on && !was) {
        // Unmuted: the microphone's sound from now on, none of what it
        // heard while muted (the time set before the switch, so that no
        // block of before passes between the two).
        m_sendFromUs = nowUs();
        m_restart = true;
    }
    m_transport.setSending(on);
    wake();
}

bool VoicePipeline::sending() const
{
    return m_transport.sending();
}

void VoicePipeline::fromMicrophone(const int16_t *block, uint64_t takenUs)
{
    // On the sound thread: nothing here waits or allocates.
    if (takenUs < m_sendFromUs.load(std::memory_order_relaxed))
        return;
    m_handedIn.fetch_add(1);
    if (!m_ring.push(block, takenUs))
        m_done.fetch_add(1);
    m_wake->post();
}

bool VoicePipeline::captureBlock(const int16_t *block, uint64_t takenUs)
{
    m_handedIn.fetch_add(1);
    const bool kept = m_ring.push(block, takenUs ? takenUs : nowUs());
    if (!kept)
        m_done.fetch_add(1);
    m_wake->post();
    return kept;
}

void VoicePipeline::flushCapture()
{
    const uint64_t target = m_handedIn.load();
    while (m_done.load() < target)
        std::this_thread::yield();
}

void VoicePipeline::sendLoop()
{
    ZQ_RUN_ON(m_sendThread);
    VoiceBlockRing::Block b;
    for (;;) {
        m_wake->wait(m_pacer.nextDueUs());
        if (m_stop.load())
            return;
        if (m_restart.exchange(false)) {
            Zq::RMutexLocker lock(m_assembly->lock);
            m_assembly->filled = 0;
            m_pacer.clear();
        }
        while (m_ring.pop(b)) {
            onBlock(b.samples, b.takenUs);
            m_done.fetch_add(1);
        }
        const uint64_t now = nowUs();
        while (const VoicePacer::Packet *p = m_pacer.due(now))
            m_transport.send(kVoiceSource, p->payload, p->length, p->level, p->takenUs);
    }
}

void VoicePipeline::onBlock(const int16_t *block, uint64_t takenUs)
{
    ZQ_RUN_ON(m_sendThread);
    Assembly &a = *m_assembly;
    // Taken by the send thread only (and the constructor): never waits.
    Zq::RMutexLocker lock(a.lock);
    // Muted: the microphone's blocks go nowhere, and the frame under way
    // and the packets waiting with them.
    if (!m_transport.sending()) {
        a.filled = 0;
        m_pacer.clear();
        return;
    }
    // A block captured before the unmute (or before the microphone opened)
    // that waited in the ring while the switch came: heard then, not sent.
    if (takenUs < m_sendFromUs.load(std::memory_order_relaxed))
        return;
    std::memcpy(a.block, block, sizeof a.block);
    const int level = m_processor.process(a.block, takenUs);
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
        m_pacer.push(a.payload.data(), a.payload.size(), a.loudest, a.takenUs);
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
        m_transport.send(kShareSoundSource, a.payload.data(), a.payload.size(), a.loudest,
                         a.takenUs);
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
