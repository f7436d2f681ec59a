/*
 * Builds and searches the segment tree under the route table, with parents owning their children;
 * it takes no lock, so callers must hold the table's.
 */
#include "rtcbusiness/shared/hub/RMessageRouteNode.h"

namespace Zq {
namespace RRtc {

RMessageRouteNode::RMessageRouteNode(const std::string &topic, const std::string &segment,
                                     RMessageRouteNode *parent)
    : m_topic(topic)
    , m_segment(segment)
    , m_parent(parent)
{}

// Deleting a child runs this destructor again, so the whole subtree goes, while processors are
// left alone.
RMessageRouteNode::~RMessageRouteNode()
{
    for (RMessageRouteNode *c : m_children)
        delete c;
}

RMessageRouteNode *RMessageRouteNode::child(std::string_view segment) const
{
    for (RMessageRouteNode *c : m_children)
        if (c->m_segment == segment)
            return c;
    return nullptr;
}

RMessageRouteNode *RMessageRouteNode::addChild(const std::string &topic, const std::string &segment)
{
    // Does not look for an existing child of that segment; callers try child() first, or the new
    // node would be hidden behind the old one.
    RMessageRouteNode *c = new RMessageRouteNode(topic, segment, this);
    m_children.push_back(c);
    return c;
}

} // namespace RRtc
} // namespace Zq
