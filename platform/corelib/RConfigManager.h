#pragma once

#include "abrevo_export.h"
#include "platform/corelib/RMutex.h"

#include <map>
#include <string>
#include <utility>

namespace Zq {

// Configuration values by group and key. This form keeps them in memory: the
// owner fills the tables (from its configuration files) and readers get the
// stored value or their default. Thread-safe.
class ABREVO_EXPORT RConfigManager
{
public:
    RConfigManager();
    ~RConfigManager();
    RConfigManager(const RConfigManager &) = delete;
    RConfigManager &operator=(const RConfigManager &) = delete;

    // The application group's bool, or `defaultValue` when none is stored.
    bool appBoolValue(const std::string &group, const std::string &key, bool defaultValue) const;
    void saveAppBoolValue(const std::string &group, const std::string &key, bool value);

    // The RTC group's bool, or `defaultValue` when none is stored.
    bool rrtcBoolValue(const std::string &group, const std::string &key, bool defaultValue) const;
    void saveRrtcBoolValue(const std::string &group, const std::string &key, bool value);

    // Forgets every stored value.
    void clear();

private:
    using Key = std::pair<std::string, std::string>;
    // Read and saved from any thread.
    mutable RMutex m_mutex;
    std::map<Key, bool> m_appBools ZQ_GUARDED_BY(m_mutex);
    std::map<Key, bool> m_rtcBools ZQ_GUARDED_BY(m_mutex);
};

} // namespace Zq
