#pragma once

#include "rtcshared_export.h"

#include <list>
#include <string>
#include <string_view>

namespace Zq {
namespace RRtc {

class RMessageProcessorInterface;

// One segment of the route tree. Destroys its children; the processors
// belong to the tree.
class RTCSHARED_EXPORT RMessageRouteNode
{
public:
    RMessageRouteNode(const std::string &topic, const std::string &segment,
                      RMessageRouteNode *parent);
    RMessageRouteNode(const RMessageRouteNode &) = delete;
    RMessageRouteNode &operator=(const RMessageRouteNode &) = delete;
    ~RMessageRouteNode();

    const std::string &topic() const { return m_topic; }
    void setTopic(const std::string &topic) { m_topic = topic; }
    const std::string &segment() const { return m_segment; }
    RMessageRouteNode *parent() const { return m_parent; }
    RMessageProcessorInterface *processor() const { return m_processor; }
    void setProcessor(RMessageProcessorInterface *processor) { m_processor = processor; }

    // The first child of that segment, or null.
    RMessageRouteNode *child(std::string_view segment) const;
    RMessageRouteNode *addChild(const std::string &topic, const std::string &segment);

private:
    std::string m_topic;
    std::string m_segment;
    RMessageProcessorInterface *m_processor = nullptr;
    RMessageRouteNode *m_parent;
    std::list<RMessageRouteNode *> m_children;
};

} // namespace RRtc
} // namespace Zq
