#include "engine/managers/TermCache.h"

namespace VimoroRtc {

TermCache::TermCache()
    : entries_(kSize, 0)
{}

void TermCache::TermCacheClearHander()
{
    Zq::RMutexLocker guard(lock_);
    std::fill(entries_.begin(), entries_.end(), 0);
}

int TermCache::Get(int termId) const
{
    Zq::RMutexLocker guard(lock_);
    return termId >= 0 && termId < kSize ? entries_[static_cast<size_t>(termId)] : 0;
}

void TermCache::Set(int termId, int value)
{
    Zq::RMutexLocker guard(lock_);
    if (termId >= 0 && termId < kSize)
        entries_[static_cast<size_t>(termId)] = value;
}

} // namespace VimoroRtc
