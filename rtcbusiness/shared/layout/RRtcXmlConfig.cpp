#include "rtcbusiness/shared/layout/RRtcXmlConfig.h"

#include "platform/corelib/RConfigManager.h"
#include "platform/corelib/RFile.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RSecretMask.h"
#include "rtcbusiness/shared/layout/LayoutXmlRead.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>

namespace fs = std::filesystem;
namespace pt = boost::property_tree;

namespace Zq::RRtc {

namespace {

const char *const kAttr = "<xmlattr>";

std::string attribute(const pt::ptree &node, const char *name, bool &present)
{
    const auto attrs = node.get_child_optional(kAttr);
    if (!attrs) {
        present = false;
        return std::string();
    }
    const auto v = attrs->get_optional<std::string>(name);
    present = static_cast<bool>(v);
    return v ? *v : std::string();
}

// The value as the log may show it: properties named like secrets are masked.
std::string shown(const std::string &name, const std::string &value)
{
    return Zq::RSecretMask::maskValue(name, value);
}

} // namespace

RRtcXmlConfig::RRtcXmlConfig(const std::string &dir)
    : m_dir(dir)
    , m_configManager(std::make_unique<Zq::RConfigManager>())
{
    m_configManager->setConfigDir(dir);
    scanConfigDir(dir);
    parseIniTables();
    for (const auto &path : m_xmlFiles) {
        rtraceLog(1, "RRtcXmlConfig::RRtcXmlConfig(), begin parse {0}---------------", path);
        parseUIConfigXml(path);
    }
}

RRtcXmlConfig::~RRtcXmlConfig() = default;

void RRtcXmlConfig::scanConfigDir(const std::string &dir)
{
    m_xmlFiles.clear();
    m_iniFiles.clear();
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return;
    // Links are not followed: the configuration is what lies in the folder.
    fs::recursive_directory_iterator it(dir, fs::directory_options::none, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        const auto ext = it->path().extension().string();
        if (ext == ".xml")
            m_xmlFiles.push_back(it->path().string());
        else if (ext == ".ini")
            m_iniFiles.push_back(it->path().string());
    }
}

void RRtcXmlConfig::parseIniTables()
{
    for (const auto &table : m_configManager->getIniListTable()) {
        const std::string &name = table.first;
        rtraceLog(1, "begin parse {0} -----------", name);
        std::map<std::string, std::string> set;
        std::set<std::string> visiting;
        parsePropFile(name, set, visiting);
        const auto dot = name.find('.');
        if (dot == std::string::npos)
            continue;
        m_propDefaults.emplace(name.substr(0, dot), set);
        rtraceLog(1, "end parse {0} -----------", name);
    }
}

void RRtcXmlConfig::parsePropFile(const std::string &tableName,
                                  std::map<std::string, std::string> &set,
                                  std::set<std::string> &visiting)
{
    // A chain of parents that comes back to a file already being read would
    // never end: the repeated file is passed over.
    if (!visiting.insert(tableName).second) {
        rtraceLog(3, "RRtcXmlConfig::parsePropFile parent cycle at {0}", tableName);
        return;
    }
    const auto entries = m_configManager->customalldefaultValue(tableName);
    if (entries.empty() && !Zq::RFile::exists((fs::path(m_dir) / tableName).string().c_str()))
        rtraceLog(3, "RRtcXmlConfig::parsePropFile no property file {0} in {1}", tableName, m_dir);
    rtraceLog(1, "fileName-----{0}, property count = {1}", tableName, entries.size());
    for (const auto &entry : entries) {
        const auto slash = entry.first.find('/');
        if (slash == std::string::npos || slash == 0 || slash + 1 == entry.first.size())
            continue;
        const std::string section = entry.first.substr(0, slash);
        const std::string key = entry.first.substr(slash + 1);
        std::string value = entry.second;
        const auto cr = value.find('\r');
        if (cr != std::string::npos)
            value.erase(cr);
        if (section == "parent") {
            if (!value.empty())
                parsePropFile(value + ".prop.ini", set, visiting);
            continue;
        }
        set[key] = value;
    }
    visiting.erase(tableName);
}

template <typename Map>
void RRtcXmlConfig::parseModuleObject(const std::string &element, const pt::ptree &node,
                                      Map &parentModules)
{
    if (element != "module")
        return;
    slothjson::RAppConfigModule_t m;
    bool named = false;
    bool typed = false;
    m.name = attribute(node, "name", named);
    m.type = attribute(node, "type", typed);
    if (!named || !typed) {
        rtraceLog(2, "RRtcXmlConfig::parseModuleObject--------get name and type field failed!!!!");
        m.name.clear();
        m.type.clear();
    }
    rtraceLog(1, "module name: {0}, module type: {1}", m.name, m.type);
    const auto set = m_propDefaults.find(m.type);
    if (set != m_propDefaults.end()) {
        for (const auto &p : set->second)
            m.options.options[p.first] = p.second;
    }
    // A second module of the same name replaces the first one whole.
    parentModules[m.name] = m;
    auto &stored = parentModules[m.name];
    for (const auto &child : node) {
        if (child.first == "property") {
            bool present = false;
            std::string name = attribute(child.second, "name", present);
            std::string value = child.second.data();
            if (!present) {
                rtraceLog(2,
                          "RRtcXmlConfig::parseModuleObject--------get property field failed!!!!");
                name.clear();
                value.clear();
            }
            rtraceLog(1, "module property name: {0}, value= {1}", name, shown(name, value));
            auto &options = stored.options.options;
            const auto it = options.find(name);
            if (it == options.end()) {
                rtraceLog(1, "invalid property---- {0} !!!!!!", name);
                continue;
            }
            it->second = value == "null" ? std::string() : value;
        } else if (child.first == "module") {
            rtraceLog(1, "this module has child module------");
            parseModuleObject(child.first, child.second, stored.child);
        }
    }
}

bool RRtcXmlConfig::parseUIConfigXml(const std::string &file)
{
    if (file.empty())
        return false;
    if (!Zq::RFile::exists(file.c_str())) {
        rtraceLog(2, "RRtcXmlConfig::parseUIConfigXml failed!!!, {0} is not exists!!!", file);
        return false;
    }
    try {
        pt::ptree doc;
        readLayoutXml(file, doc, pt::xml_parser::trim_whitespace, std::locale());
        slothjson::RAppConfigGroup_t group;
        // The root is the first element; a comment before it is not.
        for (const auto &top : doc) {
            if (top.first == "<xmlcomment>")
                continue;
            for (const auto &child : top.second)
                parseModuleObject(child.first, child.second, group.modules);
            break;
        }
        const std::string base = fs::path(file).filename().string();
        const auto dot = base.rfind('.');
        const std::string name = dot == std::string::npos ? base : base.substr(0, dot);
        if (m_groups.groups.emplace(name, group).second)
            m_groupFiles.emplace(name, file);
        return true;
    } catch (...) {
        rtraceLog(2, "RRtcXmlConfig::parseUIConfigXml xml_parser::read_xml failed!!! filename:{0}",
                  file);
        return false;
    }
}

int RRtcXmlConfig::updateModuleObject(pt::ptree &node, const std::string &module,
                                      const std::map<std::string, std::string> &props) const
{
    bool named = false;
    const std::string name = attribute(node, "name", named);
    bool typed = false;
    const std::string type = attribute(node, "type", typed);
    int updated = 0;
    if (named && name == module) {
        // Only properties the module's type declares may be written; a type
        // without a property set declares none.
        const auto set = m_propDefaults.find(type);
        for (const auto &p : props) {
            if (set == m_propDefaults.end() || set->second.count(p.first) == 0) {
                rtraceLog(
                    2, "RRtcXmlConfig::updateModuleObject-----modify-----invalid property!!!!! {0}",
                    p.first);
                return -1;
            }
        }
        for (const auto &p : props) {
            bool found = false;
            for (auto &child : node) {
                bool present = false;
                if (child.first != "property" ||
                    attribute(child.second, "name", present) != p.first || !present)
                    continue;
                child.second.data() = p.second.empty() ? std::string("null") : p.second;
                found = true;
                break;
            }
            if (!found) {
                rtraceLog(
                    1,
                    "RRtcXmlConfig::updateModuleObject add default property to xml-----------{0}",
                    p.first);
                pt::ptree element(p.second.empty() ? std::string("null") : p.second);
                element.put(std::string(kAttr) + ".name", p.first);
                node.push_back(std::make_pair("property", element));
            }
            rtraceLog(2,
                      "RRtcXmlConfig::updateModuleObject find module{0}, now modify property: {1} "
                      ", new value: {2}",
                      name, p.first, shown(p.first, p.second));
        }
        updated = 1;
    }
    for (auto &child : node) {
        if (child.first != "module")
            continue;
        const int r = updateModuleObject(child.second, module, props);
        if (r < 0)
            return r;
        updated += r;
    }
    return updated;
}

std::string RRtcXmlConfig::groupFile(const std::string &group) const
{
    // Names come from the bus: only a group read from this folder is taken,
    // and never one whose name could step out of it.
    if (group.empty() || group.find('/') != std::string::npos ||
        group.find('\\') != std::string::npos || group.find("..") != std::string::npos)
        return std::string();
    const auto it = m_groupFiles.find(group);
    if (it == m_groupFiles.end())
        return std::string();
    std::error_code ec;
    const fs::path root = fs::canonical(m_dir, ec);
    if (ec)
        return std::string();
    const fs::path file = fs::canonical(it->second, ec);
    if (ec)
        return std::string();
    const auto rel = file.lexically_relative(root);
    if (rel.empty() || *rel.begin() == "..")
        return std::string();
    return file.string();
}

bool RRtcXmlConfig::updateAppConfig(const std::string &group, const std::string &module,
                                    const std::string &prop, const std::string &value)
{
    return updateAppConfig(group, module, std::map<std::string, std::string>{{prop, value}});
}

bool RRtcXmlConfig::updateAppConfig(const std::string &group, const std::string &module,
                                    const std::map<std::string, std::string> &props)
{
    if (group.empty() || props.empty())
        return false;
    const std::string file = groupFile(group);
    if (file.empty()) {
        rtraceLog(2, "RRtcXmlConfig::updateAppConfig failed!!!, {0} is not exists!!!", group);
        return false;
    }
    rtraceLog(2, "RRtcXmlConfig::updateAppConfig modify propmap begin---------{0}", group);
    // Two callers changing one file would each rewrite it from what they read.
    Zq::RMutexLocker lock(m_writeLock);
    try {
        pt::ptree doc;
        readLayoutXml(file, doc, pt::xml_parser::trim_whitespace, std::locale());
        auto root = doc.find("ui");
        if (root == doc.not_found())
            throw pt::ptree_error("no ui root");
        // Every module of the name is changed: a file that names one twice is
        // read with the last of them, so changing only the first would report
        // a change the next reading does not see.
        int result = 0;
        for (auto &child : root->second) {
            if (child.first != "module")
                continue;
            const int r = updateModuleObject(child.second, module, props);
            if (r < 0) {
                result = r;
                break;
            }
            result += r;
        }
        if (result < 1) {
            rtraceLog(2, "RRtcXmlConfig::updateAppConfig modity propmap end-------------result: 0");
            return false;
        }
        std::ostringstream out;
        pt::write_xml(out, doc, pt::xml_writer_make_settings<std::string>('\t', 1, "utf-8"));
        if (!out || !Zq::RFile::writeAtomically(file, out.str())) {
            rtraceLog(4, "RRtcXmlConfig::updateModuleObject--------write_xml failed!!!!");
            return false;
        }
        rtraceLog(2, "RRtcXmlConfig::updateAppConfig modity propmap end-------------result: 1");
        return true;
    } catch (...) {
        rtraceLog(2, "RRtcXmlConfig::updateXmlConfig xml_parser::read_xml failed!!! filename:{0}",
                  file);
        return false;
    }
}

std::map<std::string, std::string> RRtcXmlConfig::propertySet(const std::string &type) const
{
    const auto it = m_propDefaults.find(type);
    return it == m_propDefaults.end() ? std::map<std::string, std::string>() : it->second;
}

} // namespace Zq::RRtc
