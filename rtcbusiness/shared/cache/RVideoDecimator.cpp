/*
 * Keeps arrival times newest first and turns those within the window into a rate. That rate,
 * rounded, is set against the target, and the overshoot decides whether dropFrame drops single
 * frames between kept ones or keeps single frames between dropped ones. Its counters carry the
 * pattern from call to call, so it is to be called once per recorded arrival.
 */
#include "rtcbusiness/shared/cache/RVideoDecimator.h"

namespace Zq::RRtc {

RVideoDecimator::RVideoDecimator(const RClock &clock)
    : m_clock(clock)
{}

int RVideoDecimator::setTargetFrameRate(unsigned rate)
{
    if (rate == 0)
        return -3;
    m_targetFrameRate = rate;
    return 0;
}

void RVideoDecimator::updateIncomingFrameRate()
{
    const int64_t now = m_clock.nowMs();
    if (m_arrivals[0] != 0) {
        for (int i = kSlots - 1; i > 0; --i)
            m_arrivals[i] = m_arrivals[i - 1];
    }
    m_arrivals[0] = now;
    processIncomingFrameRate(now);
}

void RVideoDecimator::processIncomingFrameRate(int64_t now)
{
    int frames = 0;
    int n = 1;
    for (; n < kSlots - 1; ++n) {
        // The unsigned compare also ends the count at an arrival later than now, whose negative
        // age turns huge.
        if (m_arrivals[n] <= 0 ||
            static_cast<uint64_t>(now - m_arrivals[n]) > static_cast<uint64_t>(m_window))
            break;
        ++frames;
    }
    if (n > 1) {
        const int64_t diff = now - m_arrivals[n - 1];
        m_incomingFrameRate = 1.0f;
        if (diff > 0)
            m_incomingFrameRate = static_cast<float>(frames) * 1000.0f / static_cast<float>(diff);
    } else {
        m_incomingFrameRate = static_cast<float>(frames);
    }
}

unsigned RVideoDecimator::roundedIncoming() const
{
    return static_cast<unsigned>(m_incomingFrameRate + 0.5f);
}

bool RVideoDecimator::dropFrame()
{
    if (!m_enabled || m_incomingFrameRate <= 0)
        return false;
    const unsigned incoming = roundedIncoming();
    if (m_targetFrameRate == 0)
        return true;
    if (incoming <= m_targetFrameRate)
        return false;
    int overshoot =
        static_cast<int>(incoming) - static_cast<int>(m_targetFrameRate) + m_overshootModifier;
    if (overshoot < 0) {
        overshoot = 0;
        m_overshootModifier = 0;
    }
    const unsigned over = static_cast<unsigned>(overshoot);
    // Less than half must go: at 30 in and 20 wanted, over is 10, so one frame in 30 / 10 = 3 is
    // dropped.
    if (over != 0 && 2 * over < incoming) {
        if (m_dropCount != 0) {
            m_dropCount = 0;
            return true;
        }
        if (m_keepCount >= incoming / over) {
            m_overshootModifier = -static_cast<int>(incoming % over) / 3;
            m_keepCount = 1;
            return true;
        }
        ++m_keepCount;
        return false;
    }
    m_keepCount = 0;
    // Half or more must go: at 30 in and 10 wanted, 20 / 10 = 2 frames are dropped, then one kept.
    // An overshoot of 0 also lands here and drops none.
    if (m_dropCount < over / m_targetFrameRate) {
        ++m_dropCount;
        return true;
    }
    m_overshootModifier = static_cast<int>(over % m_targetFrameRate);
    m_dropCount = 0;
    return false;
}

unsigned RVideoDecimator::decimatedFrameRate()
{
    // Measured anew, so that a stopped stream falls to 0 once its arrivals leave the window.
    processIncomingFrameRate(m_clock.nowMs());
    const unsigned incoming = roundedIncoming();
    if (m_enabled && m_targetFrameRate < incoming)
        return m_targetFrameRate;
    return incoming;
}

unsigned RVideoDecimator::inputFrameRate()
{
    processIncomingFrameRate(m_clock.nowMs());
    return roundedIncoming();
}

} // namespace Zq::RRtc
