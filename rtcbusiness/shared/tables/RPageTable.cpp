/*
 * Keeps one page bean per mode in a map and does each read or change under one lock. setPageBean
 * alone creates an entry; the other setters and the page steps leave an unknown mode untouched, so
 * the bean has to be set first. The single-value getters go through pageBean and read from the
 * copy it returns.
 */
#include "rtcbusiness/shared/tables/RPageTable.h"

namespace Zq::RRtc {

void RPageTable::setPageBean(Zq::eRtcMode mode, const RRtcPageBean &bean)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_beans[mode] = bean;
}

RRtcPageBean RPageTable::pageBean(Zq::eRtcMode mode) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    auto it = m_beans.find(mode);
    // An unknown mode gives a default bean and adds no entry to the map.
    return it == m_beans.end() ? RRtcPageBean() : it->second;
}

uint32_t RPageTable::pageId(Zq::eRtcMode mode) const
{
    return pageBean(mode).id();
}

uint32_t RPageTable::pageCount(Zq::eRtcMode mode) const
{
    return pageBean(mode).count();
}

uint32_t RPageTable::currentShowTermFirstIndex(Zq::eRtcMode mode) const
{
    return pageBean(mode).currentShowTermFirstIndex();
}

void RPageTable::setPageCount(Zq::eRtcMode mode, uint32_t count)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    auto it = m_beans.find(mode);
    if (it != m_beans.end())
        it->second.setCount(count);
}

void RPageTable::setCurrentShowTermFirstIndex(Zq::eRtcMode mode, uint32_t index)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    auto it = m_beans.find(mode);
    if (it != m_beans.end())
        it->second.setCurrentShowTermFirstIndex(index);
}

void RPageTable::setPageId(Zq::eRtcMode mode, uint32_t id)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    auto it = m_beans.find(mode);
    // With a count of 3 the ids 0 to 2 are taken and 3 is ignored.
    if (it != m_beans.end() && id < it->second.count())
        it->second.setId(id);
}

void RPageTable::nextPage(Zq::eRtcMode mode)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    auto it = m_beans.find(mode);
    // Compared without "count - 1", which wraps for a count of 0.
    if (it != m_beans.end() && it->second.id() + 1 < it->second.count())
        it->second.setId(it->second.id() + 1);
}

void RPageTable::prevPage(Zq::eRtcMode mode)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    auto it = m_beans.find(mode);
    // The id is unsigned, so a step back from 0 would wrap to a huge number; page 0 stays.
    if (it != m_beans.end() && it->second.id() != 0)
        it->second.setId(it->second.id() - 1);
}

} // namespace Zq::RRtc
