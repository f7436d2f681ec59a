/*
 * Builds a source's identity and its log text.
 */
#include "rtcbusiness/shared/cache/RTermSrcId.h"

#include <utility>

namespace Zq::RRtc {

RTermSrcId::RTermSrcId(uint32_t terId, int srcId, int suid, std::string name)
    : m_terId(terId)
    , m_suid(suid)
    , m_srcId(srcId)
    , m_name(std::move(name))
{}

std::string RTermSrcId::toString() const
{
    // The name stays out: terminal 7, source 31 gives "[terId:7,srcId:31,suid:0]".
    return "[terId:" + std::to_string(m_terId) + ",srcId:" + std::to_string(m_srcId) +
           ",suid:" + std::to_string(m_suid) + "]";
}

} // namespace Zq::RRtc
