#include "meetingui/meetingcore/RRtcLayoutSource.h"

#include "rtcbusiness/meeting/facade/LurmontMgr.h"

namespace Zq::RDaveVOPresenter {

RRtcLayoutSource::RRtcLayoutSource(rudvane::LurmontMgr *layoutMgr)
    : m_layoutMgr(layoutMgr)
{}

std::vector<int> RRtcLayoutSource::showModes()
{
    if (!m_layoutMgr)
        return {};
    const std::list<int> modes = m_layoutMgr->getShowModes();
    return std::vector<int>(modes.begin(), modes.end());
}

std::vector<RMeetingRect> RRtcLayoutSource::modeRects(int mode)
{
    std::vector<RMeetingRect> rects;
    if (!m_layoutMgr)
        return rects;
    // The comparison lists every rectangle bound now (unchanged, added or
    // changed) and the ones bound last time and no longer (3): only the
    // bound ones are shown, the others leave the render view.
    for (const rudvane::RCompareInfo &info : m_layoutMgr->getCompareInfo(mode)) {
        if (info.compareType == 3 || info.rectId < 0)
            continue;
        const rudvane::RRenderRect placed = m_layoutMgr->getModeRenderRect(info.rectId, mode);
        // A rectangle the layout no longer places (the layout changed
        // between the two questions) waits for the next layout notice.
        if (placed.rectId() != info.rectId)
            continue;
        RMeetingRect r;
        r.rectId = info.rectId;
        r.renderIndex = placed.windowIndex();
        r.userId = info.suid;
        r.videoId = info.videoId;
        r.userName = info.nickName;
        const Zq::RRtc::RRectF f = placed.rectF();
        const Zq::RRtc::RRect p = placed.rect();
        r.rect = ::RRenderRect(info.rectId, ::RRectF(f.x, f.y, f.w, f.h),
                               ::RRect(p.x, p.y, p.width, p.height));
        rects.push_back(r);
    }
    return rects;
}

bool RRtcLayoutSource::layoutFilter()
{
    bool filter = false;
    if (m_layoutMgr)
        m_layoutMgr->getLayoutFilter(filter);
    return filter;
}

} // namespace Zq::RDaveVOPresenter
