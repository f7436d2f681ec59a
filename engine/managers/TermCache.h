#pragma once

#include "ferolin_export.h"

#include "platform/corelib/RMutex.h"

#include <vector>

namespace VimoroRtc {

// The terminal cache: one value per terminal id, reset at each join.
class FEROLIN_EXPORT TermCache
{
public:
    static constexpr int kSize = 1024;
    TermCache();
    void TermCacheClearHander();
    int Get(int termId) const;
    void Set(int termId, int value);

private:
    mutable Zq::RMutex lock_;
    std::vector<int> entries_ ZQ_GUARDED_BY(lock_);
};

} // namespace VimoroRtc
