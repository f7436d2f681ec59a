#pragma once

// The membership test of a terminal list (RSelectVideoThread::isInTermList)
// in logarithmic time per question: the cycle asks it for every waiting
// terminal against another list, which walked that list once per question.

#include "rtcbusiness/shared/cache/RTermSrcId.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace Zq::RRtc {

class RTermListIndex
{
public:
    RTermListIndex() = default;
    template <typename List>
    explicit RTermListIndex(const List &list)
        : RTermListIndex(list, [](const RTermSrcId &) { return true; })
    {}
    // The entries of `list` that `keep` picks.
    template <typename List, typename Keep> RTermListIndex(const List &list, Keep keep)
    {
        m_entries.reserve(list.size());
        for (const RTermSrcId &e : list)
            if (keep(e))
                m_entries.emplace_back(e.terId(), e.srcId());
        // The lists it is made of mostly stand in terminal order already
        // (the table's ordered list): a sort would only confirm it.
        if (!std::is_sorted(m_entries.begin(), m_entries.end()))
            std::sort(m_entries.begin(), m_entries.end());
    }

    bool empty() const { return m_entries.empty(); }

    void add(const RTermSrcId &e)
    {
        const Entry entry(e.terId(), e.srcId());
        m_entries.insert(std::upper_bound(m_entries.begin(), m_entries.end(), entry), entry);
    }

    // As isInTermList: the same terminal, and the same source or either
    // side standing for any source.
    bool contains(const RTermSrcId &id) const
    {
        auto it = std::lower_bound(m_entries.begin(), m_entries.end(),
                                   Entry(id.terId(), std::numeric_limits<int>::min()));
        for (; it != m_entries.end() && it->first == id.terId(); ++it)
            if (it->second == id.srcId() || it->second == RTermSrcId::kAnySource ||
                id.srcId() == RTermSrcId::kAnySource)
                return true;
        return false;
    }

private:
    using Entry = std::pair<std::uint32_t, int>;
    std::vector<Entry> m_entries;
};

} // namespace Zq::RRtc
