#pragma once

#include "rtcbusiness/layout/RRect.h"
#include "rtcbusiness/layout/RRenderRect.h"
#include "rtcbusiness/layout/RRtcLayoutTypes.h"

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
    std::map<int, RRenderRect> rectIdTorects() const { return m_rects; }
    void setRects(std::map<int, RRenderRect> rects) { m_rects = std::move(rects); }
    // The rectangles of a render list by id, as a map filled in the list's
    // order holds them (a repeated id keeps its last rectangle), written
    // over the ones held: an id the bean already has keeps its node, so a
    // mode laid out again allocates only for ids it did not have.
    void assignRects(const std::list<RRenderRect> &list)
    {
        auto next = m_rects.begin();
        bool any = false;
        int last = 0;
        for (const RRenderRect &r : list) {
            const int id = r.rectId();
            if (any && id == last) {
                std::prev(next)->second = r;
                continue;
            }
            if (any && id < last) {
                // Not in the ids' order (the layouts give them so as a
                // rule): made the plain way.
                m_rects.clear();
                for (const RRenderRect &each : list)
                    m_rects.insert_or_assign(each.rectId(), each);
                return;
            }
            while (next != m_rects.end() && next->first < id)
                next = m_rects.erase(next);
            if (next != m_rects.end() && next->first == id) {
                next->second = r;
                ++next;
            } else {
                m_rects.emplace_hint(next, id, r);
            }
            any = true;
            last = id;
        }
        m_rects.erase(next, m_rects.end());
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
        const auto it = m_rects.find(rectId);
        return it == m_rects.end() ? RRenderRect() : it->second;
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
    std::map<int, RRenderRect> m_rects;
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
