/*
 * Answers lookups in a tree of groups, modules and properties, and overwrites properties in it.
 * Each call takes the lock, picks a tree by parent name, finds the group by exact name and then
 * searches the modules at any depth. The narrower getters build on the wider ones: a property is
 * looked up in the options of its module's response. A lookup that finds nothing returns a
 * default-constructed response, not an error. Changes to the tree raise the revision before the
 * lock is released.
 */
#include "rtcbusiness/shared/tables/RRtcAppConfigTable.h"

#include "platform/corelib/RLog.h"

namespace Zq::RRtc {

std::string RRtcAppConfigTable::sign() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return "RRtcAppConfigTable";
}

// A parent name that is not a key of m_xml selects m_app, for writes as well as reads. With only
// "a" in m_xml, "a" gives its own groups while "b" and "c" both give the application's. The
// reference points into the table, so it may be used only while the lock is held.
slothjson::RAppConfigGroups_t &RRtcAppConfigTable::groupsOf(const std::string &parent)
{
    auto it = m_xml.find(parent);
    return it == m_xml.end() ? m_app : it->second;
}

const slothjson::RAppConfigGroups_t &RRtcAppConfigTable::groupsOf(const std::string &parent) const
{
    auto it = m_xml.find(parent);
    return it == m_xml.end() ? m_app : it->second;
}

// Looks at the whole level before going down, so a module here wins over one of the same id nested
// deeper. Below this level the first branch with a match wins, searched depth first. The pointer
// aims into the map: copy the module before the lock is released or the tree is changed.
template <typename Map>
const slothjson::RAppConfigModule_t *RRtcAppConfigTable::findModule(const Map &modules,
                                                                    const std::string &id)
{
    auto it = modules.find(id);
    if (it != modules.end())
        return &it->second;
    for (const auto &kv : modules) {
        if (kv.second.child.empty())
            continue;
        if (const auto *found = findModule(kv.second.child, id))
            return found;
    }
    return nullptr;
}

// A match at this level ends the search below it; without one, every branch is searched, not just
// the first that matches. With "x" under both "a" and "b", both copies are updated, while
// findModule returns only the one it reaches first.
template <typename Map>
void RRtcAppConfigTable::updateProps(Map &modules, const std::string &id,
                                     const std::map<std::string, std::string> &props)
{
    auto it = modules.find(id);
    if (it != modules.end()) {
        auto &options = it->second.options.options;
        // Only properties the module already has are overwritten; an unknown name is skipped, so
        // an update never adds an option.
        for (const auto &p : props) {
            auto o = options.find(p.first);
            if (o != options.end())
                o->second = p.second;
        }
        return;
    }
    for (auto &kv : modules)
        updateProps(kv.second.child, id, props);
}

slothjson::RAppConfigGroups_Response_t
RRtcAppConfigTable::getGroupsConfig(const std::string &parent) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    slothjson::RAppConfigGroups_Response_t r;
    r.groups = groupsOf(parent).groups;
    return r;
}

slothjson::RAppConfigGroup_Response_t
RRtcAppConfigTable::getGroupConfigById(const std::string &parent, const std::string &group) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    slothjson::RAppConfigGroup_Response_t r;
    const auto &groups = groupsOf(parent).groups;
    auto it = groups.find(group);
    if (it != groups.end())
        r.group = it->second;
    return r;
}

slothjson::RAppConfigModules_Response_t
RRtcAppConfigTable::getModulesConfig(const std::string &parent, const std::string &group) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    slothjson::RAppConfigModules_Response_t r;
    // Taking the lock again inside this call works because the mutex is recursive. Only the
    // group's direct modules are the keys here; nested ones stay inside their parents.
    r.modules = getGroupConfigById(parent, group).group.modules;
    return r;
}

slothjson::RAppConfigModule_Response_t
RRtcAppConfigTable::getModuleConfigById(const std::string &parent, const std::string &group,
                                        const std::string &module) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    slothjson::RAppConfigModule_Response_t r;
    const auto &groups = groupsOf(parent).groups;
    auto it = groups.find(group);
    if (it != groups.end()) {
        if (const auto *m = findModule(it->second.modules, module))
            r.module = *m;
    }
    return r;
}

slothjson::RAppConfigModuleProps_Response_t
RRtcAppConfigTable::getModuleProps(const std::string &parent, const std::string &group,
                                   const std::string &module) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    slothjson::RAppConfigModuleProps_Response_t r;
    r.props = getModuleConfigById(parent, group, module).module.options;
    return r;
}

slothjson::RAppConfigModuleProp_Response_t
RRtcAppConfigTable::getModulePropsById(const std::string &parent, const std::string &group,
                                       const std::string &module, const std::string &prop) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    slothjson::RAppConfigModuleProp_Response_t r;
    // A copy of the options is kept here, so the iterator below stays valid after the temporary
    // response is gone.
    const auto props = getModuleProps(parent, group, module).props.options;
    auto it = props.find(prop);
    if (it != props.end())
        r.prop = it->second;
    return r;
}

void RRtcAppConfigTable::setAppXmlConfig(
    const std::map<std::string, slothjson::RAppConfigGroups_t> &config)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_xml = config;
    m_revision.fetch_add(1, std::memory_order_release);
}

void RRtcAppConfigTable::setAppGroupsConfig(const slothjson::RAppConfigGroups_t &groups)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_app = groups;
    m_revision.fetch_add(1, std::memory_order_release);
}

bool RRtcAppConfigTable::updateModulePropsById(const std::string &parent, const std::string &group,
                                               const std::string &module, const std::string &prop,
                                               const std::string &value)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    auto &groups = groupsOf(parent).groups;
    auto it = groups.find(group);
    // True is returned for an unknown group too, so the result does not tell whether a property
    // was changed.
    if (it == groups.end())
        return true;
    updateProps(it->second.modules, module, {{prop, value}});
    // Counts once the group is found, even if no module or property matched; readers then only
    // repeat a read.
    m_revision.fetch_add(1, std::memory_order_release);
    // The values may be secrets: the trace names what changed, not to what.
    rtraceLog(1, "RRtcAppConfigTable::updateModulePropsById: {0}/{1}/{2}/{3}", parent, group,
              module, prop);
    return true;
}

bool RRtcAppConfigTable::updatetModuleProps(const std::string &parent, const std::string &group,
                                            const std::string &module,
                                            const std::map<std::string, std::string> &props)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    auto &groups = groupsOf(parent).groups;
    auto it = groups.find(group);
    // All properties of the call count as one revision step, where setting them one by one would
    // count each.
    if (it != groups.end()) {
        updateProps(it->second.modules, module, props);
        m_revision.fetch_add(1, std::memory_order_release);
    }
    return true;
}

} // namespace Zq::RRtc
