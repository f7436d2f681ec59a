#include "platform/mediasdk/voice/VoiceEchoReference.h"

#include <algorithm>
#include <cmath>

namespace emvarin::voice {

namespace {

constexpr double kUsPerSample = 1e6 / kRate;
// The play clock moves this share of the way to each report.
constexpr double kFollow = 1.0 / 64;
// The reading's rate corrects an offset over this many blocks (2 s): slow
// enough to smooth the reports' jitter, fast enough for any drift of real
// devices (0.1 % at most).
constexpr double kSettleBlocks = 200;
constexpr double kMostRatio = 1e-3;

} // namespace

VoiceEchoReference::VoiceEchoReference()
{
    Zq::RMutexLocker lock(m_lock);
    m_ring.assign(kRingSamples, 0);
}

void VoiceEchoReference::reset()
{
    Zq::RMutexLocker lock(m_lock);
    m_appended = 0;
    m_nextPlayUs = 0;
    m_read = -1;
    m_ratio = 1;
    m_offset = 0;
    std::fill(m_ring.begin(), m_ring.end(), int16_t(0));
}

void VoiceEchoReference::played(const int16_t *block, uint64_t playUs)
{
    const double reported = double(playUs ? playUs : nowUs());
    Zq::RMutexLocker lock(m_lock);
    if (m_nextPlayUs == 0) {
        m_nextPlayUs = reported;
    } else {
        const double apart = reported - m_nextPlayUs;
        if (std::abs(apart) > kResyncUs)
            m_nextPlayUs = reported;
        else
            m_nextPlayUs += apart * kFollow;
    }
    for (int i = 0; i < kBlock; ++i)
        m_ring[(m_appended + uint64_t(i)) % kRingSamples] = block[i];
    m_appended += kBlock;
    m_nextPlayUs += kBlock * kUsPerSample;
}

void VoiceEchoReference::reference(uint64_t takenUs, int16_t *out)
{
    const double heard = double(takenUs ? takenUs : nowUs());
    Zq::RMutexLocker lock(m_lock);
    if (m_appended == 0) {
        std::fill(out, out + kBlock, int16_t(0));
        return;
    }
    // The sample that played a lead before the block was taken, by the
    // reports.
    const double target =
        double(m_appended) - (m_nextPlayUs - (heard - double(kLeadUs))) / kUsPerSample;
    const double off = target - m_read;
    if (m_read < 0 || std::abs(off) * kUsPerSample > kResyncUs) {
        m_read = target;
        m_ratio = 1;
        m_offset = 0;
    } else {
        m_offset = off;
        m_ratio = 1 + std::clamp(off / (kBlock * kSettleBlocks), -kMostRatio, kMostRatio);
    }
    const double oldest = double(m_appended) - kRingSamples;
    for (int i = 0; i < kBlock; ++i) {
        const double at = m_read + i * m_ratio;
        // Not played yet, or gone from the ring: silence.
        if (at < std::max(0.0, oldest) || at + 1 >= double(m_appended)) {
            out[i] = 0;
            continue;
        }
        const uint64_t whole = uint64_t(at);
        const double part = at - double(whole);
        const double a = m_ring[whole % kRingSamples];
        const double b = m_ring[(whole + 1) % kRingSamples];
        out[i] = static_cast<int16_t>(std::lround(a + (b - a) * part));
    }
    m_read += kBlock * m_ratio;
}

double VoiceEchoReference::offsetSamples()
{
    Zq::RMutexLocker lock(m_lock);
    return m_offset;
}

double VoiceEchoReference::ratio()
{
    Zq::RMutexLocker lock(m_lock);
    return m_ratio;
}

} // namespace emvarin::voice
