// The main-screen presenter on the room's permission to mark a share: the
// meeting window offers the marks while the room allows them and no share of
// ours is paused; otherwise the share bar withdraws them, and a viewer's
// marks in progress end with it.
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RRtcScreenShareCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "platform/corelib/RLog.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"

namespace Zq::RDaveVOPresenter {

void RMainScreenBusiness::connectAnnotationMark()
{
    RRtcScreenShareCallBack *adapter = m_param ? m_param->shareCallBack : nullptr;
    if (!adapter)
        return;
    // Reported on the library's threads; the views are the GUI thread's.
    connect(adapter, &RRtcScreenShareCallBack::signal_AnnotationMarkChanged, this,
            &RMainScreenBusiness::slot_AnnotationMarkChanged, Qt::QueuedConnection);
}

void RMainScreenBusiness::slot_AnnotationMarkChanged(bool allowMark)
{
    rudvane::RRScreenShareMgr *share = m_param ? m_param->screenShareMgr : nullptr;
    const bool allow = allowMark && !(share && share->getShareState() == rudvane::eSharePaused);
    rtraceLog(2, "RMainScreenBusiness::slot_AnnotationMarkChanged bAllowMark {0} allow {1}",
              allowMark, allow);
    if (RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr)
        window->updateAnnotationMarkStatus(allow);
    RIMeetingShareControlView *bar = m_param ? m_param->shareControlView : nullptr;
    if (!bar)
        return;
    bar->shareStopMark(!allow);
    // The sharer keeps the marking tools; a viewer's open marking ends.
    if (!allow && !RDaveVOContext::instance().isLocalSharing())
        bar->onStopMarkClicked();
}

} // namespace Zq::RDaveVOPresenter
