#pragma once

#include "ferolin_export.h"

#include <mutex>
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
    mutable std::mutex lock_;
    std::vector<int> entries_;
};

} // namespace VimoroRtc
