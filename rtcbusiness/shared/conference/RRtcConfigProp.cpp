#include "rtcbusiness/shared/conference/RRtcConfigProp.h"

#include "platform/corelib/RStringUtil.h"

#include <cstdlib>

namespace Zq::RRtc {

bool RRtcConfigProp::toBool(bool *error) const
{
    if (error)
        *error = false;
    if (m_value == "1" || m_value == "true")
        return true;
    if (m_value == "0" || m_value == "false")
        return false;
    if (error)
        *error = true;
    return false;
}

int RRtcConfigProp::toInt() const
{
    return m_value.empty() ? 0 : Zq::RStringUtil::stringToint(m_value);
}

int64_t RRtcConfigProp::toInt64() const
{
    return m_value.empty() ? 0 : std::atoll(m_value.c_str());
}

double RRtcConfigProp::toReal() const
{
    return m_value.empty() ? 0.0 : std::atof(m_value.c_str());
}

std::list<RRtcConfigProp> RRtcConfigProp::toList() const
{
    std::list<RRtcConfigProp> out;
    if (m_value.empty())
        return out;
    for (const auto &piece : Zq::RStringUtil::split(m_value, ','))
        out.emplace_back(piece);
    return out;
}

} // namespace Zq::RRtc
