#include "brokers/RBrokerSetting.h"

#include "brokers/RBroker.h"

#include <algorithm>

namespace Zq {

RBrokerSetting::RBrokerSetting() = default;
RBrokerSetting::RBrokerSetting(const RBrokerSetting &other) = default;
RBrokerSetting::~RBrokerSetting() = default;

RBrokerSetting &RBrokerSetting::operator=(const RBrokerSetting &other)
{
    if (this != &other)
        m_brokers = other.m_brokers;
    return *this;
}

void RBrokerSetting::appendBroker(RBroker *broker)
{
    if (!broker)
        return;
    if (std::find(m_brokers.begin(), m_brokers.end(), broker) == m_brokers.end())
        m_brokers.push_back(broker);
}

RBroker *RBrokerSetting::getBroker(const std::string &name) const
{
    for (RBroker *broker : m_brokers) {
        if (broker && name == broker->getClassName())
            return broker;
    }
    return nullptr;
}

void RBrokerSetting::removeBroker(RBroker *broker)
{
    const auto it = std::find(m_brokers.begin(), m_brokers.end(), broker);
    if (it != m_brokers.end())
        m_brokers.erase(it);
}

void RBrokerSetting::setBrokers(const std::list<RBroker *> &brokers)
{
    m_brokers = brokers;
}

} // namespace Zq
