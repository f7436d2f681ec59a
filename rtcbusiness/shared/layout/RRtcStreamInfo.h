#pragma once

#include <cstdint>

namespace Zq::RRtc {

// The terminal id and size of the last stream received from a source.
class RRtcStreamInfo
{
public:
    RRtcStreamInfo() = default;
    RRtcStreamInfo(uint32_t tId, int flag, int width, int height)
        : m_tId(tId)
        , m_flag(flag)
        , m_width(width)
        , m_height(height)
    {}
    uint32_t tId() const { return m_tId; }
    int flag() const { return m_flag; }
    void setFlag(int f) { m_flag = f; }
    int width() const { return m_width; }
    void setWidth(int w) { m_width = w; }
    int height() const { return m_height; }
    void setHeight(int h) { m_height = h; }
    bool operator==(const RRtcStreamInfo &o) const
    {
        return m_tId == o.m_tId && m_flag == o.m_flag && m_width == o.m_width &&
               m_height == o.m_height;
    }
    bool operator!=(const RRtcStreamInfo &o) const { return !(*this == o); }

private:
    uint32_t m_tId = 0;
    int m_flag = 0;
    int m_width = 0;
    int m_height = 0;
};

} // namespace Zq::RRtc
