// The meeting window's own ways out of a meeting: the leave panel's leave
// and end, and the joining page's Cancel of an entry under way. Each ends
// the local user's own share first; the leave and the Cancel also tell the
// device-setting views that the room is left.
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RRtcFacade.h"
#include "meetingui/meetingcore/ZQPaasEngineCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "platform/corelib/RLog.h"
#include "qtcore/views/RIDeviceSettingView.h"
#include "qtcore/views/RIMainWindowView.h"

namespace Zq::RDaveVOPresenter {

void RMainScreenBusiness::connectEntryAndExit(RIMainWindowView *window)
{
    keepConnection(window->signal_leaveMeet.connect([this] { slot_LeaveMeet(); }));
    keepConnection(window->signal_endMeet.connect([this] { slot_EndMeet(); }));
    // The window's flag is not written back: the cancel is always carried
    // out.
    keepConnection(
        window->signal_cancelWaitToRoom.connect([this](bool &) { slot_cancelWaitToRoom(); }));
}

void RMainScreenBusiness::slot_LeaveMeet()
{
    stopLocalShare();
    if (m_param && m_param->deviceSettingView)
        m_param->deviceSettingView->onRoomLeft();
    leaveMeeting();
    // Taken: the window goes now; the leave's confirmation reports it.
    if (m_leaving && m_param && m_param->mainWindowView) {
        m_param->mainWindowView->setIsAudience(false);
        m_param->mainWindowView->hideMainWidget(true);
    }
}

void RMainScreenBusiness::slot_EndMeet()
{
    stopLocalShare();
    endMeeting();
    if (m_leaving && m_param && m_param->mainWindowView) {
        m_param->mainWindowView->setIsAudience(false);
        m_param->mainWindowView->hideMainWidget(true);
    }
}

void RMainScreenBusiness::slot_cancelWaitToRoom()
{
    // The room answered before the press was handled: the user still does
    // not want to be in it.
    if (isInMeeting()) {
        rtraceLog(2, "RMainScreenBusiness: the entry cancelled after the room took it: leaving");
        slot_LeaveMeet();
        return;
    }
    rtraceLog(2, "RMainScreenBusiness: the entry of {0} cancelled on the joining page", m_roomId);
    RFacadeResult cancelled;
    cancelled.bSuccess = false;
    cancelled.iErrorCode = kJoinCancelledCode;
    cancelled.strErrorReason = tr("The join was cancelled").toStdString();
    // A join waiting for its password question or its password ends with
    // its window, and is answered here.
    giveUpOpenJoin(cancelled);
    stopLocalShare();
    if (m_param && m_param->deviceSettingView)
        m_param->deviceSettingView->onRoomLeft();
    if (m_rtcEngine)
        m_rtcEngine->cancelWaitToRoom();
    if (m_entryOpen)
        reportFailure(cancelled, m_roomId);
    // What the facade still says of this entry (its refusal, its queue's
    // end, its admission) is not passed on: the host has its answer.
    m_entryCancelled = true;
    if (RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr) {
        window->setIsAudience(false);
        window->hideMainWidget(true);
        window->resetData(true);
    }
}

void RMainScreenBusiness::answerEntry(const zqpaas::RResult &result, const zqpaas::RRoomInfo &room)
{
    if (m_entryCancelled) {
        rtraceLog(2,
                  "RMainScreenBusiness: the answer for the cancelled entry of {0} ({1}, code {2}) "
                  "not passed on",
                  room.roomId, result.bSuccess, result.iErrorCode);
        return;
    }
    m_entryOpen = false;
    if (m_param && m_param->engineCallBack)
        m_param->engineCallBack->joinMeetingCallback(result, room);
}

} // namespace Zq::RDaveVOPresenter
