#pragma once

#include "rtcbusiness/shared/layout/RRect.h"
#include "rtcbusiness/shared/layout/RRenderRect.h"
#include "rtcbusiness/shared/layout/RRtcLayoutTypes.h"

#include <algorithm>
#include <iterator>
#include <list>
#include <map>
#include <utility>
#include <vector>

namespace Zq::RRtc {

// The laid-out result of one display mode: its render rectangles by
// rectangle id and the geometry of each window by window index.
class RRazUvodaModeBean
{
public:
    RRazUvodaModeBean() = default;

    Zq::eRtcMode mode() const { return m_mode; }
    void setMode(Zq::eRtcMode mode) { m_mode = mode; }
    std::map<int, RRenderRect> rectIdTorects() const
    {
        return std::map<int, RRenderRect>(m_rects.begin(), m_rects.end());
    }
    void setRects(std::map<int, RRenderRect> rects) { m_rects.assign(rects.begin(), rects.end()); }
    // The rectangles of a render list by id, as a map filled in the list's
    // order holds them (a repeated id keeps its last rectangle), written
    // over the ones held: a mode laid out again allocates nothing while it
    // has no more rectangles than the bean has had room for.
    void assignRects(const std::list<RRenderRect> &list)
    {
        m_rects.clear();
        bool ordered = true;
        for (const RRenderRect &r : list) {
            const int id = r.rectId();
            if (!m_rects.empty() && id <= m_rects.back().first) {
                if (id == m_rects.back().first) {
                    m_rects.back().second = r;
                    continue;
                }
                ordered = false;
            }
            m_rects.emplace_back(id, r);
        }
        if (ordered)
            return;
        // Not in the ids' order (the layouts give them so as a rule): put in
        // order, the last of a repeated id kept.
        std::stable_sort(m_rects.begin(), m_rects.end(),
                         [](const Entry &a, const Entry &b) { return a.first < b.first; });
        auto kept = m_rects.begin();
        for (auto it = m_rects.begin(); it != m_rects.end(); ++it) {
            const auto next = std::next(it);
            if (next == m_rects.end() || next->first != it->first)
                *kept++ = *it;
        }
        m_rects.erase(kept, m_rects.end());
    }
    // The geometries by window index, replacing the ones held (a repeated
    // index keeps its last geometry); an index kept keeps its node.
    void assignGeometries(const std::vector<std::pair<int, RRect>> &geometries)
    {
        for (auto it = m_geometry.begin(); it != m_geometry.end();) {
            const int index = it->first;
            const bool kept = std::any_of(geometries.begin(), geometries.end(),
                                          [index](const auto &g) { return g.first == index; });
            it = kept ? std::next(it) : m_geometry.erase(it);
        }
        for (const auto &[index, geometry] : geometries)
            m_geometry[index] = geometry;
    }
    std::list<RRenderRect> rects() const
    {
        std::list<RRenderRect> out;
        for (const auto &[id, rect] : m_rects)
            out.push_back(rect);
        return out;
    }
    RRenderRect findRectF(int rectId) const
    {
        const auto it = std::lower_bound(m_rects.begin(), m_rects.end(), rectId,
                                         [](const Entry &e, int id) { return e.first < id; });
        return it == m_rects.end() || it->first != rectId ? RRenderRect() : it->second;
    }
    void setGeometry(const RRect &geometry, int windowIndex) { m_geometry[windowIndex] = geometry; }
    RRect geometry(int windowIndex) const
    {
        const auto it = m_geometry.find(windowIndex);
        return it == m_geometry.end() ? RRect() : it->second;
    }

private:
    Zq::eRtcMode m_mode = -1;
    std::map<int, RRect> m_geometry;
    // By rectangle id, ascending, one entry an id: a gallery laid out again
    // is written over in place, without a tree's nodes to walk and rebalance.
    using Entry = std::pair<int, RRenderRect>;
    std::vector<Entry> m_rects;
};

// One screen's rectangle.
class RRtcScreenBean
{
public:
    explicit RRtcScreenBean(const RRect &rect = RRect())
        : m_rect(rect)
    {}
    RRect rect() const { return m_rect; }

private:
    RRect m_rect;
};

} // namespace Zq::RRtc
