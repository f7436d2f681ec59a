#pragma once

#include "ferolin_export.h"
#include "rtcengine/workcentre/EngineMutex.h"

namespace VimoroRtc {

// The set of ids present in the current conference: a fixed table of 1024
// slots, 0 meaning free, searched linearly over the first maxTermNbr slots
// (the active length). Deleting leaves a hole; a free slot may lie between
// members. The work centre holds two: one for terminal ids and one for the
// media processors' audio-channel ids, so a channel id never passes as a
// terminal. Locked: the room-control operations ask from the application's
// threads while jobs change it on the worker.
class FEROLIN_EXPORT TermCache
{
public:
    static constexpr int kSize = 1024;
    TermCache();
    virtual ~TermCache();
    TermCache(const TermCache &) = delete;
    TermCache &operator=(const TermCache &) = delete;

    // Sets the active length (above 1024: 1024) and frees its slots; -1 and
    // no change below 1. Slots beyond it keep their ids, out of every
    // operation until a reset or a longer length clears them.
    virtual int TermCacheInitHander(int capacity);
    // 0 stored in the first free slot; -1 for an id below 1, one already
    // present anywhere in the active range, or no free slot.
    virtual int TermCacheAddTermHander(int id);
    // 0 removed; -1 for an id below 1 or one not present.
    virtual int TermCacheDeleteTermHander(int id);
    // Frees the active slots; the length stays.
    virtual int TermCacheClearHander();
    // 1 present, 0 absent, -1 for an id below 1.
    virtual int TermCacheIsExsitHander(int id) const;
    // Length back to 1024, every slot free.
    virtual int TermCacheResetHander();

private:
    void resetLocked() ZQ_REQUIRES(lock_);

    mutable EngineMutex lock_;
    int maxTermNbr_ ZQ_GUARDED_BY(lock_) = kSize;
    int termIds_[kSize] ZQ_GUARDED_BY(lock_) = {};
};

} // namespace VimoroRtc
