#include "engine/managers/TermCache.h"

namespace VimoroRtc {

TermCache::TermCache()
    : entries_(kSize, 0)
{}

void TermCache::TermCacheClearHander()
{
    std::lock_guard<std::mutex> guard(lock_);
    std::fill(entries_.begin(), entries_.end(), 0);
}

int TermCache::Get(int termId) const
{
    std::lock_guard<std::mutex> guard(lock_);
    return termId >= 0 && termId < kSize ? entries_[static_cast<size_t>(termId)] : 0;
}

void TermCache::Set(int termId, int value)
{
    std::lock_guard<std::mutex> guard(lock_);
    if (termId >= 0 && termId < kSize)
        entries_[static_cast<size_t>(termId)] = value;
}

} // namespace VimoroRtc
