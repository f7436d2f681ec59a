#pragma once

#include "rtcbusiness/shared/cache/RTermSrcId.h"
#include "rtcbusiness/shared/layout/RRtcLayoutTypes.h"

namespace Zq::RRtc {

// One rectangle of a layout and the terminal source bound to it, with the
// rectangle's state, its big-rectangle flag and its rank among rectangles of
// the same state.
class RRtcRectSelectBean
{
public:
    RRtcRectSelectBean() = default;
    RRtcRectSelectBean(int rectId, Zq::eRtcRectState state, RTermSrcId termId, bool isBigRect,
                       int priority)
        : m_rectId(rectId)
        , m_mode(state)
        , m_isBigRect(isBigRect)
        , m_priority(priority)
        , m_termId(std::move(termId))
    {}

    int rectId() const { return m_rectId; }
    void setRectId(int id) { m_rectId = id; }
    Zq::eRtcRectState mode() const { return m_mode; }
    void setMode(Zq::eRtcRectState mode) { m_mode = mode; }
    Zq::eRtcRectState rectMode() const { return m_rectMode; }
    void setRectMode(Zq::eRtcRectState mode) { m_rectMode = mode; }
    bool isBigRect() const { return m_isBigRect; }
    void setIsBigRect(bool big) { m_isBigRect = big; }
    int priority() const { return m_priority; }
    void setPriority(int priority) { m_priority = priority; }
    const RTermSrcId &termId() const { return m_termId; }
    void setTermId(const RTermSrcId &id) { m_termId = id; }

    bool isValid() const { return m_rectId >= 0; }

    // The second rectangle state takes no part in the comparison.
    bool operator==(const RRtcRectSelectBean &o) const
    {
        return m_rectId == o.m_rectId && m_termId == o.m_termId && m_mode == o.m_mode &&
               m_priority == o.m_priority && m_isBigRect == o.m_isBigRect;
    }
    bool operator!=(const RRtcRectSelectBean &o) const { return !(*this == o); }
    // Ordering by state, then by priority.
    bool operator()(const RRtcRectSelectBean &o) const
    {
        return m_mode < o.m_mode || (m_mode == o.m_mode && m_priority < o.m_priority);
    }

private:
    int m_rectId = -1;
    Zq::eRtcRectState m_mode = 8;
    Zq::eRtcRectState m_rectMode = 8;
    bool m_isBigRect = false;
    int m_priority = -1;
    RTermSrcId m_termId;
};

} // namespace Zq::RRtc
