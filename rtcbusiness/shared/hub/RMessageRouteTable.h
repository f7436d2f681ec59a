#pragma once

#include "platform/corelib/RMutex.h"
#include "rtcbusiness/shared/hub/RMessageRouteNode.h"
#include "rtcshared_export.h"

#include <list>
#include <map>
#include <set>
#include <string>

namespace Zq {
namespace RRtc {

class RMessageProcessorInterface;

// Topics split at ":" into a tree of segments; a topic resolves to the
// processor of its longest registered prefix of whole segments. One processor
// per class name. Destroys the processors it made by class name (internal)
// when it goes, whether or not a node still holds them; a processor added as
// an object stays its owner's. Safe from any thread; nodes live as long as
// the table.
class RTCSHARED_EXPORT RMessageRouteTable
{
public:
    RMessageRouteTable();
    RMessageRouteTable(const RMessageRouteTable &) = delete;
    RMessageRouteTable &operator=(const RMessageRouteTable &) = delete;
    ~RMessageRouteTable();

    // The segments of a topic, split at every ":", empty ones included.
    static std::list<std::string> splitTopic(const std::string &topic);

    // eRouteAddResult values.
    int addRoute(const std::string &topic, RMessageProcessorInterface *processor);
    int addRouteByClass(const std::string &topic, const std::string &className);
    // The deepest node on the topic's path that holds a processor, or null.
    const RMessageRouteNode *findNode(const std::string &topic) const;
    RMessageProcessorInterface *findProcessor(const std::string &topic) const;

private:
    int addRouteLocked(const std::string &topic, RMessageProcessorInterface *processor)
        ZQ_REQUIRES(m_lock);

    mutable RMutex m_lock;
    RMessageRouteNode m_root ZQ_GUARDED_BY(m_lock);
    std::map<std::string, RMessageProcessorInterface *> m_processors ZQ_GUARDED_BY(m_lock);
    // The processors made here by class name; the others are never touched
    // at destruction, so they may go first.
    std::set<RMessageProcessorInterface *> m_owned ZQ_GUARDED_BY(m_lock);
};

} // namespace RRtc
} // namespace Zq
