#pragma once

#include <cstdint>

namespace Zq::RRtc {

// The paging position of one display mode.
class RRtcPageBean
{
public:
    RRtcPageBean() = default;
    RRtcPageBean(uint32_t id, uint32_t count, uint32_t firstIndex)
        : m_id(id)
        , m_count(count)
        , m_currentShowTermFirstIndex(firstIndex)
    {}

    uint32_t id() const { return m_id; }
    uint32_t count() const { return m_count; }
    uint32_t currentShowTermFirstIndex() const { return m_currentShowTermFirstIndex; }
    void setId(uint32_t id) { m_id = id; }
    void setCount(uint32_t count) { m_count = count; }
    void setCurrentShowTermFirstIndex(uint32_t index) { m_currentShowTermFirstIndex = index; }

private:
    uint32_t m_id = 0;
    uint32_t m_count = 0;
    uint32_t m_currentShowTermFirstIndex = 0;
};

} // namespace Zq::RRtc
