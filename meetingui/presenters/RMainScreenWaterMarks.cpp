// The main-screen presenter's part in the video watermark: the meeting
// window asks for the company's watermark setting, which the room-control
// manager keeps, and once the roster has arrived the window lays the
// watermarks over the meeting page.
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "platform/corelib/RLog.h"
#include "qtcore/views/RIMainWindowView.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

namespace Zq::RDaveVOPresenter {

void RMainScreenBusiness::connectWaterMarks(RIMainWindowView *window)
{
    keepConnection(window->signal_getVideoWaterMarkInfo.connect([this] { fetchVideoWaterMark(); }));
    if (!m_roomCallBack)
        return;
    // Emitted on this thread by the adapter: connected directly. The roster
    // brings the main page first, then its watermarks.
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_UserListConfirm, this,
            [this](RFacadeResult result) {
                slot_UserListConfirm(result);
                slot_WaterMarksOnRoster();
            });
}

void RMainScreenBusiness::fetchVideoWaterMark()
{
    RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr;
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    if (!window || !room)
        return;
    rudvane::RVideoWaterMarkInfo info;
    const rudvane::RResult r = room->getVideoWaterMarkInfo(info);
    if (!r.bSuccess) {
        rtraceLog(3, "RMainScreenBusiness: video watermark not read, code {0}", r.iErrorCode);
        return;
    }
    window->updateVideoWaterMarkInfo(info);
}

void RMainScreenBusiness::slot_WaterMarksOnRoster()
{
    RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr;
    if (RDaveVOContext::instance().isProScreen() || !m_param || !m_param->roomControlMgr || !window)
        return;
    // The window composes the watermark from the setting it holds: it gets
    // the current one before it is asked to show it.
    fetchVideoWaterMark();
    window->startMeetingIsShowShareWaterMark();
    if (!window->isMinimizedWdg())
        window->showVideoWaterMarkWgtByConf();
}

} // namespace Zq::RDaveVOPresenter
