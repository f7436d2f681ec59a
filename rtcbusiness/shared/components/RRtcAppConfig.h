#pragma once

#include "messages/RAppConfigGroups_t.h"
#include "rtcshared_export.h"

#include <map>
#include <memory>
#include <string>

namespace Zq::RRtc {

class RRtcXmlConfig;

// The application's XML configurations: one reader per sub-folder of the
// configuration folder, keyed by the sub-folder's name (the "parent_name" of
// the configuration topics), and a copy of each one's groups taken when it
// was read. The master control builds it once; the configuration manager
// hands the groups to the cache and routes property changes through it.
// Used on the thread of the configuration process.
class RTCSHARED_EXPORT RRtcAppConfig
{
public:
    // The folder the core library names (`xmlConfigPth`).
    RRtcAppConfig();
    explicit RRtcAppConfig(const std::string &folder);
    ~RRtcAppConfig();
    RRtcAppConfig(const RRtcAppConfig &) = delete;
    RRtcAppConfig &operator=(const RRtcAppConfig &) = delete;

    // Reads every sub-folder of `folder` (not recursive); plain files are
    // passed over. A name met twice keeps its first reading. The constructor
    // calls it; a later call must come before the holder is shared.
    void parse_XmlDir(const std::string &folder);

    // One property of a module, written to its XML file. False when the
    // parent is not a loaded sub-folder or the reader refused or failed.
    bool updateXmlConfig(const std::string &parent, const std::string &group,
                         const std::string &module, const std::string &prop,
                         const std::string &value);
    // Several properties of one module, written at once.
    bool updatetModuleProps(const std::string &parent, const std::string &group,
                            const std::string &module,
                            const std::map<std::string, std::string> &props);

    const std::string &folder() const { return m_folder; }
    // Sub-folder name → its groups as read.
    const std::map<std::string, slothjson::RAppConfigGroups_t> &groups() const { return m_groups; }

private:
    std::string m_folder;
    std::map<std::string, std::unique_ptr<RRtcXmlConfig>> m_configurations;
    std::map<std::string, slothjson::RAppConfigGroups_t> m_groups;
};

} // namespace Zq::RRtc
