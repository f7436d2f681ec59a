#pragma once

#include "ferolin_export.h"
#include "platform/corelib/RMutex.h"

#include <vector>

namespace VimoroRtc {

// The set of terminal ids present in the current conference: a fixed table
// of slots, 0 meaning free. Terminal ids and audio-channel ids live in two
// separate caches (the work centre holds one of each), so removing one kind
// never drops the other. Locked: the room-control operations ask from the
// application's threads while jobs change it on the worker.
class FEROLIN_EXPORT TermCache
{
public:
    static constexpr int kSize = 1024;
    TermCache();
    virtual ~TermCache() = default;

    // Sets the number of slots in use (1..1024); -1 below 1.
    virtual int TermCacheInitHander(int capacity);
    // 0 stored; -1 for an id below 1, one already present, or a full table.
    virtual int TermCacheAddTermHander(int id);
    // 0 removed; -1 for an id below 1 or one not present.
    virtual int TermCacheDeleteTermHander(int id);
    virtual int TermCacheClearHander();
    // 1 present, 0 absent, -1 for an id below 1.
    virtual int TermCacheIsExsitHander(int id) const;
    virtual int TermCacheResetHander();

private:
    mutable Zq::RMutex lock_;
    int maxTermNbr_ ZQ_GUARDED_BY(lock_) = kSize;
    std::vector<int> entries_ ZQ_GUARDED_BY(lock_);
};

} // namespace VimoroRtc
