#include "rtcbusiness/shared/conference/RRtcConfigModule.h"

namespace Zq::RRtc {

RRtcConfigModule RRtcConfigModule::findModule(const std::string &name) const
{
    auto it = m_record.child.find(name);
    return it == m_record.child.end() ? RRtcConfigModule() : RRtcConfigModule(it->second);
}

RRtcConfigProp RRtcConfigModule::findProp(const std::string &name) const
{
    auto it = m_record.options.options.find(name);
    return it == m_record.options.options.end() ? RRtcConfigProp() : RRtcConfigProp(it->second);
}

} // namespace Zq::RRtc
