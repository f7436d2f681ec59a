#include "platform/corelib/RConfigManager.h"

namespace Zq {

namespace {

template <typename Map>
bool lookup(const Map &map, const std::string &group, const std::string &key, bool def)
{
    const auto it = map.find(std::make_pair(group, key));
    return it == map.end() ? def : it->second;
}

} // namespace

RConfigManager::RConfigManager() = default;
RConfigManager::~RConfigManager() = default;

bool RConfigManager::appBoolValue(const std::string &group, const std::string &key,
                                  bool defaultValue) const
{
    try {
        RMutexLocker lock(m_mutex);
        return lookup(m_appBools, group, key, defaultValue);
    } catch (...) {
        return defaultValue;
    }
}

void RConfigManager::saveAppBoolValue(const std::string &group, const std::string &key, bool value)
{
    try {
        RMutexLocker lock(m_mutex);
        m_appBools[std::make_pair(group, key)] = value;
    } catch (...) {
    }
}

bool RConfigManager::rrtcBoolValue(const std::string &group, const std::string &key,
                                   bool defaultValue) const
{
    try {
        RMutexLocker lock(m_mutex);
        return lookup(m_rtcBools, group, key, defaultValue);
    } catch (...) {
        return defaultValue;
    }
}

void RConfigManager::saveRrtcBoolValue(const std::string &group, const std::string &key, bool value)
{
    try {
        RMutexLocker lock(m_mutex);
        m_rtcBools[std::make_pair(group, key)] = value;
    } catch (...) {
    }
}

void RConfigManager::clear()
{
    RMutexLocker lock(m_mutex);
    m_appBools.clear();
    m_rtcBools.clear();
}

} // namespace Zq
