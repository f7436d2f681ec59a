// The share presenter on the room adapter: while the host shares, the share
// window's bars and more menu stand in for the meeting window's host
// controls, so the room's states (lock, recording, live, mode, the
// audience's requests, the chair, the push server, a reconnection) reach
// them too.
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RParticipantEvent.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/meetingcore/RRtcScreenShareCallBack.h"
#include "meetingui/presenters/PelmarkShareBusiness.h"
#include "platform/corelib/RLog.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIMeetingShareView.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

#include <cstdint>

namespace Zq::RDaveVOPresenter {

void PelmarkShareBusiness::connectRoomStates(RRtcRoomCallBack *adapter)
{
    if (!adapter)
        return;
    // The room's details cross the queue by value.
    qRegisterMetaType<rudvane::RRoomDetailInfo>("rudvane::RRoomDetailInfo");
    connect(adapter, &RRtcRoomCallBack::signal_UserListConfirm, this,
            &PelmarkShareBusiness::slot_UserListConfirm, Qt::QueuedConnection);
    connect(adapter, &RRtcRoomCallBack::signal_PushServerIsConnected, this,
            &PelmarkShareBusiness::slot_PushServerIsConnected, Qt::QueuedConnection);
    connect(adapter, &RRtcRoomCallBack::signal_RoomLiveConfirm, this,
            &PelmarkShareBusiness::slot_RoomLiveConfirm, Qt::QueuedConnection);
    connect(adapter, &RRtcRoomCallBack::signal_RoomRecordConfirm, this,
            &PelmarkShareBusiness::slot_RoomRecordConfirm, Qt::QueuedConnection);
    connect(adapter, &RRtcRoomCallBack::signal_RoomLockConfirm, this,
            &PelmarkShareBusiness::slot_RoomLockConfirm, Qt::QueuedConnection);
    connect(adapter, &RRtcRoomCallBack::signal_onRoomModeConfirm, this,
            &PelmarkShareBusiness::slot_onRoomModeConfirm, Qt::QueuedConnection);
    connect(adapter, &RRtcRoomCallBack::signal_AudientToRoomEnableConfirm, this,
            &PelmarkShareBusiness::slot_AudientToRoomEnableConfirm, Qt::QueuedConnection);
    connect(adapter, &RRtcRoomCallBack::signal_ChairTransferConfirm, this,
            &PelmarkShareBusiness::slot_ChairTransferConfirm, Qt::QueuedConnection);
    connect(adapter, &RRtcRoomCallBack::signal_RoomReConnectConfirm, this,
            &PelmarkShareBusiness::slot_RoomReConnectConfirm, Qt::QueuedConnection);
    connect(adapter, &RRtcRoomCallBack::signal_RoomInfoConfirm, this,
            &PelmarkShareBusiness::slot_RoomInfoConfirm, Qt::QueuedConnection);
    qRegisterMetaType<RParticipantEvent>();
    connect(adapter, &RRtcRoomCallBack::signal_ParticipantEvent, this,
            &PelmarkShareBusiness::slot_participantEvent, Qt::QueuedConnection);
}

void PelmarkShareBusiness::slot_participantEvent(const RParticipantEvent &event)
{
    RIMeetingShareControlView *window = m_param ? m_param->shareControlView : nullptr;
    if (!window)
        return;
    if (event.kind == RParticipantEvent::WaitAreaState) {
        window->updateShareMorebarWidget(RIMeetingShareControlView::eShareControl_WaitingRoom,
                                         event.flag);
    } else if (event.kind == RParticipantEvent::CoHost) {
        // The host's entries follow the co-hosts; a user just made or
        // unmade one has the menu closed on what it no longer holds.
        window->updateShareMoreMenu();
        if (std::int64_t(event.userId) == m_localUserId.load())
            window->hideShareMoreMenu();
    }
}

void PelmarkShareBusiness::slot_UserListConfirm(RFacadeResult result)
{
    if (!result.bSuccess || !m_param)
        return;
    // The share's settings button shows for the chair and the co-hosts;
    // the room's details themselves are asked by the views that show them.
    if (RIMeetingShareView *view = m_param->meetingShareView)
        view->upRoomDetailInfo();
    if (RIMeetingShareControlView *window = m_param->shareControlView)
        window->updateShareMoreMenu();
}

void PelmarkShareBusiness::slot_PushServerIsConnected(bool connected)
{
    if (RIMeetingShareControlView *window = m_param ? m_param->shareControlView : nullptr)
        window->setWebsocketErrorVisible(!connected);
}

void PelmarkShareBusiness::slot_RoomLiveConfirm(RFacadeResult result, bool liveType)
{
    RIMeetingShareControlView *window = m_param ? m_param->shareControlView : nullptr;
    if (!result.bSuccess || !window)
        return;
    window->updateShareMorebarWidget(RIMeetingShareControlView::eShareControl_Live, liveType);
    window->updateShareMorebarWidget(RIMeetingShareControlView::eShareControl_LiveLink, liveType);
}

void PelmarkShareBusiness::slot_RoomRecordConfirm(RFacadeResult result, bool recordType, int)
{
    RIMeetingShareControlView *window = m_param ? m_param->shareControlView : nullptr;
    if (!result.bSuccess || !window)
        return;
    window->updateShareMorebarWidget(RIMeetingShareControlView::eShareControl_CloudRecord,
                                     recordType);
}

void PelmarkShareBusiness::slot_RoomLockConfirm(bool isLock)
{
    if (RIMeetingShareControlView *window = m_param ? m_param->shareControlView : nullptr)
        window->updateShareMorebarWidget(RIMeetingShareControlView::eShareControl_LockMeeting,
                                         isLock);
}

void PelmarkShareBusiness::slot_onRoomModeConfirm(int mode)
{
    RIMeetingShareControlView *window = m_param ? m_param->shareControlView : nullptr;
    // Only the free (0) and the chair-controlled (1) mode name an entry.
    if (!window || (mode != 0 && mode != 1))
        return;
    window->updateShareMorebarWidget(mode == 1
                                         ? RIMeetingShareControlView::eShareControl_ChairmanMode
                                         : RIMeetingShareControlView::eShareControl_FreeMode,
                                     true);
}

void PelmarkShareBusiness::slot_AudientToRoomEnableConfirm(bool enable)
{
    if (RIMeetingShareControlView *window = m_param ? m_param->shareControlView : nullptr)
        window->updateShareMorebarWidget(
            RIMeetingShareControlView::eShareControl_AllowVisitorToGuest, enable);
}

void PelmarkShareBusiness::slot_ChairTransferConfirm(int, int)
{
    // Whether the more menu offers the host's controls follows the chair.
    if (RIMeetingShareControlView *window = m_param ? m_param->shareControlView : nullptr)
        window->updateShareMoreMenu();
}

void PelmarkShareBusiness::slot_RoomReConnectConfirm(int state)
{
    if (RIMeetingShareControlView *window = m_param ? m_param->shareControlView : nullptr)
        window->updateRoomReConnectConfirm(rudvane::eFailoverState(state));
}

void PelmarkShareBusiness::slot_RoomInfoConfirm(RFacadeResult result,
                                                const rudvane::RRoomDetailInfo &detail)
{
    if (!result.bSuccess || !m_param)
        return;
    // Audience: the room's join report said so, or the room does now.
    const RDaveVOContext &context = RDaveVOContext::instance();
    if (!m_joinedAsAudience && !context.isAudience())
        return;
    // An audience member who came in while a share ran sees it at once:
    // every hearer of the share adapter's report takes it, this one too.
    const int state = context.shareState();
    if (state == 0)
        return;
    rudvane::RUserInfo sharer;
    context.getUserInfo(detail.shareSuid, sharer);
    rtraceLog(2, "PelmarkShareBusiness::slot_RoomInfoConfirm share of {0} in state {1}",
              detail.shareSuid, state);
    if (RRtcScreenShareCallBack *adapter = m_param->shareCallBack)
        Q_EMIT adapter->signal_CasRecvScreenShareStateChanged(sharer.userName,
                                                              rudvane::eShareState(state));
}

void PelmarkShareBusiness::showRunningCascadedShare()
{
    rudvane::RCasRecvScreenConfig config;
    if (!m_param || !RDaveVOContext::instance().getCasRecvScreenConfig(config) ||
        config.termId <= 0)
        return;
    rtraceLog(2, "PelmarkShareBusiness: joined as audience while terminal {0} shares",
              config.termId);
    // Every hearer of the share adapter's report takes it, this one too.
    if (RRtcScreenShareCallBack *adapter = m_param->shareCallBack)
        Q_EMIT adapter->signal_CasRecvScreenShareStateChanged(
            config.duoVideoName, config.isPause ? rudvane::eSharePaused : rudvane::eShareRunning);
}

} // namespace Zq::RDaveVOPresenter
