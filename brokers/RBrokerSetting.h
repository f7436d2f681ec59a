#pragma once

#include "vordane_export.h"

#include <list>
#include <string>

namespace Zq {

class RBroker;

// The broker factories a component may use, in insertion order. A value
// type: copy it freely. It never owns the brokers it lists; they must outlive
// every setting that lists them. No lock: share copies across threads.
class VORDANE_EXPORT RBrokerSetting
{
public:
    RBrokerSetting();
    RBrokerSetting(const RBrokerSetting &other);
    ~RBrokerSetting();
    RBrokerSetting &operator=(const RBrokerSetting &other);

    // Appends `broker` unless that very pointer is listed already (or null).
    void appendBroker(RBroker *broker);
    // The first broker whose class name equals `name` exactly, or null.
    RBroker *getBroker(const std::string &name) const;
    // Removes the first entry equal to `broker`; nothing when not listed.
    void removeBroker(RBroker *broker);
    // The list becomes a copy of `brokers`, in order, duplicates included.
    void setBrokers(const std::list<RBroker *> &brokers);

private:
    std::list<RBroker *> m_brokers;
};

} // namespace Zq
