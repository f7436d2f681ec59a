/*
 * Loads one XML reader for each sub-folder of a configuration folder and routes property writes to
 * the reader whose folder name matches. Construction does the loading, so the update calls have
 * readers to look up. The updates leave the copies of the groups taken while loading as they were.
 */
#include "rtcbusiness/shared/components/RRtcAppConfig.h"

#include "platform/corelib/RConfigDictionary.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/layout/RRtcXmlConfig.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace Zq::RRtc {

RRtcAppConfig::RRtcAppConfig()
    : RRtcAppConfig(Zq::Cadrimo::Config::DD::RConfigDictionary::xmlConfigPth())
{}

RRtcAppConfig::RRtcAppConfig(const std::string &folder)
    : m_folder(folder)
{
    parse_XmlDir(m_folder);
}

RRtcAppConfig::~RRtcAppConfig() = default;

void RRtcAppConfig::parse_XmlDir(const std::string &folder)
{
    m_configurations.clear();
    try {
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) {
            rtraceLog(3, "RRtcAppConfig::parse_XmlDir no configuration folder: {0}", folder);
            return;
        }
        // A listing error ends the loop through ec instead of throwing, and the sub-folders read
        // before it stay loaded.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_directory(ec))
                continue;
            const std::string name = it->path().filename().string();
            if (m_configurations.count(name))
                continue;
            auto config = std::make_unique<RRtcXmlConfig>(it->path().string());
            // The groups are copied while config still owns the reader, as the move on the next
            // line leaves it null.
            m_groups.emplace(name, config->groups());
            m_configurations.emplace(name, std::move(config));
        }
    } catch (...) {
        // An exception ends the loading but not the construction, and readers stored before it
        // remain usable.
        rtraceLog(4, "RRtcAppConfig::parse_XmlDir Unknown exception");
    }
}

bool RRtcAppConfig::updateXmlConfig(const std::string &parent, const std::string &group,
                                    const std::string &module, const std::string &prop,
                                    const std::string &value)
{
    const auto it = m_configurations.find(parent);
    if (it == m_configurations.end()) {
        rtraceLog(
            2, "RRtcAppConfig::updateXmlConfig---------update proprtey failed!!!!, parent-----{0}",
            parent);
        return false;
    }
    // A true or false from here is the reader's own verdict; a missing parent has already
    // returned.
    return it->second->updateAppConfig(group, module, prop, value);
}

bool RRtcAppConfig::updatetModuleProps(const std::string &parent, const std::string &group,
                                       const std::string &module,
                                       const std::map<std::string, std::string> &props)
{
    const auto it = m_configurations.find(parent);
    if (it == m_configurations.end()) {
        rtraceLog(
            2, "RRtcAppConfig::updateXmlConfig---------update proprteys failed!!!!, parent-----{0}",
            parent);
        return false;
    }
    return it->second->updateAppConfig(group, module, props);
}

} // namespace Zq::RRtc
