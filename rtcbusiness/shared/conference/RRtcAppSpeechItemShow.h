#pragma once

#include "rtcbusiness/shared/conference/RRtcAppSpeechItem.h"
#include "rtcshared_export.h"

#include <cstdint>

namespace Zq::RRtc {

// A shown speaker with the selection thread's elapsed-time clock at its last
// refresh and when it was first shown. Plain value.
class RTCSHARED_EXPORT RRtcAppSpeechItemShow
{
public:
    RRtcAppSpeechItemShow() = default;
    explicit RRtcAppSpeechItemShow(const RRtcAppSpeechItem &item)
        : m_item(item)
    {}
    RRtcAppSpeechItemShow(const RRtcAppSpeechItem &item, std::int64_t elapsed,
                          std::int64_t bgnElapsed)
        : m_item(item)
        , m_elapsed(elapsed)
        , m_bgnElapsed(bgnElapsed)
    {}

    RRtcAppSpeechItem speechItem() const { return m_item; }
    void setSpeechItem(const RRtcAppSpeechItem &item) { m_item = item; }
    std::int64_t elapsed() const { return m_elapsed; }
    void setElapsed(std::int64_t elapsed) { m_elapsed = elapsed; }
    std::int64_t bgnElapsed() const { return m_bgnElapsed; }
    void setBgnElapsed(std::int64_t elapsed) { m_bgnElapsed = elapsed; }

private:
    RRtcAppSpeechItem m_item;
    std::int64_t m_elapsed = 0;
    std::int64_t m_bgnElapsed = 0;
};

} // namespace Zq::RRtc
