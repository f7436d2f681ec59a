#pragma once

#include "messages/RAppConfigGroups_t.h"
#include "platform/corelib/RMutex.h"
#include "rtcshared_export.h"

#include <boost/property_tree/ptree_fwd.hpp>

#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace Zq {
class RConfigManager;
}

namespace Zq::RRtc {

// One application XML configuration folder as a tree of groups of modules of
// properties, and the writer of property changes back into its XML files.
//
// The folder holds XML files, one group each (the file name without its last
// extension): a root element holding `module` elements with the attributes
// `name` and `type`, each holding `property` elements (attribute `name`, the
// value as text, "null" for empty) and nested modules. Beside them property
// files ("<type>.prop.ini") declare, per module type, the properties a module
// of that type has and their defaults; a `[parent]` entry's value names
// another property file whose properties are merged in. A module gets its
// type's set with the values of its XML file, and no property its type does
// not declare.
//
// The tree is built by the constructor and only read afterwards, from any
// thread; updates of the files are serialised by the write lock.
class RTCSHARED_EXPORT RRtcXmlConfig
{
public:
    explicit RRtcXmlConfig(const std::string &dir);
    ~RRtcXmlConfig();
    RRtcXmlConfig(const RRtcXmlConfig &) = delete;
    RRtcXmlConfig &operator=(const RRtcXmlConfig &) = delete;

    const slothjson::RAppConfigGroups_t &groups() const { return m_groups; }

    // Sets one property of the first module named `module` (depth first) of
    // the group and rewrites the group's file. False when the group was not
    // loaded from this folder, the module is not there, its type does not
    // declare the property, or the file cannot be read or written; the file
    // is then unchanged. The in-memory tree is not changed.
    bool updateAppConfig(const std::string &group, const std::string &module,
                         const std::string &prop, const std::string &value);
    // Several properties of one module in one rewrite of the file: all of
    // them or, on any refusal, none.
    bool updateAppConfig(const std::string &group, const std::string &module,
                         const std::map<std::string, std::string> &props);

    // The property set of a module type (empty when none is declared).
    std::map<std::string, std::string> propertySet(const std::string &type) const;

private:
    void scanConfigDir(const std::string &dir);
    void parseIniTables();
    void parsePropFile(const std::string &tableName, std::map<std::string, std::string> &set,
                       std::set<std::string> &visiting);
    bool parseUIConfigXml(const std::string &file);
    // Map: the group's or a module's map of modules by name.
    template <typename Map>
    void parseModuleObject(const std::string &element, const boost::property_tree::ptree &node,
                           Map &parentModules);
    // How many modules of the name at or below `node` were changed (0: none
    // there), -1 refused.
    int updateModuleObject(boost::property_tree::ptree &node, const std::string &module,
                           const std::map<std::string, std::string> &props) const;
    // The file of a loaded group, checked to lie inside the folder; empty
    // when the name is not one of this folder's groups.
    std::string groupFile(const std::string &group) const;

    const std::string m_dir;
    std::list<std::string> m_xmlFiles;
    std::list<std::string> m_iniFiles;
    std::unique_ptr<Zq::RConfigManager> m_configManager;
    slothjson::RAppConfigGroups_t m_groups;
    std::map<std::string, std::map<std::string, std::string>> m_propDefaults;
    // Group name → the XML file it was read from.
    std::map<std::string, std::string> m_groupFiles;
    // Held for the read-change-write of an update; guards the files only.
    Zq::RMutex m_writeLock;
};

} // namespace Zq::RRtc
