#include "rtcbusiness/shared/tables/RRenderTable.h"

namespace Zq::RRtc {

void RRenderTable::updateModeRenderBean(Zq::eRtcMode mode, const RRtcModeRenderBean &bean)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_beans[mode] = bean;
}

RRtcModeRenderBean RRenderTable::selectModeRenderBean(Zq::eRtcMode mode)
{
    RRevisionLocker lock(m_lock, m_revision);
    // A read: the empty bean stored for a mode without one reads as the
    // missing one did.
    lock.unchanged();
    auto it = m_beans.find(mode);
    if (it == m_beans.end())
        it = m_beans.emplace(mode, RRtcModeRenderBean(mode)).first;
    return it->second;
}

void RRenderTable::insert(Zq::eRtcMode mode, int rectId, const RTermSrcId &source)
{
    RRevisionLocker lock(m_lock, m_revision);
    auto it = m_beans.find(mode);
    if (it != m_beans.end())
        it->second.insert(rectId, source);
}

void RRenderTable::remove(Zq::eRtcMode mode, int rectId)
{
    RRevisionLocker lock(m_lock, m_revision);
    auto it = m_beans.find(mode);
    if (it != m_beans.end())
        it->second.remove(rectId);
}

std::list<int> RRenderTable::selectRectIdsByTerId(Zq::eRtcMode mode, const RTermSrcId &source)
{
    RRevisionLocker lock(m_lock, m_revision);
    lock.unchanged();
    return selectModeRenderBean(mode).selectRectIdsByTerId(source);
}

void RRenderTable::updateTerminalReceiveStreamInfo(const RTermSrcId &source,
                                                   const RRtcStreamInfo &info)
{
    // Every received frame reports its stream's size; only a new size (or
    // a new source) is a change, or the readers keyed on the revision would
    // redo their work at every frame.
    RRevisionLocker lock(m_lock, m_revision);
    const auto [it, added] = m_streams.try_emplace(source, info);
    if (added)
        return;
    if (it->second == info) {
        lock.unchanged();
        return;
    }
    it->second = info;
}

RRtcStreamInfo RRenderTable::selectTerminalReceiveStreamInfo(const RTermSrcId &source) const
{
    RRevisionLocker lock(m_lock, m_revision);
    auto it = m_streams.find(source);
    return it == m_streams.end() ? RRtcStreamInfo(source.terId(), -1, 0, -1) : it->second;
}

void RRenderTable::removeTerminalReceiveStreamInfo(const RTermSrcId &source)
{
    RRevisionLocker lock(m_lock, m_revision);
    if (m_streams.erase(source) == 0)
        lock.unchanged();
}

void RRenderTable::clear()
{
    RRevisionLocker lock(m_lock, m_revision);
    m_beans.clear();
}

} // namespace Zq::RRtc
