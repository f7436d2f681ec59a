/*
 * Passes each non-empty frame to the decimator as an arrival and returns its verdict.
 */
#include "rtcbusiness/shared/cache/RVideoPreprocessor.h"

namespace Zq::RRtc {

RVideoPreprocessor::RVideoPreprocessor(const RClock &clock)
    : m_decimator(clock)
{}

int RVideoPreprocessor::preprocessFrame(int width, int height, const uint8_t *, const uint8_t *,
                                        const uint8_t *, int)
{
    if (width == 0 || height == 0)
        return -3;
    // Recorded first, since dropFrame decides on the rate this recomputes.
    m_decimator.updateIncomingFrameRate();
    return m_decimator.dropFrame() ? 1 : 0;
}

} // namespace Zq::RRtc
