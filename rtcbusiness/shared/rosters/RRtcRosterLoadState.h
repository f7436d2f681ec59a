#pragma once

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcshared_export.h"

#include <atomic>
#include <list>
#include <string>

namespace Zq::RAppBusiness {

// How far the address-book load has come, for a user interface that asks
// later without having listened to the pushes: the last percent, whether a
// load failed since the last reload, whether the local address book is
// complete, and the address books whose page requests failed.
//
// Threads: written on the REST threads, read on the main program's. The
// three values are atomic; the failed list is under m_lock.
class RTCSHARED_EXPORT RRtcRosterLoadState
{
public:
    int getRosterLoadPercent() const { return m_percent; }
    bool getIsRosterLoadError() const { return m_error; }
    bool getIsRosterDataBaseExist() const { return m_exists; }
    std::list<std::string> getRosterIsLoadFailedList() const ZQ_EXCLUDES(m_lock);

    void setRosterLoadPercent(int percent) { m_percent = percent; }
    void setIsRosterLoadError(bool error) { m_error = error; }
    void setIsRosterDataBaseExist(bool exists) { m_exists = exists; }
    // Appended unless listed already.
    void setRosterIsLoadFailed(const std::string &rid) ZQ_EXCLUDES(m_lock);
    void clearRosterFailedList() ZQ_EXCLUDES(m_lock);

private:
    // Before any load: nothing loaded yet, no progress tip.
    std::atomic<int> m_percent{0};
    std::atomic<bool> m_error{false};
    std::atomic<bool> m_exists{true};
    mutable RMutex m_lock;
    std::list<std::string> m_failed ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq::RAppBusiness
