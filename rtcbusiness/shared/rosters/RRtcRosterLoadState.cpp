/*
 * Keeps the failed address books as a duplicate-free list in order of first failure, with each
 * access under m_lock; the getter returns a copy.
 */
#include "rtcbusiness/shared/rosters/RRtcRosterLoadState.h"

#include <algorithm>

namespace Zq::RAppBusiness {

std::list<std::string> RRtcRosterLoadState::getRosterIsLoadFailedList() const
{
    RMutexLocker lock(m_lock);
    return m_failed;
}

void RRtcRosterLoadState::setRosterIsLoadFailed(const std::string &rid)
{
    RMutexLocker lock(m_lock);
    // Reporting "a", "b", "a" leaves "a", "b".
    if (std::find(m_failed.begin(), m_failed.end(), rid) == m_failed.end())
        m_failed.push_back(rid);
}

void RRtcRosterLoadState::clearRosterFailedList()
{
    RMutexLocker lock(m_lock);
    m_failed.clear();
}

} // namespace Zq::RAppBusiness
