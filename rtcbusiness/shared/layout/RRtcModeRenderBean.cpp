#include "rtcbusiness/shared/layout/RRtcModeRenderBean.h"

namespace Zq::RRtc {

void RRtcModeRenderBean::clear()
{
    m_mode = -1;
    m_sources.clear();
}

void RRtcModeRenderBean::insert(int rectId, const RTermSrcId &source)
{
    m_sources[rectId] = source;
}

void RRtcModeRenderBean::insert(int rectId, const RTermSrcId &source, Zq::eRtcRectState state)
{
    m_sources[rectId] = source;
    m_items[rectId] = RectItem(source, state);
}

void RRtcModeRenderBean::remove(int rectId)
{
    m_sources.erase(rectId);
    m_items.erase(rectId);
}

std::list<int> RRtcModeRenderBean::selectRectIdsByTerId(const RTermSrcId &source) const
{
    std::list<int> ids;
    for (const auto &kv : m_sources) {
        if (kv.second == source)
            ids.push_back(kv.first);
    }
    return ids;
}

std::list<int> RRtcModeRenderBean::selectRectIdsByTermIdandRectType(const RTermSrcId &source,
                                                                    int state) const
{
    std::list<int> ids;
    for (const auto &kv : m_items) {
        if (kv.second.termId() == source && kv.second.state() == state)
            ids.push_back(kv.first);
    }
    return ids;
}

RTermSrcId RRtcModeRenderBean::selectTerIdByRectId(int rectId) const
{
    auto it = m_sources.find(rectId);
    return it == m_sources.end() ? RTermSrcId() : it->second;
}

std::map<int, RRtcModeRenderBean::eCompareFlag>
RRtcModeRenderBean::diff(std::map<int, RTermSrcId> first, std::map<int, RTermSrcId> second)
{
    std::map<int, eCompareFlag> out;
    for (const auto &kv : second) {
        auto it = first.find(kv.first);
        out[kv.first] = it == first.end()         ? OnlyInSecond
                        : it->second == kv.second ? Same
                                                  : Different;
    }
    return out;
}

} // namespace Zq::RRtc
