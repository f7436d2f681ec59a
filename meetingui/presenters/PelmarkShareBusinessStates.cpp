// The share presenter on the engine's share adapter: the share manager's
// reports arrive as the adapter's Qt signals, queued to the GUI thread.
#include "meetingui/meetingcore/RRtcScreenShareCallBack.h"
#include "meetingui/presenters/PelmarkShareBusiness.h"
#include "platform/corelib/RLog.h"
#include "qtcore/views/RIMeetingShareView.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

namespace Zq::RDaveVOPresenter {

// Expects a non-null adapter; connectShareReports checks it before calling. Passing this as the
// receiver makes Qt drop the connections, the two lambdas included, once the presenter is
// destroyed. Nothing here filters duplicates, so a second call on the same adapter would run each
// slot twice per report.
void PelmarkShareBusiness::connectShareAdapter(RRtcScreenShareCallBack *adapter)
{
    connect(
        adapter, &RRtcScreenShareCallBack::signal_ScreenShareStartConfirm, this,
        [this](rudvane::RResult r) {
            // The signal carries the engine's RResult while the slot takes the presenters'
            // RFacadeResult, so the three fields are copied over one by one.
            RFacadeResult result;
            result.bSuccess = r.bSuccess;
            result.iErrorCode = r.iErrorCode;
            result.strErrorReason = r.strErrorReason;
            slot_ScreenShareStartConfirm(result);
        },
        Qt::QueuedConnection);
    connect(adapter, &RRtcScreenShareCallBack::signal_UserScreenShareApplyConfirm, this,
            &PelmarkShareBusiness::slot_UserScreenShareApplyConfirm, Qt::QueuedConnection);
    connect(adapter, &RRtcScreenShareCallBack::signal_onStopScreenByChair, this,
            &PelmarkShareBusiness::slot_onStopScreenByChair, Qt::QueuedConnection);
    connect(adapter, &RRtcScreenShareCallBack::signal_AnnotationMarkChanged, this,
            &PelmarkShareBusiness::slot_annotationAllowed, Qt::QueuedConnection);
    connect(adapter, &RRtcScreenShareCallBack::signal_AnnotationConfirm, this,
            &PelmarkShareBusiness::slot_AnnotationConfirm, Qt::QueuedConnection);
    connect(
        adapter, &RRtcScreenShareCallBack::signal_OtherShareStateChanged, this,
        [this](int userId, rudvane::eShareState state) {
            slot_OtherShareStateChanged(userId, int(state));
        },
        Qt::QueuedConnection);
    connect(adapter, &RRtcScreenShareCallBack::signal_ScreenShareConfigConfirm, this,
            &PelmarkShareBusiness::slot_ScreenShareConfigConfirm, Qt::QueuedConnection);
}

void PelmarkShareBusiness::slot_ScreenShareConfigConfirm(const rudvane::RScreenConfig &config)
{
    if (RIMeetingShareView *view = m_param ? m_param->meetingShareView : nullptr)
        view->updateScreenShareConfigConfirm(config);
}

// The user id and state serve only the log line: the view is told to refresh whatever they are,
// provided the local user may see the panel.
void PelmarkShareBusiness::slot_OtherShareStateChanged(int userId, int state)
{
    rtraceLog(2, "PelmarkShareBusiness::slot_OtherShareStateChanged userId {0} state {1}", userId,
              state);
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    RIMeetingShareView *view = m_param ? m_param->meetingShareView : nullptr;
    if (!room || !view)
        return;
    // The chair passes at once; for anyone else the local user's own record has to be fetched to
    // learn of a co-host role.
    bool allowed = room->getIsChair();
    if (!allowed) {
        rudvane::RUserInfo self;
        const int own = room->getUserId(rudvane::eRUserIdType(4));
        // The && order matters: isCoHost is read only after getUserInfo has reported success, so a
        // failed lookup counts as not being a co-host.
        allowed = room->getUserInfo(self, own).bSuccess && self.isCoHost;
    }
    // Only the chair and a co-host see the share-limit panel.
    if (allowed)
        view->refreshShareState();
}

} // namespace Zq::RDaveVOPresenter
