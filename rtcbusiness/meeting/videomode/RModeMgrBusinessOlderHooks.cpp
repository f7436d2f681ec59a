// The version-3 manager's steps the older manager also runs on its own
// occasions (its conference layouts read and stored without a layout pass).

#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/videomode/RModeMgrBusinessV3.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

namespace Zq::RRtc {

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
    rtraceLog(2, "RModeMgrBusinessBase::saveMasterLayout: mode:{0}, layout:{1}", mode, style);
    if (style == 100)
        style = 104;
    if (!checkLayoutStyleLegal(style))
        return;
    m_masterLayouts[mode] = {{style, beansOf(rects)}};
    sendLayoutChanged({"2", "1"});
}

} // namespace Zq::RRtc
