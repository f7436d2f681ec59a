/*
 * Reads copy the stored value out, a write replaces whatever the key held, and removing a key that
 * is not stored does nothing.
 */
#include "rtcbusiness/shared/tables/RRtcAbstractCache.h"

namespace Zq::RRtc {

bool RRtcAbstractCache::getValue(std::string key, boost::any &value) const
{
    auto it = m_values.find(key);
    if (it == m_values.end())
        return false;
    value = it->second;
    return true;
}

void RRtcAbstractCache::setValue(std::string key, boost::any value)
{
    m_values[std::move(key)] = std::move(value);
}

void RRtcAbstractCache::removeValue(std::string key)
{
    m_values.erase(key);
}

} // namespace Zq::RRtc
