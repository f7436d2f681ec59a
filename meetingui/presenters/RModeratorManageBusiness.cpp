#include "meetingui/presenters/RModeratorManageBusiness.h"

#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RParticipantEvent.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "qtcore/views/RILayoutView.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIParticipantView.h"
#include "qtcore/views/RIRecordView.h"
#include "rtcbusiness/meeting/facade/LurmontMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

#include <list>

namespace Zq::RDaveVOPresenter {

namespace {

rudvane::RResult facadeResult(const RFacadeResult &r)
{
    rudvane::RResult result;
    result.bSuccess = r.bSuccess;
    result.iErrorCode = r.iErrorCode;
    result.strErrorReason = r.strErrorReason;
    return result;
}

} // namespace

RModeratorManageBusiness::RModeratorManageBusiness(QObject *parent)
    : RBusinessBase(parent)
{}

RModeratorManageBusiness::~RModeratorManageBusiness() = default;

void RModeratorManageBusiness::init(std::shared_ptr<Param> param)
{
    RBusinessBase::init(std::move(param));
    if (!m_param)
        return;
    m_pMainWindowView = m_param->mainWindowView;
    m_pModeratorView = m_param->moderatorView;
    m_pParticipantView = m_param->participantView;
    m_pShareControlView = m_param->shareControlView;
    m_pRecordView = m_param->recordView;

    if (RIModeratorManageView *view = m_pModeratorView) {
        using View = RIModeratorManageView;
        m_connections.emplace_back(view->signal_moderatorManageRoomLiveState.connect(
            [this](View::eModeratorManageRoomLiveState s, rudvane::RLiveInfo &info) {
                slot_moderatorManageRoomLiveState(s, info);
            }));
        m_connections.emplace_back(view->signal_moderatorManageLockRoomState.connect(
            [this](View::eModeratorManageLockRoomState s) {
                slot_moderatorManageLockRoomState(s);
            }));
        m_connections.emplace_back(view->signal_moderatorManageRoomRecordState.connect(
            [this](View::eModeratorManageRoomRecordState s) {
                slot_moderatorManageRoomRecordState(s);
            }));
        m_connections.emplace_back(view->signal_btnCallWaitClicked.connect(
            [this](bool open, bool allow) { slot_callWaitStateUpdate(open, allow); }));
        m_connections.emplace_back(view->signal_getIsCallWaitOpen.connect(
            [this](bool &open) { slot_getIsCallWaitOpen(open); }));
        m_connections.emplace_back(view->signal_RoomMode.connect(
            [this](rudvane::eRoomMode &mode) { slot_onRoomMode(mode); }));
        m_connections.emplace_back(view->signal_RRoomDetailInfo.connect(
            [this](rudvane::RRoomDetailInfo &detail) { slot_RRoomDetailInfo(detail); }));
        m_connections.emplace_back(
            view->signal_getIsChair.connect([this](bool &chair) { slot_getIsChair(chair); }));
        m_connections.emplace_back(view->signal_getRoomInfo.connect(
            [this](rudvane::RRoomInfo &info) { slot_getRoomInfo(info); }));
        m_connections.emplace_back(view->signal_AudientToRoomIsEnable.connect(
            [this](bool &enabled) { slot_AudientToRoomIsEnable(enabled); }));
        m_connections.emplace_back(view->signal_setAudientToRoomEnable.connect(
            [this](bool enable) { return slot_setAudientToRoomEnable(enable); }));
        m_connections.emplace_back(view->signal_getRollCallState.connect(
            [this](bool &running) { slot_getRollCallState(running); }));
        m_connections.emplace_back(view->signal_LayoutWidgetVisible.connect(
            [this](bool &visible) { slot_LayoutWidgetVisible(visible); }));
    }

    // The adapter emits on this thread in the facade's order; every report
    // is taken as it comes, so that a join is seen before the room details
    // that follow it.
    if (RRtcRoomCallBack *adapter = m_roomCallBack) {
        using A = RRtcRoomCallBack;
        using M = RModeratorManageBusiness;
        const auto direct = Qt::DirectConnection;
        connect(adapter, &A::signal_RoomLiveConfirm, this, &M::slot_RoomLiveConfirm, direct);
        connect(adapter, &A::signal_RoomLiveInfoConfirm, this, &M::slot_RoomLiveInfoConfirm,
                direct);
        connect(adapter, &A::signal_RoomRecordConfirm, this, &M::slot_RoomRecordConfirm, direct);
        connect(adapter, &A::signal_RoomLockConfirm, this, &M::slot_RoomLockConfirm, direct);
        connect(adapter, &A::signal_UserListConfirm, this, &M::slot_UserListConfirm, direct);
        connect(adapter, &A::signal_RoomLeaveConfirm, this, &M::slot_RoomLeaveConfirm, direct);
        connect(adapter, &A::signal_onRoomModeConfirm, this, &M::slot_onRoomModeConfirm, direct);
        connect(adapter, &A::signal_AudientToRoomEnableConfirm, this,
                &M::slot_AudientToRoomEnableConfirm, direct);
        connect(adapter, &A::signal_ParticipantEvent, this, &M::onParticipantEvent, direct);
        connect(adapter, &A::signal_RoomFailover, this, &M::slot_RoomReConnectConfirm, direct);
        connect(adapter, &A::signal_RoomJoinConfirm, this, &M::slot_RoomJoinConfirm, direct);
        connect(adapter, &A::signal_RoomInfoConfirm, this, &M::slot_RoomInfoConfirm, direct);
    }

    if (RIMainWindowView *window = m_pMainWindowView) {
        m_connections.emplace_back(window->signal_plugHide.connect([this] { slot_plugHide(); }));
        m_connections.emplace_back(window->signal_callWaitStateUpdate.connect(
            [this](bool open, bool allow) { slot_callWaitStateUpdate(open, allow); }));
        m_connections.emplace_back(window->signal_leaveMeet.connect([this] { slot_LeaveMeet(); }));
        m_connections.emplace_back(window->signal_leaveRoom.connect([this] { slot_LeaveRoom(); }));
        m_connections.emplace_back(window->signal_endMeet.connect([this] { slot_EndMeet(); }));
    }
    // The share window's host entries and record button act as this menu's.
    if (RIMeetingShareControlView *share = m_param->shareControlView)
        m_connections.emplace_back(share->signal_meetingShareControlState.connect(
            [this](RIMeetingShareControlView::eMeetingShareControlViewState state) {
                slot_meetingShareControlState(state);
            }));
    if (RIRecordView *record = m_pRecordView)
        m_connections.emplace_back(
            record->signal_recordClicked.connect([this] { slot_RecordClick(); }));

    m_pLayoutView = m_param->layoutView;
}

rudvane::RRoomControlMgr *RModeratorManageBusiness::room() const
{
    return m_param ? m_param->roomControlMgr : nullptr;
}

bool RModeratorManageBusiness::isChair() const
{
    rudvane::RRoomControlMgr *mgr = room();
    return mgr && mgr->getIsChair();
}

bool RModeratorManageBusiness::isPrivileged() const
{
    return isChair() || RDaveVOContext::instance().isCoHost();
}

void RModeratorManageBusiness::reportFailure(const rudvane::RResult &result) const
{
    if (!result.bSuccess && m_pModeratorView)
        m_pModeratorView->showResultError(result);
}

// ---- the menu's requests -----------------------------------------------------------

void RModeratorManageBusiness::slot_moderatorManageLockRoomState(
    RIModeratorManageView::eModeratorManageLockRoomState state)
{
    rudvane::RRoomControlMgr *mgr = room();
    if (!mgr)
        return;
    // The marks change when the room confirms.
    if (state == RIModeratorManageView::eLockRoom_Lock)
        reportFailure(mgr->lockRoom());
    else if (state == RIModeratorManageView::eLockRoom_Unlock)
        reportFailure(mgr->unLockRoom());
}

void RModeratorManageBusiness::slot_moderatorManageRoomRecordState(
    RIModeratorManageView::eModeratorManageRoomRecordState state)
{
    rudvane::RRoomControlMgr *mgr = room();
    if (!mgr)
        return;
    if (state == RIModeratorManageView::eRoomRecord_Start)
        reportFailure(mgr->startRoomRecord());
    else if (state == RIModeratorManageView::eRoomRecord_Stop)
        reportFailure(mgr->stopRoomRecord());
}

void RModeratorManageBusiness::slot_moderatorManageRoomLiveState(
    RIModeratorManageView::eModeratorManageRoomLiveState state, rudvane::RLiveInfo &liveInfo)
{
    rudvane::RRoomControlMgr *mgr = room();
    if (!mgr)
        return;
    if (state == RIModeratorManageView::eRoomLive_Start) {
        reportFailure(mgr->startRoomLive(liveInfo));
        return;
    }
    if (state != RIModeratorManageView::eRoomLive_Stop)
        return;
    const rudvane::RResult result = mgr->stopRoomLive();
    if (!result.bSuccess) {
        reportFailure(result);
        return;
    }
    // A stop takes effect at once: the menu says so and the mark goes.
    if (m_pModeratorView)
        m_pModeratorView->setLiveState(false, true);
    if (m_pMainWindowView)
        m_pMainWindowView->updateLiveState(false);
}

void RModeratorManageBusiness::slot_onRoomMode(rudvane::eRoomMode &roomMode)
{
    if (rudvane::RRoomControlMgr *mgr = room())
        reportFailure(mgr->switchRoomMode(roomMode));
}

void RModeratorManageBusiness::setWaitAreaViews(bool open) const
{
    if (m_pModeratorView)
        m_pModeratorView->setCallWaitOpen(open);
    if (m_pParticipantView && room())
        m_pParticipantView->setCallWaiteState(open, isChair(), false);
}

void RModeratorManageBusiness::slot_callWaitStateUpdate(bool bOpenCallWait, bool bAllow)
{
    rudvane::RRoomControlMgr *mgr = room();
    if (!mgr)
        return;
    rudvane::RWaitAreaState state;
    state.bEnableWaiting = bOpenCallWait;
    state.bAllowEnter = bAllow;
    if (!mgr->SetWaitAreaEnable(state).bSuccess) {
        // Refused: both views show what still holds.
        setWaitAreaViews(!bOpenCallWait);
        return;
    }
    setWaitAreaViews(bOpenCallWait);
    if (bOpenCallWait)
        mgr->ReqWaitAreaUserList();
}

bool RModeratorManageBusiness::slot_setAudientToRoomEnable(bool bEnable)
{
    rudvane::RRoomControlMgr *mgr = room();
    if (!mgr)
        return false;
    const rudvane::RResult result = mgr->setEnableAudientToRoom(bEnable);
    reportFailure(result);
    // Forbidding takes back every audience member's standing request.
    if (m_pParticipantView && !bEnable)
        m_pParticipantView->updateAudientHandUp(-1, false);
    return result.bSuccess;
}

void RModeratorManageBusiness::slot_getIsCallWaitOpen(bool &bCallWaitOpened)
{
    if (rudvane::RRoomControlMgr *mgr = room())
        bCallWaitOpened = mgr->getEnableWaitArea();
}

void RModeratorManageBusiness::slot_getIsChair(bool &IsChair)
{
    if (rudvane::RRoomControlMgr *mgr = room())
        IsChair = mgr->getIsChair();
}

void RModeratorManageBusiness::slot_AudientToRoomIsEnable(bool &bEnable)
{
    if (rudvane::RRoomControlMgr *mgr = room())
        bEnable = mgr->getAudientToRoomIsEnable();
}

void RModeratorManageBusiness::slot_getRollCallState(bool &bStart)
{
    if (rudvane::RRoomControlMgr *mgr = room())
        bStart = mgr->getIsRollCallIng();
}

void RModeratorManageBusiness::slot_getRoomInfo(rudvane::RRoomInfo &roomDetailInfo)
{
    if (rudvane::RRoomControlMgr *mgr = room())
        mgr->getRoomInfo(roomDetailInfo);
}

void RModeratorManageBusiness::slot_RRoomDetailInfo(rudvane::RRoomDetailInfo &roomDetailInfo)
{
    if (rudvane::RRoomControlMgr *mgr = room())
        reportFailure(mgr->getRoomDetailInfo(roomDetailInfo));
}

void RModeratorManageBusiness::slot_LayoutWidgetVisible(bool &isVisible)
{
    if (m_pLayoutView)
        isVisible = m_pLayoutView->isLayoutWidgetVisible();
}

// ---- forwarded clicks --------------------------------------------------------------

void RModeratorManageBusiness::slot_meetingShareControlState(
    RIMeetingShareControlView::eMeetingShareControlViewState state)
{
    if (m_pModeratorView)
        m_pModeratorView->clickMenuButton(state);
}

void RModeratorManageBusiness::slot_RecordClick()
{
    if (m_pModeratorView)
        m_pModeratorView->clickMenuButton(
            static_cast<RIMeetingShareControlView::eMeetingShareControlViewState>(
                kRecordMenuEntry));
}

void RModeratorManageBusiness::slot_plugHide()
{
    if (!m_pModeratorView)
        return;
    m_pModeratorView->hideMoreMenu();
    m_pModeratorView->resetMoreMenu();
}

void RModeratorManageBusiness::forgetJoin()
{
    m_strReconnectConfId.clear();
    m_bNoticeAllowed = true;
    m_bJoinPending = false;
}

void RModeratorManageBusiness::slot_LeaveMeet()
{
    forgetJoin();
}

void RModeratorManageBusiness::slot_LeaveRoom()
{
    forgetJoin();
}

void RModeratorManageBusiness::slot_EndMeet()
{
    forgetJoin();
}

// ---- the room's confirmations ------------------------------------------------------

void RModeratorManageBusiness::slot_RoomLockConfirm(bool isLock)
{
    if (m_pModeratorView)
        m_pModeratorView->setLockState(isLock, isPrivileged());
    if (m_pMainWindowView)
        m_pMainWindowView->updateLockState(isLock);
}

void RModeratorManageBusiness::slot_RoomLiveConfirm(RFacadeResult rResult, bool liveType)
{
    const bool privileged = isPrivileged();
    if (rResult.bSuccess) {
        if (m_pModeratorView) {
            m_pModeratorView->setLiveState(liveType, privileged);
            m_pModeratorView->closeLiveDialog();
        }
        if (m_pMainWindowView)
            m_pMainWindowView->updateLiveState(liveType);
    } else if (rResult.iErrorCode != 0 && privileged) {
        reportFailure(facadeResult(rResult));
        if (rResult.iErrorCode == kLiveEndedCode || rResult.iErrorCode == kLiveRefusedCode) {
            if (m_pModeratorView)
                m_pModeratorView->setLiveState(false, privileged);
            if (m_pMainWindowView)
                m_pMainWindowView->updateLiveState(false);
        }
    }
    m_strReconnectConfId.clear();
    m_bNoticeAllowed = true;
}

void RModeratorManageBusiness::slot_RoomLiveInfoConfirm(const rudvane::RLiveInfo &liveInfo)
{
    if (m_pModeratorView)
        m_pModeratorView->setLiveLink(liveInfo.liveplayurl);
}

void RModeratorManageBusiness::slot_RoomRecordConfirm(RFacadeResult rResult, bool recordType,
                                                      int display)
{
    const bool privileged = isPrivileged();
    if (rResult.bSuccess) {
        if (m_pModeratorView) {
            m_pModeratorView->setRecordState(recordType, privileged);
            if (!privileged && recordType && display != 0)
                m_pModeratorView->showRecordingNotice();
        }
        if (m_pMainWindowView)
            m_pMainWindowView->updateRecordState(recordType);
        if (m_pModeratorView)
            m_pModeratorView->closeRecordConfirmDialog();
        return;
    }
    reportFailure(facadeResult(rResult));
    if (rResult.iErrorCode == kRecordStoppedCode) {
        if (m_pModeratorView)
            m_pModeratorView->setRecordState(false, privileged);
        if (m_pMainWindowView)
            m_pMainWindowView->updateRecordState(false);
    }
}

void RModeratorManageBusiness::slot_UserListConfirm(RFacadeResult rResult)
{
    rudvane::RRoomControlMgr *mgr = room();
    if (!rResult.bSuccess || !m_pModeratorView || !mgr)
        return;
    rudvane::RRoomDetailInfo detail;
    if (!mgr->getRoomDetailInfo(detail).bSuccess)
        return;
    // Every mark to the room's state, without notices.
    m_pModeratorView->setRoomDetailInfo(detail);
    m_pModeratorView->setLockState(detail.isLock, false);
    m_pModeratorView->setRecordState(detail.isEnableRecord, false);
    m_pModeratorView->setLiveState(detail.isEnablelive, false);
    if (RIMainWindowView *window = m_pMainWindowView) {
        window->updateLockState(detail.isLock);
        window->updateRecordState(detail.isEnableRecord);
        window->updateLiveState(detail.isEnablelive);
        window->updateMeetingInfoState(true);
    }
}

void RModeratorManageBusiness::slot_onRoomModeConfirm(int roomMode)
{
    const bool chair = isChair();
    const bool chairMode = roomMode == 1;
    // The open layout window offers the synchronous/chairman tab only while
    // the chair controls the layout; in free mode that choice is gone.
    if (chair && m_pLayoutView && m_pLayoutView->isLayoutWidgetVisible()) {
        if (chairMode)
            m_pLayoutView->refreshLayoutOptionTab();
        else
            m_pLayoutView->resetLayoutActive();
    }
    if (room() && !chair) {
        if (m_pMainWindowView)
            m_pMainWindowView->showShowRoomModeTipWidget(static_cast<rudvane::eRoomMode>(roomMode));
        if (chairMode) {
            if (m_pLayoutView) {
                m_pLayoutView->hideLayoutWidget();
                m_pLayoutView->setLayoutWidgetOpen(false);
            }
            if (m_pMainWindowView)
                m_pMainWindowView->updateLocalStyleState(zqview::eMainTopBar_AllOff);
        } else if (m_pMainWindowView) {
            // No layout at all (or no layout manager) reads as the second
            // pair of marks, as a layout of any other mode.
            std::list<rudvane::RCurrentLayoutInfo> layouts;
            rudvane::LurmontMgr *layoutMgr =
                m_param && m_param->rtcRoot ? m_param->rtcRoot->getLayoutMgr() : nullptr;
            if (layoutMgr)
                layoutMgr->getCurrentLayout(std::string(), layouts);
            const int type = layouts.empty() ? 0 : layouts.front().layoutType;
            m_pMainWindowView->updateLocalStyleState(type == 104 || type == 100
                                                         ? zqview::eMainTopBar_FirstOn
                                                         : zqview::eMainTopBar_SecondOn);
        }
    }
    if (m_pModeratorView)
        m_pModeratorView->setRoomMode(static_cast<rudvane::eRoomMode>(roomMode));
}

void RModeratorManageBusiness::slot_AudientToRoomEnableConfirm(bool bEnable)
{
    if (m_pModeratorView)
        m_pModeratorView->setAudientToRoomEnable(bEnable);
}

void RModeratorManageBusiness::onParticipantEvent(const RParticipantEvent &event)
{
    if (event.kind == RParticipantEvent::ChairTransfer) {
        // The menu is the chair's and the co-hosts': it follows the role.
        if (m_pModeratorView)
            m_pModeratorView->onChairTransfer(event.userId);
        return;
    }
    if (event.kind != RParticipantEvent::WaitAreaState)
        return;
    rudvane::RWaitAreaState state;
    state.bEnableWaiting = event.flag;
    slot_WaitAreaStateChanged(state);
}

void RModeratorManageBusiness::slot_WaitAreaStateChanged(rudvane::RWaitAreaState waitAreaState)
{
    if (!room())
        return;
    if (!isPrivileged()) {
        if (m_pMainWindowView)
            m_pMainWindowView->showShowWaitAreaStateChangedTipWidget(waitAreaState);
    } else if (m_pModeratorView) {
        m_pModeratorView->closeCallWaitDialog();
    }
}

void RModeratorManageBusiness::slot_RoomJoinConfirm(RFacadeResult, RFacadeRoomInfo roomInfo)
{
    m_bJoinPending = true;
    // A rejoin of the conference held when the connection broke keeps the
    // notice it was shown.
    if (roomInfo.confId != m_strReconnectConfId)
        m_bNoticeAllowed = true;
}

void RModeratorManageBusiness::slot_RoomInfoConfirm(RFacadeResult rResult,
                                                    const rudvane::RRoomDetailInfo &roomInfo)
{
    if (!rResult.bSuccess || !m_pModeratorView)
        return;
    if (!isPrivileged() && roomInfo.isEnableRecord && roomInfo.companyDisplay != 0 &&
        m_bNoticeAllowed && m_bJoinPending)
        m_pModeratorView->showRecordingNotice();
    m_bJoinPending = false;
    m_bNoticeAllowed = true;
}

void RModeratorManageBusiness::slot_RoomReConnectConfirm(int state)
{
    if (state != 0)
        return;
    rudvane::RRoomInfo current;
    if (rudvane::RRoomControlMgr *mgr = room())
        mgr->getRoomInfo(current);
    m_strReconnectConfId = current.confId;
    m_bNoticeAllowed = false;
}

void RModeratorManageBusiness::slot_RoomLeaveConfirm(RFacadeResult)
{
    if (m_pModeratorView) {
        m_pModeratorView->hideMoreMenu();
        m_pModeratorView->resetMoreMenu();
    }
    forgetJoin();
}

} // namespace Zq::RDaveVOPresenter
