#pragma once

#include "platform/corelib/RMutex.h"
#include "rtcbusiness/hub/RMessageRouteNode.h"
#include "rtcshared_export.h"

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
// an object stays its owner's. Safe from any thread.
class RTCSHARED_EXPORT RMessageRouteTree
{
public:
    RMessageRouteTree();
    RMessageRouteTree(const RMessageRouteTree &) = delete;
    RMessageRouteTree &operator=(const RMessageRouteTree &) = delete;
    ~RMessageRouteTree();

    // eRouteAddResult values.
    int insert(const std::string &topic, RMessageProcessorInterface *processor);
    int insert(const std::string &topic, const std::string &className);
    RMessageProcessorInterface *lookup(const std::string &topic) const;

private:
    int insertLocked(const std::string &topic, RMessageProcessorInterface *processor)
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
