#include "rtcbusiness/shared/cache/RRazUvodaItem.h"

#include <atomic>

namespace Zq {

std::uint64_t RRazUvodaItem::nextStamp()
{
    // Shared by every item: a node written over with another terminal's
    // state, or a copy given to one list, must not meet a stamp another
    // content had.
    static std::atomic<std::uint64_t> next{2};
    return next.fetch_add(1, std::memory_order_relaxed);
}

RRazUvodaItem::RRazUvodaItem(uint32_t id, const RRazUvodaItemState &state)
    : m_id(id)
{
    // An exact copy: assignment keeps every member as it is.
    m_state = state;
}

void RRazUvodaItem::reset(uint32_t id, const RRazUvodaItemState &state)
{
    m_id = id;
    m_stamp = nextStamp();
    if (&state == &m_state)
        return;
    // The source lists emptied first: a source assigned over another keeps
    // the other's flags, one copied into an empty list takes its own, as in
    // a new item.
    m_state.clearSources();
    m_state = state;
}

bool RRazUvodaItem::compare(const RRazUvodaItem &a, const RRazUvodaItem &b)
{
    return a.m_state.sortValue() < b.m_state.sortValue();
}

int RRazUvodaItem::sort_value(const RRazUvodaItemState &state, uint32_t chairId, uint32_t ownId)
{
    if (state.terId() == chairId)
        return 1000;
    if (state.terId() == ownId)
        return 10000;
    if (state.specialType() == 1)
        return 20000;
    if (state.isOnline())
        return 300000;
    return 400000;
}

} // namespace Zq
