#pragma once

#include "abrevo_export.h"

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <map>
#include <string>
#include <utility>

namespace Zq {

// Configuration values by group and key. The bool tables are kept in memory:
// the owner fills them (from its configuration files) and readers get the
// stored value or their default. Beside them the manager reads INI files of
// its configuration folder (`setConfigDir`): "[group]" lines and "key=value"
// lines, blanks around keys and values ignored, ";" and "#" start comments.
// Thread-safe.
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

    // The folder whose INI files the file readings below open.
    void setConfigDir(const std::string &folder);
    std::string configDir() const;

    // The value of `key` in `group` of the INI file `file` of the
    // configuration folder, read afresh; `defaultValue` when the folder is
    // not set, or the file, group or key is missing or unreadable.
    std::string customStringValue(const std::string &file, const std::string &group,
                                  const std::string &key, const std::string &defaultValue) const;

    // Forgets every stored value (the configuration folder stays).
    void clear();

private:
    using Key = std::pair<std::string, std::string>;
    // Read and saved from any thread.
    mutable RMutex m_mutex;
    std::map<Key, bool> m_appBools ZQ_GUARDED_BY(m_mutex);
    std::map<Key, bool> m_rtcBools ZQ_GUARDED_BY(m_mutex);
    std::string m_configDir ZQ_GUARDED_BY(m_mutex);
};

} // namespace Zq
