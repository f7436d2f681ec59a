/*
 * Runs the statistics page: a request from the main window or the share bar shows it, and the
 * page's own state signal then switches the room's statistics and the refresh timer on or off
 * together. Leaving the room closes and clears the page.
 */
#include "meetingui/presenters/RStaticsPageBusiness.h"

#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "platform/corelib/RLog.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIStaticspageView.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

namespace Zq::RDaveVOPresenter {

// The timer is connected here and not in init, so a repeated init cannot double the refresh. It
// stays idle until the page reports that it is shown.
RStaticsPageBusiness::RStaticsPageBusiness(QObject *parent)
    : RBusinessBase(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &RStaticsPageBusiness::slot_timerout);
}

RStaticsPageBusiness::~RStaticsPageBusiness() = default;

void RStaticsPageBusiness::init(std::shared_ptr<Param> param)
{
    RBusinessBase::init(std::move(param));
    if (!m_param)
        return;
    if (m_param->mainWindowView)
        keepConnection(m_param->mainWindowView->signal_showStaticspageWidget.connect(
            [this] { slot_showStaticspageWidget(); }));
    if (m_param->shareControlView)
        keepConnection(m_param->shareControlView->signal_showStaticspageWidget.connect(
            [this] { slot_showStaticspageWidget(); }));
    // The enum travels as an int and is compared with the same enumerators in the slot.
    if (m_param->staticsPageView)
        keepConnection(m_param->staticsPageView->signal_staticsPageState.connect(
            [this](RIStaticspageView::eStaticspageState s) { slot_staticsPageState(int(s)); }));
    // Needs m_param, so it comes after the base's init and the check above.
    connectStatistics();
    if (m_roomCallBack)
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomLeaveConfirm, this,
                &RStaticsPageBusiness::slot_RoomLeaveConfirm, Qt::QueuedConnection);
}

void RStaticsPageBusiness::slot_staticsPageState(int state)
{
    // Without a room manager neither state has any effect, on the timer included.
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    if (!room)
        return;
    if (state == RIStaticspageView::eStaticspage_Show) {
        room->startMediaStats();
        // The first refresh comes one interval after the page is shown; a repeated show restarts
        // the interval.
        m_timer.start(kRefreshMs);
    } else if (state == RIStaticspageView::eStaticspage_Hide) {
        room->stopMediaStats();
        m_timer.stop();
    }
}

void RStaticsPageBusiness::slot_showStaticspageWidget()
{
    if (m_param && m_param->staticsPageView)
        m_param->staticsPageView->showStaticspageWidget();
}

void RStaticsPageBusiness::slot_RoomLeaveConfirm(RFacadeResult)
{
    if (m_param && m_param->staticsPageView) {
        m_param->staticsPageView->closeStaticspageWidget();
        m_param->staticsPageView->clearStaticspageWidget();
    }
}

} // namespace Zq::RDaveVOPresenter
