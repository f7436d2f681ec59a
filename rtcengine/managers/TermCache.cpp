/*
 * Keeps the id table as a plain array under one mutex. Operations that take an id or a length
 * check it before locking, then scan the active slots from index 0. A 0 marks a free slot, so no
 * operation may store or look up 0 as an id.
 */
#include "rtcengine/managers/TermCache.h"

#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

TermCache::TermCache() = default;

TermCache::~TermCache()
{
    EngineMutexLocker guard(lock_);
    // resetLocked requires the lock to be held, so even the destructor takes it.
    resetLocked();
}

// Clears all 1024 slots, not just the active ones, so ids left beyond a shortened length go too.
void TermCache::resetLocked()
{
    maxTermNbr_ = kSize;
    for (int &slot : termIds_)
        slot = 0;
}

int TermCache::TermCacheInitHander(int capacity)
{
    static const char *const kFn = "TermCache::TermCacheInitHander";
    if (capacity < 1) {
        ZQ_ERROR("%s:%d maxTermNbr <=0", kFn, __LINE__);
        return -1;
    }
    if (capacity > kSize) {
        ZQ_INFO("TermCache::TermCacheInitHander:" ZQ_LINE_TEXT " maxTermNbr is too max limit.");
        capacity = kSize;
    }
    EngineMutexLocker guard(lock_);
    maxTermNbr_ = capacity;
    for (int i = 0; i < capacity; ++i)
        termIds_[i] = 0;
    return 0;
}

int TermCache::TermCacheAddTermHander(int id)
{
    static const char *const kFn = "TermCache::TermCacheAddTermHander";
    if (id <= 0) {
        ZQ_ERROR("%s:%d termid<=0.", kFn, __LINE__);
        return -1;
    }
    EngineMutexLocker guard(lock_);
    // The whole active range first: an id behind a hole is still found.
    for (int i = 0; i < maxTermNbr_; ++i) {
        if (termIds_[i] == id) {
            ZQ_INFO("TermCache::TermCacheAddTermHander:" ZQ_LINE_TEXT " term exsit.");
            return -1;
        }
    }
    // With slots 5, 0, 7, adding 7 was refused by the first scan at index 2; adding 9 fills the
    // hole at index 1. Both scans share one lock hold, so two threads cannot add the same id
    // twice.
    for (int i = 0; i < maxTermNbr_; ++i) {
        if (termIds_[i] == 0) {
            termIds_[i] = id;
            return 0;
        }
    }
    ZQ_ERROR("%s:%d term list is full.", kFn, __LINE__);
    return -1;
}

int TermCache::TermCacheDeleteTermHander(int id)
{
    static const char *const kFn = "TermCache::TermCacheDeleteTermHander";
    if (id <= 0) {
        ZQ_ERROR("%s:%d termid<=0.", kFn, __LINE__);
        return -1;
    }
    EngineMutexLocker guard(lock_);
    for (int i = 0; i < maxTermNbr_; ++i) {
        if (termIds_[i] == id) {
            termIds_[i] = 0;
            return 0;
        }
    }
    ZQ_INFO("TermCache::TermCacheDeleteTermHander:" ZQ_LINE_TEXT " delete termid err.");
    return -1;
}

int TermCache::TermCacheClearHander()
{
    EngineMutexLocker guard(lock_);
    for (int i = 0; i < maxTermNbr_; ++i)
        termIds_[i] = 0;
    return 0;
}

int TermCache::TermCacheIsExsitHander(int id) const
{
    // An id of 0 would match a free slot and be reported as present, so it is refused before the
    // scan.
    if (id < 1) {
        ZQ_ERROR("%s:%d termid<=0.", "TermCache::TermCacheIsExsitHander", __LINE__);
        return -1;
    }
    EngineMutexLocker guard(lock_);
    for (int i = 0; i < maxTermNbr_; ++i) {
        if (termIds_[i] == id)
            return 1;
    }
    return 0;
}

int TermCache::TermCacheResetHander()
{
    EngineMutexLocker guard(lock_);
    resetLocked();
    return 0;
}

} // namespace VimoroRtc
