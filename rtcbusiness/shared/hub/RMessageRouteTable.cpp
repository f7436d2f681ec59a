/*
 * Keeps the topic tree and an index of processors by class name, both under one lock. Adding a
 * route walks the segments from the root, creates the nodes that are absent and puts the processor
 * on the last one. A lookup walks the same way and remembers the last processor it passed, so a
 * general route serves the longer topics below it. Processors made from a class name are also
 * recorded as owned, which decides what the destructor deletes.
 */
#include "rtcbusiness/shared/hub/RMessageRouteTable.h"

#include "rtcbusiness/shared/hub/RMessageProcessorInterface.h"
#include "rtcbusiness/shared/hub/RMessageRouteInterface.h"
#include "rtcbusiness/shared/hub/RReflectRegistry.h"

#include <string_view>

namespace Zq {
namespace RRtc {

namespace {

// Calls fn(segment, isLast) for every ":"-separated segment, without copying.
template <typename Fn> void forEachSegment(std::string_view topic, Fn &&fn)
{
    // A topic always gives at least one segment: "" gives one empty segment, and "a::b" gives "a",
    // "" and "b".
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = topic.find(':', start);
        if (colon == std::string_view::npos) {
            fn(topic.substr(start), true);
            return;
        }
        // Returning false from fn stops the walk early; its result for the last segment is
        // ignored.
        if (!fn(topic.substr(start, colon - start), false))
            return;
        start = colon + 1;
    }
}

} // namespace

RMessageRouteTable::RMessageRouteTable()
    : m_root(std::string(), std::string(), nullptr)
{}

RMessageRouteTable::~RMessageRouteTable()
{
    RMutexLocker hold(m_lock);
    // Only processors from addRouteByClass are deleted. The nodes are destroyed after this body
    // and never touch their processors, so the order does no harm.
    for (RMessageProcessorInterface *p : m_owned)
        delete p;
    m_owned.clear();
    m_processors.clear();
}

std::list<std::string> RMessageRouteTable::splitTopic(const std::string &topic)
{
    std::list<std::string> segments;
    forEachSegment(topic, [&](std::string_view segment, bool) {
        segments.emplace_back(segment);
        return true;
    });
    return segments;
}

int RMessageRouteTable::addRoute(const std::string &topic, RMessageProcessorInterface *processor)
{
    if (!processor)
        return RMessage::eRouteNotAdded;
    RMutexLocker hold(m_lock);
    return addRouteLocked(topic, processor);
}

int RMessageRouteTable::addRouteByClass(const std::string &topic, const std::string &className)
{
    {
        RMutexLocker hold(m_lock);
        // A cheap early check that avoids creating an object for a class already present;
        // addRouteLocked repeats it, because the lock is released in between.
        if (m_processors.count(className))
            return RMessage::eRouteAlreadyPresent;
    }
    // Runs without the lock, so a constructor that calls back into this table does not block on
    // it.
    RReflectBase *object = RReflectRegistry::instance().createObject(className);
    RMessageProcessorInterface *processor = dynamic_cast<RMessageProcessorInterface *>(object);
    // The cast gives null both when nothing was created and when the object is of another type;
    // the delete frees the latter and does nothing for null.
    if (!processor) {
        delete object;
        return RMessage::eRouteNotAdded;
    }
    // Set before the processor enters the tree, so no other thread can find it without the mark.
    processor->setInternal(true);
    RMutexLocker hold(m_lock);
    const int result = addRouteLocked(topic, processor);
    if (result == RMessage::eRouteAdded)
        m_owned.insert(processor);
    else
        delete processor; // another thread added the class meanwhile
    return result;
}

int RMessageRouteTable::addRouteLocked(const std::string &topic,
                                       RMessageProcessorInterface *processor)
{
    const std::string &key = processor->className();
    // The class name is checked across the whole table, not per topic, so a second topic for the
    // same class is refused and the tree stays unchanged.
    if (m_processors.count(key))
        return RMessage::eRouteAlreadyPresent;
    RMessageRouteNode *node = &m_root;
    for (const std::string &segment : splitTopic(topic)) {
        RMessageRouteNode *next = node->child(segment);
        // A node made on the way carries the full topic for now: adding "a:b" first creates "a"
        // with topic "a:b". findNode never returns it until a route ends there and corrects the
        // name.
        if (!next)
            next = node->addChild(topic, segment);
        node = next;
    }
    // The node the route ends at serves it, and names it from now on.
    node->setTopic(topic);
    // A processor already on this node is replaced but keeps its entry in m_processors, so its
    // class still counts as present.
    node->setProcessor(processor);
    m_processors[key] = processor;
    return RMessage::eRouteAdded;
}

const RMessageRouteNode *RMessageRouteTable::findNode(const std::string &topic) const
{
    RMutexLocker hold(m_lock);
    const RMessageRouteNode *node = &m_root;
    const RMessageRouteNode *found = nullptr;
    // Segments are compared in place: a lookup runs for every message.
    forEachSegment(topic, [&](std::string_view segment, bool) {
        const RMessageRouteNode *next = node->child(segment);
        if (!next)
            return false;
        node = next;
        // With processors on "a" and "a:b:c", the topic "a:b:x" passes "a", then "a:b" without a
        // processor, stops at "x" and yields "a".
        if (node->processor())
            found = node;
        return true;
    });
    return found;
}

RMessageProcessorInterface *RMessageRouteTable::findProcessor(const std::string &topic) const
{
    // findNode takes and releases the lock itself, so it must be called before the lock is taken
    // here. The node stays valid in between because nodes are never removed.
    const RMessageRouteNode *node = findNode(topic);
    // Read under the lock: a later route that ends at the same node
    // replaces its processor.
    RMutexLocker hold(m_lock);
    return node ? node->processor() : nullptr;
}

} // namespace RRtc
} // namespace Zq
