/*
 * Keeps the strategies in a list and picks one for a reduce or increase step. Insertion does not
 * sort, so a lookup sorts by current priority before it walks the list, forward to reduce and
 * backward to increase. Callers get raw pointers into the list; sorting relinks nodes and leaves
 * them valid, replacing the list does not.
 */
#include "rtcbusiness/meeting/videomode/RRtcMonitorStragegy.h"

#include <algorithm>

namespace Zq::RRtc {

RRtcMonitorStragegy::~RRtcMonitorStragegy() = default;

RRtcMonitorContext::~RRtcMonitorContext()
{
    // A list's own destructor promises no order, so popping from the back is what fixes it.
    while (!m_stragegys.empty())
        m_stragegys.pop_back();
}

void RRtcMonitorContext::push_back(std::unique_ptr<RRtcMonitorStragegy> stragegy)
{
    if (stragegy)
        m_stragegys.push_back(std::move(stragegy));
}

void RRtcMonitorContext::setStragegys(Stragegys stragegys)
{
    m_stragegys = std::move(stragegys);
    // Sorting and searching dereference each entry, so no null may stay in.
    m_stragegys.remove(nullptr);
}

void RRtcMonitorContext::sortByPri()
{
    // list::sort is stable: equal priorities keep their order.
    m_stragegys.sort([](const auto &a, const auto &b) { return a->priority() < b->priority(); });
}

RRtcMonitorStragegy *RRtcMonitorContext::firstStragegy(RRtcMonitorStragegy::eFlag flag)
{
    sortByPri();
    if (m_stragegys.empty())
        return nullptr;
    switch (flag) {
    case RRtcMonitorStragegy::eReduce:
        return m_stragegys.front().get();
    case RRtcMonitorStragegy::eIncrease:
        return m_stragegys.back().get();
    }
    return nullptr;
}

RRtcMonitorStragegy *RRtcMonitorContext::nextStragegy(RRtcMonitorStragegy *current,
                                                      RRtcMonitorStragegy::eFlag flag)
{
    if (m_stragegys.empty())
        return nullptr;
    sortByPri();
    if (!current)
        return firstStragegy(flag);
    const auto at = std::find_if(m_stragegys.begin(), m_stragegys.end(),
                                 [current](const auto &s) { return s.get() == current; });
    if (at == m_stragegys.end())
        return nullptr;
    const std::uint32_t pri = current->priority();
    if (flag == RRtcMonitorStragegy::eReduce) {
        // With priorities 10, 20, 20, 30, reducing from the first 20 passes its equal and yields
        // 30, if that is effective.
        for (auto it = std::next(at); it != m_stragegys.end(); ++it)
            if ((*it)->priority() > pri && (*it)->isEffectivety(flag))
                return it->get();
    } else if (flag == RRtcMonitorStragegy::eIncrease) {
        // The reverse iterator made from `at` starts at the element before it.
        for (auto it = std::make_reverse_iterator(at); it != m_stragegys.rend(); ++it)
            if ((*it)->priority() < pri && (*it)->isEffectivety(flag))
                return it->get();
    }
    return nullptr;
}

RRtcMonitorStragegy *RRtcMonitorContext::nextStragegy(std::uint32_t priority,
                                                      RRtcMonitorStragegy::eFlag flag)
{
    // No strategy needs to hold the given priority: with 10 and 30 listed, reducing from 20 gives
    // 30, increasing gives 10.
    sortByPri();
    if (flag == RRtcMonitorStragegy::eReduce) {
        for (const auto &s : m_stragegys)
            if (s->priority() > priority)
                return s.get();
    } else if (flag == RRtcMonitorStragegy::eIncrease) {
        for (auto it = m_stragegys.rbegin(); it != m_stragegys.rend(); ++it)
            if ((*it)->priority() < priority)
                return it->get();
    }
    return nullptr;
}

} // namespace Zq::RRtc
