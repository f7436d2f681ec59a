/*
 * Resolves ":"-separated topics to processors by walking one tree node per segment. Both insert
 * overloads end in insertLocked(), which refuses a class name already present and otherwise adds
 * the missing nodes. lookup() walks the same way and remembers the deepest processor it passed.
 * One mutex covers the tree and both containers, but callers use the returned pointer after it is
 * released, so the processor must outlive that use.
 */
#include "rtcbusiness/hub/RMessageRouteTree.h"

#include "rtcbusiness/hub/RMessageProcessorInterface.h"
#include "rtcbusiness/hub/RMessageRouteInterface.h"
#include "rtcbusiness/hub/RReflectRegistry.h"

#include <string_view>

namespace Zq {
namespace RRtc {

namespace {

// Calls fn(segment, isLast) for every ":"-separated segment, without copying.
template <typename Fn> void forEachSegment(std::string_view topic, Fn &&fn)
{
    // An empty topic yields one empty segment, and "a:" yields "a" followed by an empty last
    // segment.
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = topic.find(':', start);
        if (colon == std::string_view::npos) {
            fn(topic.substr(start), true);
            return;
        }
        if (!fn(topic.substr(start, colon - start), false))
            return;
        start = colon + 1;
    }
}

} // namespace

RMessageRouteTree::RMessageRouteTree()
    : m_root(std::string(), std::string(), nullptr)
{}

RMessageRouteTree::~RMessageRouteTree()
{
    RMutexLocker hold(m_lock);
    for (RMessageProcessorInterface *p : m_owned)
        delete p;
    m_owned.clear();
    m_processors.clear();
}

int RMessageRouteTree::insert(const std::string &topic, RMessageProcessorInterface *processor)
{
    if (!processor)
        return RMessage::eRouteNotAdded;
    RMutexLocker hold(m_lock);
    return insertLocked(topic, processor);
}

int RMessageRouteTree::insert(const std::string &topic, const std::string &className)
{
    {
        RMutexLocker hold(m_lock);
        if (m_processors.count(className))
            return RMessage::eRouteAlreadyPresent;
    }
    // Created without holding the lock, so other threads can use the tree meanwhile.
    // insertLocked() repeats the duplicate check to cover that gap.
    RReflectBase *object = RReflectRegistry::instance().createObject(className);
    RMessageProcessorInterface *processor = dynamic_cast<RMessageProcessorInterface *>(object);
    if (!processor) {
        // Reached with a null object as well as with one that is no message processor; deleting
        // null does nothing.
        delete object;
        return RMessage::eRouteNotAdded;
    }
    processor->setInternal(true);
    RMutexLocker hold(m_lock);
    const int result = insertLocked(topic, processor);
    if (result == RMessage::eRouteAdded)
        m_owned.insert(processor);
    else
        delete processor; // another thread added the class meanwhile
    return result;
}

int RMessageRouteTree::insertLocked(const std::string &topic, RMessageProcessorInterface *processor)
{
    const std::string &key = processor->className();
    // Tested before the walk, so a refused processor leaves no new nodes behind.
    if (m_processors.count(key))
        return RMessage::eRouteAlreadyPresent;
    RMessageRouteNode *node = &m_root;
    forEachSegment(topic, [&](std::string_view segment, bool last) {
        RMessageRouteNode *next = node->child(segment);
        if (!next)
            next = node->addChild(topic, std::string(segment));
        // A second class on the same topic takes over the node and still counts as added; the
        // earlier one stays in m_processors, so its name remains taken.
        if (last)
            next->setProcessor(processor);
        node = next;
        return true;
    });
    m_processors[key] = processor;
    return RMessage::eRouteAdded;
}

RMessageProcessorInterface *RMessageRouteTree::lookup(const std::string &topic) const
{
    RMutexLocker hold(m_lock);
    const RMessageRouteNode *node = &m_root;
    RMessageProcessorInterface *found = nullptr;
    // With "a" and "a:b:c" registered, "a:b:x" passes "a", then "b" without a processor, stops at
    // "x" and returns the processor of "a". The topic "ab" finds nothing, because segments are
    // compared whole.
    forEachSegment(topic, [&](std::string_view segment, bool) {
        const RMessageRouteNode *next = node->child(segment);
        if (!next)
            return false;
        node = next;
        if (node->processor())
            found = node->processor();
        return true;
    });
    return found;
}

} // namespace RRtc
} // namespace Zq
