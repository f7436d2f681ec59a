#pragma once

#include "abrevo_export.h"

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <map>
#include <string>
#include <utility>

namespace Zq {

// Configuration values by group and key, over the INI files of a
// configuration folder (`setConfigDir`): "[group]" lines and "key=value"
// lines, blanks around keys and values ignored, ";" and "#" start comments.
//
// Two stores answer typed values with a default for what is missing:
// - the application store, the file "zqapp.ini" of the folder: read with the
//   app…Value getters, written with the save… forms, which rewrite the file
//   through a temporary file and a rename, so a failed write leaves the old
//   file whole; without a folder the values live in memory only;
// - the product store, the file "zqproduct.ini", read only.
// The RTC bools are kept in memory: their owner fills them.
//
// Bools read "true"/"1" and "false"/"0"; ints read a whole decimal number;
// any other text answers the default. Thread-safe.
class ABREVO_EXPORT RConfigManager
{
public:
    // section/key → value of one INI file.
    using Table = std::map<std::string, std::string>;

    static const char *appFileName() { return "zqapp.ini"; }
    static const char *productFileName() { return "zqproduct.ini"; }

    RConfigManager();
    ~RConfigManager();
    RConfigManager(const RConfigManager &) = delete;
    RConfigManager &operator=(const RConfigManager &) = delete;

    bool appBoolValue(const std::string &group, const std::string &key, bool defaultValue) const;
    int appIntValue(const std::string &group, const std::string &key, int defaultValue) const;
    std::string appStringValue(const std::string &group, const std::string &key,
                               const std::string &defaultValue) const;
    // False when the application file could not be written; the value then
    // stays what it was, in memory and on disk.
    bool saveAppBoolValue(const std::string &group, const std::string &key, bool value);
    bool saveAppIntValue(const std::string &group, const std::string &key, int value);
    bool saveAppStringValue(const std::string &group, const std::string &key,
                            const std::string &value);

    int productIntValue(const std::string &group, const std::string &key, int defaultValue) const;

    // The RTC group's bool, or `defaultValue` when none is stored.
    bool rrtcBoolValue(const std::string &group, const std::string &key, bool defaultValue) const;
    void saveRrtcBoolValue(const std::string &group, const std::string &key, bool value);

    // The folder whose INI files the readings below open.
    void setConfigDir(const std::string &folder);
    std::string configDir() const;

    // The value of `key` in `group` of the INI file `file` of the
    // configuration folder, read afresh; `defaultValue` when the folder is
    // not set, or the file, group or key is missing or unreadable.
    std::string customStringValue(const std::string &file, const std::string &group,
                                  const std::string &key, const std::string &defaultValue) const;
    // Every entry of the INI file `file` of the folder as "section/key" →
    // value (a key before any section keeps its bare name); empty when the
    // file is missing, unreadable or not a plain name.
    Table customalldefaultValue(const std::string &file) const;
    // Every INI file (name ending ".ini") directly inside the folder, by file
    // name, with its entries as customalldefaultValue gives them.
    std::map<std::string, Table> getIniListTable() const;

    // Forgets every value held in memory (the folder and its files stay).
    void clear();

private:
    using Key = std::pair<std::string, std::string>;
    // The application value as text; false when neither memory nor file has it.
    bool appText(const std::string &group, const std::string &key, std::string &out) const;
    bool saveAppText(const std::string &group, const std::string &key, const std::string &value);

    // Read and saved from any thread.
    mutable RMutex m_mutex;
    std::map<Key, std::string> m_appValues ZQ_GUARDED_BY(m_mutex);
    std::map<Key, bool> m_rtcBools ZQ_GUARDED_BY(m_mutex);
    std::string m_configDir ZQ_GUARDED_BY(m_mutex);
};

} // namespace Zq
