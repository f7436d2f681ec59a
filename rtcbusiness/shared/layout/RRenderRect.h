#pragma once

#include "rtcshared_export.h"

#include "rtcbusiness/shared/layout/RRect.h"
#include "rtcbusiness/shared/layout/RRectF.h"

namespace Zq::RRtc {

// One laid-out rectangle: its id, the key of the calculator that made it,
// its place as fractions (twice: as laid out and as first given) and in
// pixels, and its rect type.
class RTCSHARED_EXPORT RRenderRect
{
public:
    RRenderRect() = default;
    RRenderRect(int rectId, const RRectF &relative, const RRect &absolute, int windowIndex,
                int rectType)
        : m_rectId(rectId)
        , m_windowIndex(windowIndex)
        , m_rectF(relative)
        , m_defaultRectF(relative)
        , m_rect(absolute)
        , m_rectType(rectType)
    {}

    int rectId() const { return m_rectId; }
    int windowIndex() const { return m_windowIndex; }
    RRectF rectF() const { return m_rectF; }
    RRectF defaultRectF() const { return m_defaultRectF; }
    RRect rect() const { return m_rect; }
    int rectType() const { return m_rectType; }
    void setRect(const RRect &rect) { m_rect = rect; }
    void setRectF(const RRectF &rect) { m_rectF = rect; }
    void setDefaultRectF(const RRectF &rect) { m_defaultRectF = rect; }
    void setRectType(int type) { m_rectType = type; }

private:
    int m_rectId = -1;
    int m_windowIndex = 0;
    RRectF m_rectF;
    RRectF m_defaultRectF;
    RRect m_rect;
    int m_rectType = 3;
};

} // namespace Zq::RRtc
