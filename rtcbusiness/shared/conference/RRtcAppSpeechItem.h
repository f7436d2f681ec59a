#pragma once

#include "rtcshared_export.h"

#include <cstdint>

namespace Zq::RRtc {

// A speaking terminal as the video selection shows it: the terminal id and
// the speech value the selection gives it. Plain value; the default names
// nobody (all bits set).
class RTCSHARED_EXPORT RRtcAppSpeechItem
{
public:
    RRtcAppSpeechItem() = default;
    RRtcAppSpeechItem(std::uint32_t id, std::int32_t speechId)
        : m_id(id)
        , m_speechId(speechId)
    {}

    std::uint32_t id() const { return m_id; }
    void setId(std::uint32_t id) { m_id = id; }
    std::int32_t speechId() const { return m_speechId; }
    void setSpeech(std::int32_t speechId) { m_speechId = speechId; }

private:
    std::uint32_t m_id = static_cast<std::uint32_t>(-1);
    std::int32_t m_speechId = -1;
};

} // namespace Zq::RRtc
