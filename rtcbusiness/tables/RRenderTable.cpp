/*
 * Maps each mode to its render bean and each terminal source to its receive stream info, both
 * under one lock. A mode's bean must exist before insert or remove can act on it:
 * updateModeRenderBean stores one, and selectModeRenderBean makes one on the first request.
 */
#include "rtcbusiness/tables/RRenderTable.h"

namespace Zq::RRtc {

void RRenderTable::updateModeRenderBean(Zq::eRtcMode mode, const RRtcModeRenderBean &bean)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_beans[mode] = bean;
}

RRtcModeRenderBean RRenderTable::selectModeRenderBean(Zq::eRtcMode mode)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    auto it = m_beans.find(mode);
    // Selecting an unknown mode also stores a fresh bean, so a later insert for that mode takes
    // effect.
    if (it == m_beans.end())
        it = m_beans.emplace(mode, RRtcModeRenderBean(mode)).first;
    return it->second;
}

void RRenderTable::insert(Zq::eRtcMode mode, int rectId, const RTermSrcId &source)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    auto it = m_beans.find(mode);
    if (it != m_beans.end())
        it->second.insert(rectId, source);
}

void RRenderTable::remove(Zq::eRtcMode mode, int rectId)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    auto it = m_beans.find(mode);
    if (it != m_beans.end())
        it->second.remove(rectId);
}

std::list<int> RRenderTable::selectRectIdsByTerId(Zq::eRtcMode mode, const RTermSrcId &source)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    // The called method takes m_lock again, which needs the mutex to be recursive.
    return selectModeRenderBean(mode).selectRectIdsByTerId(source);
}

void RRenderTable::updateTerminalReceiveStreamInfo(const RTermSrcId &source,
                                                   const RRtcStreamInfo &info)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_streams[source] = info;
}

RRtcStreamInfo RRenderTable::selectTerminalReceiveStreamInfo(const RTermSrcId &source) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    auto it = m_streams.find(source);
    // A source with terId 7 and no entry gives RRtcStreamInfo(7, -1, 0, -1), and nothing is
    // stored.
    return it == m_streams.end() ? RRtcStreamInfo(source.terId(), -1, 0, -1) : it->second;
}

void RRenderTable::removeTerminalReceiveStreamInfo(const RTermSrcId &source)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_streams.erase(source);
}

void RRenderTable::clear()
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_beans.clear();
}

} // namespace Zq::RRtc
