#pragma once

#include "rtcbusiness/layout/RRect.h"
#include "rtcbusiness/layout/RRenderRect.h"
#include "rtcbusiness/layout/RRtcLayoutTypes.h"

#include <list>
#include <map>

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
    // The rectangles moved out (the bean is left without), for a writer that
    // reuses their storage.
    std::map<int, RRenderRect> takeRects() { return std::move(m_rects); }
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
