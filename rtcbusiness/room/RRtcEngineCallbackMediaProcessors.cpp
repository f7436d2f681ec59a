// The conference's media processors as the engine reports them: kept in the
// control core's table, where the recording and live requests find the
// processor and the screen they take. No message is posted.

#include "rtcbusiness/engine/RRtcControl.h"
#include "rtcbusiness/room/RRtcEngineCallback.h"

#include <algorithm>

namespace Zq::RRtc {

void RRtcEngineCallback::onAllMPInfo(const std::list<VimoroRtc::ZQMediaPInfo> &infos)
{
    if (m_control)
        m_control->updateAllMPInfo(infos);
}

void RRtcEngineCallback::onMPScreenInfo(int mpId, int screenId, int value, int op)
{
    if (!m_control)
        return;
    VimoroRtc::ZQMediaPInfo info = m_control->selectMPInfo(mpId);
    // A processor the table does not hold is not made up from one screen.
    if (info.channelid == -1)
        return;
    auto &screens = info.screens;
    auto entry = std::find_if(
        screens.begin(), screens.end(),
        [screenId](const VimoroRtc::ZQMediaPScreenInfo &s) { return s.screenid == screenId; });
    if (op == 1) {
        if (entry != screens.end())
            entry->screentype = value;
        else
            screens.push_back(VimoroRtc::ZQMediaPScreenInfo{screenId, value});
    } else if (op == 2 && entry != screens.end()) {
        screens.erase(entry);
    }
    m_control->updateMPInfo(info);
}

} // namespace Zq::RRtc
