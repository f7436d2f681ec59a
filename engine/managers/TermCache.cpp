/*
 * Keeps ids in a table where 0 marks a free slot, so adding, deleting and looking up are linear
 * searches over the first maxTermNbr_ slots, made under one lock. Clearing and initialising wipe
 * the whole table, so no id is left behind above a lowered limit.
 */
#include "engine/managers/TermCache.h"

#include <algorithm>

namespace VimoroRtc {

TermCache::TermCache()
    : entries_(kSize, 0)
{}

int TermCache::TermCacheInitHander(int capacity)
{
    if (capacity < 1)
        return -1;
    Zq::RMutexLocker guard(lock_);
    // A capacity of 5000 is cut to 1024, which keeps the end of the later searches inside
    // entries_.
    maxTermNbr_ = std::min(capacity, kSize);
    std::fill(entries_.begin(), entries_.end(), 0);
    return 0;
}

int TermCache::TermCacheAddTermHander(int id)
{
    if (id <= 0)
        return -1;
    Zq::RMutexLocker guard(lock_);
    const auto end = entries_.begin() + maxTermNbr_;
    // Refusing a duplicate keeps an id in one slot at most, so a single delete removes it.
    if (std::find(entries_.begin(), end, id) != end)
        return -1;
    auto free = std::find(entries_.begin(), end, 0);
    if (free == end)
        return -1;
    *free = id;
    return 0;
}

int TermCache::TermCacheDeleteTermHander(int id)
{
    if (id <= 0)
        return -1;
    Zq::RMutexLocker guard(lock_);
    const auto end = entries_.begin() + maxTermNbr_;
    auto it = std::find(entries_.begin(), end, id);
    if (it == end)
        return -1;
    *it = 0;
    return 0;
}

int TermCache::TermCacheClearHander()
{
    Zq::RMutexLocker guard(lock_);
    std::fill(entries_.begin(), entries_.end(), 0);
    return 0;
}

int TermCache::TermCacheIsExsitHander(int id) const
{
    if (id < 1)
        return -1;
    Zq::RMutexLocker guard(lock_);
    const auto end = entries_.begin() + maxTermNbr_;
    return std::find(entries_.begin(), end, id) != end ? 1 : 0;
}

int TermCache::TermCacheResetHander()
{
    return TermCacheClearHander();
}

} // namespace VimoroRtc
