/*
 * Holds one select-video options record behind a lock; a set replaces it whole, a select copies it
 * out, and clear puts a default one in its place.
 */
#include "rtcbusiness/tables/RRazuvodaOptionsTable.h"

namespace Zq::RRtc {

slothjson::RSelectVideoOptions_t RRazuvodaOptionsTable::selectSelectVideoOptions() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_options;
}

void RRazuvodaOptionsTable::setSelectVideoOptions(const slothjson::RSelectVideoOptions_t &options)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_options = options;
}

void RRazuvodaOptionsTable::clear()
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_options = slothjson::RSelectVideoOptions_t();
}

} // namespace Zq::RRtc
