#pragma once

#include "platform/corelib/RClock.h"
#include "rtcshared_export.h"

#include <array>
#include <cstdint>

namespace Zq::RRtc {

// Thins a local video stream to a target frame rate: it measures the
// incoming rate over a sliding window of arrival times and decides frame by
// frame whether to drop, spreading the drops evenly. Used by one thread (the
// local video path); no lock.
class RTCSHARED_EXPORT RVideoDecimator
{
public:
    // Arrivals are timed on `clock` (not owned; it outlives the decimator),
    // the process's own unless a test gives another.
    explicit RVideoDecimator(const RClock &clock = RClock::system());

    // -3 for 0 (nothing changes), else 0.
    int setTargetFrameRate(unsigned rate);
    // Records one arrival now and recomputes the incoming rate.
    void updateIncomingFrameRate();
    // Whether the frame just recorded is to be dropped.
    bool dropFrame();
    // The rounded incoming rate, or the target when that is lower.
    unsigned decimatedFrameRate();
    unsigned inputFrameRate();
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    static constexpr int kSlots = 90;
    void processIncomingFrameRate(int64_t now);
    unsigned roundedIncoming() const;

    const RClock &m_clock;
    int m_window = 2000;
    int m_overshootModifier = 0;
    unsigned m_dropCount = 0;
    unsigned m_keepCount = 0;
    unsigned m_targetFrameRate = 30;
    float m_incomingFrameRate = 0;
    std::array<int64_t, kSlots> m_arrivals{};
    bool m_enabled = true;
};

} // namespace Zq::RRtc
