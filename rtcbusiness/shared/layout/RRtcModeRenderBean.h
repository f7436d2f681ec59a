#pragma once

#include "rtcshared_export.h"

#include "rtcbusiness/shared/cache/RTermSrcId.h"
#include "rtcbusiness/shared/layout/RRtcLayoutTypes.h"

#include <list>
#include <map>

namespace Zq::RRtc {

// The bind result of one display mode: the terminal source shown in each
// rectangle id, and with it the rectangle's state.
class RTCSHARED_EXPORT RRtcModeRenderBean
{
public:
    class RectItem
    {
    public:
        RectItem() = default;
        RectItem(RTermSrcId termId, Zq::eRtcRectState state)
            : m_termId(std::move(termId))
            , m_state(state)
        {}
        RTermSrcId termId() const { return m_termId; }
        void setTermId(const RTermSrcId &id) { m_termId = id; }
        Zq::eRtcRectState state() const { return m_state; }
        void setState(Zq::eRtcRectState s) { m_state = s; }

    private:
        RTermSrcId m_termId;
        Zq::eRtcRectState m_state = 8;
    };

    enum eCompareFlag { Same = 0, Different = 1, Unused = 2, OnlyInSecond = 3 };

    RRtcModeRenderBean() = default;
    explicit RRtcModeRenderBean(Zq::eRtcMode mode)
        : m_mode(mode)
    {}

    Zq::eRtcMode mode() const { return m_mode; }
    void clear();
    void insert(int rectId, const RTermSrcId &source);
    void insert(int rectId, const RTermSrcId &source, Zq::eRtcRectState state);
    void remove(int rectId);
    std::map<int, RTermSrcId> selectRectId2TerIdMap() const { return m_sources; }
    std::map<int, RectItem> selectRectId2ItemMap() const { return m_items; }
    std::list<int> selectRectIdsByTerId(const RTermSrcId &source) const;
    std::list<int> selectRectIdsByTermIdandRectType(const RTermSrcId &source, int state) const;
    RTermSrcId selectTerIdByRectId(int rectId) const;
    static std::map<int, eCompareFlag> diff(std::map<int, RTermSrcId> first,
                                            std::map<int, RTermSrcId> second);

private:
    Zq::eRtcMode m_mode = -1;
    std::map<int, RTermSrcId> m_sources;
    std::map<int, RectItem> m_items;
};

} // namespace Zq::RRtc
