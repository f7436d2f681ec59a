// The version-3 manager's steps the older manager also runs on its own
// occasions (a terminal's leave announces its freed rectangle without a
// whole layout pass).

#include "rtcbusiness/cache/RRazUvodaCache.h"
#include "rtcbusiness/videomode/RModeMgrBusinessV3.h"

namespace Zq::RRtc {

void RModeMgrBusinessV3::sendLayoutsChangedSince(const ModeSelections &before)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    handleRectSelectBeanChangd(before, shownSelections());
    if (m_changedRectSelects.count(10001) == 0 && !m_forceLayoutMessage)
        return;
    if (c->selectConfStatus().confMode() == 1)
        sendLayoutChanged({"2", "1"});
    else if (c->isShowLocalLayout())
        sendLayoutChanged({"1"});
    else
        sendLayoutChanged({"2"});
}

bool RModeMgrBusinessV3::masterLayoutOf(int mode, int &style,
                                        std::list<RRtcRectSelectBean> &selects) const
{
    const auto it = m_masterLayouts.find(mode);
    if (it == m_masterLayouts.end() || it->second.empty())
        return false;
    style = it->second.begin()->first;
    selects = it->second.begin()->second;
    return true;
}

void RModeMgrBusinessV3::saveMasterLayout(int mode, int style, const Rects &rects)
{
    if (style == 100)
        style = 104;
    if (!checkLayoutStyleLegal(style))
        return;
    m_masterLayouts[mode] = {{style, beansOf(rects)}};
    sendLayoutChanged({"2", "1"});
}

} // namespace Zq::RRtc
