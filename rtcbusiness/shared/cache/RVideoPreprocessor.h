#pragma once

#include "rtcbusiness/shared/cache/RVideoDecimator.h"
#include "rtcshared_export.h"

#include <cstdint>

namespace Zq::RRtc {

// The frame preprocessor of the local video path: it owns one decimator and
// tells, frame by frame, whether the frame is to go. Frame data are not
// touched.
class RTCSHARED_EXPORT RVideoPreprocessor
{
public:
    explicit RVideoPreprocessor(const RClock &clock = RClock::system());

    // -3 for an empty frame (nothing recorded), 1 to drop, 0 to keep.
    int preprocessFrame(int width, int height, const uint8_t *y, const uint8_t *u, const uint8_t *v,
                        int flag);
    unsigned decimatedFrameRate() { return m_decimator.decimatedFrameRate(); }
    unsigned inputFrameRate() { return m_decimator.inputFrameRate(); }
    int setTargetFrameRate(unsigned rate) { return m_decimator.setTargetFrameRate(rate); }

private:
    RVideoDecimator m_decimator;
};

} // namespace Zq::RRtc
