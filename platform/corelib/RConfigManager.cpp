#include "platform/corelib/RConfigManager.h"

#include <filesystem>
#include <fstream>

namespace Zq {

namespace {

template <typename Map>
bool lookup(const Map &map, const std::string &group, const std::string &key, bool def)
{
    const auto it = map.find(std::make_pair(group, key));
    return it == map.end() ? def : it->second;
}

std::string trimmed(const std::string &s)
{
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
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

void RConfigManager::setConfigDir(const std::string &folder)
{
    RMutexLocker lock(m_mutex);
    m_configDir = folder;
}

std::string RConfigManager::configDir() const
{
    RMutexLocker lock(m_mutex);
    return m_configDir;
}

std::string RConfigManager::customStringValue(const std::string &file, const std::string &group,
                                              const std::string &key,
                                              const std::string &defaultValue) const
{
    try {
        const std::string folder = configDir();
        if (folder.empty() || file.empty())
            return defaultValue;
        // The file name is a plain name inside the folder, never a path.
        const std::filesystem::path name(file);
        if (name.has_parent_path() || name.is_absolute() || file == "." || file == "..")
            return defaultValue;
        std::ifstream in(std::filesystem::path(folder) / name);
        if (!in)
            return defaultValue;
        std::string line;
        std::string current;
        while (std::getline(in, line)) {
            const std::string t = trimmed(line);
            if (t.empty() || t[0] == ';' || t[0] == '#')
                continue;
            if (t.front() == '[' && t.back() == ']') {
                current = trimmed(t.substr(1, t.size() - 2));
                continue;
            }
            const auto eq = t.find('=');
            if (eq == std::string::npos || current != group)
                continue;
            if (trimmed(t.substr(0, eq)) == key)
                return trimmed(t.substr(eq + 1));
        }
    } catch (...) {
    }
    return defaultValue;
}

void RConfigManager::clear()
{
    RMutexLocker lock(m_mutex);
    m_appBools.clear();
    m_rtcBools.clear();
}

} // namespace Zq
