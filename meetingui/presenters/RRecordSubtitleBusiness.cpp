/*
 * Two presenters turn room events into calls on the record view and the subtitle view. Room events
 * arrive through queued connections made in init, so a slot runs later on the presenter's thread
 * and reads the room's state as it is then. Both work through the shared m_param, whose views and
 * room manager may be null and are tested at the point of use. The record side also works out
 * whether the local user is chair or co-host, while the subtitle side mostly forwards values and
 * carries the view's own requests back to the room.
 */
#include "meetingui/presenters/RRecordSubtitleBusiness.h"

#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIRealtimesubtitleView.h"
#include "qtcore/views/RIRecordView.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

namespace Zq::RDaveVOPresenter {

namespace {

// The chair flag settles the answer without a user lookup; only a user who is not chair is looked
// up for the co-host flag. No room, or a failed lookup, counts as neither role.
bool chairOrCoHost(rudvane::RRoomControlMgr *room)
{
    if (!room)
        return false;
    if (room->getIsChair())
        return true;
    rudvane::RUserInfo me;
    // The success test stands first so that isCoHost is read only from a record the room has
    // filled in.
    return room->getUserInfo(me, room->getUserId(rudvane::eRUserIdType(4))).bSuccess && me.isCoHost;
}

} // namespace

RRcordBusiness::RRcordBusiness(QObject *parent)
    : RBusinessBase(parent)
{}

RRcordBusiness::~RRcordBusiness() = default;

void RRcordBusiness::init(std::shared_ptr<Param> param)
{
    // The base runs first because the code below relies on the members it sets up. The argument is
    // moved from here, so later code has to use m_param and not param.
    RBusinessBase::init(std::move(param));
    if (!m_roomCallBack)
        return;
    // The adapter reports from the library's thread; the record view is
    // the GUI thread's.
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomRecordConfirm, this,
            &RRcordBusiness::slot_RoomRecordConfirm, Qt::QueuedConnection);
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_UserListConfirm, this,
            &RRcordBusiness::slot_UserListConfirm, Qt::QueuedConnection);
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_ChairTransferConfirm, this,
            &RRcordBusiness::slot_ChairTransferConfirm, Qt::QueuedConnection);
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomLeaveConfirm, this,
            &RRcordBusiness::slot_RoomLeaveConfirm, Qt::QueuedConnection);
}

// The role is asked from the room on each call and not cached, so a change of chair or co-host
// shows at the next event.
bool RRcordBusiness::isHost() const
{
    return chairOrCoHost(m_param ? m_param->roomControlMgr : nullptr);
}

// A success shows the reported flag. A failure changes the view only for kRecordStoppedCode, which
// switches the state to off; after any other error the view keeps what it showed before.
void RRcordBusiness::slot_RoomRecordConfirm(RFacadeResult result, bool recording, int)
{
    RIRecordView *view = m_param ? m_param->recordView : nullptr;
    if (!view)
        return;
    if (result.bSuccess)
        view->setRecordState(recording, isHost());
    else if (result.iErrorCode == kRecordStoppedCode)
        view->setRecordState(false, isHost());
}

// Brings the view in line with a room whose recording state may predate this user's joining. A
// failed list changes nothing, and if the room details can't be read only the button is updated.
void RRcordBusiness::slot_UserListConfirm(RFacadeResult result)
{
    RIRecordView *view = m_param ? m_param->recordView : nullptr;
    if (!result.bSuccess || !view)
        return;
    view->setRecordButtonVisible(isHost());
    rudvane::RRoomDetailInfo detail;
    // A view that isn't null implies that m_param isn't either, so it needs no second test here.
    if (m_param->roomControlMgr && m_param->roomControlMgr->getRoomDetailInfo(detail).bSuccess)
        view->setRecordState(detail.isEnableRecord, false);
}

// The chair is judged by the id in the event, not by the room's own chair flag. With local id 7,
// an event for 7 shows the button; an event for 9 hides it unless the local user is a co-host.
void RRcordBusiness::slot_ChairTransferConfirm(int newUserId, int)
{
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    if (!room || !m_param->recordView)
        return;
    rudvane::RUserInfo me;
    const int local = room->getUserId(rudvane::eRUserIdType(4));
    const bool coHost = room->getUserInfo(me, local).bSuccess && me.isCoHost;
    m_param->recordView->setRecordButtonVisible(newUserId == local || coHost);
}

// The result is ignored, so the menus and any pending request are cleared even when the leave is
// reported as failed.
void RRcordBusiness::slot_RoomLeaveConfirm(RFacadeResult)
{
    RIRecordView *view = m_param ? m_param->recordView : nullptr;
    if (!view)
        return;
    view->hideRecordMenus();
    view->resetRecordRequest();
}

RRealTimeSubTitleBusiness::RRealTimeSubTitleBusiness(QObject *parent)
    : RBusinessBase(parent)
{}

RRealTimeSubTitleBusiness::~RRealTimeSubTitleBusiness() = default;

void RRealTimeSubTitleBusiness::init(std::shared_ptr<Param> param)
{
    RBusinessBase::init(std::move(param));
    if (!m_param)
        return;
    // These handlers look up subtitleView when the signal fires, so it may be null while
    // connecting. They use m_param untested, which relies on it staying set after init.
    if (RIMainWindowView *window = m_param->mainWindowView) {
        m_connections.emplace_back(window->signal_plugHide.connect([this] {
            if (m_param->subtitleView)
                m_param->subtitleView->hideRealtimesubtitleMenu();
        }));
        m_connections.emplace_back(window->signal_plugMove.connect([this](int x, int y) {
            if (m_param->subtitleView)
                m_param->subtitleView->moveWithMainWindow(x, y);
        }));
        m_connections.emplace_back(window->signal_endMeet.connect([this] {
            if (m_param->subtitleView)
                m_param->subtitleView->closeSubTitle();
        }));
    }
    // Independent of the window and view connections: without a callback adapter only the room
    // events are left out.
    if (m_roomCallBack) {
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_UserListConfirm, this,
                &RRealTimeSubTitleBusiness::slot_UserListConfirm, Qt::QueuedConnection);
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_ChairTransferConfirm, this,
                &RRealTimeSubTitleBusiness::slot_ChairTransferConfirm, Qt::QueuedConnection);
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomLeaveConfirm, this,
                &RRealTimeSubTitleBusiness::slot_RoomLeaveConfirm, Qt::QueuedConnection);
        // The room's ids are the room's business: the view needs the
        // permission alone.
        connect(
            m_roomCallBack, &RRtcRoomCallBack::signal_changeRealTimeSubtitleLimit, this,
            [this](int, int, int permission) { slot_changeRealTimeSubtitleLimit(permission); },
            Qt::QueuedConnection);
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomReConnectConfirm, this,
                &RRealTimeSubTitleBusiness::slot_RoomReConnectConfirm, Qt::QueuedConnection);
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_onSubtitleTransEnable, this,
                &RRealTimeSubTitleBusiness::slot_onTransEnable, Qt::QueuedConnection);
    }
    if (RIRealtimesubtitleView *view = m_param->subtitleView) {
        // The answer goes back through the reference, so this handler has to run directly within
        // the emit. Without a room manager the caller's initial value stands.
        m_connections.emplace_back(view->signal_getIsChair.connect([this](bool &chair) {
            if (m_param->roomControlMgr)
                chair = m_param->roomControlMgr->getIsChair();
        }));
        m_connections.emplace_back(view->signal_showTip.connect([this](std::string text) {
            if (m_param->mainWindowView)
                m_param->mainWindowView->showShowTipWidget(text);
        }));
        m_connections.emplace_back(view->signal_setRealTimeSubTitleLimit.connect([this](int power) {
            if (m_param->roomControlMgr)
                m_param->roomControlMgr->setRealTimeSubTitlePower(power);
        }));
        m_connections.emplace_back(view->signal_setTransEnable.connect([this](int enable) {
            if (m_param->roomControlMgr)
                m_param->roomControlMgr->setTransEnable(enable);
        }));
    }
}

// The view is updated even when there is no room manager; it then receives a freshly constructed
// detail.
void RRealTimeSubTitleBusiness::slot_UserListConfirm(RFacadeResult result)
{
    if (!result.bSuccess || !m_param)
        return;
    rudvane::RRoomDetailInfo detail;
    if (m_param->roomControlMgr)
        m_param->roomControlMgr->getRoomDetailInfo(detail);
    if (m_param->subtitleView)
        m_param->subtitleView->upRoomDetailInfo(detail);
}

void RRealTimeSubTitleBusiness::slot_ChairTransferConfirm(int newUserId, int)
{
    if (m_param && m_param->subtitleView)
        m_param->subtitleView->onChairTransfer(newUserId);
}

void RRealTimeSubTitleBusiness::slot_RoomLeaveConfirm(RFacadeResult)
{
    if (m_param && m_param->subtitleView)
        m_param->subtitleView->closeSubTitleAndMenu();
}

// Closes the subtitles through the same call as the end of a meeting, whereas leaving the room
// uses the call that closes the menu as well.
void RRealTimeSubTitleBusiness::slot_RoomReConnectConfirm(int)
{
    if (m_param && m_param->subtitleView)
        m_param->subtitleView->closeSubTitle();
}

void RRealTimeSubTitleBusiness::slot_changeRealTimeSubtitleLimit(int permission)
{
    if (m_param && m_param->subtitleView)
        m_param->subtitleView->changeRealTimeSubtitleLimit(permission);
}

// Nothing is filtered by errorCode, so the view receives failures too, together with their reason.
void RRealTimeSubTitleBusiness::slot_onTransEnable(int state, int errorCode,
                                                   const std::string &reason)
{
    if (m_param && m_param->subtitleView)
        m_param->subtitleView->onTransEnable(state, errorCode, reason);
}

} // namespace Zq::RDaveVOPresenter
