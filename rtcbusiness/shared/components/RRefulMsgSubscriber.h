#pragma once

#include "messages/RMessage_t.h"
#include "rtcshared_export.h"

#include <set>
#include <string>

namespace Zq::RRtc {

// A component's subscriber to REST results: the plug-in manager hands it
// every queued REST message of schema 1 or more on one of its topics.
class RTCSHARED_EXPORT RRefulMsgSubscriber
{
public:
    RRefulMsgSubscriber() = default;
    virtual ~RRefulMsgSubscriber() = default;
    RRefulMsgSubscriber(const RRefulMsgSubscriber &) = delete;
    RRefulMsgSubscriber &operator=(const RRefulMsgSubscriber &) = delete;

    virtual void addTopic(const std::string &topic) { m_topics.insert(topic); }
    virtual std::set<std::string> topics() const { return m_topics; }
    virtual bool accepts(int) { return false; }
    virtual void handleMessage(const slothjson::RMessage_t &) {}
    virtual std::string name() const = 0;

private:
    std::set<std::string> m_topics;
};

} // namespace Zq::RRtc
