// The window's audience mode: a member who joined a meeting as audience
// watches on the audience page with the button that asks for a guest seat;
// every other member never sees that button.
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RAudientBusiness.h"
#include "platform/corelib/RLog.h"
#include "qtcore/views/RIAudientView.h"
#include "qtcore/views/RIMainWindowView.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

namespace Zq::RDaveVOPresenter {

void RAudientBusiness::watchRoom()
{
    if (!m_roomCallBack)
        return;
    // Queued, as the main-screen presenter's: that one answers the host
    // first (whose driver then shows the main page), this one then puts an
    // audience member on the audience page.
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomJoinConfirm, this,
            &RAudientBusiness::slot_RoomJoinConfirm, Qt::QueuedConnection);
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomLeaveConfirm, this,
            &RAudientBusiness::slot_RoomLeft, Qt::QueuedConnection);
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomEndConfirm, this,
            &RAudientBusiness::slot_RoomLeft, Qt::QueuedConnection);
    // The chair's answer to a request, and the meeting allowing requests or
    // not (delivered on this thread by the adapter).
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_UserToGuestConfirm, this,
            &RAudientBusiness::slot_UserToGuestConfirm);
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_AudientToRoomEnableConfirm, this,
            &RAudientBusiness::slot_AudientToRoomEnableConfirm);
}

void RAudientBusiness::slot_RoomJoinConfirm(RFacadeResult result, RFacadeRoomInfo room)
{
    RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr;
    if (!window || !result.bSuccess || room.isWaitArea)
        return;
    if (!room.isAudience) {
        // Back in a room as a participant (promoted, or the next meeting).
        leaveAudienceMode();
        return;
    }
    rtraceLog(2, "RAudientBusiness: joined room {0} as audience", room.roomId);
    m_audienceMode = true;
    window->clearSmallWidget();
    window->setIsAudience(true);
    window->showTransitionPage(RIMainWindowView::ePageType(4), rudvane::eRoomState(0));
    if (m_param->roomControlMgr && m_param->audientView)
        m_param->audientView->setUpToGuestEnabled(
            m_param->roomControlMgr->getAudientToRoomIsEnable());
}

void RAudientBusiness::slot_RoomLeft()
{
    leaveAudienceMode();
}

void RAudientBusiness::leaveAudienceMode()
{
    if (!m_audienceMode)
        return;
    m_audienceMode = false;
    if (m_param && m_param->audientView)
        m_param->audientView->hideUpToGuestTip();
    if (m_param && m_param->mainWindowView)
        m_param->mainWindowView->setIsAudience(false);
}

} // namespace Zq::RDaveVOPresenter
