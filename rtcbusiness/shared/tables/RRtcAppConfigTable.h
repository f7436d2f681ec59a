/*
 * Declares a lock-guarded configuration store that hands out copies and counts its changes.
 * Setters replace whole trees, the update methods edit properties in place, and both advance the
 * revision. A reader that caches a derived value should load the revision first and read the value
 * after it: a change in between then leaves the reader with an old number, and it reads again. In
 * the other order it could pair an old value with the new number and miss the change.
 */
#pragma once

#include "rtcshared_export.h"

#include "messages/RAppConfigGroup_Response_t.h"
#include "messages/RAppConfigGroups_Response_t.h"
#include "messages/RAppConfigGroups_t.h"
#include "messages/RAppConfigModuleProp_Response_t.h"
#include "messages/RAppConfigModuleProps_Response_t.h"
#include "messages/RAppConfigModule_Response_t.h"
#include "messages/RAppConfigModules_Response_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <string>

namespace Zq::RRtc {

// The application's configuration tree: per configuration source (parent
// name) and for the application itself, groups of modules of properties.
class RTCSHARED_EXPORT RRtcAppConfigTable
{
public:
    using Modules = boost::container::map<std::string, slothjson::RAppConfigModule_t>;

    RRtcAppConfigTable() = default;
    virtual ~RRtcAppConfigTable() = default;
    RRtcAppConfigTable(const RRtcAppConfigTable &) = delete;
    RRtcAppConfigTable &operator=(const RRtcAppConfigTable &) = delete;

    virtual std::string sign() const;

    // Goes up by one with every change of the tree, so that a reader that
    // keeps a value derived from it knows when to read it again.
    std::uint64_t revision() const { return m_revision.load(std::memory_order_acquire); }

    // The getters return copies, so a result stays usable after the lock is released but does not
    // follow later changes.
    slothjson::RAppConfigGroups_Response_t getGroupsConfig(const std::string &parent) const;
    slothjson::RAppConfigGroup_Response_t getGroupConfigById(const std::string &parent,
                                                             const std::string &group) const;
    slothjson::RAppConfigModules_Response_t getModulesConfig(const std::string &parent,
                                                             const std::string &group) const;
    slothjson::RAppConfigModule_Response_t getModuleConfigById(const std::string &parent,
                                                               const std::string &group,
                                                               const std::string &module) const;
    slothjson::RAppConfigModuleProps_Response_t getModuleProps(const std::string &parent,
                                                               const std::string &group,
                                                               const std::string &module) const;
    slothjson::RAppConfigModuleProp_Response_t getModulePropsById(const std::string &parent,
                                                                  const std::string &group,
                                                                  const std::string &module,
                                                                  const std::string &prop) const;

    // Replaces all the named trees at once, not merging them: a parent missing from the new map is
    // answered from the application's tree from then on. The application's tree itself is
    // untouched.
    void setAppXmlConfig(const std::map<std::string, slothjson::RAppConfigGroups_t> &config);
    void setAppGroupsConfig(const slothjson::RAppConfigGroups_t &groups);
    bool updateModulePropsById(const std::string &parent, const std::string &group,
                               const std::string &module, const std::string &prop,
                               const std::string &value);
    bool updatetModuleProps(const std::string &parent, const std::string &group,
                            const std::string &module,
                            const std::map<std::string, std::string> &props);

private:
    // Both overloads return a reference into guarded data, so the caller must already hold m_lock
    // and keep it while using the result.
    slothjson::RAppConfigGroups_t &groupsOf(const std::string &parent) ZQ_REQUIRES(m_lock);
    const slothjson::RAppConfigGroups_t &groupsOf(const std::string &parent) const
        ZQ_REQUIRES(m_lock);
    // Null when no module at any depth has the id. Being static, it takes no lock; the caller
    // holds it for the map passed in.
    template <typename Map>
    static const slothjson::RAppConfigModule_t *findModule(const Map &modules,
                                                           const std::string &id);
    template <typename Map>
    static void updateProps(Map &modules, const std::string &id,
                            const std::map<std::string, std::string> &props);

    // Mutable so that the const getters can lock it, and recursive because they call one another
    // while holding it.
    mutable Zq::RRecursiveMutex m_lock;
    std::map<std::string, slothjson::RAppConfigGroups_t> m_xml ZQ_GUARDED_BY(m_lock);
    // Bumped under m_lock after each change; read without it.
    std::atomic<std::uint64_t> m_revision{0};
    // Also the fallback for each parent name that has no entry in m_xml.
    slothjson::RAppConfigGroups_t m_app ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq::RRtc
