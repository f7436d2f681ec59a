#pragma once

#include "rtcshared_export.h"

#include <cstdint>
#include <string>

namespace Zq::RRtc {

// One video source of one terminal. Source id -1 stands for any source of a
// terminal that has no source list, 31 for its shared content. Equality and
// order look at the terminal id and the source id only.
class RTCSHARED_EXPORT RTermSrcId
{
public:
    static constexpr int kAnySource = -1;
    static constexpr int kShareSource = 31;

    RTermSrcId() = default;
    // Note the order: the source id comes before the user id.
    RTermSrcId(uint32_t terId, int srcId, int suid = 0, std::string name = std::string());

    uint32_t terId() const { return m_terId; }
    void setTerId(uint32_t terId) { m_terId = terId; }
    int suid() const { return m_suid; }
    void setSuid(int suid) { m_suid = suid; }
    int srcId() const { return m_srcId; }
    void setSrcId(int srcId) { m_srcId = srcId; }
    const std::string &name() const { return m_name; }
    void setName(const std::string &name) { m_name = name; }

    bool operator==(const RTermSrcId &o) const
    {
        return m_terId == o.m_terId && m_srcId == o.m_srcId;
    }
    bool operator!=(const RTermSrcId &o) const { return !(*this == o); }
    bool operator<(const RTermSrcId &o) const
    {
        return m_terId != o.m_terId ? m_terId < o.m_terId : m_srcId < o.m_srcId;
    }

    std::string toString() const;

private:
    uint32_t m_terId = 0;
    int m_suid = 0;
    int m_srcId = 0;
    std::string m_name;
};

} // namespace Zq::RRtc
