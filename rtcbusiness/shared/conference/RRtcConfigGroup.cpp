#include "rtcbusiness/shared/conference/RRtcConfigGroup.h"

namespace Zq::RRtc {

RRtcConfigModule RRtcConfigGroup::findModule(const std::string &name) const
{
    auto it = m_record.modules.find(name);
    return it == m_record.modules.end() ? RRtcConfigModule() : RRtcConfigModule(it->second);
}

} // namespace Zq::RRtc
